#!/usr/bin/env bash
# Start-up time: Hortelbrink until its start screen is painted, against a minimal Qt Widgets program until
# its one window is painted, started alternately under one Xvfb. Prints every run, the medians and the ratio.
# Usage: bash bench/start_time.sh [build folder (default build-rel)] [runs (default 9)] [display (default :61)]
# The build needs -DHORTELBRINK_BENCH=ON. The first Hortelbrink run starts with an empty picture cache and
# is reported apart as the first run ever; the measured runs find a filled cache.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-rel}"
runs="${2:-9}"
display="${3:-:61}"
program="$build/src/hortelbrink"
minimal="$build/bench/minimal_window"
for exe in "$program" "$minimal"; do
    [[ -x "$exe" ]] || { echo "missing $exe (build with -DHORTELBRINK_BENCH=ON)" >&2; exit 1; }
done

work="$(mktemp -d)"
Xvfb "$display" -screen 0 1400x900x24 >/dev/null 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; rm -rf "$work"; }
trap cleanup EXIT
sleep 1

# Milliseconds from launch to the first paint of window $1 of the command that follows.
measure() {
    local window="$1"; shift
    local out="$work/out"
    : >"$out"
    local start
    start=$(date +%s%3N)
    DISPLAY="$display" HORTELBRINK_TOONMELDING="$window" "$@" >"$out" 2>/dev/null &
    local pid=$!
    local waited=0
    until grep -q '^getoond ' "$out"; do
        sleep 0.01
        waited=$((waited + 1))
        if ((waited > 3000)); then kill "$pid" 2>/dev/null || true; echo "no window within 30 s" >&2; exit 1; fi
    done
    local shown
    shown=$(awk '/^getoond /{print $3; exit}' "$out")
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $((shown - start))
}

# Hortelbrink with settings, data and cache of its own, so no earlier run or user setting plays a part.
export HORTELBRINK_CONFIG="$work/hortelbrink.ini"
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache"

first=$(measure Form3 "$program")
echo "first run ever (empty picture cache): hortelbrink ${first} ms"
# Every picture once, as a factory review does: the measured runs find the picture cache a user has from
# the second start on.
"$program" --contact-sheet "$work/alles.png" >/dev/null

mins=() hors=()
for i in $(seq 1 "$runs"); do
    m=$(measure Minimaal "$minimal")
    h=$(measure Form3 "$program")
    echo "run $i: minimal ${m} ms, hortelbrink ${h} ms"
    mins+=("$m") hors+=("$h")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
mm=$(median "${mins[@]}")
hm=$(median "${hors[@]}")
echo "median: minimal ${mm} ms, hortelbrink ${hm} ms, ratio $(awk -v h="$hm" -v m="$mm" 'BEGIN {printf "%.2f", h / m}')"
