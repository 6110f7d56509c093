/*
 * Draws a text as a cached picture aligned in its rectangle. StyleFor turns reference pixels into
 * output pixels, and Rendered looks the picture up by TextRasterizer::Key, with a callback that
 * rasterizes it. PreferredSize and DrawUI both take this path, so equal scale and width lead to
 * the same key. Dividing texture sizes by the scale returns to reference pixels.
 */
#include "engine/ui/Text.h"

#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextRasterizer.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace engine
{
namespace
{
TextStyle StyleFor(const Text& t, float scale, float widthRef)
{
    TextStyle style;
    style.family = t.fontFamily;
    style.bold = t.bold;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(t.fontSize * scale)));
    style.color = t.color;
    // Rounded down so the limit does not pass the rectangle's edge; at least 1, because 0 means no
    // wrapping.
    style.wrapWidth = t.wordWrap ? std::max(1, static_cast<int>(std::floor(widthRef * scale))) : 0;
    style.align = static_cast<int>(t.horizontalAlign);
    style.lineSpacing = t.lineSpacing;
    style.richText = t.richText;
    // A thin outline stays visible: width 1 at scale 0.25 rounds to 0 and is raised to 1.
    style.outline =
        t.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(t.outlineWidth * scale))) : 0;
    style.outlineColor = t.outlineColor;
    return style;
}

const TextureCache::Texture* Rendered(Graphics& graphics, const std::string& text, const TextStyle& style)
{
    return graphics.Textures().Generated(TextRasterizer::Key(text, style), [&]
                                         { return TextRasterizer::Render(text, style, graphics.Fonts()); });
}
} // namespace

Vector2 Text::PreferredSize() const
{
    Graphics* graphics = Graphics::Current();
    if (!graphics || text.empty())
        return {};
    UIFrame frame;
    const Canvas* canvas = nullptr;
    float scale = 1;
    float width = 0;
    if (UISystem::FrameOf(GetGameObject(), frame, &canvas))
    {
        scale = canvas->ScaleFactor();
        width = frame.rect.width;
    }
    const TextureCache::Texture* texture = Rendered(*graphics, text, StyleFor(*this, scale, width));
    if (!texture)
        return {};
    return {texture->width / scale, texture->height / scale};
}

void Text::DrawUI(const UIDrawContext& context)
{
    float alpha = color.a * context.alpha;
    if (text.empty() || alpha <= 0 || context.canvasScale <= 0)
        return;
    float scale = context.canvasScale;
    const TextureCache::Texture* texture =
        Rendered(context.graphics, text, StyleFor(*this, scale, context.rect.width));
    if (!texture)
        return;
    const Rect& r = context.rect;
    // A texture 300 pixels wide at scale 1.5 covers 200 reference pixels.
    float w = texture->width / scale, h = texture->height / scale;
    float x = horizontalAlign == HorizontalAlign::LEFT     ? r.x
              : horizontalAlign == HorizontalAlign::CENTER ? r.x + (r.width - w) / 2
                                                           : r.x + r.width - w;
    // y grows upwards and a rectangle starts at its lower edge, so TOP adds the spare height.
    float y = verticalAlign == VerticalAlign::TOP      ? r.y + r.height - h
              : verticalAlign == VerticalAlign::MIDDLE ? r.y + (r.height - h) / 2
                                                       : r.y;
    // Outlines spill past the rectangle by their width, not into it.
    float pad = outlineWidth > 0 ? std::max(1.0f, std::round(outlineWidth * scale)) / scale : 0;
    // The picture has a margin of `pad` on both sides; shifting by it puts the letters themselves
    // on the edge. Centred text needs no shift, as the margins balance.
    if (horizontalAlign == HorizontalAlign::LEFT)
        x -= pad;
    else if (horizontalAlign == HorizontalAlign::RIGHT)
        x += pad;
    // The colours are already in the picture, so a white tint adds only the fade.
    drawing::Texture(context.renderer, texture->texture, nullptr, {x, y, w, h}, context.toScreen,
                     Color::White().WithAlpha(alpha));
}

} // namespace engine
