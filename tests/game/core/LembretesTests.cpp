/*
 * Checks when and with what text the game reminds the player to come back. For each saved state
 * the test sets the clock, opens the game, pauses it and reads the three pending notifications:
 * the first predicts which need runs out soonest, the other two follow on later days. Times that
 * fall in the night move to eight in the morning, a rule that also has its own test.
 */
#include "PetFixture.h"

#include <set>

using zunko::ZunkoStatus;
using zunko_test::PetTest;
using zunko_test::Salvo;

namespace
{
// Fixes the offset to Brasilia, so the results do not depend on the time zone of the machine.
engine::DateTime Local(int ano, int mes, int dia, int hora, int minuto, int segundo)
{
    return engine::DateTime::FromLocal(ano, mes, dia, hora, minuto, segundo, zunko_test::Brasilia);
}

// Title → body of reminder 1, by need.
const std::map<std::string, std::map<std::string, std::string>> textosPorNecessidade{
    {"energia",
     {{"O Zunko precisa de energia.", "Clique na casinha do seu cãozinho para ele dormir!!!!!!"},
      {"O Zunko está com sono.", "É hora de colocar o seu cãozinho para dormir!!!!"}}},
    {"alimentacao", {{"O Zunko está com fome.", "*"}, {"Seu cãozinho está faminto.", "Alimente o Zunko!!!"}}},
    {"saude",
     {{"O Zunko está precisando de cuidados.", "É hora de dar um energético para o seu cãozinho!!!!"},
      {"O Zunko está triste.", "Dê um remédio para o seu cãozinho!!!"}}},
    {"felicidade",
     {{"O Zunko quer jogar com você.", "Acesse os mini games e deixe o seu cãozinho feliz!!!!"},
      {"O Zunko quer brincar.", "Está na hora de jogar com o seu cãozinho!!!"}}},
};
// The title marked "*" above may come with either of these bodies; each of the other titles has
// just one.
const std::set<std::string> corposFome{"Dê alimentos para o seu cãozinho de estimação!!!!",
                                       "É hora de alimentar o seu cãozinho!!!!!!"};
} // namespace

TEST(AjustaHorario, MovesNightTimesToEightInTheMorning)
{
    struct Caso
    {
        engine::DateTime dada;
        engine::DateTime esperada;
    };
    // Night runs from 19:00:00 up to, but not including, 08:00:00. An evening time moves to the
    // next day, across the year's end if need be, while one after midnight stays on its date. The
    // rows on either side of each limit, such as 18:59:59 and 19:00:04, hold the limits in place.
    for (auto [dada, esperada] : {
             Caso{Local(2024, 3, 12, 19, 0, 4), Local(2024, 3, 13, 8, 0, 0)},
             Caso{Local(2024, 3, 12, 23, 59, 59), Local(2024, 3, 13, 8, 0, 0)},
             Caso{Local(2024, 12, 31, 21, 0, 0), Local(2025, 1, 1, 8, 0, 0)},
             Caso{Local(2024, 3, 12, 18, 59, 59), Local(2024, 3, 12, 18, 59, 59)},
             Caso{Local(2024, 3, 12, 8, 0, 0), Local(2024, 3, 12, 8, 0, 0)},
             Caso{Local(2024, 3, 12, 7, 59, 59), Local(2024, 3, 12, 8, 0, 0)},
             Caso{Local(2024, 3, 12, 0, 0, 0), Local(2024, 3, 12, 8, 0, 0)},
         })
        EXPECT_EQ(ZunkoStatus::AjustaHorario(dada).ToLocalIso(), esperada.ToLocalIso()) << dada.ToLocalIso();
}

