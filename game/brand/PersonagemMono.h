#pragma once

#include "engine/scene/Component.h"
#include "game/brand/EnumPersonagem.h"

namespace zunko
{

class Personagem;

/// One character card. Without a brand configuration the card keeps the look it was built with; otherwise
/// it shows the character unlocked (record and play button) or locked (the stars still missing).
/// Children by name: "Avatar", "Nome", "Descricao", "Bau", "Recorde" (with "Valor"), "Novo",
/// "PontosParaLiberar", "Botao" (with "Fundo", "Text", "IconeSeta", "IconeLock").
class PersonagemMono : public engine::Behaviour<PersonagemMono>
{
public:
    EnumPersonagem personagem = EnumPersonagem::Tavo;

    void Start() override { Atualiza(); }
    /// Shows the card again from the character's current state.
    void Atualiza();

    static constexpr const char* dicaBloqueado = "Faltam X1 estrelas para liberar X2 X3";

private:
    void CardLiberado(Personagem& persona);
    void CardBloqueado(Personagem& persona);
};

} // namespace zunko
