#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>
#include <string_view>

namespace engine
{
class Animator;
}

namespace zunko
{

/// One hole of the memory game. Its Animator answers five triggers: the bone shown, covered, a missed bone
/// revealed, a right dig and a wrong one. Needs a collider (or a UI graphic) for the pointer.
class ItemCenario : public engine::Behaviour<ItemCenario>
{
public:
    enum class Tipo
    {
        ERRADO = 0,
        CORRETO = 1
    };

    // The hole's visible states.
    static constexpr std::string_view cobreOsso = "CobreOsso";
    static constexpr std::string_view exibeOsso = "ExibeOsso";
    static constexpr std::string_view buracoErrado = "BuracoErrado";

    static constexpr std::string_view gatilhoAbre = "gatilho_abre_buraco";
    static constexpr std::string_view gatilhoFecha = "gatilho_fecha_buraco";
    static constexpr std::string_view gatilhoLugarCerto = "gatilho_lugar_certo";
    static constexpr std::string_view gatilhoCerto = "gatilho_certo";
    static constexpr std::string_view gatilhoErro = "gatilho_erro";

    Tipo TipoItem() const { return tipo; }
    void SetTipoItem(Tipo value) { tipo = value; }
    const std::string& AcaoExecutada() const { return acaoExecutada; }

    void Start() override;
    bool HandlesPointer() const override { return true; }
    /// Digs a covered hole while the game takes clicks; an open or dug hole ignores the click.
    void OnPointerClick(const engine::PointerEventData& eventData) override;

    void AnimacaoExibeOsso();
    void AnimacaoCobreOsso();
    void AnimacaoMostraOssoCorreto();
    /// Plays the hole's own AudioSource (the dig) too.
    void AnimacaoCavarBuraco();

private:
    void Dispara(std::string_view gatilho, std::string_view novaAcao);

    Tipo tipo = Tipo::ERRADO;
    std::string acaoExecutada{cobreOsso};
    engine::Animator* animator = nullptr;
};

} // namespace zunko
