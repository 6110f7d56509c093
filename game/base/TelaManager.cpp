/*
 * Moves between main screens and pop-ups, which share one back stack. A switch has two halves:
 * LoadTela queues the unload and the load and copies the old composer's extra scenes, then the new
 * screen's composer calls SetTelaComposer, which drops extras no longer wanted, activates the
 * screen and loads the missing ones.
 */
#include "game/base/TelaManager.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/base/TelaComposer.h"

#include <algorithm>

namespace zunko
{

const std::string TelaManager::persistentScene = "Assets/_Scenes/Composers/PersistentScene.cena";

namespace
{
bool Contem(const std::vector<std::string>& lista, const std::string& texto)
{
    return std::find(lista.begin(), lista.end(), texto) != lista.end();
}
} // namespace

void TelaManager::LoadTela(const std::string& scene, bool isVoltando)
{
    zunko::TelaComposer* composer = telaComposer.Valor().Get();
    if (!isVoltando)
    {
        // On the first navigation mainScene is still empty, so the path of the starting screen is
        // taken from the scene its composer lives in.
        if (!mainScene->empty())
            previousTela->push_back(mainScene);
        else if (composer && composer->GetGameObject().GetScene())
            previousTela->push_back(composer->GetGameObject().GetScene()->Path());
    }
    mainScene = scene;
    scenesRemove = composer ? composer->ScenesLoad() : std::vector<std::string>{};
    // The old screen's unload is queued before the new screen's load.
    if (engine::Scene* ativa = engine::SceneManager::GetActiveScene())
        engine::SceneManager::UnloadSceneAsync(ativa->Path());
    engine::SceneManager::LoadSceneAdditive(scene);
}

void TelaManager::LoadPopupScene(const std::string& scene)
{
    if (Contem(previousTela.Valor(), scene))
        return;
    previousTela->push_back(scene);
    engine::SceneManager::LoadSceneAdditive(scene);
}

void TelaManager::Voltar()
{
    if (previousTela->empty())
    {
        engine::Log::Warning("Não há Tela para voltar");
        return;
    }
    const std::string tela = previousTela->back();
    previousTela->pop_back();
    // The current composer decides what the popped entry means. With A and then P on the stack and
    // P listed as a pop-up, the first call only unloads P and the second loads A.
    if (zunko::TelaComposer* composer = telaComposer.Valor().Get(); composer && composer->IsPopopScene(tela))
    {
        engine::SceneManager::UnloadSceneAsync(tela);
        return;
    }
    // Passing true keeps the screen being left off the stack; pushing it would make repeated steps
    // back swap between two screens.
    LoadTela(tela, true);
}

void TelaManager::SetTelaComposer(zunko::TelaComposer* other)
{
    // Stored before UnloadScenes runs, because that method reads the new composer's list from
    // here.
    telaComposer = other;
    if (!mainScene->empty())
    {
        UnloadScenes();
        if (engine::Scene* tela = engine::SceneManager::GetScene(mainScene))
            engine::SceneManager::SetActiveScene(*tela);
    }
    else
        LoadCenaPersistente();
    if (other)
        other->LoadScenes();
}

void TelaManager::LoadCenaPersistente()
{
    engine::SceneManager::LoadSceneAdditive(persistentScene);
}

void TelaManager::UnloadScenes()
{
    if (scenesRemove->empty())
        return;
    const zunko::TelaComposer* composer = telaComposer.Valor().Get();
    const std::vector<std::string> vazia;
    const std::vector<std::string>& novas = composer ? composer->ScenesLoad() : vazia;
    for (const std::string& cena : scenesRemove.Valor())
    {
        // With old extras A and B and new extras B and C, A is unloaded and its name erased, B
        // stays, and LoadScenes then loads only C.
        if (cena.empty() || Contem(novas, cena))
            continue;
        engine::SceneManager::UnloadSceneAsync(cena);
        scenes->erase(std::remove(scenes->begin(), scenes->end(), cena), scenes->end());
    }
    scenesRemove->clear();
}

engine::Handle<TelaComposer> TelaManager::TelaComposer()
{
    return telaComposer;
}

} // namespace zunko
