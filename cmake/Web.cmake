# The browser build: the libraries come from scripts/web.sh's prefix (built from Debian's source packages
# with emscripten), OpenAL from emscripten itself. No fontconfig (the fonts travel with the page), no D-Bus
# and no reminder companion (a page has no background process).
set(ZUNKO_WEB_PREFIX "" CACHE PATH "Where scripts/web.sh installed the libraries built for the browser")
if(NOT ZUNKO_WEB_PREFIX)
    message(FATAL_ERROR "ZUNKO_WEB_PREFIX is not set: build the browser version with scripts/web.sh")
endif()

function(zunko_web_library target file)
    add_library(${target} STATIC IMPORTED GLOBAL)
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION ${ZUNKO_WEB_PREFIX}/lib/${file}
        INTERFACE_INCLUDE_DIRECTORIES "${ZUNKO_WEB_PREFIX}/include;${ZUNKO_WEB_PREFIX}/include/SDL2"
        INTERFACE_LINK_LIBRARIES "${ARGN}")
endfunction()

zunko_web_library(zunko_web_freetype libfreetype.a)
zunko_web_library(zunko_web_ogg libogg.a)
zunko_web_library(zunko_web_vorbis libvorbis.a zunko_web_ogg)
zunko_web_library(zunko_web_vorbisenc libvorbisenc.a zunko_web_vorbis)
zunko_web_library(zunko_web_flac libFLAC.a zunko_web_ogg)
zunko_web_library(zunko_web_opus libopus.a)
zunko_web_library(SDL2::SDL2 libSDL2.a)
zunko_web_library(SDL2_image::SDL2_image libSDL2_image.a SDL2::SDL2)
zunko_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a SDL2::SDL2 zunko_web_freetype)
zunko_web_library(box2d::box2d libbox2d.a)
zunko_web_library(SQLite::SQLite3 libsqlite3.a)
zunko_web_library(PkgConfig::SNDFILE libsndfile.a zunko_web_vorbisenc zunko_web_flac zunko_web_opus)
add_library(OpenAL::OpenAL INTERFACE IMPORTED GLOBAL)
set_target_properties(OpenAL::OpenAL PROPERTIES INTERFACE_LINK_LIBRARIES "-lopenal")

# Exceptions carry the game's errors; coroutines hand over by tail call.
add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
add_link_options(-fexceptions -mtail-call)
set(ZUNKO_TESTS OFF CACHE BOOL "" FORCE)
set(ZUNKO_BENCH OFF CACHE BOOL "" FORCE)
