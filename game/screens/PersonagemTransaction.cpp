/*
 * Settles the choice of character at the press, while the end of the hop and the scene change stay
 * with SceneTransaction.
 */
#include "game/screens/PersonagemTransaction.h"

#include "engine/scene/GameObject.h"
#include "game/brand/ConfigTramelo.h"
#include "game/brand/PersonagemMono.h"
#include "game/ui/AudioManager.h"

namespace zunko
{

void PersonagemTransaction::EventoClique()
{
    SomClique::EventoClique();
    IniciaAnimacao();
    engine::GameObject* pai = GetGameObject().Parent();
    pm = pai ? pai->GetComponent<PersonagemMono>() : nullptr;
    ConfigTramelo& config = ConfigTramelo::NaoHaConfiguracao();
    // Without a parent or a card the current character is kept. This comes before the voice, which
    // is chosen from the configuration.
    if (PersonagemMono* card = pm.Get())
        config.SetPersonagem(card->personagem);
    if (engine::GameObject* manager = engine::GameObject::FindObject(AudioManager::nomeObjeto))
        if (auto* audio = manager->GetComponent<AudioManager>())
            audio->AudioPersonagemSelecionado(config.GetPersonagem());
}

} // namespace zunko
