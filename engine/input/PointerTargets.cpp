#include "engine/input/PointerTargets.h"

#include <algorithm>

namespace engine
{
namespace
{
std::vector<PointerHitProvider*>& Providers()
{
    static std::vector<PointerHitProvider*> providers;
    return providers;
}
} // namespace

void PointerTargets::Add(PointerHitProvider* provider)
{
    if (std::find(Providers().begin(), Providers().end(), provider) == Providers().end())
        Providers().push_back(provider);
}

void PointerTargets::Remove(PointerHitProvider* provider)
{
    auto& p = Providers();
    p.erase(std::remove(p.begin(), p.end(), provider), p.end());
}

const std::vector<PointerHitProvider*>& PointerTargets::All()
{
    return Providers();
}

} // namespace engine
