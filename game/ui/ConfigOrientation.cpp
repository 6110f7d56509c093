/*
 * Requests the right-hand landscape orientation when the component awakes.
 */
#include "game/ui/ConfigOrientation.h"

#include "engine/render/Screen.h"

namespace zunko
{

void ConfigOrientation::Awake()
{
    engine::Screen::SetOrientation(engine::Screen::Orientation::LANDSCAPE_RIGHT);
}

} // namespace zunko
