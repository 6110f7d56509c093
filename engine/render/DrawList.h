#pragma once

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine
{

/// One frame's drawing as plain SDL calls with their arguments: the draw pass records it first, then
/// replays it, so a frame equal to the last one need not be drawn again, and what it would cover can be
/// counted before anything is drawn.
class DrawList
{
public:
    struct Command
    {
        enum class Kind : std::uint8_t
        {
            COPY,     // a texture; `dst` unless `whole`, `angle`/`flip` when `turned`
            GEOMETRY, // triangles of `vertices` by `indices`, textured when `texture` is set
            FILL,     // `color` over `dst`, or over the whole viewport when `whole`
            TARGET,   // later commands draw into `texture` (nullptr: the screen)
            CLEAR,    // the current target cleared to `color`
        };
        Kind kind = Kind::COPY;
        bool whole = false;
        bool hasSource = false;
        bool turned = false;
        int flip = 0;
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};
        SDL_FRect dst{};
        double angle = 0;
        SDL_Color color{255, 255, 255, 255};
        int firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        /// COPY of a picture without a clear pixel at full alpha: drawn without blending (the same result).
        bool opaque = false;
        /// COPY of whole texels onto whole pixels: drawn without filtering (the same result).
        bool exact = false;
        /// Pixels it covers (not compared).
        double area = 0;

        bool operator==(const Command& other) const;
    };

    void Clear();
    bool Empty() const { return commands.empty(); }
    bool operator==(const DrawList& other) const;
    /// Equal but for places and sizes that differ by at most `tolerance` pixels (a turned picture's
    /// corners included): a frame too close to tell apart from `other`.
    bool Matches(const DrawList& other, float tolerance) const;

    /// The screen area (width × height in pixels) commands drawn outside of it are dropped against; 0 × 0
    /// keeps everything.
    void SetView(int width, int height);

    /// A picture; `opaque` when none of its pixels is clear. One that covers the whole screen at full
    /// alpha hides everything drawn before it on the screen, which is dropped.
    void Copy(SDL_Texture* texture, const SDL_Rect* source, const SDL_FRect* dst, double angle, int flip,
              bool turned, SDL_Color mod, bool opaque = false);
    void Geometry(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                  int indexCount);
    void Fill(const SDL_FRect* rect, SDL_Color color);
    void Target(SDL_Texture* texture);
    void ClearTarget(SDL_Color color);

    /// Issues every command on `renderer` in order, but those in [skipFrom, skipTo).
    void Replay(SDL_Renderer* renderer, std::size_t skipFrom = 0, std::size_t skipTo = 0) const;

    /// The commands drawn off the screen (a picture made in a render target, the blur's steps): from the
    /// first target that is not the screen to the return to the screen after it; empty when none.
    std::pair<std::size_t, std::size_t> OffscreenSpan() const;
    /// Both lists' off-screen spans draw the same (within `tolerance` pixels): the targets still hold it.
    bool OffscreenMatches(const DrawList& other, float tolerance) const;

    const std::vector<Command>& Commands() const { return commands; }
    /// Pixels the drawn commands cover on their targets (overlaps counted each time).
    double CoveredPixels() const { return covered; }

private:
    bool Outside(float minX, float minY, float maxX, float maxY) const;
    double Clipped(float minX, float minY, float maxX, float maxY) const;

    std::vector<Command> commands;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    int viewWidth = 0, viewHeight = 0;
    /// Off the screen (a smaller render target) nothing is dropped.
    bool onView = true;
    double covered = 0;
};

} // namespace engine
