#!/usr/bin/env bash
# Fails when a source file includes a folder above its own, when logic code includes a window
# header, or when a window folder reaches up into a window folder above it. Run by CI and by the
# build (target check_layers), so a wrong include never lands.
set -euo pipefail
src="$(cd "$(dirname "$0")/../src" && pwd)"

# Lowest first. A folder may include its own and every folder before it.
order=(core model style pictures elements state sheet frame table io costing print net shell)
declare -A rank
for i in "${!order[@]}"; do rank[${order[$i]}]=$i; done

fail=0
while IFS= read -r file; do
    rel="${file#"$src"/}"
    folder="${rel%%/*}"
    [ -n "${rank[$folder]+x}" ] || continue
    own_ui=0
    case "$rel" in */ui/*) own_ui=1 ;; esac
    while IFS=: read -r line text; do
        inc=$(sed -E 's/.*#include[[:space:]]*"([^"]+)".*/\1/' <<<"$text")
        target="${inc%%/*}"
        [ -n "${rank[$target]+x}" ] || continue
        if [ "${rank[$target]}" -gt "${rank[$folder]}" ]; then
            echo "$rel:$line: $folder may not include $inc (a higher folder)"; fail=1
        fi
        case "$inc" in */ui/*)
            if [ $own_ui -eq 0 ]; then echo "$rel:$line: logic code may not include the window header $inc"; fail=1; fi ;;
        esac
    done < <(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
    if [ $own_ui -eq 0 ] && grep -nE '#[[:space:]]*include[[:space:]]*<(QtWidgets|QtPrintSupport)/' "$file"; then
        echo "$rel: logic code may not include QtWidgets or QtPrintSupport headers"; fail=1
    fi
done < <(find "$src" -name '*.cpp' -o -name '*.h' | grep -v "^$src/main.cpp$" | sort)
exit $fail
