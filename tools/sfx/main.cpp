// zunko-sfx: synthesises every sound of the game from the recipes, with no recorded samples.
//   zunko-sfx OUTPUT_DIR [NAME...]   writes OUTPUT_DIR/<name>.ogg for every sound (or only the named ones)
//                                    and OUTPUT_DIR/sounds.tsv (name, kind, seconds, description)
//   zunko-sfx --list                 prints the names, one a line
//   zunko-sfx --check FILE...        measures effect files as the game hears them; fails when one is off
//                                    the effects' loudness band or over their peak ceiling
// Every effect written is read back and measured the same way: the build fails when one leaves the band.

#include "tools/sfx/Loudness.h"
#include "tools/sfx/Mixing.h"
#include "tools/sfx/OggWriter.h"
#include "tools/sfx/Recipes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

int Usage()
{
    std::cerr << "usage: zunko-sfx OUTPUT_DIR [NAME...]\n       zunko-sfx --list\n       zunko-sfx --check "
                 "FILE...\n";
    return 2;
}

/// Measures one effect file as the game reads it; an empty answer means it sits in the band.
std::string Misses(const std::filesystem::path& file)
{
    const sfx::Signal heard = sfx::ReadSound(file);
    const float lufs = sfx::MomentaryMaxLufs(heard),
                peakDb = sfx::GainToDb(std::max(sfx::Peak(heard), 1e-9f));
    char line[200];
    if (std::fabs(lufs - sfx::effectLufs) > sfx::effectBandLu)
        std::snprintf(line, sizeof line, "%s: %.1f LUFS, outside %.1f ± %.1f", file.filename().c_str(),
                      static_cast<double>(lufs), static_cast<double>(sfx::effectLufs),
                      static_cast<double>(sfx::effectBandLu));
    else if (peakDb > sfx::effectCeilingDb)
        std::snprintf(line, sizeof line, "%s: peak %.1f dBFS, over %.1f", file.filename().c_str(),
                      static_cast<double>(peakDb), static_cast<double>(sfx::effectCeilingDb));
    else
        return {};
    return line;
}

bool Wanted(const std::vector<std::string>& names, std::string_view name)
{
    if (names.empty())
        return true;
    for (const std::string& n : names)
        if (n == name)
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty())
        return Usage();
    if (args[0] == "--list")
    {
        for (const sfx::Recipe& recipe : sfx::Recipes())
            std::cout << recipe.name << '\n';
        return 0;
    }
    if (args[0] == "--check")
    {
        if (args.size() < 2)
            return Usage();
        int off = 0;
        for (std::size_t i = 1; i < args.size(); ++i)
        {
            try
            {
                const std::string miss = Misses(args[i]);
                if (!miss.empty())
                {
                    std::cerr << "zunko-sfx: " << miss << '\n';
                    ++off;
                }
            }
            catch (const std::exception& error)
            {
                std::cerr << "zunko-sfx: " << error.what() << '\n';
                ++off;
            }
        }
        return off ? 1 : 0;
    }
    if (args[0].starts_with("-"))
        return Usage();

    try
    {
        const std::filesystem::path outDir = args[0];
        const std::vector<std::string> names(args.begin() + 1, args.end());
        for (const std::string& name : names)
        {
            bool known = false;
            for (const sfx::Recipe& recipe : sfx::Recipes())
                known = known || recipe.name == name;
            if (!known)
            {
                std::cerr << "zunko-sfx: no sound named " << name << '\n';
                return 1;
            }
        }
        std::filesystem::create_directories(outDir);

        std::string manifest = "# name\tkind\tseconds\tdescription\n";
        std::string misses;
        for (const sfx::Recipe& recipe : sfx::Recipes())
        {
            if (!Wanted(names, recipe.name))
                continue;
            sfx::Signal signal = sfx::Render(recipe);
            if (recipe.kind == sfx::Kind::ONE_SHOT)
            {
                sfx::AddLeadIn(signal);
                // The codec's noise around the last block would make the final sample click otherwise.
                signal.resize(signal.size() + sfx::leadInSamples, 0.0f);
            }
            const std::filesystem::path file = outDir / (std::string(recipe.name) + ".ogg");
            sfx::WriteOgg(file, signal);
            if (recipe.kind == sfx::Kind::ONE_SHOT)
                if (const std::string miss = Misses(file); !miss.empty())
                    misses += "zunko-sfx: " + miss + '\n';
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(sfx::Seconds(signal.size())));
            manifest += std::string(recipe.name) + '\t' +
                        (recipe.kind == sfx::Kind::LOOP ? "loop" : "one-shot") + '\t' + seconds + '\t' +
                        std::string(recipe.description) + '\n';
        }
        if (!misses.empty())
        {
            // No manifest: the set is not complete, so the build runs this again.
            std::cerr << misses;
            return 1;
        }
        if (names.empty())
        {
            std::ofstream list(outDir / "sounds.tsv", std::ios::trunc);
            list << manifest;
            if (!list)
                throw std::runtime_error("cannot write " + (outDir / "sounds.tsv").string());
        }
        else
            std::cout << manifest;
    }
    catch (const std::exception& error)
    {
        std::cerr << "zunko-sfx: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
