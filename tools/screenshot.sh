#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes a picture of the main window over a made-up but realistic day, in a throwaway home under Xvfb.
#   tools/screenshot.sh [BUILD_DIR] [OUTPUT.png]     (QT_SCALE_FACTOR=2 tools/screenshot.sh ... for a high-DPI one)
# Needs the program and tests/diary-driver built in BUILD_DIR, and xvfb, xauth, imagemagick, xdotool.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
output=${2:-$root/docs/screenshot.png}

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_DATA_HOME/nutrient-diary" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# Today's log, as the program opens on today. A unit is an index into the food's list of measures (0 is grams);
# the amount stays as it was when the unit changes, so it is set after.
"$build/tests/diary-driver" "$XDG_DATA_HOME/nutrient-diary/diary.sqlite3" "$root/resources" >/dev/null <<DAY
day $(date +%F)
add Cereals, oats, regular and quick, not fortified, dry
amount 0 60
add Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D
unit 1 1
amount 1 1
add Bananas, raw
unit 2 5
amount 2 1
add Coffee, brewed from grounds, prepared with tap water
amount 3 250
add Bread, whole-wheat, commercially prepared
amount 4 70
add Cheese, cheddar
amount 5 30
add Apples, raw, with skin
unit 6 3
amount 6 1
add Chicken, broilers or fryers, breast, meat only, cooked, roasted
amount 7 140
add Rice, brown, long-grain, cooked
amount 8 180
add Broccoli, cooked, boiled, drained, without salt
amount 9 120
add Oil, olive, salad or cooking
amount 10 10
add Yogurt, plain, low fat, 12 grams protein per 8 ounce
amount 11 150
quit
DAY

# -displayfd picks a free display and says which.
Xvfb -displayfd 3 -screen 0 2560x1600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
while [ ! -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

"$build/nutrient-diary" -platform xcb >"$work/app.log" 2>&1 &
app_pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Nutrient Diary$' | head -n 1)
# The tables fill and paint after the window maps.
sleep 2
mkdir -p "$(dirname "$output")"
import -window "$window" "$output"
echo "$output"
