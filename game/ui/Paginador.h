#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace zunko
{

/// Shows one page of a set at a time, with a title and "n / total"; the arrows (CliquePagina) move through
/// them, wrapping around. Pages are objects; the one shown is active, the others inactive.
class Paginador : public engine::Behaviour<Paginador>
{
public:
    std::vector<engine::Handle<engine::GameObject>> paginas;
    std::vector<std::string> titulos;
    engine::Handle<engine::Text> titulo;
    engine::Handle<engine::Text> numero;
    /// Hidden when there is only one page.
    std::vector<engine::Handle<engine::GameObject>> setas;
    int atual = 0;

    void Start() override;
    void Mostra(int pagina);
    void Proxima() { Mostra(atual + 1); }
    void Anterior() { Mostra(atual - 1); }
};

/// An arrow of a Paginador: a click moves `passo` pages.
class CliquePagina : public engine::Behaviour<CliquePagina>
{
public:
    engine::Handle<Paginador> paginador;
    int passo = 1;

    bool HandlesPointer() const override { return true; }
    void OnPointerClick(const engine::PointerEventData& eventData) override;
};

} // namespace zunko
