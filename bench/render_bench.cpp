// A frame of 300 tinted, turned sprites drawn through the engine (scene walk, sorting, view test, texture
// cache) against the same 300 drawn with bare SDL calls, on the accelerated renderer when a display is
// there (run under `xvfb-run -a`), else on the software one. Also the time from nothing to the first
// drawn frame: window, renderer, scene and the SVG rasterisation.
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/testing/HeadlessGame.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int spriteCount = 300;
constexpr int width = 1280;
constexpr int height = 720;
const std::string sprite = "art/itens/cenoura.svg";

std::unique_ptr<engine::Graphics> MakeGraphics()
{
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0"); // measure drawing, not the display's rate
    try
    {
        return engine::Graphics::CreateWindowed(width, height, "render_bench", true);
    }
    catch (const std::exception&)
    {
        return engine::Graphics::CreateHeadless(width, height);
    }
}

engine::Graphics& Shared()
{
    static std::unique_ptr<engine::Graphics> graphics = MakeGraphics();
    return *graphics;
}

struct Placement
{
    engine::Vector2 position;
    float rotation;
    engine::Color tint;
};

std::vector<Placement> Placements()
{
    engine::Random::Seed(7);
    std::vector<Placement> out;
    for (int i = 0; i < spriteCount; ++i)
        out.push_back({{engine::Random::Range(-4.5f, 4.5f), engine::Random::Range(-2.5f, 2.5f)},
                       engine::Random::Range(0.0f, 360.0f),
                       {engine::Random::Range(0.5f, 1.0f), engine::Random::Range(0.5f, 1.0f),
                        engine::Random::Range(0.5f, 1.0f), 1}});
    return out;
}

/// The scene: a camera showing 9.6 units across and 300 sprites of 0.8 units.
void Populate(engine::testing::HeadlessGame& game)
{
    auto& camera = game.TestScene().CreateObject("Camera").AddComponent<engine::Camera>();
    camera.GetGameObject().tag = "MainCamera";
    camera.orthographicSize = 4.8f * height / width;
    int order = 0;
    for (const Placement& p : Placements())
    {
        auto& object = game.TestScene().CreateObject("Sprite");
        object.GetTransform().SetPosition(p.position);
        object.GetTransform().SetLocalRotation(p.rotation);
        auto& r = object.AddComponent<engine::SpriteRenderer>(sprite, engine::Vector2{0.8f, 0.8f});
        r.color = p.tint;
        r.sortingOrder = order++ % 7;
    }
}

void EngineFrame(benchmark::State& state)
{
    engine::Graphics& graphics = Shared();
    engine::testing::HeadlessGame game;
    Populate(game);
    game.GetEngine().Draw();
    for (auto _ : state)
    {
        game.GetEngine().Draw();
        graphics.Present();
    }
    state.SetLabel(graphics.RendererName());
    state.SetItemsProcessed(state.iterations() * spriteCount);
}

void BareSdlFrame(benchmark::State& state)
{
    engine::Graphics& graphics = Shared();
    SDL_Renderer* renderer = graphics.Renderer();
    float ppu = height / (2 * 4.8f * height / width);
    float side = 0.8f * ppu;
    // The same texture the engine uses: rasterised once at the drawn size.
    const auto* texture = graphics.Textures().Get(sprite, side, side);
    if (!texture)
    {
        state.SkipWithError("art/itens/cenoura.svg not found (set ZUNKO_ASSETS)");
        return;
    }
    struct Draw
    {
        SDL_FRect dst;
        double angle;
        SDL_Color tint;
    };
    std::vector<Draw> draws;
    for (const Placement& p : Placements())
        draws.push_back({{width / 2.0f + p.position.x * ppu - side / 2,
                          height / 2.0f - p.position.y * ppu - side / 2, side, side},
                         -p.rotation,
                         engine::drawing::ToSDL(p.tint)});
    for (auto _ : state)
    {
        SDL_SetRenderDrawColor(renderer, 48, 77, 120, 255);
        SDL_RenderClear(renderer);
        for (const Draw& d : draws)
        {
            SDL_SetTextureColorMod(texture->texture, d.tint.r, d.tint.g, d.tint.b);
            SDL_SetTextureAlphaMod(texture->texture, 255);
            SDL_RenderCopyExF(renderer, texture->texture, nullptr, &d.dst, d.angle, nullptr, SDL_FLIP_NONE);
        }
        graphics.Present();
    }
    state.SetLabel(graphics.RendererName());
    state.SetItemsProcessed(state.iterations() * spriteCount);
}

void StartToFirstFrame(benchmark::State& state)
{
    for (auto _ : state)
    {
        auto graphics = MakeGraphics();
        engine::testing::HeadlessGame game;
        Populate(game);
        game.GetEngine().Draw();
        graphics->Present();
        state.SetLabel(graphics->RendererName());
    }
}

BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BareSdlFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
} // namespace

BENCHMARK_MAIN();
