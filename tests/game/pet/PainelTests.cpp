/*
 * Checks how the pet's needs reach the screen: mood and head sprite, gauges, balloons, care tips
 * and the message panel. Screen tests open a save through Abrir, change needs by differences or
 * run status ticks, then look the result up by object path. Animator states are read after a frame
 * has run, because a call such as SetValue or Show shows in the animator on the next Step. The
 * gauge tests that need an unusual setup build their own image and StatusBar instead, and the
 * energy tip test needs no screen at all.
 */
#include "TelaZunkoFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/Error.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ComponentePainel.h"
#include "game/core/Educacional.h"
#include "game/core/IconeBalao.h"
#include "game/core/StatusBar.h"
#include "game/ui/Util.h"

#include "game/core/Zunko.h"
#include "game/guidance/PainelMensagem.h"
#include <algorithm>

using namespace zunko;
using zunko_pet_test::Salvo;
using zunko_pet_test::TelaZunkoTest;

class PainelZunkoTest : public TelaZunkoTest
{
protected:
    // Reads the flag of the inner Variante object, which the balloon switches on and off. Objeto
    // throws on an unknown path, so a renamed object fails the test instead of passing for a
    // hidden balloon.
    bool Mostrando(const std::string& nome)
    {
        return Objeto("PainelStatus/Balao" + nome + "/Variante").ActiveSelf();
    }
    PainelMensagem& Painel() { return *Hub::PainelMensagem(); }
    std::string TextoInferior()
    {
        return Objeto("PainelMensagem/PainelInferior/Texto").GetComponent<engine::Text>()->text;
    }
};

TEST_F(TelaZunkoTest, MoodFollowsTheNeedsAndShowsOnTheHead)
{
    struct Caso
    {
        float felicidade, alimentacao, saude;
        Humor humor;
        const char* cabeca;
    };
    Zunko& zunko = Abrir();
    // One pet goes through all rows, so each starts from the levels the row before left. Happiness
    // alone does not decide: 70 with food at 15 is sad, and so is 90 with health at 20. Happiness
    // 40 is neutral but shares the happy head sprite.
    for (auto [felicidade, alimentacao, saude, humor, cabeca] :
         {Caso{70, 15, 50, Humor::TRISTE, "cabeca_triste"}, Caso{60, 50, 50, Humor::FELIZ, "cabeca_feliz"},
          Caso{20, 50, 50, Humor::TRISTE, "cabeca_triste"}, Caso{40, 50, 50, Humor::NEUTRO, "cabeca_feliz"},
          Caso{90, 90, 20, Humor::TRISTE, "cabeca_triste"}})
    {
        SCOPED_TRACE(testing::Message() << felicidade << " " << alimentacao << " " << saude);
        // The Add methods take a change, not a target. Going from the first row to the second
        // passes 60 - 70 = -10 for happiness and 50 - 15 = +35 for food.
        Status().AddFelicidade(felicidade - ZunkoStatus::GetFelicidade(), true);
        Status().AddAlimentacao(alimentacao - ZunkoStatus::GetAlimentacao(), true);
        Status().AddSaude(saude - ZunkoStatus::GetSaude(), true);
        EXPECT_EQ(zunko.GetHumor(), humor);
        EXPECT_NE(zunko.cabecaRenderer->sprite.find(cabeca), std::string::npos)
            << zunko.cabecaRenderer->sprite;
        // The thermometer follows health alone, limit included: it shows in the last row, at 20,
        // and stays off in the first, where food is what makes the pet sad.
        EXPECT_EQ(zunko.termometro->ActiveSelf(), saude <= 20);
    }
    // The last row left health at 20, so the mood is already sad here and must still be sad once
    // energy drops to 15.
    Status().AddEnergia(15 - ZunkoStatus::GetEnergia(), true);
    EXPECT_TRUE(zunko.olhoCansado->ActiveSelf()) << "energy shows the tired eyes";
    EXPECT_EQ(zunko.GetHumor(), Humor::TRISTE) << "and leaves the mood alone";
}

