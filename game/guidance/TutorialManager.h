#pragma once

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include "game/base/Hub.h"
#include <string>
#include <vector>

namespace zunko
{

class TutorialStep;

/// The first-run tutorial's controller; present in the registry only while the tutorial screen is open.
/// The care actions call Next() when they happen; the steps are the TutorialStep components of this object,
/// in component order.
class TutorialManager : public engine::Behaviour<TutorialManager>
{
public:
    static const std::string mensagemConcluido;
    /// Said after `mensagemConcluido`, in the pet's voice.
    static const std::string falaConcluido;

    /// Whether the overlays are drawn; they block touches either way.
    bool showBloqueios = false;
    std::vector<engine::Handle<engine::GameObject>> bloqueios;
    std::vector<engine::Handle<engine::GameObject>> setas;
    int index = 0;
    /// Seconds without a touch while the step's text is dismissed.
    float counting = 0;
    bool isUsandoPainel = false;
    std::vector<TutorialStep*> steps;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// The current step is done. Ignored while no step is open (before the first one and during the pause
    /// between steps), so a second call in a transition cannot skip a step.
    void Next();
    bool HasNext() const;
    void EnableTutorial(bool value);
    void Setup();

    engine::Routine Iniciar();
    engine::Routine TransitionToNextStep();
    engine::Routine FinalizaTutorial();

private:
    bool emTransicao = false;
    bool finalizado = false;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
/// Present only while the tutorial screen is open: test before use.
inline engine::Handle<zunko::TutorialManager> TutorialManager()
{
    return Slot<zunko::TutorialManager>();
}
inline void SetTutorialManager(engine::Handle<zunko::TutorialManager> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
