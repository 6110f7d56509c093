#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace zunko
{

using ListaDeAudios = std::vector<std::shared_ptr<const engine::AudioClip>>;

/// One character's voice clips. Each pick draws from the shared generator; an empty list is an error.
class AudiosPersonagem : public engine::Behaviour<AudiosPersonagem>
{
public:
    ListaDeAudios audiosIncentivo;
    ListaDeAudios audiosAcerto;
    ListaDeAudios audiosErro;

    std::shared_ptr<const engine::AudioClip> AudioIncentivo() const;
    std::shared_ptr<const engine::AudioClip> AudioAcerto() const;
    std::shared_ptr<const engine::AudioClip> AudioErro() const;
    const ListaDeAudios& AudiosIncentivo() const { return audiosIncentivo; }
    const ListaDeAudios& AudiosAcerto() const { return audiosAcerto; }
    const ListaDeAudios& AudiosErro() const { return audiosErro; }

    /// A uniformly drawn entry; throws std::out_of_range on an empty list.
    static std::shared_ptr<const engine::AudioClip> Sorteia(const ListaDeAudios& lista);
};

/// The mascot Calhambu's voice clips.
class AudiosCalhambu : public engine::Behaviour<AudiosCalhambu>
{
public:
    ListaDeAudios audios;
    std::shared_ptr<const engine::AudioClip> Audio() const { return AudiosPersonagem::Sorteia(audios); }
};

} // namespace zunko
