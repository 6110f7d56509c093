/*
 * Turns pictures, polygons and rectangles given in a local frame into screen-space SDL drawing. A
 * drawing call asks Sink whether the renderer's frame is being recorded: if so it adds a command
 * to the DrawList, otherwise it makes the SDL calls at once. Unclipped rectangles of texture go
 * through Copy, while shapes with free corners become triangle fans in Geometry. Pictures stored
 * as a crop are first mapped from full-picture coordinates to the texture's own.
 */
#include "engine/render/Drawing.h"

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

namespace engine::drawing
{

SDL_Color ToSDL(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

namespace
{
/// The list being recorded for `renderer`'s frame, or nullptr when drawing goes straight to SDL.
DrawList* Sink(SDL_Renderer* renderer)
{
    Graphics* g = Graphics::Current();
    // Only the renderer of the current Graphics can be recorded; any other one is drawn on
    // directly.
    return g && g->Renderer() == renderer ? g->Recording() : nullptr;
}

void Copy(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* dst,
          double angle, int flip, bool turned, SDL_Color c, bool opaque = false)
{
    if (DrawList* list = Sink(renderer))
    {
        list->Copy(texture, source, dst, angle, flip, turned, c, opaque);
        return;
    }
    // The direct path makes no use of `opaque`; it only lets a recorded copy skip blending or hide
    // earlier commands.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    if (!dst)
        SDL_RenderCopy(renderer, texture, source, nullptr);
    else if (turned)
        SDL_RenderCopyExF(renderer, texture, source, dst, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(renderer, texture, source, dst);
}
} // namespace

void SetTarget(SDL_Renderer* renderer, SDL_Texture* target)
{
    // While recording, the switch has to go into the list too: done at once, it would take effect
    // before the commands recorded ahead of it.
    if (DrawList* list = Sink(renderer))
        list->Target(target);
    else
        SDL_SetRenderTarget(renderer, target);
}

void ClearTarget(SDL_Renderer* renderer, SDL_Color color)
{
    if (DrawList* list = Sink(renderer))
        list->ClearTarget(color);
    else
    {
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer);
    }
}

void FillView(SDL_Renderer* renderer, SDL_Color color)
{
    if (DrawList* list = Sink(renderer))
        list->Fill(nullptr, color);
    else
    {
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, color.a);
        SDL_RenderFillRect(renderer, nullptr);
    }
}

void Stretch(SDL_Renderer* renderer, SDL_Texture* texture)
{
    Copy(renderer, texture, nullptr, nullptr, 0, 0, false, {255, 255, 255, 255});
}

void Geometry(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
              const int* indices, int indexCount)
{
    if (DrawList* list = Sink(renderer))
    {
        list->Geometry(texture, vertices, vertexCount, indices, indexCount);
        return;
    }
    if (texture)
    {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer, texture, vertices, vertexCount, indices, indexCount);
}

namespace
{
void DrawTexture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Rect& local,
                 const Affine2D& toScreen, Color tint, bool flipX, bool flipY, bool opaque)
{
    // Only zero sizes are refused; a negative width or height is valid and mirrors the picture
    // further down.
    if (!texture || tint.a <= 0 || local.width == 0 || local.height == 0)
        return;
    // Texture space runs u right, v down; in the local frame that is +x and -y.
    Vector2 ex{toScreen.a, toScreen.b};
    Vector2 ey{-toScreen.c, -toScreen.d};
    float det = ex.x * ey.y - ex.y * ey.x;
    // SDL can turn and flip a rectangle but takes no matrix, so a mirroring transform is split up:
    // x is reversed here and the flip below makes up for it. The usual y-up to y-down transform,
    // with a = 72 and d = -72, has a positive determinant and is not a mirror.
    bool mirror = det < 0;
    if (mirror)
        ex = -ex;
    float w = ex.Length() * std::fabs(local.width);
    float h = ey.Length() * std::fabs(local.height);
    if (w < 0.01f || h < 0.01f)
        return;
    // Every mirroring toggles the flip, so two cancel out: flipX with a negative width draws the
    // picture unflipped.
    bool fx = (flipX != mirror) != (local.width < 0);
    bool fy = flipY != (local.height < 0);
    Vector2 center = toScreen.Apply(local.Center());
    double angle = std::atan2(ex.y, ex.x) * 180.0 / 3.14159265358979;
    SDL_FRect dst{center.x - w / 2, center.y - h / 2, w, h};
    SDL_Color c = ToSDL(tint);
    int flip = (fx ? SDL_FLIP_HORIZONTAL : 0) | (fy ? SDL_FLIP_VERTICAL : 0);
    // The plain copy cannot flip, so a flip counts as turned even at angle 0.
    const bool turned = !(flip == 0 && std::fabs(angle) < 0.01);
    if (!turned)
    {
        // A picture drawn at its own pixel size (text) stays sharp only on whole pixels.
        int tw = 0, th = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
        // The test is for the whole texture only. Rounding comes before Copy, so the recorded
        // rectangle already has its final place.
        if (!source && std::fabs(w - tw) < 0.01f && std::fabs(h - th) < 0.01f)
        {
            dst.x = std::round(dst.x);
            dst.y = std::round(dst.y);
        }
    }
    Copy(renderer, texture, source, &dst, angle, flip, turned, c, opaque);
}
} // namespace

