#pragma once

#include <string>

namespace engine
{
class GameObject;
}

namespace zunko
{

/// Told when a slide started by AnimeGO::MoveObject reaches its end. `msg` is the tag given to the move,
/// so one listener can tell its slides apart ("Falhou", "entrando", "saindo").
class AbreMensagem
{
public:
    virtual ~AbreMensagem() = default;
    virtual void LerMensagem(engine::GameObject& go, const std::string& msg) = 0;
};

} // namespace zunko
