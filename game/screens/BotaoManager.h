#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/base/Hub.h"
#include "game/base/Saida.h"

namespace zunko
{

/// Switches the navigation area between the home button, the back button and neither.
class BotaoManager : public engine::Behaviour<BotaoManager>
{
public:
    engine::Handle<engine::GameObject> botaoHome;
    engine::Handle<engine::GameObject> botaoVoltar;
    /// Set when the game quits; teardown handlers read it to act differently while quitting.
    static constexpr RunValue<bool, JogoSaindoTag> isQuitting = jogoSaindo;

    void Awake() override;
    void Start() override;
    /// The device's back key (Escape), released this frame, quits the game from any screen.
    void Update() override;
    void OnApplicationQuit() override;

    /// Shows the home button only when its web address is configured.
    void SetAsHome();
    void SetAsVoltar();
    void HideAll();
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::BotaoManager> BotaoManager()
{
    return Slot<zunko::BotaoManager>();
}
inline void SetBotaoManager(engine::Handle<zunko::BotaoManager> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