void Texture(SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Rect* source, const Rect& local,
             const Affine2D& toScreen, Color tint, bool flipX, bool flipY)
{
    // Nothing is known about the texels here, so the copy is never marked opaque.
    DrawTexture(renderer, texture, source, local, toScreen, tint, flipX, flipY, false);
}

void Picture(SDL_Renderer* renderer, const TextureCache::Texture& picture, const SDL_Rect* source,
             const Rect& local, const Affine2D& toScreen, Color tint, bool flipX, bool flipY)
{
    const SDL_Rect& crop = picture.crop;
    const SDL_Rect whole{0, 0, picture.width, picture.height};
    const SDL_Rect s = source ? *source : whole;
    // An uncropped picture needs no mapping and passes on its opaque flag; a cropped one goes
    // through Texture below, which does not.
    if (crop.x == 0 && crop.y == 0 && crop.w == picture.width && crop.h == picture.height)
    {
        DrawTexture(renderer, picture.texture, source, local, toScreen, tint, flipX, flipY, picture.opaque);
        return;
    }
    SDL_Rect kept{};
    // When the requested source lies wholly in the part that was cropped away, there is nothing to
    // draw.
    if (s.w <= 0 || s.h <= 0 || !SDL_IntersectRect(&s, &crop, &kept))
        return;
    // The kept part's place inside `local`: u runs along +x (mirrored by flipX), v down along -y.
    float u0 = static_cast<float>(kept.x - s.x) / static_cast<float>(s.w);
    float u1 = static_cast<float>(kept.x + kept.w - s.x) / static_cast<float>(s.w);
    float v0 = static_cast<float>(kept.y - s.y) / static_cast<float>(s.h);
    float v1 = static_cast<float>(kept.y + kept.h - s.y) / static_cast<float>(s.h);
    // Mirroring swaps the ends as well as the sides: a part from 0.2 to 0.7 moves to 0.3 to 0.8,
    // keeping u0 below u1.
    if (flipX)
        std::tie(u0, u1) = std::make_pair(1 - u1, 1 - u0);
    // v runs down and local y runs up, so the unflipped case is the one that needs turning over.
    if (!flipY)
        std::tie(v0, v1) = std::make_pair(1 - v1, 1 - v0);
    Rect part{local.x + u0 * local.width, local.y + v0 * local.height, (u1 - u0) * local.width,
              (v1 - v0) * local.height};
    // The whole picture drawn unturned at its own size lands on whole pixels (see Texture): so does the part.
    const float w = std::hypot(toScreen.a, toScreen.b) * std::fabs(local.width);
    const float h = std::hypot(toScreen.c, toScreen.d) * std::fabs(local.height);
    if (!source && !flipX && !flipY && toScreen.b == 0 && toScreen.c == 0 && toScreen.a > 0 &&
        toScreen.d < 0 && local.width > 0 && local.height > 0 &&
        std::fabs(w - static_cast<float>(picture.width)) < 0.01f &&
        std::fabs(h - static_cast<float>(picture.height)) < 0.01f)
    {
        // Texture rounds only when it gets no source, and the part is passed with one. So the
        // shift that puts the whole picture's corner on a pixel is worked out here and divided by
        // the scale to get local units; the part, a whole number of pixels from that corner, then
        // lands on pixels as well.
        const Vector2 center = toScreen.Apply(local.Center());
        const float dx = std::round(center.x - w / 2) - (center.x - w / 2);
        const float dy = std::round(center.y - h / 2) - (center.y - h / 2);
        part.x += dx / toScreen.a;
        part.y += dy / toScreen.d;
    }
    // The texture begins at the crop's corner, so picture coordinates are moved by that much.
    const SDL_Rect inTexture{kept.x - crop.x, kept.y - crop.y, kept.w, kept.h};
    Texture(renderer, picture.texture, &inTexture, part, toScreen, tint, flipX, flipY);
}

