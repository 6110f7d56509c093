/*
 * Gives the drawing tests a small offscreen screen whose pixels can be read back. `SetUp` makes a
 * temporary folder, fills it with plain pictures and points the engine's assets at it before
 * creating the graphics; `TearDown` undoes this. A test adds a camera and objects to the scene,
 * then calls `Draw` and compares the returned colour with `Near`. Failures can be made readable
 * with `Describe`.
 */
#pragma once

#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/HeadlessGame.h"

#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace render_test
{

// Ignores alpha. The default tolerance is about 20 steps out of 255, enough for rounding and soft
// edges but far less than the gap between the colours below.
inline bool Near(engine::Color a, engine::Color b, float tolerance = 0.08f)
{
    return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
           std::fabs(a.b - b.b) <= tolerance;
}

inline std::string Describe(engine::Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

constexpr engine::Color RED{1, 0, 0, 1};
constexpr engine::Color GREEN{0, 1, 0, 1};
constexpr engine::Color BLUE{0, 0, 1, 1};
constexpr engine::Color GREY{0.5f, 0.5f, 0.5f, 1};

/// A headless 200×100 software picture, a real engine, and an asset folder of plain test pictures:
/// "quadrado.svg" (white 100×100), "vermelho.svg" (red 100×100), "faixa.svg" (white 200×100),
/// "azul.png" (blue 4×4).
class DrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/zunko-render-XXXXXX";
        // `mkdtemp` replaces the X's inside `pattern` itself, so it holds the real folder name
        // only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        WriteSvg("quadrado.svg", 100, 100, "#ffffff");
        WriteSvg("vermelho.svg", 100, 100, "#ff0000");
        WriteSvg("faixa.svg", 200, 100, "#ffffff");
        SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 0, 0, 255, 255));
        IMG_SavePNG(png, (folder + "/azul.png").c_str());
        SDL_FreeSurface(png);
        engine::Assets::SetFolder(folder);
        graphics = engine::Graphics::CreateHeadless(200, 100);
    }

    void TearDown() override
    {
        engine::Assets::SetFolder("");
        // With an error code, a failed removal is ignored instead of throwing out of the teardown.
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    void WriteSvg(const std::string& name, int w, int h, const std::string& fill)
    {
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before anything loads it.
        std::ofstream(folder + "/" + name)
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << w << "\" height=\"" << h
            << "\" viewBox=\"0 0 " << w << " " << h << "\"><rect x=\"0\" y=\"0\" width=\"" << w
            << "\" height=\"" << h << "\" fill=\"" << fill << "\"/></svg>";
    }

    /// A main camera at the origin with the given half-height and a grey background.
    engine::Camera& MakeCamera(float orthographicSize)
    {
        auto& object = game.TestScene().CreateObject("Camera");
        object.tag = "MainCamera";
        auto& camera = object.AddComponent<engine::Camera>();
        camera.orthographicSize = orthographicSize;
        camera.backgroundColor = GREY;
        return camera;
    }

    // Draws a whole frame on every call, which matters to tests that count frames or pictures
    // made.
    engine::Color Draw(int x, int y)
    {
        game.GetEngine().Draw();
        return graphics->PixelAt(x, y);
    }

    // Static because the initialiser of `game` calls it while the fixture is still being built.
    static engine::GameSettings WithLayers()
    {
        engine::GameSettings settings;
        settings.sortingLayers = {"Default", "Fundo", "Objetos", "Zunko", "Frente", "UI"};
        return settings;
    }
    engine::testing::HeadlessGame game{{}, WithLayers()};
    std::string folder;
    std::unique_ptr<engine::Graphics> graphics;
};

} // namespace render_test
