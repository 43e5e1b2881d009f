#!/usr/bin/env bash
# Installs what is missing, builds, and starts Hortelbrink with the given arguments.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DHORTELBRINK_TESTS=OFF
exec "${BUILD_DIR:-$root/build}/src/hortelbrink" "$@"
