/*
 * Keeps an on/off state and mirrors it in the sprite of the Image on the same object.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UISystem.h"

namespace engine
{

void Toggle::SetIsOn(bool value)
{
    if (value == isOn)
        return;
    isOn = value;
    Refresh();
    // State and sprite are updated first, so a callback that reads IsOn gets the new value.
    if (onValueChanged)
        onValueChanged(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool value)
{
    isOn = value;
    Refresh();
}

void Toggle::OnPointerClick(const PointerEventData&)
{
    if (!interactable || !IsActiveAndEnabled() || !UISystem::StateOf(GetGameObject()).interactable)
        return;
    SetIsOn(!isOn);
}

void Toggle::Refresh()
{
    if (auto* image = GetGameObject().GetComponent<Image>())
        image->sprite = isOn ? spriteOn : spriteOff;
}

} // namespace engine
