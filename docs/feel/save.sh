#!/usr/bin/env bash
# Makes a save past the tutorial for the play-feel scripts: save.sh ZUNKOPET DIR [KEY=VALUE...]
# KEY is a status or state name below; e.g. save.sh build/app/zunkopet /tmp/s energia=40 dormindo=1
set -euo pipefail
game=$1 dir=$2
shift 2
rm -rf "$dir"
mkdir -p "$dir"
"$game" --headless --data-dir "$dir" --frames 2 >/dev/null 2>&1
db=$dir/zunkopet.sqlite3
put() { sqlite3 "$db" "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES('zunkopet_01_$1', $2, $3);"; }
put tutorial 0 1
put moedas 0 120
for kv in "$@"; do
    k=${kv%%=*} v=${kv#*=}
    case $k in
    energia | saude | felicidade | alimentacao) put "status$k" 1 "$v" ;;
    *) put "$k" 0 "$v" ;;
    esac
done
