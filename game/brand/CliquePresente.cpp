/*
 * Handles presses on gift slots and on the chest of a character card. A gift slot puts its own
 * clip in the click channel, while the chest reads the character from its parent card and passes
 * it to the gift grid. Both finish handlers release the button lock.
 */
#include "game/brand/CliquePresente.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "game/brand/ConfigTramelo.h"
#include "game/brand/GradeDePresentes.h"
#include "game/brand/PersonagemMono.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Util.h"

namespace zunko
{

void CliquePresente::EventoClique()
{
    GradeDePresentes* grade = GradeDePresentes::FindMe();
    // The sibling index serves as the gift index, so the slots must be ordered like the gifts: the
    // first child, index 0, plays gift 0, which the grid shows in Presente1.
    auto clip = grade ? grade->ContainsAudio(static_cast<int>(GetGameObject().SiblingIndex())) : nullptr;
    engine::GameObject* manager = soundManager.Get();
    if (!clip || !manager)
    {
        SomClique::EventoClique();
        return;
    }
    engine::AudioSource& canal = AudioManager::Canal(*manager, AudioManager::CANAL_CLIQUE);
    canal.clip = clip;
    Util::PlayAudioSource(canal);
}

void CliquePresente::ActionFinishClique()
{
    AbstractCliqueBounce::isBloqueado = false;
}

void CliqueBau::ActionFinishClique()
{
    // The lock goes first: a card without a configuration must not leave every button dead.
    AbstractCliqueBounce::isBloqueado = false;
    engine::GameObject* pai = GetGameObject().Parent();
    PersonagemMono* pm = pai ? pai->GetComponent<PersonagemMono>() : nullptr;
    if (!pm)
        return;
    Personagem* persona = ConfigTramelo::NaoHaConfiguracao().ParsePersonagem(pm->personagem);
    if (GradeDePresentes* grade = GradeDePresentes::FindMe(); grade && persona)
        grade->ExibeGradeDePresentes(*persona);
}

} // namespace zunko
