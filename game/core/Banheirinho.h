#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace zunko
{

/// The yard's litter box: a click cleans one dropping.
class Banheirinho : public engine::Behaviour<Banheirinho>
{
public:
    /// The dropping objects, in display order; its length is the most the box can show.
    std::vector<engine::Handle<engine::GameObject>> caixaDeAreia;

    /// Object i is shown exactly when i < `quant`.
    void ExibeCoco(int quant);
    int CountMaxCoco() const { return static_cast<int>(caixaDeAreia.size()); }
    void LimpaCoco();
    /// Plays the audio source on the litter box's own object.
    void PlayAudioLimpar();

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& data) override;
};

} // namespace zunko
