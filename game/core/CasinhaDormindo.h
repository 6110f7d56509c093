#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/core/Humor.h"

#include "game/base/Hub.h"
#include <memory>
#include <vector>

namespace zunko
{

class Casinha;

/// The doghouse with the pet asleep inside, shown instead of the pet and the yard items; its markers follow
/// the pet's mood, health and dirt. A click wakes the pet.
class CasinhaDormindo : public engine::Behaviour<CasinhaDormindo>
{
public:
    engine::Handle<engine::GameObject> humorTriste;
    engine::Handle<engine::GameObject> termometro;
    engine::Handle<Casinha> casinha;
    std::vector<engine::Handle<engine::GameObject>> sujeiras;
    /// Played on the doghouse's own audio source when the pet lies down, and on the pet's when it wakes.
    std::shared_ptr<const engine::AudioClip> somDormir;
    std::shared_ptr<const engine::AudioClip> somAcordar;

    void Awake() override;
    void Start() override;

    /// Shows or hides the whole sleeping doghouse.
    void Enable(bool value);
    void SetStyleCasinha();
    void CheckSujo();
    void CheckHumor();
    void CheckDoente();

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& data) override;

private:
    static void Mostrar(const engine::Handle<engine::GameObject>& objeto, bool value);

    bool sujoAux = false;
    bool termometroAux = false;
    Humor humorAux = Humor::NEUTRO;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::CasinhaDormindo> CasinhaDormindo()
{
    return Slot<zunko::CasinhaDormindo>();
}
inline void SetCasinhaDormindo(engine::Handle<zunko::CasinhaDormindo> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
