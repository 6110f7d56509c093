/*
 * Picks a character's encouragement, success or error clip, with one shared draw behind the three
 * methods.
 */
#include "game/brand/AudiosPersonagem.h"

#include "engine/core/Random.h"

#include <stdexcept>

namespace zunko
{

std::shared_ptr<const engine::AudioClip> AudiosPersonagem::Sorteia(const ListaDeAudios& lista)
{
    // An empty list has no valid index, and reading an element from it would be undefined
    // behaviour, so it is refused before the draw.
    if (lista.empty())
        throw std::out_of_range("Lista de áudios vazia");
    return lista[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lista.size())))];
}

std::shared_ptr<const engine::AudioClip> AudiosPersonagem::AudioIncentivo() const
{
    return Sorteia(audiosIncentivo);
}

std::shared_ptr<const engine::AudioClip> AudiosPersonagem::AudioAcerto() const
{
    return Sorteia(audiosAcerto);
}

std::shared_ptr<const engine::AudioClip> AudiosPersonagem::AudioErro() const
{
    return Sorteia(audiosErro);
}

} // namespace zunko
