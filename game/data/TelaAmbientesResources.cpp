/*
 * Serves the catalogue's pictures, colours, titles and sounds from lists filled in the scene data,
 * after Awake has registered the object in Hub. Pictures are found by part of their name, colours
 * by a fixed list position. A picture that is not found or a colour list that is too short throws
 * instead of giving a default.
 */
#include "game/data/TelaAmbientesResources.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "game/base/Hub.h"
#include "game/ui/Util.h"

#include <map>

namespace zunko
{

void TelaAmbientesResources::Awake()
{
    Hub::SetResources(this);
}

const std::string& TelaAmbientesResources::GetSprite(const std::string& nome) const
{
    // List order decides between several matches. The returned reference points into spriteItens
    // and lasts only while that list is unchanged.
    for (const std::string& sprite : spriteItens)
        if (Util::NomeDoSprite(sprite).find(nome) != std::string::npos)
            return sprite;
    throw engine::Error("Não foi encontrado o sprite" + nome);
}

const std::string& TelaAmbientesResources::GetSpriteRandom(bool ignoreSaudeEnergia) const
{
    if (spriteItens.empty())
        throw engine::Error("Não foi encontrado o sprite");
    const auto sorteia = [this]() -> const std::string&
    {
        return spriteItens[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(spriteItens.size())))];
    };
    // A pointer, because a reference could not be moved on to a new draw. With ignoreSaudeEnergia
    // the list needs at least one picture that is not an elixir, as the loop ends only on such a
    // draw.
    const std::string* sprite = &sorteia();
    while (ignoreSaudeEnergia && IsSaudeEnergia(Util::NomeDoSprite(*sprite)))
        sprite = &sorteia();
    return *sprite;
}

bool TelaAmbientesResources::IsSaudeEnergia(const std::string& str)
{
    return str.find("saude") != std::string::npos || str.find("energia") != std::string::npos;
}

engine::Color TelaAmbientesResources::GetCorCategorias(Ambiente categoria) const
{
    // Rebuilt on every call, as the lists may change in the scene data.
    const std::map<Ambiente, engine::Color> cores{{Ambiente::QUINTAL, coresCategorias.at(0)},
                                                  {Ambiente::COZINHA, coresCategorias.at(1)},
                                                  {Ambiente::PETSHOP, coresCategorias.at(2)}};
    return cores.at(categoria);
}

engine::Color TelaAmbientesResources::GetCorStatusItem(Status_Compra status) const
{
    // All three colours are read on every call, so the list needs three entries whichever status
    // is asked for. INATIVO is 1 in the enumeration but index 2 here.
    const std::map<Status_Compra, engine::Color> cores{{Status_Compra::COM_DINHEIRO, corStatusItem.at(0)},
                                                       {Status_Compra::SEM_DINHEIRO, corStatusItem.at(1)},
                                                       {Status_Compra::INATIVO, corStatusItem.at(2)}};
    return cores.at(status);
}

std::string TelaAmbientesResources::GetTextoCategorias(Ambiente categoria)
{
    switch (categoria)
    {
    case Ambiente::QUINTAL:
        return "Diversos";
    case Ambiente::COZINHA:
        return "Comidas e bebidas";
    case Ambiente::PETSHOP:
        return "Saúde e energia";
    }
    throw engine::Error("Ambiente inválido");
}

std::shared_ptr<const engine::AudioClip> TelaAmbientesResources::GetAudioArrastoItem(bool comidaSucesso) const
{
    return comidaSucesso ? audioComidaAceita : audioComidaNegada;
}

} // namespace zunko
