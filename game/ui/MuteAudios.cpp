/*
 * Switches the master volume between 0 and 1 over the two halves of a press: EventoClique unmutes,
 * ActionFinishClique mutes, and justChanged tells the second what the first did, so one press does
 * not do both.
 */
#include "game/ui/MuteAudios.h"

#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"

namespace zunko
{

void MuteAudios::Awake()
{
    Hub::SetMuteAudios(engine::Handle<MuteAudios>(this));
}

void MuteAudios::Init()
{
    // The stored flag means muted, so true gives volume 0.
    SetMute(DataBase::GetAudioState());
}

void MuteAudios::SetMute(bool value)
{
    isMuted = value;
    engine::AudioListener::SetVolume(isMuted ? 0.0f : 1.0f);
    if (engine::Image* imagem = icone.Get())
        imagem->sprite = isMuted ? iconeOff : iconeOn;
    DataBase::SetAudioState(isMuted);
}

void MuteAudios::EventoClique()
{
    if (isMuted)
    {
        SetMute(false);
        justChanged = true;
    }
}

void MuteAudios::ActionFinishClique()
{
    if (justChanged)
        justChanged = false;
    else
        SetMute(true);
    ClickBounce::isBloqueado = false;
}

} // namespace zunko
