/*
 * Hands a starting screen's composer to TelaManager, which calls back LoadScenes to bring in the
 * extra scenes the run does not have yet.
 */
#include "game/base/TelaComposer.h"

#include "engine/scene/SceneManager.h"
#include "game/base/TelaManager.h"

#include <algorithm>

namespace zunko
{

void TelaComposer::Start()
{
    TelaManager::SetTelaComposer(this);
}

void TelaComposer::LoadScenes()
{
    for (const std::string& cena : scenesLoad)
    {
        if (cena.empty())
            continue;
        auto& carregadas = TelaManager::scenes.Valor();
        // Extras kept from the previous screen are still listed here, so they are not loaded a
        // second time.
        if (std::find(carregadas.begin(), carregadas.end(), cena) != carregadas.end())
            continue;
        engine::SceneManager::LoadSceneAdditive(cena);
        carregadas.push_back(cena);
    }
}

bool TelaComposer::IsPopopScene(const std::string& scene) const
{
    return std::find(scenesPopup.begin(), scenesPopup.end(), scene) != scenesPopup.end();
}

} // namespace zunko
