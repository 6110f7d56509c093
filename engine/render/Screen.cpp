/*
 * Answers questions about the picture's size and passes an orientation on to SDL and the current
 * Graphics. Sizes come from the Graphics whenever one exists, so the fallback pair matters only
 * without one.
 */
#include "engine/render/Screen.h"

#include "engine/render/Graphics.h"

namespace engine
{
namespace
{
int fallbackWidth = 1280;
int fallbackHeight = 720;
} // namespace

int Screen::Width()
{
    if (Graphics* g = Graphics::Current())
        return g->Width();
    return fallbackWidth;
}

int Screen::Height()
{
    if (Graphics* g = Graphics::Current())
        return g->Height();
    return fallbackHeight;
}

void Screen::SetOrientation(Orientation orientation)
{
    const bool landscape =
        orientation == Orientation::LANDSCAPE_LEFT || orientation == Orientation::LANDSCAPE_RIGHT;
    SDL_SetHint(SDL_HINT_ORIENTATIONS, orientation == Orientation::LANDSCAPE_RIGHT  ? "LandscapeRight"
                                       : orientation == Orientation::LANDSCAPE_LEFT ? "LandscapeLeft"
                                       : orientation == Orientation::PORTRAIT       ? "Portrait"
                                                                                    : "");
    // Nothing is remembered here: without a Graphics at this moment, only the SDL hint is set.
    if (Graphics* g = Graphics::Current())
        g->SetLandscapeOnly(landscape);
}

void Screen::SetFallbackSize(int width, int height)
{
    // Zero and negative sizes become 1, so dividing by the fallback size stays defined.
    fallbackWidth = width > 0 ? width : 1;
    fallbackHeight = height > 0 ? height : 1;
}

} // namespace engine
