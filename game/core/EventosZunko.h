#pragma once

#include "game/base/Ambiente.h"

#include <optional>
#include <string>

/// What the pet's layer tells the layers above it (game/base/Eventos.h): they subscribe, the pet never
/// includes them.
namespace zunko
{

/// A step the player was asked for is done: soaped, rinsed, the droppings cleaned, fed, put to sleep, an
/// environment chosen. The open tutorial moves to its next step.
struct AcaoDeCuidado
{
};

/// Which environment is shown: the environment manager answers; with none, callers use the saved one.
struct PerguntaAmbiente
{
    std::optional<Ambiente> atual;
};

/// The pet fell asleep or woke up. The backgrounds switch their sound; the environment manager swaps the
/// pet, the yard and the sleeping doghouse and sets `mostrado` (else the pet does it at once).
struct ZunkoDormindo
{
    bool dormindo = false;
    bool fast = false;
    bool mostrado = false;
};

/// The environment selector's buttons on or off (off while the sponge is held).
struct SeletoresAmbiente
{
    bool ativos = true;
};

/// A care tip is due: the message panel shows it at the bottom, with the mascot.
struct DicaDeCuidado
{
    std::string texto;
};

/// Whether the guidance layer is talking: the tutorial is open, or a message is on the panel.
struct PerguntaOrientacao
{
    bool tutorialAberto = false;
    bool mensagemAberta = false;
};

/// The status model has set up the pet's screen: the navigation buttons hide.
struct TelaDoZunkoPronta
{
};

} // namespace zunko
