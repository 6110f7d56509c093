/*
 * Answers either pop-up button with just a log line.
 */
#include "game/ui/PoupUp.h"

#include "engine/core/Log.h"

namespace zunko
{

void PoupUp::AcaoBotaoYes()
{
    engine::Log::Info("YESS");
}

void PoupUp::AcaoBotaoNo()
{
    engine::Log::Info("NOO");
}

} // namespace zunko
