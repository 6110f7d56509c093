/*
 * Keeps the pet's needs, dirt and droppings moving while the game is open and catches them up
 * after an absence. Update turns play time into ticks, and a counter that reaches its threshold
 * moves its need by a small step; FastUpdate does the sums for a whole absence at once. Awake
 * recovers the save before Start applies a finished minigame and prepares the screen, and pausing,
 * quitting or leaving the scene writes the state back. The needs and the dropping count are shared
 * by the whole class, while the tick counters belong to the instance.
 */
#include "game/core/ZunkoStatus.h"

#include "engine/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "engine/store/PreferenceStore.h"
#include "game/base/DataBase.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/base/Saida.h"
#include "game/base/TelaManager.h"
#include "game/base/TimeManager.h"
#include "game/core/AmbienteItens.h"
#include "game/core/BalaoNotificacao.h"
#include "game/core/Barra.h"
#include "game/core/ComponentePainel.h"
#include "game/core/Educacional.h"
#include "game/core/EventosZunko.h"
#include "game/core/Humor.h"
#include "game/core/Lembretes.h"
#include "game/core/Zunko.h"
#include "game/data/PlacarMoedas.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

namespace zunko
{

// --- Clamped adds
// -------------------------------------------------------------------------------------------

bool ZunkoStatus::AddValue(float status, float& value)
{
    if (status == 0)
        return false;
    // The exact comparison works because the clamps below store exactly 100 or 0. Returning false
    // here lets the callers skip the gauge and avatar refresh when nothing moved.
    if ((status > 0 && value == 100) || (status < 0 && value == 0))
        return false;
    const float novo = value + status;
    // The limit itself is stored when the sum passes it: 95 plus 8 gives 100, and 3 minus 10 gives
    // 0.
    if (status > 0 && novo >= 100)
        value = 100;
    else if (status < 0 && novo <= 0)
        value = 0;
    else
        value = novo;
    return true;
}

bool ZunkoStatus::AddEnergia(float value, bool setup)
{
    if (!AddValue(value, energia))
        return false;
    if (setup)
    {
        SetPainel(liquidoEnergia, energia);
        if (auto zunko = Hub::Zunko())
            zunko->CheckEnergia();
    }
    return true;
}

bool ZunkoStatus::AddAlimentacao(float value, bool setup)
{
    if (!AddValue(value, alimentacao))
        return false;
    if (setup)
    {
        SetPainel(liquidoAlimentacao, alimentacao);
        if (auto zunko = Hub::Zunko())
            zunko->CheckHumor();
    }
    return true;
}

bool ZunkoStatus::AddSaude(float value, bool setup)
{
    if (!AddValue(value, saude))
        return false;
    if (setup)
    {
        SetPainel(liquidoSaude, saude);
        if (auto zunko = Hub::Zunko())
            zunko->CheckSaude();
    }
    return true;
}

bool ZunkoStatus::AddFelicidade(float value, bool setup)
{
    if (!AddValue(value, felicidade))
        return false;
    if (setup)
    {
        SetPainel(liquidoFelicidade, felicidade);
        if (auto zunko = Hub::Zunko())
            zunko->CheckHumor();
    }
    return true;
}

// --- Care actions
// -------------------------------------------------------------------------------------------

void ZunkoStatus::AddMoedas(int value)
{
    // Through the counter, so the wallet on screen follows; without one the wallet is still paid.
    if (auto placar = Hub::Placar())
        placar->AddMoedas(value, true);
    else
        DataBase::GanhaMoedas(value);
}

void ZunkoStatus::CarinhoBonus()
{
    // The result is ignored on purpose of the flow below: a pet already at 100 happiness gains
    // nothing more, but the coins are still paid.
    AddFelicidade(static_cast<float>(carinhoFelicidade), true);
    AddMoedas(carinhoMoedas);
}

void ZunkoStatus::EnsaboadoBonus()
{
    AddMoedas(ensaboadoMoedas);
}

void ZunkoStatus::LimpaCocoBonus()
{
    // With no droppings left there is nothing to pay for, and the count must not go below zero.
    if (coco <= 0)
        return;
    --coco;
    AddMoedas(cocoMoedas);
    MostrarCoco();
    // Only removing the last dropping counts as a care action; cleaning one of several just pays
    // its coin.
    if (coco == 0)
        Eventos::Publica(AcaoDeCuidado{});
}

bool ZunkoStatus::CheckPlayMinigame()
{
    // The comparison is strict, so with a minimum of 20 an energy of exactly 20 is refused.
    if (energia > static_cast<float>(minimoFelicidade))
        return true;
    if (auto zunko = Hub::Zunko())
        zunko->Negar();
    return false;
}

void ZunkoStatus::CheckBackFromMinigame()
{
    const auto minigame = DataBase::GetMinigameCompleted();
    if (!minigame)
        return;
    DataBase::ResetMinigameCompleted(); // before anything can fail: the reward is applied once
    switch (*minigame)
    {
    case Minigame::MEMORIA:
        // The adds pass false for setup because Start refreshes the panel and sets up the avatar
        // after this method returns.
        AddEnergia(-8, false);
        AddAlimentacao(-10, false);
        AddSaude(-8, false);
        break;
    case Minigame::CORRIDA:
        AddEnergia(-10, false);
        AddAlimentacao(-13, false);
        AddSaude(-15, false);
        break;
    case Minigame::FLAPDOG:
        AddEnergia(-15, false);
        AddAlimentacao(-15, false);
        AddSaude(-15, false);
        break;
    default:
        throw engine::Error("Minigame inválido");
    }
    AddFelicidade(static_cast<float>(minigameFelicidade), false);
    // A minigame also counts as 25 ticks towards getting dirty. With the default limit of 135, a
    // clean pet at 110 or more turns dirty in the CheckSujo call that follows in Start.
    countSujo += 25;
}

// --- Per-tick checks
// ----------------------------------------------------------------------------------------

bool ZunkoStatus::PetDormindo() const
{
    auto zunko = Hub::Zunko();
    // With no pet registered the answer is false, so the ticks use the awake rates.
    return zunko && zunko->IsDormindo();
}

bool ZunkoStatus::PetSujo() const
{
    auto zunko = Hub::Zunko();
    return zunko && zunko->IsSujo();
}

void ZunkoStatus::SetSujo()
{
    countSujo = sujoTempo;
    CheckSujo();
}

void ZunkoStatus::CheckSujo()
{
    // The state is read once, before any change made below. sujoAux therefore catches up with a
    // change on the next call, and that call is also where a pet cleaned elsewhere is noticed.
    const bool sujo = PetSujo();
    if (sujo != sujoAux)
    {
        // Going from dirty to clean restarts the count; otherwise it would still be at the limit
        // and the pet would be made dirty again a few lines below.
        if (!sujo)
            countSujo = 0;
        sujoAux = sujo;
    }
    auto zunko = Hub::Zunko();
    if (!zunko)
        return;
    if (!sujo && countSujo >= sujoTempo)
    {
        zunko->SetSujo(true);
    }
    else if (sujo && countSujo < sujoTempo)
    {
        // A dirty pet whose counter is under the limit becomes clean, which is how ResetCountSujo
        // takes effect at the next check.
        countSujo = 0;
        zunko->SetSujo(false);
    }
}

void ZunkoStatus::CheckDormindo()
{
    const bool dormindo = PetDormindo();
    if (dormindo != dormindoAux)
    {
        // Ticks gathered at one rate must not be spent at the other: 19 awake ticks, one short of
        // losing a point, would otherwise buy several points of sleep at 3 ticks each.
        countEnergia = 0;
        dormindoAux = dormindo;
    }
}

void ZunkoStatus::CheckHumorAnimation()
{
    // After a sound, four calls only count down and the fifth may draw again. Update calls this on
    // awake ticks, so the default 4-second tick leaves at least 20 seconds between sounds.
    if (countHumor > 0)
    {
        --countHumor;
        return;
    }
    auto zunko = Hub::Zunko();
    if (!zunko)
        return;
    const Humor humor = zunko->GetHumor();
    if (humor == Humor::NEUTRO)
        return;
    // The draw gives 0 to 6 and two of those values pass, so a sound comes about twice in seven
    // tries.
    const int sorteio = engine::Random::Range(0, 7);
    if (sorteio != 0 && sorteio != 4)
        return;
    if (humor == Humor::FELIZ)
        zunko->LinguaFeliz();
    else
        zunko->GemidoTriste();
    countHumor = 4;
}

void ZunkoStatus::CheckEducacional()
{
    // Energy has no part in the tips: only health, food and happiness at 20 or less are collected.
    std::vector<Barra> baixas;
    if (saude <= 20)
        baixas.push_back(Barra::SAUDE);
    if (alimentacao <= 20)
        baixas.push_back(Barra::ALIMENTACAO);
    if (felicidade <= 20)
        baixas.push_back(Barra::FELICIDADE);
    // Leaving here keeps countEducacional at its limit, so Update asks again on the next awake
    // tick. The count restarts only after a tip has been published.
    if (baixas.empty() || PetDormindo())
        return;
    const Barra barra =
        baixas.size() == 1
            ? baixas.front()
            : baixas[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(baixas.size())))];
    const std::string dica = Educacional::GetMensagemBarra(barra);
    Eventos::Publica(DicaDeCuidado{dica});
    countEducacional = 0;
}

