/*
 * Deepens the main camera's blur step by step from a routine. The blur handle links the steps:
 * AnimaBlur sets the effect up while the handle is empty and deepens it afterwards, and switching
 * off empties the handle again.
 */
#include "game/ui/FadeBlur.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

void FadeBlur::AnimaBlur()
{
    if (engine::BlurEffect* b = blur.Get())
    {
        ++b->iterations;
        return;
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera)
        return;
    engine::BlurEffect* b = camera->GetGameObject().GetComponent<engine::BlurEffect>();
    // An effect already on the camera is reused, so a second one isn't added after an earlier blur
    // was merely disabled.
    if (!b)
        b = &camera->GetGameObject().AddComponent<engine::BlurEffect>();
    blur = b;
    b->SetEnabled(true);
    b->iterations = 0;
}

engine::Routine FadeBlur::EfeitoBlur(bool ativaBlur)
{
    if (!ativaBlur)
    {
        if (engine::BlurEffect* b = blur.Get())
            b->SetEnabled(false);
        blur.Reset();
        co_return;
    }
    // The first pass only sets the effect up at 0 iterations, hence the inclusive bound: with
    // maxBlur 2 the passes give 0, 1 and 2.
    for (int i = 0; i <= maxBlur; ++i)
    {
        AnimaBlur();
        co_await engine::WaitSeconds{speedFade};
    }
}

void FadeBlur::Blur(bool ativaBlur)
{
    StartRoutine(EfeitoBlur(ativaBlur));
}

void FadeBlur::OnDestroy()
{
    if (engine::BlurEffect* b = blur.Get())
        b->SetEnabled(false);
    blur.Reset();
}

void FadeBlurAoAbrir::Start()
{
    if (auto* fade = GetGameObject().GetComponent<FadeBlur>())
        fade->Blur(true);
}

} // namespace zunko
