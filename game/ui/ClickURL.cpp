#include "game/ui/ClickURL.h"

#include "engine/core/Log.h"
#include "engine/platform/Browser.h"
#include "game/base/Configuracao.h"
#include "game/ui/Util.h"

namespace zunko
{

std::string ClickURL::UrlTrameloHome()
{
    return Util::EnderecoWeb(Configuracao::UrlRevista());
}

void ClickURL::ActionFinishClique()
{
    ClickBounce::isBloqueado = false;
    const std::string endereco = UrlTrameloHome();
    if (endereco.empty())
        engine::Log::Warning("Nenhum endereço configurado para a revista");
    else
        engine::Browser::OpenUrl(endereco); // refuses (with a warning) anything but an http or https page
}

} // namespace zunko