void ZunkoStatus::CheckBalao()
{
    // Only one balloon is chosen, in the order health, food, energy, happiness. With food at 10
    // and energy at 5, the food balloon is the one shown.
    const engine::Handle<BalaoNotificacao>* balao = nullptr;
    if (saude <= 20)
        balao = &balaoSaude;
    else if (alimentacao <= 20)
        balao = &balaoAlimentacao;
    else if (energia <= 20)
        balao = &balaoEnergia;
    else if (felicidade <= 20)
        balao = &balaoFelicidade;
    if (!balao)
    {
        // With no need low, a full interval must pass before the next check. When one is low the
        // count is left alone, so Update can try again on the next awake tick.
        countBalao = 0;
        return;
    }
    if (BalaoNotificacao* b = balao->Get())
        b->AtivaBalao();
}

// --- Panel
// --------------------------------------------------------------------------------------------------

void ZunkoStatus::TutorialCompleted()
{
    energia = alimentacao = saude = felicidade = 100;
    // The partial counts go too, so no need loses its first point early. The dirt and dropping
    // counters keep running.
    countEnergia = countAlimentacao = countSaude = countFelicidade = 0;
    PainelRefresh();
}

void ZunkoStatus::PainelRefresh()
{
    SetPainel(liquidoEnergia, energia);
    SetPainel(liquidoAlimentacao, alimentacao);
    SetPainel(liquidoSaude, saude);
    SetPainel(liquidoFelicidade, felicidade);
}

