#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zunko
{

/// Keeps a UI element in the top-left corner clear of the home button: it sits at `posicaoComHome` while
/// the button shows (the button only shows with a configured address) and at `posicaoSemHome` otherwise.
class DesviaDoBotaoHome : public engine::Behaviour<DesviaDoBotaoHome>
{
public:
    engine::Vector2 posicaoSemHome{20, -20};
    engine::Vector2 posicaoComHome{146, -26};

    void Awake() override { Update(); }
    void Update() override;
};

} // namespace zunko
