/*
 * Runs the bone-hunting memory game: the pet walks in, bones are shown in randomly drawn holes,
 * covered again and dug up by clicks. A turn goes from CriaJogada through ViraItensCenario and one
 * ValidaClique per dug hole to FimJogada, which leads to NextJogada or PreviousJogada.
 * isCliqueBloqueado lets clicks through only between the covering and the turn's last dig. The
 * pet's walks report their end as messages to LerMensagem, which begins the first turn or the
 * payout.
 */
#include "game/minigames/Memoria.h"

#include "engine/Engine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/ItemCenario.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/Pagamento.h"
#include "game/screens/BotaoManager.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <numeric>

namespace zunko
{
namespace
{
// The run's current memory game; the last one to awake takes the slot.
struct MemoriaDaRodada
{
    engine::Handle<Memoria> instance;
};

// Handed to the walk and compared in LerMensagem to tell which walk has ended.
const std::string msgEntrando = "Entrando";
const std::string msgSaindo = "Saindo";

/// The pet's walk cycle, when its animator has one.
void Andar(engine::GameObject* personagem, bool andando)
{
    if (!personagem)
        return;
    if (auto* animator = personagem->GetComponent<engine::Animator>())
        animator->SetTrigger(andando ? "gatilho_andar" : "gatilho_parar");
}
} // namespace

Memoria* Memoria::Instance()
{
    return engine::Engine::Current().RunData<MemoriaDaRodada>().instance.Get();
}

int Memoria::LimiteJogadas() const
{
    // Multiplying before dividing keeps the precision; the fraction is then dropped, so 9 holes at
    // 50 percent give 4.
    return static_cast<int>(itens.size()) * porcentagemDeJogadas / 100;
}

void Memoria::Awake()
{
    engine::Engine::Current().RunData<MemoriaDaRodada>().instance = this;
    // Stays set through the pet's entrance and the first showing of the bones.
    isCliqueBloqueado = true;
    itens.clear();
    if (engine::GameObject* raiz = container.Get())
        raiz->ForEachInHierarchy(
            [this](engine::GameObject& o)
            {
                for (ItemCenario* item : o.GetComponents<ItemCenario>())
                    itens.emplace_back(item);
            });
    for (const auto& vida : vidasImages)
        if (engine::GameObject* icone = vida.Get())
            icone->SetActive(true);
}

void Memoria::Start()
{
    valorMoedasAtual = 0;
    // The turn number is also the number of bones to find, so the first turn hides one.
    indiceJogada = 1;
    contVidas = maxVidas;
    if (auto botoes = Hub::BotaoManager())
        botoes->SetAsVoltar();
    if (auto placar = Hub::Placar())
        placar->ResetValorLocal();
}

void Memoria::OnDestroy()
{
    if (BotaoManager::isQuitting)
        return;
    if (auto botoes = Hub::BotaoManager())
        botoes->HideAll();
}

void Memoria::MovePersonagem(float deslocamento, const std::string& msg)
{
    engine::GameObject* pet = personagem.Get();
    if (!pet)
    {
        // Without a pet there is no walk to wait for, so the message is delivered at once and the
        // game still goes on.
        LerMensagem(GetGameObject(), msg);
        return;
    }
    const engine::Vector2 agora = pet->GetTransform().LocalPosition();
    Andar(pet, true);
    StartRoutine(AnimeGO::MoveObject(pet, {agora.x + deslocamento, agora.y}, 2, msg, this));
}

void Memoria::AnimacaoEntrada()
{
    MovePersonagem(10, msgEntrando);
}

void Memoria::LerMensagem(engine::GameObject&, const std::string& msg)
{
    if (msg == msgEntrando)
    {
        Andar(personagem.Get(), false);
        CriaJogada();
    }
    else if (msg == msgSaindo)
    {
        Andar(personagem.Get(), false);
        StartRoutine(AnimaContagemMoedas());
    }
}

void Memoria::CriaJogada()
{
    isCliqueBloqueado = true;
    sucessoJogada = true;
    contJogadas = 0;
    itensCorretos.clear();

    std::vector<int> indices(itens.size());
    std::iota(indices.begin(), indices.end(), 0);
    Util::ShuffleArray(indices);
    // The first indiceJogada entries of the shuffled list get the bones: on turn 2, a list
    // starting 4, 0 puts them in the fifth and first holes. The other holes are reset to wrong,
    // which clears the previous turn's choice.
    for (std::size_t i = 0; i < indices.size(); ++i)
    {
        ItemCenario* item = itens[static_cast<std::size_t>(indices[i])].Get();
        if (!item)
            continue;
        if (static_cast<int>(i) < indiceJogada)
        {
            item->SetTipoItem(ItemCenario::Tipo::CORRETO);
            itensCorretos.emplace_back(item);
        }
        else
        {
            item->SetTipoItem(ItemCenario::Tipo::ERRADO);
        }
    }
    // Which holes hide the bones, for whoever writes a scripted run (holes counted from 1, in order).
    std::string onde;
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (itens[i] && itens[i]->TipoItem() == ItemCenario::Tipo::CORRETO)
            onde += (onde.empty() ? "" : ", ") + std::to_string(i + 1);
    engine::Log::Info("Memória: " + std::to_string(itensCorretos.size()) + " osso(s) nos buracos " + onde);
    MostraItensCorretos();
    StartRoutine(ViraItensCenario(tempoExibicao));
}

void Memoria::MostraItensCorretos()
{
    for (const auto& item : itensCorretos)
        if (item)
            item->AnimacaoExibeOsso();
    TocaAudio(audioExibe);
}

void Memoria::CobreTodos()
{
    for (const auto& item : itens)
        if (item)
            item->AnimacaoCobreOsso();
}

engine::Routine Memoria::ViraItensCenario(float time)
{
    co_await engine::WaitSeconds{time};
    // Clicks open in the same step that covers the holes. Both are needed, because a hole accepts
    // a dig only while it is covered.
    isCliqueBloqueado = false;
    CobreTodos();
}

void Memoria::ValidaClique(ItemCenario& item)
{
    if (isCliqueBloqueado)
        return;
    // Right and wrong digs both use up one of the turn's digs, so on turn 3 the third dig ends the
    // turn whatever it finds. A coin earned in a turn that is then lost is kept.
    ++contJogadas;
    if (item.TipoItem() == ItemCenario::Tipo::CORRETO)
    {
        ++valorMoedasAtual;
        if (auto placar = Hub::Placar())
            placar->AddMoedas(1, false);
    }
    else
    {
        sucessoJogada = false;
        TocaAudio(audioErro);
    }
    // A turn larger than the holes (a percentage above 100) still ends once every hole is dug.
    if (contJogadas >= std::min(indiceJogada, static_cast<int>(itens.size())))
    {
        // Blocks at once, so that another click cannot start a second FimJogada while this one
        // waits.
        isCliqueBloqueado = true;
        StartRoutine(FimJogada());
    }
}

engine::Routine Memoria::FimJogada()
{
    const bool ganhou = sucessoJogada;
    if (ganhou)
    {
        TocaAudio(audioAcerto);
    }
    else
    {
        for (const auto& item : itensCorretos)
            if (item)
                item->AnimacaoMostraOssoCorreto();
        PerdeVida();
    }
    co_await engine::WaitSeconds{tempoExibicao};
    // Covering has to come before the next turn, because AnimacaoExibeOsso ignores a hole that
    // still shows its bone.
    CobreTodos();
    co_await engine::WaitSeconds{tempoExibicao * 0.5f};
    if (ganhou)
        NextJogada();
    else
        PreviousJogada();
}

void Memoria::PerdeVida()
{
    // Icons go out from the front of the list: with 3 lives, the losses hide icons 0, 1 and 2. A
    // life without an icon is still counted.
    const int indice = maxVidas - contVidas;
    if (indice >= 0 && indice < static_cast<int>(vidasImages.size()))
        if (engine::GameObject* icone = vidasImages[static_cast<std::size_t>(indice)].Get())
            icone->SetActive(false);
    --contVidas;
}

void Memoria::NextJogada()
{
    // With a limit of 4, winning turn 2 leads to turn 3, and winning turn 3 ends the game because
    // 3 + 1 reaches the limit.
    if (indiceJogada + 1 >= LimiteJogadas())
    {
        AnimacaoSaida();
        return;
    }
    ++indiceJogada;
    CriaJogada();
}

void Memoria::PreviousJogada()
{
    // FimJogada has already taken the life, so 0 here means the last one is gone. Otherwise the
    // next turn has one bone fewer, but at least one.
    if (contVidas <= 0)
    {
        isCliqueBloqueado = true;
        AnimacaoSaida();
        return;
    }
    if (indiceJogada > 1)
        --indiceJogada;
    CriaJogada();
}

void Memoria::AnimacaoSaida()
{
    MovePersonagem(30, msgSaindo);
}

engine::Routine Memoria::AnimaContagemMoedas()
{
    // Both amounts are fixed before the wait, so the pop-up and the count work with the same
    // numbers even if the saved total changes in between.
    const int salvo = DataBase::GetMoedas();
    const int moedas = valorMoedasAtual;
    Pagamento::Exibe(moedas, salvo, moedasAtual.Get(), moedasSalvo.Get(), popup.Get());
    co_await engine::WaitSeconds{2};
    if (auto manager = minigameManager)
        manager->MinigameCompleted();
    Pagamento::Conta(*this, moedas, salvo, moedasAtual.Get(), moedasSalvo.Get(), popup.Get());
}

void Memoria::TocaAudio(const std::shared_ptr<const engine::AudioClip>& clip)
{
    if (!clip)
        return;
    if (auto* audio = GetGameObject().GetComponent<engine::AudioSource>())
    {
        // The game's sounds share one AudioSource, so its clip is replaced before each play.
        audio->clip = clip;
        Util::PlayAudioSource(*audio);
    }
}

} // namespace zunko
