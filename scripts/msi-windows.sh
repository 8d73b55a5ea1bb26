#!/usr/bin/env bash
# Builds the Windows installer package, build/windows/Tarelmo-<version>-win64.msi, with wixl
# from the same program as the zip (scripts/zip-windows.sh builds it, runs its tests under Wine
# and packs only what passed), shows what the package installs, and tests it under Wine and Xvfb
# (tests/msi/prueba_msi.sh): silent install, shortcut, start, upgrade, silent removal.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/setup.sh" wixl msitools liblnk-utils xdotool imagemagick
"$raiz/scripts/zip-windows.sh"

programa="$raiz/build/windows/x86_64/programa"
trabajo="$raiz/build/windows/msi"
archivos="$trabajo/archivos"
rm -rf "$archivos"
cmake --install "$programa" --prefix "$archivos" --strip >/dev/null
cmake -D ARCHIVOS="$archivos" -D DESTINO="$raiz/build/windows" \
    -P "$programa/empaquetado/msi.cmake"
paquete=$(ls -t "$raiz"/build/windows/Tarelmo-*-win64.msi | head -n 1)
ls -l "$paquete"

echo "--- What $(basename "$paquete") installs"
for tabla in Property Directory Component File Shortcut Upgrade; do
    echo "$tabla:"
    msiinfo export "$paquete" "$tabla" | tail -n +4 | sed 's/^/    /'
done

xvfb-run -a -s "-screen 0 1024x768x24" "$raiz/tests/msi/prueba_msi.sh" \
    "$paquete" "$programa/empaquetado/msi.cmake" "$archivos" "$trabajo/prueba"
