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
/// the title and the page count follow by themselves. A page that only makes sense under some condition
/// names a test for it as a third member.
struct PaginaGaleria
{
    std::string titulo;
    void (*montar)(engine::GameObject& pagina);
    /// Null: always listed.
    bool (*listada)() = nullptr;
};

/// The pages listed now, in order.
std::vector<PaginaGaleria> PaginasGaleria();

void MontarCenaGaleria(engine::Scene& scene);

/// The page of the timing widgets: the three progress bars, the clock dial and the countdown.
void MontarPaginaTempo(engine::GameObject& pagina);

/// The page of the brand characters: an unlocked and a locked card, the chest's gift grid and every banner
/// in turn. Listed only while a character configuration exists (the game ships none).
void MontarPaginaMarca(engine::GameObject& pagina);
bool HaPersonagensDaMarca();

} // namespace zunko
