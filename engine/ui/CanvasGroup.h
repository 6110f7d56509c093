#pragma once

#include "engine/scene/Component.h"

namespace engine
{

/// Settings for a UI subtree: its alpha multiplies every element below (nested groups multiply);
/// `interactable` false makes toggles and buttons below ignore the pointer; `blocksRaycasts` false lets
/// the pointer pass through every element below.
class CanvasGroup : public Behaviour<CanvasGroup>
{
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

} // namespace engine
