#!/usr/bin/env bash
# Fuzzes the script parser and the command line with libFuzzer (clang) for a bounded time.
#   scripts/fuzz.sh [SECONDS]   (default 60; 0 only replays the corpus)
# Builds just the parser sources, so it costs seconds, not a second build of the game. New inputs that
# reach new code are kept in a scratch folder; copy the interesting ones into tests/fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
out="${ZUNKO_FUZZ_DIR:-build/fuzz}"
mkdir -p "$out/new"
flags=(-std=c++20 -O1 -g -I. -fsanitize=fuzzer,address,undefined,float-cast-overflow
       -fno-sanitize-recover=all -Wall -Wextra -Werror)
clang++ "${flags[@]}" tests/fuzz/ScriptFuzz.cpp engine/platform/InputScript.cpp app/Options.cpp \
    engine/core/DateTime.cpp \
    -o "$out/script_fuzz"
"$out/script_fuzz" -max_total_time="$seconds" -max_len=4096 -timeout=5 -rss_limit_mb=1024 \
    -print_final_stats=1 "$out/new" tests/fuzz/corpus 2>&1 | tail -n 12
