#pragma once

#include "engine/scene/Component.h"
#include "game/base/Ambiente.h"

#include "game/base/RunValue.h"
#include <map>
#include <string>

namespace zunko
{

/// Screen ids.
enum class Tela
{
    BACKGROUND = 0,
    INICIO = 1,
    ZUNKO = 2,
    QUINTAL = 3,
    PETSHOP = 4,
    COZINHA = 5,
    CORRIDA = 6,
    FLIPDOG = 7,
    MEMORIA = 8
};

/// An older screen switcher that keeps the backgrounds loaded and swaps one screen scene over them. It acts
/// only when a scene holds it; the game's flow goes through TelaManager.
class CenarioManager : public engine::Behaviour<CenarioManager>
{
public:
    using Tela = zunko::Tela;

    /// The last created instance.
    static constexpr RunValue<CenarioManager*, struct CenarioManagerInstance> instance{};

    Ambiente ambiente = Ambiente::QUINTAL;
    Tela tela = Tela::INICIO;
    /// The screen scene loaded last; empty at first.
    std::string strSceneAux;

    /// Environment → screen.
    static const std::map<Ambiente, Tela>& ApiAmbiente();
    /// Screen → scene name (COZINHA has none).
    static const std::map<Tela, std::string>& ApiScenes();

    void Awake() override;
    void OnDestroy() override;

    Ambiente AmbienteAtual() const { return ambiente; }
    /// Saves the environment; loads nothing.
    void SetAmbienteAtual(Ambiente value);
    Tela TelaAtual() const { return tela; }
    void SetTelaAtual(Tela value);

    void ManagerCenas();
    void LoadSceneAdditive(const std::string& sceneToLoad);
    void UnloadScene();
};

} // namespace zunko