TEST_F(PetTest, RemindersPredictTheFirstEmptyNeedAndAvoidTheNight)
{
    // Each row gives the saved needs, the moment of saving, the need expected to run out first and
    // the times of two reminders. The third time is not listed because it is one day after the
    // second.
    struct Caso
    {
        const char* nome;
        Salvo salvo;
        engine::DateTime salvoEm;
        const char* necessidade;
        engine::DateTime lembrete1, lembrete2;
    };
    // Reminder 1 comes at the save time plus the shortest time to empty plus 5 seconds: 08:00:00 +
    // 8 h 32 min + 5 s = 16:32:05. Reminder 2 comes a day after the save. Both are then moved out
    // of the night, so a save at 02:00 gives 08:00 the next day. In the comparison awake, energy
    // lasts 640 s per point and food 384 s, so 80 of food ends before 50 of energy. When dirty,
    // health at 40 drops below both, which it would not do when clean.
    const Caso casos[] = {
        // Energy 8 h 53 min 20 s, food 8 h 32 min, health 18 h 40 min, happiness 22 h 24 min.
        {"fome primeiro",
         {.energia = 50, .alimentacao = 80, .saude = 60, .felicidade = 90},
         Local(2024, 3, 12, 8, 0, 0),
         "alimentacao",
         Local(2024, 3, 12, 16, 32, 5),
         Local(2024, 3, 13, 8, 0, 0)},
        // Everything empty: energy (checked first) wins with 0 s.
        {"tudo vazio",
         {.energia = 0, .alimentacao = 0, .saude = 0, .felicidade = 0},
         Local(2024, 3, 12, 12, 0, 0),
         "energia",
         Local(2024, 3, 12, 12, 0, 5),
         Local(2024, 3, 13, 12, 0, 0)},
        {"tudo vazio à noite",
         {.energia = 0, .alimentacao = 0, .saude = 0, .felicidade = 0},
         Local(2024, 3, 12, 23, 30, 0),
         "energia",
         Local(2024, 3, 13, 8, 0, 0),
         Local(2024, 3, 14, 8, 0, 0)},
        // A 1 s prediction saved at 18:59:58 lands at 19:00:04: the next morning.
        {"um segundo antes da noite",
         {.energia = 50, .alimentacao = 1.0f / 384},
         Local(2024, 3, 12, 18, 59, 58),
         "alimentacao",
         Local(2024, 3, 13, 8, 0, 0),
         Local(2024, 3, 13, 18, 59, 58)},
        // Asleep the energy time is a full bar awake (17 h 46 min 40 s), so food (12 h 26 min 40 s) wins.
        {"dormindo",
         {.energia = 10, .dormindo = true},
         Local(2024, 3, 12, 2, 0, 0),
         "alimentacao",
         Local(2024, 3, 12, 14, 26, 45),
         Local(2024, 3, 13, 8, 0, 0)},
        // Dirty: health runs out twice as fast (6 h 13 min 20 s instead of 12 h 26 min 40 s).
        {"sujo",
         {.energia = 50, .alimentacao = 80, .saude = 40, .countSujo = 135},
         Local(2024, 3, 12, 8, 0, 0),
         "saude",
         Local(2024, 3, 12, 14, 13, 25),
         Local(2024, 3, 13, 8, 0, 0)},
    };
    for (const Caso& caso : casos)
    {
        SCOPED_TRACE(caso.nome);
        // The clock is set before the state is written and the game opened, so that no time passes
        // between the save and the prediction.
        relogio.Set(caso.salvoEm);
        Gravar(caso.salvo);
        AbrirEIniciar();
        game->Pause(); // saves, then schedules

        const auto pendentes = lembretes->Pending();
        ASSERT_EQ(pendentes.size(), 3u);
        // Looked up by id, so the test does not depend on the order of the pending list.
        std::map<int, engine::Notification> porId;
        for (const auto& n : pendentes)
            porId[n.id] = n;
        const engine::Notification& primeiro = porId.at(1);
        EXPECT_EQ(primeiro.atLocal.ToLocalIso(), caso.lembrete1.ToLocalIso());
        const auto& textos = textosPorNecessidade.at(caso.necessidade);
        // Either title for the need is accepted, but the body must be the one that belongs to it.
        // The check is fatal because the lookup after it would throw for an unknown title.
        ASSERT_TRUE(textos.count(primeiro.title)) << primeiro.title;
        const std::string& corpo = textos.at(primeiro.title);
        if (corpo == "*")
            EXPECT_TRUE(corposFome.count(primeiro.body)) << primeiro.body;
        else
            EXPECT_EQ(primeiro.body, corpo);

        EXPECT_EQ(porId.at(2).atLocal.ToLocalIso(), caso.lembrete2.ToLocalIso());
        EXPECT_EQ(porId.at(2).title, "O Zunko está sentindo a sua falta.");
        EXPECT_EQ(porId.at(2).body, "É hora de cuidar do seu cãozinho!!!!!");
        // In the first row this is 14 March at 08:00.
        EXPECT_EQ(porId.at(3).atLocal.ToLocalIso(), caso.lembrete2.AddDays(1).ToLocalIso());
        EXPECT_EQ(porId.at(3).title, "O Zunko quer brincar com você.");
        EXPECT_EQ(porId.at(3).body, "É hora de jogar com o seu cãozinho!!!!!");
        for (const auto& n : pendentes)
        {
            EXPECT_EQ(n.profile, "zunkopet");
            EXPECT_EQ(n.badge, -1);
            EXPECT_EQ(n.userData, "");
        }

        game->Resume(); // the game is back: nothing stays pending
        EXPECT_TRUE(lembretes->Pending().empty());
        // The next row needs a game opened afresh from its own saved state.
        Fechar();
    }
}

TEST_F(PetTest, StatusModelInitialisesTheNotificationServiceWithFixedIds)
{
    // Nothing is paused or scheduled here: opening the game is enough to set up the service.
    // Automatic numbering must be off for the ids 1, 2 and 3 to stay as the game gives them.
    Gravar({});
    Abrir();
    EXPECT_TRUE(lembretes->IsInitialised());
    EXPECT_FALSE(lembretes->HandlesReceivedInGame());
    EXPECT_EQ(lembretes->StartId(), 0);
    EXPECT_FALSE(lembretes->AutoIncrementId());
}
