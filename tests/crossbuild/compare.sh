#!/usr/bin/env bash
# The same script with the same seed gives the same trace on every build:
# plays the scenario scripts, and poke.script on every screen with two seeds,
# on each build given, with the tree's boxes to the float's last digit, and
# runs each build's engine_tour; every trace, and every screenshot a script
# takes (each run has a folder of its own), must equal the first build's.
# All builds read the first build's assets, so only the code is compared.
#
#   tests/crossbuild/compare.sh build/debug build/asan build/release
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
root="$(cd "$here/../.." && pwd)"
if [[ $# -lt 2 ]]; then
    echo "usage: $0 BUILD_DIR BUILD_DIR..." >&2
    exit 2
fi
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
assets="${builds[0]}/assets"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

screens=(MainMenu TakeMom_Screen Ambulance_Hospital Basic_Hospital_Screen EarScreen MouthScreen EyeScreen
         Baby_Drink_Screen Baby_Drink_Making_Screen_Juice Baby_Drink_Making_Screen_Milk
         Baby_Drink_Making_Screen_Syrup Playing_Screen Baby_Sleeping_Screen Fish_Catch)

# One run a line: a name, the runner's options, the script, and whether the
# script must end with status 0 (a scenario that shows a script error does
# not), split by |.
runs="$out/runs"
: >"$runs"
for script in "$root"/tests/scenarios/*.script; do
    # The options a scenario's leading comments give, as tests/scenarios.cmake reads them.
    opts=()
    clean=yes
    while IFS= read -r line; do
        [[ "$line" == \#* ]] || break
        [[ "$line" =~ ^#\ start:\ ([A-Za-z_]+) ]] && opts+=(--start "${BASH_REMATCH[1]}")
        [[ "$line" =~ ^#\ seed:\ ([0-9]+) ]] && opts+=(--seed "${BASH_REMATCH[1]}")
        [[ "$line" =~ ^#\ window:\ ([0-9]+x[0-9]+) ]] && opts+=(--window "${BASH_REMATCH[1]}")
        [[ "$line" =~ ^#\ settings:\ (.+)$ ]] && opts+=(--settings "${BASH_REMATCH[1]}")
        [[ "$line" =~ ^#\ error: ]] && clean=no
    done <"$script"
    printf '%s|%s|%s|%s\n' "scenario-$(basename "$script" .script)" "${opts[*]:-}" "$script" "$clean" >>"$runs"
done
for screen in "${screens[@]}"; do
    for seed in 0 7; do
        printf '%s|%s|%s|yes\n' "poke-$screen-$seed" "--start $screen --seed $seed" "$here/poke.script" >>"$runs"
    done
done
printf '%s|%s|%s|yes\n' "poke-small-window" "--window 800x600 --seed 3" "$here/poke.script" >>"$runs"

# Runs one line of $runs on build number $2 (counted from 0).
play() {
    local name opts script
    IFS='|' read -r name opts script _ <<<"$1"
    local build="${builds[$2]}" trace="$out/$name.$2"
    mkdir -p "$trace.files"
    # shellcheck disable=SC2086  # the options are words
    (cd "$trace.files" && "$build/tendro" --headless --exact-boxes --assets "$assets" $opts --script "$script" \
        --trace "$trace.trace" 2>"$trace.err") && echo 0 >"$trace.status" || echo $? >"$trace.status"
}
export -f play
export out assets
export builds_list="${builds[*]}"

jobs="$(nproc 2>/dev/null || echo 4)"
for k in "${!builds[@]}"; do
    tour="$out/engine_tour.$k"
    { "${builds[$k]}/tests/engine_tour" "$assets" >"$tour.trace" 2>"$tour.err" && echo 0 >"$tour.status" ||
        echo $? >"$tour.status"; } &
done
while IFS= read -r run; do
    for k in "${!builds[@]}"; do printf '%s\n%s\n' "$run" "$k"; done
done <"$runs" | xargs -d '\n' -n 2 -P "$jobs" bash -c 'builds=($builds_list); play "$1" "$2"' _
wait

failed=0
names=(engine_tour)
declare -A clean=([engine_tour]=yes)
while IFS='|' read -r name _ _ ok; do
    names+=("$name")
    clean[$name]=$ok
done <"$runs"
for name in "${names[@]}"; do
    first="$out/$name.0"
    for k in "${!builds[@]}"; do
        [[ $k -eq 0 ]] && continue
        other="$out/$name.$k"
        if [[ -f "$first.status" ]] && ! cmp -s "$first.status" "$other.status"; then
            echo "$name: exit status $(cat "$first.status") on ${builds[0]}, $(cat "$other.status") on ${builds[$k]}"
            failed=1
        fi
        if ! cmp -s "$first.trace" "$other.trace"; then
            echo "$name: ${builds[$k]} differs from ${builds[0]}:"
            diff "$first.trace" "$other.trace" | head -n 12 || true
            failed=1
        fi
        if [[ -d "$first.files" ]] && ! diff -r -q "$first.files" "$other.files" >/dev/null; then
            echo "$name: ${builds[$k]} draws other pictures than ${builds[0]}:"
            diff -r -q "$first.files" "$other.files" | head -n 4 || true
            failed=1
        fi
    done
    if [[ -f "$first.status" && "$(cat "$first.status")" != 0 && ${clean[$name]} == yes ]]; then
        echo "$name: exit status $(cat "$first.status"): $(tail -n 1 "$first.err")"
        failed=1
    fi
done
if [[ $failed -ne 0 ]]; then
    echo "The builds play different games."
    exit 1
fi
echo "Same traces on ${#builds[@]} builds: ${#names[@]} runs each."
