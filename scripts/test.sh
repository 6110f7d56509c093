#!/usr/bin/env bash
# Sets up, builds (warnings as errors, AddressSanitizer + UndefinedBehaviorSanitizer) and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# The code follows the repository's .clang-format.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
fi
# Line tables only: enough for the sanitizers' reports, and a fifth less to compile and link.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DZUNKO_SANITIZE=ON -DZUNKO_WERROR=ON \
    -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 >/dev/null
cmake --build build/asan -j"$(nproc)"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j"$(nproc)"
# The game as it ships: installed, packaged, lintian-clean. It packs the ASan build above rather than
# compiling a release build too (that would double the build); scripts/package.sh makes the release .deb.
scripts/check-package.sh build/asan
# The browser build, when one was made (scripts/web.sh): played in headless Chromium.
scripts/web-smoke.sh
# The script parser and the command line under libFuzzer, 20 seconds, from the corpus in the repository.
scripts/fuzz.sh 20
