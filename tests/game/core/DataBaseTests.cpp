/*
 * Checks the static accessors over the preference store from both sides: setters are called and
 * the raw keys read back, then raw values are planted and read through the getters. Saved games
 * depend on these exact key texts and encodings, so a renamed key or a changed number type fails
 * here. Missing keys, odd stored values and the limits of the coin balance are covered as well.
 * Time comes from the fixture's settable clock, which lets packed dates be compared to the last
 * tick.
 */
#include "PetFixture.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"

#include <climits>
#include <functional>

using zunko::Ambiente;
using zunko::DataBase;
using zunko::Minigame;
using zunko::TimeManager;
using zunko_test::Brasilia;
using zunko_test::PetTest;

using StoreTest = PetTest;

TEST_F(StoreTest, EveryKeyHasItsExactTextAndEncoding)
{
    // One row per key: the full key text, the call that must write it, and the value expected.
    // "real" chooses whether the value is read back as a float or as an integer; the integers here
    // are small enough for a float to hold exactly.
    struct Chave
    {
        const char* texto;
        std::function<void()> escrever;
        float valor;
        bool real;
    };
    // Enums reach the store in two ways: PETSHOP and FLAPDOG are saved as the number 2, while the
    // tutorial flag puts the name CORRIDA into the key itself. The four needs are floats, but
    // statuscoco is an integer like the counters.
    const Chave chaves[] = {
        {"zunkopet_01_ambiente", [] { DataBase::SetAmbiente(Ambiente::PETSHOP); }, 2, false},
        {"zunkopet_01_audioState", [] { DataBase::SetAudioState(true); }, 1, false},
        {"zunkopet_01_coleiraCOLEIRA_ROSA", [] { DataBase::SetColeiraZunko("COLEIRA_ROSA", true); }, 1,
         false},
        {"zunkopet_01_casinhaCASA_AZUL", [] { DataBase::SetCasinhaZunko("CASA_AZUL", false); }, 0, false},
        {"zunkopet_01_statusCountenergia", [] { DataBase::SetCountEnergia(3); }, 3, false},
        {"zunkopet_01_statusCountalimentacao", [] { DataBase::SetCountAlimentacao(4); }, 4, false},
        {"zunkopet_01_statusCountsaude", [] { DataBase::SetCountSaude(5); }, 5, false},
        {"zunkopet_01_statusCountfelicidade", [] { DataBase::SetCountFelicidade(6); }, 6, false},
        {"zunkopet_01_statusCountsujo", [] { DataBase::SetCountSujo(7); }, 7, false},
        {"zunkopet_01_statusCountcoco", [] { DataBase::SetCountCoco(8); }, 8, false},
        {"zunkopet_01_dormindo", [] { DataBase::SetZunkoDormindo(true); }, 1, false},
        {"zunkopet_01_itemEstoqueRACAO", [] { DataBase::SetEstoqueItem("RACAO", 9); }, 9, false},
        {"zunkopet_01_minigameCompleted", [] { DataBase::SetMinigameCompleted(Minigame::FLAPDOG); }, 2,
         false},
        {"zunkopet_01_minigameRecordcorrida", [] { DataBase::SetDistanciaPercorridaCorrida(1234); }, 1234,
         false},
        {"zunkopet_01_minigameRecordflap", [] { DataBase::SetObstaculosDesviadosFlap(56); }, 56, false},
        {"zunkopet_01_moedas", [] { DataBase::SetMoedasAppFirstRun(200); }, 200, false},
        {"zunkopet_01_statusenergia", [] { DataBase::SetStatusEnergia(12.5f); }, 12.5f, true},
        {"zunkopet_01_statusalimentacao", [] { DataBase::SetStatusAlimentacao(13.25f); }, 13.25f, true},
        {"zunkopet_01_statussaude", [] { DataBase::SetStatusSaude(14); }, 14, true},
        {"zunkopet_01_statusfelicidade", [] { DataBase::SetStatusFelicidade(99.5f); }, 99.5f, true},
        {"zunkopet_01_statuscoco", [] { DataBase::SetStatusCoco(2); }, 2, false},
        {"zunkopet_01_tutorialMinigameCORRIDA",
         [] { DataBase::SetStatusTutorialMiniGame(Minigame::CORRIDA, true); }, 1, false},
        {"zunkopet_01_tutorial", [] { DataBase::SetTutorialCompleted(); }, 1, false},
    };
    for (const Chave& chave : chaves)
    {
        // Checked before the write, so the key can only come from this row's setter and not from
        // an earlier one.
        EXPECT_FALSE(store->HasKey(chave.texto)) << chave.texto;
        chave.escrever();
        ASSERT_TRUE(store->HasKey(chave.texto)) << chave.texto;
        // No row expects -1, so this default cannot pass for a stored value.
        if (chave.real)
            EXPECT_FLOAT_EQ(store->GetFloat(chave.texto, -1), chave.valor) << chave.texto;
        else
            EXPECT_EQ(store->GetInt(chave.texto, -1), static_cast<int>(chave.valor)) << chave.texto;
    }

    relogio.Set(engine::DateTime::FromLocal(2024, 1, 1, 9, 0, 0, Brasilia)); // 12:00 UTC
    DataBase::SetTimestamp();
    // The date is kept as text holding UTC ticks of 100 ns plus INT64_MIN: 638397072000000000 -
    // 9223372036854775808 = -8584974964854775808.
    EXPECT_EQ(store->GetString("zunkopet_01_timestamp", ""), "-8584974964854775808");
}

