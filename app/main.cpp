#include "app/Options.h"
#include "app/Program.h"

#include "engine/core/Error.h"
#include "engine/platform/InputScript.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    zunkopet::Options options;
    engine::InputScript script;
    try
    {
        options = zunkopet::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::fputs(zunkopet::Options::Usage(), stdout);
            return 0;
        }
        // The whole script is checked before the save is opened: a typo writes nothing.
        if (!options.script.empty())
        {
            try
            {
                script = engine::InputScript::Load(options.script);
            }
            catch (const engine::Error& e)
            {
                throw engine::Error(std::string("roteiro inválido: ") + e.what());
            }
        }
    }
    catch (const engine::Error& e)
    {
        std::fprintf(stderr, "zunkopet: %s\nUse --help para ver as opções.\n", e.what());
        return 2;
    }
    try
    {
        return zunkopet::Program(options, std::move(script)).Run();
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "zunkopet: %s\n", e.what());
        return 1;
    }
}
