#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <array>

namespace zunko
{

/// A tutorial step's soft spotlight: the screen dimmed all round a clear rectangle whose edge fades out over
/// `pena` with rounded corners, following its target. It only draws; what may be touched is left to the
/// step's own overlays. The light is laid out in the canvas's reference pixels (keeping to the point
/// `ancora`, as the UI's anchors do) and moves by as much as its target has moved since the spotlight came
/// on. When the target goes (destroyed or hidden) the light closes, and it opens again if the target comes
/// back.
class Holofote : public engine::Behaviour<Holofote>
{
public:
    /// The fully lit area while its target has not moved, reference pixels of the 1280 × 720 design (y up,
    /// lower-left corner).
    engine::Rect foco{0, 0, 100, 100};
    /// How far out of `foco` the light fades into the dimming (also the corners' radius).
    float pena = 40;
    /// The point of the screen `foco` keeps to: the middle for the world's objects, a side or corner for the
    /// UI's.
    engine::Vector2 ancora{0.5f, 0.5f};
    /// Finds what the oval follows when the spotlight comes on (the target lives in another scene); none:
    /// the oval stays where it is laid out.
    engine::GameObject* (*procurarAlvo)() = nullptr;
    /// A control the light would reach but must not show lit (design pixels, like `foco`): a soft round
    /// shadow sits over it, moving with the light. Empty: none.
    engine::Rect sombra{0, 0, 0, 0};
    engine::Handle<engine::GameObject> manchaSombra;
    /// Seconds for the light to open or close.
    float tempoAbertura = 0.25f;

    /// The faded edge: corners (lower left, lower right, upper left, upper right), then sides (bottom, top,
    /// left, right).
    std::array<engine::Handle<engine::GameObject>, 8> bordas;
    /// The plain dimming around it: bottom, top, left, right.
    std::array<engine::Handle<engine::GameObject>, 4> faixas;

    void OnEnable() override;
    void Update() override;

    /// How far the light is open: 0 closed (all dimmed) to 1.
    float Abertura() const { return abertura; }
    /// What the light reaches now (the lit area and its faded edge), canvas reference pixels (lower-left
    /// corner, y up).
    engine::Rect Area() const { return area; }

private:
    engine::Handle<engine::GameObject> alvo;
    bool seguindo = false;
    /// The target's place when it was first seen, canvas pixels from the point `ancora` names.
    engine::Vector2 origemAlvo;
    engine::Vector2 deslocamento;
    float abertura = 0;
    engine::Rect area;

    /// The target's place (canvas pixels from the point `ancora` names), or false when it is gone or hidden.
    bool PosicaoDoAlvo(engine::Vector2& posicao) const;
    void Dispor();
};

} // namespace zunko
