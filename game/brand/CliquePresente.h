#pragma once

#include "game/ui/SomClique.h"

namespace zunko
{

/// One gift slot of the grid: a press plays the gift's own clip (looked up by the slot's position among
/// its siblings), or the ordinary click when it has none.
class CliquePresente : public engine::Behaviour<CliquePresente, SomClique>
{
public:
    void EventoClique() override;
    void ActionFinishClique() override;
};

/// The chest button on a character card: opens the gift grid for the card's character.
class CliqueBau : public engine::Behaviour<CliqueBau, SomClique>
{
public:
    void ActionFinishClique() override;
};

} // namespace zunko
