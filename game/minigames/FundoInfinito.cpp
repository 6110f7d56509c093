/*
 * Keeps a row of background pieces going by moving the leftmost one to the right end once it is
 * out of view behind the camera. Start collects the pieces and sorts them by x; Recicla relies on
 * that order and restores it after each move, handling at most one piece per update. It also
 * measures the gap after the moved piece and applies it on the next recycling, so the spacing
 * survives.
 */
#include "game/minigames/FundoInfinito.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "game/ui/Util.h"

#include <algorithm>

namespace zunko::minigames
{

void FundoInfinito::Start()
{
    fundos = GetGameObject().GetComponentsInChildren<engine::Renderer>(true);
    std::stable_sort(fundos.begin(), fundos.end(),
                     [](const engine::Renderer* a, const engine::Renderer* b)
                     { return a->GetTransform().Position().x < b->GetTransform().Position().x; });
    isEmpty = fundos.empty();
    if (!isEmpty)
        if (const engine::Camera* camera = engine::Camera::Main())
            initPositionCameraX = camera->GetTransform().Position().x;
}

void FundoInfinito::OnCloned(const engine::CloneMap& map)
{
    // The copied list points at the source's renderers; without the mapping the clone would move
    // the original's pieces.
    for (engine::Renderer*& fundo : fundos)
        fundo = map.Map(fundo);
}

void FundoInfinito::Update()
{
    // The engine's frame is the fixed physics step.
    if (!isEmpty)
        Recicla();
}

void FundoInfinito::Recicla()
{
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera || fundos.size() < 2)
        return;
    engine::Renderer* p = fundos.front();
    const float cameraX = camera->GetTransform().Position().x;
    engine::Transform& tp = p->GetTransform();
    // Being out of view is not enough, since a piece still ahead of the camera is out of view too.
    if (!(tp.Position().x < cameraX) || Util::IsVisible(*camera, *p))
        return;

    const engine::Renderer* q = fundos[1];
    const engine::Renderer* r = fundos.back();
    const float wP = p->Bounds().width;
    const float wR = r->Bounds().width;
    const engine::Vector2 posP = tp.Position();
    const engine::Vector2 tamanhoP{p->Bounds().width, p->Bounds().height};
    const engine::Vector2 gap = q->GetTransform().Position() - posP - tamanhoP;

    float offset;
    if (distance == limbo)
        offset = linhaContinua ? 0 : gap.x + (cameraX - initPositionCameraX) - wP;
    else
        offset = distance.x;

    // After the first recycling, the last piece is the one moved before, and offset is the gap
    // that lay between it and this one. With width 10, the last piece at 24 and a gap of 2, the
    // new x is 36.
    tp.SetPosition({r->GetTransform().Position().x + wR + offset, posP.y});
    distance = gap;
    fundos.erase(fundos.begin());
    fundos.push_back(p);
}

void FundoInfinito::Move(engine::Vector2 v)
{
    for (engine::Renderer* fundo : fundos)
    {
        engine::Transform& t = fundo->GetTransform();
        t.SetPosition(t.Position() - v);
    }
}

} // namespace zunko::minigames
