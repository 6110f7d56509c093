#pragma once

#include "engine/core/Handle.h"
#include "game/base/RunValue.h"

#include <string>
#include <vector>

namespace zunko
{

class TelaComposer;

/// The screen loader with its back stack. One main screen at a time lies over the persistent scene; pop-ups
/// open over the main screen. Scenes are named by path or by name; a main screen must be given by path. Its
/// state belongs to the run (engine run data): a new engine starts with no screens.
class TelaManager
{
public:
    TelaManager() = delete;

    /// Scenes loaded by composers and not yet unloaded by the loader.
    static constexpr RunValue<std::vector<std::string>, struct TelaManagerScenes> scenes{};
    /// Loaded once, at the first screen of the run, and never unloaded by the loader.
    static const std::string persistentScene;
    /// Path of the current main screen; empty until the first LoadTela.
    static constexpr RunValue<std::string, struct TelaManagerMainScene> mainScene{};
    /// The back stack; the last element is the top.
    static constexpr RunValue<std::vector<std::string>, struct TelaManagerPreviousTela> previousTela{};

    /// Makes `scene` (a path) the main screen. `isVoltando`: the call comes from Voltar and does not push.
    static void LoadTela(const std::string& scene, bool isVoltando);
    /// Opens a pop-up scene over the current main screen, once: a pop-up already on the stack is not
    /// opened again.
    static void LoadPopupScene(const std::string& scene);
    /// One step back: closes the open pop-up, or returns to the previous main screen.
    static void Voltar();

    /// Called by a composer when its screen starts.
    static void SetTelaComposer(zunko::TelaComposer* other);
    static void LoadCenaPersistente();
    /// Unloads the previous screen's extra scenes that the new composer does not list.
    static void UnloadScenes();
    /// The current main screen's composer (empty before the first one starts or once it is gone).
    static engine::Handle<zunko::TelaComposer> TelaComposer();

private:
    static constexpr RunValue<engine::Handle<zunko::TelaComposer>, struct TelaManagerComposer> telaComposer{};
    /// The previous composer's extra scenes, kept as a copy: that composer is usually gone by the time the
    /// new one starts.
    static constexpr RunValue<std::vector<std::string>, struct TelaManagerScenesRemove> scenesRemove{};
};

} // namespace zunko
