#pragma once

#include "game/base/RunValue.h"

namespace zunko
{

struct JogoSaindoTag;
/// The game is quitting: set once by the navigation buttons when the game quits (`BotaoManager::isQuitting`
/// is this value), read by the teardown handlers of every layer, which save once instead of twice.
inline constexpr RunValue<bool, JogoSaindoTag> jogoSaindo{};

} // namespace zunko
