/*
 * Measures time from a single saved instant instead of counting frames. Start loads the stamp or
 * creates it, and each reading is the difference between that stamp and the clock at the moment of
 * the call. GeTimeStamp and SeTimeStamp turn the stamp into decimal text for the preference store
 * through TimeManager. The static functions work from a key or a stamp alone, without a component.
 */
#include "game/minigames/ContadorTempo.h"

#include "engine/core/Error.h"
#include "engine/platform/Clock.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/TimeManager.h"

#include <charconv>
#include <cstdlib>

namespace zunko
{
namespace
{
constexpr std::int64_t TicksPorMinuto = 60 * engine::DateTime::TicksPerSecond;
constexpr std::int64_t TicksPorHora = 60 * TicksPorMinuto;

engine::PreferenceStore& Store()
{
    engine::PreferenceStore* store = engine::PreferenceStore::Current();
    if (!store)
        throw engine::Error("Nenhum armazenamento de preferências está aberto");
    return *store;
}

/// Two digits at least, with the sign of a negative part in front ("-05").
std::string D2(int valor)
{
    const int absoluto = std::abs(valor);
    // Appends rather than operator+ on a literal: g++ 12 warns wrongly (-Wrestrict) on that at -O2.
    std::string texto = valor < 0 ? "-" : "";
    if (absoluto < 10)
        texto += '0';
    return texto.append(std::to_string(absoluto));
}
} // namespace

int Intervalo::Horas() const
{
    // Division and remainder both truncate towards zero: 25 hours reads as 1, and -90 seconds
    // reads as 0 hours, -1 minute, -30 seconds.
    return static_cast<int>((ticks / TicksPorHora) % 24);
}

int Intervalo::Minutos() const
{
    return static_cast<int>((ticks / TicksPorMinuto) % 60);
}

int Intervalo::Segundos() const
{
    return static_cast<int>((ticks / engine::DateTime::TicksPerSecond) % 60);
}

void ContadorTempo::Start()
{
    if (!chave.empty())
        RecuperaTempoAtualOuGravado();
}

void ContadorTempo::Reset()
{
    if (chave.empty())
        return;
    // The key must go first, because RecuperaTempoAtualOuGravado makes a new stamp only when none
    // is saved.
    Store().DeleteKey(chave);
    RecuperaTempoAtualOuGravado();
}

void ContadorTempo::RecuperaTempoAtualOuGravado()
{
    const engine::DateTime agora = engine::Clock::Current().Now();
    if (!Store().HasKey(chave))
    {
        timeStamp = agora;
        // The enum value is the seconds per unit: MINUTOS with quantidade 5 puts the end 60 * 5 =
        // 300 seconds from now. The product is computed as a double, so it cannot overflow an int.
        if (!progressivo)
            timeStamp = timeStamp.AddSeconds(static_cast<double>(static_cast<int>(tipoTempo)) * quantidade);
        SeTimeStamp(chave, timeStamp);
        return;
    }
    timeStamp = GeTimeStamp(chave, agora);
}

Intervalo ContadorTempo::GetTimeSpan() const
{
    return GetTimeSpan(timeStamp, progressivo);
}

int ContadorTempo::GetTotalSegundos() const
{
    // With 0.4 seconds left this gives 0 while IsTempoAtivo is still true, since that one compares
    // the fraction too.
    return static_cast<int>(GetTimeSpan().ticks / engine::DateTime::TicksPerSecond);
}

bool ContadorTempo::IsTempoAtivo() const
{
    return GetTimeSpan().TotalSegundos() > 0;
}

void ContadorTempo::AddSegundosTempoGravato(float segundos)
{
    // A positive value lengthens a countdown but shortens the elapsed time of a count-up, whose
    // stamp is the start.
    timeStamp = timeStamp.AddSeconds(segundos);
    SeTimeStamp(chave, timeStamp);
}

std::string ContadorTempo::ToString() const
{
    const Intervalo intervalo = GetTimeSpan();
    return std::string(" ")
        .append(D2(intervalo.Horas()))
        .append(":")
        .append(D2(intervalo.Minutos()))
        .append(":")
        .append(D2(intervalo.Segundos()));
}

bool ContadorTempo::IsTempoAtivo(const std::string& chave)
{
    // Reads the stamp as an end time whatever the owner's progressivo says. A missing key falls
    // back to now and so has no time left.
    return GetTimeSpan(GeTimeStamp(chave, engine::Clock::Current().Now()), false).TotalSegundos() > 0;
}

Intervalo ContadorTempo::GetTimeSpan(const engine::DateTime& timeStampLocal, bool progressivoLocal)
{
    const engine::DateTime agora = engine::Clock::Current().Now();
    return {progressivoLocal ? agora.utcTicks - timeStampLocal.utcTicks
                             : timeStampLocal.utcTicks - agora.utcTicks};
}

engine::DateTime ContadorTempo::GeTimeStamp(const std::string& key, const engine::DateTime& defaultValue)
{
    // A missing key yields "0", which parses normally and then takes the defaultValue branch
    // below.
    const std::string texto = Store().GetString(key, "0");
    std::int64_t valor = 0;
    const char* fim = texto.data() + texto.size();
    auto [ptr, ec] = std::from_chars(texto.data(), fim, valor);
    // from_chars stops at the first character it cannot use, so without the check on ptr a text
    // such as "12x" would pass as 12.
    if (ec != std::errc() || ptr != fim)
        throw engine::Error("Marca de tempo ilegível em \"" + key + "\": \"" + texto + "\"");
    if (valor == 0)
        return defaultValue;
    return TimeManager::DeBinario(valor);
}

void ContadorTempo::SeTimeStamp(const std::string& key, const engine::DateTime& time)
{
    Store().SetString(key, std::to_string(TimeManager::ParaBinario(time)));
}

} // namespace zunko
