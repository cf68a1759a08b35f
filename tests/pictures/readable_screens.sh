#!/usr/bin/env bash
# Every label of the main screens stands out from what is behind it. A window run on the
# off-screen driver takes a picture of each screen, the game lists the screen's labels after
# each picture, and scripts/contrast.mjs measures every label on its picture. Skipped (77) where
# node or a window cannot be had.
#   readable_screens.sh BLOCKTOE_BINARY SOURCE_FOLDER
set -euo pipefail
bin=$1 root=$2
command -v node >/dev/null || { echo "no node here: skipped"; exit 77; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/blocktoe-contrast-XXXXXX")
trap '[ -n "${KEEP_CONTRAST-}" ] || rm -rf "$dir"' EXIT
run=$dir/runs/screens
mkdir -p "$run"
printf '%s\n' '{"format":"blocktoe-prefs","version":1,"values":{"Coins":{"float":2000},"currentWinner":{"text":"Cross Winner"}}}' >"$dir/prefs.json"

script=""
# shot NAME CAPTION: a picture of the frame just drawn, then the list of its labels.
shot() {
  script+="screenshot $dir/$1.png"$'\n'"print texts"$'\n'
  printf '%s\t%s\n' "$1" "$2" >>"$run/captions"
}
play() { script+="$*"$'\n'; }

play wait 4;                 shot menu "Main menu"
play click AdsButton;        play frames 30; shot coins "The coins panel"
play click CloseAdsButton;   play call GameSettings GameMode_CPU
play load LevelSelect;       play wait 1; shot select "Arena chooser"
play click Map2Button;       play frames 20; shot purchase "The purchase panel"
play click PurchaseNo
play load Level_01;          play wait 3; shot arena1 "Level_01"
play load Level_05;          play wait 3; shot arena5 "Level_05"
play load Lv1_Winner;        play wait 4.5; shot winner "Lv1_Winner after a win"
play load SettingsMenu;      play wait 1; shot settings "Settings"
play load NoConnections;     play wait 1; shot offline "No connection"
printf '%s' "$script" >"$run/script"

status=0
SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_CACHE_HOME="$dir/cache" \
  "$bin" --window --fps 60 --seed 7 --quality 2 --probe-url "" --prefs "$dir/prefs.json" \
  --script "$run/script" >"$run/stdout" 2>"$run/stderr" || status=$?
if [ "$status" -ne 0 ]; then
  if grep -q "cannot open a window" "$run/stderr"; then
    echo "no window here: skipped"
    exit 77
  fi
  cat "$run/stderr" >&2
  exit 1
fi
node "$root/scripts/contrast.mjs" --check "$run"
