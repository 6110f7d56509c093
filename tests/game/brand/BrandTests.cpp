/*
 * Exercises the brand layer (characters, points, gifts, cards, banners and voices) inside a
 * headless game. A BrandTest fixture owns the game, and Config() puts a ConfigTeste with seven
 * characters into its test scene. The tests change points, records or the selected character
 * through that configuration, then read the result back from the preference store or from the
 * texts, images and active flags of scene objects. Card and Banners build the object trees whose
 * children are found by name. Components react as time passes, so a test sets up its objects
 * first, then calls Step or AdvanceSeconds, then checks.
 */
#include "ConfigTeste.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/store/PreferenceStore.h"
#include "engine/testing/HeadlessGame.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brand/AudiosPersonagem.h"
#include "game/brand/CliquePresente.h"
#include "game/brand/GradeDePresentes.h"
#include "game/brand/Notificacoes.h"
#include "game/brand/PersonagemMono.h"
#include "game/brand/PontosGalera.h"
#include "game/ui/AudioManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::testing::HeadlessGame;
using zunko::ConfigTramelo;
using zunko::Personagem;
using zunko_test::ConfigTeste;

namespace
{
// Collects the warnings logged while it is in scope. The sink's lambda captures this, so an
// instance has to stay where it was built; a copy would share the id and remove the same sink
// twice.
struct Avisos
{
    // Must stay declared before id: members are initialised in declaration order, and the sink may
    // push here as soon as it is registered.
    std::vector<std::string> linhas;
    int id = engine::Log::AddSink(
        [this](engine::LogLevel nivel, const std::string& msg)
        {
            // Messages at other levels, errors included, are dropped, so a test can count warnings
            // exactly.
            if (nivel == engine::LogLevel::WARNING)
                linhas.push_back(msg);
        });
    // The destructor body runs before the members are destroyed, so the sink is gone before linhas
    // is.
    ~Avisos() { engine::Log::RemoveSink(id); }
};

class BrandTest : public ::testing::Test
{
protected:
    // Creates the configuration with one unlock threshold per character, in GaleraReunida order.
    // InitPersonagens reads them with at(i), so a list shorter than the character names throws
    // std::out_of_range. It also clears and rebuilds the characters, which invalidates any
    // Personagem pointer taken before that call.
    ConfigTeste& Config(std::vector<int> limiares = {0, 10, 20, 30, 40, 50, 60})
    {
        engine::GameObject& objeto = game.TestScene().CreateObject("Config");
        auto& config = objeto.AddComponent<ConfigTeste>();
        config.limiares = std::move(limiares);
        config.InitPersonagens(); // AddComponent woke it with the default thresholds
        return config;
    }
    engine::PreferenceStore& Store() { return game.Store(); }
    HeadlessGame game;
};
} // namespace

// Pins the store keys: character name plus field, as in TavoPONTOS, and for a gift the character
// name, gift name and state, as in Tavo + tavo_raquete_item_01 + ENTREGUE. Changing this layout
// would orphan existing saves. Reads default to -1 so that a missing key can't pass for a stored
// 0.
TEST_F(BrandTest, KeysAreUnprefixedAndEachOperationSavesItsValues)
{
    ConfigTeste& config = Config();
    Personagem& tavo = *config.Tavo();
    tavo.SetPontos(123456); // above the cap
    tavo.SetRecordeTemp(7);
    tavo.Save();
    EXPECT_EQ(Store().GetInt("TavoPONTOS", -1), ConfigTramelo::MAX_PONTOS);
    EXPECT_EQ(Store().GetInt("TavoRECORDETEMP", -1), 7);
    EXPECT_EQ(Store().GetInt("TavoLIBERADO", -1), 1); // threshold 0 starts unlocked
    for (const char* chave : {"TavoRECORDE", "TavoNIVEL", "TavoACERTOS"})
        EXPECT_EQ(Store().GetInt(chave, -1), 0) << chave;

    // GanheiPresente takes no argument and works on the selected character, so the selection has
    // to come first.
    config.SetPersonagem(zunko::EnumPersonagem::Tavo);
    zunko::Presente* ganho = config.GanheiPresente();
    // Stops the test here on null, since ganho is dereferenced just below.
    ASSERT_NE(ganho, nullptr);
    EXPECT_EQ(ganho->NomePresente(), "tavo_raquete_item_01");
    EXPECT_EQ(Store().GetInt("Tavotavo_raquete_item_01ENTREGUE", -1), 1);
    // Earning writes both keys at once, with ABERTO at 0; opening the gift later changes it to 1.
    EXPECT_EQ(Store().GetInt("Tavotavo_raquete_item_01ABERTO", -1), 0);
    config.AbriEstePresente(*ganho);
    EXPECT_EQ(Store().GetInt("Tavotavo_raquete_item_01ABERTO", -1), 1);

    // Another run reads it all back.
    game.Restart(0);
    // This configuration builds new Personagem objects and sets no points, so the values checked
    // below can come only from the store.
    ConfigTeste& outra = Config();
    EXPECT_EQ(outra.Tavo()->Pontos(), ConfigTramelo::MAX_PONTOS);
    EXPECT_EQ(outra.Tavo()->RecordeTemp(), 7);
    EXPECT_EQ((*outra.Tavo()->Presentes())[0].Aberto(), 1);
}

