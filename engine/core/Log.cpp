/*
 * Sends an entry to stderr if its level reaches the console level, then to the installed sinks
 * whatever the level. The sinks, the id counter and the console level live in one function-local
 * static, built on first use, so logging works even during the setup of other statics. LogCapture
 * is a sink tied to the lifetime of an object.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine
{
namespace
{
struct LogState
{
    std::map<int, Log::Sink> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::INFO;
};

LogState& State()
{
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level)
{
    switch (level)
    {
    case LogLevel::INFO:
        return "info";
    case LogLevel::WARNING:
        return "aviso";
    case LogLevel::ERROR:
        return "erro";
    }
    return "?";
}
} // namespace

void Log::Write(LogLevel level, const std::string& message)
{
    auto& state = State();
    if (level >= state.consoleLevel)
        std::fprintf(stderr, "[zunkopet %s] %s\n", LevelName(level), message.c_str());
    // Copy: a sink may remove itself.
    auto sinks = state.sinks;
    // Sinks run in ascending id, which is the order they were added in.
    for (auto& [id, sink] : sinks)
        sink(level, message);
}

int Log::AddSink(Sink sink)
{
    auto& state = State();
    int id = state.nextId++;
    state.sinks[id] = std::move(sink);
    return id;
}

void Log::RemoveSink(int id)
{
    State().sinks.erase(id);
}

void Log::SetConsoleLevel(LogLevel level)
{
    State().consoleLevel = level;
}

LogCapture::LogCapture()
{
    // The lambda holds this object's address, so the destructor has to remove the sink. A warning
    // "x" is kept as "aviso: x".
    id = Log::AddSink([this](LogLevel level, const std::string& message)
                      { lines.push_back(std::string(LevelName(level)) + ": " + message); });
}

LogCapture::~LogCapture()
{
    Log::RemoveSink(id);
}

bool LogCapture::Contains(const std::string& fragment) const
{
    for (const auto& line : lines)
        if (line.find(fragment) != std::string::npos)
            return true;
    return false;
}

} // namespace engine
