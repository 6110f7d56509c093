/*
 * Opens the configured home address once the click finishes, and quits the game when Escape goes
 * down.
 */
#include "game/screens/BotaoHome.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Browser.h"
#include "game/ui/Util.h"

namespace zunko
{

std::string BotaoHome::Endereco() const
{
    return Util::EnderecoWeb(urlSemHttp);
}

void BotaoHome::ActionFinishClique()
{
    const std::string endereco = Endereco();
    if (endereco.empty())
        engine::Log::Warning("Nenhum endereço configurado para o botão de início");
    else
        engine::Browser::OpenUrl(endereco);
    // Cleared on both paths, so an empty address does not leave the click block on.
    AbstractCliqueBounce::isBloqueado = false;
}

void BotaoHome::Update()
{
    if (engine::Input::GetKeyDown("Escape"))
        engine::Application::Quit();
}

} // namespace zunko
