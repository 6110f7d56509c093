/*
 * Shows one item of the current environment's bag at a time and settles what a drop on the pet
 * does. SetItens starts at index 0, and SetOptionInSeletor turns that index into the picture, the
 * count and `itemAtual`, the record the later steps work on. ItemMovimento asks ItemNoZunko at the
 * end of a drag. An accepted item goes through ConsumeItemLoja, which updates the count or, at
 * zero stock, rebuilds the carousel through RefreshSeletor. The backyard has no bag, so there
 * SetItens hides the object and bag lookups throw.
 */
#include "game/shop/ItensSeletor.h"

#include "engine/core/Error.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/ComponentePainel.h"
#include "game/core/EventosZunko.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"
#include "game/data/TelaAmbientesResources.h"
#include "game/screens/AmbienteManager.h"
#include "game/shop/ItemMovimento.h"
#include "game/ui/Util.h"

#include <cctype>
#include <cmath>
#include <numbers>

namespace zunko
{

void ItensSeletor::OnDisable()
{
    // Routines end with the object; leave the arrow at rest.
    if (chamandoAtencao)
        if (engine::GameObject* seta = setaPetShop.Get())
            seta->GetTransform().SetLocalScale({1, 1});
    // A routine cut off halfway never reaches its own reset. Left true, this flag would keep
    // MostraMotivoSaude from starting the hop again.
    chamandoAtencao = false;
}

void ItensSeletor::MostraMotivoSaude()
{
    if (auto status = Hub::ZunkoStatus())
    {
        if (auto* painel = status->liquidoSaude.Get())
            painel->AnimaStatus();
        if (auto* balao = status->balaoSaude.Get(); balao && !BalaoNotificacao::IsAnimado())
            balao->AtivaBalao();
    }
    // A second refusal during the hop starts nothing, so two routines never write the same arrow's
    // scale.
    if (setaPetShop && !chamandoAtencao)
        StartRoutine(ChamaAtencao(setaPetShop));
}

engine::Routine ItensSeletor::ChamaAtencao(engine::Handle<engine::GameObject> alvo)
{
    chamandoAtencao = true;
    constexpr float hop = 0.45f;
    for (float t = 0; t < 3 * hop; t += engine::Time::DeltaTime())
    {
        // The handle is resolved again each frame, because the arrow may be destroyed while the
        // routine is suspended.
        engine::GameObject* seta = alvo.Get();
        if (!seta)
            break;
        // The absolute sine makes one bump per hop: at t = 0 the scale is 1, at t = 0.225 it peaks
        // at 1.3, at t = 0.45 it is back to 1. Three hops take 1.35 seconds.
        const float s = 1 + 0.3f * std::fabs(std::sin(std::numbers::pi_v<float> * t / hop));
        seta->GetTransform().SetLocalScale({s, s});
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* seta = alvo.Get())
        seta->GetTransform().SetLocalScale({1, 1});
    chamandoAtencao = false;
}

void ItensSeletor::Awake()
{
    CarregaDictionary();
}

Ambiente ItensSeletor::AmbienteAtual() const
{
    if (auto manager = Hub::AmbienteManager())
        return manager->GetCurrentAmbiente();
    return DataBase::GetAmbiente();
}

void ItensSeletor::CarregaDictionary()
{
    // The map keeps the addresses of the bags, not copies. Leaving the backyard out is what makes
    // SacolaAtual throw there.
    itens = {{Ambiente::PETSHOP, &InventarioController::GetPetShopSacola()},
             {Ambiente::COZINHA, &InventarioController::GetComidaSacola()}};
}

InventarioController::Lista& ItensSeletor::SacolaAtual()
{
    // Filled on demand, so a call that arrives before Awake still finds the bags.
    if (itens.empty())
        CarregaDictionary();
    auto it = itens.find(AmbienteAtual());
    if (it == itens.end())
        throw engine::Error("Este cenário não possui itens disponíveis");
    return *it->second;
}

void ItensSeletor::SetItens()
{
    // The environment is tested first because CurrentItensCount would throw in the backyard.
    if (AmbienteAtual() != Ambiente::QUINTAL)
    {
        index = 0;
        // An empty bag gives -1 here; SetOptionInSeletor tests for emptiness before it uses the
        // index.
        indexMax = CurrentItensCount() - 1;
        SetOptionInSeletor();
        GetGameObject().SetActive(true);
    }
    else
    {
        GetGameObject().SetActive(false);
    }
}

void ItensSeletor::SetOptionInSeletor()
{
    if (SacolaAtual().empty())
    {
        itemAtual = nullptr;
        if (imageSelector)
        {
            imageSelector->sprite = sacolaVazia;
            Util::SetAlpha(*imageSelector, 0.5f);
        }
        if (itemMovimento)
            itemMovimento->SetEnabled(false);
        // The whole badge is hidden, not just its text; ExibeEstoqueItem switches it back on for
        // the next item with a count.
        if (quantDisponivel)
            if (auto* badge = quantDisponivel->GetGameObject().Parent())
                badge->SetActive(false);
    }
    else
    {
        if (imageSelector)
        {
            imageSelector->sprite = GetSpriteItem(index);
            Util::SetAlpha(*imageSelector, 1.0f);
        }
        // Set before ExibeEstoqueItem, which reads it. An index outside the bag, negative ones
        // included, makes at() throw.
        itemAtual = SacolaAtual().at(static_cast<std::size_t>(index));
        if (itemMovimento)
            itemMovimento->SetEnabled(true);
        ExibeEstoqueItem();
    }
    auto manager = Hub::AmbienteManager();
    // Filling the carousel before the screen is ready stays silent.
    if (manager && manager->TelaPronta())
        PlayAudioSeletor();
}

void ItensSeletor::ExibeEstoqueItem()
{
    if (!quantDisponivel || !itemAtual)
        return;
    if (auto* badge = quantDisponivel->GetGameObject().Parent(); badge && !badge->ActiveSelf())
        badge->SetActive(true);
    quantDisponivel->SetText(std::to_string(itemAtual->Estoque()));
}

bool ItensSeletor::IsElixirRemedios(const std::string& strItem)
{
    // The match is case-sensitive and may sit anywhere in the name, so pass the enum name, not the
    // lower-case sprite name.
    return strItem.find("SAUDE") != std::string::npos;
}

int ItensSeletor::CurrentItensCount()
{
    return static_cast<int>(SacolaAtual().size());
}

std::string ItensSeletor::GetSpriteItem(int i)
{
    // The sprite name is the enum name in lower case: "AGUA" becomes "agua". The cast to unsigned
    // char is needed because tolower is undefined for negative char values.
    std::string nome = SacolaAtual().at(static_cast<std::size_t>(i))->EnumNome();
    for (char& c : nome)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto resources = Hub::Resources();
    if (!resources)
        throw engine::Error("Não foi encontrado o sprite" + nome);
    return resources->GetSprite(nome);
}

bool ItensSeletor::ItemNoZunko()
{
    engine::Handle<ZunkoStatus> status = zunkoStatus ? zunkoStatus : Hub::ZunkoStatus();
    // Read before the unit is used up, since ConsumeItemLoja may switch `itemAtual` to another
    // record or to null.
    const auto aumento = static_cast<float>(itemAtual ? itemAtual->AumentoBarra() : 0);
    bool aceito = true;
    enum class Alvo
    {
        NADA,
        COMIDA,
        SAUDE,
        ENERGIA
    } alvo = Alvo::NADA;
    switch (AmbienteAtual())
    {
    case Ambiente::COZINHA:
        // Food is refused above 99 or when health is 20 or less: with food at 50, health 20
        // refuses and health 21 accepts.
        aceito = !(ZunkoStatus::GetAlimentacao() > 99 || ZunkoStatus::GetSaude() <= 20);
        alvo = Alvo::COMIDA;
        break;
    case Ambiente::PETSHOP:
        // In the pet shop the item picks the bar: elixirs are judged by health, the rest by
        // energy. A bar at exactly 99 still accepts.
        if (itemAtual && IsElixirRemedios(itemAtual->EnumNome()))
        {
            aceito = !(ZunkoStatus::GetSaude() > 99);
            alvo = Alvo::SAUDE;
        }
        else
        {
            aceito = !(ZunkoStatus::GetEnergia() > 99);
            alvo = Alvo::ENERGIA;
        }
        break;
    case Ambiente::QUINTAL:
        break;
    }
    auto zunko = Hub::Zunko();
    if (aceito)
    {
        // Elixirs and water are sipped, not chewed (asked before the last unit may take the item away).
        const bool bebida = alvo != Alvo::COMIDA || (itemAtual && itemAtual->EnumNome() == "AGUA");
        // The unit first: when the save refuses to use it up, the pet gets nothing either.
        ConsumeItemLoja();
        if (status && alvo == Alvo::COMIDA)
            status->AddAlimentacao(aumento, true);
        else if (status && alvo == Alvo::SAUDE)
            status->AddSaude(aumento, true);
        else if (status && alvo == Alvo::ENERGIA)
            status->AddEnergia(aumento, true);
        if (zunko)
        {
            // The routine is started on the pet rather than on this carousel, so hiding the
            // carousel does not cut the meal short.
            zunko->StartRoutine(bebida ? zunko->BeberDelay(1.0f) : zunko->ComerDelay(1.0f));
            zunko->SetupInicial();
        }
    }
    else if (zunko)
    {
        zunko->Negar();
    }
    // A refusal for a full belly with health above 20 gets just the pet's own gesture; the hint
    // towards the pet shop is kept for poor health.
    if (!aceito && AmbienteAtual() == Ambiente::COZINHA && ZunkoStatus::GetSaude() <= 20)
        MostraMotivoSaude();
    // Published for refusals as well as accepted items.
    Eventos::Publica(AcaoDeCuidado{});
    return aceito;
}

void ItensSeletor::ConsumeItemLoja()
{
    if (!itemAtual)
        return;
    InventarioController::UtilizaItem(itemAtual);
    // The record is still read after its use, so UtilizaItem must leave it alive even when the
    // last unit goes.
    if (itemAtual->Estoque() != 0)
        ExibeEstoqueItem();
    else
        RefreshSeletor();
}

// The rebuild returns to the first item, so using up the last unit of the third item shows the
// first one next.
void ItensSeletor::RefreshSeletor()
{
    itens.clear();
    CarregaDictionary();
    SetItens();
}

} // namespace zunko
