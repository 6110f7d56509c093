/*
 * Applies the rules for points, records, unlocks and gifts to the characters a derived class
 * supplies. Awake registers the instance in the run data and has the characters created; the other
 * operations then walk them in the order of GaleraReunida. Changes to records, unlocks and gifts
 * are saved at once. A gift is first earned (Entregue is 1) and then opened (Aberto is 1).
 */
#include "game/brand/ConfigTramelo.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cctype>

namespace zunko
{

namespace
{
struct ConfiguracaoEmUso
{
    engine::Handle<ConfigTramelo> config;
};

std::string Minusculas(std::string texto)
{
    // The lambda takes unsigned char because std::tolower is undefined for negative values other
    // than EOF, which bytes of accented letters can be in a signed char.
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texto;
}

// The result points into the character's own gift vector, so it is valid only until that vector is
// resized or destroyed. A character without a gift list gives an empty result.
std::vector<Presente*> Filtra(Personagem& persona, bool (*aceita)(const Presente&))
{
    std::vector<Presente*> lista;
    if (auto* presentes = persona.Presentes())
        for (Presente& p : *presentes)
            if (aceita(p))
                lista.push_back(&p);
    return lista;
}
} // namespace

ConfigTramelo* ConfigTramelo::FindMe()
{
    return engine::Engine::Current().RunData<ConfiguracaoEmUso>().config.Get();
}

ConfigTramelo& ConfigTramelo::NaoHaConfiguracao()
{
    if (ConfigTramelo* config = FindMe())
        return *config;
    throw engine::Error(erroSemConfiguracao);
}

void ConfigTramelo::Awake()
{
    engine::Engine::Current().RunData<ConfiguracaoEmUso>().config = this;
    // Must come before the loop, which gives avatars to the characters created here.
    InitPersonagens();
    for (Personagem* p : GaleraReunida())
        if (p)
            p->SetAvatar(Util::GetSpriteName("p_" + Minusculas(p->Nome()), avatares));
}

Personagem* ConfigTramelo::ParsePersonagem(EnumPersonagem p)
{
    const std::string nome = NomePersonagem(p);
    for (Personagem* persona : GaleraReunida())
        if (persona && persona->Nome() == nome)
            return persona;
    return nullptr;
}

int ConfigTramelo::TotalPontosTurma()
{
    // The sum is wider than int so that it cannot overflow before the cap: 60000 and 50000 add up
    // to 110000, which is returned as 99999.
    long long total = 0;
    for (Personagem* p : GaleraReunida())
        if (p)
            total += p->Pontos();
    return static_cast<int>(std::min<long long>(total, MAX_PONTOS));
}

bool ConfigTramelo::SalvaNovoRecorde(Personagem& persona)
{
    bool novo = false;
    // Equalling the record does not count as a new one: 120 against 100 is stored, 100 against 100
    // is not.
    if (persona.RecordeTemp() > persona.Recorde())
    {
        persona.SetRecorde(persona.RecordeTemp());
        novo = true;
    }
    persona.SetRecordeTemp(0);
    persona.Save();
    return novo;
}

Personagem* ConfigTramelo::LibereiAlguem()
{
    // The group total is read once and unlocking does not spend it. With locked thresholds of 100
    // and 200 and a total of 250, two calls unlock both characters.
    const int total = TotalPontosTurma();
    for (Personagem* p : GaleraReunida())
        if (p && !p->IsLiberado() && p->PontosParaLiberar() <= total)
        {
            p->SetLiberado(1);
            p->Save();
            return p;
        }
    return nullptr;
}

Presente* ConfigTramelo::GanheiPresente()
{
    Personagem* atual = personagem;
    if (!atual || !atual->Presentes())
        return nullptr;
    // Gifts depend on the selected character's own points, not on the group total.
    for (Presente& presente : *atual->Presentes())
        if (presente.Entregue() != 1 && presente.Pontuacao() <= atual->Pontos())
        {
            presente.SetEntregue(1);
            presente.Save();
            return &presente;
        }
    return nullptr;
}

std::vector<Presente*> ConfigTramelo::TenhoPresentesParaAbrir(Personagem& persona)
{
    return Filtra(persona, [](const Presente& p) { return p.Entregue() == 1 && p.Aberto() != 1; });
}

void ConfigTramelo::AbriEstePresente(Presente& presentesQueAbri)
{
    presentesQueAbri.SetEntregue(1);
    presentesQueAbri.SetAberto(1);
    presentesQueAbri.Save();
}

std::vector<Presente*> ConfigTramelo::TodosOsPresentesAbertos(Personagem& persona)
{
    return Filtra(persona, [](const Presente& p) { return p.Aberto() == 1; });
}

std::vector<Presente*> ConfigTramelo::TodosOsPresentesGanhos(Personagem& persona)
{
    return Filtra(persona, [](const Presente& p) { return p.Entregue() == 1; });
}

bool ConfigTramelo::IsGarota()
{
    return IsGarota(personagem);
}

bool ConfigTramelo::IsGarota(const Personagem* persona)
{
    // The null test comes first because a null persona would otherwise equal a Nuvela or Orleta
    // that is itself null.
    return persona && (persona == Nuvela() || persona == Orleta());
}

} // namespace zunko
