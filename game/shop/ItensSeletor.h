#pragma once

#include "engine/scene/Component.h"

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "game/base/Ambiente.h"
#include "game/data/InventarioController.h"
#include "game/ui/SeletorCarrossel.h"

#include <map>
#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace zunko
{

class ItemMovimento;
class ZunkoStatus;

/// The kitchen's and the pet shop's carousel: one owned consumable at a time, with its count. Dropping the
/// dragged picture on the pet is decided here (ItemNoZunko). Hidden in the backyard.
class ItensSeletor : public engine::Behaviour<ItensSeletor, SeletorCarrossel>
{
public:
    /// Receives the bar increases; the registry's status model when empty.
    engine::Handle<ZunkoStatus> zunkoStatus;
    engine::Handle<engine::Image> imageSelector;
    /// The empty-bag picture (asset name).
    std::string sacolaVazia;
    engine::Handle<ItemMovimento> itemMovimento;
    /// The count; its parent object is the count badge.
    engine::Handle<engine::Text> quantDisponivel;
    /// The environment arrow from the kitchen to the pet shop, where the health elixirs are: it hops when
    /// food is refused for poor health, so a child who cannot read sees where help is.
    engine::Handle<engine::GameObject> setaPetShop;

    void Awake() override;

    /// Rebuilds the carousel for the current environment at its first item (hidden in the backyard).
    void SetItens() override;
    void SetOptionInSeletor() override;
    void ExibeEstoqueItem();
    void CarregaDictionary();
    static bool IsElixirRemedios(const std::string& strItem);
    /// Size of the current environment's bag; throws in the backyard.
    int CurrentItensCount();
    /// Asset name of the picture of the bag's record at `index`; throws in the backyard.
    std::string GetSpriteItem(int i);
    /// The feeding rule: true when the pet took the item shown.
    bool ItemNoZunko();
    void ConsumeItemLoja();
    void RefreshSeletor();

    CadastroItemLoja* ItemAtual() const { return itemAtual; }
    /// True while the arrow to the pet shop is hopping.
    bool IsChamandoAtencao() const { return chamandoAtencao; }

private:
    Ambiente AmbienteAtual() const;
    InventarioController::Lista& SacolaAtual();
    /// The reason for a refusal, without words: the health balloon and gauge pulse, the arrow hops.
    void MostraMotivoSaude();
    engine::Routine ChamaAtencao(engine::Handle<engine::GameObject> alvo);
    void OnDisable() override;

    bool chamandoAtencao = false;

    CadastroItemLoja* itemAtual = nullptr;
    std::map<Ambiente, InventarioController::Lista*> itens;
};

} // namespace zunko
