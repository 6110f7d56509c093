#pragma once

#include <string>
#include <vector>

namespace zunko
{

/// The game's drawing layers, bottom to top; the program gives their names to the engine at boot.
enum Camada : int
{
    CamadaPadrao = 0,
    CamadaFundo,
    CamadaObjetos,
    CamadaZunko,
    CamadaFrente,
    CamadaUI
};

inline std::vector<std::string> NomesDasCamadas()
{
    return {"Default", "Fundo", "Objetos", "Zunko", "Frente", "UI"};
}

} // namespace zunko
