/*
 * Draws a sprite as a whole picture, with or without extended edges, or as a radial sector.
 * WorldSize settles the size, LocalRect places it around the pivot, and Bounds, Render and Prepare
 * all start from that rectangle. Render and Prepare derive the pixel size in the same way, so for
 * the same transform both ask TextureCache for the same raster.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine
{

Vector2 SpriteRenderer::Natural() const
{
    if (naturalOf != sprite)
    {
        natural = TextureCache::NaturalSize(sprite);
        naturalOf = sprite;
    }
    return natural;
}

Vector2 SpriteRenderer::WorldSize() const
{
    if (size.x > 0 && size.y > 0)
        return size;
    Vector2 natural = Natural();
    // The aspect needs both sides. An unmeasured picture leaves the size as given, and its missing
    // side then makes Render return early.
    if (natural.x <= 0 || natural.y <= 0)
        return size;
    // With a 400×200 picture, size {2, 0} gives {2, 1} and size {0, 2} gives {4, 2}.
    if (size.x > 0)
        return {size.x, size.x * natural.y / natural.x};
    if (size.y > 0)
        return {size.y * natural.x / natural.y, size.y};
    return natural / pixelsPerUnit;
}

Rect SpriteRenderer::LocalRect() const
{
    Vector2 s = WorldSize();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect SpriteRenderer::Bounds() const
{
    Rect r = LocalRect();
    // Counting the bleed keeps a background in view while only its extension shows.
    const Rect withBleed{r.x - bleed.x, r.y - bleed.y, r.width + 2 * bleed.x, r.height + 2 * bleed.y};
    return TransformedBounds(GetTransform().LocalToWorld(), withBleed);
}

void SpriteRenderer::Render(const RenderContext& context)
{
    const Color tint = material ? material->color : color;
    if (!visible || sprite.empty() || tint.a <= 0)
        return;
    Rect local = LocalRect();
    if (local.width <= 0 || local.height <= 0)
        return;
    const bool radial = material && material->shader == shaders::RadialFill;
    const float amount = radial ? shaders::RadialFillAmount(*material) : 1.0f;
    if (amount <= 0)
        return;
    Affine2D toScreen = context.worldToScreen * GetTransform().LocalToWorld();
    // These are the lengths of the transformed unit axes, so turning the sprite does not by itself
    // ask for another raster.
    float widthPx = std::hypot(toScreen.a, toScreen.b) * local.width;
    float heightPx = std::hypot(toScreen.c, toScreen.d) * local.height;
    const TextureCache::Texture* texture = context.graphics.Textures().Get(sprite, widthPx, heightPx);
    if (!texture)
        return;
    // A partial fill is a sector that starts at 90° and sweeps backwards, by 90° for an amount of
    // 0.25. It returns before any bleed is drawn.
    if (amount < 1)
    {
        std::vector<Vector2> points, uv;
        for (Vector2 u : drawing::UnitSquareSector(90, -360.0f * amount))
        {
            points.push_back({local.x + u.x * local.width, local.y + u.y * local.height});
            // Local y grows upwards and texture v downwards, so the unflipped case is the one that
            // uses 1 - u.y.
            uv.push_back({flipX ? 1 - u.x : u.x, flipY ? u.y : 1 - u.y});
        }
        drawing::PicturePolygon(context.renderer, texture, points.data(), uv.data(),
                                static_cast<int>(points.size()), toScreen, tint);
        return;
    }
    // The extensions first: the picture's own smoothed edge then blends over them, not over the sky.
    if (bleed.x > 0 || bleed.y > 0)
        RenderBleed(context, *texture, local, toScreen);
    drawing::Picture(context.renderer, *texture, nullptr, local, toScreen, tint, flipX, flipY);
}

void SpriteRenderer::Prepare(const RenderContext& context)
{
    Rect local = LocalRect();
    if (sprite.empty() || local.width <= 0 || local.height <= 0)
        return;
    Affine2D toScreen = context.worldToScreen * GetTransform().LocalToWorld();
    context.graphics.Textures().Prepare(sprite, std::hypot(toScreen.a, toScreen.b) * local.width,
                                        std::hypot(toScreen.c, toScreen.d) * local.height);
}

void SpriteRenderer::RenderBleed(const RenderContext& context, const TextureCache::Texture& texture,
                                 const Rect& local, const Affine2D& toScreen) const
{
    const int tw = texture.width, th = texture.height;
    if (tw <= 0 || th <= 0)
        return;
    // Columns of the picture mirrored at each side, at most the whole picture.
    const float bx = std::min(bleed.x, local.width);
    // A 1-unit bleed on a 4-unit-wide picture of 400 columns mirrors 100 of them.
    const int cols =
        std::clamp(static_cast<int>(std::lround(bx / local.width * static_cast<float>(tw))), 1, tw);
    struct Column
    {
        float x, width;
        int sourceX, sourceWidth;
        bool mirrored;
    };
    std::vector<Column> columns{{local.x, local.width, 0, tw, false}}; // the picture itself is drawn after
    if (bx > 0)
    {
        // Mirrored: the outer columns reflected; stretched: the column just inside the edge (the outermost
        // ones are outlines or part-covered by the rasteriser's smoothing).
        const int edge = bleedMirror ? cols : 1;
        // With 100 columns and an inset of 0.01, the result is raised to 2, so the left strip
        // samples column 2 and the right one column 97. The inner min keeps the clamp bounds in
        // order for pictures under three columns wide.
        const int inset = bleedMirror ? 0
                                      : std::clamp(static_cast<int>(bleedInset.x * static_cast<float>(tw)),
                                                   std::min(2, tw - 1), tw - 1);
        columns.push_back({local.x - bx, bx, inset, edge, bleedMirror});
        columns.push_back({local.x + local.width, bx, tw - edge - inset, edge, bleedMirror});
    }
    for (std::size_t i = 0; i < columns.size(); ++i)
    {
        const Column& c = columns[i];
        const Rect piece{c.x, local.y, c.width, local.height};
        // Index 0 is the picture's own span: it is not drawn here but still gets its top and
        // bottom strips. The side columns get them too, which fills the corners.
        if (i > 0)
        {
            // With flipX off, reversing a mirrored strip puts column 0 against the left edge, so
            // the seam matches. A single stretched column looks the same either way.
            const SDL_Rect source{c.sourceX, 0, c.sourceWidth, th};
            drawing::Picture(context.renderer, texture, &source, piece, toScreen,
                             material ? material->color : color, !flipX, flipY);
        }
        if (bleed.y <= 0)
            continue;
        // The top and bottom rows, stretched: skies and floors go on as they end. The outermost rows are
        // part-covered by the rasteriser's smoothing, so a row just inside is taken.
        const int inset =
            std::clamp(static_cast<int>(bleedInset.y * static_cast<float>(th)), std::min(2, th - 1), th - 1);
        const SDL_Rect top{c.sourceX, inset, c.sourceWidth, 1};
        const SDL_Rect bottom{c.sourceX, th - 1 - inset, c.sourceWidth, 1};
        drawing::Picture(context.renderer, texture, &top, {c.x, local.y + local.height, c.width, bleed.y},
                         toScreen, material ? material->color : color, c.mirrored != flipX, false);
        drawing::Picture(context.renderer, texture, &bottom, {c.x, local.y - bleed.y, c.width, bleed.y},
                         toScreen, material ? material->color : color, c.mirrored != flipX, false);
    }
}

} // namespace engine
