#pragma once

#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/Configuracao.h"
#include "game/base/DataBase.h"
#include "game/base/TelaManager.h"
#include "game/base/TimeManager.h"
#include "game/data/InventarioController.h"
#include "game/scenes/CenaInicio.h"
#include "game/scenes/CenaLoja.h"
#include "game/scenes/CenaTutorial.h"
#include "game/scenes/CenaZunko.h"
#include "game/scenes/Cenas.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace zunko_test
{

/// The whole game on the real loop with a fresh save: every scene registered, the start screen opened
/// first as the program does.
class FluxoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<engine::testing::HeadlessGame>();
        engine::Time::SetTimeScale(1);
        zunko::RegistrarCenas(game->GetEngine().Catalogue());
    }
    void TearDown() override { game.reset(); }

    /// A saved game past the tutorial, in `ambiente`, with `moedas` coins and nothing to replay.
    static void JogoSalvo(zunko::Ambiente ambiente, int moedas)
    {
        using zunko::DataBase;
        DataBase::SetTutorialCompleted();
        DataBase::SetMoedasAppFirstRun(moedas);
        DataBase::SetAmbiente(ambiente);
        // What the first run leaves saved: the initial stocks.
        for (const char* item : {"BISCOITO", "SAUDE_G", "ENERGIA_P", "CASA_BRANCA", "COLEIRA_BRANCA"})
            if (DataBase::GetEstoqueItem(item) == 0)
                DataBase::SetEstoqueItem(item, 1);
        zunko::TimeManager::SetCheckPoint();
    }

    void AbrirInicio()
    {
        game->GetEngine().LoadNow(zunko::nomeCenaInicio, engine::LoadSceneMode::SINGLE);
        game->Step(3);
    }

    /// From the start screen to the pet's screen, as the play button does.
    void AbrirZunko()
    {
        AbrirInicio();
        zunko::TelaManager::LoadTela(zunko::caminhoCenaZunko, false);
        game->AdvanceSeconds(0.5);
    }

    /// Writes the settings file (web addresses) next to the save; read when the scenes are built.
    void Configurar(const std::string& texto) const
    {
        std::ofstream(std::filesystem::path(game->DataDir()) / zunko::Configuracao::nomeArquivo) << texto;
    }

    static bool Carregada(const std::string& nome) { return engine::SceneManager::IsLoaded(nome); }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

} // namespace zunko_test
