/*
 * Converts between output pixels and world units for an orthographic camera, and keeps enabled
 * cameras registered with the render module. Enabling a camera hands it to the module, disabling
 * or destroying it takes it out again, and the main-camera lookup walks the module's list. The
 * conversions and the view test read position, size and screen on each call and store nothing.
 */
#include "engine/render/Camera.h"

#include "engine/Engine.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine
{
Camera::~Camera()
{
    // No module may be left at this point, hence the null check; while one exists, it must not
    // keep a pointer to a dead camera.
    if (RenderModule* m = RenderModule::Current())
        m->Forget(this);
}

void Camera::OnEnable()
{
    Engine::Current().GetModule<RenderModule>().Watch(this);
}

void Camera::OnDisable()
{
    if (RenderModule* m = RenderModule::Current())
        m->Forget(this);
}

Camera* Camera::Main()
{
    RenderModule* module = RenderModule::Current();
    if (!module)
        return nullptr;
    Camera* first = nullptr;
    for (Camera* c : module->Cameras())
    {
        if (!c->IsActiveAndEnabled() || c->IsDestroyMarked())
            continue;
        if (c->GetGameObject().tag == "MainCamera")
            return c;
        if (!first)
            first = c;
    }
    return first;
}

int Camera::PixelWidth() const
{
    return Screen::Width();
}

int Camera::PixelHeight() const
{
    return Screen::Height();
}

float Camera::Aspect() const
{
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

float Camera::PixelsPerUnit() const
{
    // The floor prevents a division by zero. A 720 pixel high output with size 5 gives 72.
    return PixelHeight() / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel) const
{
    Vector2 c = GetTransform().Position();
    float ppu = PixelsPerUnit();
    // Y is subtracted because pixels run down: at 1280 x 720, 72 pixels per unit and a camera at
    // the origin, pixel (712, 288) is world (1, 1).
    return {c.x + (pixel.x - PixelWidth() / 2.0f) / ppu, c.y - (pixel.y - PixelHeight() / 2.0f) / ppu};
}

Vector2 Camera::WorldToScreenPoint(Vector2 world) const
{
    Vector2 c = GetTransform().Position();
    float ppu = PixelsPerUnit();
    return {PixelWidth() / 2.0f + (world.x - c.x) * ppu, PixelHeight() / 2.0f - (world.y - c.y) * ppu};
}

Rect Camera::ViewRect() const
{
    Vector2 c = GetTransform().Position();
    float hw = HalfWidth();
    return {c.x - hw, c.y - orthographicSize, 2 * hw, 2 * orthographicSize};
}

bool Camera::IsVisible(const Rect& worldBounds) const
{
    Rect view = ViewRect();
    // Touching the view's edge shows nothing: strictly inside on both axes.
    return worldBounds.x < view.x + view.width && view.x < worldBounds.x + worldBounds.width &&
           worldBounds.y < view.y + view.height && view.y < worldBounds.y + worldBounds.height;
}

} // namespace engine
