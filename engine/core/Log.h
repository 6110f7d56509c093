#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace engine
{

enum class LogLevel
{
    INFO,
    WARNING,
    ERROR
};

/// The engine's log: one line per entry on stderr, and to any installed sinks (tests capture it).
class Log
{
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(const std::string& message) { Write(LogLevel::INFO, message); }
    static void Warning(const std::string& message) { Write(LogLevel::WARNING, message); }
    static void Error(const std::string& message) { Write(LogLevel::ERROR, message); }
    static void Write(LogLevel level, const std::string& message);

    /// Returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Lines below this level are not printed on stderr (sinks still get them).
    static void SetConsoleLevel(LogLevel level);
};

/// Captures log lines while alive (tests).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(const std::string& fragment) const;
    const std::vector<std::string>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

private:
    int id;
    std::vector<std::string> lines;
};

} // namespace engine
