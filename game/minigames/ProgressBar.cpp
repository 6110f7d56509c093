/*
 * Draws a bar whose fill width and colour follow a value, and ticks it about once a second for the
 * countdown and progress kinds. Update gathers frame time, the tick changes or checks the count,
 * and Desenha picks the values for `tipo` and passes them to the two-argument ShowProgress, which
 * sizes and colours the fill. The dependent kind has no tick of its own and is redrawn by
 * SetTempoMax and UpdateTempo. End notices come from the tick, so a plain redraw reports nothing.
 */
#include "game/minigames/ProgressBar.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/ProgressBarEvent.h"
#include "game/ui/AudioManager.h"
#include "game/ui/Util.h"

#include <cmath>

namespace zunko
{

const std::array<std::string, 2> ProgressBar::TAMANHO = {"Barra Curta", "Barra Longa"};
const std::array<std::string, 3> ProgressBar::TIPO = {"Cronômetro", "Progresso", "Cronômetro Dependente"};
const std::string ProgressBar::somTempoTerminando = "Biblioteca/Sounds/lib_tempo_terminando";

namespace
{
void PoeX(engine::GameObject* objeto, float x)
{
    if (!objeto)
        return;
    engine::Transform& t = objeto->GetTransform();
    t.SetLocalPosition({x, t.LocalPosition().y});
}

/// "Biblioteca/Sounds/lib_tempo_terminando" → "sounds/lib_tempo_terminando.ogg": the game's sounds are
/// synthesised under their resource name.
std::string ArquivoDoSom(const std::string& recurso)
{
    const auto barra = recurso.find_last_of('/');
    return "sounds/" + recurso.substr(barra == std::string::npos ? 0 : barra + 1) + ".ogg";
}
} // namespace

engine::GameObject* ProgressBar::Fundo() const
{
    return GetGameObject().Find("Fundo");
}

void ProgressBar::Start()
{
    AplicaLayout();
}

void ProgressBar::Update()
{
    if (!run || tipo == 2)
        return;
    auxSeg += engine::Time::DeltaTime();
    // Sixty float steps of 1/60 s add up to a hair under 1: without the tolerance every "second" would
    // take 61 frames and a 90-second countdown 91.5 s.
    if (auxSeg >= 1 - 1e-4f)
    {
        auxSeg = 0; // the excess is dropped
        ShowProgress();
    }
}

void ProgressBar::AplicaLayout()
{
    if (engine::GameObject* fundo = Fundo())
        if (auto* rect = fundo->GetComponent<engine::RectTransform>())
            SetWidth(*rect, GetWidth());
    const float borda = tamanho == 1 ? 50.0f : 15.0f;
    PoeX(GetGameObject().Find("BordaEsq"), -borda);
    PoeX(GetGameObject().Find("BordaDir"), borda);
    // Dropping the gathered time gives the next tick a full second from here.
    auxSeg = 0;
    Desenha();
}

void ProgressBar::SetTempoMax(float tempo)
{
    tempoMaximo = tempo;
    tempoAux = tempo;
    ShowProgress(100, 100);
}

void ProgressBar::UpdateTempo(float tempo)
{
    tempoAux = tempo;
    Desenha();
}

void ProgressBar::ShowProgress()
{
    if (tipo == 0)
    {
        // `segundos` has to start above 0, because the end is found by an exact match with 0. The
        // warning matches exactly 2, so it sounds once per countdown.
        segundos -= 1;
        Desenha();
        if (segundos == 2 && som)
            TocaAviso();
        if (segundos == 0)
        {
            // Stopped before the notice, so a listener can restart the bar from inside Event by
            // setting `run` again.
            run = false;
            Event(segundosMaximo, 0);
        }
        return;
    }
    Desenha();
    if (tipo == 1)
    {
        // `run` stays on for this kind, so the notice repeats on each tick while the score rests
        // at 0 or at the maximum.
        if (pontos == 0)
            Event(pontosMaximo, 0);
        if (pontos == pontosMaximo)
            Event(pontosMaximo, pontosMaximo);
    }
}

void ProgressBar::Desenha()
{
    switch (tipo)
    {
    case 0:
        ShowProgress(static_cast<float>(segundosMaximo), static_cast<float>(segundos));
        break;
    case 1:
        ShowProgress(static_cast<float>(pontosMaximo), static_cast<float>(pontos));
        break;
    default:
        // Seconds become a percentage, so the thresholds of a dependent bar are on a 0 to 100
        // scale: 15 s of 60 is compared as 25. A total of 0 draws a full bar.
        ShowProgress(100, tempoMaximo == 0 ? 100 : 100 * tempoAux / tempoMaximo);
        break;
    }
}

void ProgressBar::ShowProgress(float max, float atual)
{
    const int larguraTotal = GetWidth();
    // A zero maximum or a value outside 0..max would make a fill of no size or wider than the bar.
    float fracao = max != 0 ? atual / max : 0;
    if (!std::isfinite(fracao))
        fracao = 0;
    fracao = engine::math::Clamp01(fracao);
    const int largura = static_cast<int>(fracao * static_cast<float>(larguraTotal));

    engine::GameObject* fundo = Fundo();
    if (!fundo)
        return;
    if (auto* rect = fundo->GetComponent<engine::RectTransform>())
        SetWidth(*rect, largura);
    // The fill shrinks around its centre, so it moves left by half the missing width. For 45 of 90
    // on the short bar the width is 60 and x is -30, which leaves the left edge at -60, where the
    // full bar has it.
    PoeX(fundo, static_cast<float>(-((larguraTotal - largura) / 2)));

    if (pontosEventos.empty() || coresEventos.empty())
        return;
    // A band includes its upper threshold and excludes the next one. With thresholds 90, 45 and
    // 20, a value of 45 takes index 1 and a value of 20 matches no pair and keeps the last index,
    // 2. A value above the first threshold also keeps the last index, so the first one has to
    // reach the bar's maximum.
    std::size_t indice = pontosEventos.size() - 1;
    for (std::size_t i = 0; i + 1 < pontosEventos.size(); ++i)
        if (atual <= static_cast<float>(pontosEventos[i]) && static_cast<float>(pontosEventos[i + 1]) < atual)
        {
            indice = i;
            break;
        }
    // A band without a colour leaves the fill as it was last painted.
    if (indice >= coresEventos.size())
        return;
    if (auto* imagem = fundo->GetComponent<engine::Image>())
        imagem->color = coresEventos[indice];
}

void ProgressBar::Event(int max, int atual)
{
    engine::Component* ouvinte = barEvent.Get();
    if (!ouvinte)
        return;
    // Numbers outside the known sizes and kinds are reported under the first name of each table,
    // which keeps the lookups in range. A listener that does not implement ProgressBarEvent is
    // passed over.
    if (auto* evento = dynamic_cast<ProgressBarEvent*>(ouvinte))
        evento->Event(TAMANHO[tamanho == 1 ? 1 : 0],
                      TIPO[static_cast<std::size_t>(tipo < 0 || tipo > 2 ? 0 : tipo)], max, atual);
}

void ProgressBar::SetWidth(engine::RectTransform& rect, int width)
{
    for (auto* r : rect.GetGameObject().GetComponentsInChildren<engine::RectTransform>(true))
        r->SetSize({static_cast<float>(width), r->Size().y});
}

void ProgressBar::TocaAviso()
{
    engine::GameObject* sons = engine::GameObject::FindObject(AudioManager::nomeObjeto);
    if (!sons)
    {
        engine::Log::Warning("Sem \"SoundManager\" para o aviso do cronômetro");
        return;
    }
    auto canais = sons->GetComponents<engine::AudioSource>();
    if (canais.size() < 2)
        return;
    // The source keeps the warning as its clip afterwards, so its next user has to set its own.
    canais[1]->clip = engine::AudioClip::Load(ArquivoDoSom(somTempoTerminando));
    Util::PlayAudioSource(*canais[1]);
}

} // namespace zunko
