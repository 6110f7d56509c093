#pragma once

/// What the inventory tells the layers above it (game/base/Eventos.h).
namespace zunko
{

class CadastroItemLoja;

/// A record's in-use flag changed: a shop tile still showing it refreshes its button.
struct SelecaoMudou
{
    CadastroItemLoja* item = nullptr;
};

} // namespace zunko
