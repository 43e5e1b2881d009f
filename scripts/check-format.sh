#!/usr/bin/env bash
# Fails on a C++ file that differs from the repository's .clang-format, and names it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! command -v clang-format >/dev/null 2>&1; then
    SUDO=""
    if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq --no-install-recommends clang-format
fi
off=$(git ls-files -z '*.cpp' '*.h' | { xargs -0 clang-format --dry-run -Werror 2>&1 || true; } |
      sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error:.*/\1/p' | sort -u)
if [ -n "$off" ]; then
    echo "These files differ from .clang-format (run: clang-format -i <file>):"
    printf '%s\n' "$off" | sed 's/^/  /'
    exit 1
fi
