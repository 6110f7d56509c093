#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// Base of a game's controller for the counted help and advance buttons. The game ships no concrete one;
/// a screen that uses those buttons brings its own subclass.
class GameController : public engine::Component
{
public:
    /// The last controller created, or null once it is gone.
    static GameController* FindMe();

    bool LiberaClique() const { return liberaClique; }
    void SetLiberaClique(bool value) { liberaClique = value; }

    /// Registers as the live controller, then Init.
    void Awake() override;

    /// One help action; true when it was done.
    virtual bool CliqueAjuda() = 0;
    /// One advance or jump; true when it was done.
    virtual bool CliqueAvanco() = 0;
    virtual void Init() {}

protected:
    /// Whether a help or advance button may act now: a button clears it after acting, the controller
    /// sets it again.
    bool liberaClique = true;
};

} // namespace zunko
