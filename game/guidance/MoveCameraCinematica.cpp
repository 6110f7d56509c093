/*
 * Moves the camera object between the positions in mapaDoGibi, one panel per call. MoveCamera
 * clears move when a glide starts, and LerMensagem, on the listener handed to that glide, sets it
 * again. The live instance is kept in _this for FindMe.
 */
#include "game/guidance/MoveCameraCinematica.h"

#include "engine/scene/GameObject.h"
#include "game/screens/SceneTransaction.h"
#include "game/ui/AnimeGO.h"

namespace zunko
{

MoveCameraCinematica* MoveCameraCinematica::FindMe()
{
    return _this.Valor().Get();
}

void MoveCameraCinematica::Awake()
{
    _this = this;
    if (indice >= 0 && indice < static_cast<int>(mapaDoGibi.size()))
        GetTransform().SetLocalPosition(mapaDoGibi[static_cast<std::size_t>(indice)]);
}

void MoveCameraCinematica::Start()
{
    // Starting past panel 0 leaves move as the scene set it, and the opening glide back happens
    // only if it is true.
    if (indice == 0)
        move = true;
    else
        StartRoutine(Abertura());
}

void MoveCameraCinematica::OnDestroy()
{
    // An instance that has registered since stays in place.
    if (_this.Valor() == this)
        _this.Valor().Reset();
}

engine::Routine MoveCameraCinematica::Abertura()
{
    // Opening effect: a glide back to the panel before the first one shown.
    co_await engine::WaitSeconds{0.5f};
    MoveCamera(-1);
}

void MoveCameraCinematica::MoveCamera(int dir)
{
    const int alvo = indice + dir;
    const int paineis = static_cast<int>(mapaDoGibi.size());
    if (move && alvo >= 0 && alvo < paineis)
    {
        move = false;
        indice = alvo;
        StartRoutine(AnimeGO::MoveObject(&GetGameObject(), mapaDoGibi[static_cast<std::size_t>(alvo)],
                                         tempoMovimento, std::to_string(alvo), this));
        return;
    }
    // With four panels, a forward press on index 3 gives 4 and lands here; indice stays 3.
    if (alvo == paineis)
        if (SceneTransaction* transicao = sceneTransaction.Get())
        {
            transicao->IniciaAnimacao();
            transicao->ActionFinishClique();
        }
}

void MoveCameraCinematica::LerMensagem(engine::GameObject& /*go*/, const std::string& /*msg*/)
{
    move = true;
}

} // namespace zunko
