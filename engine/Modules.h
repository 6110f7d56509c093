#pragma once

namespace engine
{
class Engine;

/// Installs every engine module (input, physics, animation, audio, drawing) on an engine: the program and
/// the headless harness run the same set.
void InstallModules(Engine& engine);
} // namespace engine