TEST_F(TelaZunkoTest, GaugeColourIsTheSmallestStepStillAtOrAboveTheLevel)
{
    const engine::Color verde{0, 1, 0, 1}, amarelo{1, 1, 0, 1}, vermelho{1, 0, 0, 1};
    auto& objeto = game->TestScene().CreateObject("Medidor");
    objeto.SetActive(false); // comes to life once wired
    auto& imagem = objeto.AddComponent<engine::Image>();
    imagem.type = engine::Image::Type::FILLED;
    auto& barra = objeto.AddComponent<StatusBar>();
    barra.image = &imagem;
    // Each entry is the upper end of its colour's band. Level 30 has 50 and 100 at or above it and
    // takes the smaller, yellow; 60 has only 100 left, green; 10 falls to 20, red; and 50 matches
    // its own step exactly.
    barra.colors = {{100, verde}, {50, amarelo}, {20, vermelho}};
    // Awake rejects an image that is not FILLED, so the image, its type and the steps must all be
    // in place before the object is activated.
    objeto.SetActive(true);
    for (auto [nivel, cor] : {std::pair{30.0f, amarelo}, {10.0f, vermelho}, {60.0f, verde}, {50.0f, amarelo}})
    {
        barra.SetPercentage(nivel);
        EXPECT_EQ(imagem.color, cor) << nivel;
        EXPECT_FLOAT_EQ(barra.GetPercentage(), nivel);
    }
    // The value is refused, not clamped to 100: the 50 read back is the one the last pass of the
    // loop set.
    barra.SetPercentage(120);
    EXPECT_FLOAT_EQ(barra.GetPercentage(), 50) << "out of range: ignored";
}

TEST_F(TelaZunkoTest, AGaugeThatIsNotFilledFailsWithItsMessage)
{
    auto& objeto = game->TestScene().CreateObject("Medidor");
    auto& imagem = objeto.AddComponent<engine::Image>();
    // The bar belongs to no object, so the engine never wakes it. Awake is called by hand and its
    // exception comes straight to the catch below.
    StatusBar barra;
    barra.image = &imagem;
    try
    {
        barra.Awake();
        FAIL();
    }
    catch (const engine::Error& e)
    {
        // The whole text is compared, so a change of wording in StatusBar has to be made here too.
        EXPECT_STREQ(e.what(),
                     "A propriedade image.type necessita receber o valor Image.Type.Filled, por favor altere "
                     "as propriedade da Image.");
    }
}

TEST_F(TelaZunkoTest, TheLiquidFollowsTheNeedAndPulsesOnlyWhenItRises)
{
    Abrir({.felicidade = 50});
    engine::GameObject& medidor = Objeto("PainelStatus/MedidorFelicidade");
    auto& painel = *medidor.GetComponent<ComponentePainel>();
    auto& pulso = *medidor.GetComponent<engine::Animator>();
    auto& liquido = *Objeto("PainelStatus/MedidorFelicidade/Liquido").GetComponent<engine::Image>();
    game->AdvanceSeconds(0.5);
    EXPECT_FLOAT_EQ(painel.GetPercentage(), 50);
    // The picture's liquid covers only part of the image, so the fill is an offset plus a scaled
    // share: at 50 it is 0.0875 + 0.2875 = 0.375.
    EXPECT_NEAR(liquido.fillAmount, 0.0875f + 0.575f * 0.5f, 1e-4f) << "the liquid's band of the picture";
    EXPECT_EQ(liquido.color, Util::HexToColor("ffcf3a"));

    // The gauge falls from 50 to 40, stays at 40, then rises to 70. Only the last may pulse, and a
    // frame runs after each so the animator can react.
    painel.SetValue(40);
    game->Step();
    EXPECT_EQ(pulso.CurrentState(), "parado");
    painel.SetValue(40);
    game->Step();
    EXPECT_EQ(pulso.CurrentState(), "parado");
    painel.SetValue(70);
    game->Step();
    EXPECT_EQ(pulso.CurrentState(), "pulso");
    EXPECT_EQ(liquido.color, Util::HexToColor("5cc85a"));
}

