#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

#include <vector>

namespace zunko::minigames
{

/// Spawns items (obstacles or prizes) ahead of the moving frame, as its children, at random travelled
/// distances, heights and depths, with a cap on how many live at once.
class FabricaObjetos : public engine::Behaviour<FabricaObjetos>
{
public:
    /// Most items alive at once (children of the factory).
    int maxItensVivosAoMesmoTempo = 1;
    /// Range of the travelled distance (units) between two spawns.
    float valorMinimoCriarGO = 0;
    float valorMaximoCriarGO = 0;
    /// Possible spawn heights (world y).
    std::vector<float> posicoesYCriarObjeto;
    /// Possible spawn depths. The world is flat, so a depth is added to the copy's drawing order.
    std::vector<float> posicoesZCriarObjeto;
    /// Possible items; kept inactive in the scene, each copy is activated.
    std::vector<engine::Handle<engine::GameObject>> templatesGOs;
    /// Distance travelled since the last spawn.
    float distanciaPercorrida = 0;
    /// Travelled distance at which the next spawn happens.
    float distanciaCriarObstaculo = 0;
    /// Kept for the screens; it has no effect.
    float screenWidth = 0;

    bool Fabrica() const { return fabrica; }
    void SetFabrica(bool value) { fabrica = value; }

    /// Adds `novoValor` travelled units; spawns at x `posicaoXCriarObjeto` when the distance is reached and
    /// the cap allows. Returns the new item or nullptr.
    engine::GameObject* AddValorX(float novoValor, float posicaoXCriarObjeto);
    /// Children not marked for destruction.
    int ItensVivos() const;

private:
    bool fabrica = true;
};

} // namespace zunko::minigames
