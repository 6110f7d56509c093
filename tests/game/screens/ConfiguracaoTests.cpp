/*
 * Checks how the settings file is read and where it is kept. A missing file gives the caller's
 * default and leaves a template behind, while a file found beside the save is moved to the config
 * folder, but not over one already there. The first test hands Ler a folder of its own; the second
 * lets Pasta and UrlHome find the folder through the XDG variables, which PastasXdg redirects and
 * later puts back.
 */
#include "game/base/Configuracao.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{

TEST(Configuracao, MissingFileGivesTheDefaultAndLeavesADocumentedTemplate)
{
    const auto pasta = std::filesystem::temp_directory_path() / "zunko_configuracao_teste";
    // A folder left by an interrupted run would already hold the file and hide the missing-file
    // case.
    std::filesystem::remove_all(pasta);
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "padrao", pasta.string()), "padrao");
    const auto arquivo = pasta / zunko::Configuracao::nomeArquivo;
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    // The template itself sets nothing.
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "padrao", pasta.string()), "padrao");

    // One line for each parsing case: a comment, spaces around key and value, no equals sign, and
    // an empty value.
    std::ofstream(arquivo)
        << "# comentario\n  url_home =  exemplo.invalid/zunko  \nlinha sem igual\nurl_revista=\n";
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "", pasta.string()), "exemplo.invalid/zunko");
    // A key with nothing after the equals sign counts as unset.
    EXPECT_EQ(zunko::Configuracao::Ler("url_revista", "vazio", pasta.string()), "vazio");
    EXPECT_EQ(zunko::Configuracao::Ler("outra", "x", pasta.string()), "x");
    std::filesystem::remove_all(pasta);
}

/// Points the XDG folders at a scratch folder while alive.
class PastasXdg
{
public:
    PastasXdg() : raiz(std::filesystem::temp_directory_path() / "zunko_configuracao_xdg")
    {
        std::filesystem::remove_all(raiz);
        Guardar("XDG_DATA_HOME", (raiz / "dados").string());
        Guardar("XDG_CONFIG_HOME", (raiz / "config").string());
    }
    ~PastasXdg()
    {
        for (const auto& [nome, valor] : antigos)
            valor ? setenv(nome.c_str(), valor->c_str(), 1) : unsetenv(nome.c_str());
        std::filesystem::remove_all(raiz);
    }
    // A copy would restore the variables and delete the folder a second time.
    PastasXdg(const PastasXdg&) = delete;
    PastasXdg& operator=(const PastasXdg&) = delete;

    const std::filesystem::path raiz;

private:
    void Guardar(const std::string& nome, const std::string& valor)
    {
        const char* antigo = std::getenv(nome.c_str());
        // Copied into a string before setenv runs, since that call may invalidate the pointer from
        // getenv. A variable that was unset is kept as nullopt, so the destructor removes it
        // instead of leaving it empty.
        antigos.emplace_back(nome, antigo ? std::optional<std::string>(antigo) : std::nullopt);
        setenv(nome.c_str(), valor.c_str(), 1);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> antigos;
};

TEST(Configuracao, LivesInTheConfigFolderAndMovesOnceFromBesideTheSave)
{
    PastasXdg xdg;
    const auto antigo = xdg.raiz / "dados" / "zunkopet" / zunko::Configuracao::nomeArquivo;
    const auto novo = xdg.raiz / "config" / "zunkopet" / zunko::Configuracao::nomeArquivo;
    std::filesystem::create_directories(antigo.parent_path());
    std::ofstream(antigo) << "url_home = antigo.invalid/zunko\n";

    EXPECT_EQ(zunko::Configuracao::Pasta(), novo.parent_path().string());
    EXPECT_EQ(zunko::Configuracao::UrlHome(), "antigo.invalid/zunko");
    EXPECT_FALSE(std::filesystem::exists(antigo)) << "moved, not copied";
    ASSERT_TRUE(std::filesystem::exists(novo));

    // A file written at the old place later never replaces the one in use.
    std::ofstream(antigo) << "url_home = outro.invalid/zunko\n";
    EXPECT_EQ(zunko::Configuracao::UrlHome(), "antigo.invalid/zunko");
    EXPECT_TRUE(std::filesystem::exists(antigo));
}

} // namespace
