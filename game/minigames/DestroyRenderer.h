#pragma once

#include "engine/scene/Component.h"

namespace engine
{
class Renderer;
}

namespace zunko::minigames
{

/// Removes its item once it has been in the main camera's view and has left it again. An item never seen is
/// never removed by this rule (it may still be ahead of the camera).
class DestroyRenderer : public engine::Behaviour<DestroyRenderer>
{
public:
    /// Seconds between leaving the view and removal.
    float pausaSegundosDestruir = 0.5f;

    void Update() override;
    /// A copy looks for its own renderer.
    void OnCloned(const engine::CloneMap&) override
    {
        sRenderer = nullptr;
        procurouRenderer = false;
    }

    bool ProntoParaDestruir() const { return prontoParaDestruir; }
    bool LigouDestruir() const { return ligouDestruir; }

private:
    engine::Routine Destruir(float segundos);

    /// Same object (or a descendant): found on the first update, never crosses objects.
    engine::Renderer* sRenderer = nullptr;
    bool procurouRenderer = false;
    bool prontoParaDestruir = false;
    bool ligouDestruir = false;
};

} // namespace zunko::minigames
