#include "game/core/ZunkoAudios.h"

#include "engine/scene/GameObject.h"

namespace zunko
{

void ZunkoAudios::Start()
{
    aSource = GetGameObject().GetComponent<engine::AudioSource>();
}

engine::AudioSource* ZunkoAudios::Fonte()
{
    // A play may come before the first frame (the pet reacts to the status model's Start).
    if (!aSource)
        aSource = GetGameObject().GetComponent<engine::AudioSource>();
    return aSource;
}

void ZunkoAudios::Tocar(const std::shared_ptr<const engine::AudioClip>& clip)
{
    if (engine::AudioSource* fonte = Fonte())
    {
        fonte->clip = clip;
        fonte->Play();
    }
}

void ZunkoAudios::Play()
{
    if (engine::AudioSource* fonte = Fonte())
        fonte->Play();
}

void ZunkoAudios::FinishAudio()
{
    if (engine::AudioSource* fonte = Fonte(); fonte && fonte->IsPlaying())
        fonte->Pause();
}

bool ZunkoAudios::IsPlaying() const
{
    return aSource && aSource->IsPlaying();
}

} // namespace zunko
