/*
 * Switches the scene objects of one tutorial step on and off. Abrir lifts some overlays, shows
 * others along with the text and arrow, and marks the step active; Fechar reverses the overlays
 * and arrow but does not touch the message panel. Between the two, Update hides the arrow for as
 * long as a press lasts.
 */
#include "game/guidance/TutorialStep.h"

#include "engine/input/Input.h"
#include "game/core/ZunkoStatus.h"
#include "game/guidance/PainelMensagem.h"

namespace zunko
{

namespace
{
void Mostrar(const engine::Handle<engine::GameObject>& objeto, bool value)
{
    if (engine::GameObject* o = objeto.Get())
        o->SetActive(value);
}
} // namespace

void TutorialStep::Abrir()
{
    if (sujarZunko)
        if (auto status = Hub::ZunkoStatus())
            status->SetSujo();
    for (const auto& bloqueio : bloqueiosToDisable)
        Mostrar(bloqueio, false);
    // Runs after the hiding loop, so an overlay listed in both vectors ends up visible.
    for (const auto& bloqueio : bloqueiosToEnable)
        Mostrar(bloqueio, true);
    if (HasTexto())
        if (auto painel = Hub::PainelMensagem())
            painel->Show(texto, posicaoDoTexto, PainelMensagem::Avatares::ZUNKO);
    Mostrar(setaToEnable, true);
    isActive = true;
}

void TutorialStep::Fechar()
{
    // With isActive cleared, Update returns early and cannot bring the arrow back.
    isActive = false;
    isTouching = false;
    Mostrar(setaToEnable, false);
    for (const auto& bloqueio : bloqueiosToEnable)
        Mostrar(bloqueio, false);
    for (const auto& bloqueio : bloqueiosToDisable)
        Mostrar(bloqueio, true);
}

void TutorialStep::Update()
{
    if (!isActive || !esconderSetaAoClicar)
        return;
    if (!isTouching && (engine::Input::PointerDownThisFrame() || engine::Input::AnyKeyDown()))
    {
        isTouching = true;
        Mostrar(setaToEnable, false);
    }
    else if (isTouching && !engine::Input::IsPointerHeld() && !engine::Input::AnyKey())
    {
        // Needs both pointer and keys released: letting go of one while the other is held keeps
        // the arrow hidden.
        isTouching = false;
        Mostrar(setaToEnable, true);
    }
}

} // namespace zunko
