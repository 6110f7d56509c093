#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace engine
{

/// A UTF-8 text in the UI, with `<color=#RRGGBB>…</color>` and `<b>…</b>` markup, wrapped inside its
/// rectangle. Sizes are reference pixels (scaled with the canvas). The rendered picture is cached until
/// the text, size, colour or width changes; alpha changes (fades) cost no new rendering.
class Text : public GraphicBehaviour<Text>
{
public:
    enum class HorizontalAlign
    {
        LEFT,
        CENTER,
        RIGHT
    };
    enum class VerticalAlign
    {
        TOP,
        MIDDLE,
        BOTTOM
    };

    Text() { color = Color::Black(); }
    explicit Text(std::string content, float size = 32) : Text()
    {
        text = std::move(content);
        fontSize = size;
    }

    std::string text;
    /// Empty: "Comic Neue" (DejaVu Sans when missing).
    std::string fontFamily;
    bool bold = false;
    float fontSize = 32;
    float lineSpacing = 1;
    HorizontalAlign horizontalAlign = HorizontalAlign::CENTER;
    VerticalAlign verticalAlign = VerticalAlign::MIDDLE;
    /// Break lines at spaces to fit the rectangle's width (else only at "\n").
    bool wordWrap = true;
    bool richText = true;
    /// Outline width in reference pixels; 0: none.
    float outlineWidth = 0;
    Color outlineColor = Color::Black();

    void SetText(const std::string& value) { text = value; }
    const std::string& GetText() const { return text; }

    /// The size of the laid-out text in reference pixels (needs a Graphics; (0, 0) without one).
    Vector2 PreferredSize() const;

    void DrawUI(const UIDrawContext& context) override;
};

} // namespace engine
