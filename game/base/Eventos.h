#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <utility>
#include <vector>

namespace zunko
{

/// Run-wide event channels, one per event type. A lower layer publishes what happened (a care action, a
/// tip that is due, the pet falling asleep) and the higher layers that care subscribe, so the lower one
/// never includes them. A subscription belongs to a component and ends when that component is gone (the
/// same presence test as a `Hub` slot); a component has one handler per event type (subscribing again
/// replaces it); handlers run in the order they subscribed. An event may carry
/// answers (a handler sets a field), which is how a lower layer asks a question of a higher one. The
/// channels are run data: a new engine starts with none.
class Eventos
{
public:
    Eventos() = delete;

    template <class E>
    static void Assina(const engine::Component& dono, std::function<void(E&)> handler)
    {
        auto& assinantes = Canal<E>().assinantes;
        Limpa(assinantes);
        const engine::Handle<engine::Component> handle(const_cast<engine::Component*>(&dono));
        for (auto& [quem, atual] : assinantes)
            if (quem == handle)
            {
                atual = std::move(handler);
                return;
            }
        assinantes.emplace_back(handle, std::move(handler));
    }

    template <class E>
    static void Publica(E& evento)
    {
        // A copy: a handler may subscribe or make a subscriber go away.
        const auto assinantes = Canal<E>().assinantes;
        for (const auto& [dono, handler] : assinantes)
            if (dono)
                handler(evento);
    }

    template <class E>
    static void Publica(E&& evento)
    {
        E copia = std::forward<E>(evento);
        Publica(copia);
    }

private:
    template <class E>
    struct Assinantes
    {
        std::vector<std::pair<engine::Handle<engine::Component>, std::function<void(E&)>>> assinantes;
    };

    template <class E>
    static Assinantes<E>& Canal()
    {
        return engine::Engine::Current().RunData<Assinantes<E>>();
    }

    template <class Lista>
    static void Limpa(Lista& assinantes)
    {
        for (auto it = assinantes.begin(); it != assinantes.end();)
            it = it->first ? it + 1 : assinantes.erase(it);
    }
};

} // namespace zunko
