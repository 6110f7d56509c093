#pragma once

#include "engine/core/Handle.h"
#include "engine/render/BlurEffect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Deepens the main camera's blur one iteration every `speedFade` seconds up to `maxBlur`, or takes it
/// away at once.
class FadeBlur : public engine::Behaviour<FadeBlur>
{
public:
    int maxBlur = 2;
    /// Seconds per step (game time).
    float speedFade = 1.0f;
    /// The camera's blur effect once found.
    engine::Handle<engine::BlurEffect> blur;

    engine::Routine EfeitoBlur(bool ativaBlur);
    void AnimaBlur();
    /// Starts EfeitoBlur on this component.
    void Blur(bool ativaBlur);
    /// A blur left on by a component that goes away would stay on the camera for good: it is taken away.
    void OnDestroy() override;
};

/// Blurs the world behind a pop-up while it is open: FadeBlur on its object, started when it starts and
/// taken away with the pop-up.
class FadeBlurAoAbrir : public engine::Behaviour<FadeBlurAoAbrir>
{
public:
    void Start() override;
};

} // namespace zunko
