/*
 * Turns travelled distance into new items. The caller reports each bit of movement to AddValorX,
 * which adds it up and, once the threshold is passed and the cap leaves room, copies a random
 * template under the factory, then clears the distance and draws a new threshold. The factory's
 * children are what the cap counts, so destroying an item frees its place.
 */
#include "game/minigames/FabricaObjetos.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace zunko::minigames
{

int FabricaObjetos::ItensVivos() const
{
    int vivos = 0;
    // An item marked for destruction can still be in the child list; leaving it out frees its
    // place at once.
    for (const auto& filho : GetGameObject().Children())
        if (!filho->IsDestroyMarked())
            ++vivos;
    return vivos;
}

engine::GameObject* FabricaObjetos::AddValorX(float novoValor, float posicaoXCriarObjeto)
{
    if (!fabrica)
        return nullptr;
    distanciaPercorrida += novoValor;
    // Reaching the threshold exactly is not enough: with a threshold of 5, a total of 5 waits and
    // 5.1 spawns.
    if (distanciaPercorrida <= distanciaCriarObstaculo)
        return nullptr;
    // The distance keeps growing, so the next item comes as soon as a child is gone.
    if (ItensVivos() >= maxItensVivosAoMesmoTempo)
        return nullptr;
    if (templatesGOs.empty() || posicoesYCriarObjeto.empty() || posicoesZCriarObjeto.empty())
        throw engine::Error("A fábrica de objetos não tem modelos, alturas ou profundidades");

    // Drawn in this order, so a seed gives the same sequence of items.
    const auto indiceTemplate =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(templatesGOs.size())));
    const auto indiceY =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(posicoesYCriarObjeto.size())));
    const auto indiceZ =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(posicoesZCriarObjeto.size())));
    engine::GameObject* modelo = templatesGOs[indiceTemplate].Get();
    if (!modelo)
        throw engine::Error("O modelo da fábrica de objetos não existe mais");

    engine::GameObject& item = engine::Instantiate(
        *modelo, engine::Vector2{posicaoXCriarObjeto, posicoesYCriarObjeto[indiceY]}, &GetGameObject());
    item.GetTransform().SetRotation(0);
    // The cast drops the fraction, so 1.8 adds 1 and 0.5 leaves the drawing order as it was.
    const int profundidade = static_cast<int>(posicoesZCriarObjeto[indiceZ]);
    if (profundidade != 0)
        for (engine::Renderer* renderer : item.GetComponentsInChildren<engine::Renderer>(true))
            renderer->sortingOrder += profundidade;
    item.SetActive(true);

    distanciaPercorrida = 0;
    distanciaCriarObstaculo = engine::Random::Range(valorMinimoCriarGO, valorMaximoCriarGO);
    return &item;
}

} // namespace zunko::minigames
