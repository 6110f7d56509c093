/*
 * Turns a styled UTF-8 string into one ARGB surface. Render parses markup into spans, cuts them
 * into tokens, measures these, packs them into lines and blends the glyphs into place. Tokens
 * refer to spans by index and lines to tokens by index, so neither vector may be reordered once a
 * later stage has begun. The measured widths also move the pen while drawing, so both stages must
 * use the same fonts. Key identifies the picture by its inputs: a new style field that affects
 * Render must go in there too.
 */
#include "engine/ui/TextRasterizer.h"

#include "engine/render/FontLibrary.h"
#include "engine/render/Graphics.h"
#include "engine/ui/RichText.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine
{
namespace
{
/// Decodes one UTF-8 code point at `i`; a malformed byte reads as U+FFFD.
std::uint32_t NextCodePoint(const std::string& s, std::size_t& i)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The top bits of the lead byte tell how many bytes follow: 110 one, 1110 two, 11110 three.
    // 0xE2 >> 4 is 14, so two. A stray continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra == 0)
    {
        ++i;
        return c;
    }
    // A sequence cut off by the end of the string counts as malformed, which also keeps the loop
    // below inside the string.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size())
    {
        ++i;
        return 0xFFFD;
    }
    // The mask leaves 5, 4 or 3 payload bits of the lead byte, and each further byte adds 6. For
    // E2 82 AC the value goes 0x2, 0x82, 0x20AC.
    std::uint32_t cp = c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
    {
        unsigned char d = byte(i + static_cast<std::size_t>(k));
        if ((d >> 6) != 2)
        {
            // Only the lead byte is consumed, so a good character starting at the offending byte
            // is still read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (d & 0x3F);
    }
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

// Dropping '\r' makes "\r\n" a single line break.
bool Invisible(std::uint32_t cp)
{
    // Variation selectors and joiners: SDL_ttf draws single glyphs, so sequences show their parts.
    return cp == 0xFE0F || cp == 0xFE0E || cp == 0x200D || cp == '\r';
}

// The unit of layout, which is not split across lines. `span` indexes the list of spans and gives
// the style; `codePoint` is what EMOJI is drawn from, while TEXT and SPACE are measured from
// `text`.
struct Token
{
    enum class Kind
    {
        TEXT,
        SPACE,
        NEWLINE,
        EMOJI
    } kind;
    std::string text;
    std::uint32_t codePoint = 0;
    int span = 0;
    int width = 0;
};

/// Straight-alpha "over" of src onto dst (both ARGB8888), src alpha scaled by `alpha`.
void BlendOver(SDL_Surface* src, SDL_Surface* dst, int x0, int y0, float alpha)
{
    // Owns the converted copy for as long as `src` points to it.
    SurfacePtr converted;
    if (src->format->format != SDL_PIXELFORMAT_ARGB8888)
    {
        converted.reset(SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_ARGB8888, 0));
        if (!converted)
            return;
        src = converted.get();
    }
    for (int y = 0; y < src->h; ++y)
    {
        int dy = y0 + y;
        // Rows and columns outside dst are skipped, so x0 and y0 may be negative.
        if (dy < 0 || dy >= dst->h)
            continue;
        const auto* s =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int x = 0; x < src->w; ++x)
        {
            int dx = x0 + x;
            if (dx < 0 || dx >= dst->w)
                continue;
            Uint32 sp = s[x];
            float sa = ((sp >> 24) & 0xff) / 255.0f * alpha;
            // Skipping clear pixels also keeps `oa` above 0 for the division below.
            if (sa <= 0)
                continue;
            Uint32 dp = d[dx];
            float da = ((dp >> 24) & 0xff) / 255.0f;
            // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75; the colours are weighted
            // 0.5 and 0.25 and divided by 0.75, which keeps the result in straight alpha.
            float oa = sa + da * (1 - sa);
            auto channel = [&](int shift)
            {
                float sc = ((sp >> shift) & 0xff) / 255.0f, dc = ((dp >> shift) & 0xff) / 255.0f;
                float oc = (sc * sa + dc * da * (1 - sa)) / oa;
                return static_cast<Uint32>(std::lround(std::clamp(oc, 0.0f, 1.0f) * 255)) << shift;
            };
            d[dx] =
                (static_cast<Uint32>(std::lround(oa * 255)) << 24) | channel(16) | channel(8) | channel(0);
        }
    }
}

// Scales the glyph to `height` and keeps its proportions: 136 by 128 at height 32 becomes 34 wide.
// On failure it returns nullptr, and Render leaves a gap as wide as the token.
SurfacePtr EmojiGlyph(TTF_Font* emoji, std::uint32_t cp, int height)
{
    SurfacePtr glyph(TTF_RenderGlyph32_Blended(emoji, cp, SDL_Color{255, 255, 255, 255}));
    if (!glyph || glyph->h <= 0)
        return nullptr;
    // SDL_SoftStretchLinear needs both surfaces in the same 32-bit format.
    if (glyph->format->format != SDL_PIXELFORMAT_ARGB8888)
        glyph.reset(SDL_ConvertSurfaceFormat(glyph.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!glyph)
        return nullptr;
    int width = std::max(1, static_cast<int>(std::lround(height * glyph->w / static_cast<float>(glyph->h))));
    SurfacePtr scaled(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!scaled || SDL_SoftStretchLinear(glyph.get(), nullptr, scaled.get(), nullptr) != 0)
        return nullptr;
    return scaled;
}

int EmojiHeight(TTF_Font* font)
{
    return std::max(1, TTF_FontAscent(font));
}
} // namespace

// The alpha of style.color is left out because Render ignores it, so fades keep their key. The
// outline's alpha is included, as it is blended into the picture.
std::string TextRasterizer::Key(const std::string& text, const TextStyle& style)
{
    auto byte = [](float v) { return std::to_string(ToByte(v)); };
    return text + '\x1f' + style.family + '|' + (style.bold ? "b" : "r") + '|' +
           std::to_string(style.pixelSize) + '|' + std::to_string(style.wrapWidth) + '|' +
           std::to_string(style.align) + '|' + byte(style.color.r) + ',' + byte(style.color.g) + ',' +
           byte(style.color.b) + '|' + std::to_string(style.lineSpacing) + '|' +
           (style.richText ? "m" : "p") + '|' + std::to_string(style.outline) + '|' +
           byte(style.outlineColor.r) + ',' + byte(style.outlineColor.g) + ',' + byte(style.outlineColor.b) +
           ',' + byte(style.outlineColor.a);
}

SurfacePtr TextRasterizer::Render(const std::string& text, const TextStyle& style, FontLibrary& fonts)
{
    if (text.empty())
        return nullptr;
    TTF_Font* regular = fonts.Get(style.family, false, style.pixelSize);
    TTF_Font* bold = fonts.Get(style.family, true, style.pixelSize);
    if (!regular)
        return nullptr;
    if (!bold)
        bold = regular;
    TTF_Font* emoji = fonts.Emoji();
    // Only the base colour is made opaque here; an alpha from a colour tag stays in its span and
    // goes into the picture.
    Color base = style.color.WithAlpha(1);
    std::vector<TextSpan> spans = style.richText ? RichText::Parse(text, base, style.bold)
                                                 : std::vector<TextSpan>{{text, base, style.bold}};

    // Tokens: runs of one style and font, single spaces and line breaks.
    std::vector<Token> tokens;
    for (int s = 0; s < static_cast<int>(spans.size()); ++s)
    {
        const std::string& t = spans[static_cast<std::size_t>(s)].text;
        TTF_Font* font = spans[static_cast<std::size_t>(s)].bold ? bold : regular;
        // There is no step here because NextCodePoint moves `i` on by at least one byte. A skipped
        // code point does not end a run: the next character still joins the last TEXT token.
        for (std::size_t i = 0; i < t.size();)
        {
            std::size_t start = i;
            std::uint32_t cp = NextCodePoint(t, i);
            if (Invisible(cp))
                continue;
            // The order of the tests matters, from special to general. A tab becomes one space,
            // and the emoji font is asked only for non-ASCII code points that the span's own font
            // lacks.
            if (cp == '\n')
                tokens.push_back({Token::Kind::NEWLINE, {}, cp, s, 0});
            else if (cp == ' ' || cp == '\t')
                tokens.push_back({Token::Kind::SPACE, " ", cp, s, 0});
            else if (emoji && cp > 0x7f && !TTF_GlyphIsProvided32(font, cp) &&
                     TTF_GlyphIsProvided32(emoji, cp))
                tokens.push_back({Token::Kind::EMOJI, {}, cp, s, 0});
            else if (!tokens.empty() && tokens.back().kind == Token::Kind::TEXT && tokens.back().span == s)
                tokens.back().text += t.substr(start, i - start);
            else
                tokens.push_back({Token::Kind::TEXT, t.substr(start, i - start), cp, s, 0});
        }
    }
    // Taken from the regular font, so emoji in bold spans have the same size as the others.
    int emojiHeight = EmojiHeight(regular);
    for (Token& token : tokens)
    {
        TTF_Font* font = spans[static_cast<std::size_t>(token.span)].bold ? bold : regular;
        if (token.kind == Token::Kind::TEXT || token.kind == Token::Kind::SPACE)
            TTF_SizeUTF8(font, token.text.c_str(), &token.width, nullptr);
        else if (token.kind == Token::Kind::EMOJI)
        {
            int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
            TTF_GlyphMetrics32(emoji, token.codePoint, &minx, &maxx, &miny, &maxy, &advance);
            int strike = std::max(TTF_FontHeight(emoji), 1);
            // The emoji font has its own pixel size, so its advance is scaled: 136 at font height
            // 128 and emojiHeight 32 gives 34.
            token.width = std::max(1, static_cast<int>(std::lround(advance * emojiHeight / float(strike))));
        }
    }

    // Greedy line breaking at spaces.
    struct Line
    {
        std::vector<int> tokens;
        int width = 0;
    };
    // One line exists from the start, so lines.back() is valid for the first word.
    std::vector<Line> lines(1);
    // Spaces since the last word. They join a line only when a word follows them there, so
    // trailing spaces add no width and do not disturb alignment.
    std::vector<int> pending;
    auto isWordPart = [](const Token& t)
    { return t.kind == Token::Kind::TEXT || t.kind == Token::Kind::EMOJI; };
    for (int i = 0; i < static_cast<int>(tokens.size());)
    {
        const Token& t = tokens[static_cast<std::size_t>(i)];
        if (t.kind == Token::Kind::NEWLINE)
        {
            lines.emplace_back();
            pending.clear();
            ++i;
            continue;
        }
        if (t.kind == Token::Kind::SPACE)
        {
            pending.push_back(i++);
            continue;
        }
        // A word may consist of several tokens: `ab<b>cd</b>` is two, and a style change inside it
        // must not allow a break.
        int j = i, wordWidth = 0;
        while (j < static_cast<int>(tokens.size()) && isWordPart(tokens[static_cast<std::size_t>(j)]))
            wordWidth += tokens[static_cast<std::size_t>(j++)].width;
        int spaceWidth = 0;
        for (int p : pending)
            spaceWidth += tokens[static_cast<std::size_t>(p)].width;
        Line* line = &lines.back();
        // With wrapWidth 100, a line of 70, a space of 5 and a word of 30 make 105, so the word
        // starts a new line and the space is dropped. An empty line takes any word, even one wider
        // than the limit, and keeps leading spaces.
        if (style.wrapWidth > 0 && !line->tokens.empty() &&
            line->width + spaceWidth + wordWidth > style.wrapWidth)
        {
            lines.emplace_back();
            line = &lines.back();
        }
        else
        {
            line->tokens.insert(line->tokens.end(), pending.begin(), pending.end());
            line->width += spaceWidth;
        }
        pending.clear();
        for (int k = i; k < j; ++k)
            line->tokens.push_back(k);
        line->width += wordWidth;
        i = j;
    }

    int widest = 0;
    for (const Line& l : lines)
        widest = std::max(widest, l.width);
    // Text made only of spaces and line breaks ends here, since its lines hold no tokens.
    if (widest <= 0)
        return nullptr;
    int pad = std::max(style.outline, 0);
    int lineHeight =
        std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(regular) * style.lineSpacing)));
    // The last line needs the full font height, the others only their step: three lines with step
    // 40, font height 38 and outline 2 give 80 + 38 + 4 = 122.
    int height = static_cast<int>(lines.size() - 1) * lineHeight + TTF_FontHeight(regular) + 2 * pad;
    SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, widest + 2 * pad, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!out)
        return nullptr;
    // On clear pixels BlendOver keeps the glyph's own colour, as the old one has weight 0.
    SDL_FillRect(out.get(), nullptr, 0);

    // Opaque here, because BlendOver applies the outline's alpha; passing it in both places would
    // apply it twice.
    SDL_Color outlineColor = {ToByte(style.outlineColor.r), ToByte(style.outlineColor.g),
                              ToByte(style.outlineColor.b), 255};
    for (std::size_t n = 0; n < lines.size(); ++n)
    {
        const Line& line = lines[n];
        // Lines align within the widest line, not within wrapWidth; Text::DrawUI places the whole
        // block in the rectangle.
        int x = pad + (style.align == 1   ? (widest - line.width) / 2
                       : style.align == 2 ? widest - line.width
                                          : 0);
        int y = pad + static_cast<int>(n) * lineHeight;
        for (int index : line.tokens)
        {
            const Token& t = tokens[static_cast<std::size_t>(index)];
            const TextSpan& span = spans[static_cast<std::size_t>(t.span)];
            if (t.kind == Token::Kind::TEXT)
            {
                // The outline goes first so that the fill covers its inside. Its surface is larger
                // by `pad` on each side, hence the shift back.
                if (pad > 0)
                    if (TTF_Font* o = fonts.Get(style.family, span.bold, style.pixelSize, pad))
                        if (SurfacePtr s{TTF_RenderUTF8_Blended(o, t.text.c_str(), outlineColor)})
                            BlendOver(s.get(), out.get(), x - pad, y - pad, style.outlineColor.a);
                SDL_Color c{ToByte(span.color.r), ToByte(span.color.g), ToByte(span.color.b), 255};
                if (SurfacePtr s{TTF_RenderUTF8_Blended(span.bold ? bold : regular, t.text.c_str(), c)})
                    BlendOver(s.get(), out.get(), x, y, span.color.a);
            }
            else if (t.kind == Token::Kind::EMOJI)
            {
                if (SurfacePtr s = EmojiGlyph(emoji, t.codePoint, emojiHeight))
                {
                    // Lowers the emoji by a tenth of its height: with an ascent of 30 it starts 3
                    // below the line's top.
                    int top = y + TTF_FontAscent(regular) - emojiHeight + emojiHeight / 10;
                    // Centred in its advance, since the scaled picture can have another width. The
                    // alpha of 1 keeps colour tags from affecting emoji.
                    BlendOver(s.get(), out.get(), x + (t.width - s->w) / 2, top, 1);
                }
            }
            x += t.width;
        }
    }
    return out;
}

} // namespace engine
