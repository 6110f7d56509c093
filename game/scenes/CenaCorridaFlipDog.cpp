/*
 * Assembles the two sports screens, the runner and the flap game, from a ready-made world plus the
 * interface they share. Each scene builder first creates its world, then passes the resulting
 * canvas and game object to one common routine, which hangs the interface on that canvas and links
 * it back to the game. The two screens differ there only in minigame id, path, texts and the
 * instruction drawing.
 */
#include "game/scenes/CenaCorridaFlipDog.h"

#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "game/base/TelaComposer.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/EsporteRadical.h"
#include "game/minigames/MinigameManager.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaEsportes.h"
#include "game/scenes/CenaHud.h"
#include "game/scenes/CenaMinigame.h"

#include <string>

namespace zunko
{
namespace
{

/// What both screens add to their world: the screen's composer and minigame manager, the coin counter, the
/// result pop-up and the instruction panel.
void MontarTela(engine::Scene& scene, const MundoEsporte& mundo, Minigame minigame,
                const std::string& caminho, const std::string& titulo, const std::string& frase, bool voando)
{
    engine::GameObject& composer = scene.CreateObject("Composer");
    composer.AddComponent<TelaComposer>();
    auto& manager = composer.AddComponent<MinigameManager>();
    manager.minigame = minigame;

    // The world's canvas already holds the tap area as its lowest element, so what is added from
    // here on lies above it and takes its own presses.
    engine::GameObject& canvas = *mundo.canvas;
    MontarPlacarMoedas(canvas).GetGameObject().GetComponent<engine::AudioSource>()->clip =
        cena::Som("moeda.ogg");
    const cena::PopupResultado resultado = cena::MontarPopupResultado(canvas, caminho);
    // The game ended with a bump: a friendly game-over tune rather than the fanfare.
    resultado.popup->GetComponent<engine::AudioSource>()->clip = cena::Som("fim_de_jogo.ogg");
    minigames::EsporteRadical& jogo = *mundo.jogo;
    // The world builder leaves these four links unset, because the pop-up and the manager exist
    // only from this point.
    jogo.popup = resultado.popup;
    jogo.moedasAtual = resultado.moedasAtual;
    jogo.moedasSalvo = resultado.moedasSalvo;
    jogo.minigameManager = &manager;

    // The flag is captured by value, so the drawing function does not depend on this call's
    // locals.
    cena::MontarTutorialMinigame(
        canvas, minigame, titulo, frase,
        [voando](engine::GameObject& area)
        {
            // The pet, what it must get past, and a finger that taps.
            auto figura = [&area](const std::string& nome, const std::string& asset, engine::Vector2 onde,
                                  engine::Vector2 tamanho) {
                // The figures ignore touches, so a tap on one still reaches the panel that closes.
                cena::Imagem(area, nome, "art/esportes/" + asset, cena::centro, onde, tamanho).raycastTarget =
                    false;
            };
            if (voando)
            {
                figura("Poste", "poste.svg", {60, -40}, {60, 240});
                figura("Zunko", "zunko_lado.svg", {-130, 10}, {230, 184});
                // Added after the body so that it draws over it: the wing spans x -230 to -120,
                // the body -245 to -15.
                figura("Asa", "asa.svg", {-175, 75}, {110, 88});
            }
            else
            {
                figura("Zunko", "zunko_lado.svg", {-150, 20}, {230, 184});
                figura("Tronco", "tronco.svg", {20, -60}, {150, 82});
            }
            // Clear of both obstacles: the finger starts at x 125, while the log ends at 95 and
            // the pole at 90.
            figura("Toque", "toque.svg", {210, -10}, {170, 170});
        });
}

} // namespace

void MontarCenaCorrida(engine::Scene& scene)
{
    const MundoEsporte mundo = MontarMundoCorrida(scene);
    MontarTela(scene, mundo, Minigame::CORRIDA, caminhoCenaCorrida, "Corrida",
               "Toque na tela para pular as poças, os troncos e as cercas. Pegue os ossos!", false);
}

void MontarCenaFlipDog(engine::Scene& scene)
{
    const MundoEsporte mundo = MontarMundoFlipDog(scene);
    MontarTela(scene, mundo, Minigame::FLAPDOG, caminhoCenaFlipDog, "Voar",
               "Toque na tela para bater as asas. Passe pelo meio dos postes!", true);
}

void RegistrarCenasEsportes(engine::SceneCatalogue& catalogue)
{
    // The path must stay the constant that the scene's builder gives to the result pop-up.
    catalogue.Register(nomeCenaCorrida, caminhoCenaCorrida, MontarCenaCorrida);
    catalogue.Register(nomeCenaFlipDog, caminhoCenaFlipDog, MontarCenaFlipDog);
}

} // namespace zunko
