/*
 * Forwards a need value to the liquid bar and triggers the gauge's pulse on a rise.
 */
#include "game/core/ComponentePainel.h"

#include "engine/scene/GameObject.h"
#include "game/core/StatusBar.h"

namespace zunko
{

void ComponentePainel::SetValue(float newValue)
{
    StatusBar* barra = liquidoBar.Get();
    if (!barra)
        return;
    // Read before the bar changes, or no rise could be seen: 40 to 55 pulses, 55 to 40 does not.
    const float antigo = barra->GetPercentage();
    barra->SetPercentage(newValue);
    if (newValue > antigo)
        AnimaStatus();
}

float ComponentePainel::GetPercentage() const
{
    StatusBar* barra = liquidoBar.Get();
    return barra ? barra->GetPercentage() : 0;
}

void ComponentePainel::AnimaStatus()
{
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>())
        animator->SetTrigger("gatilho_status_up");
}

} // namespace zunko
