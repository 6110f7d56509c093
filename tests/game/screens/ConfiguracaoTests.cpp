#include "game/base/Configuracao.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{

TEST(Configuracao, MissingFileGivesTheDefaultAndLeavesADocumentedTemplate)
{
    const auto pasta = std::filesystem::temp_directory_path() / "zunko_configuracao_teste";
    std::filesystem::remove_all(pasta);
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "padrao", pasta.string()), "padrao");
    const auto arquivo = pasta / zunko::Configuracao::nomeArquivo;
    ASSERT_TRUE(std::filesystem::exists(arquivo));
    // The template itself sets nothing.
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "padrao", pasta.string()), "padrao");

    std::ofstream(arquivo)
        << "# comentario\n  url_home =  exemplo.invalid/zunko  \nlinha sem igual\nurl_revista=\n";
    EXPECT_EQ(zunko::Configuracao::Ler("url_home", "", pasta.string()), "exemplo.invalid/zunko");
    EXPECT_EQ(zunko::Configuracao::Ler("url_revista", "vazio", pasta.string()), "vazio");
    EXPECT_EQ(zunko::Configuracao::Ler("outra", "x", pasta.string()), "x");
    std::filesystem::remove_all(pasta);
}

} // namespace
