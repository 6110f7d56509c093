/*
 * Turns typed questions about the pet, the shop and the minigames into reads and writes of single
 * keys in the currently open preference store. Nothing is cached here, so each getter reads the
 * store again and a change of the current store takes effect at the next call. Getters for
 * counters, stock, records, coins and needs pass through two range helpers that repair a bad saved
 * number, while the setters write what they are given. Coins need SetMoedasAppFirstRun before any
 * other coin call, and the saved environment stays hidden until SetTutorialCompleted has run.
 */
#include "game/base/DataBase.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/TimeManager.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <functional>

namespace zunko
{

// Must stay above the keys: strings in one source file are initialised in order of definition, and
// each key below is built from this one. Changing the text makes every existing save look empty,
// since all keys start with it.
const std::string DataBase::versao = "zunkopet_01_";
const std::string DataBase::key_ambiente = versao + "ambiente";
const std::string DataBase::key_audio_state = versao + "audioState";
const std::string DataBase::key_coleira = versao + "coleira";
const std::string DataBase::key_casinha = versao + "casinha";
// Suffixes are appended with no separator, so key_count + "energia" gives
// "zunkopet_01_statusCountenergia", while key_status + "energia" gives
// "zunkopet_01_statusenergia". A new fixed word or suffix must not form a key that is already in
// use.
const std::string DataBase::key_count = versao + "statusCount";
const std::string DataBase::key_dormindo = versao + "dormindo";
const std::string DataBase::key_item_estoque = versao + "itemEstoque";
const std::string DataBase::key_minigame_completed = versao + "minigameCompleted";
const std::string DataBase::key_minigame_record = versao + "minigameRecord";
const std::string DataBase::key_moedas = versao + "moedas";
const std::string DataBase::key_status = versao + "status";
const std::string DataBase::key_timestamp = versao + "timestamp";
const std::string DataBase::key_tutorial_minigame = versao + "tutorialMinigame";
const std::string DataBase::key_tutorial_zunko = versao + "tutorial";

namespace
{
engine::PreferenceStore& Armazenamento()
{
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    if (!store)
        throw engine::Error("Nenhum armazenamento de preferências está aberto");
    return *store;
}

// Any stored number but 0 is true, so a saved 2 reads as true here and as false in SomenteUm. An
// absent key is false in both.
bool NaoZero(const std::string& key)
{
    return Armazenamento().GetInt(key, 0) != 0;
}
bool SomenteUm(const std::string& key)
{
    return Armazenamento().GetInt(key, 0) == 1;
}
void SetBool(const std::string& key, bool value)
{
    Armazenamento().SetInt(key, value ? 1 : 0);
}

/// A saved value outside its range is corrected once: logged, and the corrected value written back so the
/// next read (and the next start) finds it sane.
void Corrige(const std::string& key, const std::string& lido, const std::string& usado,
             const std::function<void()>& grava)
{
    // The warning comes before the write, so the bad value is on record even if the write fails.
    // An engine::Error from the write is only logged, which lets the getter still return its
    // corrected value; the next read then finds the bad value and tries again.
    engine::Log::Warning("Valor salvo fora da faixa em " + key + ": " + lido + "; usado " + usado);
    try
    {
        grava();
    }
    catch (const engine::Error& e)
    {
        engine::Log::Warning(std::string("A correção não pôde ser gravada: ") + e.what());
    }
}

// An absent key yields padrao, which must itself lie in the range or it would be corrected and
// stored. With the counter limits 0 to 1000000, a saved -5 becomes 0 and 1000001 becomes 1000000.
int IntNaFaixa(const std::string& key, int padrao, int minimo, int maximo)
{
    const int valor = Armazenamento().GetInt(key, padrao);
    if (valor >= minimo && valor <= maximo)
        return valor;
    const int corrigido = std::clamp(valor, minimo, maximo);
    Corrige(key, std::to_string(valor), std::to_string(corrigido),
            [&] { Armazenamento().SetInt(key, corrigido); });
    return corrigido;
}

/// The needs: 0 to 100; a NaN (no meaning at all) goes back to the value of a key never written.
float NecessidadeNaFaixa(const std::string& key)
{
    constexpr float padrao = 100.0f;
    const float valor = Armazenamento().GetFloat(key, padrao);
    // Both comparisons are false for a NaN, so it falls through to the correction along with
    // values that are too low or too high.
    if (valor >= 0.0f && valor <= 100.0f)
        return valor;
    // The NaN test comes first because clamping works by comparisons and cannot bring a NaN into
    // range. A saved 130 becomes 100 and -2 becomes 0.
    const float corrigido = std::isnan(valor) ? padrao : std::clamp(valor, 0.0f, 100.0f);
    Corrige(key, std::to_string(valor), std::to_string(corrigido),
            [&] { Armazenamento().SetFloat(key, corrigido); });
    return corrigido;
}
} // namespace

engine::PreferenceStore& DataBase::Store()
{
    return Armazenamento();
}

Ambiente DataBase::GetAmbiente()
{
    if (!IsTutorialCompleted() || !Armazenamento().HasKey(key_ambiente))
        return Ambiente::QUINTAL;
    const int valor = Armazenamento().GetInt(key_ambiente, 0);
    if (valor < 0 || valor >= static_cast<int>(nomesAmbiente.size()))
    {
        // Unlike the range helpers, this leaves the stored number as it is, so the warning repeats
        // at each read until SetAmbiente writes a valid one.
        engine::Log::Warning("Ambiente salvo inválido: " + std::to_string(valor));
        return Ambiente::QUINTAL;
    }
    return static_cast<Ambiente>(valor);
}
void DataBase::SetAmbiente(Ambiente indice)
{
    Armazenamento().SetInt(key_ambiente, static_cast<int>(indice));
}

bool DataBase::GetAudioState()
{
    return NaoZero(key_audio_state);
}
// The flag means muted, so a save without the key starts with sound on.
void DataBase::SetAudioState(bool isMuted)
{
    SetBool(key_audio_state, isMuted);
}

bool DataBase::GetColeiraZunko(const std::string& nomeItem)
{
    return NaoZero(key_coleira + nomeItem);
}
// Each item has its own flag, and setting one does not clear the others; a caller that wants a
// single collar in use must turn the previous one off.
void DataBase::SetColeiraZunko(const std::string& nomeItem, bool emUso)
{
    SetBool(key_coleira + nomeItem, emUso);
}
bool DataBase::GetCasinhaZunko(const std::string& nomeItem)
{
    return NaoZero(key_casinha + nomeItem);
}
void DataBase::SetCasinhaZunko(const std::string& nomeItem, bool emUso)
{
    SetBool(key_casinha + nomeItem, emUso);
}

int DataBase::GetCountEnergia()
{
    return IntNaFaixa(key_count + "energia", 0, 0, maximoContador);
}
int DataBase::GetCountAlimentacao()
{
    return IntNaFaixa(key_count + "alimentacao", 0, 0, maximoContador);
}
int DataBase::GetCountSaude()
{
    return IntNaFaixa(key_count + "saude", 0, 0, maximoContador);
}
int DataBase::GetCountFelicidade()
{
    return IntNaFaixa(key_count + "felicidade", 0, 0, maximoContador);
}
int DataBase::GetCountSujo()
{
    return IntNaFaixa(key_count + "sujo", 0, 0, maximoContador);
}
int DataBase::GetCountCoco()
{
    return IntNaFaixa(key_count + "coco", 0, 0, maximoContador);
}
// Written without a range check, like the other counter setters; a value outside 0 to
// maximoContador is corrected when the getter next reads it.
void DataBase::SetCountEnergia(int value)
{
    Armazenamento().SetInt(key_count + "energia", value);
}
void DataBase::SetCountAlimentacao(int value)
{
    Armazenamento().SetInt(key_count + "alimentacao", value);
}
void DataBase::SetCountSaude(int value)
{
    Armazenamento().SetInt(key_count + "saude", value);
}
void DataBase::SetCountFelicidade(int value)
{
    Armazenamento().SetInt(key_count + "felicidade", value);
}
void DataBase::SetCountSujo(int value)
{
    Armazenamento().SetInt(key_count + "sujo", value);
}
void DataBase::SetCountCoco(int value)
{
    Armazenamento().SetInt(key_count + "coco", value);
}

bool DataBase::GetZunkoDormindo()
{
    return SomenteUm(key_dormindo);
}
void DataBase::SetZunkoDormindo(bool value)
{
    SetBool(key_dormindo, value);
}

int DataBase::GetEstoqueItem(const std::string& nomeItem)
{
    return IntNaFaixa(key_item_estoque + nomeItem, 0, 0, maximoEstoque);
}
void DataBase::SetEstoqueItem(const std::string& nomeItem, int estoque)
{
    Armazenamento().SetInt(key_item_estoque + nomeItem, estoque);
}

std::optional<Minigame> DataBase::GetMinigameCompleted()
{
    if (!Armazenamento().HasKey(key_minigame_completed))
        return std::nullopt;
    const int valor = Armazenamento().GetInt(key_minigame_completed, -1);
    // ResetMinigameCompleted stores -1 instead of deleting the key, so a present key can still
    // mean that no minigame is waiting.
    if (valor < 0)
        return std::nullopt;
    return static_cast<Minigame>(valor);
}
void DataBase::SetMinigameCompleted(Minigame minigame)
{
    Armazenamento().SetInt(key_minigame_completed, static_cast<int>(minigame));
}
void DataBase::ResetMinigameCompleted()
{
    Armazenamento().SetInt(key_minigame_completed, -1);
}

int DataBase::GetDistanciaPercorridaCorrida()
{
    return IntNaFaixa(key_minigame_record + "corrida", 0, 0, INT_MAX);
}
void DataBase::SetDistanciaPercorridaCorrida(int distancia)
{
    Armazenamento().SetInt(key_minigame_record + "corrida", distancia);
}
int DataBase::GetObstaculosDesviadosFlap()
{
    return IntNaFaixa(key_minigame_record + "flap", 0, 0, INT_MAX);
}
void DataBase::SetObstaculosDesviadosFlap(int obstaculos)
{
    Armazenamento().SetInt(key_minigame_record + "flap", obstaculos);
}

int DataBase::GetMoedas()
{
    // Absence is tested before the read because the default of 0 would make a save with no coins
    // set up look like an empty wallet.
    if (!Armazenamento().HasKey(key_moedas))
        throw engine::Error("As moedas não foram inicializadas");
    return IntNaFaixa(key_moedas, 0, 0, INT_MAX);
}
void DataBase::SetMoedasAppFirstRun(int value)
{
    Armazenamento().SetInt(key_moedas, value);
}
void DataBase::GanhaMoedas(int value)
{
    // The stored integer is 32 bits: a sum past its range stops at the limit instead of wrapping.
    const long long soma = static_cast<long long>(GetMoedas()) + value;
    // With 2147483600 coins, a gain of 100 stores 2147483647.
    Armazenamento().SetInt(key_moedas,
                           static_cast<int>(soma > INT_MAX ? INT_MAX : (soma < INT_MIN ? INT_MIN : soma)));
}
// With 30 coins and a price of 50 the rest is -20 and nothing is written. The caller gets no sign
// of this, so it must compare the price with GetMoedas before handing over goods.
void DataBase::GastaMoedas(int value)
{
    const long long resto = static_cast<long long>(GetMoedas()) - value;
    if (resto >= 0 && resto <= INT_MAX)
        Armazenamento().SetInt(key_moedas, static_cast<int>(resto));
}

float DataBase::GetStatusEnergia()
{
    return NecessidadeNaFaixa(key_status + "energia");
}
float DataBase::GetStatusSaude()
{
    return NecessidadeNaFaixa(key_status + "saude");
}
float DataBase::GetStatusFelicidade()
{
    return NecessidadeNaFaixa(key_status + "felicidade");
}
float DataBase::GetStatusAlimentacao()
{
    return NecessidadeNaFaixa(key_status + "alimentacao");
}
void DataBase::SetStatusEnergia(float value)
{
    Armazenamento().SetFloat(key_status + "energia", value);
}
void DataBase::SetStatusSaude(float value)
{
    Armazenamento().SetFloat(key_status + "saude", value);
}
void DataBase::SetStatusFelicidade(float value)
{
    Armazenamento().SetFloat(key_status + "felicidade", value);
}
void DataBase::SetStatusAlimentacao(float value)
{
    Armazenamento().SetFloat(key_status + "alimentacao", value);
}
// Droppings have a fixed ceiling of 3, so a saved 7 comes back as 3 and is rewritten.
int DataBase::GetStatusCoco()
{
    return IntNaFaixa(key_status + "coco", 0, 0, 3);
}
void DataBase::SetStatusCoco(int value)
{
    Armazenamento().SetInt(key_status + "coco", value);
}

// The date is kept as text because it needs 64 bits and the store's integers have 32.
std::int64_t DataBase::GetTimestamp()
{
    const std::string texto = Armazenamento().GetString(key_timestamp, "0");
    std::int64_t valor = 0;
    const char* fim = texto.data() + texto.size();
    auto [ptr, ec] = std::from_chars(texto.data(), fim, valor);
    // The whole text must be one number that fits: "12x" stops before the end, and an empty or too
    // large text sets ec. All of them give 0, the same answer as no checkpoint.
    if (ec != std::errc() || ptr != fim)
    {
        engine::Log::Warning("Data do ponto de controle ilegível: \"" + texto + "\"");
        return 0;
    }
    return valor;
}
void DataBase::SetTimestamp()
{
    Armazenamento().SetString(key_timestamp,
                              std::to_string(TimeManager::ParaBinario(engine::Clock::Current().Now())));
}

// The minigame's name text is part of the key, so renaming one loses its saved tutorial flag.
bool DataBase::GetStatusTutorialMiniGame(Minigame minigame)
{
    return NaoZero(key_tutorial_minigame + std::string(Nome(minigame)));
}
void DataBase::SetStatusTutorialMiniGame(Minigame minigame, bool status)
{
    SetBool(key_tutorial_minigame + std::string(Nome(minigame)), status);
}

bool DataBase::IsTutorialCompleted()
{
    return SomenteUm(key_tutorial_zunko);
}
void DataBase::SetTutorialCompleted()
{
    Armazenamento().SetInt(key_tutorial_zunko, 1);
}

} // namespace zunko
