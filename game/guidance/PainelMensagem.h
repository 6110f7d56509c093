#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include "game/base/Hub.h"
#include "game/base/RunValue.h"
#include <map>
#include <memory>
#include <string>

namespace engine
{
class Animator;
}

namespace zunko
{

/// The one speech panel: a text with its speaker's picture that slides in at the top or the bottom and
/// slides out at the next touch. One message at a time: a message sent while one shows is dropped.
class PainelMensagem : public engine::Behaviour<PainelMensagem>
{
public:
    enum class Posicao
    {
        SUPERIOR = 0,
        INFERIOR = 1
    };
    enum class Avatares
    {
        CALHAMBU = 0,
        ZUNKO = 1
    };
    enum class Trigger
    {
        SUPERIOR_SOBE = 0,
        SUPERIOR_DESCE = 1,
        INFERIOR_SOBE = 2,
        INFERIOR_DESCE = 3
    };
    static const std::map<Trigger, std::string> triggers;

    engine::Handle<engine::Text> textSuperior;
    engine::Handle<engine::Text> textInferior;
    engine::Handle<engine::Image> avatarSuperior;
    engine::Handle<engine::Image> avatarInferior;
    /// The speakers' pictures (asset names).
    std::string avatarCalhambu;
    std::string avatarZunko;
    /// Played on this object's audio source when the panel slides in.
    std::shared_ptr<const engine::AudioClip> somEntrada;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Shows a message unless one is showing (the new one is then dropped).
    void Show(const std::string& mensagem, Posicao posicao, Avatares avatar);
    /// Shows the last message's panel again.
    void ShowAgain();
    /// From the next show on, touches are ignored for `value` seconds.
    void SetDelayToAllowHide(int value);
    /// A message is showing.
    bool IsActive() const { return isActive; }

private:
    engine::Routine HideWithDelay();
    void Entrar();
    /// Starts the touch-proof period, if one was asked for.
    void ComecaDelay();

    static constexpr RunValue<std::map<Posicao, engine::Handle<engine::Text>>, struct PainelMensagemTexts>
        texts{};
    static constexpr RunValue<std::map<Avatares, std::string>, struct PainelMensagemSprites> sprites{};

    bool isActive = false;
    bool manualHide = false;
    int delayToAllowHide = 0;
    engine::Handle<engine::Animator> animator;
    std::string entra;
    std::string sai;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
inline engine::Handle<zunko::PainelMensagem> PainelMensagem()
{
    return Slot<zunko::PainelMensagem>();
}
inline void SetPainelMensagem(engine::Handle<zunko::PainelMensagem> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
