#pragma once

#include <string>

namespace zunko
{

/// One gift of a brand character: earned with the owner's points, then opened in the chest grid. Kept in
/// the store under owner name + gift name + "ENTREGUE" / "ABERTO" (no version prefix).
class Presente
{
public:
    static constexpr const char* KEY_ENTREGUE = "ENTREGUE";
    static constexpr const char* KEY_ABERTO = "ABERTO";

    /// Loads the gift's saved state. A name without "item" logs a warning; the gift is still made.
    Presente(std::string nomePersonagem, std::string nomePresente, int pontuacao);

    void Load();
    void Save() const;

    const std::string& NomePersonagem() const { return nomePersonagem; }
    /// Also the name of its sprite.
    const std::string& NomePresente() const { return nomePresente; }
    /// The gift's name with every "item" replaced by "audio": the name of its sound clip.
    const std::string& NomeAudio() const { return nomeAudio; }
    int Pontuacao() const { return pontuacao; }
    int Entregue() const { return entregue; }
    void SetEntregue(int value) { entregue = value; }
    int Aberto() const { return aberto; }
    void SetAberto(int value) { aberto = value; }
    const std::string& KeyEntregue() const { return key_entregue; }
    const std::string& KeyAberto() const { return key_aberto; }

private:
    std::string nomePersonagem;
    std::string nomePresente;
    std::string nomeAudio;
    int pontuacao;
    int entregue = 0;
    int aberto = 0;
    std::string key_entregue;
    std::string key_aberto;
};

} // namespace zunko
