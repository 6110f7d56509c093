#pragma once

#include "engine/core/Handle.h"
#include "game/ui/SomClique.h"

#include "game/base/RunValue.h"
#include <string>

namespace engine
{
class Image;
}

namespace zunko
{

/// The pause-all-sound button (a hopping button). Pausing pauses every channel of the sound manager and
/// closes the Util::PlayAudioSource gate; resuming opens the gate and resumes channel 0 only: the other
/// channels stay paused until something plays on them again. The flag is process-wide and not saved.
class PauseAudios : public engine::Behaviour<PauseAudios, SomClique>
{
public:
    /// Sprites (asset names) for sound on and all paused.
    std::string iconeOn;
    std::string iconeOff;

    /// All audio is paused: Util::PlayAudioSource starts nothing.
    static bool PauseAll() { return pauseAll; }
    static void SetPauseAll(bool value) { pauseAll = value; }

    void PauseOrStartAll(bool pause);
    void SetIcone();

    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;

private:
    static constexpr RunValue<bool, struct PauseAudiosPauseAll> pauseAll{};
    /// The image of the child "icone".
    engine::Handle<engine::Image> imgIcone;
};

} // namespace zunko
