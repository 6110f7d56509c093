#pragma once

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/base/TimeManager.h"
#include "game/core/AmbienteItens.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/CasinhaDormindo.h"
#include "game/core/Persistency.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoClickOrDrag.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/InventarioController.h"
#include "game/guidance/PainelMensagem.h"
#include "game/scenes/CenaZunko.h"
#include "game/screens/BotaoManager.h"
#include "tests/game/core/Salvo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zunko_pet_test
{

using zunko_test::Salvo;

/// The real pet screen, built by its own scene builder, in the real loop with a temporary save. Started
/// alone, the screen brings its camera, backyard and message panel.
class TelaZunkoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        game = std::make_unique<engine::testing::HeadlessGame>();
        engine::Time::SetTimeScale(1);
        zunko::RegistrarCenaZunko(game->GetEngine().Catalogue());
        // The tutorial pop-up's own scene is another screen's; an empty one stands in for it.
        game->RegisterScene("Tutorial", "Testes/Tutorial", [](engine::Scene&) {});
    }

    void TearDown() override
    {
        game.reset();
        engine::Time::SetTimeScale(1);
    }

    void Gravar(const Salvo& s) { zunko_test::GravarSalvo(s); }

    /// Writes the save, loads the screen and runs its first frame.
    zunko::Zunko& Abrir(const Salvo& s = {})
    {
        Gravar(s);
        game->LoadScene(zunko::nomeCenaZunko);
        game->Step();
        return *zunko::Hub::Zunko();
    }

    zunko::ZunkoStatus& Status() { return *zunko::Hub::ZunkoStatus(); }
    engine::GameObject& Objeto(const std::string& caminho)
    {
        engine::GameObject* o = game->GetEngine().FindScene(zunko::nomeCenaZunko)->Find(caminho);
        if (!o)
            throw std::runtime_error("no object " + caminho);
        return *o;
    }

    /// Window pixel of a world point.
    static engine::Vector2 Tela(engine::Vector2 mundo)
    {
        return engine::Camera::Main()->WorldToScreenPoint(mundo);
    }

    void Pressionar(engine::Vector2 mundo)
    {
        const auto p = Tela(mundo);
        game->PointerDown(p.x, p.y);
        game->Step();
    }
    void Mover(engine::Vector2 mundo)
    {
        const auto p = Tela(mundo);
        game->PointerMove(p.x, p.y);
        game->Step();
    }
    void Soltar(engine::Vector2 mundo)
    {
        const auto p = Tela(mundo);
        game->PointerUp(p.x, p.y);
        game->Step();
    }
    void Clicar(engine::Vector2 mundo)
    {
        Pressionar(mundo);
        Soltar(mundo);
    }

    /// A point on the pet's body.
    static constexpr engine::Vector2 naBarriga{0.3f, -0.6f};

    /// Ticks of the status model: one per frame of 4 s.
    void Ticks(int n)
    {
        engine::Time::SetTimeScale(240);
        game->Step(n);
        engine::Time::SetTimeScale(1);
    }

    std::unique_ptr<engine::testing::HeadlessGame> game;
};

} // namespace zunko_pet_test
