#pragma once

namespace engine
{
class GameObject;
}

namespace zunko::minigames
{

/// What a contact of the side-scroller's character means.
enum class Resposta
{
    ACERTO = 0, ///< a prize caught
    ERRO = 1,   ///< an obstacle or the ground hit
    NEUTRO = 2  ///< a jump
};

/// Told of every contact and jump of the character.
class IColisao
{
public:
    virtual ~IColisao() = default;
    /// `go1` is the character, `go2` the other object (nullptr for a jump).
    virtual void NovaColisao(engine::GameObject* go1, engine::GameObject* go2, Resposta resposta) = 0;
};

} // namespace zunko::minigames
