/*
 * Swaps screen scenes loaded additively, with strSceneAux naming the one to unload next. Awake
 * opens the first screen, and SetTelaAtual then drives each change through ManagerCenas.
 */
#include "game/screens/CenarioManager.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneManager.h"
#include "game/base/DataBase.h"

namespace zunko
{

const std::map<Ambiente, Tela>& CenarioManager::ApiAmbiente()
{
    static const std::map<Ambiente, Tela> tabela{
        {Ambiente::COZINHA, Tela::COZINHA},
        {Ambiente::PETSHOP, Tela::PETSHOP},
        {Ambiente::QUINTAL, Tela::QUINTAL},
    };
    return tabela;
}

const std::map<Tela, std::string>& CenarioManager::ApiScenes()
{
    static const std::map<Tela, std::string> tabela{
        {Tela::BACKGROUND, "Backgrounds"}, {Tela::PETSHOP, "PetShop"}, {Tela::QUINTAL, "Quintal"},
        {Tela::INICIO, "Inicio"},          {Tela::CORRIDA, "Corrida"}, {Tela::FLIPDOG, "FlipDog"},
        {Tela::MEMORIA, "Memoria"},        {Tela::ZUNKO, "Zunko"},
    };
    return tabela;
}

namespace
{
// A screen missing from the table, such as COZINHA, throws here.
const std::string& NomeDaCena(Tela tela)
{
    const auto& tabela = CenarioManager::ApiScenes();
    auto it = tabela.find(tela);
    if (it == tabela.end())
        throw engine::Error("Tela sem cena");
    return it->second;
}
} // namespace

void CenarioManager::Awake()
{
    instance = this;
    ambiente = DataBase::GetAmbiente();
    tela = Tela::INICIO;
    ManagerCenas();
}

void CenarioManager::OnDestroy()
{
    // A newer instance may have taken the slot in its Awake; destroying the older one must not
    // clear it.
    if (instance == this)
        instance = nullptr;
}

void CenarioManager::SetAmbienteAtual(Ambiente value)
{
    ambiente = value;
    // Throws std::out_of_range for an environment missing from the table, in which case nothing is
    // saved.
    tela = ApiAmbiente().at(value);
    DataBase::SetAmbiente(value);
}

void CenarioManager::SetTelaAtual(Tela value)
{
    tela = value;
    ManagerCenas();
}

// On the first run it loads "Backgrounds" and then "Inicio", which overwrites strSceneAux. A later
// change to CORRIDA therefore unloads "Inicio" and loads "Corrida", while the backgrounds stay.
void CenarioManager::ManagerCenas()
{
    if (tela == Tela::INICIO && strSceneAux.empty())
        LoadSceneAdditive(NomeDaCena(Tela::BACKGROUND));
    else
        UnloadScene();
    LoadSceneAdditive(NomeDaCena(tela));
}

void CenarioManager::LoadSceneAdditive(const std::string& sceneToLoad)
{
    engine::SceneManager::LoadSceneAdditive(sceneToLoad);
    strSceneAux = sceneToLoad;
}

void CenarioManager::UnloadScene()
{
    engine::SceneManager::UnloadSceneAsync(strSceneAux);
}

} // namespace zunko
