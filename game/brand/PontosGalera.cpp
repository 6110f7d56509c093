/*
 * Reads the group's total when the component starts and either hides the whole object or writes
 * the number; nothing here refreshes it afterwards.
 */
#include "game/brand/PontosGalera.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/brand/ConfigTramelo.h"

namespace zunko
{

void PontosGalera::Start()
{
    const int total = ConfigTramelo::NaoHaConfiguracao().TotalPontosTurma();
    // A negative total hides the object too.
    if (total <= 0)
    {
        GetGameObject().SetActive(false);
        return;
    }
    if (engine::GameObject* texto = GetGameObject().Find("Texto"))
        if (auto* t = texto->GetComponent<engine::Text>())
            t->text = std::to_string(total);
}

} // namespace zunko
