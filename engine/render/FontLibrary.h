#pragma once

#include <SDL2/SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>

namespace engine
{

/// Fonts found through fontconfig, opened once per file and pixel size. The game's family is
/// "Comic Neue" (fonts-comic-neue); "DejaVu Sans" stands in when a family is missing. Colour emoji come
/// from "Noto Color Emoji", a fixed 128 px bitmap strike that callers scale.
class FontLibrary
{
public:
    static constexpr const char* DefaultFamily = "Comic Neue";
    static constexpr const char* FallbackFamily = "DejaVu Sans";
    /// Height of the emoji strike in pixels.
    static constexpr int EmojiStrike = 128;

    FontLibrary() = default;
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    /// A font of `family` (empty: the default family) at `pixelSize`, drawing glyph outlines `outline`
    /// pixels wide when above 0; nullptr when no font at all is found.
    TTF_Font* Get(const std::string& family, bool bold, int pixelSize, int outline = 0);
    /// The emoji font, or nullptr when it is not installed.
    TTF_Font* Emoji();

    /// The file fontconfig gives for a family and weight; empty when the match is another family.
    static std::string FindFile(const std::string& family, bool bold);

private:
    std::string FileFor(const std::string& family, bool bold);

    std::map<std::pair<std::string, bool>, std::string> files;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts;
    TTF_Font* emoji = nullptr;
    bool emojiTried = false;
};

} // namespace engine
