/*
 * Keeps the hit providers in the order added, as plain pointers it does not own; adding one twice
 * or removing an unknown one changes nothing.
 */
#include "engine/input/PointerTargets.h"

#include <algorithm>

namespace engine
{

void PointerTargets::Add(PointerHitProvider* provider)
{
    if (std::find(providers.begin(), providers.end(), provider) == providers.end())
        providers.push_back(provider);
}

void PointerTargets::Remove(PointerHitProvider* provider)
{
    providers.erase(std::remove(providers.begin(), providers.end(), provider), providers.end());
}

} // namespace engine
