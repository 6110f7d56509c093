#pragma once

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

#include "game/base/Hub.h"
#include <string>

namespace engine
{
class Image;
}

namespace zunko
{

/// The mute button (an animated button, in the registry as Hub::MuteAudios). Muting sets the master volume
/// to 0 and is saved (DataBase audio state); the saved state is applied when the button starts. Each press
/// flips it: unmuting happens at the press, so its own sound is heard; muting after the press's sound and
/// animation.
class MuteAudios : public engine::Behaviour<MuteAudios, ClickBounce>
{
public:
    /// The UI image showing the state.
    engine::Handle<engine::Image> icone;
    /// Sprites (asset names) for sound on and muted.
    std::string iconeOn;
    std::string iconeOff;

    bool IsMuted() const { return isMuted; }
    /// Mutes (true) or unmutes, updates the icon and saves the state.
    void SetMute(bool value);

    void Awake() override;
    void Init() override;
    void EventoClique() override;
    void ActionFinishClique() override;

private:
    bool isMuted = false;
    /// This press unmuted: keep it unmuted at its end.
    bool justChanged = false;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::MuteAudios> MuteAudios()
{
    return Slot<zunko::MuteAudios>();
}
inline void SetMuteAudios(engine::Handle<zunko::MuteAudios> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
