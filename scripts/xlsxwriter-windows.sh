#!/usr/bin/env bash
# Builds, once per machine, the static libxlsxwriter for 64-bit Windows that tarelmo.exe writes
# workbooks with, and the zlib it needs: Debian's own source packages, of the same versions as
# the Linux libxlsxwriter-dev and zlib1g-dev, cross-built with the project's MinGW-w64 toolchain
# file; libxlsxwriter with its bundled minizip and the patch beside this script. The result stays
# in a cache folder outside the clone, keyed by both versions, the toolchain, the options and the
# patch. Prints the folder they are installed in on standard output, all else on standard error.
# With --si-esta it builds nothing, and prints the folder only if they are already built there.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
exec 3>&1 1>&2

"$raiz/scripts/setup.sh" g++-mingw-w64-x86-64-posix libxlsxwriter-dev zlib1g-dev

version_xlsxwriter=$(dpkg-query -W -f='${source:Version}' libxlsxwriter-dev)
version_zlib=$(dpkg-query -W -f='${source:Version}' zlib1g-dev)
# Static, optimised, and as Debian builds it but for the system minizip and OpenSSL's MD5, which
# Windows lacks: libxlsxwriter's own copies instead.
opciones=(-DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF)
huella=$( (cat "$raiz"/toolchains/mingw-w64*.cmake "$raiz/scripts/xlsxwriter-windows.patch"
    x86_64-w64-mingw32-gcc-posix --version; echo "${opciones[*]}") | sha256sum | cut -c1-12)
nombre="xlsxwriter-$version_xlsxwriter-zlib-$version_zlib-mingw-w64-x86_64-$huella"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarelmo/${nombre//[^A-Za-z0-9.+-]/_}"
prefijo="$cache/instalado"
if [ -f "$prefijo/.completo" ]; then
    echo "$prefijo" >&3
    exit 0
elif [ "${1:-}" = --si-esta ]; then
    exit 0
fi

"$raiz/scripts/fuentes-debian.sh"

echo "Building libxlsxwriter $version_xlsxwriter and zlib $version_zlib for Windows in $cache."
# Everything but the source is made again from scratch: it takes about a minute.
rm -rf "$cache/compilacion" "$prefijo"
mkdir -p "$cache/toolchains" "$cache/fuente" "$cache/compilacion" "$prefijo/include" "$prefijo/lib"
cp "$raiz"/toolchains/mingw-w64*.cmake "$cache/toolchains/"
toolchain="$cache/toolchains/mingw-w64-x86_64.cmake"
if [ ! -f "$cache/fuente/.completa" ]; then
    rm -rf "$cache/fuente" && mkdir -p "$cache/fuente"
    (cd "$cache/fuente" && apt-get source --only-source \
        "libxlsxwriter=$version_xlsxwriter" "zlib=$version_zlib")
    patch -d "$cache"/fuente/libxlsxwriter-*/ -p1 <"$raiz/scripts/xlsxwriter-windows.patch"
    touch "$cache/fuente/.completa"
fi
fuente_zlib=$(echo "$cache"/fuente/zlib-*/)
fuente_xlsxwriter=$(echo "$cache"/fuente/libxlsxwriter-*/)

# zlib's static library alone, installed under the name every build looks for.
cmake -S "$fuente_zlib" -B "$cache/compilacion/zlib" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${opciones[@]}"
cmake --build "$cache/compilacion/zlib" --target zlibstatic
cp "$cache/compilacion/zlib/libzlibstatic.a" "$prefijo/lib/libz.a"
cp "$fuente_zlib/zlib.h" "$cache/compilacion/zlib/zconf.h" "$prefijo/include/"

cmake -S "$fuente_xlsxwriter" -B "$cache/compilacion/xlsxwriter" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${opciones[@]}" \
    -DCMAKE_INSTALL_PREFIX="$prefijo" \
    -DZLIB_INCLUDE_DIR="$prefijo/include" -DZLIB_LIBRARY="$prefijo/lib/libz.a"
cmake --build "$cache/compilacion/xlsxwriter"
cmake --install "$cache/compilacion/xlsxwriter"

rm -rf "$cache/compilacion"
touch "$prefijo/.completo"
echo "$prefijo" >&3
