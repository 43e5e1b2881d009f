#!/usr/bin/env bash
# Fails when a source file uses a folder above its own, when logic code uses a window header or a
# window class, or when a window folder reaches up into a window folder above it, in any spelling of
# the include. Run by CI and by the build (target check_layers), so a wrong include never lands.
# Usage: check-layers.sh [SRC_ROOT]   (default: this repository's src/)
set -euo pipefail
# Debian's own Python: the check needs nothing beyond its standard library.
exec /usr/bin/python3 "$(dirname "$0")/check_layers.py" "$@"