void ZunkoStatus::SetPainel(const engine::Handle<ComponentePainel>& painel, float value)
{
    if (ComponentePainel* p = painel.Get())
        p->SetValue(value);
}

void ZunkoStatus::MostrarCoco()
{
    if (auto itens = Hub::AmbienteItens())
        itens->FazerCoco(coco);
}

// --- Open time
// ----------------------------------------------------------------------------------------------

void ZunkoStatus::Update()
{
    timeRunning += engine::Time::DeltaTime();
    if (timeRunning < fatorDeTempoAberto)
        return;
    timeRunning -= fatorDeTempoAberto; // one tick per frame at most; the surplus waits

    ++countEnergia;
    ++countAlimentacao;
    ++countSaude;
    ++countFelicidade;
    ++countCoco;
    ++countBalao;
    PerguntaOrientacao orientacao;
    // The event works as a question: its flags are read back right after publishing, so a handler
    // has to fill them in before Publica returns.
    Eventos::Publica(orientacao);
    if (!orientacao.tutorialAberto && !orientacao.mensagemAberta)
        ++countEducacional;

    const bool dormindo = PetDormindo();
    if (!dormindo)
    {
        ++countSujo;
        CheckHumorAnimation();
    }
    // Both checks run before the thresholds below. CheckDormindo in particular must clear
    // countEnergia first when the pet has just fallen asleep or woken up.
    CheckSujo();
    CheckDormindo();

    if (countCoco >= cocoTempo)
    {
        // The interval is used up even when three droppings are already there, so cleaning one
        // does not bring out a replacement that had been waiting.
        countCoco -= cocoTempo;
        if (coco <= 2)
        {
            ++coco;
            MostrarCoco();
        }
    }

    if (dormindo)
    {
        if (countEnergia >= energiaDormindo)
        {
            // Subtracting the threshold instead of zeroing keeps any ticks beyond it for the next
            // point.
            countEnergia -= energiaDormindo;
            AddEnergia(1, true);
        }
        if (countAlimentacao >= alimentacaoDormindo)
        {
            countAlimentacao -= alimentacaoDormindo;
            AddAlimentacao(-1, true);
        }
        if (countSaude >= saudeDormindo)
        {
            countSaude -= saudeDormindo;
            // A dirty pet loses two points of health per step instead of one, asleep or awake.
            AddSaude(PetSujo() ? -2.0f : -1.0f, true);
        }
        if (countFelicidade >= felicidadeDormindo)
        {
            countFelicidade -= felicidadeDormindo;
            AddFelicidade(-1, true);
        }
        // Tips and balloons are not checked while the pet sleeps. Their counters still advance, so
        // a check that fell due meanwhile runs on the first awake tick.
        return;
    }

    if (countEnergia >= energiaAcordado)
    {
        countEnergia -= energiaAcordado;
        AddEnergia(-1, true);
    }
    if (countAlimentacao >= alimentacaoAcordado)
    {
        countAlimentacao -= alimentacaoAcordado;
        AddAlimentacao(-1, true);
    }
    if (countSaude >= saudeAcordado)
    {
        countSaude -= saudeAcordado;
        AddSaude(PetSujo() ? -2.0f : -1.0f, true);
    }
    if (countFelicidade >= felicidadeAcordado)
    {
        countFelicidade -= felicidadeAcordado;
        AddFelicidade(-1, true);
    }
    if (countEducacional >= educacionalTempo)
        CheckEducacional();
    if (countBalao >= balaoTempo && !BalaoNotificacao::IsAnimado() && DataBase::IsTutorialCompleted())
        CheckBalao();
}

