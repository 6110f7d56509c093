#pragma once

/// What the screens layer tells the layers above it (game/base/Eventos.h).
namespace zunko
{

/// The back button was pressed while the shop is open: the shop plays its exit and says in `delay` how long
/// the step back should wait for it.
struct VoltarDaLoja
{
    float delay = 0;
};

} // namespace zunko
