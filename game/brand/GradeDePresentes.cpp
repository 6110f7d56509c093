/*
 * Shows a character's gifts in numbered slots and finds the clip that belongs to each. Awake
 * registers the grid and hides its panel, Start fetches the sound channel, and
 * ExibeGradeDePresentes fills the slots and marks newly shown earned gifts as opened. It also
 * remembers the character, so that a later press on a slot can be turned from a position into a
 * clip.
 */
#include "game/brand/GradeDePresentes.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "game/brand/CliquePresente.h"
#include "game/brand/Personagem.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Util.h"

namespace zunko
{

namespace
{
struct GradeEmUso
{
    engine::Handle<GradeDePresentes> grade;
};
} // namespace

GradeDePresentes* GradeDePresentes::FindMe()
{
    return engine::Engine::Current().RunData<GradeEmUso>().grade.Get();
}

void GradeDePresentes::Awake()
{
    engine::Engine::Current().RunData<GradeEmUso>().grade = this;
    if (engine::GameObject* fundo = GetGameObject().Find("Fundo"))
        fundo->SetActive(false);
}

void GradeDePresentes::Start()
{
    // The channel is looked up once and kept; ExibeGradeDePresentes tests the pointer before using
    // it.
    if (engine::GameObject* manager = engine::GameObject::FindWithTag(AudioManager::nomeObjeto))
        audioSource = &AudioManager::Canal(*manager, AudioManager::CANAL_PRESENTE);
}

void GradeDePresentes::ExibeGradeDePresentes(Personagem& persona)
{
    // Only the address is kept, so the character must outlive its use by the grid. It is set
    // before the early returns, so later presses refer to this character.
    personagem = &persona;
    engine::GameObject* fundo = GetGameObject().Find("Fundo");
    if (!fundo)
        return;
    fundo->SetActive(true);
    if (engine::GameObject* avatar = fundo->Find("Avatar"))
        if (auto* imagem = avatar->GetComponent<engine::Image>())
            imagem->sprite = persona.Avatar();
    std::vector<Presente>* presentes = persona.Presentes();
    if (!presentes)
        return;
    for (std::size_t i = 0; i < presentes->size(); ++i)
    {
        Presente& presente = (*presentes)[i];
        // Slot names count from 1, so gift 0 goes to Presente1. A gift without a slot is skipped
        // and therefore not marked as opened.
        engine::GameObject* slot = fundo->Find("Presentes/Presente" + std::to_string(i + 1));
        if (!slot)
            continue;
        slot->SetActive(true);
        auto* imagem = slot->GetComponent<engine::Image>();
        engine::GameObject* particulas = slot->Find("Particulas");
        auto* clique = slot->GetComponent<CliquePresente>();
        if (imagem)
        {
            // Each slot first gets the look of an unearned gift: dimmed, without particles and not
            // clickable. This also clears what the previous character left there, and an earned
            // gift then overrides it below.
            imagem->sprite = Util::GetSpriteName(presente.NomePresente(), spritesPresentes);
            Util::SetAlpha(*imagem, 0.3f);
        }
        if (particulas)
            particulas->SetActive(false);
        if (clique)
            clique->SetEnabled(false);
        if (presente.Entregue() != 1)
            continue;
        if (imagem)
            Util::SetAlpha(*imagem, 1);
        if (clique)
            clique->SetEnabled(true);
        if (auto* animator = slot->GetComponent<engine::Animator>())
            animator->Play("Itens_bau", 0);
        // A gift opened earlier stops here, so the sound, the particles and the save happen only
        // the first time it is shown.
        if (presente.Aberto() == 1)
            continue;
        if (auto clip = ContainsAudio(presente.NomeAudio()); clip && audioSource)
        {
            audioSource->clip = clip;
            Util::PlayAudioSource(*audioSource);
        }
        if (particulas)
            particulas->SetActive(true);
        presente.SetAberto(1);
        // Saved at once, so that the next display takes the gift as already opened.
        presente.Save();
    }
    // A character with fewer gifts than the last one shown: its empty slots must not keep that one's gifts.
    for (std::size_t i = presentes->size() + 1;; ++i)
    {
        // The walk ends at the first missing number, so slots must be numbered without gaps. With
        // 3 gifts and 5 slots it hides Presente4 and Presente5 and stops at Presente6.
        engine::GameObject* slot = fundo->Find("Presentes/Presente" + std::to_string(i));
        if (!slot)
            break;
        slot->SetActive(false);
    }
}

std::shared_ptr<const engine::AudioClip> GradeDePresentes::ContainsAudio(const std::string& nomeAudio) const
{
    // The clip's name goes through NomeDoSprite before the comparison, while nomeAudio is compared
    // as given. Null entries are skipped and the first match wins.
    for (const auto& clip : audiosPresentes)
        if (clip && Util::NomeDoSprite(clip->Name()) == nomeAudio)
            return clip;
    return nullptr;
}

std::shared_ptr<const engine::AudioClip> GradeDePresentes::ContainsAudio(int indexPresente) const
{
    // Before a character has been shown, or for a position without a gift, the answer is null, and
    // CliquePresente falls back to the ordinary click.
    if (!personagem || !personagem->Presentes() || indexPresente < 0 ||
        static_cast<std::size_t>(indexPresente) >= personagem->Presentes()->size())
        return nullptr;
    return ContainsAudio((*personagem->Presentes())[static_cast<std::size_t>(indexPresente)].NomeAudio());
}

} // namespace zunko
