// Every game test boots its engine with the game's settings (save file, drawing layers…), as the program
// does.
#include "engine/testing/HeadlessGame.h"
#include "game/scenes/Cenas.h"

#include <gtest/gtest.h>

namespace
{
class ConfiguracaoDoJogo : public ::testing::Environment
{
public:
    void SetUp() override
    {
        engine::testing::HeadlessGame::SetDefaultGameSettings(zunko::ConfiguracaoDoJogo());
    }
};

const auto* const registrada = ::testing::AddGlobalTestEnvironment(new ConfiguracaoDoJogo);
} // namespace
