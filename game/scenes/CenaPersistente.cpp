/*
 * Builds the objects that outlast a change of screen: camera with music, sound channels, device
 * settings, shared background, saved state, navigation buttons and message panel.
 * MontarCenaPersistente calls one helper for each larger group and makes the small objects itself.
 * Parts are joined by address: the buttons go to BotaoManager and the background to
 * PersistencyFundoManager once they exist. What happens later is left to those components, as no
 * logic runs here beyond the building.
 */
#include "game/scenes/CenaPersistente.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "game/base/Configuracao.h"
#include "game/core/Persistency.h"
#include "game/core/PersistencyFundoManager.h"
#include "game/scenes/Camadas.h"
#include "game/scenes/CenaElementos.h"
#include "game/scenes/CenaZunko.h"
#include "game/scenes/PainelMensagemCena.h"
#include "game/screens/BotaoHome.h"
#include "game/screens/BotaoManager.h"
#include "game/screens/ClickVoltar.h"
#include "game/shop/AvisoJogoSalvo.h"
#include "game/ui/AudioManager.h"
#include "game/ui/ConfigOrientation.h"
#include "game/ui/QualitySettingsDev.h"

namespace zunko
{

namespace
{
/// Above the screens' canvases, below the message panel.
constexpr int ordemNavegacao = 38;

// The pet's screen makes a camera with this same name and tag when this scene is not in the
// catalogue and no main camera exists, so a change to the camera's identity belongs in both
// places.
void MontarCamera(engine::Scene& scene)
{
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    auto& c = camera.AddComponent<engine::Camera>();
    c.backgroundColor = {0.56f, 0.83f, 0.96f, 1};
    cena::MontarCameraAdaptavel(camera);
    // The game's music lives on the camera, so it plays on every screen; the backgrounds cross-fade it
    // with the sleeping sound.
    auto& musica = camera.AddComponent<engine::AudioSource>();
    musica.clip = engine::AudioClip::Load("sounds/musica.ogg");
    musica.volume = 0.45f;
    musica.loop = true;
    musica.playOnAwake = true;
}

// Name and tag come from one constant of AudioManager, so a search by either finds the same
// object.
void MontarSoundManager(engine::Scene& scene)
{
    engine::GameObject& sons = scene.CreateObject(AudioManager::nomeObjeto);
    sons.tag = AudioManager::nomeObjeto;
    // Four sources on one object give four channels, so one sound need not cut off another. They
    // are added ahead of AudioManager and are already present when it joins the object.
    for (int canal = 0; canal < 4; ++canal)
        sons.AddComponent<engine::AudioSource>();
    sons.AddComponent<AudioManager>();
}

void MontarNavegacao(engine::Scene& scene)
{
    engine::GameObject& navegacao = scene.CreateObject("Navegacao");
    navegacao.AddComponent<engine::Canvas>().sortOrder = ordemNavegacao;
    auto& manager = navegacao.AddComponent<BotaoManager>();

    engine::GameObject& home =
        cena::Elemento(navegacao, "BotaoHome", cena::cimaEsquerda, {24, -24}, {112, 112});
    home.AddComponent<engine::Image>("art/ui/botao_casa.svg").preserveAspect = true;
    auto& botaoHome = home.AddComponent<BotaoHome>();
    botaoHome.boing = cena::Som("boing.ogg");
    botaoHome.urlSemHttp = Configuracao::UrlHome();

    engine::GameObject& voltar =
        cena::Elemento(navegacao, "BotaoVoltar", cena::cimaDireita, {-16, -12}, {104, 104});
    voltar.AddComponent<engine::Image>("art/ui/botao_voltar.svg").preserveAspect = true;
    cena::PreparaClickBounce(voltar);
    voltar.AddComponent<ClickVoltar>();

    // The manager was attached before the buttons existed, so its fields are filled last; nothing
    // in between may count on them.
    manager.botaoHome = &home;
    manager.botaoVoltar = &voltar;
}
} // namespace

void MontarCenaPersistente(engine::Scene& scene)
{
    MontarCamera(scene);
    MontarSoundManager(scene);
    engine::GameObject& dispositivo = scene.CreateObject("Dispositivo");
    dispositivo.AddComponent<ConfigOrientation>();
    dispositivo.AddComponent<QualitySettingsDev>();

    // The long-lived background, hidden on the pet's screen (which brings its own).
    engine::GameObject& fundo = scene.CreateObject("Fundo");
    // At 9.6 × 5.4 units the picture has the 16:9 shape of the 1280 × 720 design, or about 133
    // pixels to a unit.
    auto& sprite = fundo.AddComponent<engine::SpriteRenderer>("art/inicio/fundo_inicio.svg",
                                                              engine::Vector2{9.6f, 5.4f});
    sprite.sortingLayer = CamadaFundo;
    sprite.sortingOrder = -100; // under the environments' own backgrounds
    sprite.bleed = {1.8f, 1.2f};

    engine::GameObject& persistencia = scene.CreateObject("Persistency");
    persistencia.AddComponent<Persistency>();
    persistencia.AddComponent<AvisoJogoSalvo>();
    auto& fundoManager = persistencia.AddComponent<PersistencyFundoManager>();
    fundoManager.fundo = &fundo;
    // This is the constant under which RegistrarCenaZunko registers the pet's scene, so a rename
    // reaches both.
    fundoManager.nomeCenaGame = nomeCenaZunko;

    MontarNavegacao(scene);
    MontarPainelMensagem(scene);
}

} // namespace zunko
