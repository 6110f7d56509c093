#pragma once

#include "engine/platform/Clock.h"

namespace zunko
{

class ZunkoStatus;

/// The three reminders shown while the game is away (ids 1 to 3, profile "zunkopet"): the first when the
/// lowest need would run out, the other two one and two days later, never at night. Scheduled by the status
/// model each time it saves, cancelled when it recovers.
class Lembretes
{
public:
    Lembretes() = delete;

    /// Schedules the three reminders from what the save just wrote and the status model's rates.
    static void Agenda(const ZunkoStatus& status);
    static void Cancela();
    /// Moves a time at night (19:00 to 07:59) to the next 08:00.
    static engine::DateTime AjustaHorario(engine::DateTime dateTime);
};

} // namespace zunko
