#!/usr/bin/env bash
# Builds the core (sistema, calculo, catalogos) and its tests for Windows with MinGW-w64, and runs
# the tests under Wine: the 64-bit build runs, the 32-bit one is only compiled and linked (Debian
# has no 32-bit Wine without the i386 architecture). Where this machine has built the static Qt
# for Windows (scripts/qt-windows.sh), it also builds tarelmo.exe and runs the window tests.
# Everything it makes stays in build/windows: GoogleTest built from Debian's own source, the
# builds, and Wine's state. Arguments go to ctest.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/setup.sh" g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix wine wine64 googletest

destino="$raiz/build/windows"
fuente_googletest=/usr/src/googletest

# GoogleTest and the core for one architecture, with the toolchain file of that architecture.
compila() {
    local arquitectura=$1
    local cadena="$raiz/toolchains/mingw-w64-$arquitectura.cmake"
    local googletest="$destino/$arquitectura/googletest"
    if [ ! -f "$googletest/lib/cmake/GTest/GTestConfig.cmake" ]; then
        cmake -S "$fuente_googletest" -B "$destino/$arquitectura/googletest-build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$cadena" -DCMAKE_BUILD_TYPE=Release \
            -DCMAKE_INSTALL_PREFIX="$googletest" -DBUILD_GMOCK=OFF
        cmake --build "$destino/$arquitectura/googletest-build"
        cmake --install "$destino/$arquitectura/googletest-build"
    fi
    if [ ! -f "$destino/$arquitectura/nucleo/build.ninja" ]; then
        cmake -S "$raiz" -B "$destino/$arquitectura/nucleo" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$cadena" -DTARELMO_VENTANA=OFF \
            -DGTest_DIR="$googletest/lib/cmake/GTest"
    fi
    cmake --build "$destino/$arquitectura/nucleo"
}

compila x86_64
compila i686

# The whole program with its window tests, 64-bit, if Qt for Windows is there: building Qt takes
# half an hour, so a test run never does it.
qt=$("$raiz/scripts/qt-windows.sh" --si-esta)
programa="$destino/x86_64/programa"
if [ -n "$qt" ]; then
    if [ ! -f "$programa/build.ninja" ]; then
        "$qt/bin/qt-cmake" -S "$raiz" -B "$programa" -G Ninja -DCMAKE_BUILD_TYPE=Release \
            -DGTest_DIR="$destino/x86_64/googletest/lib/cmake/GTest"
    fi
    cmake --build "$programa"
fi

# The tests run on a virtual display, where the window tests open their windows through Wine.
xvfb-run -a -s "-screen 0 1024x768x24" "$raiz/scripts/pruebas-wine.sh" "$destino" "$qt" "$@"
