#include "game/guidance/ParentalClick.h"

#include "engine/Engine.h"
#include "game/guidance/ParentalControl.h"

namespace zunko
{
namespace
{
struct EstadoParental
{
    bool clickBlock = false;
};

EstadoParental& Estado()
{
    return engine::Engine::Current().RunData<EstadoParental>();
}
} // namespace

bool ParentalClick::ClickBlock()
{
    return Estado().clickBlock;
}

void ParentalClick::SetClickBlock(bool value)
{
    Estado().clickBlock = value;
}

void ParentalClick::OnPointerClick(const engine::PointerEventData&)
{
    if (ClickBlock())
        return;
    ParentalControl* controle = parentalControl.Get();
    if (!controle)
        return;
    SetClickBlock(true);
    controle->Click(static_cast<int>(posicao));
}

} // namespace zunko
