/*
 * Holds the scoring and ending shared by the side-scrolling games. NovaColisao sorts each response
 * into a coin won, the end of the game or a neutral action. The end pays the coins, saves a new
 * record and starts the routine that shows the result. A derived game supplies the score through
 * AtualizaValorAtual and stores it through SalvaNovoValor, and must call Registra first so that
 * collisions arrive here.
 */
#include "game/minigames/EsporteRadical.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/data/PlacarMoedas.h"
#include "game/minigames/Container.h"
#include "game/minigames/MinigameManager.h"
#include "game/minigames/Pagamento.h"
#include "game/minigames/Personagem.h"
#include "game/ui/Util.h"

#include <string>

namespace zunko::minigames
{

void EsporteRadical::Registra(int recorde)
{
    if (Personagem* p = personagem.Get())
        p->SetIColisao(this);
    // The balance before this game, kept for the result display, which needs the old total after
    // the coins are paid.
    valorMoedasSalvo = DataBase::GetMoedas();
    valorRecode = recorde;
}

void EsporteRadical::NovaColisao(engine::GameObject* go1, engine::GameObject* go2, Resposta resposta)
{
    switch (resposta)
    {
    case Resposta::ACERTO:
        AcaoAcerto(go1, go2);
        break;
    case Resposta::ERRO:
        AcaoErro(go1, go2);
        break;
    case Resposta::NEUTRO:
        AcaoNeutro(go1);
        break;
    }
}

void EsporteRadical::ExecutaAnimacaoValida(engine::Animator* animator, const std::string& gatilho)
{
    if (animator && !gatilho.empty())
        animator->SetTrigger(gatilho);
}

void EsporteRadical::TocaSomPersonagem(engine::GameObject& go, int indice)
{
    // The index follows the order of the audio sources on the object, so reordering them changes
    // the sounds. An index past the end plays nothing; a negative one is not checked for and must
    // not be passed.
    const auto fontes = go.GetComponents<engine::AudioSource>();
    if (indice < static_cast<int>(fontes.size()))
        Util::PlayAudioSource(*fontes[static_cast<std::size_t>(indice)]);
}

void EsporteRadical::TocaSom(const std::shared_ptr<const engine::AudioClip>& clip)
{
    engine::AudioSource* fonte = GetGameObject().GetComponent<engine::AudioSource>();
    if (!fonte || !clip)
        return;
    fonte->clip = clip;
    Util::PlayAudioSource(*fonte);
}

void EsporteRadical::AcaoAcerto(engine::GameObject*, engine::GameObject* go2)
{
    if (engine::GameObject* modelo = templateBonusMoeda.Get(); modelo && go2)
    {
        // Placed where the second object stands but parented to this one, so the effect does not
        // depend on that object surviving.
        engine::GameObject& efeito =
            engine::Instantiate(*modelo, go2->GetTransform().Position(), &GetGameObject());
        efeito.GetTransform().SetRotation(0);
        efeito.SetActive(true);
        engine::Destroy(&efeito, duracaoBonusMoeda);
    }
    ++valorMoedasAtual;
    if (PlacarMoedas* placar = Hub::Placar().Get())
        placar->AddMoedas(1, false);
}

void EsporteRadical::AcaoErro(engine::GameObject* go1, engine::GameObject*)
{
    if (terminou)
        return; // one payout per game, whatever the scene's number of lives
    // Set before anything else, so a further error response cannot pay again.
    terminou = true;
    // Brings valorAtual up to the moment of the hit; the record comparison below relies on it.
    AtualizaValorAtual();
    if (go1)
        TocaSomPersonagem(*go1, audio_obstaculo);
    ExecutaAnimacaoValida(animatorPersonagem.Get(), gatilhoErro);
    if (engine::Text* t = moedasAtual.Get())
        t->text = std::to_string(valorMoedasAtual);
    if (engine::Text* t = moedasSalvo.Get())
        t->text = std::to_string(valorMoedasSalvo);
    // Paid before the result routine starts, so the credit does not depend on its waits finishing.
    DataBase::GanhaMoedas(valorMoedasAtual);
    StartRoutine(AnimaContagemMoedas());
    // Strictly greater: equalling the record neither saves nor plays the sound.
    if (valorRecode < valorAtual)
    {
        SalvaNovoValor();
        TocaSom(somNovoRecorde);
    }
}

void EsporteRadical::AcaoNeutro(engine::GameObject* go1)
{
    if (go1)
        TocaSomPersonagem(*go1, audio_pulo);
    ExecutaAnimacaoValida(animatorPersonagem.Get(), gatilhoPulo);
}

engine::Routine EsporteRadical::AnimaContagemMoedas()
{
    // Copies keep both amounts fixed across the waits, even if the members change meanwhile.
    const int c = valorMoedasAtual;
    const int s = valorMoedasSalvo;
    co_await engine::WaitSeconds{1};
    if (engine::GameObject* p = popup.Get())
    {
        p->SetActive(true);
        if (engine::AudioSource* som = p->GetComponent<engine::AudioSource>())
            Util::PlayAudioSource(*som);
    }
    co_await engine::WaitSeconds{2};
    MinigameCompleted();
    // The handles are resolved only now, after three seconds in which their objects may have been
    // destroyed.
    Pagamento::Conta(*this, c, s, moedasAtual.Get(), moedasSalvo.Get(), popup.Get());
}

void EsporteRadical::MinigameCompleted()
{
    // Without a manager the completion is recorded directly, under the id the derived game
    // returns.
    if (MinigameManager* manager = minigameManager.Get())
        manager->MinigameCompleted();
    else
        DataBase::SetMinigameCompleted(GetMinigame());
}

} // namespace zunko::minigames
