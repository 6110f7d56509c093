/*
 * Picks one balloon variant at random, shows it with its sound, then pulses it together with the
 * gauge. AtivaBalao fills mBalao and starts the loop, and Update does nothing before that. The
 * loop stops when the pet sleeps or the gauge reads 20 or more. All balloons share isAnimando,
 * while activeLoop and countTime belong to one.
 */
#include "game/core/BalaoNotificacao.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "game/base/Hub.h"
#include "game/core/ComponentePainel.h"
#include "game/core/IconeBalao.h"
#include "game/core/Zunko.h"
#include "game/data/TelaAmbientesResources.h"

namespace zunko
{

void BalaoNotificacao::Awake()
{
    isAnimando = false;
}

void BalaoNotificacao::Update()
{
    if (!activeLoop)
        return;
    // A pause keeps mBalao but clears activeLoop, so the loop runs again only after another
    // AtivaBalao.
    if (auto zunko = Hub::Zunko(); zunko && zunko->IsDormindo() && mBalao)
    {
        PauseBalao();
        return;
    }
    if (!mBalao)
        return;
    LoopAnimacoes();
    if (auto* painel = compPainel.Get(); painel && painel->GetPercentage() >= 20)
        FinalizaAnimacaoBalao();
}

void BalaoNotificacao::AtivaBalao()
{
    if (baloes.empty())
        return;
    // A single variant needs no draw; with three, the index is 0, 1 or 2.
    const std::size_t indice =
        baloes.size() < 2
            ? 0
            : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(baloes.size())));
    mBalao = baloes[indice];
    IconeBalao* balao = mBalao.Get();
    if (!balao)
        return;
    MostrarVariante(true);
    if (balao->barra == Barra::ALIMENTACAO)
        if (auto recursos = Hub::Resources())
            balao->SetSpriteIcone(recursos->GetSpriteRandom(true));
    StartAnimacoes();
    countTime = 0;
    isAnimando = true;
    activeLoop = true;
    if (somBalao)
        if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
            fonte->PlayOneShot(somBalao);
}

void BalaoNotificacao::StartAnimacoes()
{
    if (IconeBalao* balao = mBalao.Get())
        balao->StartAnimacao();
    if (auto* painel = compPainel.Get())
        painel->AnimaStatus();
}

void BalaoNotificacao::LoopAnimacoes()
{
    countTime += engine::Time::DeltaTime();
    // The time past maxTime is dropped, not carried over: at 1.02 s the count restarts from 0.
    if (countTime >= maxTime && isAnimando)
    {
        countTime = 0;
        StartAnimacoes();
    }
}

void BalaoNotificacao::PauseBalao()
{
    activeLoop = false;
    MostrarVariante(false);
    isAnimando = false;
}

void BalaoNotificacao::FinalizaAnimacaoBalao()
{
    activeLoop = false;
    isAnimando = false;
    MostrarVariante(false);
    // The handle goes last, because MostrarVariante needs it to hide the variant.
    mBalao.Reset();
}

void BalaoNotificacao::MostrarVariante(bool value)
{
    if (IconeBalao* balao = mBalao.Get())
        balao->GetGameObject().SetActive(value);
}

} // namespace zunko
