#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <vector>

namespace engine
{
class RectTransform;
}

namespace zunko
{

/// A horizontal bar in the UI that counts down whole seconds (tipo 0), shows a score against a maximum
/// (tipo 1) or follows a time fed from outside (tipo 2). Its object has three children: "Fundo" (the fill,
/// a coloured Image; its own children are resized with it), "BordaEsq" and "BordaDir" (the end caps). The
/// fill stays flush with the bar's left end and takes the colour of the threshold band its value is in.
/// A countdown with `som` plays "Biblioteca/Sounds/lib_tempo_terminando" on the sound manager's click
/// channel two seconds before the end; ends are told to `barEvent`.
class ProgressBar : public engine::Behaviour<ProgressBar>
{
public:
    static const std::array<std::string, 2> TAMANHO;
    static const std::array<std::string, 3> TIPO;
    /// The warning clip's resource path; its file is the sound of that name
    /// (sounds/lib_tempo_terminando.ogg).
    static const std::string somTempoTerminando;

    /// 0 short bar (120 wide), 1 long bar (190 wide).
    int tamanho = 0;
    /// 0 countdown, 1 progress, 2 dependent countdown.
    int tipo = 0;
    int segundosMaximo = 90;
    int segundos = 90;
    /// Play the warning two seconds before a countdown ends.
    bool som = false;
    int pontosMaximo = 90;
    /// Set from outside.
    int pontos = 90;
    /// Dependent countdown: total and current time (seconds).
    float tempoMaximo = 0;
    float tempoAux = 0;
    /// A component implementing ProgressBarEvent; empty: no notices.
    engine::Handle<engine::Component> barEvent;
    /// No effect.
    int quantidadeCoresEventos = 1;
    /// Fill colours, one per threshold.
    std::vector<engine::Color> coresEventos;
    /// Thresholds, in descending order.
    std::vector<int> pontosEventos;
    /// The once-a-second tick is active.
    bool run = true;
    /// Seconds gathered towards the next tick.
    float auxSeg = 0;

    /// Lays the bar out for its settings (width, end caps) and draws it without ticking, as the screen
    /// data leaves it.
    void Start() override;
    void Update() override;

    /// Applies `tamanho`: the fill's full width, the caps at ±15 (short) or ±50 (long); then redraws
    /// without ticking. Call after changing the settings.
    void AplicaLayout();

    /// Dependent countdown: total and current time = `tempo`, drawn full.
    void SetTempoMax(float tempo);
    /// Dependent countdown: the current time, redrawn.
    void UpdateTempo(float tempo);
    /// One tick by `tipo` (a countdown loses a second), then the drawing.
    void ShowProgress();
    /// Draws the fill for `atual` of `max`.
    void ShowProgress(float max, float atual);
    /// The end notice, to `barEvent` when set.
    void Event(int max, int atual);

    int GetWidth() const { return tamanho == 1 ? 190 : 120; }
    /// Sets the width of `rect` and of all its descendants, each keeping its height.
    static void SetWidth(engine::RectTransform& rect, int width);

    /// The fill ("Fundo"), or nullptr.
    engine::GameObject* Fundo() const;

private:
    void Desenha();
    void TocaAviso();
};

} // namespace zunko
