#pragma once

#include <string>
#include <vector>

namespace engine
{

/// What the engine must know of the game it runs, given by the program (or a test) at boot: the engine
/// itself names nothing of any game.
struct GameSettings
{
    /// The save's file inside the data folder.
    std::string saveFileName = "save.sqlite3";
    /// The folder under $XDG_DATA_HOME (or ~/.local/share) when no data folder is given.
    std::string dataFolderName = "engine";
    /// The program beside this one that shows reminders while the game is closed; empty: none.
    std::string companionName;
    /// Drawing layers bottom to top; a renderer's layer is its index here.
    std::vector<std::string> sortingLayers = {"Default"};
};

} // namespace engine
