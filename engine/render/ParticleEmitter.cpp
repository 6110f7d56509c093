/*
 * Simulates particles on the processor and draws each as one picture. Update passes the frame's
 * time to Simulate, which ages and moves the live particles, drops the expired ones and then has
 * Emit add those now due. Play sends its burst through the same Emit, so maxParticles caps both.
 * Quality thins the burst and the rate, but not a direct call to Emit. Render only reads the
 * particles.
 */
#include "engine/render/ParticleEmitter.h"

#include "engine/render/Quality.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine
{
namespace
{
constexpr float gravity = 9.81f;
}

void ParticleEmitter::Awake()
{
    // A copy made by Instantiate starts empty, not with its template's particles.
    particles.clear();
    // Reset before Play, which restarts the clock and the debt only when it finds the emitter
    // stopped.
    playing = false;
    if (playOnAwake)
        Play();
}

void ParticleEmitter::Play()
{
    if (!playing)
    {
        playTime = 0;
        emitDebt = 0;
    }
    playing = true;
    // Rounded to the nearest whole particle: a burst of 1 at density 0.4 emits nothing.
    Emit(static_cast<int>(std::lround(static_cast<float>(burst) * Quality::Current().particleDensity)));
}

void ParticleEmitter::Stop()
{
    playing = false;
}

void ParticleEmitter::Emit(int count)
{
    const Transform& t = GetTransform();
    Vector2 origin = t.Position();
    float baseAngle = direction + t.Rotation();
    for (int i = 0; i < count && static_cast<int>(particles.size()) < maxParticles; ++i)
    {
        Particle p;
        p.position = origin;
        if (radius > 0)
        {
            float a = Random::Range(0.0f, 360.0f) * math::DegToRad;
            // The square root spreads the starts evenly over the disc; a plain random radius would
            // crowd them at the centre.
            float r = radius * std::sqrt(Random::Value());
            p.position += Vector2{std::cos(a), std::sin(a)} * r;
        }
        float angle = (baseAngle + Random::Range(-spread / 2, spread / 2)) * math::DegToRad;
        float speed =
            Random::Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
        p.velocity = Vector2{std::cos(angle), std::sin(angle)} * speed;
        // Kept above zero because Render divides the age by it.
        p.lifetime = std::max(lifetime, 1e-3f);
        p.rotation = Random::Range(std::min(startRotationMin, startRotationMax),
                                   std::max(startRotationMin, startRotationMax));
        particles.push_back(p);
    }
}

void ParticleEmitter::Update()
{
    Simulate(Time::DeltaTime());
}

void ParticleEmitter::Simulate(float seconds)
{
    if (seconds <= 0)
        return;
    for (Particle& p : particles)
    {
        p.age += seconds;
        p.velocity.y -= gravity * gravityModifier * seconds;
        p.position += p.velocity * seconds;
        p.rotation += angularVelocity * seconds;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    if (!playing)
        return;
    playTime += seconds;
    // Checked before emitting, so the step that reaches the duration adds no particles.
    if (!looping && playTime >= duration)
    {
        playing = false;
        return;
    }
    // The fraction is carried to the next step: at full density, 10 a second over steps of 1/60 s
    // adds about 0.17, so one particle comes out roughly every sixth step. Particles refused by
    // maxParticles are not owed later.
    emitDebt += rateOverTime * Quality::Current().particleDensity * seconds;
    int due = static_cast<int>(emitDebt);
    emitDebt -= static_cast<float>(due);
    Emit(due);
}

Rect ParticleEmitter::Bounds() const
{
    Vector2 origin = GetTransform().Position();
    if (particles.empty())
        return {origin.x, origin.y, 0, 0};
    float minX = particles[0].position.x, maxX = minX, minY = particles[0].position.y, maxY = minY;
    for (const Particle& p : particles)
    {
        minX = std::min(minX, p.position.x);
        maxX = std::max(maxX, p.position.x);
        minY = std::min(minY, p.position.y);
        maxY = std::max(maxY, p.position.y);
    }
    // Positions are centres, so the box grows by a whole width on each side, which leaves a square
    // picture room to rotate.
    float pad = std::max(startSize, endSize);
    return {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
}

void ParticleEmitter::Render(const RenderContext& context)
{
    if (!visible || particles.empty())
        return;
    Vector2 natural = sprite.empty() ? Vector2{1, 1} : TextureCache::NaturalSize(sprite);
    if (natural.x <= 0 || natural.y <= 0)
        return;
    float aspect = natural.y / natural.x;
    // One texture, fetched at the largest size a particle reaches, serves them all.
    float largest = std::max(startSize, endSize) * context.pixelsPerUnit;
    TextureCache& cache = context.graphics.Textures();
    const TextureCache::Texture* texture =
        sprite.empty() ? cache.Dot() : cache.Get(sprite, largest, largest * aspect);
    if (!texture)
        return;
    for (const Particle& p : particles)
    {
        float f = p.age / p.lifetime;
        float w = math::Lerp(startSize, endSize, f);
        Rect local{-w / 2, -w * aspect / 2, w, w * aspect};
        Affine2D toScreen = context.worldToScreen * Affine2D::TRS(p.position, p.rotation, {1, 1});
        drawing::Picture(context.renderer, *texture, nullptr, local, toScreen,
                         Color::Lerp(startColor, endColor, f));
    }
}

} // namespace engine
