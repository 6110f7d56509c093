#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace engine
{

struct SurfaceDeleter
{
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
/// An owned SDL surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

} // namespace engine
