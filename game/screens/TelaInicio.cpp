#include "game/screens/TelaInicio.h"

#include "engine/audio/AudioListener.h"
#include "game/base/DataBase.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/screens/BotaoManager.h"

namespace zunko
{

void TelaInicio::Start()
{
    // The yard lives on the pet's screen, which is not loaded on the start screen of a fresh run.
    if (auto itens = Hub::AmbienteItens())
        itens->ResetCoco();
    if (auto botoes = Hub::BotaoManager())
        botoes->SetAsHome();
    engine::AudioListener::SetVolume(DataBase::GetAudioState() ? 0.0f : 1.0f);
}

} // namespace zunko
