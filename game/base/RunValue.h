#pragma once

#include "engine/Engine.h"

namespace zunko
{

/// A class-wide value that belongs to the run: reads and writes go to engine-owned run data, so the value
/// starts at `T{}` with every new engine and nothing resets it by hand. It keeps the syntax of a static
/// field (`BotaoManager::isQuitting = true`, `if (AbstractCliqueBounce::isBloqueado)`). Tag makes the value
/// unique; two facades with the same Tag share one value.
template <class T, class Tag>
class RunValue
{
public:
    constexpr RunValue() = default;

    operator T() const { return Valor(); }
    const RunValue& operator=(const T& novo) const
    {
        Valor() = novo;
        return *this;
    }
    T& Valor() const { return engine::Engine::Current().RunData<Caixa>().valor; }

private:
    struct Caixa
    {
        T valor{};
    };
};

} // namespace zunko
