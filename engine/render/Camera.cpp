#include "engine/render/Camera.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <vector>

namespace engine
{
namespace
{
std::vector<Camera*>& Live()
{
    static std::vector<Camera*> live;
    return live;
}
void Forget(Camera* camera)
{
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), camera), live.end());
}
} // namespace

Camera::~Camera()
{
    Forget(this);
}

void Camera::OnEnable()
{
    RenderSystem::EnsureInstalled();
    if (std::find(Live().begin(), Live().end(), this) == Live().end())
        Live().push_back(this);
}

void Camera::OnDisable()
{
    Forget(this);
}

Camera* Camera::Main()
{
    Camera* first = nullptr;
    for (Camera* c : Live())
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
    return PixelHeight() / (2.0f * std::max(orthographicSize, 1e-4f));
}

Vector2 Camera::ScreenToWorldPoint(Vector2 pixel) const
{
    Vector2 c = GetTransform().Position();
    float ppu = PixelsPerUnit();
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
    return worldBounds.x <= view.x + view.width && view.x <= worldBounds.x + worldBounds.width &&
           worldBounds.y <= view.y + view.height && view.y <= worldBounds.y + worldBounds.height;
}

} // namespace engine
