#pragma once

#include "../screens/FluxoFixture.h"

#include "engine/scene/GameObject.h"
#include "game/minigames/ItemCenario.h"
#include "game/minigames/Memoria.h"
#include "game/minigames/TutorialMiniGame.h"
#include "game/scenes/CenaMinigame.h"

#include <vector>

namespace zunko_test
{

/// A saved game on the memory game's screen, reached from the pet's screen as the menu does.
class MemoriaTest : public FluxoTest
{
protected:
    static constexpr int moedasIniciais = 100;

    void AbrirMemoria()
    {
        JogoSalvo(zunko::Ambiente::QUINTAL, moedasIniciais);
        AbrirZunko();
        zunko::TelaManager::LoadTela(zunko::caminhoCenaMemoria, false);
        game->AdvanceSeconds(0.5);
    }

    static zunko::Memoria& Jogo() { return *zunko::Memoria::Instance(); }
    static zunko::TutorialMiniGame* Painel()
    {
        engine::GameObject* objeto = engine::GameObject::FindObject("TutorialMinigame");
        return objeto ? objeto->GetComponent<zunko::TutorialMiniGame>() : nullptr;
    }

    /// Closes the panel and lets the pet walk in: the first turn's bones are showing.
    void Comecar(int porcentagem = 50)
    {
        Jogo().porcentagemDeJogadas = porcentagem;
        Painel()->FechaTutorial();
        game->AdvanceSeconds(2.1);
    }
    /// The bones are covered and the holes take clicks.
    void EsperaCobrir() { game->AdvanceSeconds(2.6); }
    /// The end of a turn (2.5 s + 1.25 s): the next turn's bones are showing.
    void EsperaProximaRodada() { game->AdvanceSeconds(3.9); }

    /// Steps until the result pop-up opens (at most 10 s).
    void EsperaPopup()
    {
        for (int i = 0; i < 600 && !Jogo().popup->ActiveSelf(); ++i)
            game->Step();
    }

    static void Cava(zunko::ItemCenario& buraco) { buraco.OnPointerClick({}); }
    static std::vector<zunko::ItemCenario*> Buracos(bool comOsso)
    {
        std::vector<zunko::ItemCenario*> out;
        for (const auto& item : Jogo().Itens())
            if ((item->TipoItem() == zunko::ItemCenario::Tipo::CORRETO) == comOsso)
                out.push_back(item.Get());
        return out;
    }
    /// Digs `certos` bones and `errados` empty holes of the current turn.
    static void Joga(int certos, int errados)
    {
        auto comOsso = Buracos(true);
        auto semOsso = Buracos(false);
        for (int i = 0; i < errados; ++i)
            Cava(*semOsso[static_cast<std::size_t>(i)]);
        for (int i = 0; i < certos; ++i)
            Cava(*comOsso[static_cast<std::size_t>(i)]);
    }
    /// Wins the current turn and waits for the next one.
    void GanhaRodada()
    {
        EsperaCobrir();
        Joga(Jogo().indiceJogada, 0);
        EsperaProximaRodada();
    }
    void PerdeRodada()
    {
        EsperaCobrir();
        Joga(Jogo().indiceJogada - 1, 1);
        EsperaProximaRodada();
    }
};

} // namespace zunko_test
