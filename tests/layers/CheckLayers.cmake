# Fails when a file under game/ includes a game folder that its layer may not see, or when engine/
# includes the game. Run: cmake -DROOT=<source dir> -P CheckLayers.cmake
# The order, lowest first: a folder may include only the folders before it (docs/architecture.md).
set(LAYERS base ui brand data core screens guidance shop minigames scenes)

# Includes still going up, each to be replaced by an event; nothing may be added here.
set(KNOWN_UPWARD
    "game/data/InventarioController.cpp|game/shop/AbstractItemLojaMono.h"
    "game/core/AmbienteItens.cpp|game/screens/AmbienteManager.h"
    "game/core/Ducha.cpp|game/guidance/TutorialManager.h"
    "game/core/Esponja.cpp|game/guidance/TutorialManager.h"
    "game/core/Esponja.cpp|game/screens/AmbienteManager.h"
    "game/core/Zunko.cpp|game/guidance/TutorialManager.h"
    "game/core/Zunko.cpp|game/screens/AmbienteManager.h"
    "game/core/Zunko.cpp|game/screens/BackgroundManager.h"
    "game/core/ZunkoStatus.cpp|game/guidance/PainelMensagem.h"
    "game/core/ZunkoStatus.cpp|game/guidance/TutorialManager.h"
    "game/core/ZunkoStatus.cpp|game/screens/BotaoManager.h"
    "game/core/ZunkoStatus.cpp|game/screens/TelaManager.h"
    "game/screens/AmbienteManager.cpp|game/shop/ItensSeletor.h"
    "game/screens/AmbienteSeletor.cpp|game/guidance/TutorialManager.h"
    "game/screens/ClickVoltar.cpp|game/shop/LojaManager.h")

if(NOT ROOT)
    message(FATAL_ERROR "usage: cmake -DROOT=<source dir> -P CheckLayers.cmake")
endif()

set(failures 0)
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/game/*.h ${ROOT}/game/*.cpp ${ROOT}/engine/*.h
     ${ROOT}/engine/*.cpp)
list(SORT sources)
foreach(source ${sources})
    string(REGEX MATCH "^(game|engine)/([^/]+)/" _ "${source}")
    set(top ${CMAKE_MATCH_1})
    set(folder ${CMAKE_MATCH_2})
    if(top STREQUAL "game")
        list(FIND LAYERS "${folder}" own)
        if(own EQUAL -1)
            message(SEND_ERROR "${source}: the folder game/${folder} has no layer; add it to the table")
            math(EXPR failures "${failures} + 1")
            continue()
        endif()
    endif()
    file(STRINGS ${ROOT}/${source} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]game/")
    foreach(line ${lines})
        string(REGEX MATCH "game/([^/\">]+)/[^\">]*" included "${line}")
        set(target ${CMAKE_MATCH_1})
        if(top STREQUAL "engine")
            message(SEND_ERROR "${source}: the engine includes the game (${included})")
            math(EXPR failures "${failures} + 1")
            continue()
        endif()
        list(FIND LAYERS "${target}" theirs)
        if(theirs EQUAL -1)
            message(SEND_ERROR "${source}: includes ${included}, whose folder has no layer")
            math(EXPR failures "${failures} + 1")
        elseif(theirs GREATER own)
            list(FIND KNOWN_UPWARD "${source}|${included}" known)
            if(known EQUAL -1)
                message(SEND_ERROR "${source}: game/${folder} may not include ${included} "
                                   "(game/${target} is a higher layer; publish an event it subscribes to)")
                math(EXPR failures "${failures} + 1")
            endif()
        endif()
    endforeach()
endforeach()
if(failures GREATER 0)
    message(FATAL_ERROR "${failures} include(s) break the layer order")
endif()
message(STATUS "layer order holds for ${ROOT}")
