#!/usr/bin/env bash
# Fuzzes the design-file reader for SECONDS (default 60) with libFuzzer, ASan and UBSan.
# Usage: bash scripts/fuzz.sh [SECONDS] [extra libFuzzer flags...]
# Builds into build-fuzz/ (or $FUZZ_BUILD_DIR) with clang; the normal build is not touched.
# Inputs that crash are copied to tests/data/fuzz_crashes/, which the normal test suite replays.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
target=design_reader_fuzz
seeds="$root/tests/data/ontwerpen"
crashes="$root/tests/data/fuzz_crashes"

if ! command -v clang++-14 >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update
  "${sudo_cmd[@]}" apt-get install -y clang-14 libclang-rt-14-dev
fi

launcher=()
if command -v ccache >/dev/null 2>&1; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); export CCACHE_BASEDIR="$root"; fi
cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DHORTELBRINK_FUZZ=ON -DHORTELBRINK_TESTS=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target "$target" -j"$(nproc)"

# libFuzzer adds what it finds to its first corpus folder, so it works on a copy in the build folder:
# the seeds in the repository stay the ones a person chose, and the copy is kept so the next run starts
# where this one stopped (delete it to start over).
corpus="$build/fuzz-corpus"
work="$build/fuzz-run"
rm -rf "$work"
mkdir -p "$corpus" "$work/artifacts" "$crashes"
if [ -d "$seeds" ]; then find "$seeds" -maxdepth 1 -type f -exec cp {} "$corpus/" \;; fi
find "$crashes" -maxdepth 1 -type f ! -name '*.md' -exec cp {} "$corpus/" \;

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:symbolize=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="abort_on_error=1:halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/fuzz/lsan.supp:${LSAN_OPTIONS:-}"

log="$work/fuzz.log"
status=0
"$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -max_len=65536 -timeout=20 -rss_limit_mb=4096 \
  -dict="$root/fuzz/design_reader.dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1 "$@" 2>&1 |
  tee "$log" || status=$?

execs="$(grep -Eo 'stat::number_of_executed_units: *[0-9]+' "$log" | grep -Eo '[0-9]+$' | tail -1 || true)"
echo "Executions: ${execs:-unknown} in ${seconds} s (log: $log)"

found=0
for f in "$work/artifacts"/crash-* "$work/artifacts"/timeout-* "$work/artifacts"/oom-* "$work/artifacts"/leak-*; do
  [ -f "$f" ] || continue
  name="$(basename "$f")"
  cp "$f" "$crashes/$name"
  echo "New finding: tests/data/fuzz_crashes/$name"
  found=1
done
if [ "$found" -eq 1 ]; then
  echo "Commit the new files in tests/data/fuzz_crashes/: the test suite replays them (tests/io/fuzz_corpus_test.cpp)."
  exit 1
fi
exit "$status"
