/*
 * Draws random colours from a list and assigns them to the kind of target the flags select. Awake
 * validates the alpha setting and then calls Aplicar, which picks the target type and hands
 * sprites and images to the Pintar template.
 */
#include "game/ui/ColorRandom.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

#include <cmath>

namespace zunko
{
namespace
{
float Byte(float v)
{
    // Snaps a channel to the nearest of 256 levels: 0.5 becomes 128/255, about 0.502.
    return std::round(engine::math::Clamp01(v) * 255.0f) / 255.0f;
}

template <class T>
void Pintar(engine::GameObject& objeto, bool todos, const ColorRandom& cor)
{
    if (todos)
    {
        // Each target draws separately, so neighbours may differ or happen to match.
        for (T* alvo : objeto.GetComponentsInChildren<T>())
            if (alvo->IsActiveAndEnabled())
                alvo->SetColor(cor.RandomColor());
    }
    else if (T* alvo = objeto.GetComponent<T>())
        alvo->SetColor(cor.RandomColor());
}
} // namespace

engine::Color ColorRandom::RandomColor() const
{
    if (listCores.empty())
        return engine::Color::White();
    const engine::Color c =
        listCores[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(listCores.size())))];
    // The listed colour's own alpha is dropped in favour of alphaValue; 51 gives 0.2.
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(static_cast<float>(alphaValue) / 255.0f)};
}

void ColorRandom::OnValidate()
{
    // The field itself is overwritten, so turning changeAlpha on later doesn't bring the earlier
    // value back.
    if (!changeAlpha || alphaValue < 1 || alphaValue > 255)
        alphaValue = 255;
}

void ColorRandom::Aplicar()
{
    engine::GameObject& objeto = GetGameObject();
    // The first flag set wins, in the order sprite, image, material, camera. As randomImage starts
    // out true, it must be turned off for material or camera to take effect.
    if (randomSprite)
        Pintar<engine::SpriteRenderer>(objeto, parentControl, *this);
    else if (randomImage)
        Pintar<engine::Image>(objeto, parentControl, *this);
    else if (randomMaterial)
    {
        // Our renderers carry their colour themselves: sprites and particle emitters get it.
        Pintar<engine::SpriteRenderer>(objeto, parentControl, *this);
        // Emitters draw anew after the sprites, so a sprite and an emitter on one object can get
        // different colours.
        if (parentControl)
            for (auto* p : objeto.GetComponentsInChildren<engine::ParticleEmitter>())
                p->startColor = RandomColor();
        else if (auto* p = objeto.GetComponent<engine::ParticleEmitter>())
            p->startColor = RandomColor();
    }
    else if (randomCamera)
    {
        if (auto* camera = objeto.GetComponent<engine::Camera>())
            camera->backgroundColor = RandomColor();
    }
}

void ColorRandom::Awake()
{
    // Must come first, because RandomColor reads alphaValue.
    OnValidate();
    Aplicar();
}

} // namespace zunko
