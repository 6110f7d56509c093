#!/usr/bin/env bash
# Sets up, builds and starts the game. Extra arguments go to the program (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
# A player's build never stops on a warning a newer or older compiler invents; the test command keeps
# warnings as errors.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZUNKO_WERROR=OFF >/dev/null
cmake --build build/release -j"$(nproc)" --target zunkopet zunkopet-lembretes
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found: starting under a virtual screen (Xvfb)." >&2
    exec xvfb-run -a -s "-screen 0 1280x720x24" build/release/app/zunkopet "$@"
fi
exec build/release/app/zunkopet "$@"
