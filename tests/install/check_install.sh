#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a desktop gets from it: every installed
# file, the menu entry, the icon theme and the design file type, recognised by its name and, for a
# renamed file, by its content.
# Usage: check_install.sh <build folder> <folder with design files>
set -euo pipefail
build="$1"
ontwerpen="$2"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
fouten=0
fout() { echo "FOUT: $*" >&2; fouten=$((fouten + 1)); }

cmake --install "$build" --prefix "$prefix/usr" >/dev/null
share="$prefix/usr/share"
type=application/x-hortelbrink-ontwerp

# Every installed file, and nothing else.
verwacht=(usr/bin/hortelbrink
          usr/share/applications/hortelbrink.desktop
          usr/share/mime/packages/hortelbrink.xml
          usr/share/hortelbrink/Hortelbrink.html
          usr/share/hortelbrink/prijzen.ini)
for plaatje in "$(dirname "$0")"/../../docs/hortelbrink_*.png; do
  verwacht+=("usr/share/hortelbrink/$(basename "$plaatje")")
done
# The picture sets the build painted, beside the help under share/hortelbrink.
plaatjes=("$build"/share/hortelbrink/plaatjes/*.bin)
[ -e "${plaatjes[0]}" ] || fout "de build heeft geen plaatjes gemaakt in $build/share/hortelbrink/plaatjes"
for plaatje in "${plaatjes[@]}"; do
  [ -e "$plaatje" ] && verwacht+=("usr/share/hortelbrink/plaatjes/$(basename "$plaatje")")
done
formaten=(16 22 24 32 48 64 128 256 512)
for n in "${formaten[@]}"; do verwacht+=("usr/share/icons/hicolor/${n}x${n}/apps/hortelbrink.png"); done
if ! diff <(printf '%s\n' "${verwacht[@]}" | sort) <(cd "$prefix" && find . -type f | sed 's|^\./||' | sort); then
  fout "de geïnstalleerde bestanden wijken af (links verwacht, rechts geïnstalleerd)"
fi

[ -x "$prefix/usr/bin/hortelbrink" ] || fout "het programma is niet uitvoerbaar"
if ! QT_QPA_PLATFORM=offscreen "$prefix/usr/bin/hortelbrink" --help | grep -q -- "--pdf"; then
  fout "het geïnstalleerde programma geeft geen hulptekst"
fi
# With no list of the user's own, the price comes from the installed list.
leeg="$prefix/leeg"
mkdir -p "$leeg"
prijs="$(XDG_DATA_HOME="$leeg" HORTELBRINK_CONFIG="$leeg/instellingen.ini" QT_QPA_PLATFORM=offscreen \
  "$prefix/usr/bin/hortelbrink" --prijs "$ontwerpen/kast_v32_klein.meu" 2>&1 || true)"
grep -q '^Totaal;;[1-9][0-9]*,[0-9][0-9]$' <<<"$prijs" ||
  fout "het geïnstalleerde programma vindt zijn prijslijst niet: $prijs"
rm -rf "$leeg"
cmp -s "$(dirname "$0")/../../docs/Hortelbrink.html" "$share/hortelbrink/Hortelbrink.html" ||
  fout "de help is niet de help uit docs/"
diff -rq "$build/share/hortelbrink/plaatjes" "$share/hortelbrink/plaatjes" >/dev/null ||
  fout "de geïnstalleerde plaatjes zijn niet die van de build"

# Each icon is a PNG of the size its folder names.
for n in "${formaten[@]}"; do
  png="$share/icons/hicolor/${n}x${n}/apps/hortelbrink.png"
  maat="$(/usr/bin/python3 -c 'import struct,sys
d=open(sys.argv[1],"rb").read(24)
print("%dx%d" % struct.unpack(">II", d[16:24]) if d[:8] == b"\x89PNG\r\n\x1a\n" else "geen-png")' "$png")"
  [ "$maat" = "${n}x${n}" ] || fout "$png is $maat, niet ${n}x${n}"
done

# The menu entry: valid, Dutch, starting the installed program with the file it is given.
desktop="$share/applications/hortelbrink.desktop"
uitvoer="$(desktop-file-validate "$desktop" 2>&1 || true)"
[ -z "$uitvoer" ] || fout "desktop-file-validate: $uitvoer"
veld() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(veld Exec)" = "hortelbrink %f" ] || fout "Exec is '$(veld Exec)'"
[ -x "$prefix/usr/bin/$(veld Exec | cut -d' ' -f1)" ] || fout "Exec noemt geen geïnstalleerd programma"
[ -f "$share/icons/hicolor/48x48/apps/$(veld Icon).png" ] || fout "Icon '$(veld Icon)' is niet geïnstalleerd"
[ "$(veld Comment)" = "Ontwerp uw eigen kast of tafel van Tornavelde en vraag een offerte aan" ] ||
  fout "Comment is '$(veld Comment)'"
[ "$(veld Categories)" = "Graphics;2DGraphics;" ] || fout "Categories is '$(veld Categories)'"
[ "$(veld MimeType)" = "$type;" ] || fout "MimeType is '$(veld MimeType)'"

# The file type: well-formed, accepted by the database, and found by the desktop's own query.
mimexml="$share/mime/packages/hortelbrink.xml"
xmllint --noout "$mimexml" || fout "xmllint weigert $mimexml"
grep -q "type=\"$type\"" "$mimexml" || fout "$mimexml noemt $type niet"
uitvoer="$(XDG_DATA_DIRS="$share:/usr/share" update-mime-database "$share/mime" 2>&1)" || fout "update-mime-database: $uitvoer"
[ -z "$uitvoer" ] || fout "update-mime-database meldt: $uitvoer"
update-desktop-database "$share/applications" || fout "update-desktop-database faalt"

werk="$prefix/werk"
mkdir -p "$werk/leeg"
vraag() { # <data dirs> <file>: the type the desktop gives the file
  env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
    XDG_DATA_HOME="$werk/leeg" XDG_DATA_DIRS="$1" xdg-mime query filetype "$2"
}
for ontwerp in kast_v30_kaal.meu kast_v31_een_groep.meu kast_v32_klein.meu fuzz_seed_v32_tafel.meu; do
  cp "$ontwerpen/$ontwerp" "$werk/$ontwerp"
  cp "$ontwerpen/$ontwerp" "$werk/hernoemd_${ontwerp%.meu}"
  for f in "$werk/$ontwerp" "$werk/hernoemd_${ontwerp%.meu}"; do
    gekregen="$(vraag "$share:/usr/share" "$f")"
    [ "$gekregen" = "$type" ] || fout "$(basename "$f"): '$gekregen' in plaats van $type"
  done
done
# Without the installed prefix a renamed design is unknown, and other files never get the type.
gekregen="$(vraag /usr/share "$werk/hernoemd_kast_v32_klein")"
[ "$gekregen" != "$type" ] || fout "zonder de installatie is het type toch bekend; de controle zegt niets"
printf 'Een boodschappenlijst, geen meubel.\n' >"$werk/notitie"
head -c 64 /dev/zero >"$werk/nullen"
printf '\x08\x00\x09\x00\xfe\xf5\xae\x74\xcb\x67\xee\xcb\x25rest' >"$werk/bijna"
for f in notitie nullen bijna; do
  gekregen="$(vraag "$share:/usr/share" "$werk/$f")"
  [ "$gekregen" != "$type" ] || fout "$f krijgt ten onrechte $type"
done
# The program is the one that opens designs.
standaard="$(env -u XDG_CURRENT_DESKTOP XDG_DATA_HOME="$werk/leeg" XDG_DATA_DIRS="$share:/usr/share" \
  XDG_CONFIG_HOME="$werk/leeg" xdg-mime query default "$type")"
[ "$standaard" = "hortelbrink.desktop" ] || fout "standaardprogramma is '$standaard'"

if [ "$fouten" -ne 0 ]; then echo "$fouten fout(en)" >&2; exit 1; fi
echo "installatie in orde"
