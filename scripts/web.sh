#!/usr/bin/env bash
# Builds the browser version of the game into build/web/ (index.html, zunkopet.js, zunkopet.wasm,
# zunkopet.data), ready to serve as static files.
#
# Emscripten comes from Debian's package; the libraries the game uses (SDL2, SDL2_image, SDL2_ttf,
# FreeType, Box2D, SQLite, libsndfile with Ogg Vorbis) are built from Debian's source packages of the same
# release, fetched through a private APT configuration that only adds source entries for the mirrors this
# machine already uses. They are built once and cached in build/web-deps/.
set -euo pipefail
cd "$(dirname "$0")/.."
top=$PWD
deps=$top/build/web-deps
prefix=$deps/prefix
jobs=$(nproc)
toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
# Debian's emscripten finds its JavaScript tools (acorn) there, whichever node is first on PATH.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
need=()
for p in emscripten dpkg-dev xz-utils cmake make tcl python3 gzip; do
    dpkg -s "$p" >/dev/null 2>&1 || need+=("$p")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "Installing: ${need[*]}"
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${need[@]}"
fi

mkdir -p "$deps/apt/parts" "$deps/apt/lists/partial" "$deps/dl" "$deps/src" "$prefix"

# Source entries for the same mirrors and suites as the binary ones.
apt_opts=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$deps/apt/parts"
          -o "Dir::State::Lists=$deps/apt/lists" -o "Dir::Cache=$deps/apt/cache")
