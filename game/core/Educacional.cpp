/*
 * Keeps one list of tips for each of three bars and returns a random entry of the list that
 * matches the bar asked for.
 */
#include "game/core/Educacional.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"

#include <vector>

namespace zunko
{
namespace
{
// These lists are built during static initialisation, so GetMensagemBarra must not be called from
// another source file's static initialiser, which may run first.
const std::vector<std::string> dicasSaude{
    "Seu cãozinho precisa fazer exercícios!!!",
    "A carteira de vacinação do seu cãozinho deve estar sempre em dia.",
    "A casinha do seu cãozinho deve ser confortável, protegida do sol, chuva e vento!",
    "Recolha sempre as fezes do seu cãozinho!",
    "Dê banho no seu cãozinho regularmente.",
};
const std::vector<std::string> dicasAlimentacao{
    "Um cãozinho bem alimentado é um amigo feliz!",
    "Deixe sempre limpo o comedouro do seu cãozinho.",
    "Seu cãozinho adulto deve ser alimentado duas vezes ao dia.",
    "Seu cãozinho filhote deve ser alimentado de 4 a 6 vezes ao dia.",
    "Dê sempre água limpa e fresca ao seu cãozinho.",
};
const std::vector<std::string> dicasFelicidade{
    "Seu cãozinho precisa de muita atenção e carinho.",
    "Brincar com seu cãozinho ajuda a prevenir o estresse e obesidade.",
    "Leve sempre seu cãozinho para passear com coleira e guia!",
    "Seu cãozinho adora brincar com brinquedos diversos.",
};
} // namespace

std::string Educacional::GetMensagemBarra(Barra barra)
{
    const std::vector<std::string>* dicas = nullptr;
    switch (barra)
    {
    case Barra::SAUDE:
        dicas = &dicasSaude;
        break;
    case Barra::ALIMENTACAO:
        dicas = &dicasAlimentacao;
        break;
    case Barra::FELICIDADE:
        dicas = &dicasFelicidade;
        break;
    // ENERGIA ends up here, as does a number cast to Barra that matches no value.
    default:
        throw engine::Error("Barra inválida");
    }
    // The bound comes from the chosen list, so lists may differ in length, but none may be empty:
    // the index would then have no valid entry.
    return (*dicas)[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(dicas->size())))];
}

} // namespace zunko
