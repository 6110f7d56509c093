#pragma once

#include "engine/core/Math.h"
#include "game/brand/Presente.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace zunko
{

/// One brand character: points, record, unlock threshold and gifts, each kept under the character's stored
/// name + a fixed word (no version prefix), for example "TavoPONTOS".
class Personagem
{
public:
    /// Gift name → points needed, in the order the gifts are listed.
    using TabelaPresentes = std::vector<std::pair<std::string, int>>;

    /// `cor` is hexadecimal text ("F5C731"). A threshold of 0 starts the character unlocked. Loads what the
    /// store holds for it.
    Personagem(std::string nome, int pontosParaLiberar, std::string descricaoPerfil, const std::string& cor);

    /// Reads every key present in the store; absent keys leave their field as it is.
    void Load();
    /// Writes all six integers.
    void Save() const;

    /// Only when the character has no gift list yet: one gift per entry, in order.
    void SetListPresentes(const TabelaPresentes& dicPresentes);

    const std::string& Avatar() const { return avatar; }
    void SetAvatar(std::string sprite) { avatar = std::move(sprite); }
    const std::string& Nome() const { return nome; }
    int PontosParaLiberar() const { return pontosParaLiberar; }
    int Pontos() const { return pontos; }
    /// Stores at most ConfigTramelo::MAX_PONTOS; does not save.
    void SetPontos(int value);
    int Recorde() const { return recorde; }
    void SetRecorde(int value) { recorde = value; }
    int RecordeTemp() const { return recordeTemp; }
    void SetRecordeTemp(int value) { recordeTemp = value; }
    const std::string& Descricao() const { return descricao; }
    engine::Color Cor() const { return cor; }
    /// The description with its bracketed words coloured in the character's colour.
    const std::string& DescricaoComDestaque() const { return destaque; }
    int Nivel() const { return nivel; }
    void SetNivel(int value) { nivel = value; }
    int AcertosConsecutivos() const { return acertosConsecutivos; }
    void SetAcertosConsecutivos(int value) { acertosConsecutivos = value; }
    int Liberado() const { return liberado; }
    void SetLiberado(int value) { liberado = value; }
    bool IsLiberado() const { return liberado == 1; }
    /// Null until SetListPresentes.
    std::vector<Presente>* Presentes() { return presentes.get(); }
    const std::vector<Presente>* Presentes() const { return presentes.get(); }

    const std::string& KeyPontos() const { return key_pontos; }

private:
    std::string avatar;
    std::string nome;
    int pontosParaLiberar;
    int pontos = 0;
    int recorde = 0;
    int recordeTemp = 0;
    std::string descricao;
    engine::Color cor;
    std::string destaque;
    int nivel = 0;
    int acertosConsecutivos = 0;
    int liberado = 0;
    std::unique_ptr<std::vector<Presente>> presentes;
    std::string key_pontos;
    std::string key_recorde;
    std::string key_recorde_temp;
    std::string key_nivel;
    std::string key_acertos;
    std::string key_liberado;
};

} // namespace zunko
