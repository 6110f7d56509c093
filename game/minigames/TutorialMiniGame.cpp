#include "game/minigames/TutorialMiniGame.h"

#include "engine/core/Error.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "game/base/DataBase.h"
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
        BotaoRefresh::SetRecomeco(false);
        FechaTutorial();
    }
}

void TutorialMiniGame::OnPointerClick(const engine::PointerEventData&)
{
    FechaTutorial();
}

void TutorialMiniGame::FechaTutorial()
{
    if (!GetGameObject().ActiveSelf())
        return; // already closed: a second touch in the same frame starts nothing twice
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
        throw engine::Error("Não há jogo de corrida nesta tela");
    default:
        throw engine::Error("Minigame inválido");
    }
    GetGameObject().SetActive(false);
}

} // namespace zunko