// Checks two rules over the whole group: 60000 + 60000 = 120000 is reported as MAX_PONTOS, and
// each LibereiAlguem call unlocks at most one character, even when several have reached their
// threshold.
TEST_F(BrandTest, GroupTotalIsCappedAndUnlockingGoesOneAtATimeInGroupOrder)
{
    // Nuvela needs 20 and Ruzino 10; the four at 99 stay out of reach of the total of 30 used
    // below.
    ConfigTeste& config = Config({0, 20, 10, 99, 99, 99, 99});
    config.Tavo()->SetPontos(60000);
    config.Nuvela()->SetPontos(60000);
    EXPECT_EQ(config.TotalPontosTurma(), ConfigTramelo::MAX_PONTOS);

    // The total becomes 30 + 0 = 30, enough for Nuvela (20) and Ruzino (10) together. Nuvela is
    // unlocked by Tavo's points, having none herself.
    config.Tavo()->SetPontos(30);
    config.Nuvela()->SetPontos(0);
    EXPECT_EQ(config.LibereiAlguem(), config.Nuvela()); // first in group order, though Ruzino's is lower
    EXPECT_EQ(Store().GetInt("NuvelaLIBERADO", -1), 1);
    EXPECT_EQ(config.LibereiAlguem(), config.Ruzino());
    // Those within reach are already unlocked and 30 is below 99, so nothing is left to unlock.
    EXPECT_EQ(config.LibereiAlguem(), nullptr);
}

// SalvaNovoRecorde compares the temporary record with the saved one, stores the higher and reports
// whether it moved. A tie doesn't count: 5 against 5 gives false and keeps 5, while 8 against 5
// gives true and stores 8.
TEST_F(BrandTest, RecordMovesOnlyWhenBeatenAndTheTemporaryIsAlwaysCleared)
{
    ConfigTeste& config = Config();
    Personagem& tavo = *config.Tavo();
    struct Caso
    {
        int recorde, temp;
        bool novo;
        int depois;
    };
    for (auto [recorde, temp, novo, depois] :
         {Caso{5, 5, false, 5}, Caso{5, 3, false, 5}, Caso{5, 8, true, 8}})
    {
        // Both values are set on every pass because the previous call has already changed them in
        // memory and in the store.
        tavo.SetRecorde(recorde);
        tavo.SetRecordeTemp(temp);
        EXPECT_EQ(config.SalvaNovoRecorde(tavo), novo) << recorde << " " << temp;
        EXPECT_EQ(Store().GetInt("TavoRECORDE", -1), depois);
        EXPECT_EQ(Store().GetInt("TavoRECORDETEMP", -1), 0);
    }
}

