#include "game/data/PlacarMoedas.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/ui/AnimeGO.h"
#include "game/ui/Util.h"

#include <algorithm>
#include <string>

namespace zunko
{

void PlacarMoedas::Awake()
{
    Hub::SetPlacar(this);
    ExibeMoedas(true);
}

float PlacarMoedas::DuracaoContagem(int quantidade)
{
    return std::min(static_cast<float>(quantidade) * 0.0075f, 2.0f);
}

void PlacarMoedas::AddMoedas(int value, bool database)
{
    if (database)
    {
        animeStart = DataBase::GetMoedas();
        DataBase::GanhaMoedas(value);
    }
    else
    {
        animeStart = valorLocal;
        valorLocal += value;
    }
    anime = true;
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
