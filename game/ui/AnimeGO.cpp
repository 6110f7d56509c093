/*
 * Builds the tweens in two layers: a plain function turns the caller's pointers into handles, and
 * a private coroutine does the timed work. The coroutines look their target up again after a wait,
 * since it may be gone by then, and Alvo ends them by throwing. Progress grows by frame time over
 * duration, so 1 means the end. A slide's sound and listener are optional and are skipped when
 * missing.
 */
#include "game/ui/AnimeGO.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Interfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/ui/AbreMensagem.h"
#include "game/ui/Util.h"

#include <stdexcept>
#include <string>

namespace zunko
{
namespace
{
/// The target of a tween step; a target that is gone ends the routine here (the runner logs it).
template <class T>
T& Alvo(const engine::Handle<T>& handle, const char* tween)
{
    T* target = handle.Get();
    if (!target)
        throw std::logic_error(std::string(tween) + ": the target no longer exists");
    return *target;
}

engine::ColorTarget& AlvoDeCor(const engine::Handle<engine::Component>& handle)
{
    // A cross-cast: the component must also derive from ColorTarget, otherwise the fade ends with
    // an error.
    auto* target = dynamic_cast<engine::ColorTarget*>(&Alvo(handle, "FadeTo"));
    if (!target)
        throw std::logic_error("FadeTo: the target has no colour");
    return *target;
}

float Lerp(float a, float b, float t)
{
    return engine::math::Lerp(a, b, engine::math::Clamp01(t));
}

/// The counter's text for factor `t`: the prefix, then the interpolated value truncated toward zero.
void MostraContagem(const engine::Handle<engine::Text>& texto, const std::string& prefixo, int de, int ate,
                    float t)
{
    // From 0 to -5 at t = 0.5 the value is -2.5, shown as -2.
    const float valor = Lerp(static_cast<float>(de), static_cast<float>(ate), t);
    Alvo(texto, "NumberTo").SetText(prefixo + std::to_string(static_cast<int>(valor)));
}
} // namespace

// eComponente tells a handle that was never filled from one whose component was destroyed; without
// it a plain listener would look destroyed.
AbreMensagem* AnimeGO::Ouvinte::Get() const
{
    if (eComponente && !componente)
        return nullptr;
    return ouvinte;
}

engine::Routine AnimeGO::FadeTo(engine::Component* text, float aValue, float aTime)
{
    // The handle is made during the call, while the pointer is still good, not at the routine's
    // first step.
    return FadeToRotina(engine::Handle<engine::Component>(text), aValue, aTime);
}

engine::Routine AnimeGO::FadeToRotina(engine::Handle<engine::Component> text, float aValue, float aTime)
{
    // The whole colour is read once, so a change to red, green or blue made elsewhere during the
    // fade is overwritten at the next step.
    const engine::Color cor = AlvoDeCor(text).GetColor();
    const float inicio = cor.a;
    float t = 0;
    AlvoDeCor(text).SetColor(cor.WithAlpha(Lerp(inicio, aValue, t)));
    co_await engine::NextFrame{};
    for (;;)
    {
        t += engine::Time::DeltaTime() / aTime;
        if (t >= 1)
        {
            AlvoDeCor(text).SetColor(cor.WithAlpha(aValue));
            co_return;
        }
        AlvoDeCor(text).SetColor(cor.WithAlpha(Lerp(inicio, aValue, t)));
        co_await engine::NextFrame{};
    }
}

engine::Routine AnimeGO::FadeCanvasRenderer(engine::Graphic* cr, float aValue, float aTime)
{
    return FadeElemento(engine::Handle<engine::Graphic>(cr), aValue, aTime);
}

engine::Routine AnimeGO::FadeElemento(engine::Handle<engine::Graphic> cr, float aValue, float aTime)
{
    const float inicio = Alvo(cr, "FadeCanvasRenderer").rendererAlpha;
    float t = 0;
    Alvo(cr, "FadeCanvasRenderer").rendererAlpha = Lerp(inicio, aValue, t);
    co_await engine::NextFrame{};
    for (;;)
    {
        t += engine::Time::DeltaTime() / aTime;
        // From 0 to 1 with aTime = 1 and frames of 0.3 s, the writes are 0, 0.3, 0.6 and 0.9; at
        // 1.2 the routine ends and 0.9 stays.
        if (t >= 1)
            co_return;
        Alvo(cr, "FadeCanvasRenderer").rendererAlpha = Lerp(inicio, aValue, t);
        co_await engine::NextFrame{};
    }
}

engine::Routine AnimeGO::FadeCanvasRenderer(engine::Component& mb, engine::GameObject& go, float aValue,
                                            float aTime)
{
    return FadeArvore(engine::Handle<engine::Component>(&mb), engine::Handle<engine::GameObject>(&go), aValue,
                      aTime);
}

engine::Routine AnimeGO::FadeCanvasRenderer(engine::Component& mb, float aValue, float aTime)
{
    return FadeCanvasRenderer(mb, mb.GetGameObject(), aValue, aTime);
}

engine::Routine AnimeGO::FadeArvore(engine::Handle<engine::Component> mb,
                                    engine::Handle<engine::GameObject> go, float aValue, float aTime)
{
    engine::Component& host = Alvo(mb, "FadeCanvasRenderer");
    for (engine::Graphic* elemento :
         Alvo(go, "FadeCanvasRenderer").GetComponentsInChildren<engine::Graphic>())
        if (elemento->IsEnabled())
            host.StartRoutine(FadeElemento(engine::Handle<engine::Graphic>(elemento), aValue, aTime));
    // The routine lasts one frame, not aTime: a caller that waits for it does not wait for the
    // fades.
    co_await engine::NextFrame{};
}

engine::Routine AnimeGO::NumberTo(engine::Text* textNumber, int atualPontos, int novosPontos, float aTime)
{
    return NumberToRotina(engine::Handle<engine::Text>(textNumber), std::string(), atualPontos, novosPontos,
                          aTime);
}

engine::Routine AnimeGO::NumberTo(engine::Text* textNumber, std::string prefixo, int atualPontos,
                                  int novosPontos, float aTime)
{
    return NumberToRotina(engine::Handle<engine::Text>(textNumber), std::move(prefixo), atualPontos,
                          novosPontos, aTime);
}

engine::Routine AnimeGO::NumberToRotina(engine::Handle<engine::Text> textNumber, std::string prefixo,
                                        int atualPontos, int novosPontos, float aTime)
{
    Alvo(textNumber, "NumberTo").SetText(std::to_string(atualPontos));
    // novosPontos is an amount to add, not the final value: 100 and 50 count up to 150, and the
    // sum must fit an int.
    const int totalPontos = atualPontos + novosPontos;
    float t = 0;
    MostraContagem(textNumber, prefixo, atualPontos, totalPontos, t);
    co_await engine::NextFrame{};
    for (;;)
    {
        t += engine::Time::DeltaTime() / aTime;
        if (t >= 1)
        {
            // Written from the integer, since the float used on the way cannot hold every int
            // above 16,777,216 exactly.
            Alvo(textNumber, "NumberTo").SetText(prefixo + std::to_string(totalPontos));
            co_return;
        }
        MostraContagem(textNumber, prefixo, atualPontos, totalPontos, t);
        co_await engine::NextFrame{};
    }
}

engine::Routine AnimeGO::MoveObject(engine::GameObject* objeto, engine::Vector2 endPos, float time,
                                    std::string msg, AbreMensagem* abreMsg, engine::AudioSource* audio,
                                    bool repet)
{
    Ouvinte ouvinte;
    ouvinte.ouvinte = abreMsg;
    // A null listener takes the plain path: the cast yields null, and Get returns null at the end.
    if (auto* componente = dynamic_cast<engine::Component*>(abreMsg))
    {
        ouvinte.componente = engine::Handle<engine::Component>(componente);
        ouvinte.eComponente = true;
    }
    return MoveObjectRotina(engine::Handle<engine::GameObject>(objeto), endPos, time, std::move(msg), ouvinte,
                            engine::Handle<engine::AudioSource>(audio), repet);
}

engine::Routine AnimeGO::MoveObjectRotina(engine::Handle<engine::GameObject> objeto, engine::Vector2 endPos,
                                          float time, std::string msg, Ouvinte abreMsg,
                                          engine::Handle<engine::AudioSource> audio, bool repet)
{
    IniciaAudioCasoNecessario(audio.Get());
    const engine::Vector2 inicio = Alvo(objeto, "MoveObject").GetTransform().LocalPosition();
    float i = 0;
    const float rate = 1 / time;
    for (;;)
    {
        // Unlike the fades, whose first step writes the starting value, the first step here
        // already advances.
        i += engine::Time::DeltaTime() * rate;
        const float f = engine::math::Clamp01(i);
        Alvo(objeto, "MoveObject").GetTransform().SetLocalPosition(engine::Vector2::Lerp(inicio, endPos, f));
        if (repet)
            IniciaAudioCasoNecessario(audio.Get());
        // The end is checked after the wait, so the final position lasts a frame before the
        // message. With time = 1 and frames of 0.25 s, the fourth step reaches the end and the
        // fifth reports it.
        co_await engine::NextFrame{};
        if (i >= 1)
        {
            engine::GameObject& alvo = Alvo(objeto, "MoveObject");
            alvo.GetTransform().SetLocalPosition(endPos);
            if (engine::AudioSource* som = audio.Get())
                som->Stop();
            // Comes last, so a listener that starts a new slide on the same object does not have
            // its position overwritten or its sound stopped by this one.
            EntregaMensagem(&alvo, abreMsg.Get(), msg);
            co_return;
        }
    }
}

void AnimeGO::IniciaAudioCasoNecessario(engine::AudioSource* audio)
{
    // The IsPlaying test lets repet call this per frame without restarting a sound midway.
    if (audio && !audio->IsPlaying())
        Util::PlayAudioSource(*audio);
}

void AnimeGO::EntregaMensagem(engine::GameObject* objeto, AbreMensagem* abreMsg, const std::string& msg)
{
    if (abreMsg && objeto)
        abreMsg->LerMensagem(*objeto, msg);
}

} // namespace zunko
