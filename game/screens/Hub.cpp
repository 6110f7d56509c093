/*
 * Keeps one handle per long-lived component in variables private to this translation unit, so
 * other code reaches them through the accessors below. A getter returns a copy of the handle, and
 * a setter overwrites the slot without looking at what it held: the last writer wins, and writing
 * an empty handle empties the slot. There is no locking, so a write must not overlap another
 * thread's read or write. The component types are only forward declared here; code that uses what
 * a handle points to needs that component's own header.
 */
#include "game/screens/Hub.h"

namespace zunko
{
namespace
{
// A getter called before the matching setter returns the default, empty handle. The slots have
// static lifetime, so they outlast the screens, and a component created with a later screen takes
// over the slot by writing its own handle.
engine::Handle<zunko::AmbienteItens> slotAmbienteItens;
engine::Handle<zunko::AmbienteManager> slotAmbienteManager;
engine::Handle<zunko::BackgroundManager> slotBackground;
engine::Handle<zunko::BotaoManager> slotBotaoManager;
engine::Handle<zunko::CasinhaDormindo> slotCasinhaDormindo;
engine::Handle<zunko::MuteAudios> slotMuteAudios;
engine::Handle<zunko::PainelMensagem> slotPainelMensagem;
engine::Handle<zunko::Zunko> slotZunko;
engine::Handle<zunko::ZunkoClickOrDrag> slotZunkoClickOrDrag;
engine::Handle<zunko::ZunkoStatus> slotZunkoStatus;
engine::Handle<zunko::PlacarMoedas> slotPlacar;
engine::Handle<zunko::TelaAmbientesResources> slotResources;
engine::Handle<zunko::TutorialManager> slotTutorialManager;
engine::Handle<zunko::LojaManager> slotLoja;
} // namespace

engine::Handle<zunko::AmbienteItens> Hub::AmbienteItens()
{
    return slotAmbienteItens;
}
// The setters need `zunko::` in their parameter type: in the scope of Hub, a name such as
// AmbienteItens means the accessor, which hides the class of the same name.
void Hub::SetAmbienteItens(engine::Handle<zunko::AmbienteItens> value)
{
    slotAmbienteItens = value;
}

engine::Handle<zunko::AmbienteManager> Hub::AmbienteManager()
{
    return slotAmbienteManager;
}
void Hub::SetAmbienteManager(engine::Handle<zunko::AmbienteManager> value)
{
    slotAmbienteManager = value;
}

engine::Handle<zunko::BackgroundManager> Hub::Background()
{
    return slotBackground;
}
void Hub::SetBackground(engine::Handle<zunko::BackgroundManager> value)
{
    slotBackground = value;
}

engine::Handle<zunko::BotaoManager> Hub::BotaoManager()
{
    return slotBotaoManager;
}
void Hub::SetBotaoManager(engine::Handle<zunko::BotaoManager> value)
{
    slotBotaoManager = value;
}

engine::Handle<zunko::CasinhaDormindo> Hub::CasinhaDormindo()
{
    return slotCasinhaDormindo;
}
void Hub::SetCasinhaDormindo(engine::Handle<zunko::CasinhaDormindo> value)
{
    slotCasinhaDormindo = value;
}

engine::Handle<zunko::MuteAudios> Hub::MuteAudios()
{
    return slotMuteAudios;
}
void Hub::SetMuteAudios(engine::Handle<zunko::MuteAudios> value)
{
    slotMuteAudios = value;
}

engine::Handle<zunko::PainelMensagem> Hub::PainelMensagem()
{
    return slotPainelMensagem;
}
void Hub::SetPainelMensagem(engine::Handle<zunko::PainelMensagem> value)
{
    slotPainelMensagem = value;
}

engine::Handle<zunko::Zunko> Hub::Zunko()
{
    return slotZunko;
}
void Hub::SetZunko(engine::Handle<zunko::Zunko> value)
{
    slotZunko = value;
}

engine::Handle<zunko::ZunkoClickOrDrag> Hub::ZunkoClickOrDrag()
{
    return slotZunkoClickOrDrag;
}
void Hub::SetZunkoClickOrDrag(engine::Handle<zunko::ZunkoClickOrDrag> value)
{
    slotZunkoClickOrDrag = value;
}

engine::Handle<zunko::ZunkoStatus> Hub::ZunkoStatus()
{
    return slotZunkoStatus;
}
void Hub::SetZunkoStatus(engine::Handle<zunko::ZunkoStatus> value)
{
    slotZunkoStatus = value;
}

engine::Handle<zunko::PlacarMoedas> Hub::Placar()
{
    return slotPlacar;
}
void Hub::SetPlacar(engine::Handle<zunko::PlacarMoedas> value)
{
    slotPlacar = value;
}

engine::Handle<zunko::TelaAmbientesResources> Hub::Resources()
{
    return slotResources;
}
void Hub::SetResources(engine::Handle<zunko::TelaAmbientesResources> value)
{
    slotResources = value;
}

engine::Handle<zunko::TutorialManager> Hub::TutorialManager()
{
    return slotTutorialManager;
}
void Hub::SetTutorialManager(engine::Handle<zunko::TutorialManager> value)
{
    slotTutorialManager = value;
}

engine::Handle<zunko::LojaManager> Hub::Loja()
{
    return slotLoja;
}
void Hub::SetLoja(engine::Handle<zunko::LojaManager> value)
{
    slotLoja = value;
}

} // namespace zunko
