/*
 * Applies a category's colour and title to a section header; a widget that isn't there is skipped.
 */
#include "game/shop/IconeCategoria.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zunko
{

void IconeCategoria::CorFundo(engine::Color cor)
{
    if (auto* imagem = fundo.Get())
        imagem->color = cor;
}

void IconeCategoria::NomeCategoria(const std::string& nome)
{
    if (auto* texto = text.Get())
        texto->text = nome;
}

} // namespace zunko