// Tavo's gifts cost 5, 15 and 40 points. With 20 points two are within reach, and each call hands
// over one, in table order.
TEST_F(BrandTest, GiftsAreEarnedOneAtATimeAndANameWithoutItemOnlyWarns)
{
    ConfigTeste& config = Config();
    config.SetPersonagem(zunko::EnumPersonagem::Tavo);
    config.Tavo()->SetPontos(20);
    EXPECT_EQ(config.GanheiPresente()->NomePresente(), "tavo_raquete_item_01");
    EXPECT_EQ(config.GanheiPresente()->NomePresente(), "tavo_bola_item_02");
    EXPECT_EQ(config.GanheiPresente(), nullptr); // the third needs 40
    // Both gifts are earned and neither is opened, so the list to open and the list of earned
    // gifts hold two each and the opened list is empty.
    EXPECT_EQ(config.TenhoPresentesParaAbrir(*config.Tavo()).size(), 2u);
    EXPECT_EQ(config.TodosOsPresentesGanhos(*config.Tavo()).size(), 2u);
    EXPECT_TRUE(config.TodosOsPresentesAbertos(*config.Tavo()).empty());
    config.SetPersonagem(zunko::EnumPersonagem::Ruzino);
    EXPECT_EQ(config.GanheiPresente(), nullptr); // no gift list

    // Each "item" in the name becomes "audio", not just the first.
    EXPECT_EQ(zunko::Presente("Tavo", "tavo_item_item", 1).NomeAudio(), "tavo_audio_audio");
    // Created only now, so warnings logged by the calls above don't enter the count.
    Avisos avisos;
    zunko::Presente semItem("Tavo", "tavo_raquete", 1);
    // Without "item" the name comes back unchanged, and the warning is logged once.
    EXPECT_EQ(semItem.NomeAudio(), "tavo_raquete");
    ASSERT_EQ(avisos.linhas.size(), 1u);
    EXPECT_EQ(avisos.linhas[0],
              "Nome do presente precisa conter a palavra 'item'. \n Ex: tavo_raquete_item_01");
}

namespace
{
// Builds the object tree of a character card, with the child names the tests later look up.
// "Avatar" gets an Image, "Bau" stays a bare object and the remaining names in the loop get a
// Text.
engine::GameObject& Card(engine::Scene& cena, zunko::EnumPersonagem quem)
{
    engine::GameObject& card = cena.CreateObject("Card");
    for (const char* nome : {"Avatar", "Nome", "Descricao", "Bau", "Novo", "PontosParaLiberar"})
    {
        engine::GameObject& filho = card.CreateChild(nome);
        if (std::string(nome) == "Avatar")
            filho.AddComponent<engine::Image>();
        else if (std::string(nome) != "Bau")
            filho.AddComponent<engine::Text>();
    }
    card.CreateChild("Recorde").CreateChild("Valor").AddComponent<engine::Text>();
    engine::GameObject& botao = card.CreateChild("Botao");
    botao.CreateChild("Fundo").AddComponent<engine::Image>();
    botao.CreateChild("Text").AddComponent<engine::Text>();
    botao.CreateChild("IconeSeta");
    botao.CreateChild("IconeLock");
    // Added last, with the children in place, because AddComponent wakes a component at once. The
    // character is set after that waking, so the card's contents are checked only after a Step.
    card.AddComponent<zunko::PersonagemMono>().personagem = quem;
    return card;
}

// Reads the Text at a child path such as "Botao/Text". The path must exist and hold a Text, as
// neither pointer is checked.
std::string TextoDe(engine::GameObject& card, const char* caminho)
{
    return card.Find(caminho)->GetComponent<engine::Text>()->text;
}
} // namespace

