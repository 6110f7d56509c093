#pragma once

#include "engine/core/Handle.h"

namespace zunko
{

class AmbienteItens;
class AmbienteManager;
class BackgroundManager;
class BotaoManager;
class CasinhaDormindo;
class MuteAudios;
class PainelMensagem;
class Zunko;
class ZunkoClickOrDrag;
class ZunkoStatus;
class PlacarMoedas;
class TelaAmbientesResources;
class TutorialManager;
class LojaManager;

/// The one live instance of each long-lived component. Each component stores itself in its slot when it
/// comes to life; nothing clears a slot. A slot is a handle, so it reads as empty (false) both before it
/// was ever written and once its component was destroyed with its screen: that is the presence test.
class Hub
{
public:
    Hub() = delete;

    static engine::Handle<zunko::AmbienteItens> AmbienteItens();
    static void SetAmbienteItens(engine::Handle<zunko::AmbienteItens> value);

    static engine::Handle<zunko::AmbienteManager> AmbienteManager();
    static void SetAmbienteManager(engine::Handle<zunko::AmbienteManager> value);

    /// The background strip.
    static engine::Handle<zunko::BackgroundManager> Background();
    static void SetBackground(engine::Handle<zunko::BackgroundManager> value);

    static engine::Handle<zunko::BotaoManager> BotaoManager();
    static void SetBotaoManager(engine::Handle<zunko::BotaoManager> value);

    static engine::Handle<zunko::CasinhaDormindo> CasinhaDormindo();
    static void SetCasinhaDormindo(engine::Handle<zunko::CasinhaDormindo> value);

    static engine::Handle<zunko::MuteAudios> MuteAudios();
    static void SetMuteAudios(engine::Handle<zunko::MuteAudios> value);

    static engine::Handle<zunko::PainelMensagem> PainelMensagem();
    static void SetPainelMensagem(engine::Handle<zunko::PainelMensagem> value);

    static engine::Handle<zunko::Zunko> Zunko();
    static void SetZunko(engine::Handle<zunko::Zunko> value);

    static engine::Handle<zunko::ZunkoClickOrDrag> ZunkoClickOrDrag();
    static void SetZunkoClickOrDrag(engine::Handle<zunko::ZunkoClickOrDrag> value);

    static engine::Handle<zunko::ZunkoStatus> ZunkoStatus();
    static void SetZunkoStatus(engine::Handle<zunko::ZunkoStatus> value);

    /// The coin counter.
    static engine::Handle<zunko::PlacarMoedas> Placar();
    static void SetPlacar(engine::Handle<zunko::PlacarMoedas> value);

    /// The catalogue's resources.
    static engine::Handle<zunko::TelaAmbientesResources> Resources();
    static void SetResources(engine::Handle<zunko::TelaAmbientesResources> value);

    /// Present only while the tutorial screen is open: test before use.
    static engine::Handle<zunko::TutorialManager> TutorialManager();
    static void SetTutorialManager(engine::Handle<zunko::TutorialManager> value);

    /// The last shop opened; written when it starts.
    static engine::Handle<zunko::LojaManager> Loja();
    static void SetLoja(engine::Handle<zunko::LojaManager> value);
};

} // namespace zunko
