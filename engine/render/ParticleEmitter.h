#pragma once

#include "engine/render/Renderer.h"

#include <vector>

namespace engine
{

/// Emits small pictures that fly, fall and fade. Particles live in world space (moving the emitter does
/// not drag the ones already out) and advance in game time in the emitter's Update.
class ParticleEmitter : public RendererBehaviour<ParticleEmitter>
{
public:
    /// Asset name; empty draws a soft round dot.
    std::string sprite;
    /// Particles per second while playing.
    float rateOverTime = 10;
    /// Particles emitted at once by Play().
    int burst = 0;
    /// Seconds a particle lives.
    float lifetime = 1;
    /// Start speed range, world units per second.
    float startSpeedMin = 1;
    float startSpeedMax = 2;
    /// Mean direction in degrees (0 right, 90 up), turned with the emitter's rotation.
    float direction = 90;
    /// Full width of the cone of directions, in degrees.
    float spread = 30;
    /// Particles start anywhere within this radius of the emitter (world units).
    float radius = 0;
    /// Multiplies a gravity of 9.81 world units/s² downwards.
    float gravityModifier = 0;
    /// Width of a particle in world units at birth and at death (height follows the picture's aspect).
    float startSize = 0.2f;
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    /// Start rotation range and spin, degrees and degrees per second.
    float startRotationMin = 0;
    float startRotationMax = 0;
    float angularVelocity = 0;
    int maxParticles = 100;
    /// Start emitting when the object comes to life.
    bool playOnAwake = true;
    /// False: stop emitting after `duration` seconds of play.
    bool looping = true;
    float duration = 5;

    void Play();
    /// Stops emitting; particles already out live on.
    void Stop();
    bool IsPlaying() const { return playing; }
    /// Removes every live particle.
    void Clear() { particles.clear(); }
    /// Emits `count` particles now (up to maxParticles).
    void Emit(int count);
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    void Awake() override;
    void Update() override;
    /// Advances by `seconds` (Update uses the frame's game time).
    void Simulate(float seconds);
    Rect Bounds() const override;
    void Render(const RenderContext& context) override;

private:
    struct Particle
    {
        Vector2 position;
        Vector2 velocity;
        float age = 0;
        float lifetime = 1;
        float rotation = 0;
    };
    std::vector<Particle> particles;
    bool playing = false;
    float emitDebt = 0;
    float playTime = 0;
};

} // namespace engine
