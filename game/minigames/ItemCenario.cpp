/*
 * Handles one hole's clicks and animations. acaoExecutada holds its state: Dispara changes it
 * together with the animation trigger, and the click, show, cover and reveal methods check it
 * before acting. A click on a covered hole digs it and then reports to Memoria, which scores it.
 */
#include "game/minigames/ItemCenario.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/Memoria.h"
#include "game/ui/Util.h"

namespace zunko
{

void ItemCenario::Start()
{
    animator = GetGameObject().GetComponent<engine::Animator>();
}

void ItemCenario::OnPointerClick(const engine::PointerEventData&)
{
    Memoria* memoria = Memoria::Instance();
    if (!memoria || memoria->IsCliqueBloqueado() || acaoExecutada != cobreOsso)
        return;
    // Digging comes first, so that Memoria already finds this hole open if the click ends the
    // turn.
    AnimacaoCavarBuraco();
    memoria->ValidaClique(*this);
}

void ItemCenario::AnimacaoExibeOsso()
{
    if (acaoExecutada != exibeOsso)
        Dispara(gatilhoAbre, exibeOsso);
}

void ItemCenario::AnimacaoCobreOsso()
{
    if (acaoExecutada != cobreOsso)
        Dispara(gatilhoFecha, cobreOsso);
}

void ItemCenario::AnimacaoMostraOssoCorreto()
{
    // Bones already dug up are in the exibeOsso state, so only missed ones are revealed.
    if (acaoExecutada == cobreOsso)
        Dispara(gatilhoLugarCerto, exibeOsso);
}

void ItemCenario::AnimacaoCavarBuraco()
{
    if (tipo == Tipo::CORRETO)
        Dispara(gatilhoCerto, exibeOsso);
    else
        Dispara(gatilhoErro, buracoErrado);
    if (auto* audio = GetGameObject().GetComponent<engine::AudioSource>())
        Util::PlayAudioSource(*audio);
}

void ItemCenario::Dispara(std::string_view gatilho, std::string_view novaAcao)
{
    acaoExecutada = std::string(novaAcao);
    // Covers a call that arrives before Start; without an Animator the state still changes.
    if (!animator)
        animator = GetGameObject().GetComponent<engine::Animator>();
    if (animator)
        animator->SetTrigger(std::string(gatilho));
}

} // namespace zunko