// --- Saving and closed time
// ---------------------------------------------------------------------------------

ZunkoStatus::Salvo ZunkoStatus::Atual() const
{
    // The values must follow the order of the Salvo arrays. Counters that are not saved, such as
    // countHumor and countBalao, stay out, so their changes alone never cause a write.
    return Salvo{{countEnergia, countAlimentacao, countSaude, countFelicidade, countSujo, countCoco},
                 {energia, alimentacao, saude, felicidade},
                 coco};
}

void ZunkoStatus::SalvaSeMudou()
{
    // Until this instance has written or reloaded the state there is nothing to compare with, so
    // the first commit writes it in any case.
    if (salvoValido && Atual() == ultimoSalvo)
        return;
    GravaEstado();
}

void ZunkoStatus::RecarregaSalvo()
{
    // Without a store or a checkpoint key there is no saved state to return to, and the values in
    // memory stay as they are.
    if (!engine::PreferenceStore::Current() ||
        !engine::PreferenceStore::Current()->HasKey(DataBase::key_timestamp))
        return;
    countEnergia = DataBase::GetCountEnergia();
    countAlimentacao = DataBase::GetCountAlimentacao();
    countSaude = DataBase::GetCountSaude();
    countFelicidade = DataBase::GetCountFelicidade();
    countSujo = DataBase::GetCountSujo();
    countCoco = DataBase::GetCountCoco();
    coco = DataBase::GetStatusCoco();
    energia = DataBase::GetStatusEnergia();
    alimentacao = DataBase::GetStatusAlimentacao();
    saude = DataBase::GetStatusSaude();
    felicidade = DataBase::GetStatusFelicidade();
    // The snapshot now matches the store, so the next commit does not write the same values again.
    ultimoSalvo = Atual();
    salvoValido = true;
    PainelRefresh();
    MostrarCoco();
}

void ZunkoStatus::StateSave()
{
    GravaEstado();
    ScheduleNotifications();
}

