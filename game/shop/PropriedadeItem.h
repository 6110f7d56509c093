#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine
{
class Image;
}

namespace zunko
{

/// The tinted part of a cosmetic's drawing on its shop tile (the doghouse walls, the collar's band).
class PropriedadeItem : public engine::Behaviour<PropriedadeItem>
{
public:
    engine::Handle<engine::Image> imagePropriedade;

    void SetCorItemPermanente(engine::Color corItem);
};

} // namespace zunko
