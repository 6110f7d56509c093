/*
 * Splits markup into runs of one colour and weight in a single pass. Colours sit on a stack and
 * bold is a depth counter, so a closing tag brings back the style around it. Text gathers in a
 * buffer that is flushed before each style change. Strip joins the runs of the same parser, so
 * both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <cctype>

namespace engine
{
namespace
{
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // std::tolower is undefined for negative values other than EOF, which bytes above 0x7f become
    // where char is signed.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}
} // namespace

bool RichText::ParseColor(const std::string& text, Color& out)
{
    // The # is optional. All digits are checked before any is used, and `out` is written only on
    // success.
    std::string hex = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    for (char c : hex)
        if (HexDigit(c) < 0)
            return false;
    auto pair = [&](std::size_t i) { return (HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])) / 255.0f; };
    if (hex.size() == 3)
    {
        // Multiplying by 17 doubles the digit: 8 becomes 136, which is 0x88.
        out = {HexDigit(hex[0]) * 17 / 255.0f, HexDigit(hex[1]) * 17 / 255.0f, HexDigit(hex[2]) * 17 / 255.0f,
               1};
        return true;
    }
    if (hex.size() == 6 || hex.size() == 8)
    {
        out = {pair(0), pair(2), pair(4), hex.size() == 8 ? pair(6) : 1.0f};
        return true;
    }
    return false;
}

std::vector<TextSpan> RichText::Parse(const std::string& markup, Color baseColor, bool baseBold)
{
    std::vector<TextSpan> spans;
    std::vector<Color> colors{baseColor};
    int boldDepth = baseBold ? 1 : 0;
    std::string current;
    auto flush = [&]
    {
        if (current.empty())
            return;
        // Runs of equal style merge, so `a<b></b>b` gives one span.
        if (!spans.empty() && spans.back().color == colors.back() && spans.back().bold == (boldDepth > 0))
            spans.back().text += current;
        else
            spans.push_back({current, colors.back(), boldDepth > 0});
        current.clear();
    };
    std::size_t i = 0;
    while (i < markup.size())
    {
        if (markup[i] == '<')
        {
            std::size_t close = markup.find('>', i);
            if (close != std::string::npos)
            {
                std::string tag = markup.substr(i + 1, close - i - 1);
                bool handled = true;
                Color c;
                std::string value = tag.size() > 6 ? tag.substr(6) : std::string();
                if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                    value.back() == value.front())
                    value = value.substr(1, value.size() - 2);
                if (tag.rfind("color=", 0) == 0 && ParseColor(value, c))
                {
                    flush();
                    colors.push_back(c);
                }
                else if (tag == "/color")
                {
                    flush();
                    // The base colour stays at the bottom, so colors.back() is valid after surplus
                    // closing tags.
                    if (colors.size() > 1)
                        colors.pop_back();
                }
                else if (tag == "b")
                {
                    flush();
                    ++boldDepth;
                }
                else if (tag == "/b")
                {
                    flush();
                    // Markup cannot switch off a bold base style.
                    if (boldDepth > (baseBold ? 1 : 0))
                        --boldDepth;
                }
                else
                    handled = false;
                if (handled)
                {
                    i = close + 1;
                    continue;
                }
            }
        }
        // Only the '<' of an unknown tag is copied before scanning goes on, so in `1 < 2 <b>` the
        // real tag is still found.
        current += markup[i++];
    }
    flush();
    return spans;
}

std::string RichText::Strip(const std::string& markup)
{
    std::string out;
    for (const TextSpan& s : Parse(markup, {}, false))
        out += s.text;
    return out;
}

} // namespace engine
