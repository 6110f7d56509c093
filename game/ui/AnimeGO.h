#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/routine/Routine.h"

#include <string>

namespace engine
{
class AudioSource;
class Component;
class GameObject;
class Graphic;
class Text;
} // namespace engine

namespace zunko
{

class AbreMensagem;

/// The game's tweens. Each call returns a routine for the caller to start on a host component of its own
/// (`host.StartRoutine(AnimeGO::FadeTo(&texto, 0, 1))`): its first step runs at once, the next ones once per
/// frame, in game time (a time scale of 0 holds them), and it dies with its host. Interpolation is linear
/// with the factor clamped to 0..1. Targets are held by handle: a target destroyed mid-tween ends the
/// routine with an error in the log. Nothing stops an earlier tween on the same target.
class AnimeGO
{
public:
    AnimeGO() = delete;

    /// Fades the alpha of a colour target (a UI text, image or world sprite) to `aValue` over `aTime`
    /// seconds; ends with the alpha exactly `aValue`. Red, green and blue stay those read at the start.
    static engine::Routine FadeTo(engine::Component* text, float aValue, float aTime);

    /// Fades one UI element's own alpha (Graphic::rendererAlpha). Unlike FadeTo it does not write `aValue`
    /// at the end: the last alpha written is that of the last frame before the end.
    static engine::Routine FadeCanvasRenderer(engine::Graphic* cr, float aValue, float aTime);
    /// Starts a single-element fade on `mb` for every active UI element of `go` and its descendants, then
    /// ends; the element fades go on by themselves on `mb`.
    static engine::Routine FadeCanvasRenderer(engine::Component& mb, engine::GameObject& go, float aValue,
                                              float aTime);
    /// The same with `go` = the object carrying `mb`.
    static engine::Routine FadeCanvasRenderer(engine::Component& mb, float aValue, float aTime);

    /// Counts the number shown in `textNumber` from `atualPontos` to `atualPontos + novosPontos` over
    /// `aTime` seconds (values truncated toward zero; `novosPontos` may be negative).
    static engine::Routine NumberTo(engine::Text* textNumber, int atualPontos, int novosPontos, float aTime);
    /// The same with `prefixo` written right before every value.
    static engine::Routine NumberTo(engine::Text* textNumber, std::string prefixo, int atualPontos,
                                    int novosPontos, float aTime);

    /// Slides `objeto` to the local position `endPos` in `time` seconds, then sets it exactly there, stops
    /// `audio` and tells `abreMsg` (if any) with the tag `msg`. `audio` starts at the first step when it is
    /// not already playing, and with `repet` again whenever it ended during the slide. A listener that is a
    /// component is held by handle (a destroyed one is not called); any other must outlive the slide.
    static engine::Routine MoveObject(engine::GameObject* objeto, engine::Vector2 endPos, float time,
                                      std::string msg, AbreMensagem* abreMsg,
                                      engine::AudioSource* audio = nullptr, bool repet = false);

    /// Plays `audio` through Util::PlayAudioSource when it exists and is not playing.
    static void IniciaAudioCasoNecessario(engine::AudioSource* audio);
    /// Calls `abreMsg->LerMensagem(*objeto, msg)` when there is a listener.
    static void EntregaMensagem(engine::GameObject* objeto, AbreMensagem* abreMsg, const std::string& msg);

private:
    /// A listener kept safe across frames when it is a component.
    struct Ouvinte
    {
        AbreMensagem* ouvinte = nullptr;
        engine::Handle<engine::Component> componente;
        bool eComponente = false;
        AbreMensagem* Get() const;
    };

    static engine::Routine FadeToRotina(engine::Handle<engine::Component> text, float aValue, float aTime);
    static engine::Routine FadeElemento(engine::Handle<engine::Graphic> cr, float aValue, float aTime);
    static engine::Routine FadeArvore(engine::Handle<engine::Component> mb,
                                      engine::Handle<engine::GameObject> go, float aValue, float aTime);
    static engine::Routine NumberToRotina(engine::Handle<engine::Text> textNumber, std::string prefixo,
                                          int atualPontos, int novosPontos, float aTime);
    static engine::Routine MoveObjectRotina(engine::Handle<engine::GameObject> objeto, engine::Vector2 endPos,
                                            float time, std::string msg, Ouvinte abreMsg,
                                            engine::Handle<engine::AudioSource> audio, bool repet);
};

} // namespace zunko
