#include "engine/ui/Image.h"

#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{
namespace
{
/// Where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdge(float degrees)
{
    float r = degrees * math::DegToRad;
    Vector2 d{std::cos(r), std::sin(r)};
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * t;
}

/// The sector of the unit square swept from `start` by `sweep` degrees (negative: clockwise), as a fan:
/// the centre, then points along the edge. Corners are included so that each piece is straight.
std::vector<Vector2> Sector(float start, float sweep)
{
    std::vector<Vector2> points{{0.5f, 0.5f}, SquareEdge(start)};
    float end = start + sweep;
    float dir = sweep < 0 ? -1.0f : 1.0f;
    // Corners lie at 45° + k·90°.
    float k = dir > 0 ? std::floor((start - 45) / 90) + 1 : std::ceil((start - 45) / 90) - 1;
    for (float corner = 45 + k * 90; dir * (end - corner) > 0; corner += dir * 90)
        points.push_back(SquareEdge(corner));
    points.push_back(SquareEdge(end));
    return points;
}
} // namespace

void Image::SetNativeSize()
{
    Vector2 natural = TextureCache::NaturalSize(sprite);
    if (natural.x <= 0 || natural.y <= 0)
        return;
    if (auto* rect = GetRectTransform())
        rect->SetSize(natural);
}

void Image::DrawUI(const UIDrawContext& context)
{
    Color tint = color;
    tint.a *= context.alpha;
    if (tint.a <= 0)
        return;
    Rect r = context.rect;
    float amount = type == Type::FILLED ? math::Clamp01(fillAmount) : 1.0f;
    if (amount <= 0 || r.width <= 0 || r.height <= 0)
        return;

    const TextureCache::Texture* texture = nullptr;
    if (!sprite.empty())
    {
        Vector2 natural = TextureCache::NaturalSize(sprite);
        if (natural.x <= 0 || natural.y <= 0)
            return;
        if (preserveAspect)
        {
            float scale = std::min(r.width / natural.x, r.height / natural.y);
            Vector2 fit = natural * scale;
            r = {r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
        }
        float widthPx = std::hypot(context.toScreen.a, context.toScreen.b) * r.width;
        float heightPx = std::hypot(context.toScreen.c, context.toScreen.d) * r.height;
        texture = context.graphics.Textures().Get(sprite, widthPx, heightPx);
        if (!texture)
            return;
    }

    if (type == Type::FILLED && fillMethod == FillMethod::RADIAL360 && amount < 1)
    {
        static constexpr float starts[4] = {-90, 0, 90, 180};
        float start = starts[std::clamp(fillOrigin, 0, 3)];
        std::vector<Vector2> unit = Sector(start, (fillClockwise ? -360.0f : 360.0f) * amount);
        std::vector<Vector2> points, uv;
        for (Vector2 u : unit)
        {
            points.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
            uv.push_back({u.x, 1 - u.y});
        }
        drawing::Polygon(context.renderer, texture ? texture->texture : nullptr, points.data(),
                         texture ? uv.data() : nullptr, static_cast<int>(points.size()), context.toScreen,
                         tint);
        return;
    }

    SDL_Rect source{0, 0, texture ? texture->width : 0, texture ? texture->height : 0};
    if (type == Type::FILLED && amount < 1)
    {
        bool horizontal = fillMethod == FillMethod::HORIZONTAL;
        bool fromEnd = fillOrigin == 1; // right, or top
        int full = horizontal ? source.w : source.h;
        int part = full;
        if (texture)
        {
            // Whole texture rows or columns, so the drawn part matches the picture exactly.
            part = static_cast<int>(std::lround(full * amount));
            if (part <= 0)
                return;
            amount = static_cast<float>(part) / static_cast<float>(full);
        }
        if (horizontal)
        {
            float w = r.width * amount;
            if (fromEnd)
            {
                r.x += r.width - w;
                source.x = full - part;
            }
            r.width = w;
            source.w = part;
        }
        else
        {
            float h = r.height * amount;
            if (fromEnd)
                r.y += r.height - h; // top part of the rectangle = top rows of the texture
            else
                source.y = full - part;
            r.height = h;
            source.h = part;
        }
    }
    if (texture)
        drawing::Texture(context.renderer, texture->texture, &source, r, context.toScreen, tint);
    else
        drawing::Fill(context.renderer, r, context.toScreen, tint);
}

} // namespace engine
