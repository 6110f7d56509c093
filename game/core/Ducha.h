#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zunko
{

/// The pet shop's shower: held down, it pulses the rinse once per `tempoMinimoDucha`.
class Ducha : public engine::Behaviour<Ducha>
{
public:
    /// The water drops, shown while held.
    engine::Handle<engine::GameObject> gotasDeAgua;
    /// Holding time per rinse pulse, in seconds.
    float tempoMinimoDucha = 1;
    void Update() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;

private:
    void MostrarGotas(bool value);

    bool down = false;
    bool completed = false;
    float auxTempoMinimoDucha = 0;
};

} // namespace zunko
