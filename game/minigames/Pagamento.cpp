/*
 * Pays out a finished game in two steps: Exibe credits the wallet and opens the pop-up with the
 * starting numbers, then Conta animates those numbers. Only Exibe touches the saved coins, so
 * Conta can be skipped without losing any.
 */
#include "game/minigames/Pagamento.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <string>

namespace zunko
{
namespace
{
void Toca(engine::GameObject* popup, std::size_t indice)
{
    if (!popup)
        return;
    const auto sons = popup->GetComponents<engine::AudioSource>();
    if (indice < sons.size())
        Util::PlayAudioSource(*sons[indice]);
}
} // namespace

float Pagamento::DuracaoContagem(int moedas)
{
    // 20 coins take 1.5 s; from 27 coins on (2.025 s) the cap of 2 s applies.
    return std::min(0.075f * static_cast<float>(moedas), 2.0f);
}

void Pagamento::Exibe(int moedas, int salvo, engine::Text* moedasAtual, engine::Text* moedasSalvo,
                      engine::GameObject* popup)
{
    // The wallet grows here, so the caller has to read `salvo` before this call.
    DataBase::GanhaMoedas(moedas);
    if (moedasAtual)
        moedasAtual->SetText(std::to_string(moedas));
    if (moedasSalvo)
        moedasSalvo->SetText(std::to_string(salvo));
    if (popup)
        popup->SetActive(true);
    Toca(popup, 0);
}

void Pagamento::Conta(engine::Component& host, int moedas, int salvo, engine::Text* moedasAtual,
                      engine::Text* moedasSalvo, engine::GameObject* popup)
{
    if (moedas == 0)
        return;
    const float duracao = DuracaoContagem(moedas);
    // With 10 coins and 200 saved, one text runs from 10 to 0 while the other runs from 200 to
    // 210.
    if (moedasAtual)
        host.StartRoutine(AnimeGO::NumberTo(moedasAtual, moedas, -moedas, duracao));
    if (moedasSalvo)
        host.StartRoutine(AnimeGO::NumberTo(moedasSalvo, salvo, moedas, duracao));
    Toca(popup, 1);
}

} // namespace zunko