// With a group total of 7, Orleta lacks 12 - 7 = 5 stars and Ruzino 20 - 7 = 13. The names also
// cover both articles, "a Orleta" and "o Ruzino".
TEST_F(BrandTest, CardsShowTheLockedHintWithTheRightArticleAndTheUnlockedRecord)
{
    ConfigTeste& config = Config({0, 15, 20, 30, 12, 50, 60});
    config.Tavo()->SetRecorde(4);
    config.Tavo()->SetRecordeTemp(9);
    config.Nuvela()->SetPontos(7); // group total 7
    engine::GameObject& tavo = Card(game.TestScene(), zunko::EnumPersonagem::Tavo);
    engine::GameObject& orleta = Card(game.TestScene(), zunko::EnumPersonagem::Orleta);
    engine::GameObject& ruzino = Card(game.TestScene(), zunko::EnumPersonagem::Ruzino);
    game.Step();

    EXPECT_EQ(tavo.name, "Tavo");
    // The shown name carries an accent, while the object's name and the store keys use plain
    // "Tavo".
    EXPECT_EQ(TextoDe(tavo, "Nome"), "Távo");
    EXPECT_EQ(TextoDe(tavo, "Botao/Text"), "Jogar");
    // The temporary record of 9 beats the saved 4, so the card shows 9 and turns "Novo" on.
    EXPECT_EQ(TextoDe(tavo, "Recorde/Valor"), "9");
    EXPECT_TRUE(tavo.Find("Novo")->ActiveSelf());
    EXPECT_TRUE(tavo.Find("Bau")->ActiveSelf());
    EXPECT_FALSE(tavo.Find("Botao/IconeLock")->ActiveSelf());
    // The square brackets in the configured description turn into colour tags, here with F5C731,
    // the colour given to Tavo.
    EXPECT_EQ(TextoDe(tavo, "Descricao"),
              "Adora <color=#F5C731>bolas</color> e <color=#F5C731>pulos</color> no quintal.");

    // "estrelas" is F5C731 on Orleta's and Ruzino's cards alike, though their own colours differ,
    // so the hint doesn't take the character's colour.
    EXPECT_EQ(TextoDe(orleta, "PontosParaLiberar"),
              "Faltam <color=#3F4A51>5</color> <color=#F5C731>estrelas</color> para liberar a Orleta");
    EXPECT_EQ(TextoDe(ruzino, "PontosParaLiberar"),
              "Faltam <color=#3F4A51>13</color> <color=#F5C731>estrelas</color> para liberar o Ruzino");
    EXPECT_TRUE(ruzino.Find("Botao/IconeLock")->ActiveSelf());
    EXPECT_FALSE(ruzino.Find("Bau")->ActiveSelf());
    EXPECT_EQ(TextoDe(ruzino, "Botao/Text"), "");
}

// Config() is deliberately not called, so FindMe returns null. The card then leaves its built text
// and object name alone, while code that can't go on without characters throws engine::Error.
TEST_F(BrandTest, WithoutAConfigurationCardsKeepTheirLookAndTheRestFailsClearly)
{
    engine::GameObject& card = Card(game.TestScene(), zunko::EnumPersonagem::Tavo);
    card.Find("Nome")->GetComponent<engine::Text>()->text = "como construído";
    game.Step();
    EXPECT_EQ(TextoDe(card, "Nome"), "como construído");
    EXPECT_EQ(card.name, "Card");
    EXPECT_EQ(ConfigTramelo::FindMe(), nullptr);
    try
    {
        ConfigTramelo::NaoHaConfiguracao();
        // Reached only if the call returns instead of throwing.
        FAIL();
    }
    catch (const engine::Error& e)
    {
        EXPECT_STREQ(e.what(), "A configuração dos personagens não foi encontrada");
    }
    // A banner that needs the characters ends only its own call.
    auto& notificacoes = game.Spawn<zunko::Notificacoes>();
    EXPECT_THROW(notificacoes.RecordeBatido(), engine::Error);
    game.Step();
}

