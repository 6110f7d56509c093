#pragma once

#include <string>

namespace zunko
{

/// Told when a ProgressBar reaches an end. A component implementing it is set as the bar's `barEvent`.
class ProgressBarEvent
{
public:
    virtual ~ProgressBarEvent() = default;
    /// `tamanho` and `tipo` are the bar's names ("Barra Curta", "Cronômetro"…).
    virtual void Event(std::string tamanho, std::string tipo, int valorMax, int valorAtual) = 0;
};

} // namespace zunko
