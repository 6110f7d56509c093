/*
 * Measures the time since a stored checkpoint and converts date-times to and from a packed 64-bit
 * form. DataBase stores and returns the checkpoint in that form, and DeBinario unpacks it.
 */
#include "game/base/TimeManager.h"

#include "engine/platform/Clock.h"
#include "game/base/DataBase.h"

namespace zunko
{
namespace
{
constexpr std::uint64_t MascaraTicks = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t TipoLocal = std::uint64_t{2} << 62;
} // namespace

void TimeManager::SetCheckPoint()
{
    DataBase::SetTimestamp();
}

float TimeManager::GetSecondsSinceCheckPoint()
{
    const std::int64_t valor = DataBase::GetTimestamp();
    if (valor == 0)
        return 0;
    const engine::DateTime agora = engine::Clock::Current().Now();
    // The offset comes from the reading already taken, so both ends of the interval use the same
    // one.
    const engine::DateTime checkPoint = DeBinario(valor, agora.utcOffsetSeconds);
    return static_cast<float>(engine::DateTime::SecondsBetween(checkPoint, agora));
}

std::int64_t TimeManager::ParaBinario(const engine::DateTime& dataLocal)
{
    // The mask clears the two kind bits, so the OR below leaves exactly kind 2.
    const auto ticks = static_cast<std::uint64_t>(dataLocal.utcTicks) & MascaraTicks;
    return static_cast<std::int64_t>(ticks | TipoLocal);
}

engine::DateTime TimeManager::DeBinario(std::int64_t valor)
{
    return DeBinario(valor, engine::Clock::Current().Now().utcOffsetSeconds);
}

engine::DateTime TimeManager::DeBinario(std::int64_t valor, int utcOffsetSeconds)
{
    const auto bits = static_cast<std::uint64_t>(valor);
    const auto ticks = static_cast<std::int64_t>(bits & MascaraTicks);
    switch (bits >> 62)
    {
    case 0: // no zone: a wall-clock reading, taken as local
        // At an offset of -10800 seconds, a stored 12:00 becomes 15:00 UTC, since subtracting the
        // negative offset adds three hours.
        return {ticks - std::int64_t{utcOffsetSeconds} * engine::DateTime::TicksPerSecond, utcOffsetSeconds};
    case 1:
        return {ticks, 0};
    default: // local, with or without the daylight-saving ambiguity bit
        return {ticks, utcOffsetSeconds};
    }
}

} // namespace zunko
