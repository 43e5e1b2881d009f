#!/usr/bin/env bash
# The long run of the random user: COUNT actions (default 2500) through the real windows with seed SEED
# (default: from the clock), checking the design after each.
# Usage: bash scripts/random-actions.sh [SEED] [COUNT]
# Runs the driver of $BUILD_DIR (default build-asan/, the sanitizer build, else build/); the action log
# goes to $BUILD_DIR/willekeurige-acties-<seed>.log, whose tail is printed when a run fails or crashes.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seed="${1:-$(date +%s)}"
count="${2:-2500}"
build="${BUILD_DIR:-}"
if [ -z "$build" ]; then
  if [ -x "$root/build-asan/tests/willekeurige_acties" ]; then build="$root/build-asan"; else build="$root/build"; fi
fi
driver="$build/tests/willekeurige_acties"
if [ ! -x "$driver" ]; then
  echo "no driver at $driver: build first (see CONTRIBUTING.md, 'Random actions under the sanitizers')" >&2
  exit 2
fi
log="$build/willekeurige-acties-$seed.log"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:halt_on_error=1:detect_leaks=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:${UBSAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:${LSAN_OPTIONS:-}"

echo "seed $seed, $count actions, driver $driver"
start=$(date +%s)
status=0
"$driver" "$seed" "$count" "$log" || status=$?
echo "seed $seed: exit status $status after $(( $(date +%s) - start )) s"
if [ "$status" -ne 0 ]; then
  echo "last actions (from $log):"
  tail -n 30 "$log" | sed 's/^/  /'
  echo "replay: bash scripts/random-actions.sh $seed $count"
fi
exit "$status"
