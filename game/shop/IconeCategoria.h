#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine
{
class Image;
class Text;
} // namespace engine

namespace zunko
{

/// A section header of the shop: a coloured backdrop with the category's title.
class IconeCategoria : public engine::Behaviour<IconeCategoria>
{
public:
    engine::Handle<engine::Image> fundo;
    engine::Handle<engine::Text> text;

    void CorFundo(engine::Color cor);
    void NomeCategoria(const std::string& nome);
};

} // namespace zunko
