#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <string>
#include <vector>

namespace zunko
{

inline const std::string nomeCenaGaleria = "Galeria";
inline const std::string caminhoCenaGaleria = "Assets/_Scenes/Galeria.cena";

/// A developer's screen (`zunkopet --scene Galeria`, reached from no button of the game) that shows the
/// toolkit's widgets live, one page at a time, so they can be looked at and photographed.
///
/// Adding a page: write a builder `void MontarPaginaX(engine::GameObject& pagina)` that places its widgets
/// inside `pagina` (a rectangle of 1100×470 reference pixels, the card's body, origin at its centre), and
/// add one line `{"Título da página", MontarPaginaX}` to `PaginasGaleria()` in CenaGaleria.cpp. The arrows,
/// the title and the page count follow by themselves.
struct PaginaGaleria
{
    std::string titulo;
    void (*montar)(engine::GameObject& pagina);
};

/// The pages, in order.
const std::vector<PaginaGaleria>& PaginasGaleria();

void MontarCenaGaleria(engine::Scene& scene);

/// The page of the timing widgets: the three progress bars, the clock dial and the countdown.
void MontarPaginaTempo(engine::GameObject& pagina);

} // namespace zunko
