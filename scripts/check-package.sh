#!/usr/bin/env bash
# Checks the game as a packager ships it:
#  - `cmake --install` into a temporary DESTDIR; the installed program, run from another folder with the
#    build tree moved out of the way, draws exactly what the build tree's program draws;
#  - the .deb, unpacked into a throw-away root (dpkg -x), does the same;
#  - lintian finds no error in the .deb; desktop-file-validate and appstreamcli accept the entry and the
#    metainfo.
#   scripts/check-package.sh                  the release build of scripts/package.sh (build/package)
#   scripts/check-package.sh BUILD_DIR        a tree already built (the test command reuses its ASan build
#                                             rather than compiling everything a second time)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
    dir=build/package
    deb=$(scripts/package.sh "$dir")
else
    dir=$1
    rm -f "$dir"/package/*.deb
    (cd "$dir" && cpack -G DEB >/dev/null)
    deb=$(ls "$PWD/$dir"/package/*.deb)
fi
work=$(mktemp -d)
hidden="$dir.hidden-$$"
restore() {
    if [ -d "$hidden" ]; then mv "$hidden" "$dir"; fi
    rm -rf "$work"
}
trap restore EXIT
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp
# The pet's screen: the pet, the yard, the tutorial's panel and text, every sound loaded.
shot() { "$1" --headless --quiet --seed 7 --frames 120 --scene Zunko --data-dir "$work/save-$2" --screenshot "$work/$2.png"; }

DESTDIR="$work/dest" cmake --install "$dir" --prefix /usr --strip >/dev/null
dpkg -x "$deb" "$work/root"
shot "$PWD/$dir/app/zunkopet" build
mv "$dir" "$hidden"
mkdir "$work/elsewhere"
(
    cd "$work/elsewhere"
    shot "$work/dest/usr/games/zunkopet" installed
    shot "$work/root/usr/games/zunkopet" deb
)
mv "$hidden" "$dir"
for copy in installed deb; do
    if ! cmp -s "$work/build.png" "$work/$copy.png"; then
        echo "check-package: the $copy program draws another picture than the build tree's" >&2
        exit 1
    fi
done
echo "check-package: installed and packaged programs draw the build tree's picture"

root="$work/root/usr/share"
desktop-file-validate "$root"/applications/*.desktop
appstreamcli validate --no-net --pedantic "$root"/metainfo/*.metainfo.xml
lintian --fail-on error --tag-display-limit 0 --display-info "$deb"
echo "check-package: $(basename "$deb"): $(du -k "$deb" | cut -f1) KiB, lintian shows no error"
