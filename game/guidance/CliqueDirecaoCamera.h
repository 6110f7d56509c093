#pragma once

#include "game/ui/SomClique.h"

namespace zunko
{

/// An arrow of a comic strip: its click turns the comic camera (MoveCameraCinematica) by `direcao` panels
/// (−1 back, +1 forward) at the press; without a comic camera only the click and the hop happen.
class CliqueDirecaoCamera : public engine::Behaviour<CliqueDirecaoCamera, SomClique>
{
public:
    /// Panels per press (scene data).
    int direcao = 0;

    void EventoClique() override;
    void ActionFinishClique() override;
};

} // namespace zunko
