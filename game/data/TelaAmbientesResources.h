#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/base/Ambiente.h"
#include "game/data/Item.h"

#include "game/base/Hub.h"
#include <memory>
#include <string>
#include <vector>

namespace zunko
{

/// The catalogue's pictures, category and price-state colours, drag-and-drop sounds and category titles.
class TelaAmbientesResources : public engine::Behaviour<TelaAmbientesResources>
{
public:
    /// Asset names, one picture per consumable; a picture's name (its file name without folder or
    /// extension) contains the item's lower-case identifier ("agua", "saude_p").
    std::vector<std::string> spriteItens;
    /// Index 0 QUINTAL, 1 COZINHA, 2 PETSHOP.
    std::vector<engine::Color> coresCategorias;
    /// Index 0 COM_DINHEIRO, 1 SEM_DINHEIRO, 2 INATIVO (not the enumeration order).
    std::vector<engine::Color> corStatusItem;
    std::shared_ptr<const engine::AudioClip> audioComidaAceita;
    std::shared_ptr<const engine::AudioClip> audioComidaNegada;

    void Awake() override;

    /// The first picture whose name contains `nome` (case-sensitive); throws when none does.
    const std::string& GetSprite(const std::string& nome) const;
    /// A uniform draw; with `ignoreSaudeEnergia`, draws again while the picture is an elixir.
    const std::string& GetSpriteRandom(bool ignoreSaudeEnergia) const;
    static bool IsSaudeEnergia(const std::string& str);
    engine::Color GetCorCategorias(Ambiente categoria) const;
    engine::Color GetCorItemCategoria(Ambiente categoria) const { return GetCorCategorias(categoria); }
    engine::Color GetCorStatusItem(Status_Compra status) const;
    static std::string GetTextoCategorias(Ambiente categoria);
    std::shared_ptr<const engine::AudioClip> GetAudioArrastoItem(bool comidaSucesso) const;
};

/// Its registry slot (game/base/Hub.h).
namespace Hub
{
/// The catalogue's resources.
inline engine::Handle<zunko::TelaAmbientesResources> Resources()
{
    return Slot<zunko::TelaAmbientesResources>();
}
inline void SetResources(engine::Handle<zunko::TelaAmbientesResources> value)
{
    SetSlot(value);
}
} // namespace Hub

} // namespace zunko
