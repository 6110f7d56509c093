#include "game/screens/BotaoHome.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace zunko
{

std::function<void(const std::string&)> BotaoHome::abrirEndereco;

std::string BotaoHome::Endereco() const
{
    return urlSemHttp.empty() ? std::string() : "http://" + urlSemHttp;
}

void BotaoHome::ActionFinishClique()
{
    const std::string endereco = Endereco();
    if (endereco.empty())
        engine::Log::Warning("Nenhum endereço configurado para o botão de início");
    else if (abrirEndereco)
        abrirEndereco(endereco);
    else
        engine::Log::Warning("Abrir no navegador: " + endereco);
    AbstractCliqueBounce::isBloqueado = false;
}

void BotaoHome::Update()
{
    if (engine::Input::GetKeyDown("Escape"))
        engine::Application::Quit();
}

} // namespace zunko
