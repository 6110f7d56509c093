#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine
{
class Renderer;
}

namespace zunko::minigames
{

/// An endless background: its pieces (the object and its descendants that draw) are recycled from the left
/// end to the right end as the camera moves on.
class FundoInfinito : public engine::Behaviour<FundoInfinito>
{
public:
    /// Marks that no gap was measured yet.
    static constexpr engine::Vector2 limbo{-10000, -10000};

    /// The pieces form one continuous strip: the first recycled piece touches the last one.
    bool linhaContinua = false;
    /// The gap measured at the last recycling.
    engine::Vector2 distance = limbo;
    float initPositionCameraX = 0;
    bool isEmpty = true;

    void Start() override;
    void Update() override;
    void OnCloned(const engine::CloneMap& map) override;

    /// Shifts every piece by minus `v`.
    void Move(engine::Vector2 v);
    /// Left to right.
    const std::vector<engine::Renderer*>& Fundos() const { return fundos; }

private:
    void Recicla();

    /// Pieces of this object's own hierarchy, ordered from left to right.
    std::vector<engine::Renderer*> fundos;
};

} // namespace zunko::minigames
