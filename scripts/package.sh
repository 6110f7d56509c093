#!/usr/bin/env bash
# Builds the Debian package: a release build of the programs only (no tests, no benchmarks) with Debian's
# build flags, then CPack (DEB, dependencies from dpkg-shlibdeps, stripped). Prints the .deb's path.
#   scripts/package.sh [BUILD_DIR]      (default: build/package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
dir=${1:-build/package}
# Debian's hardening flags (fortify, stack protector, relro, bindnow), without -g: the binaries are
# stripped anyway and the debug information doubles the compile time.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all DEB_CFLAGS_MAINT_STRIP=-g DEB_CXXFLAGS_MAINT_STRIP=-g
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS="$(dpkg-buildflags --get LDFLAGS)"
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=None -DZUNKO_TESTS=OFF -DZUNKO_BENCH=OFF -DZUNKO_WERROR=ON >/dev/null
cmake --build "$dir" -j"$(nproc)" >/dev/null
rm -f "$dir"/package/*.deb
(cd "$dir" && cpack -G DEB >/dev/null)
ls "$PWD/$dir"/package/*.deb