// Sets up one gift in each state: the first earned but unopened, the second earned and opened, the
// third, at 40 points, out of reach of Tavo's 20.
TEST_F(BrandTest, TheGiftGridFadesUnearnedGiftsAndOpensNewOnesOnce)
{
    ConfigTeste& config = Config();
    config.Tavo()->SetPontos(20);
    config.SetPersonagem(zunko::EnumPersonagem::Tavo);
    config.GanheiPresente();
    config.AbriEstePresente(*config.GanheiPresente()); // the second is earned and already opened

    engine::GameObject& grade = game.TestScene().CreateObject("Grade");
    engine::GameObject& presentes = grade.CreateChild("Fundo").CreateChild("Presentes");
    grade.Find("Fundo")->CreateChild("Avatar").AddComponent<engine::Image>();
    // Slots are named from 1 but read by GetChild from 0, so index 0 is "Presente1".
    for (int i = 1; i <= 3; ++i)
    {
        engine::GameObject& slot = presentes.CreateChild("Presente" + std::to_string(i));
        slot.AddComponent<engine::Image>();
        slot.AddComponent<zunko::CliquePresente>();
        slot.CreateChild("Particulas");
    }
    auto& componente = grade.AddComponent<zunko::GradeDePresentes>();
    // The panel is hidden as soon as the component is added, before any Step.
    EXPECT_FALSE(grade.Find("Fundo")->ActiveSelf());
    componente.ExibeGradeDePresentes(*config.Tavo());

    // These lambdas look the slot up on each call, so they reflect the latest showing of the grid.
    auto alpha = [&](int i) { return presentes.GetChild(i).GetComponent<engine::Image>()->color.a; };
    auto particulas = [&](int i) { return presentes.GetChild(i).Find("Particulas")->ActiveSelf(); };
    auto clicavel = [&](int i)
    { return presentes.GetChild(i).GetComponent<zunko::CliquePresente>()->IsEnabled(); };
    EXPECT_FLOAT_EQ(alpha(0), 1);
    EXPECT_TRUE(particulas(0)); // first opening
    EXPECT_FLOAT_EQ(alpha(1), 1);
    EXPECT_FALSE(particulas(1)); // opened before: no sound, no particles
    EXPECT_FLOAT_EQ(alpha(2), 0.3f);
    EXPECT_FALSE(clicavel(2));
    // Showing the grid is what marked the gift as opened, which is why the next showing has no
    // particles for it.
    EXPECT_EQ(game.Store().GetInt("Tavotavo_raquete_item_01ABERTO", -1), 1);

    componente.ExibeGradeDePresentes(*config.Tavo());
    EXPECT_FALSE(particulas(0)); // only once

    // Nuvela has two gifts: the third slot no longer shows Tavo's, and comes back with him.
    componente.ExibeGradeDePresentes(*config.Nuvela());
    EXPECT_TRUE(presentes.GetChild(1).ActiveSelf());
    EXPECT_FALSE(presentes.GetChild(2).ActiveSelf());
    componente.ExibeGradeDePresentes(*config.Tavo());
    EXPECT_TRUE(presentes.GetChild(2).ActiveSelf());
}

namespace
{
// Plain pointers into the scene, which owns the objects; they are valid until the root of the
// banners is destroyed.
struct Paineis
{
    engine::GameObject* pontos;
    engine::GameObject* calhambu;
    zunko::Notificacoes* notificacoes;
};

// Builds the points and mascot panels under one root and wires them to a Notificacoes there. The
// other panels stay unset. The text child is "Texto" in one panel and "texto" in the other, and
// lookups have to use the same spelling.
Paineis Banners(engine::Scene& cena)
{
    engine::GameObject& raiz = cena.CreateObject("Notificacoes");
    engine::GameObject& pontos = raiz.CreateChild("Pontos");
    pontos.CreateChild("Texto").AddComponent<engine::Text>();
    pontos.CreateChild("PontoNovo").AddComponent<engine::Text>();
    engine::GameObject& calhambu = raiz.CreateChild("Calhambu");
    calhambu.CreateChild("texto").AddComponent<engine::Text>();
    auto& n = raiz.AddComponent<zunko::Notificacoes>();
    n.notifPontos = &pontos;
    n.notifCalhambu = &calhambu;
    return {&pontos, &calhambu, &n};
}
} // namespace

// The final total is clamped at both ends: 2 - 5 = -3 ends at 0, and 99990 + 20 = 100010 ends at
// 99999. The change itself is shown unclamped, as "+20".
TEST_F(BrandTest, ThePointsBannerCountsUpToTheCapAndDownToZero)
{
    struct Caso
    {
        int pontos, mudanca;
        std::string mostrado;
        std::string fim;
    };
    for (const Caso& c : {Caso{10, 5, "+5", "15"}, Caso{10, -3, "-3", "7"}, Caso{2, -5, "-5", "0"},
                          Caso{99990, 20, "+20", "99999"}})
    {
        Paineis p = Banners(game.TestScene());
        p.notificacoes->Pontos(c.pontos, c.mudanca);
        auto texto = [&](const char* filho)
        { return p.pontos->Find(filho)->GetComponent<engine::Text>()->text; };
        EXPECT_EQ(texto("PontoNovo"), c.mostrado);
        // The label starts from the old total and counts from there.
        EXPECT_EQ(texto("Texto"), std::to_string(c.pontos));
        game.AdvanceSeconds(0.2 + 1.2); // entry, count and fade
        EXPECT_EQ(texto("Texto"), c.fim) << c.pontos << " " << c.mudanca;
        game.AdvanceSeconds(2.5);
        EXPECT_FLOAT_EQ(p.pontos->GetTransform().LocalPosition().y, 0); // back where it started
        engine::Destroy(p.notificacoes->GetGameObject().Parent() ? p.notificacoes->GetGameObject().Parent()
                                                                 : &p.notificacoes->GetGameObject());
        // Destruction takes effect at the end of a frame, so this Step clears the banners before
        // the next case builds its own.
        game.Step();
    }
}

