#pragma once

#include "engine/core/Math.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Transform.h"

#include <SDL2/SDL.h>

#include <vector>

namespace engine
{

/// Low-level drawing shared by the world renderers and the UI. `toScreen` maps a local frame (y up) to
/// screen pixels (y down); `local` is the rectangle to cover in that frame.
namespace drawing
{

SDL_Color ToSDL(Color color);

/// Draws the part `source` (whole texture when nullptr) over `local`, tinted. Rotation and mirroring come
/// from `toScreen`; shear is not drawn.
void Texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Rect& local,
             const Affine2D& toScreen, Color tint, bool flipX = false, bool flipY = false);

/// Draws part `source` (whole when nullptr) of a cached picture, given in the picture's full raster, over
/// `local`: a picture stored without its transparent margins is drawn where those margins would have put it.
void Picture(SDL_Renderer* renderer, const TextureCache::Texture& picture, const SDL_Rect* source,
             const Rect& local, const Affine2D& toScreen, Color tint, bool flipX = false, bool flipY = false);
/// Polygon with a cached picture (or none); `uv` in the picture's full raster.
void PicturePolygon(SDL_Renderer* renderer, const TextureCache::Texture* picture, const Vector2* points,
                    const Vector2* uv, int count, const Affine2D& toScreen, Color color);

/// Later drawing goes into `target` (nullptr: the screen).
void SetTarget(SDL_Renderer* renderer, SDL_Texture* target);
/// The current target cleared to `color`.
void ClearTarget(SDL_Renderer* renderer, SDL_Color color);
/// `color` blended over the whole viewport.
void FillView(SDL_Renderer* renderer, SDL_Color color);
/// `texture` stretched over the whole target, untinted.
void Stretch(SDL_Renderer* renderer, SDL_Texture* texture);
/// Triangles as SDL_RenderGeometry takes them.
void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
              const int* indices, int indexCount);

/// A plain colour rectangle.
void Fill(SDL_Renderer* renderer, const Rect& local, const Affine2D& toScreen, Color color);

/// A convex polygon as a fan from its first point; `uv` (may be nullptr with no texture) gives texture
/// coordinates 0..1 per point, v down.
void Polygon(SDL_Renderer* renderer, SDL_Texture* texture, const Vector2* points, const Vector2* uv,
             int count, const Affine2D& toScreen, Color color);

/// The sector of the unit square (0..1, y up) swept from `startDegrees` (0 = right, 90 = up) by
/// `sweepDegrees` (negative: clockwise), as a fan for Polygon: the centre, then points along the edge, the
/// corners included so each piece is straight.
std::vector<Vector2> UnitSquareSector(float startDegrees, float sweepDegrees);

/// World (y up) to screen pixels (y down) for a view centred on `center`.
Affine2D WorldToScreen(Vector2 center, float pixelsPerUnit, int width, int height);

} // namespace drawing
} // namespace engine