TEST_F(PainelZunkoTest, BalloonsShowOneAtATimeInOrderAndHideWhileAsleep)
{
    // Food at 10 is the lower need, yet health at 15 shows first, so the turn does not go to the
    // lowest level.
    Abrir({.alimentacao = 10, .saude = 15});
    Ticks(1);
    EXPECT_TRUE(Mostrando("Saude"));
    EXPECT_FALSE(Mostrando("Alimentacao"));
    EXPECT_TRUE(BalaoNotificacao::IsAnimado());

    // Pulses once a second with its gauge.
    auto& pulso = *Objeto("PainelStatus/BalaoSaude/Variante").GetComponent<engine::Animator>();
    // The first reading comes before the one-second mark and the second at about 1.1 s, just past
    // it.
    game->AdvanceSeconds(0.6);
    EXPECT_EQ(pulso.CurrentState(), "parado");
    game->AdvanceSeconds(0.5);
    EXPECT_EQ(pulso.CurrentState(), "pulso");

    // The balloon ends on the next frame, but a new one starts only on a status tick. In between
    // no balloon is up, which is why IsAnimado is false here although food is still critical.
    Status().AddSaude(10, true);
    game->Step();
    EXPECT_FALSE(Mostrando("Saude")) << "health at 25: its balloon ends";
    EXPECT_FALSE(BalaoNotificacao::IsAnimado());
    Ticks(1);
    EXPECT_TRUE(Mostrando("Alimentacao")) << "the next critical need on the next awake tick";
    IconeBalao& comida = *Objeto("PainelStatus/BalaoAlimentacao/Variante").GetComponent<IconeBalao>();
    EXPECT_EQ(comida.barra, Barra::ALIMENTACAO);

    // Food stays critical throughout, so sleep is the only reason for the balloon to go, and one
    // tick after waking brings it back.
    Hub::Zunko()->SetDormindo(true, false);
    game->Step();
    EXPECT_FALSE(Mostrando("Alimentacao")) << "asleep: gone at once";
    EXPECT_FALSE(BalaoNotificacao::IsAnimado());
    Ticks(3);
    EXPECT_FALSE(Mostrando("Alimentacao")) << "and not back while asleep";
    Hub::Zunko()->SetDormindo(false, false);
    Ticks(1);
    EXPECT_TRUE(Mostrando("Alimentacao"));
}

TEST_F(PainelZunkoTest, CareTipsComeForLowNeedsButNeverForEnergyOrWhileAsleep)
{
    Abrir({.energia = 5});
    // With this at 1 a tip is up within two awake ticks, as the end of the test shows, so four
    // ticks without one are enough to prove that none comes.
    Status().educacionalTempo = 1;
    Ticks(4);
    EXPECT_FALSE(Painel().IsActive()) << "energy never gives a tip";

    // Health at 10 does earn a tip, which leaves sleep as the only thing holding it back. No tick
    // runs between the two calls, so the tip cannot slip in while the pet is awake.
    Status().AddSaude(10 - ZunkoStatus::GetSaude(), true);
    Hub::Zunko()->SetDormindo(true, false);
    Ticks(4);
    EXPECT_FALSE(Painel().IsActive()) << "never while asleep";

    Hub::Zunko()->SetDormindo(false, false);
    Ticks(2);
    ASSERT_TRUE(Painel().IsActive());
    const std::string dica = TextoInferior();
    bool conhecida = false;
    // Successive calls need not return the same tip, so the test keeps asking, up to 50 times,
    // until one matches the text on the panel.
    for (int i = 0; i < 50 && !conhecida; ++i)
        conhecida = Educacional::GetMensagemBarra(Barra::SAUDE) == dica;
    EXPECT_TRUE(conhecida) << dica;
    EXPECT_EQ(Objeto("PainelMensagem/PainelInferior/Avatar").GetComponent<engine::Image>()->sprite,
              "art/ui_pet/mascote_calhambu.svg");
}

