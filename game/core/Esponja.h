#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/ui/DragObject.h"

#include <optional>

namespace zunko
{

/// The pet shop's sponge: dragged over the pet, it soaps the pet once it has rubbed long enough in one press.
class Esponja : public engine::Behaviour<Esponja>
{
public:
    /// Seconds of rubbing needed.
    float timePassarBucha = 0.5f;

    void Start() override;
    void Update() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    void SetDown(bool value);
    /// Enables or disables the environment selector's buttons, when there is an environment manager.
    void SeletoresAmbienteEnable(bool value);

    bool IsTriggering() const { return isTriggering; }
    float ContBucha() const { return contBucha; }

private:
    static bool IsPet(const engine::Collider2D& other);

    /// Made before the first frame, on this object (a copy makes its own).
    std::optional<DragObject> dragObject;
    float contBucha = 0;
    bool isTriggering = false;
    bool completed = false;
    bool isDown = false;
};

} // namespace zunko
