/*
 * Keeps one gift's earned and opened state in the store. The constructor derives the clip name and
 * both keys from the owner's and the gift's names, then loads the saved state; setters change
 * memory until Save is called.
 */
#include "game/brand/Presente.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"

#include <utility>

namespace zunko
{

namespace
{
std::string TrocaTodos(std::string texto, const std::string& de, const std::string& para)
{
    // The search resumes after the inserted text, so a replacement containing `de` is not replaced
    // again. "tavo_raquete_item_01" becomes "tavo_raquete_audio_01".
    for (std::size_t pos = texto.find(de); pos != std::string::npos; pos = texto.find(de, pos + para.size()))
        texto.replace(pos, de.size(), para);
    return texto;
}
} // namespace

Presente::Presente(std::string nomePersonagemValue, std::string nomePresenteValue, int pontuacaoValue)
    : nomePersonagem(std::move(nomePersonagemValue)), nomePresente(std::move(nomePresenteValue)),
      nomeAudio(TrocaTodos(nomePresente, "item", "audio")), pontuacao(pontuacaoValue),
      key_entregue(nomePersonagem + nomePresente + KEY_ENTREGUE),
      key_aberto(nomePersonagem + nomePresente + KEY_ABERTO)
{
    Load();
    if (nomePresente.find("item") == std::string::npos)
        engine::Log::Warning("Nome do presente precisa conter a palavra 'item'. \n Ex: tavo_raquete_item_01");
}

void Presente::Load()
{
    engine::PreferenceStore& store = DataBase::Store();
    // The earned key stands for both, since Save writes them together; without it the fields keep
    // their values, 0 in a new gift.
    if (!store.HasKey(key_entregue))
        return;
    entregue = store.GetInt(key_entregue, 0);
    aberto = store.GetInt(key_aberto, 0);
}

void Presente::Save() const
{
    engine::PreferenceStore& store = DataBase::Store();
    store.SetInt(key_entregue, entregue);
    store.SetInt(key_aberto, aberto);
}

} // namespace zunko