// Follows one message through its whole stay: entering at 0.3 s, on screen at 1.8 s, leaving at
// 3.8 s and gone at 4.8 s. Calls made in the first three phases are dropped, not queued, so the
// text is still "oi" during the exit.
TEST_F(BrandTest, TheMascotRefusesMessagesWhileEnteringStayingOrLeaving)
{
    Paineis p = Banners(game.TestScene());
    auto texto = [&] { return p.calhambu->Find("texto")->GetComponent<engine::Text>()->text; };
    p.notificacoes->Calhambu("oi", false);
    game.AdvanceSeconds(0.3);
    p.notificacoes->Calhambu("entrando", false);
    game.AdvanceSeconds(1.5); // on screen
    EXPECT_TRUE(p.notificacoes->CalhambuNaTela());
    p.notificacoes->Calhambu("na tela", false);
    p.notificacoes->TiraCalhambuDaTela(); // not an automatic one: ignored
    game.AdvanceSeconds(2.0);             // leaving
    EXPECT_TRUE(p.notificacoes->AnimandoCalhambu());
    p.notificacoes->Calhambu("saindo", false);
    EXPECT_EQ(texto(), "oi");
    game.AdvanceSeconds(1.0);
    EXPECT_FALSE(p.notificacoes->CalhambuNaTela());
    EXPECT_FLOAT_EQ(p.calhambu->GetTransform().LocalPosition().y, 0);
    // Once the exit has ended a new message is accepted. Passing true makes it stay until
    // TiraCalhambuDaTela is called, which a message sent with false ignores.
    p.notificacoes->Calhambu("de novo", true);
    EXPECT_EQ(texto(), "de novo");
    game.AdvanceSeconds(1.0);
    EXPECT_TRUE(p.notificacoes->CalhambuNaTela());
    game.AdvanceSeconds(5.0); // an automatic one stays
    EXPECT_TRUE(p.notificacoes->CalhambuNaTela());
    p.notificacoes->TiraCalhambuDaTela();
    game.AdvanceSeconds(1.0);
    EXPECT_FALSE(p.notificacoes->CalhambuNaTela());
}

// Checks the wording of the character banners, then what happens when the object carrying
// Notificacoes is destroyed during a slide. The panels are siblings of that host, so they outlive
// it and can still be inspected.
TEST_F(BrandTest, BannersNameTheCharacterAndOneWhoseHostGoesMidSlideNeverLeaves)
{
    ConfigTeste& config = Config();
    engine::GameObject& raiz = game.TestScene().CreateObject("Banners");
    auto painel = [&](const char* nome) -> engine::GameObject&
    {
        engine::GameObject& p = raiz.CreateChild(nome);
        p.CreateChild("Avatar").AddComponent<engine::Image>();
        p.CreateChild("texto").AddComponent<engine::Text>();
        return p;
    };
    engine::GameObject& liberado = painel("Liberado");
    engine::GameObject& presente = painel("Presente");
    engine::GameObject& recorde = painel("Recorde");
    engine::GameObject& host = raiz.CreateChild("Host");
    auto& n = host.AddComponent<zunko::Notificacoes>();
    n.notifPersonagem = &liberado;
    n.notifPresente = &presente;
    n.notifRecorde = &recorde;
    auto texto = [](engine::GameObject& p) { return p.Find("texto")->GetComponent<engine::Text>()->text; };

    n.PersonagemLiberado(config.Tavo());
    EXPECT_EQ(texto(liberado), "Você desbloqueou o Tavo!");
    n.PersonagemLiberado(config.Orleta());
    EXPECT_EQ(texto(liberado), "Você desbloqueou a Orleta!");
    n.GanhouPresente(config.Tavo());
    EXPECT_EQ(texto(presente), "Távo acaba de ganhar um presente!");
    // RecordeBatido needs the configured characters, so one is selected before the call.
    config.SetPersonagem(zunko::EnumPersonagem::Bimo);
    n.RecordeBatido();
    EXPECT_EQ(texto(recorde), "Você bateu seu recorde!");

    game.AdvanceSeconds(0.2); // mid entry
    engine::Destroy(&host);
    game.Step(); // gone at the end of this frame
    const float meio = recorde.GetTransform().LocalPosition().y;
    // Below 0 shows that the slide had begun, so an unchanged position four seconds later means it
    // stopped along with its host.
    EXPECT_LT(meio, 0);
    EXPECT_GT(meio, -125);
    game.AdvanceSeconds(4);
    EXPECT_FLOAT_EQ(recorde.GetTransform().LocalPosition().y, meio); // neither finished nor came back
}

