#!/usr/bin/env bash
# The headless runner built for node plays every scenario script exactly as the desktop build
# does: the same standard output byte for byte, the same exit status, the same saved preferences.
# Then damaged saved files: both builds set each aside under another name with one line, play
# from defaults and save beside it. Last, a run that asks for the network under node, which has
# no web requests, must fail the connectivity check cleanly with its reason instead of crashing.
#
# usage: node_matches_desktop.sh DESKTOP_BINARY WEB_HEADLESS_TREE SCENARIO_FOLDER
# Exits 77 (skipped) when node, emscripten or the node build's tree is missing.
set -uo pipefail
desktop=$1 tree=$2 scenarios=$3
skip() {
  echo "SKIPPED: $*"
  exit 77
}
command -v node >/dev/null || skip "node is not installed (scripts/setup installs nodejs)"
command -v em++ >/dev/null || skip "emscripten is not installed (scripts/setup installs it)"
[ -f "$tree/CMakeCache.txt" ] ||
  skip "no node build in $tree (scripts/web, or cmake --preset web-headless, makes it)"

# A tree that exists is brought up to date first, so a stale build is never what is compared.
export NODE_PATH=/usr/share/nodejs
cmake --build "$tree" -j 2 >/dev/null || {
  echo "FAILED: the node build in $tree does not build"
  exit 1
}
web=(node --no-experimental-fetch "$tree/src/blocktoe.js")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0 runs=0

# Plays one script on both builds with the scenario tests' options and compares the results.
compare() {
  local name=$1 script=$2
  local d=$work/$name.desktop w=$work/$name.web
  local options=(--headless --probe-url "" --quality 0 --seed 1 --script "$script")
  "$desktop" "${options[@]}" --prefs "$d.prefs" >"$d.out" 2>"$d.err"
  local desktopStatus=$?
  "${web[@]}" "${options[@]}" --prefs "$w.prefs" >"$w.out" 2>"$w.err"
  local webStatus=$?
  runs=$((runs + 1))
  local why=()
  [ "$desktopStatus" = "$webStatus" ] || why+=("exit status $desktopStatus on desktop, $webStatus under node")
  cmp -s "$d.out" "$w.out" || why+=("standard output differs: $(diff "$d.out" "$w.out" | head -5)")
  if [ -e "$d.prefs" ] || [ -e "$w.prefs" ]; then
    cmp -s "$d.prefs" "$w.prefs" || why+=("saved preferences differ")
  fi
  if [ ${#why[@]} -eq 0 ]; then
    echo "same: $name ($(wc -l <"$d.out") lines, exit status $desktopStatus)"
  else
    failures=$((failures + 1))
    echo "DIFFERENT: $name"
    printf '  %s\n' "${why[@]}"
    sed 's/^/  node stderr: /' "$w.err" | head -5
  fi
}

# A script with {N} in it is one script for all five arenas, as the scenario tests read it.
for script in "$scenarios"/*.txt; do
  name=$(basename "$script" .txt)
  if grep -q '{N}' "$script"; then
    for arena in 1 2 3 4 5; do
      sed "s/{N}/$arena/g" "$script" >"$work/$name-$arena.txt"
      compare "$name-arena$arena" "$work/$name-$arena.txt"
    done
  else
    compare "$name" "$script"
  fi
done

# Damaged saves: the same output and status, the same line on stderr but for the folder and the
# time in the name it was moved to, the damaged bytes kept whole under that name, the same save.
printf 'print prefs\ncall Wallet IncreaseCoin\nframes 1\nprint prefs\n' >"$work/broken.txt"
while IFS='|' read -r name bytes; do
  results=()
  for build in desktop web; do
    folder=$work/broken-$build
    rm -rf "$folder" && mkdir "$folder"
    printf '%b' "$bytes" >"$folder/prefs.json"
    if [ $build = desktop ]; then run=("$desktop"); else run=("${web[@]}"); fi
    "${run[@]}" --headless --probe-url "" --seed 1 --prefs "$folder/prefs.json" \
      --script "$work/broken.txt" >"$folder.out" 2>"$folder.err"
    echo "status $?" >>"$folder.out"
    aside=("$folder"/prefs.json.broken-*)
    if [ ${#aside[@]} = 1 ] && [ -f "${aside[0]}" ] && cmp -s "${aside[0]}" <(printf '%b' "$bytes"); then
      echo "set aside whole" >>"$folder.out"
    fi
    sed -e "s|$folder|FOLDER|g" -e 's/broken-[0-9-]*/broken-TIME/' "$folder.err" >>"$folder.out"
    cat "$folder/prefs.json" >>"$folder.out"
  done
  runs=$((runs + 1))
  if cmp -s "$work/broken-desktop.out" "$work/broken-web.out" &&
    grep -qx "set aside whole" "$work/broken-web.out" && grep -qx "status 0" "$work/broken-web.out"; then
    echo "same: a saved file holding $name"
  else
    failures=$((failures + 1))
    echo "DIFFERENT: a saved file holding $name"
    diff "$work/broken-desktop.out" "$work/broken-web.out" | head -8 | sed 's/^/  /'
  fi
done <<'CASES'
garbage|\x01\xffnot a saved game
truncated JSON|{"format":"blocktoe-prefs","version":1,"values":{"Coins":{"fl
a JSON list|[1,2,3]
a value of the wrong kind|{"format":"blocktoe-prefs","version":1,"values":{"Coins":{"text":250}}}
an empty file|
CASES

# Asking for the network under node.
printf 'frames 2\nprint scene\n' >"$work/probe.txt"
"${web[@]}" --headless --probe-url http://127.0.0.1:9/ --prefs "$work/probe.prefs" \
  --script "$work/probe.txt" >"$work/probe.out" 2>"$work/probe.err"
status=$?
runs=$((runs + 1))
if [ "$status" = 0 ] && grep -qx "Not Connected" "$work/probe.out" &&
  grep -q '^# scene {"name":"NoConnections"' "$work/probe.out" &&
  grep -q "failed: this host makes no web requests" "$work/probe.err"; then
  echo "same: a connectivity check under node fails with its reason"
else
  failures=$((failures + 1))
  echo "DIFFERENT: the connectivity check under node (exit status $status)"
  sed 's/^/  /' "$work/probe.out" "$work/probe.err" | tail -8
fi

echo "$((runs - failures)) passed, $failures failed"
[ "$failures" = 0 ]
