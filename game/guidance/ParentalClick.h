#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/base/RunValue.h"

namespace zunko
{

class ParentalControl;

/// One answer choice of the parental gate: a click (press and release on it) judges it, unless a
/// judgement is already running.
class ParentalClick : public engine::Behaviour<ParentalClick>
{
public:
    enum class Posicao
    {
        A = 0,
        B = 1,
        C = 2,
        D = 3,
        E = 4
    };

    engine::Handle<ParentalControl> parentalControl;
    Posicao posicao = Posicao::A;

    /// A choice is being judged: further clicks, on any choice, are ignored. Kept per run (a new engine
    /// starts with it clear).
    static constexpr RunValue<bool, struct ParentalClickClickBlock> ClickBlock{};

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

} // namespace zunko
