#pragma once

#include "game/brand/ConfigTramelo.h"

#include <memory>
#include <string>
#include <vector>

namespace zunko_test
{

/// A brand configuration for the tests and the brand gallery only: seven characters with thresholds,
/// colours, descriptions and small gift tables. The game itself never links it.
class ConfigTeste : public engine::Behaviour<ConfigTeste, zunko::ConfigTramelo>
{
public:
    /// Thresholds in GaleraReunida order (Tavo, Nuvela, Ruzino, Bimo, Orleta, Quenzo, Valtrim).
    std::vector<int> limiares = {0, 10, 20, 30, 40, 50, 60};
    int pontosSomados = 0;

    /// The avatars are drawn for the tests (tests/game/brand/art, seen as "art/brand" by the gallery's test);
    /// the gift pictures, the chest and the banners sit beside them.
    ConfigTeste()
    {
        for (const char* nome : {"tavo", "nuvela", "ruzino", "bimo", "orleta", "quenzo", "valtrim"})
            avatares.push_back(std::string("art/brand/p_") + nome + ".svg");
    }
    ConfigTeste(const ConfigTeste& outro) : Behaviour(outro), limiares(outro.limiares) {}

    std::string AppNome() override { return "Zunko"; }
    void InitPersonagens() override
    {
        const char* cores[] = {"F5C731", "FF7AB8", "4FC3F7", "8BC34A", "BA68C8", "FF8A65", "4DB6AC"};
        galera.clear();
        for (std::size_t i = 0; i < zunko::nomesPersonagem.size(); ++i)
            galera.push_back(std::make_unique<zunko::Personagem>(
                zunko::nomesPersonagem[i], limiares.at(i), std::string("Adora [bolas] e [pulos] no quintal."),
                cores[i]));
        galera[0]->SetListPresentes(
            {{"tavo_raquete_item_01", 5}, {"tavo_bola_item_02", 15}, {"tavo_pipa_item_03", 40}});
        galera[1]->SetListPresentes({{"nuvela_laco_item_01", 5}, {"nuvela_flor_item_02", 30}});
    }
    void AddOuSubtraiPontosPersonagem(int pontos) override
    {
        pontosSomados += pontos;
        if (auto* p = GetPersonagem())
        {
            p->SetPontos(std::max(0, p->Pontos() + pontos));
            p->Save();
        }
    }
    zunko::Personagem* Tavo() override { return Get(0); }
    zunko::Personagem* Nuvela() override { return Get(1); }
    zunko::Personagem* Ruzino() override { return Get(2); }
    zunko::Personagem* Bimo() override { return Get(3); }
    zunko::Personagem* Orleta() override { return Get(4); }
    zunko::Personagem* Quenzo() override { return Get(5); }
    zunko::Personagem* Valtrim() override { return Get(6); }
    std::vector<zunko::Personagem*> GaleraReunida() override
    {
        std::vector<zunko::Personagem*> todos;
        for (auto& p : galera)
            todos.push_back(p.get());
        return todos;
    }

private:
    zunko::Personagem* Get(std::size_t i) { return i < galera.size() ? galera[i].get() : nullptr; }
    std::vector<std::unique_ptr<zunko::Personagem>> galera;
};

} // namespace zunko_test
