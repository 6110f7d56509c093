/*
 * Builds a character from its fixed profile and then lays the saved progress over it. The
 * constructor derives the store keys from the name and ends with Load, so saved values win over
 * the defaults. Setters change memory only; Save must be called to write the progress. Gifts are
 * attached separately and keep their own saved state.
 */
#include "game/brand/Personagem.h"

#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"
#include "game/brand/ConfigTramelo.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace zunko
{

// The initialisers read members set earlier, so the declaration order in the class matters:
// descricao must come before destaque, and nome before the keys. A threshold of 0 gives liberado
// 1, any other gives 0, until Load finds a stored value.
Personagem::Personagem(std::string nomeValue, int pontosParaLiberarValue, std::string descricaoPerfil,
                       const std::string& corHex)
    : nome(std::move(nomeValue)), pontosParaLiberar(pontosParaLiberarValue),
      descricao(std::move(descricaoPerfil)), cor(Util::HexToColor(corHex)),
      destaque(Util::DestaqueTexto(descricao, corHex)), liberado(pontosParaLiberarValue == 0 ? 1 : 0),
      key_pontos(nome + "PONTOS"), key_recorde(nome + "RECORDE"), key_recorde_temp(nome + "RECORDETEMP"),
      key_nivel(nome + "NIVEL"), key_acertos(nome + "ACERTOS"), key_liberado(nome + "LIBERADO")
{
    Load();
}

void Personagem::SetPontos(int value)
{
    // Only the upper end is limited; negative values pass through.
    pontos = std::min(value, ConfigTramelo::MAX_PONTOS);
}

void Personagem::Load()
{
    engine::PreferenceStore& store = DataBase::Store();
    if (store.HasKey(key_pontos))
        SetPontos(store.GetInt(key_pontos, 0));
    if (store.HasKey(key_recorde))
        recorde = store.GetInt(key_recorde, 0);
    if (store.HasKey(key_recorde_temp))
        recordeTemp = store.GetInt(key_recorde_temp, 0);
    if (store.HasKey(key_nivel))
        nivel = store.GetInt(key_nivel, 0);
    if (store.HasKey(key_acertos))
        acertosConsecutivos = store.GetInt(key_acertos, 0);
    if (store.HasKey(key_liberado))
        liberado = store.GetInt(key_liberado, 0);
}

void Personagem::Save() const
{
    engine::PreferenceStore& store = DataBase::Store();
    store.SetInt(key_pontos, pontos);
    store.SetInt(key_recorde, recorde);
    store.SetInt(key_recorde_temp, recordeTemp);
    store.SetInt(key_nivel, nivel);
    store.SetInt(key_acertos, acertosConsecutivos);
    store.SetInt(key_liberado, liberado);
}

void Personagem::SetListPresentes(const TabelaPresentes& dicPresentes)
{
    // A second table is ignored, so gifts already handed out through Presentes() are not rebuilt.
    if (presentes)
        return;
    // Created even for an empty table, so Presentes() is non-null from here on and the character's
    // card shows its chest.
    presentes = std::make_unique<std::vector<Presente>>();
    for (const auto& [nomePresente, pontuacao] : dicPresentes)
        presentes->emplace_back(nome, nomePresente, pontuacao);
}

} // namespace zunko