TEST_F(StoreTest, AbsentKeysReadAsTheirDefaults)
{
    EXPECT_FALSE(DataBase::IsTutorialCompleted());
    EXPECT_EQ(DataBase::GetAmbiente(), Ambiente::QUINTAL);
    EXPECT_FALSE(DataBase::GetZunkoDormindo());
    EXPECT_FALSE(DataBase::GetAudioState());
    EXPECT_FALSE(DataBase::GetColeiraZunko("COLEIRA_BRANCA"));
    EXPECT_FALSE(DataBase::GetCasinhaZunko("CASA_BRANCA"));
    EXPECT_FALSE(DataBase::GetStatusTutorialMiniGame(Minigame::MEMORIA));
    EXPECT_FALSE(DataBase::GetMinigameCompleted());
    // A need never saved reads as a full bar, so a new pet starts satisfied.
    for (float valor : {DataBase::GetStatusEnergia(), DataBase::GetStatusAlimentacao(),
                        DataBase::GetStatusSaude(), DataBase::GetStatusFelicidade()})
        EXPECT_FLOAT_EQ(valor, 100);
    for (int valor : {DataBase::GetCountEnergia(), DataBase::GetCountAlimentacao(), DataBase::GetCountSaude(),
                      DataBase::GetCountFelicidade(), DataBase::GetCountSujo(), DataBase::GetCountCoco(),
                      DataBase::GetStatusCoco(), DataBase::GetEstoqueItem("RACAO"),
                      DataBase::GetDistanciaPercorridaCorrida(), DataBase::GetObstaculosDesviadosFlap()})
        EXPECT_EQ(valor, 0);
    EXPECT_EQ(DataBase::GetTimestamp(), 0);
    // Without a checkpoint no time has passed. Counting from timestamp 0 would instead give a span
    // of some two thousand years.
    EXPECT_FLOAT_EQ(TimeManager::GetSecondsSinceCheckPoint(), 0);
    // Coins are the exception to the defaults: reading them before SetMoedasAppFirstRun throws.
    // ADD_FAILURE is reached only if the read returns, and the handler then checks the exact
    // message.
    try
    {
        DataBase::GetMoedas();
        ADD_FAILURE() << "coins read before they were initialised";
    }
    catch (const engine::Error& e)
    {
        EXPECT_STREQ(e.what(), "As moedas não foram inicializadas");
    }
}

TEST_F(StoreTest, StoredFlagsCountAsTheKeySays)
{
    struct Caso
    {
        const char* chave;
        int guardado;
        std::function<bool()> ler;
        bool esperado;
    };
    // Two rules appear here. The sleeping and tutorial flags are true for exactly 1, so a stored 2
    // reads as false; the collar, house, audio and minigame tutorial flags are true for the other
    // non-zero values tried, even -1.
    const Caso casos[] = {
        {"zunkopet_01_dormindo", 2, [] { return DataBase::GetZunkoDormindo(); }, false}, // only 1 is asleep
        {"zunkopet_01_dormindo", 1, [] { return DataBase::GetZunkoDormindo(); }, true},
        {"zunkopet_01_tutorial", 2, [] { return DataBase::IsTutorialCompleted(); },
         false}, // only 1 is finished
        {"zunkopet_01_coleiraCOLEIRA_AZUL", 2, [] { return DataBase::GetColeiraZunko("COLEIRA_AZUL"); },
         true},
        {"zunkopet_01_casinhaCASA_ROSA", -1, [] { return DataBase::GetCasinhaZunko("CASA_ROSA"); }, true},
        {"zunkopet_01_audioState", 3, [] { return DataBase::GetAudioState(); }, true},
        {"zunkopet_01_tutorialMinigameFLAPDOG", 5,
         [] { return DataBase::GetStatusTutorialMiniGame(Minigame::FLAPDOG); }, true},
        {"zunkopet_01_audioState", 0, [] { return DataBase::GetAudioState(); }, false},
    };
    for (const Caso& caso : casos)
    {
        // Written straight to the store, since the setters take a bool and could not produce 2, 5
        // or -1. Rows sharing a key simply overwrite it in turn.
        store->SetInt(caso.chave, caso.guardado);
        EXPECT_EQ(caso.ler(), caso.esperado) << caso.chave << " = " << caso.guardado;
    }
}

