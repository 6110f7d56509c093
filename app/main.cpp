/*
 * Program entry: reads the arguments, checks the input script and starting scene, looks for the
 * game's files and then hands control to zunkopet::Program. The order matters, because whatever
 * can be rejected cheaply is rejected before Program is constructed. Each stage has its own exit
 * code: exitUsage for bad input, exitNoGameFiles for missing files and exitError for an exception
 * while the game runs.
 */
#include "app/Options.h"
#include "app/Program.h"

#include "engine/core/Assets.h"
#include "engine/core/Error.h"
#include "engine/core/Install.h"
#include "engine/core/Log.h"
#include "engine/platform/InputScript.h"
#include "game/scenes/Cenas.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    // Declared outside the try block because the later stages still need both.
    zunkopet::Options options;
    engine::InputScript script;
    try
    {
        options = zunkopet::Options::Parse(std::vector<std::string>(argv + 1, argv + argc));
        if (options.help)
        {
            std::fputs(zunkopet::Options::Usage(), stdout);
            return zunkopet::Options::exitOk;
        }
        if (options.version)
        {
            std::printf("zunkopet %s\n", engine::Install::Version().c_str());
            return zunkopet::Options::exitOk;
        }
        // The whole script is checked before the save is opened: a typo writes nothing.
        if (!options.script.empty())
        {
            // The inner try only adds a prefix: the new error goes to the outer handler, which
            // prints it with the --help hint and returns exitUsage.
            try
            {
                script = engine::InputScript::Load(options.script);
            }
            catch (const engine::Error& e)
            {
                throw engine::Error(std::string("roteiro inválido: ") + e.what());
            }
        }
        // Also before the save is opened: an unknown or pop-up scene touches nothing.
        if (!options.scene.empty())
            zunko::ChecarCenaInicial(options.scene);
    }
    catch (const engine::Error& e)
    {
        std::fprintf(stderr, "zunkopet: %s\nUse --help para ver as opções.\n", e.what());
        return zunkopet::Options::exitUsage;
    }
    catch (const std::bad_alloc&)
    {
        // A fixed text needs no formatting or allocation. This handler must stay ahead of
        // std::exception, the base of std::bad_alloc, or it would never be reached.
        std::fputs("zunkopet: memória insuficiente para ler os argumentos ou o roteiro\n", stderr);
        return zunkopet::Options::exitUsage;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "zunkopet: %s\n", e.what());
        return zunkopet::Options::exitUsage;
    }
    // A verbosity of 1 shows INFO and up, 0 shows WARNING and up, and -1 only ERROR.
    engine::Log::SetConsoleLevel(options.verbosity > 0   ? engine::LogLevel::INFO
                                 : options.verbosity < 0 ? engine::LogLevel::ERROR
                                                         : engine::LogLevel::WARNING);
    // Without its pictures and sounds the game would only draw an empty screen.
    if (!engine::Assets::Found())
    {
        // Each folder gets its own indented line, so "a" and "b" give "\n  a\n  b" right after the
        // colon in the message.
        std::string looked;
        for (const std::string& folder : engine::Assets::Candidates())
            looked += "\n  " + folder;
        std::fprintf(
            stderr,
            "zunkopet: os arquivos do jogo (imagens e sons) não foram encontrados. Procurados em:%s\n"
            "Reinstale o jogo ou indique a pasta deles em ZUNKO_ASSETS.\n",
            looked.c_str());
        return zunkopet::Options::exitNoGameFiles;
    }
    try
    {
        // The script is moved, so it must not be used after this. The temporary Program is
        // destroyed within the try block, before main returns or a handler prints.
        return zunkopet::Program(options, std::move(script)).Run();
    }
    catch (const std::bad_alloc&)
    {
        std::fputs("zunkopet: memória insuficiente; o jogo foi fechado\n", stderr);
        return zunkopet::Options::exitError;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "zunkopet: %s\n", e.what());
        return zunkopet::Options::exitError;
    }
    catch (...)
    {
        // Catches thrown values not derived from std::exception, which would otherwise end the
        // process through std::terminate with no exit code of ours.
        std::fputs("zunkopet: erro inesperado; o jogo foi fechado\n", stderr);
        return zunkopet::Options::exitError;
    }
}