fetched_lists=false
fetch_source() {
    local package=$1
    if ! ls "$deps/dl/${package}"_*.orig.tar.* >/dev/null 2>&1; then
        if ! $fetched_lists; then
            for f in /etc/apt/sources.list.d/*.sources; do
                [ -f "$f" ] && sed -n '/^Types: deb$/,/^$/p' "$f" | sed 's/^Types: deb$/Types: deb-src/'
            done > "$deps/apt/parts/sources.sources"
            if [ -f /etc/apt/sources.list ]; then
                grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$deps/apt/parts/sources.list" || true
            fi
            mkdir -p "$deps/apt/cache"
            apt-get "${apt_opts[@]}" update -q >/dev/null
            fetched_lists=true
        fi
        (cd "$deps/dl" && apt-get "${apt_opts[@]}" source --download-only -q "$package" >/dev/null)
    fi
}

# Unpacks the upstream tarball of a source package into build/web-deps/src/NAME.
unpack() {
    local package=$1 name=$2
    if [ ! -d "$deps/src/$name" ]; then
        fetch_source "$package"
        local tarball
        tarball=$(ls "$deps/dl/${package}"_*.orig.tar.* | grep -v -E '\.asc$|orig-' | head -n 1)
        mkdir -p "$deps/src/$name.tmp"
        tar -xf "$tarball" -C "$deps/src/$name.tmp" --strip-components=1
        mv "$deps/src/$name.tmp" "$deps/src/$name"
    fi
}

# Configures, builds and installs one CMake project into the prefix, once.
cmake_dep() {
    local name=$1
    shift
    [ -f "$deps/$name.done" ] && return 0
    echo "web: building $name"
    # Not emcmake: it runs configure checks under node with a flag today's node refuses.
    cmake -S "$deps/src/$name" -B "$deps/build/$name" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node || echo node);--no-experimental-fetch" \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DBUILD_SHARED_LIBS=OFF "$@" >"$deps/$name.log" 2>&1
    cmake --build "$deps/build/$name" -j"$jobs" >>"$deps/$name.log" 2>&1
    cmake --install "$deps/build/$name" >>"$deps/$name.log" 2>&1
    touch "$deps/$name.done"
}

unpack libogg ogg
cmake_dep ogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF
unpack libvorbis vorbis
cmake_dep vorbis
unpack flac flac
cmake_dep flac -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DBUILD_DOCS=OFF \
    -DINSTALL_MANPAGES=OFF -DWITH_OGG=ON -DBUILD_CXXLIBS=OFF -DWITH_STACK_PROTECTOR=OFF -DWITH_FORTIFY_SOURCE=OFF
unpack opus opus
# The released Opus tarball carries no CMake helpers: its configure script instead.
if [ ! -f "$deps/opus.done" ]; then
    echo "web: building opus"
    (
        mkdir -p "$deps/build/opus" && cd "$deps/build/opus"
        emconfigure "$deps/src/opus/configure" --host=i686-pc-linux-gnu --prefix="$prefix" \
            --disable-shared --enable-static \
            --disable-extra-programs --disable-doc --disable-stack-protector --disable-intrinsics
        make -j"$jobs" && make install
    ) >"$deps/opus.log" 2>&1
    touch "$deps/opus.done"
fi
unpack libsndfile sndfile
cmake_dep sndfile -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_TESTING=OFF -DENABLE_CPACK=OFF \
    -DENABLE_EXTERNAL_LIBS=ON -DENABLE_MPEG=OFF -DINSTALL_MANPAGES=OFF -DENABLE_PACKAGE_CONFIG=ON
unpack freetype freetype
cmake_dep freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
    -DFT_DISABLE_BROTLI=ON
unpack libsdl2 sdl2
cmake_dep sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
unpack libsdl2-image sdl2_image
cmake_dep sdl2_image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_DEPS_SHARED=OFF
unpack libsdl2-ttf sdl2_ttf
cmake_dep sdl2_ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
unpack box2d box2d
cmake_dep box2d -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_DOCS=OFF

# SQLite: the amalgamation, made with the host's tools, compiled by emcc.
if [ ! -f "$deps/sqlite.done" ]; then
    echo "web: building sqlite"
    unpack sqlite3 sqlite
    (
        mkdir -p "$deps/build/sqlite-host" && cd "$deps/build/sqlite-host"
        [ -f sqlite3.c ] || { "$deps/src/sqlite/configure" >/dev/null && make sqlite3.c >/dev/null; }
        emcc -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_THREADSAFE=0 \
            -DSQLITE_DEFAULT_MEMSTATUS=0
        emar rcs "$prefix/lib/libsqlite3.a" sqlite3.o
        cp sqlite3.h sqlite3ext.h "$prefix/include/"
    ) >"$deps/sqlite.log" 2>&1
    touch "$deps/sqlite.done"
fi

echo "web: dependencies ready in $prefix"

# The page's files: the art and the synthesised sounds from a build for this machine, and the fonts.
scripts/deps.sh
cmake -S . -B build/web-native -DCMAKE_BUILD_TYPE=Release -DZUNKO_TESTS=OFF -DZUNKO_BENCH=OFF >/dev/null
cmake --build build/web-native -j"$jobs" --target zunko_art zunko_sounds >/dev/null
data=$top/build/web-data
rm -rf "$data" && mkdir -p "$data/fonts"
cp -r build/web-native/assets/. "$data/"
find "$data" -name '*.tsv' -delete
cp /usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf /usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf \
   /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf "$data/fonts/"

echo "web: building the game"
cmake -S . -B build/web-build -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$(command -v node || echo node);--no-experimental-fetch" \
    -DZUNKO_WEB_PREFIX="$prefix" -DZUNKO_WEB_ASSETS="$data" >build/web-build.log 2>&1 ||
    { tail -n 30 build/web-build.log; exit 1; }
cmake --build build/web-build -j"$jobs" --target zunkopet >>build/web-build.log 2>&1 ||
    { grep -E 'error|Error' build/web-build.log | head -n 30; exit 1; }

out=$top/build/web
rm -rf "$out" && mkdir -p "$out"
cp app/web/index.html "$out/index.html"
cp build/web-build/app/zunkopet.js build/web-build/app/zunkopet.wasm build/web-build/app/zunkopet.data "$out/"
total=$(cat "$out"/* | gzip -9 | wc -c)
echo "web: build/web/ is ready ($(du -sh "$out" | cut -f1), $((total / 1024)) KiB gzipped); serve it with"
echo "     python3 -m http.server -d build/web 8000   and open http://localhost:8000/"
