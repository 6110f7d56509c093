/*
 * Swaps listed transform values in and out as the aspect ratio enters and leaves the range;
 * aplicado records which set is in place.
 */
#include "game/ui/AjustarEscala.h"

#include "engine/render/Camera.h"

#include <algorithm>

namespace zunko
{

float AjusteAspecto::Aspecto()
{
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->Aspect() : 1.0f;
}

void AjusteAspecto::Ajustar()
{
    aspectoAplicado = Aspecto();
    const bool dentro = NoIntervalo(aspectoAplicado);
    // A count of 3 with five objects and two values gives 2; a negative count gives 0.
    const std::size_t n = std::min({static_cast<std::size_t>(std::max(quantidadeItensParaEscalar, 0)),
                                    objetos.size(), Valores().size()});
    // A shape change that stays inside the range is skipped: reading again would save the adjusted
    // values as originals.
    if (dentro && !aplicado)
    {
        originais.assign(n, {});
        for (std::size_t i = 0; i < n; ++i)
            if (engine::GameObject* o = objetos[i].Get())
            {
                originais[i] = Ler(o->GetTransform());
                Escrever(o->GetTransform(), Valores()[i]);
            }
        aplicado = true;
    }
    else if (!dentro && aplicado)
    {
        for (std::size_t i = 0; i < std::min(n, originais.size()); ++i)
            if (engine::GameObject* o = objetos[i].Get())
                Escrever(o->GetTransform(), originais[i]);
        aplicado = false;
    }
}

void AjusteAspecto::Vigiar()
{
    if (Aspecto() != aspectoAplicado)
        Ajustar();
}

} // namespace zunko