void ZunkoStatus::GravaEstado()
{
    // The checkpoint has to move together with the needs. New needs beside an old checkpoint would
    // have the same stretch of time charged twice at the next recovery.
    TimeManager::SetCheckPoint();
    DataBase::SetCountEnergia(countEnergia);
    DataBase::SetCountAlimentacao(countAlimentacao);
    DataBase::SetCountSaude(countSaude);
    DataBase::SetCountFelicidade(countFelicidade);
    DataBase::SetCountSujo(countSujo);
    DataBase::SetCountCoco(countCoco);
    DataBase::SetStatusEnergia(energia);
    DataBase::SetStatusAlimentacao(alimentacao);
    DataBase::SetStatusSaude(saude);
    DataBase::SetStatusFelicidade(felicidade);
    DataBase::SetStatusCoco(coco);
    ultimoSalvo = Atual();
    salvoValido = true;
}

void ZunkoStatus::StateRecovery()
{
    // The reminders were planned for the absence that has just ended, so they go first, whether or
    // not the tutorial is completed.
    CancelNotifications();
    if (DataBase::IsTutorialCompleted())
    {
        float segundos = TimeManager::GetSecondsSinceCheckPoint();
        if (segundos < 0)
        {
            // The clock reads earlier than the checkpoint: nothing to replay.
            engine::Log::Warning(
                "O relógio está antes do ponto de controle; nenhum tempo fechado a recuperar");
            segundos = 0;
        }
        // timeRunning carries the closed seconds into FastUpdate, which turns them into ticks and
        // leaves only a small remainder.
        timeRunning = segundos;
        countEnergia = DataBase::GetCountEnergia();
        countAlimentacao = DataBase::GetCountAlimentacao();
        countSaude = DataBase::GetCountSaude();
        countFelicidade = DataBase::GetCountFelicidade();
        countSujo = DataBase::GetCountSujo();
        countCoco = DataBase::GetCountCoco();
        // Two short of the limit, so the first tip check comes after two counted ticks instead of
        // a whole interval.
        countEducacional = educacionalTempo - 2;
        coco = DataBase::GetStatusCoco();
        energia = DataBase::GetStatusEnergia();
        alimentacao = DataBase::GetStatusAlimentacao();
        saude = DataBase::GetStatusSaude();
        felicidade = DataBase::GetStatusFelicidade();
        FastUpdate();
        return;
    }
    // Until the tutorial is completed no saved needs are read and no closed time is replayed: each
    // recovery starts again from the fresh-game values, with one dropping.
    countEnergia = countAlimentacao = countSaude = countFelicidade = countSujo = countCoco = 0;
    countEducacional = 0;
    coco = 1;
    energia = initialEnergia;
    alimentacao = initialAlimentacao;
    saude = initialSaude;
    felicidade = initialFelicidade;
    DataBase::SetMoedasAppFirstRun(initialMoedas);
}

void ZunkoStatus::FastUpdate()
{
    float ratio = timeRunning / fatorDeTempoFechado;
    // A zero tick length would make the ratio infinite or not a number, and converting such a
    // value to an integer is undefined.
    if (!std::isfinite(ratio) || ratio < 0)
        ratio = 0;
    // Wide enough for any absence: the closed time replayed has no upper bound.
    const auto n = static_cast<long long>(ratio);
    timeRunning = fatorDeTempoAberto * (ratio - static_cast<float>(n)) / fatorDeTempoFechado;

    // The saved count joins the closed ticks before dividing. With 3200 seconds at 32 per tick, n
    // is 100; a saved energy count of 10 makes 110, which awake costs 110 / 20 = 5 points.
    const long long e = countEnergia + n;
    const long long a = countAlimentacao + n;
    const long long f = countFelicidade + n;
    // Dirt is judged once, from the counter as saved, and doubles the ticks. Starting from a count
    // of 0, 100 awake ticks cost 2 points when clean and 200 / 35 = 5 when dirty.
    const long long s = countSaude + n * (countSujo < sujoTempo ? 1 : 2);

    // The sleep state comes from the save because Awake leads here, when the pet may not be
    // registered yet. It holds for the whole absence, even if energy fills up on the way.
    if (DataBase::GetZunkoDormindo())
    {
        energia += static_cast<float>(e / energiaDormindo);
        alimentacao -= static_cast<float>(a / alimentacaoDormindo);
        saude -= static_cast<float>(s / saudeDormindo);
        felicidade -= static_cast<float>(f / felicidadeDormindo);
        // Only sleeping energy can rise, so it alone needs the upper limit; the other needs can
        // only fall and are held at 0 below.
        energia = std::min<float>(energia, 100.0f);
    }
    else
    {
        energia -= static_cast<float>(e / energiaAcordado);
        alimentacao -= static_cast<float>(a / alimentacaoAcordado);
        saude -= static_cast<float>(s / saudeAcordado);
        felicidade -= static_cast<float>(f / felicidadeAcordado);
        energia = std::max<float>(energia, 0.0f);
    }
    alimentacao = std::max<float>(alimentacao, 0.0f);
    saude = std::max<float>(saude, 0.0f);
    felicidade = std::max<float>(felicidade, 0.0f);

    const long long cocoTicks = countCoco + n;
    // The minimum is taken in the wide type before narrowing, so a very long absence cannot
    // overflow. From no droppings, a count of 100 plus 400 ticks gives 500 / 150 = 3, and 50 ticks
    // stay in countCoco.
    if (coco < 3)
        coco = static_cast<int>(std::min<long long>(3, coco + cocoTicks / cocoTempo));
    countCoco = static_cast<int>(cocoTicks % cocoTempo);
}

