/*
 * Paints the wall and the name plate with the colours InventarioController gives at the time of
 * the call, so a later colour change needs another call; clicks go on to AmbienteItens.
 */
#include "game/core/Casinha.h"

#include "engine/scene/GameObject.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/data/InventarioController.h"

namespace zunko
{

void Casinha::SetCorCasinha()
{
    if (auto* renderer = parede.Get())
        renderer->color = InventarioController::GetCasinhaAtual();
}

void Casinha::SetCorTextoZunko()
{
    if (auto* renderer = txtZunko.Get())
        renderer->color = InventarioController::GetColorZunkoCasinha();
}

void Casinha::OnPointerClick(const engine::PointerEventData& /*data*/)
{
    if (!clicavel)
        return;
    if (auto itens = Hub::AmbienteItens())
        itens->CliqueCasinha();
}

} // namespace zunko
