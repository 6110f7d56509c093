/*
 * Moves an index around a ring of options: each move records its direction, steps the index and
 * lets the subclass show the result through SetOptionInSeletor.
 */
#include "game/ui/SeletorCarrossel.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

namespace zunko
{

void SeletorCarrossel::SeletorSetup(int startOption, int optionsCount)
{
    index = startOption;
    // The last valid index and the wrap point: with 4 options it is 3, so left from 0 gives 3 and
    // right from 3 gives 0.
    indexMax = optionsCount - 1;
    SetOptionInSeletor();
}

void SeletorCarrossel::SeletorUpdate()
{
    SetOptionInSeletor();
}

void SeletorCarrossel::SeletorLeft()
{
    direcao = -1;
    index = GetLeftNext();
    SeletorUpdate();
}

void SeletorCarrossel::SeletorRight()
{
    direcao = 1;
    index = GetRightNext();
    SeletorUpdate();
}

int SeletorCarrossel::GetLeftNext() const
{
    return index == 0 ? indexMax : index - 1;
}

int SeletorCarrossel::GetRightNext() const
{
    return index == indexMax ? 0 : index + 1;
}

void SeletorCarrossel::PlayAudioSeletor()
{
    if (auto* audio = GetGameObject().GetComponent<engine::AudioSource>())
        Util::PlayAudioSource(*audio);
}

} // namespace zunko
