#pragma once

#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace zunko
{

/// Tells the player, in the speech panel, what happened to the saved game: set aside as damaged, not
/// being saved this session (and what a parent can do), or a save that failed mid-game. After a failed
/// save the store is back to its last commit; this puts the game's own state back in step with it.
class AvisoJogoSalvo : public engine::Behaviour<AvisoJogoSalvo>
{
public:
    static constexpr const char* falhaAoSalvar =
        "Não foi possível salvar agora, então a última mudança foi desfeita. Para um adulto: verifique se "
        "há espaço no disco e se outro programa não está usando o jogo salvo.";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Messages still waiting for the panel to be free.
    const std::deque<std::string>& Pendentes() const { return pendentes; }

private:
    static void VoltaAoSalvo();

    std::deque<std::string> pendentes;
    int falhasVistas = 0;
    bool falhaAvisada = false;
    int gancho = 0;
};

} // namespace zunko
