#pragma once

#include "engine/scene/Component.h"

#include "game/ui/ClickBounce.h"

namespace zunko
{

/// The back button: one step back through the screen loader. In the shop it first plays the shop's leave
/// animation and waits for it, with every ClickBounce button blocked meanwhile.
class ClickVoltar : public engine::Behaviour<ClickVoltar, ClickBounce>
{
public:
    enum class Voltar
    {
        DEFAULT = 0,
        LOJA = 1
    };

    Voltar voltar = Voltar::DEFAULT;

    /// The shop may set its mode before the button's first start (the button is shown hidden until then);
    /// that mode is kept.
    void SetVoltar(Voltar value)
    {
        voltar = value;
        definidoAntesDoInicio = !HasStarted();
    }

    void Init() override;
    void EventoClique() override {}
    void ActionFinishClique() override;

private:
    bool definidoAntesDoInicio = false;
    engine::Routine VoltarDepois(float delay);
};

} // namespace zunko
