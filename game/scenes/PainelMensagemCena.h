#pragma once

#include "engine/scene/Scene.h"

namespace zunko
{

/// Builds the speech panel (`PainelMensagem`) on its own canvas: a top and a bottom panel, each sliding in
/// and out by its animator, with the speaker's portrait and the text.
void MontarPainelMensagem(engine::Scene& scene);

} // namespace zunko
