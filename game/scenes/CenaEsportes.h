#pragma once

#include "engine/scene/Scene.h"

namespace engine
{
class GameObject;
}

namespace zunko
{

namespace minigames
{
class Container;
class EsporteRadical;
class FabricaObjetos;
class GameClick;
class Personagem;
} // namespace minigames

/// What the side-scroller screens are made of, for the screens and for tests that drive the world directly.
struct MundoEsporte
{
    minigames::Container* container = nullptr;
    minigames::Personagem* personagem = nullptr;
    minigames::FabricaObjetos* obstaculos = nullptr;
    minigames::FabricaObjetos* premios = nullptr;
    minigames::EsporteRadical* jogo = nullptr;
    minigames::GameClick* toque = nullptr;
    /// The screen's own canvas (scores, tap area); the screens add the panel and the pop-up to it.
    engine::GameObject* canvas = nullptr;
};

/// The runner's world: frame, pet, factories, endless backgrounds, scores and tap area (no panel, pop-up or
/// coin counter).
MundoEsporte MontarMundoCorrida(engine::Scene& scene);
/// The flap game's world, the same way.
MundoEsporte MontarMundoFlipDog(engine::Scene& scene);

} // namespace zunko
