#pragma once

// The pet's saved game as the tests and the benchmarks write it; no test framework here, so the benchmarks
// can share it.

#include "engine/core/DateTime.h"
#include "game/base/Ambiente.h"
#include "game/base/DataBase.h"
#include "game/base/TimeManager.h"

namespace zunko_test
{

/// UTC offset of the test clock.
inline constexpr int Brasilia = -3 * 3600;

/// Where the test clock starts: noon, local time.
inline engine::DateTime InicioDoRelogio()
{
    return engine::DateTime::FromLocal(2024, 3, 12, 12, 0, 0, Brasilia);
}

/// A saved game, written the way the status model's save writes it.
struct Salvo
{
    float energia = 100;
    float alimentacao = 100;
    float saude = 100;
    float felicidade = 100;
    int coco = 0;
    int countSujo = 0;
    int countEnergia = 0;
    int countCoco = 0;
    bool dormindo = false;
    zunko::Ambiente ambiente = zunko::Ambiente::QUINTAL;
    bool tutorial = true;
    int moedas = 200;
};

/// Writes a saved game (by default with the tutorial completed) and the checkpoint at the current clock's
/// time.
inline void GravarSalvo(const Salvo& s)
{
    using zunko::DataBase;
    if (s.tutorial)
        DataBase::SetTutorialCompleted();
    DataBase::SetMoedasAppFirstRun(s.moedas);
    DataBase::SetStatusEnergia(s.energia);
    DataBase::SetStatusAlimentacao(s.alimentacao);
    DataBase::SetStatusSaude(s.saude);
    DataBase::SetStatusFelicidade(s.felicidade);
    DataBase::SetStatusCoco(s.coco);
    DataBase::SetCountSujo(s.countSujo);
    DataBase::SetCountEnergia(s.countEnergia);
    DataBase::SetCountCoco(s.countCoco);
    DataBase::SetZunkoDormindo(s.dormindo);
    DataBase::SetAmbiente(s.ambiente);
    zunko::TimeManager::SetCheckPoint();
}

} // namespace zunko_test
