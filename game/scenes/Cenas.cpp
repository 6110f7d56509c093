/*
 * Names the scenes for the catalogue, supplies the engine's boot settings and decides which scenes
 * may open a run. Registration pairs a scene's name and path with the function that builds it,
 * either directly or through the scene's own helper. The start check reads the same list that
 * callers can query, so the test and its error text cannot disagree.
 */
#include "game/scenes/Cenas.h"

#include "engine/core/Error.h"
#include "game/base/TelaManager.h"
#include "game/scenes/Camadas.h"
#include "game/scenes/CenaBackgrounds.h"
#include "game/scenes/CenaCorridaFlipDog.h"
#include "game/scenes/CenaGaleria.h"
#include "game/scenes/CenaHud.h"
#include "game/scenes/CenaInicio.h"
#include "game/scenes/CenaLoja.h"
#include "game/scenes/CenaMemoria.h"
#include "game/scenes/CenaParental.h"
#include "game/scenes/CenaPersistente.h"
#include "game/scenes/CenaTutorial.h"
#include "game/scenes/CenaZunko.h"

namespace zunko
{

void RegistrarCenas(engine::SceneCatalogue& catalogue)
{
    // The path comes from TelaManager instead of a scene header, so the catalogue and TelaManager
    // share one string.
    catalogue.Register(nomeCenaPersistente, TelaManager::persistentScene, MontarCenaPersistente);
    catalogue.Register(nomeCenaInicio, caminhoCenaInicio, MontarCenaInicio);
    RegistrarCenaZunko(catalogue);
    RegistrarCenaBackgrounds(catalogue);
    RegistrarCenaHud(catalogue);
    catalogue.Register(nomeCenaLoja, caminhoCenaLoja, MontarCenaLoja);
    catalogue.Register(nomeCenaTutorial, caminhoCenaTutorial, MontarCenaTutorial);
    RegistrarCenaMemoria(catalogue);
    catalogue.Register(nomeCenaParental, caminhoCenaParental, MontarCenaParental);
    RegistrarCenasEsportes(catalogue);
    catalogue.Register(nomeCenaGaleria, caminhoCenaGaleria, MontarCenaGaleria);
}

engine::GameSettings ConfiguracaoDoJogo()
{
    engine::GameSettings settings;
    settings.saveFileName = "zunkopet.sqlite3";
    settings.dataFolderName = "zunkopet";
    settings.companionName = "zunkopet-lembretes";
    settings.sortingLayers = NomesDasCamadas();
    return settings;
}

const std::vector<std::string>& CenasIniciais()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid for callers.
    static const std::vector<std::string> cenas = {nomeCenaInicio, nomeCenaZunko, nomeCenaGaleria};
    return cenas;
}

void ChecarCenaInicial(const std::string& nome)
{
    std::string lista;
    for (const auto& cena : CenasIniciais())
    {
        // A match leaves at once; the partly built list is dropped, and only a name that matches
        // nothing reaches the throw.
        if (cena == nome)
            return;
        // The comma goes before each name except the first, giving "a, b, c" with no trailing
        // separator.
        lista += (lista.empty() ? "" : ", ") + cena;
    }
    const bool conhecida = nome == nomeCenaLoja || nome == nomeCenaTutorial || nome == nomeCenaPersistente ||
                           nome == nomeCenaBackgrounds || nome == nomeCenaHud;
    // The parentheses keep the choice between the two openings apart from the shared ending, since
    // + binds tighter than ?:.
    throw engine::Error((conhecida ? "a cena \"" + nome + "\" não pode começar o jogo sozinha"
                                   : "cena desconhecida: \"" + nome + "\"") +
                        "; o jogo pode começar por: " + lista);
}

} // namespace zunko
