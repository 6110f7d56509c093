#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// A trail and sparkles that follow the pointer while it moves, with a looping sound; held still or
/// released, they fade for the trail's lifetime and switch off. Needs a TrailRenderer on its object.
class TrailMouse : public engine::Behaviour<TrailMouse>
{
public:
    /// Optional: a renderer turned towards the pointer's motion (and switched with the rest).
    engine::Handle<engine::Renderer> render;
    engine::Handle<engine::ParticleEmitter> particle;
    engine::Handle<engine::AudioSource> audioSource;

    engine::Vector2 draggedPos;
    engine::Vector2 renderPos;
    /// Seconds between samples of `render`'s screen position.
    float maxTimeUpdadeReference = 0.1f;
    float auxTimeReference = 0;
    /// Seconds of fading left.
    float time = 0;
    bool desaparecerComponentes = false;

    void SetComponentsEnabled(bool on);
    void LigaDesligaAudio(bool on);
    void SetDesaparecerComponentes(bool value);
    void SetEnable(bool on);
    /// Whether the trail, sparkles and sound are on now.
    bool ComponentesLigados() const { return ligados; }

    void Start() override;
    void Update() override;

private:
    void GirarRender();

    engine::TrailRenderer* trail = nullptr;
    bool ligados = true;
};

} // namespace zunko
