/*
 * Keeps one page object active and labels it. Start and the arrows go through Mostra, which wraps
 * the wanted index, stores it in atual and refreshes pages, title and counter together.
 */
#include "game/ui/Paginador.h"

namespace zunko
{

void Paginador::Start()
{
    for (const auto& seta : setas)
        if (engine::GameObject* o = seta.Get())
            o->SetActive(paginas.size() > 1);
    Mostra(atual);
}

void Paginador::Mostra(int pagina)
{
    const int total = static_cast<int>(paginas.size());
    if (total == 0)
        return;
    // In C++ % keeps the sign of the left side, hence the added total: with 3 pages, −1 gives −1 +
    // 3 = 2, the last page, and 3 gives 0.
    atual = ((pagina % total) + total) % total;
    for (int i = 0; i < total; ++i)
        if (engine::GameObject* o = paginas[static_cast<std::size_t>(i)].Get())
            o->SetActive(i == atual);
    // titulos may be shorter than paginas; a page without a title clears the text.
    if (engine::Text* t = titulo.Get())
        t->SetText(static_cast<std::size_t>(atual) < titulos.size() ? titulos[static_cast<std::size_t>(atual)]
                                                                    : std::string());
    if (engine::Text* t = numero.Get())
        t->SetText(std::to_string(atual + 1) + " / " + std::to_string(total));
}

void CliquePagina::OnPointerClick(const engine::PointerEventData&)
{
    if (Paginador* p = paginador.Get())
        p->Mostra(p->atual + passo);
}

} // namespace zunko
