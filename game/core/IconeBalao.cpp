/*
 * Gives the balloon its picture and triggers its pulse.
 */
#include "game/core/IconeBalao.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Interfaces.h"

namespace zunko
{

void IconeBalao::SetSpriteIcone(const std::string& sprite)
{
    engine::GameObject* objeto = icone.Get();
    if (!objeto)
        return;
    // The cast finds the components that can take a sprite, whatever their concrete type, and each
    // one found gets the same picture.
    for (const auto& componente : objeto->Components())
        if (auto* alvo = dynamic_cast<engine::SpriteTarget*>(componente.get()))
            alvo->SetSprite(sprite);
}

void IconeBalao::StartAnimacao()
{
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("gatilho_status_up");
}

} // namespace zunko
