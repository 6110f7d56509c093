/*
 * Varies objects as they appear, through random sprites, template copies and mirroring. The
 * classes work independently, in Start or Awake, and take their yes-or-no choices from the shared
 * toss Moeda.
 */
#include "game/ui/SpriteRandom.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace zunko
{
namespace
{
bool Moeda()
{
    // The integer Range must exclude its upper end, here as in the index draws below, so this
    // yields 0 or 1.
    return engine::Random::Range(0, 2) == 1;
}

void Espelhar(engine::SpriteRenderer& r, bool y, bool x)
{
    // Assigns rather than toggles: the toss overwrites whatever flip the renderer had.
    if (y)
        r.flipY = Moeda();
    if (x)
        r.flipX = Moeda();
}
} // namespace

void SpriteRandom::Start()
{
    if (sprites.empty())
        return;
    // Shuffles the member list itself, then takes its first entry.
    Util::ShuffleList(sprites);
    if (auto* r = GetGameObject().GetComponent<engine::SpriteRenderer>())
        r->sprite = sprites.front();
}

void TemplateRandom::Start()
{
    if (templates.empty())
        return;
    const auto& escolhido =
        templates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templates.size())))];
    if (const engine::GameObject* modelo = escolhido.Get())
    {
        engine::GameObject& copia = engine::Instantiate(*modelo, GetTransform().Position(), &GetGameObject());
        // Drops any tilt the copy got from its template.
        copia.GetTransform().SetRotation(0);
    }
}

void FlipObjectScale::Start()
{
    engine::Transform& t = GetTransform();
    // With isRandom off the toss is skipped and the mirror is certain. Each axis has its own toss,
    // so none, one or both may flip.
    if (flipX && (!isRandom || Moeda()))
    {
        const engine::Vector2 s = t.LocalScale();
        t.SetLocalScale({-s.x, s.y});
    }
    if (flipY && (!isRandom || Moeda()))
    {
        // Read afresh because the x flip may have changed it: (2, 3) becomes (−2, 3), then (−2,
        // −3).
        const engine::Vector2 s = t.LocalScale();
        t.SetLocalScale({s.x, -s.y});
    }
}

void FlipSpriteRenderer::Awake()
{
    // In this mode only the object's own renderer is flipped, and lSprite is not used.
    if (!parentControl)
    {
        if (auto* r = GetGameObject().GetComponent<engine::SpriteRenderer>())
            Espelhar(*r, changeFlipY, changeFlipX);
        return;
    }
    for (engine::SpriteRenderer* r : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>())
    {
        if (!r->IsActiveAndEnabled())
            continue;
        // With fewer than two sprites to pick from, the renderer keeps its own.
        if (lSprite.size() > 1 && shuffleSprites)
            r->sprite =
                lSprite[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lSprite.size())))];
        Espelhar(*r, changeFlipY, changeFlipX);
    }
}

void FlipObjectRotate::Awake()
{
    const bool x = flipX && (!isRandom || Moeda());
    const bool y = flipY && (!isRandom || Moeda());
    const bool z = flipZ && (!isRandom || Moeda());
    // A mirror across one axis of the plane turns the angle the other way; two mirrors are a half turn
    // (a sprite's picture is symmetric under that only in its outline, so they cancel here).
    const int vezes = (x ? 1 : 0) + (y ? 1 : 0) + (z ? 1 : 0);
    // A tilt of 30° becomes −30° after one or three mirrors and stays 30° after none or two.
    if (vezes % 2 == 1)
        GetTransform().SetLocalRotation(-GetTransform().LocalRotation());
}

} // namespace zunko
