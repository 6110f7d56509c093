#!/usr/bin/env bash
# Plays the browser build (build/web/, made by scripts/web.sh) in headless Chromium with playwright-core:
# start, play, a biscuit fed to the puppy, a reload that keeps coins and stock. Screenshots go to
# build/web-smoke/. Skips, saying why, when there is no browser build.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ ! -f build/web/zunkopet.wasm ]; then
    echo "web smoke: skipped (no browser build; scripts/web.sh makes one)"
    exit 0
fi
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
for p in chromium nodejs python3; do
    if ! dpkg -s "$p" >/dev/null 2>&1; then
        $sudo apt-get update -q
        DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends chromium nodejs python3
        break
    fi
done
[ -d tests/web/node_modules/playwright-core ] || (cd tests/web && npm ci --no-audit --no-fund >/dev/null)
node tests/web/smoke.mjs build/web build/web-smoke
