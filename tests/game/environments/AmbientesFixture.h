#pragma once

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/base/TimeManager.h"
#include "game/core/AmbienteItens.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/InventarioController.h"
#include "game/scenes/CenaBackgrounds.h"
#include "game/scenes/CenaHud.h"
#include "game/screens/AmbienteManager.h"
#include "game/screens/AmbienteSeletor.h"
#include "game/screens/BackgroundAmbiente.h"
#include "game/screens/BackgroundManager.h"
#include "game/shop/ItemMovimento.h"
#include "game/shop/ItensSeletor.h"

#include <gtest/gtest.h>

#include <memory>

namespace zunko_test
{

/// The real loop with a fresh save, a small pet screen (status model, avatar, yard items) and the real
/// "Backgrounds" scene. The inventory is rebuilt for every test, as each test is a new save.
class AmbientesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<engine::testing::HeadlessGame>();
        engine::Time::SetTimeScale(1);
        game->RegisterScene("Pet", "Testes/Pet",
                            [](engine::Scene& scene)
                            {
                                scene.CreateObject("ZunkoStatus").AddComponent<zunko::ZunkoStatus>();
                                scene.CreateObject("Zunko").AddComponent<zunko::Zunko>();
                                scene.CreateObject("AmbienteItens").AddComponent<zunko::AmbienteItens>();
                            });
        zunko::RegistrarCenaBackgrounds(game->GetEngine().Catalogue());
        zunko::RegistrarCenaHud(game->GetEngine().Catalogue());
    }

    void TearDown() override { game.reset(); }

    /// A saved game past the tutorial, in `ambiente`, with the checkpoint now (no closed time to replay).
    void JogoSalvo(zunko::Ambiente ambiente, bool dormindo = false)
    {
        using zunko::DataBase;
        DataBase::SetTutorialCompleted();
        DataBase::SetMoedasAppFirstRun(200);
        DataBase::SetAmbiente(ambiente);
        DataBase::SetZunkoDormindo(dormindo);
        zunko::TimeManager::SetCheckPoint();
    }

    /// Loads the pet and then the environments, and runs their first frames.
    void Abrir()
    {
        game->LoadScene("Pet");
        game->LoadScene(zunko::nomeCenaBackgrounds);
        game->Step(2);
    }

    zunko::AmbienteManager& Manager() { return *zunko::Hub::AmbienteManager(); }
    zunko::BackgroundManager& Faixa() { return *zunko::Hub::Background(); }
    zunko::ItensSeletor& Carrossel() { return static_cast<zunko::ItensSeletor&>(*Manager().itensSeletor); }
    zunko::ZunkoStatus& Status() { return *zunko::Hub::ZunkoStatus(); }

    /// Sets a need exactly, through the status model's clamped add.
    void Necessidades(float alimentacao, float saude, float energia)
    {
        using zunko::ZunkoStatus;
        Status().AddAlimentacao(alimentacao - ZunkoStatus::GetAlimentacao(), false);
        Status().AddSaude(saude - ZunkoStatus::GetSaude(), false);
        Status().AddEnergia(energia - ZunkoStatus::GetEnergia(), false);
    }

    /// Window pixels of a point of the 1280 × 720 canvas (y up).
    static engine::Vector2 Tela(float x, float y) { return {x, 720 - y}; }
    /// The carousel's picture and arrows (the tray's lower-left corner is at (24, 24), 440 × 220).
    static engine::Vector2 PontoItem() { return Tela(244, 141); }
    static engine::Vector2 SetaItemDireita() { return Tela(404, 149); }
    static engine::Vector2 SetaAmbienteDireita() { return Tela(1196, 360); }
    static engine::Vector2 SetaAmbienteEsquerda() { return Tela(84, 360); }

    void Tocar(engine::Vector2 p)
    {
        game->PointerDown(p.x, p.y);
        game->Step();
        game->PointerUp(p.x, p.y);
        game->Step();
    }

    /// Drags the carousel's picture to `destino` with many small moves, then lets go.
    void Arrastar(engine::Vector2 destino)
    {
        const engine::Vector2 inicio = PontoItem();
        game->PointerDown(inicio.x, inicio.y);
        game->Step();
        for (int i = 1; i <= 40; ++i)
        {
            const engine::Vector2 p = engine::Vector2::Lerp(inicio, destino, std::min(1.0f, i / 10.0f));
            game->PointerMove(p.x, p.y);
            game->Step();
        }
        game->PointerUp(destino.x, destino.y);
        game->Step();
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

} // namespace zunko_test
