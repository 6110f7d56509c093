#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine
{

/// A check box: a click flips it and the Image on its object shows `spriteOn` or `spriteOff`. The
/// object needs an Image (the pointer hits it). A CanvasGroup above with interactable false, or
/// `interactable` false here, ignores clicks.
class Toggle : public Behaviour<Toggle>
{
public:
    std::string spriteOff = "art/ui/check_vazio.svg";
    std::string spriteOn = "art/ui/check_marcado.svg";
    bool interactable = true;
    /// Called with the new state whenever it changes through a click or SetIsOn. A copy made by
    /// Instantiate keeps the same callback.
    std::function<void(bool)> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void Awake() override { Refresh(); }
    void OnEnable() override { Refresh(); }
    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const PointerEventData& event) override;

private:
    void Refresh();
    bool isOn = false;
};

} // namespace engine
