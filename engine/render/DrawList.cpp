/*
 * Records a frame's drawing as commands, compares the recording with another one, and issues it on
 * an SDL renderer. Recording appends commands, puts geometry into shared vertex and index arrays,
 * and keeps a running count of covered pixels. While the current target has the view's size,
 * shapes wholly outside the view are dropped, so SetView and Target must come before the drawing
 * they govern. Replay changes nothing in the list, so one recording can be replayed and compared
 * repeatedly.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine
{
namespace
{
bool Same(const SDL_Rect& a, const SDL_Rect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(const SDL_FRect& a, const SDL_FRect& b)
{
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}
bool Same(SDL_Color a, SDL_Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}
bool Same(const SDL_Vertex& a, const SDL_Vertex& b)
{
    return a.position.x == b.position.x && a.position.y == b.position.y && Same(a.color, b.color) &&
           a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y;
}

// Leaves out dst and angle, which the callers compare exactly or within a tolerance, and area,
// which does not affect the picture. The source rectangle counts only when there is one.
bool SameApartFromPlace(const DrawList::Command& a, const DrawList::Command& o)
{
    return a.kind == o.kind && a.whole == o.whole && a.hasSource == o.hasSource && a.turned == o.turned &&
           a.flip == o.flip && a.texture == o.texture && (!a.hasSource || Same(a.source, o.source)) &&
           Same(a.color, o.color) && a.firstVertex == o.firstVertex && a.vertexCount == o.vertexCount &&
           a.firstIndex == o.firstIndex && a.indexCount == o.indexCount && a.opaque == o.opaque &&
           a.exact == o.exact;
}

bool Close(float a, float b, float tolerance)
{
    return std::fabs(a - b) <= tolerance;
}
} // namespace

bool DrawList::Command::operator==(const Command& o) const
{
    return SameApartFromPlace(*this, o) && Same(dst, o.dst) && angle == o.angle;
}

bool DrawList::Matches(const DrawList& o, float tolerance) const
{
    // Without a tolerance the exact comparison decides, angles and vertex positions included.
    if (tolerance <= 0)
        return *this == o;
    if (commands.size() != o.commands.size() || indices != o.indices || vertices.size() != o.vertices.size())
        return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        const Command& a = commands[i];
        const Command& b = o.commands[i];
        // Compares all four edges rather than position and size, so errors cannot add up: with a
        // tolerance of 0.5, x and width both off by 0.4 put the right edge 0.8 away, and the lists
        // differ.
        if (!SameApartFromPlace(a, b) || !Close(a.dst.x, b.dst.x, tolerance) ||
            !Close(a.dst.y, b.dst.y, tolerance) || !Close(a.dst.x + a.dst.w, b.dst.x + b.dst.w, tolerance) ||
            !Close(a.dst.y + a.dst.h, b.dst.y + b.dst.h, tolerance))
            return false;
        // A turn moves the corners by the angle times the half diagonal.
        const double radius = std::hypot(a.dst.w, a.dst.h) / 2;
        // A 300 x 400 picture has a half diagonal of 250, so a difference of 0.1 degrees moves its
        // corners by about 0.44 pixels and passes a tolerance of 0.5.
        if (std::fabs(a.angle - b.angle) * 3.14159265358979 / 180.0 * radius > tolerance)
            return false;
    }
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        const SDL_Vertex &a = vertices[i], &b = o.vertices[i];
        if (!Same(a.color, b.color) || a.tex_coord.x != b.tex_coord.x || a.tex_coord.y != b.tex_coord.y ||
            !Close(a.position.x, b.position.x, tolerance) || !Close(a.position.y, b.position.y, tolerance))
            return false;
    }
    return true;
}

// The view size survives, so it need not be set again for each frame. A new recording starts on
// the screen, hence onView goes back to true.
void DrawList::Clear()
{
    commands.clear();
    vertices.clear();
    indices.clear();
    onView = true;
    covered = 0;
}

bool DrawList::operator==(const DrawList& o) const
{
    return commands == o.commands && indices == o.indices && vertices.size() == o.vertices.size() &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(),
                      [](const SDL_Vertex& a, const SDL_Vertex& b) { return Same(a, b); });
}

void DrawList::SetView(int width, int height)
{
    viewWidth = width;
    viewHeight = height;
}

// With no view size set, or on a target of another size, this answers false and the shape is kept.
bool DrawList::Outside(float minX, float minY, float maxX, float maxY) const
{
    // Touching the edge covers no pixel.
    return onView && viewWidth > 0 && viewHeight > 0 &&
           !(minX < static_cast<float>(viewWidth) && maxX > 0 && minY < static_cast<float>(viewHeight) &&
             maxY > 0);
}

// Each side is held at zero separately, so a rectangle that misses the view on both axes does not
// yield a positive product of two negatives. On a 100 x 100 view, x from -10 to 50 and y from 0 to
// 20 give 50 x 20 = 1000.
double DrawList::Clipped(float minX, float minY, float maxX, float maxY) const
{
    if (onView && viewWidth > 0 && viewHeight > 0)
    {
        minX = std::max(minX, 0.0f);
        minY = std::max(minY, 0.0f);
        maxX = std::min(maxX, static_cast<float>(viewWidth));
        maxY = std::min(maxY, static_cast<float>(viewHeight));
    }
    return std::max(0.0f, maxX - minX) * static_cast<double>(std::max(0.0f, maxY - minY));
}

void DrawList::Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* dst, double angle,
                    int flip, bool turned, SDL_Color mod, bool opaque)
{
    Command c;
    c.kind = Command::Kind::COPY;
    c.texture = texture;
    c.hasSource = source != nullptr;
    if (source)
        c.source = *source;
    c.whole = dst == nullptr;
    c.turned = turned;
    // Replay ignores angle and flip for an unturned copy; zeroing them keeps such leftovers from
    // making two equal frames compare as different.
    c.angle = turned ? angle : 0;
    c.flip = turned ? flip : 0;
    c.color = mod;
    if (dst)
    {
        c.dst = *dst;
        // The turned rectangle's bounds, about its centre as SDL turns it.
        const double r = angle * 3.14159265358979 / 180.0;
        const float cx = dst->x + dst->w / 2, cy = dst->y + dst->h / 2;
        // Half the width and height of the box around the turned rectangle: 40 x 20 turned by 90
        // degrees gives 10 and 20.
        const float hw = turned ? static_cast<float>(std::fabs(dst->w / 2 * std::cos(r)) +
                                                     std::fabs(dst->h / 2 * std::sin(r)))
                                : dst->w / 2;
        const float hh = turned ? static_cast<float>(std::fabs(dst->w / 2 * std::sin(r)) +
                                                     std::fabs(dst->h / 2 * std::cos(r)))
                                : dst->h / 2;
        if (Outside(cx - hw, cy - hh, cx + hw, cy + hh))
            return;
        // A turned picture covers its own area, not its bounds'.
        const double bounds = 4.0 * hw * hh;
        // Scales the visible part of the bounds by the share the picture fills. A 40 x 20 picture
        // at 45 degrees has bounds of about 42.4 x 42.4 = 1800, so its share is 800 / 1800 and,
        // fully in view, its area is 800. When the bounds are cut by the view's edge the result is
        // an estimate.
        c.area = bounds > 0 ? Clipped(cx - hw, cy - hh, cx + hw, cy + hh) *
                                  (static_cast<double>(dst->w) * dst->h / bounds)
                            : 0;
        // A tint alpha below 255 lets the background through even where the texels are solid, so
        // blending must stay on.
        c.opaque = opaque && mod.a == 255;
        if (!turned)
        {
            int tw = 0, th = 0;
            if (!source)
                SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
            const int sw = source ? source->w : tw, sh = source ? source->h : th;
            // One texel per pixel needs both an equal size and a whole-pixel position; at x = 10.5
            // each pixel would straddle two texels and filtering would matter.
            c.exact = dst->w == static_cast<float>(sw) && dst->h == static_cast<float>(sh) &&
                      dst->x == std::floor(dst->x) && dst->y == std::floor(dst->y);
        }
        // Only an unturned, opaque copy over the whole view can hide earlier drawing; a turned one
        // may leave corners open even when its bounds cover everything.
        if (c.opaque && !turned && onView && viewWidth > 0 && dst->x <= 0 && dst->y <= 0 &&
            dst->x + dst->w >= static_cast<float>(viewWidth) &&
            dst->y + dst->h >= static_cast<float>(viewHeight))
        {
            // Nothing drawn on the screen so far shows through.
            auto first = commands.end();
            // Stops just behind the latest TARGET: commands before it may draw elsewhere, and the
            // switch itself has to stay.
            while (first != commands.begin() && std::prev(first)->kind != Command::Kind::TARGET)
                --first;
            for (auto it = first; it != commands.end(); ++it)
                covered -= it->area;
            // Vertices and indices of dropped geometry remain in their arrays, so the offsets held
            // by the remaining commands still hold.
            commands.erase(first, commands.end());
        }
        covered += c.area;
    }
    else
    {
        int w = 0, h = 0;
        SDL_Texture* target = nullptr;
        // A copy without dst fills the current target, which the latest TARGET command names. If
        // there is none, or it names the screen, the view size is used.
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if (it->kind == Command::Kind::TARGET)
            {
                target = it->texture;
                break;
            }
        if (target)
            SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
        else
            w = viewWidth, h = viewHeight;
        c.area = static_cast<double>(w) * h;
        covered += c.area;
    }
    commands.push_back(c);
}

void DrawList::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int vertexCount, const int* i,
                        int indexCount)
{
    // Must come before the bounds are taken, since they start from the first vertex.
    if (vertexCount <= 0 || indexCount <= 0)
        return;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    for (int k = 1; k < vertexCount; ++k)
    {
        minX = std::min(minX, v[k].position.x);
        maxX = std::max(maxX, v[k].position.x);
        minY = std::min(minY, v[k].position.y);
        maxY = std::max(maxY, v[k].position.y);
    }
    if (Outside(minX, minY, maxX, maxY))
        return;
    Command c;
    // Sums half the cross product of each index triple, whichever way it winds: (0,0), (10,0),
    // (0,10) adds 50. Parts beyond the view are counted too, and an incomplete last triple is
    // ignored.
    for (int k = 0; k + 2 < indexCount; k += 3)
    {
        const SDL_FPoint &p = v[i[k]].position, &q = v[i[k + 1]].position, &r = v[i[k + 2]].position;
        c.area += std::fabs((q.x - p.x) * (r.y - p.y) - (r.x - p.x) * (q.y - p.y)) / 2.0;
    }
    covered += c.area;
    c.kind = Command::Kind::GEOMETRY;
    c.texture = texture;
    // The offsets are read before the arrays grow. The indices stay relative to this command's own
    // first vertex, because Replay passes SDL a vertex pointer already advanced to it.
    c.firstVertex = static_cast<int>(vertices.size());
    c.vertexCount = vertexCount;
    c.firstIndex = static_cast<int>(indices.size());
    c.indexCount = indexCount;
    vertices.insert(vertices.end(), v, v + vertexCount);
    indices.insert(indices.end(), i, i + indexCount);
    commands.push_back(c);
}

void DrawList::Fill(const SDL_FRect* rect, SDL_Color color)
{
    Command c;
    c.kind = Command::Kind::FILL;
    c.color = color;
    c.whole = rect == nullptr;
    if (rect)
    {
        if (Outside(rect->x, rect->y, rect->x + rect->w, rect->y + rect->h))
            return;
        c.dst = *rect;
        c.area = Clipped(rect->x, rect->y, rect->x + rect->w, rect->y + rect->h);
    }
    else
        c.area = static_cast<double>(viewWidth) * viewHeight;
    // Reached only by fills that are kept; a rectangle outside the view has returned above without
    // being counted.
    covered += c.area;
    commands.push_back(c);
}

void DrawList::Target(SDL_Texture* texture)
{
    Command c;
    c.kind = Command::Kind::TARGET;
    c.texture = texture;
    onView = true;
    if (texture)
    {
        int w = 0, h = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        // A texture of the view's size shares the screen's pixel range, so dropping what lies
        // outside still holds there. On any other size the view's limits say nothing about
        // visibility.
        onView = w == viewWidth && h == viewHeight;
    }
    commands.push_back(c);
}

// A clear is recorded without area, so it does not add to the covered pixels.
void DrawList::ClearTarget(SDL_Color color)
{
    Command c;
    c.kind = Command::Kind::CLEAR;
    c.color = color;
    commands.push_back(c);
}

std::pair<std::size_t, std::size_t> DrawList::OffscreenSpan() const
{
    // Starting at the end makes the span empty when no command targets a texture.
    std::size_t from = commands.size();
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (commands[i].kind == Command::Kind::TARGET && commands[i].texture)
        {
            from = i;
            break;
        }
    std::size_t to = from;
    // Runs on without a break, so the last return to the screen ends the span. TARGET texture,
    // COPY, TARGET screen, FILL gives {0, 3}: the return is included, the fill is not.
    for (std::size_t i = from; i < commands.size(); ++i)
        if (commands[i].kind == Command::Kind::TARGET && !commands[i].texture)
            to = i + 1;
    // Without a return to the screen the span is empty, as leaving it out of a replay would also
    // lose the target switch.
    return {from, to > from ? to : from};
}

bool DrawList::OffscreenMatches(const DrawList& o, float tolerance) const
{
    const auto [from, to] = OffscreenSpan();
    const auto [otherFrom, otherTo] = o.OffscreenSpan();
    // An empty span counts as no match, so a true result means there is off-screen work whose
    // result can be kept.
    if (from == to || to - from != otherTo - otherFrom)
        return false;
    for (std::size_t i = 0; i < to - from; ++i)
    {
        const Command& a = commands[from + i];
        const Command& b = o.commands[otherFrom + i];
        if (a.kind != b.kind || a.texture != b.texture || a.vertexCount != b.vertexCount ||
            a.indexCount != b.indexCount)
            return false;
        // Compared as one-command lists: places within the tolerance, all else equal.
        DrawList x, y;
        x.commands.push_back(a);
        y.commands.push_back(b);
        // The same geometry may start at different offsets in the two lists, for instance after
        // more on-screen shapes in one of them. Each slice is copied to the front of its own list,
        // so both offsets become 0 and only the contents decide.
        x.commands[0].firstVertex = y.commands[0].firstVertex = 0;
        x.commands[0].firstIndex = y.commands[0].firstIndex = 0;
        x.vertices.assign(vertices.begin() + a.firstVertex, vertices.begin() + a.firstVertex + a.vertexCount);
        y.vertices.assign(o.vertices.begin() + b.firstVertex,
                          o.vertices.begin() + b.firstVertex + b.vertexCount);
        x.indices.assign(indices.begin() + a.firstIndex, indices.begin() + a.firstIndex + a.indexCount);
        y.indices.assign(o.indices.begin() + b.firstIndex, o.indices.begin() + b.firstIndex + b.indexCount);
        if (!x.Matches(y, tolerance))
            return false;
    }
    return true;
}

void DrawList::Replay(SDL_Renderer* renderer, std::size_t skipFrom, std::size_t skipTo) const
{
    for (std::size_t i = 0; i < commands.size(); ++i)
    {
        // The default range 0 to 0 skips nothing. An OffscreenSpan can be left out whole because
        // it begins and ends with drawing on the screen.
        if (i >= skipFrom && i < skipTo)
            continue;
        const Command& c = commands[i];
        switch (c.kind)
        {
        case Command::Kind::COPY:
        {
            const SDL_Rect* source = c.hasSource ? &c.source : nullptr;
            // Colour and alpha modulation stay on the texture after a draw, so they are set for
            // every copy; otherwise the tint of an earlier command would carry over.
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            // Cheaper ways to the same pixels: no blending under opaque texels, no filtering one to one.
            if (c.opaque)
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
            if (c.exact)
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeNearest);
            if (c.whole)
                SDL_RenderCopy(renderer, c.texture, source, nullptr);
            else if (c.turned)
                SDL_RenderCopyExF(renderer, c.texture, source, &c.dst, c.angle, nullptr,
                                  static_cast<SDL_RendererFlip>(c.flip));
            else
                SDL_RenderCopyF(renderer, c.texture, source, &c.dst);
            // Puts back blending and, below, linear filtering without asking what was set before,
            // so these have to be the modes the textures normally use.
            if (c.opaque)
                SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
            if (c.exact)
                SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
            break;
        }
        case Command::Kind::GEOMETRY:
            if (c.texture)
            {
                // The colour is in the vertices here, so a tint left on the texture by an earlier
                // COPY is reset to neutral.
                SDL_SetTextureColorMod(c.texture, 255, 255, 255);
                SDL_SetTextureAlphaMod(c.texture, 255);
            }
            SDL_RenderGeometry(renderer, c.texture, vertices.data() + c.firstVertex, c.vertexCount,
                               indices.data() + c.firstIndex, c.indexCount);
            break;
        case Command::Kind::FILL:
            // The draw blend mode is renderer state; it is set here so a translucent fill mixes
            // with what is below.
            SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            if (c.whole)
                SDL_RenderFillRect(renderer, nullptr);
            else
                SDL_RenderFillRectF(renderer, &c.dst);
            break;
        case Command::Kind::TARGET:
            SDL_SetRenderTarget(renderer, c.texture);
            break;
        case Command::Kind::CLEAR:
            SDL_SetRenderDrawColor(renderer, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderClear(renderer);
            break;
        }
    }
}

} // namespace engine
