#include "engine/render/Drawing.h"

#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::drawing
{

SDL_Color ToSDL(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void Texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Rect& local,
             const Affine2D& toScreen, Color tint, bool flipX, bool flipY)
{
    if (!texture || tint.a <= 0 || local.width == 0 || local.height == 0)
        return;
    // Texture space runs u right, v down; in the local frame that is +x and -y.
    Vector2 ex{toScreen.a, toScreen.b};
    Vector2 ey{-toScreen.c, -toScreen.d};
    float det = ex.x * ey.y - ex.y * ey.x;
    bool mirror = det < 0;
    if (mirror)
        ex = -ex;
    float w = ex.Length() * std::fabs(local.width);
    float h = ey.Length() * std::fabs(local.height);
    if (w < 0.01f || h < 0.01f)
        return;
    bool fx = (flipX != mirror) != (local.width < 0);
    bool fy = flipY != (local.height < 0);
    Vector2 center = toScreen.Apply(local.Center());
    double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979;
    SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
    SDL_Color c = ToSDL(tint);
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    if (flip == 0 && std::fabs(angle) < 0.01)
    {
        // A picture drawn at its own pixel size (text) stays sharp only on whole pixels.
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        if (!source && std::fabs(w - tw) < 0.01f && std::fabs(h - th) < 0.01f)
        {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
        SDL_RenderCopyF(renderer, texture, source, &dst);
    }
    else
        SDL_RenderCopyExF(renderer, texture, source, &dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
}

void Fill(SDL_Renderer* renderer, const Rect& local, const Affine2D& toScreen, Color color)
{
    if (color.a <= 0)
        return;
    Vector2 corners[4] = {{local.x, local.y},
                          {local.x + local.width, local.y},
                          {local.x + local.width, local.y + local.height},
                          {local.x, local.y + local.height}};
    if (toScreen.b == 0 && toScreen.c == 0)
    {
        Vector2 p0 = toScreen.Apply(corners[0]);
        Vector2 p2 = toScreen.Apply(corners[2]);
        SDL_FRect r{std::fmin(p0.x, p2.x), std::fmin(p0.y, p2.y), std::fabs(p2.x - p0.x),
                    std::fabs(p2.y - p0.y)};
        SDL_Color c = ToSDL(color);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(renderer, &r);
        return;
    }
    Polygon(renderer, nullptr, corners, nullptr, 4, toScreen, color);
}

namespace
{
/// Where a ray from the centre of the unit square at `degrees` leaves it.
Vector2 SquareEdge(float degrees)
{
    float r = degrees * math::DegToRad;
    Vector2 d{std::cos(r), std::sin(r)};
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * t;
}
} // namespace

std::vector<Vector2> UnitSquareSector(float start, float sweep)
{
    std::vector<Vector2> points{{0.5f, 0.5f}, SquareEdge(start)};
    float end = start + sweep;
    float dir = sweep < 0 ? -1.0f : 1.0f;
    // Corners lie at 45° + k·90°.
    float k = dir > 0 ? std::floor((start - 45) / 90) + 1 : std::ceil((start - 45) / 90) - 1;
    for (float corner = 45 + k * 90; dir * (end - corner) > 0; corner += dir * 90)
        points.push_back(SquareEdge(corner));
    points.push_back(SquareEdge(end));
    return points;
}

void Polygon(SDL_Renderer* renderer, SDL_Texture* texture, const Vector2* points, const Vector2* uv,
             int count, const Affine2D& toScreen, Color color)
{
    if (count < 3 || color.a <= 0)
        return;
    SDL_Color c = ToSDL(color);
    std::vector<SDL_Vertex> vertices(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        Vector2 p = toScreen.Apply(points[i]);
        vertices[i].position = {p.x, p.y};
        vertices[i].color = c;
        vertices[i].tex_coord = uv ? SDL_FPoint{uv[i].x, uv[i].y} : SDL_FPoint{0, 0};
    }
    std::vector<int> indices;
    indices.reserve(static_cast<std::size_t>(count - 2) * 3);
    for (int i = 1; i + 1 < count; ++i)
    {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    if (texture)
    {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, vertices.data(), count, indices.data(),
                       static_cast<int>(indices.size()));
}

Affine2D WorldToScreen(Vector2 center, float pixelsPerUnit, int width, int height)
{
    return {pixelsPerUnit,
            0,
            0,
            -pixelsPerUnit,
            width / 2.0f - center.x * pixelsPerUnit,
            height / 2.0f + center.y * pixelsPerUnit};
}

} // namespace engine::drawing
