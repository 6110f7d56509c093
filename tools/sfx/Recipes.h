#pragma once

#include "tools/sfx/Dsp.h"

#include <string_view>
#include <vector>

namespace sfx
{

enum class Kind
{
    /// Played once: eased start and end, trailing silence trimmed.
    ONE_SHOT,
    /// Played over and over: its end runs into its start without a seam.
    LOOP
};

/// One sound of the game: its file name (without ".ogg"), how it is played, its peak level and how it
/// is made.
struct Recipe
{
    std::string_view name;
    Kind kind;
    /// Peak level of a finished loop in dBFS (effects are levelled to one loudness instead: Loudness.h).
    float peakDb;
    std::string_view description;
    Signal (*render)(Rng& rng);
};

/// Every sound, in the order they are listed.
const std::vector<Recipe>& Recipes();

/// The finished sound: rendered with a seed of its own (so adding a sound changes no other),
/// cleaned up for its kind and levelled (a loop to its peak, an effect to the effects' loudness).
Signal Render(const Recipe& recipe);

} // namespace sfx
