/*
 * Varies the pitch of the object's second AudioSource; the first is left alone, and an object with
 * fewer than two throws instead of being skipped.
 */
#include "game/ui/PitchRandom.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

#include <stdexcept>

namespace zunko
{

void PitchRandom::alteraPitch()
{
    std::vector<engine::AudioSource*> fontes = GetGameObject().GetComponents<engine::AudioSource>();
    if (fontes.size() < 2)
        throw std::out_of_range("PitchRandom needs two audio sources on its object");
    fontes[1]->pitch = engine::Random::Range(0.8f, 2.0f);
}

} // namespace zunko
