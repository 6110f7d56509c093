#include "game/core/PersistencyFundoManager.h"

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace zunko
{

void PersistencyFundoManager::Awake()
{
    engine::Handle<PersistencyFundoManager> self(this);
    inscricao = engine::SceneManager::SubscribeLoaded(
        [self](engine::Scene& scene, engine::LoadSceneMode)
        {
            if (PersistencyFundoManager* manager = self.Get())
                manager->CenaCarregada(scene.Name());
        });
}

void PersistencyFundoManager::OnDestroy()
{
    if (inscricao != 0)
        engine::SceneManager::UnsubscribeLoaded(inscricao);
    inscricao = 0;
}

void PersistencyFundoManager::CenaCarregada(const std::string& nomeCena)
{
    if (!fundo)
        fundo = engine::GameObject::FindObject("Fundo");
    if (engine::GameObject* objeto = fundo.Get())
    {
        // Screens loaded on top of the game's (its backgrounds, its bar) keep the background hidden: it
        // would only be drawn under them.
        const bool jogoAberto = nomeCena == nomeCenaGame || engine::SceneManager::IsLoaded(nomeCenaGame);
        objeto->SetActive(!jogoAberto);
    }
}

} // namespace zunko
