#pragma once

#include "engine/core/Handle.h"
#include "game/screens/SceneTransaction.h"

namespace zunko
{

class PersonagemMono;

/// The play button of a character card: makes the card's character the current one, plays its selection
/// voice, then leaves for `goToScene` as SceneTransaction does.
class PersonagemTransaction : public engine::Behaviour<PersonagemTransaction, SceneTransaction>
{
public:
    /// The card picked at the press.
    engine::Handle<PersonagemMono> pm;

    void EventoClique() override;
};

} // namespace zunko
