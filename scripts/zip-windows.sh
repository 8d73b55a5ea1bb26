#!/usr/bin/env bash
# Builds the Windows zip, build/windows/Tarelmo-<version>-win64.zip: tarelmo.exe with the
# catalogues and a LEAME.txt, to unpack into a folder and run. Builds the static Qt for Windows
# first if this machine lacks it (about half an hour, once), and packs only a program whose
# tests have passed under Wine.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/qt-windows.sh" >/dev/null
"$raiz/scripts/windows.sh"
cpack --config "$raiz/build/windows/x86_64/programa/CPackConfig.cmake" \
    -B "$raiz/build/windows/paquete"
mv "$raiz"/build/windows/paquete/Tarelmo-*-win64.zip "$raiz/build/windows/"
ls -l "$raiz"/build/windows/Tarelmo-*-win64.zip
