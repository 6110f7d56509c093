#pragma once

#include "game/base/Ambiente.h"
#include "game/base/Minigame.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine
{
class PreferenceStore;
}

namespace zunko
{

/// The one facade over the preference store for the pet's and the shop's state. Every key is the version
/// prefix, a fixed word and, for some, a suffix given at each use (docs/save-format.md lists them all).
/// Booleans are stored as 1 and 0.
class DataBase
{
public:
    DataBase() = delete;

    /// The open store; throws when none is open. For the few keys kept without the version prefix.
    static engine::PreferenceStore& Store();

    static const std::string versao;
    static const std::string key_ambiente;
    static const std::string key_audio_state;
    static const std::string key_coleira;
    static const std::string key_casinha;
    static const std::string key_count;
    static const std::string key_dormindo;
    static const std::string key_item_estoque;
    static const std::string key_minigame_completed;
    static const std::string key_minigame_record;
    static const std::string key_moedas;
    static const std::string key_status;
    static const std::string key_timestamp;
    static const std::string key_tutorial_minigame;
    static const std::string key_tutorial_zunko;

    // Ranges of the saved numbers (docs/save-format.md): a value read outside its range is corrected with
    // one warning. Wide enough for any real play; small enough that no tick or replay can overflow.
    static constexpr int maximoContador = 1000000;
    static constexpr int maximoEstoque = 1000000;

    /// The saved environment, but QUINTAL while the tutorial is not completed.
    static Ambiente GetAmbiente();
    static void SetAmbiente(Ambiente indice);

    static bool GetAudioState();
    static void SetAudioState(bool isMuted);

    /// `nomeItem` is the item's identifier text (COLEIRA_ROSA, CASA_AZUL).
    static bool GetColeiraZunko(const std::string& nomeItem);
    static void SetColeiraZunko(const std::string& nomeItem, bool emUso);
    static bool GetCasinhaZunko(const std::string& nomeItem);
    static void SetCasinhaZunko(const std::string& nomeItem, bool emUso);

    // Tick counters of the status model.
    static int GetCountEnergia();
    static int GetCountAlimentacao();
    static int GetCountSaude();
    static int GetCountFelicidade();
    static int GetCountSujo();
    static int GetCountCoco();
    static void SetCountEnergia(int value);
    static void SetCountAlimentacao(int value);
    static void SetCountSaude(int value);
    static void SetCountFelicidade(int value);
    static void SetCountSujo(int value);
    static void SetCountCoco(int value);

    /// Only a stored 1 counts as asleep.
    static bool GetZunkoDormindo();
    static void SetZunkoDormindo(bool value);

    static int GetEstoqueItem(const std::string& nomeItem);
    static void SetEstoqueItem(const std::string& nomeItem, int estoque);

    /// The minigame just finished; nothing when absent or negative. A stored value of 3 or more comes
    /// back as is: the caller rejects it.
    static std::optional<Minigame> GetMinigameCompleted();
    static void SetMinigameCompleted(Minigame minigame);
    static void ResetMinigameCompleted();

    static int GetDistanciaPercorridaCorrida();
    static void SetDistanciaPercorridaCorrida(int distancia);
    static int GetObstaculosDesviadosFlap();
    static void SetObstaculosDesviadosFlap(int obstaculos);

    /// Throws "As moedas não foram inicializadas" until the first run stores the initial coins.
    static int GetMoedas();
    static void SetMoedasAppFirstRun(int value);
    static void GanhaMoedas(int value);
    /// Leaves the wallet unchanged when it cannot pay.
    static void GastaMoedas(int value);

    // Need values (100 when absent) and droppings (0 when absent).
    static float GetStatusEnergia();
    static float GetStatusSaude();
    static float GetStatusFelicidade();
    static float GetStatusAlimentacao();
    static void SetStatusEnergia(float value);
    static void SetStatusSaude(float value);
    static void SetStatusFelicidade(float value);
    static void SetStatusAlimentacao(float value);
    static int GetStatusCoco();
    static void SetStatusCoco(int value);

    /// The checkpoint as a packed date (TimeManager::ParaBinario); 0 when none is stored.
    static std::int64_t GetTimestamp();
    /// Stores the clock's current local date-time as the checkpoint.
    static void SetTimestamp();

    static bool GetStatusTutorialMiniGame(Minigame minigame);
    static void SetStatusTutorialMiniGame(Minigame minigame, bool status);

    /// Only a stored 1 counts as finished.
    static bool IsTutorialCompleted();
    static void SetTutorialCompleted();
};

} // namespace zunko
