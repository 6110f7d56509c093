#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Handle.h"
#include "game/ui/ClickBounce.h"

#include "game/base/RunValue.h"
#include <string>

namespace zunko
{

/// Restarts a minigame scene in place: the back stack and the main screen stay as they are.
class BotaoRefresh : public engine::Behaviour<BotaoRefresh, ClickBounce>
{
public:
    /// The scene to restart.
    std::string scene;
    engine::Handle<BotaoRefresh> refresh;
    /// A restart is in progress; read by the restarted scene before its refresh button starts.
    static constexpr RunValue<bool, struct BotaoRefreshIsRecomeco> isRecomeco{};

    static bool IsRecomeco() { return isRecomeco; }
    static void SetRecomeco(bool value) { isRecomeco = value; }

    void Init() override;
    void EventoClique() override {}
    void ActionFinishClique() override;
};

} // namespace zunko
