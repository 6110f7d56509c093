#pragma once

#include "engine/core/Math.h"

#include <string>
#include <vector>

namespace engine
{

/// A run of text with one style.
struct TextSpan
{
    std::string text;
    Color color;
    bool bold = false;
};

/// The markup of UI texts: `<color=#RRGGBB>` (or #RRGGBBAA, #RGB) … `</color>` and `<b>` … `</b>`, nested.
/// Anything else, including a malformed tag, is shown as written; an unmatched closing tag is dropped.
class RichText
{
public:
    static std::vector<TextSpan> Parse(const std::string& markup, Color baseColor, bool baseBold);
    /// The text without its tags.
    static std::string Strip(const std::string& markup);
    /// Reads "#RRGGBB", "#RRGGBBAA" or "#RGB"; false when malformed.
    static bool ParseColor(const std::string& text, Color& out);
};

} // namespace engine
