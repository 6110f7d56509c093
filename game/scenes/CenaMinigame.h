#pragma once

#include "engine/scene/GameObject.h"
#include "game/base/Minigame.h"

#include <functional>
#include <string>

namespace engine
{
class Text;
}

namespace zunko
{

class TutorialMiniGame;

// The minigame screens, by name and path (a main screen is opened by its path).
inline const std::string nomeCenaMemoria = "Memoria";
inline const std::string caminhoCenaMemoria = "Assets/_Scenes/Memoria.cena";
inline const std::string nomeCenaCorrida = "Corrida";
inline const std::string caminhoCenaCorrida = "Assets/_Scenes/Corrida.cena";
inline const std::string nomeCenaFlipDog = "FlipDog";
inline const std::string caminhoCenaFlipDog = "Assets/_Scenes/FlipDog.cena";

/// Canvas order of a minigame screen's own UI: above its world, below the navigation buttons.
inline constexpr int ordemCanvasMinigame = 10;

namespace cena
{

/// The result pop-up of a minigame, hidden: a card with this game's coins, the coin total and the restart
/// button (which restarts `cenaRecomecar`, a scene path). The way back is the navigation's back button.
struct PopupResultado
{
    engine::GameObject* popup = nullptr;
    engine::Text* moedasAtual = nullptr;
    engine::Text* moedasSalvo = nullptr;
};
PopupResultado MontarPopupResultado(engine::GameObject& canvas, const std::string& cenaRecomecar);

/// The instruction panel over the whole screen: a card titled `titulo` with a picture drawn by `figura` (into
/// a 640 × 220 area), one short sentence, the check box "Não mostrar de novo" and a play sign. A touch
/// anywhere but the box closes it and starts the game.
TutorialMiniGame& MontarTutorialMinigame(engine::GameObject& canvas, Minigame minigame,
                                         const std::string& titulo, const std::string& frase,
                                         const std::function<void(engine::GameObject& area)>& figura);

} // namespace cena
} // namespace zunko
