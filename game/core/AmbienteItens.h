#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/base/Ambiente.h"

#include "game/base/Hub.h"
#include <optional>

namespace zunko
{

class Banheirinho;
class Casinha;
class Ducha;
class Esponja;

/// The yard and bath objects: their single way to the pet and to the status model.
class AmbienteItens : public engine::Behaviour<AmbienteItens>
{
public:
    engine::Handle<Banheirinho> banheirinho;
    engine::Handle<Casinha> casinhaDoZunko;
    engine::Handle<Ducha> chuveiro;
    engine::Handle<Esponja> sabao;
    /// The groups of the yard's and the pet shop's objects, shown only in their environment.
    engine::Handle<engine::GameObject> itensQuintal;
    engine::Handle<engine::GameObject> itensPetShop;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Shows or hides the litter box (its parent object) and the doghouse.
    void QuintalItemsEnable(bool value);
    int GetCocoNaCaixinha() const;
    int GetCountMaxCoco() const;
    /// The litter box shows that many droppings.
    void FazerCoco(int quantidade);
    void LimparCoco();
    /// The litter box shows none.
    void ResetCoco();
    void CorCasinhaZunko();
    /// Puts the pet to sleep, then styles the sleeping doghouse.
    void CliqueCasinha();
    void EsponjaMouseDown();
    void ChuveiroMouseDown();
    void EsponjaMouseUp() {}
    void ChuveiroMouseUp() {}

private:
    void SegueAmbiente();

    std::optional<Ambiente> ambienteMostrado;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::AmbienteItens> AmbienteItens()
{
    return Slot<zunko::AmbienteItens>();
}
inline void SetAmbienteItens(engine::Handle<zunko::AmbienteItens> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
