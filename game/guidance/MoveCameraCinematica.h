#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/ui/AbreMensagem.h"

#include "game/base/RunValue.h"
#include <string>
#include <vector>

namespace zunko
{

class SceneTransaction;

/// The camera of a comic strip: glides between the strip's panels, one press of an arrow at a time; one
/// press past the last panel leaves the comic through its transition.
class MoveCameraCinematica : public engine::Behaviour<MoveCameraCinematica>, public AbreMensagem
{
public:
    /// The transition run after the last panel; optional.
    engine::Handle<SceneTransaction> sceneTransaction;
    /// The camera's local position for each panel, in reading order.
    std::vector<engine::Vector2> mapaDoGibi;
    /// The current panel; its value in the scene is the first panel shown.
    int indice = 0;
    /// A glide may start.
    bool move = false;
    /// Seconds of one glide.
    float tempoMovimento = 0.5f;

    /// The live instance, or nullptr.
    static MoveCameraCinematica* FindMe();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// `dir` is −1 (back) or +1 (forward).
    void MoveCamera(int dir);
    void LerMensagem(engine::GameObject& go, const std::string& msg) override;

private:
    engine::Routine Abertura();

    static constexpr RunValue<engine::Handle<MoveCameraCinematica>, struct MoveCameraCinematicaThis> _this{};
};

} // namespace zunko
