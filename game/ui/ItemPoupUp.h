#pragma once

#include "game/ui/SomClique.h"

#include <memory>

namespace zunko
{

/// A button of a pop-up (a child of the pop-up's object), told apart by its object's name: "Botao_fechar"
/// closes the pop-up, "Botao_sim" answers "YES", "Botao_nao" "NO"; any other name only releases the lock.
class ItemPoupUp : public SomClique
{
public:
    void ActionFinishClique() override;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ItemPoupUp>(*this); }
};

} // namespace zunko