// The label hides its own object when the group total is 0. Bimo's 12 points make the total 12
// even though his threshold of 30 isn't reached, so points count before a character is unlocked.
TEST_F(BrandTest, ThePointsLabelHidesAnEmptyTotal)
{
    ConfigTeste& config = Config();
    engine::GameObject& label = game.TestScene().CreateObject("Galera");
    label.CreateChild("Texto").AddComponent<engine::Text>();
    label.AddComponent<zunko::PontosGalera>();
    game.Step();
    EXPECT_FALSE(label.ActiveSelf());

    config.Bimo()->SetPontos(12);
    engine::GameObject& outro = game.TestScene().CreateObject("Galera2");
    outro.CreateChild("Texto").AddComponent<engine::Text>();
    outro.AddComponent<zunko::PontosGalera>();
    game.Step();
    EXPECT_TRUE(outro.ActiveSelf());
    EXPECT_EQ(outro.Find("Texto")->GetComponent<engine::Text>()->text, "12");
}

// Every clip in the three lists has a different name, so the name played reveals both list and
// index: "boing" is the second of audiosIncentivo, "click" the first of audiosAcerto and "premio"
// its fourth.
TEST_F(BrandTest, TheSelectionVoiceIsAFixedClipPerCharacter)
{
    ConfigTeste& config = Config();
    engine::GameObject& manager = game.TestScene().CreateObject("SoundManager");
    // The sources are added before AudioManager, which wakes as soon as it is added.
    for (int i = 0; i < 4; ++i)
        manager.AddComponent<engine::AudioSource>();
    auto& audio = manager.AddComponent<zunko::AudioManager>();
    auto clip = [](const char* nome)
    { return engine::AudioClip::Load(std::string("sounds/") + nome + ".ogg"); };
    for (const char* nome : zunko::nomesPersonagem)
    {
        engine::GameObject& vozes = game.TestScene().CreateObject(std::string("Vozes") + nome);
        auto& lista = vozes.AddComponent<zunko::AudiosPersonagem>();
        lista.audiosIncentivo = {clip("balao"), clip("boing")};
        lista.audiosAcerto = {clip("click"), clip("moeda"), clip("pulo"), clip("premio")};
        lista.audiosErro = {clip("batida")};
        // The list follows the order of nomesPersonagem, which puts Tavo's voices at the front.
        audio.listPersonagens.push_back(&vozes);
    }
    game.Step();
    struct Caso
    {
        zunko::Personagem* quem;
        const char* som;
    };
    for (auto [quem, som] :
         {Caso{config.Quenzo(), "boing"}, Caso{config.Nuvela(), "boing"}, Caso{config.Tavo(), "click"},
          Caso{config.Orleta(), "balao"}, Caso{config.Ruzino(), "moeda"}, Caso{config.Bimo(), "click"},
          Caso{config.Valtrim(), "premio"}})
    {
        audio.AudioPersonagemSelecionado(quem);
        EXPECT_EQ(audio.AudioPlay()->clip->Name(), std::string("sounds/") + som + ".ogg") << quem->Nome();
    }
    config.SetPersonagem(zunko::EnumPersonagem::Bimo);
    // Without an argument AudioErro uses the selected character; the overload further down takes
    // the character directly.
    audio.AudioErro();
    EXPECT_EQ(audio.AudioPlay()->clip->Name(), "sounds/batida.ogg");
    // The front entry is Tavo's, so emptying it affects the call for him: an empty list throws
    // instead of passing in silence.
    audio.listPersonagens.front()->GetComponent<zunko::AudiosPersonagem>()->audiosErro.clear();
    EXPECT_THROW(audio.AudioErro(*config.Tavo()), std::out_of_range); // an empty list
}
