#include "engine/render/SpriteRenderer.h"

#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"

#include <cmath>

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
    if (natural.x <= 0 || natural.y <= 0)
        return size;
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
    return TransformedBounds(GetTransform().LocalToWorld(), LocalRect());
}

void SpriteRenderer::Render(const RenderContext& context)
{
    if (!visible || sprite.empty() || color.a <= 0)
        return;
    Rect local = LocalRect();
    if (local.width <= 0 || local.height <= 0)
        return;
    Affine2D toScreen = context.worldToScreen * GetTransform().LocalToWorld();
    float widthPx = std::hypot(toScreen.a, toScreen.b) * local.width;
    float heightPx = std::hypot(toScreen.c, toScreen.d) * local.height;
    const TextureCache::Texture* texture = context.graphics.Textures().Get(sprite, widthPx, heightPx);
    if (!texture)
        return;
    drawing::Texture(context.renderer, texture->texture, nullptr, local, toScreen, color, flipX, flipY);
}

} // namespace engine
