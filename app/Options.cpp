/*
 * Turns the command-line arguments into an Options value, reading them left to right in one pass.
 * Options that carry a value take the next argument, and the small checkers ahead of Parse turn
 * number, size and date texts into typed values. The first bad argument ends the pass with an
 * engine::Error naming the option, so a caller gets a complete Options or none. The help text is a
 * separate literal that nothing ties to the parser: a new option has to be added in both places.
 */
#include "app/Options.h"

#include "engine/core/Error.h"

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace zunkopet
{
namespace
{
// Digits only, so a sign, a space or a decimal point is refused. This matters for "-1", which
// strtoull alone would accept and wrap to a huge value.
std::uint64_t WholeNumber(const std::string& option, const std::string& text)
{
    // 19 digits at most: 9999999999999999999 still fits in 64 bits, so the conversion below cannot
    // overflow. Leading zeros count towards the 19.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 19)
        throw engine::Error(option + " precisa de um número inteiro não negativo, não \"" + text + "\"");
    return std::strtoull(text.c_str(), nullptr, 10);
}

/// "1024x768" → 1024, 768.
void Size(const std::string& option, const std::string& text, int& width, int& height)
{
    auto x = text.find_first_of("xX");
    // Gives -1 for a malformed side. That is below MinSide, so the one range check further down
    // also catches bad text. Five digits at most keep atoi within int.
    auto side = [&](const std::string& part) -> int
    {
        if (part.empty() || part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos)
            return -1;
        return std::atoi(part.c_str());
    };
    // Without the npos test, "800" would pass as 800x800: substr(0, npos) is the whole text, and
    // npos + 1 wraps to 0. A second x, as in "800x600x2", fails as a non-digit in the height.
    int w = x == std::string::npos ? -1 : side(text.substr(0, x));
    int h = x == std::string::npos ? -1 : side(text.substr(x + 1));
    if (w < Options::MinSide || h < Options::MinSide || w > Options::MaxSide || h > Options::MaxSide)
        throw engine::Error(option + " precisa de LARGURAxALTURA em pixels, cada lado de " +
                            std::to_string(Options::MinSide) + " a " + std::to_string(Options::MaxSide) +
                            ", não \"" + text + "\"");
    // Written only once both sides have passed, so a refused text leaves the caller's values
    // untouched.
    width = w;
    height = h;
}

/// "2026-12-25T10:00:00" is UTC; a zone may follow: "Z", "-03:00", "+0100".
engine::DateTime PinnedTime(const std::string& option, const std::string& text)
{
    const engine::Error bad(option + " precisa de data e hora como 2026-12-25T10:00:00 (UTC), ou com fuso " +
                            "(Z, -03:00, +01:00), não \"" + text + "\"");
    // 19 characters of date and time, plus a zone of at most 6, as in "-03:00".
    if (text.size() < 19 || text.size() > 25)
        throw bad;
    const std::string zone = text.substr(19);
    int offset = 0;
    if (!zone.empty() && zone != "Z")
    {
        // The length is tested first, so zone[3] is read only when it exists.
        const bool colon = zone.size() == 6 && zone[3] == ':';
        if ((zone[0] != '+' && zone[0] != '-') || (!colon && zone.size() != 5))
            throw bad;
        // Drops the sign and the colon: "-03:00" and "-0300" both become "0300". A misplaced
        // colon, as in "+1:30", lands among the digits and is refused next.
        const std::string digits = zone.substr(1, 2) + zone.substr(colon ? 4 : 3, 2);
        if (digits.size() != 4 || digits.find_first_not_of("0123456789") != std::string::npos)
            throw bad;
        const int hours = std::atoi(digits.substr(0, 2).c_str());
        const int minutes = std::atoi(digits.substr(2, 2).c_str());
        // The widest offsets in use are -12:00 and +14:00.
        if (minutes > 59 || hours * 60 + minutes > 14 * 60)
            throw bad;
        // In seconds, positive for "+": "-03:00" gives -10800, "+05:30" gives 19800.
        offset = (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
    }
    const auto time = engine::DateTime::ParseLocalIso(std::string_view(text).substr(0, 19), offset);
    if (!time)
        throw bad;
    return *time;
}
} // namespace

// A repeated option keeps its last value, and --help does not stop the pass, so a bad argument
// after it still throws. Scene names are not looked up here; Program::Begin does that.
Options Options::Parse(const std::vector<std::string>& args)
{
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i)
    {
        const std::string& a = args[i];
        // Moves i on to the value, so the loop does not read it as an option. `a` was bound before
        // the move and still names the option in messages. Whatever follows is taken as the value,
        // even with a leading dash: "--scene --quiet" asks for a scene called "--quiet".
        auto value = [&]() -> const std::string&
        {
            if (i + 1 >= args.size() || args[i + 1].empty())
                throw engine::Error(a + " precisa de um valor");
            return args[++i];
        };
        if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--version")
            o.version = true;
        else if (a == "--verbose" || a == "-v")
            o.verbosity = 1;
        else if (a == "--quiet" || a == "-q")
            o.verbosity = -1;
        else if (a == "--headless")
            o.headless = true;
        else if (a == "--data-dir")
            o.dataDir = value();
        else if (a == "--seed")
            o.seed = WholeNumber(a, value());
        else if (a == "--frames")
        {
            o.frames = WholeNumber(a, value());
            // A day of play at most: a headless run always ends.
            if (*o.frames > MaxFrames)
                throw engine::Error("--frames vai até " + std::to_string(MaxFrames) + " (24 horas de jogo)");
        }
        else if (a == "--scene")
            o.scene = value();
        else if (a == "--script")
            o.script = value();
        else if (a == "--screenshot")
            o.screenshot = value();
        else if (a == "--size")
            Size(a, value(), o.width, o.height);
        else if (a == "--fullscreen")
            o.fullscreen = true;
        else if (a == "--clock")
            o.clock = PinnedTime(a, value());
        else
            throw engine::Error("opção desconhecida: \"" + a + "\"");
    }
    return o;
}

const char* Options::Usage()
{
    return "Uso: zunkopet [opções]\n"
           "\n"
           "Zunko, o cãozinho virtual.\n"
           "\n"
           "  --headless          sem janela: desenho em memória e sem som (para testes)\n"
           "  --data-dir PASTA    guarda o jogo salvo (zunkopet.sqlite3) nesta pasta\n"
           "                      (padrão: $XDG_DATA_HOME/zunkopet ou ~/.local/share/zunkopet)\n"
           "  --seed N            semente do gerador de números aleatórios\n"
           "  --frames N          roda N passos de 1/60 s e sai, salvando, como ao fechar a janela\n"
           "  --scene NOME        começa por esta cena\n"
           "  --script ARQUIVO    toca uma sessão roteirizada (docs/scripted-input.md)\n"
           "  --screenshot ARQ    salva um PNG do último quadro desenhado\n"
           "  -v, --verbose       mostra também as mensagens informativas no registro\n"
           "  -q, --quiet         mostra só os erros no registro\n"
           "  --version           mostra a versão\n"
           "  --size LxA          tamanho da janela (ou da imagem sem janela), por exemplo 1024x768\n"
           "  --fullscreen        começa em tela cheia (a escolha fica guardada, como com F11)\n"
           "  --clock DATA        fixa o relógio do jogo nesta data e hora, por exemplo 2026-12-25T10:00:00\n"
           "                      (UTC; ou com fuso: Z, -03:00, +01:00); ele só anda com os passos do jogo,\n"
           "                      então o mesmo jogo salvo, semente e roteiro dão a mesma imagem em qualquer "
           "dia\n"
           "  --help              mostra esta ajuda\n"
           "\n"
           "Na janela: F11 alterna a tela cheia; Esc é a tecla voltar.\n"
           "Configurações: $XDG_CONFIG_HOME/zunkopet/zunkopet.conf (ou ~/.config/zunkopet/zunkopet.conf);\n"
           "com --data-dir, zunkopet.conf fica na própria pasta.\n"
           "\n"
           "Códigos de saída:\n"
           "  0  o jogo terminou normalmente\n"
           "  1  o jogo parou por um erro (sem janela, jogo salvo inacessível…)\n"
           "  2  opção, roteiro ou cena inválidos\n"
           "  3  os arquivos do jogo (imagens e sons) não foram encontrados\n";
}

} // namespace zunkopet
