/*
 * Schedules three local reminders from the saved needs and can cancel them again. Agenda estimates
 * how long each need lasts, lets the shortest choose the first reminder's time and text, and sets
 * two general ones for the following days. AjustaHorario keeps them out of the night.
 */
#include "game/core/Lembretes.h"

#include "engine/core/Random.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"
#include "game/base/DataBase.h"
#include "game/core/ZunkoStatus.h"

namespace zunko
{

namespace
{
struct Texto
{
    const char* titulo;
    const char* corpo;
};

// Reminder 1, by need; energy, health and happiness by the coin toss, food by its own draw.
constexpr Texto energiaTextos[2] = {
    {"O Zunko está com sono.", "É hora de colocar o seu cãozinho para dormir!!!!"},
    {"O Zunko precisa de energia.", "Clique na casinha do seu cãozinho para ele dormir!!!!!!"},
};
// Three entries, matching the draw of 0 to 2 in Agenda; the two must change together.
constexpr Texto alimentacaoTextos[3] = {
    {"O Zunko está com fome.", "Dê alimentos para o seu cãozinho de estimação!!!!"},
    {"O Zunko está com fome.", "É hora de alimentar o seu cãozinho!!!!!!"},
    {"Seu cãozinho está faminto.", "Alimente o Zunko!!!"},
};
constexpr Texto saudeTextos[2] = {
    {"O Zunko está triste.", "Dê um remédio para o seu cãozinho!!!"},
    {"O Zunko está precisando de cuidados.", "É hora de dar um energético para o seu cãozinho!!!!"},
};
constexpr Texto felicidadeTextos[2] = {
    {"O Zunko quer brincar.", "Está na hora de jogar com o seu cãozinho!!!"},
    {"O Zunko quer jogar com você.", "Acesse os mini games e deixe o seu cãozinho feliz!!!!"},
};
constexpr Texto saudadeTexto = {"O Zunko está sentindo a sua falta.",
                                "É hora de cuidar do seu cãozinho!!!!!"};
constexpr Texto brincarTexto = {"O Zunko quer brincar com você.", "É hora de jogar com o seu cãozinho!!!!!"};

constexpr const char* PerfilLembretes = "zunkopet";

// Copies one text into a notification and hands it to the service under the given id.
void Agendar(engine::NotificationService& servico, int id, engine::DateTime quando, const Texto& texto)
{
    engine::Notification lembrete;
    lembrete.id = id;
    lembrete.atLocal = quando;
    lembrete.title = texto.titulo;
    lembrete.body = texto.corpo;
    lembrete.userData = "";
    lembrete.profile = PerfilLembretes;
    lembrete.badge = -1;
    servico.Schedule(lembrete);
}
} // namespace

void Lembretes::Agenda(const ZunkoStatus& status)
{
    engine::NotificationService* servico = engine::NotificationService::Current();
    if (!servico)
        return;

    // What the save just wrote.
    const float e = DataBase::GetStatusEnergia();
    const float a = DataBase::GetStatusAlimentacao();
    const float s = DataBase::GetStatusSaude();
    const float f = DataBase::GetStatusFelicidade();
    const bool dormindo = DataBase::GetZunkoDormindo();
    const int sujo = DataBase::GetCountSujo();
    const float fechado = status.fatorDeTempoFechado;

    // Each time is in seconds: level times the need's rate times the closed-game factor. A level
    // of 50 with a rate of 60 and a factor of 2 gives 6000.
    float tempoEnergia, tempoAlimentacao, tempoSaude, tempoFelicidade;
    if (dormindo)
    {
        tempoEnergia = fechado * static_cast<float>(status.energiaAcordado * 100); // as a full bar awake
        tempoAlimentacao = fechado * (a * static_cast<float>(status.alimentacaoDormindo));
        tempoSaude = fechado * (s * static_cast<float>(status.saudeDormindo));
        tempoFelicidade = fechado * (f * static_cast<float>(status.felicidadeDormindo));
    }
    else
    {
        tempoEnergia = fechado * (e * static_cast<float>(status.energiaAcordado));
        tempoAlimentacao = fechado * (a * static_cast<float>(status.alimentacaoAcordado));
        tempoSaude = fechado * (s * static_cast<float>(status.saudeAcordado));
        tempoFelicidade = fechado * (f * static_cast<float>(status.felicidadeAcordado));
    }
    // A pet this dirty is expected to lose its health in half the time.
    if (sujo >= status.sujoTempo)
        tempoSaude /= 2;

    const int moeda = engine::Random::Range(0, 2);
    Texto texto = energiaTextos[moeda];
    // Energy is the starting candidate, and a later need replaces it only when strictly shorter.
    // The limit is cut to whole seconds: with energy at 5000.7 and food at 4000.2, the limit
    // becomes 4000, and a health time of exactly 4000 leaves the food text in place.
    auto segundos = static_cast<long long>(tempoEnergia);
    if (tempoAlimentacao < static_cast<float>(segundos))
    {
        segundos = static_cast<long long>(tempoAlimentacao);
        texto = alimentacaoTextos[engine::Random::Range(0, 3)];
    }
    if (tempoSaude < static_cast<float>(segundos))
    {
        segundos = static_cast<long long>(tempoSaude);
        texto = saudeTextos[moeda];
    }
    if (tempoFelicidade < static_cast<float>(segundos))
    {
        segundos = static_cast<long long>(tempoFelicidade);
        texto = felicidadeTextos[moeda];
    }

    const engine::DateTime agora = engine::Clock::Current().Now();
    // The five extra seconds keep the time ahead of now even when a need is already at 0.
    Agendar(*servico, 1, AjustaHorario(agora.AddSeconds(static_cast<double>(segundos + 5))), texto);
    // Saved on Monday at 20:00, this gives Tuesday 20:00, moved to Wednesday 08:00; the third
    // reminder then falls on Thursday 08:00 and needs no adjustment of its own.
    const engine::DateTime segundo = AjustaHorario(agora.AddDays(1));
    Agendar(*servico, 2, segundo, saudadeTexto);
    Agendar(*servico, 3, segundo.AddDays(1), brincarTexto);
}

void Lembretes::Cancela()
{
    engine::NotificationService* servico = engine::NotificationService::Current();
    if (!servico)
        return;
    // The same ids that Agenda uses; a fourth reminder there would need a wider range here.
    for (int id = 1; id <= 3; ++id)
        servico->Cancel(id);
}

// Keeps times from 08:00 up to but not including 19:00 and moves the others forward to the next
// 08:00. So 18:59 stays, 19:00 becomes 08:00 the next day, and 07:30 becomes 08:00 the same day.
engine::DateTime Lembretes::AjustaHorario(engine::DateTime dateTime)
{
    const int hora = dateTime.Hour();
    if (hora >= 19)
        return dateTime.AddDays(1).WithLocalTime(8, 0, 0);
    if (hora < 8)
        return dateTime.WithLocalTime(8, 0, 0);
    return dateTime;
}

} // namespace zunko
