#include "game/ui/ClickURL.h"

#include "engine/core/Log.h"
#include "game/screens/BotaoHome.h"
#include "game/screens/Configuracao.h"

namespace zunko
{

std::string ClickURL::UrlTrameloHome()
{
    const std::string endereco = Configuracao::UrlRevista();
    return endereco.empty() ? std::string() : "http://" + endereco;
}

void ClickURL::ActionFinishClique()
{
    ClickBounce::isBloqueado = false;
    const std::string endereco = UrlTrameloHome();
    if (endereco.empty())
        engine::Log::Warning("Nenhum endereço configurado para a revista");
    else if (BotaoHome::abrirEndereco) // the program's one way to the system browser
        BotaoHome::abrirEndereco(endereco);
    else
        engine::Log::Warning("Abrir no navegador: " + endereco);
}

} // namespace zunko
