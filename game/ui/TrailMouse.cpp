/*
 * Makes the object follow a held pointer with a ribbon, particles, a turning renderer and a sound.
 * Update drives it all: movement places the object and switches the parts on, while a still or
 * released pointer starts a countdown that switches them off at its end. draggedPos holds the last
 * pointer position and renderPos the screen point that the angle is measured from.
 */
#include "game/ui/TrailMouse.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

#include <cmath>

namespace zunko
{
namespace
{
engine::Vector2 NaTela(const engine::Renderer& r)
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->WorldToScreenPoint(r.GetTransform().Position()) : engine::Vector2{};
}
} // namespace

void TrailMouse::Start()
{
    SetComponentsEnabled(false);
    trail = GetGameObject().GetComponent<engine::TrailRenderer>();
}

void TrailMouse::SetComponentsEnabled(bool on)
{
    LigaDesligaAudio(false);
    if (auto* r = render.Get(); r && r->IsEnabled() != on)
        r->SetEnabled(on);
    if (auto* p = particle.Get(); p && p->IsPlaying() != on)
    {
        if (on)
            p->Play();
        else
            p->Stop();
    }
    if (trail)
    {
        // Coming back on at a new place: no ribbon from wherever the finger last was.
        if (on && !ligados)
            trail->Clear();
        trail->emitting = on;
    }
    ligados = on;
}

void TrailMouse::LigaDesligaAudio(bool on)
{
    engine::AudioSource* audio = audioSource.Get();
    if (!audio)
        return;
    if (on && !audio->IsPlaying())
        Util::PlayAudioSource(*audio);
    else if (!on && audio->IsPlaying())
        audio->Pause();
}

void TrailMouse::SetDesaparecerComponentes(bool value)
{
    // Repeating a value must not restart the countdown: a still pointer asks for it each frame,
    // and the time would never run out.
    if (value == desaparecerComponentes)
        return;
    desaparecerComponentes = value;
    // Without a trail this is 0, which runs out at the first step with a positive delta time.
    time = trail ? trail->time : 0;
}

void TrailMouse::SetEnable(bool on)
{
    SetEnabled(on);
    // Enabling leaves the parts alone; they come on with the next movement.
    if (!on)
        SetComponentsEnabled(false);
}

void TrailMouse::GirarRender()
{
    engine::Renderer* r = render.Get();
    if (!r)
        return;
    // Points from the remembered screen position to the pointer: (10, −10), up and to the right as
    // seen, gives atan2(10, 10), which is 45°.
    const engine::Vector2 d = draggedPos - renderPos;
    // Screen y points down: the angle is taken as the player sees it.
    r->GetTransform().SetLocalRotation(std::atan2(-d.y, d.x) * 57.29578f);
    auxTimeReference += engine::Time::DeltaTime();
    // Renewing the start point only after this interval lets the direction span several frames of
    // movement instead of one.
    if (auxTimeReference > maxTimeUpdadeReference)
    {
        auxTimeReference = 0;
        renderPos = NaTela(*r);
    }
}

void TrailMouse::Update()
{
    using engine::Input;
    if (Input::PointerDownThisFrame())
    {
        // Storing the press position keeps the press itself from counting as movement.
        draggedPos = Input::PointerScreenPosition();
        if (auto* r = render.Get())
            renderPos = NaTela(*r);
    }
    if (Input::PointerUpThisFrame())
    {
        // The sound stops at once on release, while the visible parts wait for the countdown.
        LigaDesligaAudio(false);
        SetDesaparecerComponentes(true);
    }
    else if (Input::IsPointerHeld())
    {
        const engine::Vector2 p = Input::PointerScreenPosition();
        if (p.x != draggedPos.x || p.y != draggedPos.y)
        {
            draggedPos = p;
            if (const engine::Camera* camera = engine::Camera::Main())
                GetTransform().SetPosition(camera->ScreenToWorldPoint(p));
            GirarRender();
            SetComponentsEnabled(true);
            SetDesaparecerComponentes(false);
            // Must follow SetComponentsEnabled, which pauses the sound even when switching the
            // parts on.
            LigaDesligaAudio(true);
        }
        else
            SetDesaparecerComponentes(true);
    }
    if (desaparecerComponentes)
    {
        time -= engine::Time::DeltaTime();
        if (time < 0)
        {
            SetDesaparecerComponentes(false);
            SetComponentsEnabled(false);
        }
    }
}

} // namespace zunko
