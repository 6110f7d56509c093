#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "game/minigames/Escala.h"

#include <cstdint>
#include <string>

namespace zunko
{

/// A span of time in 100 ns ticks, read in whole parts as a countdown shows it. Parts of a negative span
/// are negative (or 0).
struct Intervalo
{
    std::int64_t ticks = 0;

    /// 0–23 (the days are not shown).
    int Horas() const;
    int Minutos() const;
    int Segundos() const;
    double TotalSegundos() const { return static_cast<double>(ticks) / engine::DateTime::TicksPerSecond; }
};

/// A countdown to an end time, or a count-up from a start time, saved under a key of its own so it keeps
/// running while the game is closed. Both the stamp and "now" come from the game's tamper-resistant clock
/// (engine::Clock), so moving the device's clock neither shortens nor stretches it.
class ContadorTempo : public engine::Behaviour<ContadorTempo>
{
public:
    /// true: counts up from `timeStamp`; false: counts down to it.
    bool progressivo = false;
    /// No effect.
    bool debug = false;
    /// Preference-store key of the stamp; empty disables the component.
    std::string chave;
    Escala tipoTempo = Escala::SEGUNDOS;
    /// Length of a countdown, in `tipoTempo` units.
    int quantidade = 0;
    /// Start (count-up) or end (countdown) instant.
    engine::DateTime timeStamp;

    void Start() override;

    /// Deletes the saved stamp and starts again (nothing without a key).
    void Reset();
    /// Loads the saved stamp, or makes one from now (plus the length, for a countdown) and saves it.
    void RecuperaTempoAtualOuGravado();

    /// Time left (countdown, negative once past the end) or time elapsed (count-up).
    Intervalo GetTimeSpan() const;
    int GetHoras() const { return GetTimeSpan().Horas(); }
    int GetMinutos() const { return GetTimeSpan().Minutos(); }
    int GetSegundos() const { return GetTimeSpan().Segundos(); }
    /// Whole seconds, truncated towards zero.
    int GetTotalSegundos() const;
    /// The span is longer than 0 seconds.
    bool IsTempoAtivo() const;
    /// Moves the stamp by `segundos` and saves it.
    void AddSegundosTempoGravato(float segundos);
    /// " HH:MM:SS" (note the leading blank); a negative part shows its minus sign (" 00:-01:-30").
    std::string ToString() const;

    /// The countdown saved under `chave` has time left.
    static bool IsTempoAtivo(const std::string& chave);
    static Intervalo GetTimeSpan(const engine::DateTime& timeStampLocal, bool progressivoLocal);
    /// The stamp saved under `key`; `defaultValue` when the key is missing or holds 0. Throws
    /// engine::Error when the saved text is not a decimal integer.
    static engine::DateTime GeTimeStamp(const std::string& key, const engine::DateTime& defaultValue);
    static void SeTimeStamp(const std::string& key, const engine::DateTime& time);
};

} // namespace zunko
