/*
 * Turns each click on a box with droppings into one cleaning: it reads the count from ZunkoStatus,
 * redraws the box with one fewer and passes the cleaning on through AmbienteItens.
 */
#include "game/core/Banheirinho.h"

#include "engine/audio/AudioSource.h"
#include "game/base/Hub.h"
#include "game/core/AmbienteItens.h"
#include "game/core/Zunko.h"
#include "game/core/ZunkoStatus.h"

namespace zunko
{

void Banheirinho::ExibeCoco(int quant)
{
    for (std::size_t i = 0; i < caixaDeAreia.size(); ++i)
        if (engine::GameObject* coco = caixaDeAreia[i].Get())
            coco->SetActive(static_cast<int>(i) < quant);
}

void Banheirinho::LimpaCoco()
{
    if (auto itens = Hub::AmbienteItens())
        itens->LimparCoco();
}

void Banheirinho::PlayAudioLimpar()
{
    if (auto* fonte = GetGameObject().GetComponent<engine::AudioSource>())
        fonte->Play();
}

void Banheirinho::OnPointerClick(const engine::PointerEventData& /*data*/)
{
    const int coco = ZunkoStatus::GetCoco();
    if (coco <= 0)
        return;
    PlayAudioLimpar();
    // The count was read before the cleaning, so with 3 droppings the box now shows objects 0 and
    // 1.
    ExibeCoco(coco - 1);
    LimpaCoco();
    // The last one gone: the pet is glad of a clean box.
    if (coco == 1)
        if (auto zunko = Hub::Zunko())
            zunko->Comemorar();
}

} // namespace zunko