void PicturePolygon(SDL_Renderer* renderer, const TextureCache::Texture* picture, const Vector2* points,
                    const Vector2* uv, int count, const Affine2D& toScreen, Color color)
{
    // Without a picture or uv there is nothing to clip against; too few points are turned away by
    // Polygon itself.
    if (!picture || !uv || count < 3)
    {
        Polygon(renderer, picture ? picture->texture : nullptr, points, uv, count, toScreen, color);
        return;
    }
    const SDL_Rect& crop = picture->crop;
    const float w = static_cast<float>(picture->width), h = static_cast<float>(picture->height);
    // The crop's limits as fractions of the full picture: x = 50 and w = 100 in a width of 200
    // give 0.25 and 0.75 for u.
    const float lo[2] = {static_cast<float>(crop.x) / w, static_cast<float>(crop.y) / h};
    const float hi[2] = {static_cast<float>(crop.x + crop.w) / w, static_cast<float>(crop.y + crop.h) / h};
    // The convex polygon clipped to the kept part, one side at a time (u and v are affine in the points).
    std::vector<std::pair<Vector2, Vector2>> poly, next;
    for (int i = 0; i < count; ++i)
        poly.emplace_back(points[i], uv[i]);
    // The sides come in the order low u, low v, high u, high v, each working on the output of the
    // one before.
    for (int side = 0; side < 4 && !poly.empty(); ++side)
    {
        const int axis = side % 2;
        const bool low = side < 2;
        auto inside = [&](const Vector2& t)
        {
            const float v = axis == 0 ? t.x : t.y;
            return low ? v >= lo[axis] : v <= hi[axis];
        };
        next.clear();
        for (std::size_t i = 0; i < poly.size(); ++i)
        {
            const auto& a = poly[i];
            const auto& b = poly[(i + 1) % poly.size()];
            const bool ina = inside(a.second), inb = inside(b.second);
            if (ina)
                next.push_back(a);
            if (ina != inb)
            {
                const float edge = low ? lo[axis] : hi[axis];
                const float va = axis == 0 ? a.second.x : a.second.y;
                const float vb = axis == 0 ? b.second.x : b.second.y;
                // Exactly one end is inside, so va and vb differ and the division is sound. From u
                // = 0 to 1 with the edge at 0.25, t is 0.25, and point and uv are both cut there.
                const float t = (edge - va) / (vb - va);
                next.emplace_back(a.first + (b.first - a.first) * t, a.second + (b.second - a.second) * t);
            }
        }
        std::swap(poly, next);
    }
    if (poly.size() < 3)
        return;
    std::vector<Vector2> p, q;
    for (const auto& [point, t] : poly)
    {
        p.push_back(point);
        // Stretches the crop's range to 0 to 1, as the texture holds only that part: with limits
        // 0.25 and 0.75, u = 0.5 stays 0.5 and 0.75 becomes 1.
        q.push_back({(t.x - lo[0]) / (hi[0] - lo[0]), (t.y - lo[1]) / (hi[1] - lo[1])});
    }
    Polygon(renderer, picture->texture, p.data(), q.data(), static_cast<int>(p.size()), toScreen, color);
}

void Fill(SDL_Renderer* renderer, const Rect& local, const Affine2D& toScreen, Color color)
{
    if (color.a <= 0)
        return;
    Vector2 corners[4] = {{local.x, local.y},
                          {local.x + local.width, local.y},
                          {local.x + local.width, local.y + local.height},
                          {local.x, local.y + local.height}};
    // Without shear or turn the result is still an upright rectangle and one fill will do;
    // otherwise it is drawn as an untextured polygon.
    if (toScreen.b == 0 && toScreen.c == 0)
    {
        Vector2 p0 = toScreen.Apply(corners[0]);
        Vector2 p2 = toScreen.Apply(corners[2]);
        // The y axis usually flips on the way to the screen, so either corner may be the upper
        // one.
        SDL_FRect r{std::fmin(p0.x, p2.x), std::fmin(p0.y, p2.y), std::fabs(p2.x - p0.x),
                    std::fabs(p2.y - p0.y)};
        SDL_Color c = ToSDL(color);
        if (DrawList* list = Sink(renderer))
        {
            list->Fill(&r, c);
            return;
        }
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
    // The larger component reaches the edge first: at 45 degrees both are about 0.707, t is 0.707
    // and the point is the corner (1, 1).
    float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * t;
}
} // namespace

std::vector<Vector2> UnitSquareSector(float start, float sweep)
{
    // The centre comes first because Polygon fans out from point 0. Start 90 with sweep -90 gives
    // the centre, (0.5, 1), (1, 1) and (1, 0.5).
    std::vector<Vector2> points{{0.5f, 0.5f}, SquareEdge(start)};
    float end = start + sweep;
    float dir = sweep < 0 ? -1.0f : 1.0f;
    // Corners lie at 45° + k·90°.
    float k = dir > 0 ? std::floor((start - 45) / 90) + 1 : std::ceil((start - 45) / 90) - 1;
    // The strict comparison leaves out a corner that falls on the end angle, which is added after
    // the loop; the start angle is likewise skipped by the choice of k.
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
    // A fan from point 0, so the outline must be convex or fully visible from that point. Five
    // points give (0,1,2), (0,2,3), (0,3,4).
    for (int i = 1; i + 1 < count; ++i)
    {
        indices.push_back(0);
        indices.push_back(i);
        indices.push_back(i + 1);
    }
    Geometry(renderer, texture, vertices.data(), count, indices.data(), static_cast<int>(indices.size()));
}

// Maps `center` to the middle of the output with y turned downwards. For centre (2, 1), 100 pixels
// per unit and 800 x 600 the offsets are 200 and 400, so the centre lands on (400, 300).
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
