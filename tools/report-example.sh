#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the report of the last 30 days of a made-up diary, as the command writes it, and a picture of its first page.
#   tools/report-example.sh [BUILD_DIR] [OUTPUT.pdf] [DAYS]      (the picture beside it, .png for .pdf)
# Needs the program and tools/made-up-diary built in BUILD_DIR (cmake --build BUILD_DIR --target made-up-diary), and
# pdftoppm (poppler-utils).
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
output=${2:-$root/docs/report-example.pdf}
days=${3:-30}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_DATA_HOME/nutrient-diary" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

"$build/tools/made-up-diary" "$XDG_DATA_HOME/nutrient-diary/diary.sqlite3" 120
mkdir -p "$(dirname "$output")"
LANG=C.UTF-8 LC_ALL= "$build/nutrient-diary" report --from "$(date -d "-$days days" +%F)" --to "$(date -d yesterday +%F)" \
    --output "$output"
pdftoppm -f 1 -l 1 -r 110 -png -singlefile "$output" "${output%.pdf}"
echo "$output ${output%.pdf}.png"
