#pragma once

namespace zunko
{

/// Units of a countdown's length; the value is seconds per unit.
enum class Escala
{
    HORAS = 3600,
    MINUTOS = 60,
    SEGUNDOS = 1
};

} // namespace zunko
