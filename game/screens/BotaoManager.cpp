/*
 * Decides which navigation button shows by switching the two button objects on or off: home at the
 * start, back when a caller asks for it, and neither once TelaDoZunkoPronta is published. It also
 * quits the game when Escape is released.
 */
#include "game/screens/BotaoManager.h"

#include "engine/Engine.h"
#include "engine/input/Input.h"
#include "game/base/Eventos.h"
#include "game/base/Hub.h"
#include "game/core/EventosZunko.h"
#include "game/screens/BotaoHome.h"

namespace zunko
{

namespace
{
// An unset button handle is skipped, so a scene may leave either button out.
void Mostrar(const engine::Handle<engine::GameObject>& botao, bool value)
{
    if (engine::GameObject* o = botao.Get())
        o->SetActive(value);
}
} // namespace

void BotaoManager::Awake()
{
    Hub::SetBotaoManager(this);
    Eventos::Assina<TelaDoZunkoPronta>(*this, [this](TelaDoZunkoPronta&) { HideAll(); });
}

void BotaoManager::Start()
{
    SetAsHome();
}

void BotaoManager::Update()
{
    if (engine::Input::GetKeyUp("Escape"))
        engine::Application::Quit();
}

void BotaoManager::OnApplicationQuit()
{
    isQuitting = true;
}

void BotaoManager::SetAsHome()
{
    Mostrar(botaoVoltar, false);
    // A home button with no address configured would do nothing: it stays hidden.
    bool configurado = true;
    // A button object without a BotaoHome component counts as configured and is shown.
    if (engine::GameObject* o = botaoHome.Get())
        if (auto* home = o->GetComponent<BotaoHome>())
            configurado = !home->Endereco().empty();
    Mostrar(botaoHome, configurado);
}

void BotaoManager::SetAsVoltar()
{
    Mostrar(botaoHome, false);
    Mostrar(botaoVoltar, true);
}

void BotaoManager::HideAll()
{
    Mostrar(botaoHome, false);
    Mostrar(botaoVoltar, false);
}

} // namespace zunko
