/*
 * Shows a coin total and animates gains. AddMoedas notes the old total, adds to the wallet or the
 * local counter, sends coins flying and calls ExibeMoedas, which counts up from old to new when
 * anime is set and otherwise writes the number at once. Spending and resetting leave anime unset,
 * so they show without a count. Each flying coin is moved by its own routine, and voando tracks
 * the coins so that OnDisable can destroy them.
 */
#include "game/data/PlacarMoedas.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace zunko
{

void PlacarMoedas::Awake()
{
    Hub::SetPlacar(this);
    ExibeMoedas(true);
}

void PlacarMoedas::OnDisable()
{
    // The flights are routines of this object: they end with it, so their coins go too.
    for (auto& moeda : voando)
        if (engine::GameObject* m = moeda.Get())
            engine::Destroy(m);
    voando.clear();
}

int PlacarMoedas::MoedasVoando() const
{
    int n = 0;
    for (const auto& moeda : voando)
        n += moeda ? 1 : 0;
    return n;
}

void PlacarMoedas::LancaMoedas(int quantidade)
{
    const engine::GameObject* modelo = moedaVoadora.Get();
    if (!modelo || quantidade <= 0 || !GetGameObject().ActiveInHierarchy())
        return;
    // VoaMoeda destroys its coin without touching voando, so dead handles are dropped here before
    // new ones are added.
    voando.erase(std::remove_if(voando.begin(), voando.end(), [](const auto& m) { return !m; }),
                 voando.end());
    // A gain of 10 sends ten coins; 11 sends one coin labelled +11.
    const int moedas = quantidade > maxMoedasVoando ? 1 : quantidade;
    for (int i = 0; i < moedas; ++i)
    {
        engine::GameObject& copia = engine::Instantiate(*modelo, &GetGameObject());
        if (quantidade > maxMoedasVoando)
            if (auto* texto = copia.GetComponentInChildren<engine::Text>(true))
            {
                // Appended rather than "+" + …: g++ 12 -O2 sees a bogus overflow in that operator.
                std::string soma = "+";
                soma += std::to_string(quantidade);
                texto->SetText(soma);
            }
        // From about where the pet stands, a little apart from each other, one after another.
        const engine::Vector2 de{364.0f + static_cast<float>(i % 3 - 1) * 40,
                                 -250.0f - static_cast<float>(i % 2) * 30};
        voando.emplace_back(&copia);
        // Coins leave 0.12 s apart: the tenth, with i = 9, waits 1.08 s.
        StartRoutine(VoaMoeda(&copia, de, static_cast<float>(i) * 0.12f));
    }
}

// Parameters are taken by value because the routine outlives the LancaMoedas call. The coin is
// looked up again after each wait, as it may have been destroyed meanwhile.
engine::Routine PlacarMoedas::VoaMoeda(engine::Handle<engine::GameObject> moeda, engine::Vector2 de,
                                       float atraso)
{
    if (atraso > 0)
        co_await engine::WaitSeconds{atraso};
    const engine::Vector2 para = moedaVoadora
                                     ? moedaVoadora->GetComponent<engine::RectTransform>()->anchoredPosition
                                     : engine::Vector2{};
    // No wait lies between this and the first position set in the loop, so the coin does not show
    // a frame at the template's place.
    if (engine::GameObject* m = moeda.Get())
        m->SetActive(true);
    constexpr float duracao = 0.8f;
    for (float t = 0; t < duracao; t += engine::Time::DeltaTime())
    {
        engine::GameObject* m = moeda.Get();
        if (!m)
            co_return;
        // k is linear progress from 0 towards 1, and e slows near the end: at k = 0.5, e is 0.75,
        // so the coin is three quarters of the way and 30 above the straight line.
        const float k = t / duracao, e = 1 - (1 - k) * (1 - k);
        // Along a soft arc into the counter's coin.
        auto* rect = m->GetComponent<engine::RectTransform>();
        rect->anchoredPosition = {de.x + (para.x - de.x) * e,
                                  de.y + (para.y - de.y) * e + 30 * std::sin(std::numbers::pi_v<float> * k)};
        const float escala = 1.2f - 0.4f * k;
        m->GetTransform().SetLocalScale({escala, escala});
        co_await engine::NextFrame{};
    }
    if (engine::GameObject* m = moeda.Get())
        engine::Destroy(m);
}

// 100 coins take 0.75 s; from 267 coins on, the 2 s limit holds.
float PlacarMoedas::DuracaoContagem(int quantidade)
{
    return std::min(static_cast<float>(quantidade) * 0.0075f, 2.0f);
}

void PlacarMoedas::AddMoedas(int value, bool database)
{
    if (database)
    {
        // Read before GanhaMoedas, or the count would start at the new total. A wallet of 40 that
        // gains 5 counts from 40 to 45.
        animeStart = DataBase::GetMoedas();
        DataBase::GanhaMoedas(value);
    }
    else
    {
        animeStart = valorLocal;
        valorLocal += value;
    }
    anime = true;
    LancaMoedas(value);
    PlayAudioMoedas();
    ExibeMoedas(database);
}

void PlacarMoedas::UsaMoedas(int value)
{
    DataBase::GastaMoedas(value);
    ExibeMoedas(true);
}

void PlacarMoedas::ResetValorLocal()
{
    valorLocal = 0;
    ExibeMoedas(false);
}

void PlacarMoedas::ExibeMoedas(bool database)
{
    const int alvo = database ? DataBase::GetMoedas() : valorLocal;
    animeEnd = alvo;
    if (anime && animeStart < alvo && painelMoedas)
    {
        // A count still running is left alone: both write until each ends.
        const int quantidade = alvo - animeStart;
        StartRoutine(
            AnimeGO::NumberTo(painelMoedas.Get(), animeStart, quantidade, DuracaoContagem(quantidade)));
    }
    else
    {
        Mostra(animeEnd);
    }
    // Used up by one display, so the next plain refresh writes its number directly.
    anime = false;
}

void PlacarMoedas::PlayAudioMoedas()
{
    if (auto* audio = GetGameObject().GetComponent<engine::AudioSource>())
        Util::PlayAudioSource(*audio);
}

void PlacarMoedas::Mostra(int valor)
{
    if (painelMoedas)
        painelMoedas->SetText(std::to_string(valor));
}

} // namespace zunko
