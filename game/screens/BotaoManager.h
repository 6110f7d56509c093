#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

/// Switches the navigation area between the home button, the back button and neither.
class BotaoManager : public engine::Behaviour<BotaoManager>
{
public:
    engine::Handle<engine::GameObject> botaoHome;
    engine::Handle<engine::GameObject> botaoVoltar;
    /// Set when the game quits; teardown handlers read it to act differently while quitting.
    static bool isQuitting;

    void Awake() override;
    void Start() override;
    /// The device's back key (Escape), released this frame, quits the game from any screen.
    void Update() override;
    void OnApplicationQuit() override;

    void SetAsHome();
    void SetAsVoltar();
    void HideAll();
};

} // namespace zunko
