/*
 * Redraws a character card from the character's current state. Atualiza resets the parts that
 * depend on that state, fills in what both looks share, and then hands over to CardLiberado or
 * CardBloqueado, which show only their own parts. The helpers look children up by path and skip
 * missing ones, so a card may lack some of them.
 */
#include "game/brand/PersonagemMono.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/brand/ConfigTramelo.h"
#include "game/ui/SomClique.h"
#include "game/ui/Util.h"

namespace zunko
{

namespace
{
void Mostra(engine::GameObject& card, const char* caminho, bool visivel)
{
    if (engine::GameObject* filho = card.Find(caminho))
        filho->SetActive(visivel);
}

// Searches below the named child as well, so the path may lead to a container whose text sits
// deeper.
engine::Text* TextoEm(engine::GameObject& card, const char* caminho)
{
    engine::GameObject* filho = card.Find(caminho);
    return filho ? filho->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void EscreveTexto(engine::GameObject& card, const char* caminho, const std::string& texto)
{
    if (engine::Text* t = TextoEm(card, caminho))
        t->text = texto;
}

void PintaImagem(engine::GameObject& card, const char* caminho, engine::Color cor)
{
    if (engine::GameObject* filho = card.Find(caminho))
        if (auto* imagem = filho->GetComponent<engine::Image>())
            imagem->color = cor;
}

// The play button's scene change (the character-choosing transaction of the screens) is the one sound
// button on "Botao"; the card reaches it through that base so the characters stay below the screens.
void HabilitaBotao(engine::GameObject& card, bool habilitado)
{
    // Switches the component, not the object, so a locked card's button stays visible.
    if (engine::GameObject* botao = card.Find("Botao"))
        if (auto* transicao = botao->GetComponent<SomClique>())
            transicao->SetEnabled(habilitado);
}

// Replaces the first occurrence only; text without `de` comes back unchanged.
std::string Troca(std::string texto, const std::string& de, const std::string& para)
{
    if (std::size_t pos = texto.find(de); pos != std::string::npos)
        texto.replace(pos, de.size(), para);
    return texto;
}
} // namespace

void PersonagemMono::Atualiza()
{
    // Both lookups come before any change, so a missing configuration or character leaves the card
    // untouched.
    ConfigTramelo* config = ConfigTramelo::FindMe();
    if (!config)
        return;
    Personagem* persona = config->ParsePersonagem(personagem);
    if (!persona)
        return;
    engine::GameObject& card = GetGameObject();
    // Hidden first because a card can be drawn again after its character's state changed; without
    // this the lock and hint would remain beside the unlocked parts.
    for (const char* escondido :
         {"Recorde", "Novo", "Botao/IconeSeta", "PontosParaLiberar", "Botao/IconeLock"})
        Mostra(card, escondido, false);
    card.name = persona->Nome();
    if (engine::GameObject* avatar = card.Find("Avatar"))
        if (auto* imagem = avatar->GetComponent<engine::Image>())
            imagem->sprite = persona->Avatar();
    EscreveTexto(card, "Nome", Util::GetNomeTratadoPersonagem(persona->Nome()));
    EscreveTexto(card, "Descricao", persona->DescricaoComDestaque());
    // Tests for a gift list, not its length: a character with an empty list still shows the chest.
    Mostra(card, "Bau", persona->Presentes() != nullptr);
    if (persona->IsLiberado())
        CardLiberado(*persona);
    else
        CardBloqueado(*persona);
}

void PersonagemMono::CardLiberado(Personagem& persona)
{
    engine::GameObject& card = GetGameObject();
    HabilitaBotao(card, true);
    Mostra(card, "Recorde", true);
    Mostra(card, "Botao/IconeSeta", true);
    // Called before the record is read further down, so the card shows the character's record as
    // it stands after this call.
    if (ConfigTramelo::NaoHaConfiguracao().SalvaNovoRecorde(persona))
    {
        Mostra(card, "Novo", true);
        if (engine::Text* novo = TextoEm(card, "Novo"))
            novo->color = persona.Cor();
    }
    PintaImagem(card, "Botao/Fundo", persona.Cor());
    EscreveTexto(card, "Botao/Text", "Jogar");
    if (engine::Text* valor = TextoEm(card, "Recorde/Valor"))
    {
        valor->text = std::to_string(persona.Recorde());
        valor->color = persona.Cor();
    }
}

void PersonagemMono::CardBloqueado(Personagem& persona)
{
    engine::GameObject& card = GetGameObject();
    ConfigTramelo& config = ConfigTramelo::NaoHaConfiguracao();
    HabilitaBotao(card, false);
    Mostra(card, "PontosParaLiberar", true);
    Mostra(card, "Botao/IconeLock", true);
    PintaImagem(card, "Botao/Fundo", Util::HexToColor("#919191"));
    EscreveTexto(card, "Botao/Text", "");
    // The group's total counts towards the threshold, not this character's points: a threshold of
    // 300 with a total of 120 leaves 180 missing.
    const int faltam = persona.PontosParaLiberar() - config.TotalPontosTurma();
    // Each DestaqueTexto call applies one colour, so the hint is coloured in two passes. With 180
    // missing, "X1" becomes "[180]" and is coloured first; only afterwards is "estrelas"
    // bracketed, for the second colour below. Bracketing both at once would give them the same
    // colour.
    std::string dica = Util::DestaqueTexto(
        Troca(dicaBloqueado, "X1", std::string("[").append(std::to_string(faltam)).append("]")), "3F4A51");
    dica = Troca(dica, "X2", config.IsGarota(&persona) ? "a" : "o");
    // Filled in after X2 so that a name containing "X2" could not be altered by that replacement.
    dica = Troca(dica, "X3", persona.Nome());
    dica = Troca(dica, "estrelas", "[estrelas]");
    EscreveTexto(card, "PontosParaLiberar", Util::DestaqueTexto(dica, "F5C731"));
}

} // namespace zunko
