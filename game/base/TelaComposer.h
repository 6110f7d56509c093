#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace zunko
{

/// Placed in every main screen: names the extra scenes the screen needs and the scenes that open as
/// pop-ups over it.
class TelaComposer : public engine::Behaviour<TelaComposer>
{
public:
    /// Extra scenes loaded additively with this screen; an empty entry is skipped.
    std::vector<std::string> scenesLoad;
    /// Scenes that may open as pop-ups over this screen: Voltar closes them instead of navigating.
    std::vector<std::string> scenesPopup;

    void Start() override;

    void LoadScenes();
    const std::vector<std::string>& ScenesLoad() const { return scenesLoad; }
    /// Exact, case-sensitive comparison.
    bool IsPopopScene(const std::string& scene) const;
};

} // namespace zunko
