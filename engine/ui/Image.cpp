/*
 * Draws a UI picture, or a flat colour when no sprite is named, whole or partly filled. DrawUI
 * settles the tint and fill amount, fits the rectangle to the picture and fetches a texture for
 * its size on the output. It then draws either a polygon for a partial radial fill or a rectangle,
 * cropping the rectangle and the texture together for a linear fill.
 */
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

void Image::SetNativeSize()
{
    Vector2 natural = TextureCache::NaturalSize(sprite);
    // Without a usable natural size the rectangle keeps its present size.
    if (natural.x <= 0 || natural.y <= 0)
        return;
    if (auto* rect = GetRectTransform())
        rect->SetSize(natural);
}

void Image::DrawUI(const UIDrawContext& context)
{
    Color tint = material ? material->color : color;
    tint.a *= context.alpha;
    if (tint.a <= 0)
        return;
    Rect r = context.rect;
    const bool radialShader = material && material->shader == shaders::RadialFill;
    // A material turns off the element's own fill settings; only the radial shader then gives a
    // partial picture.
    const bool filled = type == Type::FILLED && !material;
    float amount = radialShader ? shaders::RadialFillAmount(*material)
                   : filled     ? math::Clamp01(fillAmount)
                                : 1.0f;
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
            // The smaller ratio keeps the whole picture inside: a 50x50 picture in a 200x100
            // rectangle gets scale 2, becomes 100x100 and moves 50 to the right.
            float scale = std::min(r.width / natural.x, r.height / natural.y);
            Vector2 fit = natural * scale;
            r = {r.x + (r.width - fit.x) / 2, r.y + (r.height - fit.y) / 2, fit.x, fit.y};
        }
        // The lengths of the transformed axes give the size in output pixels even when the element
        // is rotated.
        float widthPx = std::hypot(context.toScreen.a, context.toScreen.b) * r.width;
        float heightPx = std::hypot(context.toScreen.c, context.toScreen.d) * r.height;
        texture = context.graphics.Textures().Get(sprite, widthPx, heightPx);
        if (!texture)
            return;
    }

    // A full radial fill skips the polygon and is drawn below as a plain rectangle.
    if ((radialShader || (filled && fillMethod == FillMethod::RADIAL360)) && amount < 1)
    {
        static constexpr float starts[4] = {-90, 0, 90, 180};
        float start = radialShader ? 90 : starts[std::clamp(fillOrigin, 0, 3)];
        bool clockwise = radialShader || fillClockwise;
        // The sign of the sweep sets the direction: a clockwise fill of 0.25 sweeps -90 degrees
        // from its start.
        std::vector<Vector2> unit = drawing::UnitSquareSector(start, (clockwise ? -360.0f : 360.0f) * amount);
        std::vector<Vector2> points, uv;
        for (Vector2 u : unit)
        {
            points.push_back({r.x + u.x * r.width, r.y + u.y * r.height});
            // The rectangle's y goes up while texture rows go down, so v is flipped.
            uv.push_back({u.x, 1 - u.y});
        }
        drawing::PicturePolygon(context.renderer, texture, points.data(), texture ? uv.data() : nullptr,
                                static_cast<int>(points.size()), context.toScreen, tint);
        return;
    }

    SDL_Rect source{0, 0, texture ? texture->width : 0, texture ? texture->height : 0};
    if (filled && amount < 1)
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
            // The rectangle must shrink by the rounded share or the picture would stretch: 0.26 of
            // 10 rows becomes 3 rows, so the amount becomes 0.3.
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
            // Filling from the bottom keeps the last texture rows: with 3 of 10 rows, the source
            // starts at row 7 and the rectangle's y stays put.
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
        drawing::Picture(context.renderer, *texture, &source, r, context.toScreen, tint);
    else
        drawing::Fill(context.renderer, r, context.toScreen, tint);
}

} // namespace engine
