#pragma once

#include <stdexcept>
#include <string>

namespace engine
{

/// An error the game names with a player-facing (Portuguese) message. The engine catches it per
/// callback, logs it and goes on: it ends only the callback in which it was thrown.
class Error : public std::runtime_error
{
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
