#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <string>

namespace zunko
{

/// Hides the long-lived background while the game's scene is loaded (scenes loaded on top of it too), and
/// shows it for any other scene.
class PersistencyFundoManager : public engine::Behaviour<PersistencyFundoManager>
{
public:
    /// The background; looked up by the name "Fundo" when not set.
    engine::Handle<engine::GameObject> fundo;
    /// The scene in which the background is hidden.
    std::string nomeCenaGame;

    void Awake() override;
    void OnDestroy() override;

private:
    void CenaCarregada(const std::string& nomeCena);

    int inscricao = 0;
};

} // namespace zunko
