#pragma once

#include "Salvo.h"

#include "engine/core/DateTime.h"
#include "engine/core/Time.h"
#include "engine/platform/ManualClock.h"
#include "engine/platform/Notifications.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/base/TelaManager.h"
#include "game/base/TimeManager.h"
#include "game/core/AmbienteItens.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/Banheirinho.h"
#include "game/core/ComponentePainel.h"
#include "game/core/IconeBalao.h"
#include "game/core/Persistency.h"
#include "game/core/StatusBar.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/PlacarMoedas.h"
#include "game/guidance/PainelMensagem.h"
#include "game/screens/BotaoManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace zunko_test
{

/// The harness's store, manual clock (set to InicioDoRelogio) and reminders, and the real frame loop. The
/// pet's scene "Zunko" holds the status model, the avatar, the yard items with a litter box of four places,
/// the coin counter, the buttons, the message panel, and the four gauges and balloons.
class PetTest : public ::testing::Test
{
protected:
    PetTest() : game(NovoJogo()) {}

    void SetUp() override
    {
        relogio.Set(InicioDoRelogio());
        game->RegisterScene("Zunko", "Testes/Zunko", [this](engine::Scene& scene) { ConstruirTela(scene); });
    }

    void TearDown() override
    {
        game.reset();
        engine::Time::SetTimeScale(1);
    }

    /// Writes a saved game with the tutorial completed and the checkpoint at the clock's time.
    void Gravar(const Salvo& s) { GravarSalvo(s); }

    /// Loads the pet's scene (its components are awake, not yet started).
    zunko::ZunkoStatus& Abrir()
    {
        game->LoadScene("Zunko");
        return *zunko::Hub::ZunkoStatus();
    }
    /// Loads the pet's scene and runs its first frame (Start) at normal speed.
    zunko::ZunkoStatus& AbrirEIniciar()
    {
        zunko::ZunkoStatus& status = Abrir();
        game->Step();
        return status;
    }
    void Fechar()
    {
        game->GetEngine().QueueUnload("Zunko");
        game->Step();
    }

    /// Frames of exactly one open tick each (4 s of game time).
    void Ticks(int n)
    {
        engine::Time::SetTimeScale(240);
        game->Step(n);
        engine::Time::SetTimeScale(1);
    }

    zunko::ComponentePainel& Medidor(const char* nome) { return *medidores.at(nome); }

    std::unique_ptr<engine::testing::HeadlessGame> game;
    // The harness's own services: they outlive its restarts.
    engine::PreferenceStore* store = &game->Store();
    engine::ManualClock& relogio = game->Clock();
    engine::NotificationService* lembretes = &game->Notifications();
    /// Runs on the status model as the scene is built (the scene's own settings).
    std::function<void(zunko::ZunkoStatus&)> configurar;
    std::map<std::string, zunko::ComponentePainel*> medidores;
    std::vector<engine::GameObject*> cocos;
    std::map<std::string, zunko::BalaoNotificacao*> baloes;

private:
    /// A new engine is a new run: the game's run data starts clean, as in a fresh process.
    static std::unique_ptr<engine::testing::HeadlessGame> NovoJogo()
    {
        return std::make_unique<engine::testing::HeadlessGame>();
    }

    void ConstruirTela(engine::Scene& scene)
    {
        // The status model first: on a fresh install it writes the coins the counter reads.
        auto& status = scene.CreateObject("ZunkoStatus").AddComponent<zunko::ZunkoStatus>();
        medidores.clear();
        baloes.clear();
        const std::map<std::string, zunko::Barra> barras{{"energia", zunko::Barra::ENERGIA},
                                                         {"alimentacao", zunko::Barra::ALIMENTACAO},
                                                         {"saude", zunko::Barra::SAUDE},
                                                         {"felicidade", zunko::Barra::FELICIDADE}};
        for (const char* nome : {"energia", "alimentacao", "saude", "felicidade"})
        {
            engine::GameObject& liquido = scene.CreateObject(std::string("Liquido_") + nome);
            auto& imagem = liquido.AddComponent<engine::Image>();
            imagem.type = engine::Image::Type::FILLED;
            auto& barra = liquido.AddComponent<zunko::StatusBar>();
            barra.image = &imagem;
            auto& painel = liquido.AddComponent<zunko::ComponentePainel>();
            painel.liquidoBar = &barra;
            medidores[nome] = &painel;
            auto& balao =
                scene.CreateObject(std::string("Balao_") + nome).AddComponent<zunko::BalaoNotificacao>();
            balao.compPainel = &painel;
            engine::GameObject& variante = balao.GetGameObject().CreateChild("Icone");
            auto& icone = variante.AddComponent<zunko::IconeBalao>();
            icone.barra = barras.at(nome);
            icone.icone = &variante;
            balao.baloes.emplace_back(&icone);
            baloes[nome] = &balao;
        }
        status.liquidoEnergia = medidores["energia"];
        status.liquidoAlimentacao = medidores["alimentacao"];
        status.liquidoSaude = medidores["saude"];
        status.liquidoFelicidade = medidores["felicidade"];
        status.balaoEnergia = baloes["energia"];
        status.balaoAlimentacao = baloes["alimentacao"];
        status.balaoSaude = baloes["saude"];
        status.balaoFelicidade = baloes["felicidade"];
        if (configurar)
            configurar(status);

        scene.CreateObject("Zunko").AddComponent<zunko::Zunko>();

        engine::GameObject& quintal = scene.CreateObject("AmbienteItens");
        auto& itens = quintal.AddComponent<zunko::AmbienteItens>();
        engine::GameObject& caixa = quintal.CreateChild("Banheirinho");
        auto& banheirinho = caixa.AddComponent<zunko::Banheirinho>();
        cocos.clear();
        for (int i = 0; i < 4; ++i)
        {
            engine::GameObject& coco = caixa.CreateChild("Coco" + std::to_string(i));
            banheirinho.caixaDeAreia.emplace_back(&coco);
            cocos.push_back(&coco);
        }
        itens.banheirinho = &banheirinho;

        scene.CreateObject("Placar").AddComponent<zunko::PlacarMoedas>();
        engine::GameObject& botoes = scene.CreateObject("Botoes");
        auto& manager = botoes.AddComponent<zunko::BotaoManager>();
        manager.botaoHome = &botoes.CreateChild("Home");
        manager.botaoVoltar = &botoes.CreateChild("Voltar");
        scene.CreateObject("Painel").AddComponent<zunko::PainelMensagem>();
    }
};

/// Droppings the litter box shows.
inline int CocosVisiveis(const std::vector<engine::GameObject*>& cocos)
{
    int n = 0;
    for (auto* c : cocos)
        n += c->ActiveSelf() ? 1 : 0;
    return n;
}

} // namespace zunko_test
