/*
 * Holds a minigame back behind its instruction panel until the panel closes. A click closes it,
 * and Start closes it at once when the child has chosen not to see it or the game is being
 * restarted. Both ways run through FechaTutorial, which saves the choice, starts the game that
 * matches `minigame` and hides the panel.
 */
#include "game/minigames/TutorialMiniGame.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Toggle.h"
#include "game/base/DataBase.h"
#include "game/minigames/EsporteRadical.h"
#include "game/minigames/GameClick.h"
#include "game/minigames/Memoria.h"
#include "game/screens/BotaoRefresh.h"

namespace zunko
{

void TutorialMiniGame::Start()
{
    if (auto check = checkNaoExibir)
        check->SetIsOnWithoutNotify(DataBase::GetStatusTutorialMiniGame(minigame));
    const bool naoExibir = checkNaoExibir && checkNaoExibir->IsOn();
    if (naoExibir || BotaoRefresh::IsRecomeco())
    {
        // The restart mark is used up here, so it skips the panel only once.
        BotaoRefresh::SetRecomeco(false);
        FechaTutorial();
    }
}

minigames::EsporteRadical* TutorialMiniGame::EsporteDaTela() const
{
    const engine::Scene* cena = GetGameObject().GetScene();
    if (!cena)
        return nullptr;
    // Takes the first match in root order.
    for (const auto& raiz : cena->Roots())
        if (auto* esporte = raiz->GetComponentInChildren<minigames::EsporteRadical>(true))
            return esporte;
    return nullptr;
}

void TutorialMiniGame::OnPointerClick(const engine::PointerEventData&)
{
    FechaTutorial();
}

void TutorialMiniGame::FechaTutorial()
{
    if (!GetGameObject().ActiveSelf())
        return; // already closed: a second touch in the same frame starts nothing twice
    // A panel without a checkbox stores false.
    DataBase::SetStatusTutorialMiniGame(minigame, checkNaoExibir && checkNaoExibir->IsOn());
    switch (minigame)
    {
    case Minigame::MEMORIA:
        if (Memoria* memoria = Memoria::Instance())
            memoria->AnimacaoEntrada();
        else
            throw engine::Error("Não há jogo da memória nesta tela");
        break;
    case Minigame::CORRIDA:
    case Minigame::FLAPDOG:
        if (minigames::EsporteRadical* esporte = EsporteDaTela())
        {
            minigames::GameClick::SetTutorialFinish(true);
            esporte->IniciaEsporte();
        }
        else
            throw engine::Error("Não há jogo de corrida nesta tela");
        break;
    default:
        throw engine::Error("Minigame inválido");
    }
    // Hidden last, so an Error thrown above leaves the panel open, though the choice is already
    // saved. The test at the top relies on this to ignore a second close.
    GetGameObject().SetActive(false);
}

} // namespace zunko
