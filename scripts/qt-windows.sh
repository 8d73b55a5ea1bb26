#!/usr/bin/env bash
# Builds, once per machine, the static Qt for 64-bit Windows that tarelmo.exe links with: Debian's
# own qt6-base source, of the same version as the Linux Qt whose tools (moc, rcc, uic) it uses,
# cross-built with the project's MinGW-w64 toolchain file. The result stays in a cache folder
# outside the clone, keyed by the Qt version and the toolchain; an interrupted build resumes.
# Prints the folder Qt is installed in on standard output, all else on standard error.
# With --si-esta it builds nothing, and prints the folder only if Qt is already built there.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
exec 3>&1 1>&2

"$raiz/scripts/setup.sh" g++-mingw-w64-x86-64-posix qt6-base-dev-tools

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
# Only what the program and its window tests use: Core, Gui, Widgets, PrintSupport, Test, the
# Windows platform plugin. Qt's own copies of the image, text and compression libraries. Debian
# strips the Wintab headers the tablet support needs.
opciones=(
    -static -release -xplatform win32-g++ -qt-host-path /usr
    -nomake examples -nomake tests
    -no-feature-sql -no-feature-network -no-dbus -no-opengl
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent
    -qt-zlib -qt-pcre -qt-libpng -qt-harfbuzz -qt-freetype -no-libjpeg -no-icu
)
# The toolchain files are copied into the cache, so the installed Qt, which refers to them by
# path, outlives the clone; a change in them, in the compiler or in the options above makes a
# new cache entry.
huella=$( (cat "$raiz"/toolchains/mingw-w64*.cmake; x86_64-w64-mingw32-g++-posix --version
    echo "${opciones[*]}") | sha256sum | cut -c1-12)
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarelmo/qt-${version//[^A-Za-z0-9.+-]/_}-mingw-w64-x86_64-$huella"
prefijo="$cache/instalado"
if [ -f "$prefijo/.completo" ]; then
    echo "$prefijo" >&3
    exit 0
elif [ "${1:-}" = --si-esta ]; then
    exit 0
fi

"$raiz/scripts/fuentes-debian.sh"

mkdir -p "$cache/toolchains" "$cache/fuente"
cp "$raiz"/toolchains/mingw-w64*.cmake "$cache/toolchains/"
fuente=$(find "$cache/fuente" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*' | head -n 1)
if [ -z "$fuente" ] || [ ! -f "$fuente/.completa" ]; then
    rm -rf "$cache/fuente" && mkdir -p "$cache/fuente"
    (cd "$cache/fuente" && apt-get source --only-source "qt6-base=$version")
    fuente=$(find "$cache/fuente" -maxdepth 1 -mindepth 1 -type d -name 'qt6-base-*')
    touch "$fuente/.completa"
fi

echo "Building Qt $version for Windows in $cache."
echo "The first build takes half an hour to an hour on 2 cores, and 2 GB of disk while it runs;"
echo "an interrupted build goes on where it stopped. Progress follows."
inicio=$SECONDS
compilacion="$cache/compilacion"
if [ ! -f "$compilacion/build.ninja" ]; then
    rm -rf "$compilacion" && mkdir -p "$compilacion"
    (cd "$compilacion" && "$fuente/configure" -prefix "$prefijo" "${opciones[@]}" \
        -- -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$cache/toolchains/mingw-w64-x86_64.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
fi
cmake --build "$compilacion"
cmake --install "$compilacion"
touch "$prefijo/.completo"
# The build folder is no longer needed once Qt is installed.
rm -rf "$compilacion"
echo "Qt for Windows is built; this run took $(((SECONDS - inicio) / 60)) minutes."
echo "$prefijo" >&3
