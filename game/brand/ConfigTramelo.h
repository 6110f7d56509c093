#pragma once

#include "engine/scene/Component.h"
#include "game/brand/EnumPersonagem.h"
#include "game/brand/Personagem.h"

#include <string>
#include <vector>

namespace zunko
{

/// The game's brand configuration: a concrete component derived from this one creates the seven characters
/// with their thresholds, texts, colours and gifts. This game ships none, so FindMe() is empty at run time
/// and every operation that needs the characters fails with NaoHaConfiguracao's message.
class ConfigTramelo : public engine::Component
{
public:
    /// Cap on a character's points and on the group total.
    static constexpr int MAX_PONTOS = 99999;
    static constexpr const char* erroSemConfiguracao = "A configuração dos personagens não foi encontrada";

    /// The configuration in use (the one created last), or null.
    static ConfigTramelo* FindMe();
    /// FindMe(), or throws the Portuguese error for operations that cannot run without the characters.
    static ConfigTramelo& NaoHaConfiguracao();

    /// The characters' avatar sprites (asset names), each named "p_" + the character's name in lower case.
    std::vector<std::string> avatares;

    /// The currently selected character; may be null.
    Personagem* GetPersonagem() const { return personagem; }
    void SetPersonagem(Personagem* value) { personagem = value; }
    void SetPersonagem(EnumPersonagem enumP) { personagem = ParsePersonagem(enumP); }

    /// The first character of GaleraReunida whose name is that of `p`; null when none.
    Personagem* ParsePersonagem(EnumPersonagem p);
    /// Sum of every character's points, capped at MAX_PONTOS.
    int TotalPontosTurma();
    /// Moves RecordeTemp into Recorde when it is higher (true); RecordeTemp is cleared and saved either way.
    bool SalvaNovoRecorde(Personagem& persona);
    /// Unlocks and saves the first locked character, in GaleraReunida order, whose threshold the group total
    /// reaches; at most one per call.
    Personagem* LibereiAlguem();
    /// The current character's first unearned gift its points reach, marked earned and saved; at most one.
    Presente* GanheiPresente();
    std::vector<Presente*> TenhoPresentesParaAbrir(Personagem& persona);
    void AbriEstePresente(Presente& presentesQueAbri);
    std::vector<Presente*> TodosOsPresentesAbertos(Personagem& persona);
    std::vector<Presente*> TodosOsPresentesGanhos(Personagem& persona);
    bool IsGarota();
    bool IsGarota(const Personagem* persona);

    virtual std::string AppNome() = 0;
    virtual void InitPersonagens() = 0;
    virtual void AddOuSubtraiPontosPersonagem(int pontos) = 0;
    virtual Personagem* Valtrim() = 0;
    virtual Personagem* Tavo() = 0;
    virtual Personagem* Nuvela() = 0;
    virtual Personagem* Ruzino() = 0;
    virtual Personagem* Bimo() = 0;
    virtual Personagem* Orleta() = 0;
    virtual Personagem* Quenzo() = 0;
    /// Every character; its order is the order of every walk above. Empty when there are none.
    virtual std::vector<Personagem*> GaleraReunida() = 0;

    /// Becomes the configuration in use, creates the characters and gives each its avatar.
    void Awake() override;

private:
    Personagem* personagem = nullptr;
};

} // namespace zunko
