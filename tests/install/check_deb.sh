#!/usr/bin/env bash
# Builds the Debian package and checks that it declares, as a dependency or a recommendation, every
# package whose dpkg trigger keeps a database over a folder the package puts files in: the package has
# no scripts of its own, so those triggers are what bring the file type, menu and icon databases up to
# date. The triggers are read from the packages installed on this machine.
# Usage: check_deb.sh <build folder>
set -euo pipefail
build="$1"
uit="$(mktemp -d)"
trap 'rm -rf "$uit"' EXIT
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }

(cd "$build" && cpack -G DEB -B "$uit" >/dev/null)
debs=("$uit"/hortelbrink_*.deb)
deb="${debs[0]}"
[ -f "$deb" ] || { echo "FOUT: cpack maakte geen pakket" >&2; exit 1; }

# The declared names, without versions or alternatives' bars.
genoemd="$(dpkg-deb -f "$deb" Depends Recommends | sed 's/^[A-Za-z-]*://' | tr ',|' '\n\n' |
  sed 's/(.*)//; s/^ *//; s/ *$//; s/:.*//' | grep -v '^$' | sort -u)"
bestanden="$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' | grep -v '/$')"

for scripts in postinst postrm preinst prerm triggers; do
  if dpkg-deb -I "$deb" "$scripts" >/dev/null 2>&1; then fout "het pakket heeft een eigen $scripts"; fi
done

gevonden=0
for triggers in /var/lib/dpkg/info/*.triggers; do
  pakket="$(basename "$triggers" .triggers)"
  pakket="${pakket%%:*}"
  while read -r soort map _; do
    case "$soort" in interest|interest-await|interest-noawait) ;; *) continue ;; esac
    [[ "$map" == /* ]] || continue
    if grep -q -x -F -e "$map" -e "$map/" <(printf '%s\n' "$bestanden" | sed "s|^\($map\)/.*|\1|"); then
      gevonden=$((gevonden + 1))
      grep -q -x -F "$pakket" <<<"$genoemd" ||
        fout "$pakket houdt $map bij, waar het pakket bestanden in zet, maar wordt niet genoemd"
    fi
  done <"$triggers"
done
[ "$gevonden" -gt 0 ] || fout "geen enkele trigger gevonden voor de mappen van het pakket"

if [ "$fouten" -gt 0 ]; then
  echo "$fouten fout(en); het pakket noemt: $(tr '\n' ' ' <<<"$genoemd")" >&2
  exit 1
fi
echo "pakket in orde: $gevonden triggers, genoemd: $(tr '\n' ' ' <<<"$genoemd")"
