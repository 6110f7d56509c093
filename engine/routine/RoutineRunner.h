#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <vector>

namespace engine
{

class Component;

using RoutineId = std::uint64_t;

/// Runs every live routine once per frame, after the updates. A routine dies with its host: when the host
/// is destroyed or its object deactivated. An exception ends that routine only.
class RoutineRunner
{
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner();

    /// Runs the first step at once.
    RoutineId Start(Component& host, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& host);

    /// Resumes every routine whose wait is over.
    void Tick();
    std::size_t LiveCount() const;

private:
    struct Entry
    {
        RoutineId id;
        Handle<Component> host;
        Routine routine;
        bool stopped = false;
    };
    bool Resume(Entry& entry);
    bool Due(const Entry& entry) const;
    void Sweep();

    std::vector<Entry> entries;
    RoutineId nextId = 1;
    int running = 0;
};

} // namespace engine
