#pragma once

#include "engine/scene/Component.h"

namespace zunko
{

/// The device's back key (Escape) quits the application from any screen that has this component.
class ApplicationQuit : public engine::Behaviour<ApplicationQuit>
{
public:
    void Update() override;
};

} // namespace zunko
