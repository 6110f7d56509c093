#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

namespace zunko
{

/// A wrap-around index over a number of options, moved by a left and a right button.
class SeletorCarrossel : public engine::Component
{
public:
    void SeletorSetup(int startOption, int optionsCount);
    /// After every move; the base shows the option.
    virtual void SeletorUpdate();
    virtual void SetOptionInSeletor() = 0;
    /// Sets the options up for the environment shown (the environment manager calls it on a change).
    virtual void SetItens() = 0;
    int GetSeletorIndex() const { return index; }
    void SeletorLeft();
    void SeletorRight();
    /// The index SeletorLeft or SeletorRight would give, without moving.
    int GetLeftNext() const;
    int GetRightNext() const;
    /// −1 left, +1 right, 0 before any move.
    std::int8_t Direcao() const { return direcao; }
    /// Plays the selector's own audio player (the first AudioSource on its object).
    void PlayAudioSeletor();

protected:
    int index = 0;
    int indexMax = 0;
    std::int8_t direcao = 0;
};

} // namespace zunko
