#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace engine
{
class AudioSource;
}

namespace zunko
{

class Personagem;

/// The chest's gift grid: one slot per gift of a character under "Fundo/Presentes" ("Presente1",
/// "Presente2"…, in the order of the character's gifts), earned gifts at full alpha and clickable, the rest
/// faded. A gift shown for the first time plays its clip and its particles and is saved as opened.
class GradeDePresentes : public engine::Behaviour<GradeDePresentes>
{
public:
    /// Gift sprites (asset names), each named after its gift.
    std::vector<std::string> spritesPresentes;
    /// Gift clips, each named (file name without folder and extension) after its gift's NomeAudio.
    std::vector<std::shared_ptr<const engine::AudioClip>> audiosPresentes;

    /// The grid in use, or null.
    static GradeDePresentes* FindMe();

    void ExibeGradeDePresentes(Personagem& personagem);
    /// The clip whose file is named exactly `nomeAudio`, or null.
    std::shared_ptr<const engine::AudioClip> ContainsAudio(const std::string& nomeAudio) const;
    /// The clip of the gift at that position of the character last shown, or null.
    std::shared_ptr<const engine::AudioClip> ContainsAudio(int indexPresente) const;

    void Awake() override;
    void Start() override;

private:
    Personagem* personagem = nullptr;
    engine::Handle<engine::AudioSource> audioSource;
};

} // namespace zunko
