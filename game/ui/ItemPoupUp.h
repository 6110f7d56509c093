#pragma once

#include "game/ui/SomClique.h"

namespace zunko
{

/// A button of a pop-up (a child of the pop-up's object), told apart by its object's name: "Botao_fechar"
/// closes the pop-up, "Botao_sim" answers "YES", "Botao_nao" "NO"; any other name only releases the lock.
class ItemPoupUp : public engine::Behaviour<ItemPoupUp, SomClique>
{
public:
    void ActionFinishClique() override;
};

} // namespace zunko
