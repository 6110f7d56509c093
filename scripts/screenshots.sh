#!/usr/bin/env bash
# Screenshot matrix: every screen at every window size, then the puppy's looks, from the real program
# (headless). These pictures are for a person to look at; no test checks them.
#   scripts/screenshots.sh [BUILD_DIR] [OUT_DIR]
# BUILD_DIR defaults to build/release, OUT_DIR to build/screenshots. Prints one line per picture.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
out=${2:-build/screenshots}
program="$build/app/zunkopet"
[ -x "$program" ] || { echo "no $program: build first" >&2; exit 2; }
mkdir -p "$out"
export ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy
sizes=${SIZES:-"800x600 1024x768 1280x800 1280x720 1920x1080 2560x1080"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A save with the tutorial done, in environment $1 (0 backyard, 1 kitchen, 2 pet shop).
save_done() {
    local dir=$1 env=$2
    rm -rf "$dir"
    "$program" --headless --seed 1 --data-dir "$dir" --scene Inicio --frames 2 >/dev/null 2>&1
    sqlite3 "$dir/zunkopet.sqlite3" \
        "INSERT OR REPLACE INTO prefs VALUES('zunkopet_01_tutorial',0,1);
         INSERT OR REPLACE INTO prefs VALUES('zunkopet_01_ambiente',0,$env);
         INSERT OR REPLACE INTO prefs VALUES('zunkopet_01_moedas',0,480);"
}

# shot NAME SIZE SCENE SAVE SCRIPT_TEXT
shot() {
    local name=$1 size=$2 scene=$3 save=$4 script=$5
    local png="$out/${name}_${size}.png"
    printf '%s\nscreenshot %s\nquit\n' "$script" "$png" >"$work/script.txt"
    if ! "$program" --headless --seed 1 --data-dir "$save" --size "$size" --scene "$scene" \
        --script "$work/script.txt" >"$work/log.txt" 2>&1; then
        if grep -qi "cena desconhecida" "$work/log.txt"; then
            echo "(no scene $scene in this build)" >&2
            return 0
        fi
        cat "$work/log.txt" >&2
        exit 1
    fi
    echo "$png"
}

for size in $sizes; do
    w=${size%x*}
    h=${size#*x}
    # The canvas scale (the 1280 × 720 design fits the window) and the shop button's centre.
    read -r sx sy <<<"$(awk -v w="$w" -v h="$h" 'BEGIN { s = (w / 1280 < h / 720) ? w / 1280 : h / 720;
        printf "%d %d", w - 80 * s, 80 * s }')"

    rm -rf "$work/fresh"
    shot inicio "$size" Inicio "$work/fresh" "wait 1.5"
    rm -rf "$work/fresh"
    shot tutorial "$size" Zunko "$work/fresh" "wait 2"
    for env in 0 1 2; do
        names=(quintal cozinha petshop)
        save_done "$work/done" "$env"
        shot "${names[$env]}" "$size" Zunko "$work/done" "wait 2"
    done
    save_done "$work/done" 1
    shot loja "$size" Zunko "$work/done" "wait 1.5
tap $sx $sy
wait 1.5"
    # The minigames, the parental gate and the gallery, when the build has them.
    for scene in ${EXTRA_SCENES:-Memoria Corrida FlipDog Parental Galeria}; do
        rm -rf "$work/fresh"
        shot "$scene" "$size" "$scene" "$work/fresh" "wait 2"
    done
done

# The puppy's looks, each from its own save (docs/feel/save.sh), at the design size only.
look() {
    local name=$1
    shift
    docs/feel/save.sh "$program" "$work/look" "$@"
    shot "pet_$name" 1280x720 Zunko "$work/look" "wait 2"
}
look feliz felicidade=90 statuscoco=2
look triste felicidade=12
look doente saude=12
look sonolento energia=10
look sujo felicidade=80 statusCountsujo=135
look dormindo saude=15 felicidade=50 dormindo=1
