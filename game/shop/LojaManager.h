#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/base/Ambiente.h"
#include "game/shop/FestaCompra.h"

#include "game/base/Hub.h"
#include <array>
#include <string>

namespace zunko
{

class CadastroItemLoja;

/// The shop pop-up: the whole catalogue in three titled sections, the current environment's first. Buying
/// spends coins and refreshes every tile; on closing, the environment of the last consumable or doghouse
/// bought is shown.
class LojaManager : public engine::Behaviour<LojaManager>
{
public:
    /// Fired on the shop panel when the shop closes; the back button waits for it.
    static const std::string gatilhoSaindo;

    // Templates, copied under `containerLoja` in creation order.
    engine::Handle<engine::GameObject> iconeCategoria;
    engine::Handle<engine::GameObject> iconeConsumivel;
    engine::Handle<engine::GameObject> iconePermanente;
    engine::Handle<engine::GameObject> containerLoja;
    /// The shop panel with its animator.
    engine::Handle<engine::GameObject> lojaAnimada;
    /// The party thrown from a tile when it is bought (not when an owned one is put in use).
    engine::Handle<FestaCompra> festa;
    /// Environment to show when the shop closes.
    Ambiente novoAmbiente = Ambiente::QUINTAL;

    void Start() override;
    void OnDestroy() override;

    void ExibeByAmbiente();
    /// The sections' order for the current environment.
    std::array<Ambiente, 3> GetOrdemExibicao() const;
    static std::array<Ambiente, 3> OrdemExibicao(Ambiente atual);
    void SaidaAnimada();
    /// Buys or puts in use.
    void CliqueBotaoLoja(CadastroItemLoja& item);
    /// Every tile's button reflects the new balance and selection.
    void RefreshLoja();
    void ItemSelecionado(CadastroItemLoja& item);
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
/// The last shop opened; written when it starts.
inline engine::Handle<zunko::LojaManager> Loja()
{
    return Slot<zunko::LojaManager>();
}
inline void SetLoja(engine::Handle<zunko::LojaManager> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
