#pragma once

#include <string>

namespace zunko
{

/// The game's settings file, "zunkopet.conf" in $XDG_CONFIG_HOME/zunkopet (beside the save when the save has
/// a folder of its own, as with --data-dir; moved once from beside the save of older versions): one
/// `chave = valor` per line, `#` starts a comment. It holds the web addresses the game may open (with
/// "https://" or "http://" as written, else the plain-HTTP prefix is added):
///   url_home    — the page of the home button
///   url_revista — the brand magazine's page (behind the parental gate)
/// An address left empty (the default) opens nothing, and its button stays hidden. A missing file is created
/// with these comments so it can be found and filled in.
class Configuracao
{
public:
    Configuracao() = delete;

    static const std::string nomeArquivo;

    static std::string UrlHome();
    static std::string UrlRevista();

    /// The value of `chave`, read from the file in `pasta` (the save's folder when empty); `padrao` when the
    /// file or the key is missing.
    static std::string Ler(const std::string& chave, const std::string& padrao = {},
                           const std::string& pasta = {});
    /// The settings folder: the config folder for the default save, else the folder of the current save.
    static std::string Pasta();
};

} // namespace zunko
