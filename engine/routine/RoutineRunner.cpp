/*
 * Owns the started routines and steps them from the frame loop. Start runs a routine to its first
 * wait, and Tick then asks Due about each entry and resumes those whose wait is over. Ending a
 * routine only sets its stopped flag; Sweep erases flagged entries later, when nothing is running.
 */
#include "engine/routine/RoutineRunner.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace engine
{

RoutineRunner::~RoutineRunner()
{
    entries.clear();
}

RoutineId RoutineRunner::Start(Component& host, Routine routine)
{
    // Ids begin at 1, so 0 can mean that nothing was started.
    if (!routine.Valid())
        return 0;
    RoutineId id = nextId++;
    // The coroutine is created suspended, so leaf must point at its beginning for the first Resume
    // to enter the body.
    routine.handle.promise().leaf = routine.handle;
    entries.push_back(Entry{id, Handle<Component>(&host), std::move(routine)});
    // Resume through the id: the vector may grow while the first step runs.
    for (std::size_t i = entries.size(); i-- > 0;)
        if (entries[i].id == id)
        {
            if (!Resume(entries[i]))
                entries[i].stopped = true;
            break;
        }
    Sweep();
    return id;
}

bool RoutineRunner::Resume(Entry& entry)
{
    auto& root = entry.routine.handle.promise();
    // The old wait is cleared before the step, since the step itself records the next one.
    root.wait = detail::WaitKind::NONE;
    root.condition = nullptr;
    // This is a depth, not a flag: a routine that starts another brings it to 2, and Sweep holds
    // off until it is back to 0.
    ++running;
    // Copy the handle: resuming may push new entries and move this one.
    Routine::Handle handle = entry.routine.handle;
    try
    {
        // Resumes the innermost routine of the chain, while the handle above stays that of the
        // outermost.
        root.leaf.resume();
    }
    catch (const std::exception& e)
    {
        Log::Error(std::string("Rotina interrompida: ") + e.what());
        --running;
        return false;
    }
    --running;
    // An exception thrown in a routine's body is kept in its promise, so it is found here, after
    // the chain has ended, and is logged without reaching the frame loop.
    if (handle.done())
    {
        if (auto error = handle.promise().error)
        {
            try
            {
                std::rethrow_exception(error);
            }
            catch (const std::exception& e)
            {
                Log::Error(std::string("Rotina interrompida: ") + e.what());
            }
            catch (...)
            {
                Log::Error("Rotina interrompida por um erro desconhecido");
            }
        }
        return false;
    }
    return true;
}

bool RoutineRunner::Due(const Entry& entry) const
{
    const auto& root = entry.routine.handle.promise();
    // A wait begun in frame 10 is first considered in frame 11, even a wait of zero seconds.
    if (root.waitFrame >= Time::FrameCount())
        return false; // never resume in the frame that started the wait
    switch (root.wait)
    {
    case detail::WaitKind::NONE:
    case detail::WaitKind::NEXT_FRAME:
        return true;
    case detail::WaitKind::GAME_TIME:
        // The small tolerance keeps rounding in the clock from delaying a wake by a whole frame.
        return Time::Now() + 1e-9 >= root.wakeAt;
    case detail::WaitKind::REAL_TIME:
        return Time::UnscaledNow() + 1e-9 >= root.wakeAt;
    case detail::WaitKind::CONDITION:
        return !root.condition || root.condition();
    }
    return true;
}

void RoutineRunner::Tick()
{
    // Routines started during this pass wait for the next frame; ids keep entries apart as the vector grows.
    std::vector<RoutineId> ids;
    ids.reserve(entries.size());
    for (const auto& e : entries)
        ids.push_back(e.id);
    for (RoutineId id : ids)
    {
        auto it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (it == entries.end() || it->stopped)
            continue;
        Component* host = it->host.Get();
        // Deactivating the host ends the routine for good; reactivating it does not continue it.
        if (!host || !host->GetGameObject().ActiveInHierarchy())
        {
            it->stopped = true;
            continue;
        }
        bool due = false;
        try
        {
            due = Due(*it);
        }
        catch (const std::exception& e)
        {
            Log::Error(std::string("Rotina interrompida: ") + e.what());
            it->stopped = true;
            continue;
        }
        if (!due)
            continue;
        bool alive = Resume(*it);
        // The step may have started routines and reallocated the vector, so the old iterator can't
        // be used.
        it = std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
        if (!alive && it != entries.end())
            it->stopped = true;
    }
    Sweep();
}

void RoutineRunner::Stop(RoutineId id)
{
    for (auto& e : entries)
        if (e.id == id)
            e.stopped = true;
    Sweep();
}

void RoutineRunner::StopAll(const Component& host)
{
    // Entries whose host is already gone are stopped too.
    for (auto& e : entries)
        if (e.host.Get() == &host || !e.host)
            e.stopped = true;
    Sweep();
}

std::size_t RoutineRunner::LiveCount() const
{
    return static_cast<std::size_t>(
        std::count_if(entries.begin(), entries.end(), [](const Entry& e) { return !e.stopped; }));
}

void RoutineRunner::Sweep()
{
    // A routine may stop itself (or its host) while it runs: its frame is destroyed only once no routine
    // is executing.
    if (running > 0)
        return;
    // Erasing an entry destroys its coroutine frame, and with it the child routines held by
    // awaiters inside that frame.
    entries.erase(std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.stopped; }),
                  entries.end());
}

} // namespace engine