TEST_F(StoreTest, MinigameCoinsAndEnvironmentEdges)
{
    DataBase::SetMinigameCompleted(Minigame::MEMORIA);
    EXPECT_EQ(DataBase::GetMinigameCompleted(), Minigame::MEMORIA);
    DataBase::ResetMinigameCompleted();
    EXPECT_FALSE(DataBase::GetMinigameCompleted());
    // A number that matches no minigame reads as none completed, the same as after the reset.
    store->SetInt("zunkopet_01_minigameCompleted", -5);
    EXPECT_FALSE(DataBase::GetMinigameCompleted());

    // The balance must exist before it is spent, because reading it earlier throws.
    DataBase::SetMoedasAppFirstRun(30);
    DataBase::GastaMoedas(50); // cannot pay: unchanged, silently
    EXPECT_EQ(DataBase::GetMoedas(), 30);
    DataBase::GastaMoedas(30);
    EXPECT_EQ(DataBase::GetMoedas(), 0);
    // The balance is 0 here and becomes 2147483646. Five more would make 2147483651, past the
    // 32-bit maximum of 2147483647, so it must stop there and not wrap to a negative number.
    DataBase::GanhaMoedas(INT_MAX - 1);
    DataBase::GanhaMoedas(5); // no limit of its own; the 32-bit value stops at its end
    EXPECT_EQ(DataBase::GetMoedas(), INT_MAX);

    DataBase::SetAmbiente(Ambiente::PETSHOP);
    EXPECT_EQ(DataBase::GetAmbiente(), Ambiente::QUINTAL) << "the tutorial is not completed";
    // The stored environment was hidden, not lost: once the tutorial is completed the same key
    // gives PETSHOP.
    DataBase::SetTutorialCompleted();
    EXPECT_EQ(DataBase::GetAmbiente(), Ambiente::PETSHOP);
}

TEST_F(StoreTest, PackedDatesRoundTrip)
{
    // The fraction adds 1234567 ticks of 100 ns, so a conversion that rounds to milliseconds or
    // seconds would be noticed.
    const engine::DateTime agora =
        engine::DateTime::FromLocal(2024, 3, 12, 21, 30, 15, Brasilia).AddSeconds(0.1234567);
    const std::int64_t valor = TimeManager::ParaBinario(agora);
    EXPECT_LT(valor, 0);
    // The top two bits hold the kind of date, and binary 10 means local. The ticks stay far below
    // 2^62, so they never reach those bits.
    EXPECT_EQ(static_cast<std::uint64_t>(valor) >> 62, 2u) << "kind: local";
    EXPECT_EQ(valor, agora.utcTicks + INT64_MIN) << "UTC ticks with the top bit set";

    const engine::DateTime lido = TimeManager::DeBinario(valor, Brasilia);
    EXPECT_EQ(lido.utcTicks, agora.utcTicks);
    // The local reading is 12 March although in UTC it is already 00:30:15 on the 13th.
    EXPECT_EQ(lido.ToLocalIso(), "2024-03-12T21:30:15");

    // The other kinds: UTC as is, and an unspecified date as a local wall-clock reading.
    const std::int64_t utc = agora.utcTicks | (std::int64_t{1} << 62);
    EXPECT_EQ(TimeManager::DeBinario(utc, Brasilia).utcTicks, agora.utcTicks);
    // With both top bits clear the ticks are local time, three hours behind UTC here, so the
    // offset has to be put back.
    EXPECT_EQ(TimeManager::DeBinario(agora.LocalTicks(), Brasilia).utcTicks, agora.utcTicks);

    relogio.Set(agora);
    TimeManager::SetCheckPoint();
    EXPECT_EQ(store->GetString("zunkopet_01_timestamp", ""), std::to_string(valor));
    EXPECT_EQ(DataBase::GetTimestamp(), valor);
    relogio.AdvanceSeconds(100.5);
    EXPECT_FLOAT_EQ(TimeManager::GetSecondsSinceCheckPoint(), 100.5f);
    // A clock set back gives a negative span, which is passed on as it is and not raised to zero.
    relogio.Set(agora.AddSeconds(-10));
    EXPECT_FLOAT_EQ(TimeManager::GetSecondsSinceCheckPoint(), -10) << "the clock behind the checkpoint";

    // The capture has to exist before the read that logs. Text that is no number counts as no
    // checkpoint, and the message must quote it.
    engine::LogCapture log;
    store->SetString("zunkopet_01_timestamp", "ontem");
    EXPECT_EQ(DataBase::GetTimestamp(), 0);
    EXPECT_TRUE(log.Contains("ontem"));
}
