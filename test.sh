#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test: first the Linux build, then the Debian
# package installed and used under Xvfb, then the tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer with each fuzz target over its seeds, then the core built for
# Windows with its tests under Wine. Arguments go to the ctest runs but the fuzz one
# (e.g. -R calculo).
# TARELMO_SIN_WINDOWS=1 leaves the Windows part out of a local run; CI always runs it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)

echo "=== Linux: the whole program and its tests ==="
"$raiz/scripts/setup.sh"
"$raiz/scripts/build.sh"
linux=passed
QT_QPA_PLATFORM=offscreen ctest --test-dir "$raiz/build" --output-on-failure "$@" || linux=FAILED
echo "=== Linux: the Debian package, installed and used as a person would ==="
"$raiz/tests/instalado/prueba_instalado.sh" || linux=FAILED

echo "=== Sanitizers: the tests built with ASan and UBSan, then each fuzz target over its seeds ==="
if [ ! -f "$raiz/build/sanitizers/build.ninja" ]; then
    cmake -S "$raiz" -B "$raiz/build/sanitizers" -G Ninja -DTARELMO_SANITIZERS=ON
fi
cmake --build "$raiz/build/sanitizers"
sanitizers=passed
QT_QPA_PLATFORM=offscreen ctest --test-dir "$raiz/build/sanitizers" --output-on-failure "$@" ||
    sanitizers=FAILED
"$raiz/scripts/fuzz.sh" --semillas || sanitizers=FAILED

if [ "${TARELMO_SIN_WINDOWS:-0}" = 1 ]; then
    echo "=== Windows: left out (TARELMO_SIN_WINDOWS=1) ==="
    windows="left out"
else
    echo "=== Windows: the core built with MinGW-w64, its tests under Wine ==="
    windows=passed
    "$raiz/scripts/windows.sh" "$@" || windows=FAILED
fi

echo "=== Linux tests: $linux; sanitizers and fuzz seeds: $sanitizers; Windows tests: $windows ==="
[ "$linux" != FAILED ] && [ "$sanitizers" != FAILED ] && [ "$windows" != FAILED ]