// ----------------------------------------------------------------------------------------------

void ZunkoStatus::ScheduleNotifications()
{
    Lembretes::Agenda(*this);
}

void ZunkoStatus::CancelNotifications()
{
    Lembretes::Cancela();
}

engine::DateTime ZunkoStatus::AjustaHorario(engine::DateTime dateTime)
{
    return Lembretes::AjustaHorario(dateTime);
}

// --- Lifecycle
// ----------------------------------------------------------------------------------------------

void ZunkoStatus::Awake()
{
    if (engine::NotificationService* servico = engine::NotificationService::Current())
        servico->Initialise(false, 0, false);
    Hub::SetZunkoStatus(this);
    // Recovery comes before the commit hook is added. A commit that ran the hook earlier would
    // write this instance's starting values over the save that is about to be read.
    StateRecovery();
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current())
        ganchoSalvar = store->AddBeforeCommit([this] { SalvaSeMudou(); });
}

void ZunkoStatus::Start()
{
    // A corrupt finished-minigame value still fails this callback, but only once the screen is set up:
    // otherwise the avatar, panel, droppings and tutorial would stay unprepared for the whole visit.
    std::exception_ptr falha;
    try
    {
        CheckBackFromMinigame();
    }
    catch (const engine::Error&)
    {
        falha = std::current_exception();
    }
    CheckDormindo();
    CheckSujo();
    // The balloon check is due on the first awake tick; counting from zero would take 450 ticks,
    // or 30 minutes at the default 4 seconds.
    countBalao = balaoTempo;
    if (auto zunko = Hub::Zunko())
        zunko->SetupInicial();
    PainelRefresh();
    MostrarCoco();
    if (auto placar = Hub::Placar())
        placar->ExibeMoedas(true);
    Eventos::Publica(TelaDoZunkoPronta{});
    if (!DataBase::IsTutorialCompleted())
    {
        if (tutorialScene.empty())
            engine::Log::Warning("Nenhuma cena de tutorial configurada no ZunkoStatus");
        else
            TelaManager::LoadPopupScene(tutorialScene);
    }
    if (falha)
        std::rethrow_exception(falha);
}

void ZunkoStatus::OnApplicationPause(bool paused)
{
    if (paused)
    {
        StateSave();
        return;
    }
    // The needs are read back from the store, so this relies on the save made when the pause
    // began; the time since that checkpoint is then replayed.
    StateRecovery();
    PainelRefresh();
    // The replay may have added droppings and moved the needs: the litter box and the avatar's look
    // follow, as at start, instead of showing the state from before the pause.
    MostrarCoco();
    if (auto zunko = Hub::Zunko())
        zunko->SetupInicial();
}

void ZunkoStatus::OnApplicationQuit()
{
    StateSave();
}

void ZunkoStatus::OnDestroy()
{
    // The hook's lambda holds this object's pointer, so it must leave the store before the object
    // is gone.
    if (engine::PreferenceStore* store = engine::PreferenceStore::Current(); store && ganchoSalvar)
        store->RemoveBeforeCommit(ganchoSalvar);
    ganchoSalvar = 0;
    // Quitting has already saved once.
    if (!jogoSaindo && !engine::Application::IsQuitting())
        StateSave();
}

} // namespace zunko
