/*
 * Queues messages about the saved game and hands them to the speech panel one at a time. Awake
 * collects what the store already knows and registers a callback for rollbacks; Update watches the
 * store's failure count and feeds the panel. The callback is static and works through the
 * inventory and the Hub, so it uses no member of this component.
 */
#include "game/shop/AvisoJogoSalvo.h"

#include "engine/store/PreferenceStore.h"
#include "game/base/Hub.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/InventarioController.h"
#include "game/data/PlacarMoedas.h"
#include "game/guidance/PainelMensagem.h"
#include "game/shop/LojaManager.h"

namespace zunko
{

void AvisoJogoSalvo::Awake()
{
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    if (!store)
        return;
    if (!store->LastRecoveryMessage().empty())
        pendentes.push_back(store->LastRecoveryMessage());
    if (!store->NotSavingMessage().empty())
        pendentes.push_back(store->NotSavingMessage());
    // The starting count is the baseline: failures from before this component woke are not
    // announced as new.
    falhasVistas = store->FailedSaves();
    gancho = store->AddAfterRollback(&AvisoJogoSalvo::VoltaAoSalvo);
}

void AvisoJogoSalvo::VoltaAoSalvo()
{
    // The inventory is reloaded first, so the shop refresh at the end starts from the restored
    // stock.
    InventarioController::Recarrega();
    if (auto status = Hub::ZunkoStatus())
        status->RecarregaSalvo();
    if (auto placar = Hub::Placar())
        placar->ExibeMoedas(true);
    if (auto loja = Hub::Loja())
        loja->RefreshLoja();
}

void AvisoJogoSalvo::Update()
{
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    if (store && store->FailedSaves() != falhasVistas)
    {
        falhasVistas = store->FailedSaves();
        // Once a run: a full disk fails every frame, and one clear message says it all.
        if (!falhaAvisada)
            pendentes.push_back(falhaAoSalvar);
        falhaAvisada = true;
    }
    if (pendentes.empty())
        return;
    auto painel = Hub::PainelMensagem();
    // The message stays queued until a panel exists and is free, so messages don't replace one
    // another.
    if (!painel || painel->IsActive())
        return;
    painel->Show(pendentes.front(), PainelMensagem::Posicao::SUPERIOR, PainelMensagem::Avatares::CALHAMBU);
    pendentes.pop_front();
}

void AvisoJogoSalvo::OnDestroy()
{
    // A zero `gancho` means that no callback was registered, as when Awake found no store.
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current(); store && gancho)
        store->RemoveAfterRollback(gancho);
    gancho = 0;
}

} // namespace zunko
