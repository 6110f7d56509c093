#pragma once

#include "engine/Engine.h"

namespace zunko
{

/// A class-wide value that belongs to the run: reads and writes go to engine-owned run data, so the value
/// starts afresh with every new engine and nothing resets it by hand. It keeps the syntax of a static field
/// (`BotaoManager::isQuitting = true`, `if (AbstractCliqueBounce::isBloqueado)`, `ZunkoStatus::energia += 5`,
/// `TelaManager::previousTela->size()`). Tag makes the value unique (two facades with one Tag share it); a
/// Tag with a `static constexpr inicial` gives the starting value, else it is `T{}`.
template <class T, class Tag>
class RunValue
{
public:
    constexpr RunValue() = default;

    T& Valor() const { return engine::Engine::Current().RunData<Caixa>().valor; }
    operator T&() const { return Valor(); }
    T* operator->() const { return &Valor(); }

    const RunValue& operator=(const T& novo) const
    {
        Valor() = novo;
        return *this;
    }
    template <class U>
    const RunValue& operator+=(const U& v) const
    {
        Valor() += v;
        return *this;
    }
    template <class U>
    const RunValue& operator-=(const U& v) const
    {
        Valor() -= v;
        return *this;
    }
    T& operator++() const { return ++Valor(); }
    T& operator--() const { return --Valor(); }
    T operator++(int) const { return Valor()++; }
    T operator--(int) const { return Valor()--; }

private:
    static T Inicial()
    {
        if constexpr (requires { Tag::inicial; })
            return T(Tag::inicial);
        else
            return T{};
    }
    struct Caixa
    {
        T valor = Inicial();
    };
};

} // namespace zunko