TEST_F(PainelZunkoTest, ThePanelDropsASecondMessageAndHonoursItsTouchProofDelay)
{
    Abrir();
    PainelMensagem& painel = Painel();
    painel.ShowAgain();
    EXPECT_FALSE(painel.IsActive()) << "nothing to show again yet";

    painel.SetDelayToAllowHide(2);
    painel.Show("Primeira", PainelMensagem::Posicao::INFERIOR, PainelMensagem::Avatares::ZUNKO);
    painel.Show("Segunda", PainelMensagem::Posicao::SUPERIOR, PainelMensagem::Avatares::CALHAMBU);
    EXPECT_EQ(TextoInferior(), "Primeira");
    // The dropped message must leave no trace in the upper panel: its text is still empty and the
    // portrait is not the CALHAMBU one it asked for.
    EXPECT_EQ(Objeto("PainelMensagem/PainelSuperior/Texto").GetComponent<engine::Text>()->text, "");
    EXPECT_EQ(Objeto("PainelMensagem/PainelSuperior/Avatar").GetComponent<engine::Image>()->sprite,
              "art/zunko/zunko_retrato.svg");
    game->Step();
    auto& animador = *Objeto("PainelMensagem/PainelInferior").GetComponent<engine::Animator>();
    EXPECT_EQ(animador.CurrentState(), "aberto");

    game->AdvanceSeconds(1);
    Clicar({0, 2});
    EXPECT_TRUE(painel.IsActive()) << "touches are ignored for 2 s";
    // This brings the time to about 2.1 s, past the delay. The early touch was discarded, not kept
    // for later, so the panel stays up until a new one.
    game->AdvanceSeconds(1.1);
    EXPECT_TRUE(painel.IsActive()) << "the panel waits for a touch";
    Clicar({0, 2});
    EXPECT_FALSE(painel.IsActive());
    game->Step();
    EXPECT_EQ(animador.CurrentState(), "fechado");

    // The message shown again is the last one really shown; the dropped "Segunda" did not replace
    // it.
    painel.ShowAgain();
    EXPECT_TRUE(painel.IsActive());
    game->Step();
    EXPECT_EQ(animador.CurrentState(), "aberto");
    EXPECT_EQ(TextoInferior(), "Primeira");
}

TEST(Educacional, EnergyHasNoTips)
{
    EXPECT_THROW(Educacional::GetMensagemBarra(Barra::ENERGIA), engine::Error);
}

// The end of the tutorial asks for a touch-proof show; if another message is still up, that show is dropped
// and the message up must stay touchable, or nothing would ever take it down.
TEST_F(PainelZunkoTest, ATouchProofDelayAskedWhileAMessageShowsWaitsForTheNextShow)
{
    Abrir();
    PainelMensagem& painel = Painel();
    painel.Show("Primeira", PainelMensagem::Posicao::INFERIOR, PainelMensagem::Avatares::ZUNKO);
    painel.SetDelayToAllowHide(2);
    painel.Show("Segunda", PainelMensagem::Posicao::INFERIOR, PainelMensagem::Avatares::ZUNKO);
    EXPECT_EQ(TextoInferior(), "Primeira");
    game->Step();
    Clicar({0, 2});
    EXPECT_FALSE(painel.IsActive()) << "the message up still hides at a touch";

    // Neither the dropped show nor the hide used up the delay, so it applies here: the touch at 1
    // s is ignored and the one at about 2.1 s hides the panel.
    painel.Show("Terceira", PainelMensagem::Posicao::INFERIOR, PainelMensagem::Avatares::ZUNKO);
    game->AdvanceSeconds(1);
    Clicar({0, 2});
    EXPECT_TRUE(painel.IsActive()) << "the next show is the touch-proof one";
    game->AdvanceSeconds(1.1);
    Clicar({0, 2});
    EXPECT_FALSE(painel.IsActive());
}
