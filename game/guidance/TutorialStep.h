#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/guidance/PainelMensagem.h"

#include <string>
#include <vector>

namespace zunko
{

/// One step of the tutorial: a text in the message panel, an arrow, and the overlays it lifts. Several
/// steps sit on the manager's object, in order.
class TutorialStep : public engine::Behaviour<TutorialStep>
{
public:
    PainelMensagem::Posicao posicaoDoTexto = PainelMensagem::Posicao::SUPERIOR;
    engine::Handle<engine::GameObject> setaToEnable;
    /// Seconds between this step's end and the next step.
    int delayAntesDoProximo = 1;
    /// Make the pet dirty when the step opens.
    bool sujarZunko = false;
    /// Hide the arrow while the screen is being touched.
    bool esconderSetaAoClicar = false;
    /// Overlays removed while the step is open.
    std::vector<engine::Handle<engine::GameObject>> bloqueiosToDisable;
    /// Overlays shown only while the step is open: the dimming around this step's own target, laid out
    /// against the target's own corner of the screen so it fits any screen shape.
    std::vector<engine::Handle<engine::GameObject>> bloqueiosToEnable;
    /// Empty: a step without text.
    std::string texto;
    bool isActive = false;
    bool isTouching = false;

    void Abrir();
    void Fechar();
    bool HasTexto() const { return !texto.empty(); }

    void Update() override;
};

} // namespace zunko
