#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace zunko
{

/// Something that follows the selected child of a list. Nothing in the game implements it yet.
class AbstractItemSelecionado : public engine::Component
{
public:
    virtual void setTransformSelected(engine::Transform& itemSelected) = 0;
};

} // namespace zunko
