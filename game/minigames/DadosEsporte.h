#pragma once

#include "engine/Engine.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace zunko::minigames
{

class Container;
class Personagem;

/// The side-scrollers' run-wide state behind the classes' static facades: a new engine is a new run.
struct DadosEsporte
{
    engine::Handle<Container> container;
    engine::Handle<Personagem> personagem;
    /// Where the last frame stood; survives a reload of the screen (the restart button).
    engine::Vector2 posicaoEstatica;
    /// Taps reach the game only once the instruction panel is closed.
    bool tutorialFinish = false;

    static DadosEsporte& Get() { return engine::Engine::Current().RunData<DadosEsporte>(); }
};

} // namespace zunko::minigames
