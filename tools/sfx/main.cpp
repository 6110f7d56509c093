// zunko-sfx: synthesises every sound of the game from the recipes, with no recorded samples.
//   zunko-sfx OUTPUT_DIR [NAME...]   writes OUTPUT_DIR/<name>.ogg for every sound (or only the named ones)
//                                    and OUTPUT_DIR/sounds.tsv (name, kind, seconds, description)
//   zunko-sfx --list                 prints the names, one a line

#include "tools/sfx/Mixing.h"
#include "tools/sfx/OggWriter.h"
#include "tools/sfx/Recipes.h"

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
    std::cerr << "usage: zunko-sfx OUTPUT_DIR [NAME...]\n       zunko-sfx --list\n";
    return 2;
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
        for (const sfx::Recipe& recipe : sfx::Recipes())
        {
            if (!Wanted(names, recipe.name))
                continue;
            sfx::Signal signal = sfx::Render(recipe);
            if (recipe.kind == sfx::Kind::ONE_SHOT)
                sfx::AddLeadIn(signal);
            const std::filesystem::path file = outDir / (std::string(recipe.name) + ".ogg");
            sfx::WriteOgg(file, signal);
            char seconds[32];
            std::snprintf(seconds, sizeof seconds, "%.3f", static_cast<double>(sfx::Seconds(signal.size())));
            manifest += std::string(recipe.name) + '\t' +
                        (recipe.kind == sfx::Kind::LOOP ? "loop" : "one-shot") + '\t' + seconds + '\t' +
                        std::string(recipe.description) + '\n';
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
