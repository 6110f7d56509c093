#include "game/base/Configuracao.h"

#include "engine/core/Log.h"
#include "engine/store/PreferenceStore.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace zunko
{

const std::string Configuracao::nomeArquivo = "zunkopet.conf";

namespace
{
constexpr const char* modelo = "# Configurações do Zunko.\n"
                               "# Uma chave por linha: chave = valor. Linhas com # são comentários.\n"
                               "# Endereços com https:// ou http:// valem como escritos; sem esquema,\n"
                               "# o jogo põe http:// na frente. Vazio: o botão fica escondido.\n"
                               "\n"
                               "# Página aberta pelo botão de início.\n"
                               "url_home =\n"
                               "\n"
                               "# Página da revista, aberta depois da pergunta para os pais.\n"
                               "url_revista =\n";

std::string Apara(const std::string& texto)
{
    const auto inicio = texto.find_first_not_of(" \t\r");
    if (inicio == std::string::npos)
        return {};
    const auto fim = texto.find_last_not_of(" \t\r");
    return texto.substr(inicio, fim - inicio + 1);
}

/// Older versions kept the file next to the save: it moves once to the settings folder (a file already
/// there wins and the old one is left alone).
void MoverDoLugarAntigo(const std::filesystem::path& antigo, const std::filesystem::path& novo)
{
    std::error_code erro;
    if (!std::filesystem::is_regular_file(antigo, erro) || std::filesystem::exists(novo, erro))
        return;
    std::filesystem::create_directories(novo.parent_path(), erro);
    std::filesystem::rename(antigo, novo, erro);
    if (erro)
    {
        // Another file system: copy, then remove the old one only once the copy is whole.
        erro.clear();
        std::filesystem::copy_file(antigo, novo, erro);
        if (!erro)
            std::filesystem::remove(antigo, erro);
    }
    if (std::filesystem::exists(novo, erro))
        engine::Log::Info("Configurações movidas de " + antigo.string() + " para " + novo.string());
    else
        engine::Log::Warning("Não foi possível mover " + antigo.string() + " para " + novo.string());
}

/// The settings are a few lines: anything larger is not our file.
constexpr off_t tamanhoMaximo = 64 * 1024;

enum class Leitura
{
    LIDO,
    AUSENTE,
    RECUSADO
};

/// Reads only a regular file of bounded size; a FIFO, a device or a folder of that name is never opened
/// for reading (O_NONBLOCK: opening a FIFO with no writer would otherwise wait for ever).
Leitura LerArquivo(const std::filesystem::path& arquivo, std::string& texto)
{
    const int fd = open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT ? Leitura::AUSENTE : Leitura::RECUSADO;
    struct stat info
    {
    };
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > tamanhoMaximo)
    {
        close(fd);
        engine::Log::Warning("O arquivo de configuração " + arquivo.string() +
                             " foi ignorado: não é um arquivo comum de até 64 KB");
        return Leitura::RECUSADO;
    }
    char bloco[4096];
    ssize_t lidos;
    while ((lidos = read(fd, bloco, sizeof bloco)) > 0 && static_cast<off_t>(texto.size()) <= tamanhoMaximo)
        texto.append(bloco, static_cast<std::size_t>(lidos));
    close(fd);
    return Leitura::LIDO;
}

void CriarModelo(const std::filesystem::path& arquivo)
{
    std::error_code erro;
    std::filesystem::create_directories(arquivo.parent_path(), erro);
    std::ofstream saida(arquivo);
    if (saida)
        saida << modelo;
}
} // namespace

std::string Configuracao::Pasta()
{
    namespace fs = std::filesystem;
    const std::string padrao = engine::PreferenceStore::DefaultDataDir("zunkopet");
    const engine::PreferenceStore* store = engine::PreferenceStore::Current();
    const std::string dados = store ? fs::path(store->Path()).parent_path().string() : padrao;
    // A save in a folder of its own (--data-dir, tests) keeps its settings beside it.
    if (fs::path(dados).lexically_normal() != fs::path(padrao).lexically_normal())
        return dados;
    const std::string pasta = engine::PreferenceStore::DefaultConfigDir("zunkopet");
    MoverDoLugarAntigo(fs::path(dados) / nomeArquivo, fs::path(pasta) / nomeArquivo);
    return pasta;
}

std::string Configuracao::Ler(const std::string& chave, const std::string& padrao, const std::string& pasta)
{
    const std::filesystem::path arquivo =
        std::filesystem::path(pasta.empty() ? Pasta() : pasta) / nomeArquivo;
    std::string conteudo;
    switch (LerArquivo(arquivo, conteudo))
    {
    case Leitura::AUSENTE:
        CriarModelo(arquivo);
        return padrao;
    case Leitura::RECUSADO:
        return padrao;
    case Leitura::LIDO:
        break;
    }
    std::istringstream entrada(conteudo);
    std::string linha;
    while (std::getline(entrada, linha))
    {
        const std::string texto = Apara(linha);
        if (texto.empty() || texto[0] == '#')
            continue;
        const auto igual = texto.find('=');
        if (igual == std::string::npos)
        {
            engine::Log::Warning("Linha ignorada em " + nomeArquivo + ": " + texto);
            continue;
        }
        if (Apara(texto.substr(0, igual)) == chave)
        {
            const std::string valor = Apara(texto.substr(igual + 1));
            return valor.empty() ? padrao : valor;
        }
    }
    return padrao;
}

std::string Configuracao::UrlHome()
{
    return Ler("url_home");
}

std::string Configuracao::UrlRevista()
{
    return Ler("url_revista");
}

} // namespace zunko
