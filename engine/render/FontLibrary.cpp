/*
 * Turns a family name, weight, pixel size and outline width into an open SDL_ttf font. Get asks
 * FileFor for a file, and FileFor asks FindFile, trying the fallback family if nothing turns up;
 * both remember their results, failures included. Emoji goes to FindFile directly, without a
 * fallback, and tries just once. The build picks one of two FindFile versions: a fixed list of
 * bundled files or a fontconfig query. The library owns the fonts it returns, so it has to be
 * destroyed before TTF_Quit.
 */
#include "engine/render/FontLibrary.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"

#ifndef ZUNKO_BUNDLED_FONTS
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#define ZUNKO_LEAK_CHECKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// Nested rather than joined with the test above, because a preprocessor without __has_feature
// could not parse the call.
#define ZUNKO_LEAK_CHECKS 1
#endif
#endif

#ifdef ZUNKO_LEAK_CHECKS
// fontconfig 2.14 loses a few bytes for good while parsing its configuration, once per process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
#endif

namespace engine
{
namespace
{
std::string Lower(std::string s)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative char values,
    // which UTF-8 bytes can be.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}
} // namespace

FontLibrary::~FontLibrary()
{
    for (auto& [key, font] : fonts)
        TTF_CloseFont(font);
    if (emoji)
        TTF_CloseFont(emoji);
}

#ifdef ZUNKO_BUNDLED_FONTS
// Where there is no fontconfig (the browser), the fonts travel with the game's files.
std::string FontLibrary::FindFile(const std::string& family, bool bold)
{
    const std::string name = Lower(family);
    std::string file;
    if (name == Lower(DefaultFamily))
        file = bold ? "fonts/ComicNeue-Bold.otf" : "fonts/ComicNeue-Regular.otf";
    else if (name == Lower(FallbackFamily))
        file = bold ? "fonts/DejaVuSans-Bold.ttf" : "fonts/DejaVuSans.ttf";
    else if (name == "noto color emoji")
        file = "fonts/NotoColorEmoji.ttf";
    // An unknown family yields an empty name, which FileFor takes as the cue for its fallback.
    if (file.empty())
        return {};
    std::string path = Assets::Path(file);
    if (std::FILE* f = std::fopen(path.c_str(), "rb"))
    {
        std::fclose(f);
        return path;
    }
    return {};
}
#else
std::string FontLibrary::FindFile(const std::string& family, bool bold)
{
    if (!FcInit())
        return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    // fontconfig requires both substitutions before FcFontMatch: first the configured rules, then
    // defaults for whatever the pattern leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    if (match)
    {
        // A font may carry several family names, so each is compared, ignoring case. Asking for
        // "Comic Neue" and being handed "DejaVu Sans" leaves `file` empty.
        FcChar8* matchedFamily = nullptr;
        FcChar8* matchedFile = nullptr;
        // fontconfig always answers with something; only the family asked for counts.
        for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &matchedFamily) == FcResultMatch; ++i)
            if (Lower(reinterpret_cast<const char*>(matchedFamily)) == Lower(family))
            {
                if (FcPatternGetString(match, FC_FILE, 0, &matchedFile) == FcResultMatch)
                    file = reinterpret_cast<const char*>(matchedFile);
                break;
            }
        // The matched strings belong to `match`; `file` already holds its own copy.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}
#endif

std::string FontLibrary::FileFor(const std::string& family, bool bold)
{
    auto key = std::make_pair(family, bold);
    if (auto it = files.find(key); it != files.end())
        return it->second;
    std::string file = FindFile(family, bold);
    if (file.empty() && family != FallbackFamily)
    {
        Log::Warning("Fonte não encontrada: " + family + "; usando " + FallbackFamily);
        file = FindFile(FallbackFamily, bold);
    }
    if (file.empty())
        Log::Warning("Nenhuma fonte encontrada para " + family);
    // Stored under the family asked for, even when the fallback or nothing was found, so the
    // search and its warnings happen once per family and weight.
    files[key] = file;
    return file;
}

TTF_Font* FontLibrary::Get(const std::string& family, bool bold, int pixelSize, int outline)
{
    std::string file = FileFor(family.empty() ? DefaultFamily : family, bold);
    if (file.empty())
        return nullptr;
    // Clamped before the key is built, so sizes 0 and 1 share one font. The key holds the file
    // rather than the family, so two missing families also share the fallback's font.
    pixelSize = std::clamp(pixelSize, 1, 1000);
    outline = std::clamp(outline, 0, 100);
    auto key = std::make_tuple(file, pixelSize, outline);
    if (auto it = fonts.find(key); it != fonts.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font)
        Log::Warning("Não foi possível abrir a fonte " + file + ": " + TTF_GetError());
    else if (outline > 0)
        TTF_SetFontOutline(font, outline); // a font of its own: switching outlines flushes the glyph cache
    // A failed open is stored as nullptr and is not tried again.
    fonts[key] = font;
    return font;
}

TTF_Font* FontLibrary::Emoji()
{
    if (emojiTried)
        return emoji;
    emojiTried = true;
    std::string file = FindFile("Noto Color Emoji", false);
    if (file.empty())
        return nullptr;
    // SDL_ttf picks the bitmap strike nearest the size asked; 109 pt selects the 128 px one.
    emoji = TTF_OpenFont(file.c_str(), 109);
    return emoji;
}

} // namespace engine
