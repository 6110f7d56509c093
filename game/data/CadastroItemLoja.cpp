/*
 * Holds the catalogue as parallel constant tables and builds one item's record from them together
 * with the values saved in DataBase. The Item value is the index into every table, so a new item
 * needs an entry at the same position in each. The QUINTAL category splits the records: those get
 * a colour and a saved in-use flag, the others a description and a bar increase. Stock changes go
 * through Estoque, while RecarregaSalvo only reads the store back.
 */
#include "game/data/CadastroItemLoja.h"

#include "game/base/DataBase.h"
#include "game/ui/Util.h"

namespace zunko
{

using A = Ambiente;

const std::array<Ambiente, itemCount> CadastroItemLoja::ambientes{
    A::COZINHA, A::COZINHA, A::COZINHA, A::COZINHA, A::COZINHA, A::COZINHA, A::COZINHA, // foods
    A::PETSHOP, A::PETSHOP, A::PETSHOP, A::PETSHOP,                                     // elixirs
    A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, // doghouses
    A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, A::QUINTAL, // collars
};

// The words Casinha and Coleira are matched by the code here and in the inventory to tell
// doghouses from collars, so they must stay in these names.
const std::array<std::string_view, itemCount> CadastroItemLoja::nomesProprios{
    "Água",
    "Cenoura",
    "Brócolis",
    "Biscoito",
    "Maçã",
    "Banana",
    "Ração",
    "Elixir Saúde Pequeno",
    "Elixir Saúde Grande",
    "Elixir Energia Pequeno",
    "Elixir Energia Grande",
    "Casinha Azul",
    "Casinha Rosa",
    "Casinha Vermelha",
    "Casinha Amarela",
    "Casinha Verde",
    "Casinha Laranja",
    "Casinha Branca",
    "Coleira Azul",
    "Coleira Rosa",
    "Coleira Vermelha",
    "Coleira Verde",
    "Coleira Amarela",
    "Coleira Laranja",
    "Coleira Branca",
};

// Cosmetic prices follow the colour, not the enumeration order.
const std::array<int, itemCount> CadastroItemLoja::custosDeCompra{
    3, 6, 6, 6, 8, 8, 12, 6, 10, 6, 10, 50, 80, 100, 150, 120, 200, 0, 50, 80, 100, 120, 150, 200, 0,
};

// Must agree with the percentages written in informacoesDetalhes: index 6 is 50 here and 50%
// there.
const std::array<int, itemCount> CadastroItemLoja::valoresAumentoBarra{
    10, 20, 20, 20, 30, 30, 50, 25, 50, 25, 50, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};

// The two white cosmetics start with 1 because the inventory, when built, selects only records
// with stock above 0.
const std::array<int, itemCount> CadastroItemLoja::estoqueInicial{
    0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1,
};

const std::array<std::string_view, itemCount> CadastroItemLoja::coresPersononalizacoes{
    "",        "",        "",        "",        "",        "",        "",        "",        "",
    "",        "",        "#1b6ef8", "#ffc6fa", "#f84b4b", "#ffc832", "#1e9d45", "#ff811a", "#ffffff",
    "#3797c1", "#ffc6fa", "#d82929", "#00a432", "#ffc832", "#ff811a", "#ffffff",
};

const std::array<std::string_view, itemCount> CadastroItemLoja::informacoesDetalhes{
    "Aumenta a alimentação em 10%",
    "Aumenta a alimentação em 20%",
    "Aumenta a alimentação em 20%",
    "Aumenta a alimentação em 20%",
    "Aumenta a alimentação em 30%",
    "Aumenta a alimentação em 30%",
    "Aumenta a alimentação em 50%",
    "Aumenta a saúde em 25%",
    "Aumenta a saúde em 50%",
    "Aumenta a energia em 25%",
    "Aumenta a energia em 50%",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
    "",
};

CadastroItemLoja::CadastroItemLoja(Item n) : enumNome(n)
{
    const auto i = static_cast<std::size_t>(n);
    // Tested before the unchecked [] lookups below; a negative value wraps to a huge index and is
    // refused too.
    if (i >= static_cast<std::size_t>(itemCount))
        throw engine::Error("Item inválido");
    nome = std::string(nomesProprios[i]);
    ambiente = ambientes[i];
    valor = custosDeCompra[i];
    if (ambiente != Ambiente::QUINTAL)
    {
        informacao = std::string(informacoesDetalhes[i]);
        aumentoBarra = valoresAumentoBarra[i];
    }
    else
    {
        cor = Util::HexToColor(std::string(coresPersononalizacoes[i]));
        emUso = nome.find("Casinha") != std::string::npos ? DataBase::GetCasinhaZunko(EnumNome())
                                                          : DataBase::GetColeiraZunko(EnumNome());
    }
    // The free cosmetics are always worn at first; the inventory lets a saved choice take over.
    if (valor == 0)
        emUso = true;
    // Until the tutorial is completed, each build of the record writes the initial stock over the
    // saved one, so an interrupted tutorial starts again with the same items.
    if (!DataBase::IsTutorialCompleted())
        Estoque(estoqueInicial[i]);
    else
        estoque = DataBase::GetEstoqueItem(EnumNome());
}

void CadastroItemLoja::Estoque(int value)
{
    // The store first: when the write is refused, memory keeps agreeing with it.
    DataBase::SetEstoqueItem(EnumNome(), value);
    estoque = value;
}

void CadastroItemLoja::RecarregaSalvo()
{
    // Set directly, since Estoque(int) would write to the store again.
    estoque = DataBase::GetEstoqueItem(EnumNome());
    // Unlike the constructor, this does not force the free cosmetic into use; the inventory's
    // Recarrega falls back to it when no saved choice is left.
    if (IsEterno())
        emUso = nome.find("Casinha") != std::string::npos ? DataBase::GetCasinhaZunko(EnumNome())
                                                          : DataBase::GetColeiraZunko(EnumNome());
}

} // namespace zunko
