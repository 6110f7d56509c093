#pragma once

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessGame.h"
#include "game/base/DataBase.h"
#include "game/minigames/Container.h"
#include "game/minigames/EsporteRadical.h"
#include "game/minigames/FabricaObjetos.h"
#include "game/minigames/GameClick.h"
#include "game/minigames/Personagem.h"
#include "game/scenes/CenaEsportes.h"
#include "game/screens/BotaoRefresh.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zunko_test
{

/// One side-scroller's world on the real loop, with a camera of its own and a saved wallet; no panel, pop-up
/// or coin counter, so the game is started by hand as the panel would.
class EsporteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::Time::SetTimeScale(1);
        zunko::BotaoRefresh::SetRecomeco(false);
        zunko::DataBase::SetMoedasAppFirstRun(50);
        auto cena = [this](bool flap)
        {
            return [this, flap](engine::Scene& scene)
            {
                engine::GameObject& camera = scene.CreateObject("Main Camera");
                camera.tag = "MainCamera";
                camera.AddComponent<engine::Camera>().orthographicSize = 2.7f;
                mundo = flap ? zunko::MontarMundoFlipDog(scene) : zunko::MontarMundoCorrida(scene);
            };
        };
        game->RegisterScene("MundoCorrida", "Testes/MundoCorrida", cena(false));
        game->RegisterScene("MundoFlipDog", "Testes/MundoFlipDog", cena(true));
    }
    void TearDown() override { zunko::BotaoRefresh::SetRecomeco(false); }

    void Abrir(const std::string& nome)
    {
        game->LoadScene(nome);
        game->Step();
    }
    /// What closing the instruction panel does.
    void Comecar()
    {
        zunko::minigames::GameClick::SetTutorialFinish(true);
        mundo.jogo->IniciaEsporte();
    }
    void Tocar()
    {
        game->PointerDown(640, 400);
        game->Step();
        game->PointerUp(640, 400);
    }
    /// A copy of a model placed right on the pet, as if the frame had run into it.
    engine::GameObject& ItemNoZunko(const std::string& modelo, zunko::minigames::FabricaObjetos& fabrica)
    {
        engine::GameObject* m = engine::GameObject::FindObject("Modelos")->Find(modelo);
        engine::GameObject& item =
            engine::Instantiate(*m, mundo.personagem->GetTransform().Position() + engine::Vector2{0.1f, 0},
                                &fabrica.GetGameObject());
        item.SetActive(true);
        return item;
    }
    void ParaOFrame()
    {
        mundo.container->velocidadeInicio = mundo.container->velocidadeMaxima = 0;
        mundo.container->aumentaVelocidade = 0;
        mundo.container->SetVelocidadeAtual(0);
    }

    std::unique_ptr<engine::testing::HeadlessGame> game = std::make_unique<engine::testing::HeadlessGame>();
    zunko::MundoEsporte mundo;
};

} // namespace zunko_test
