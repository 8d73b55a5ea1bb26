#!/usr/bin/env bash
# Builds the Debian package build-deb/tarelmo_<version>_amd64.deb: the program built for /usr,
# with its catalogues, icon, menu entry and manual page, packed by cpack. Install it with
# apt-get install ./build-deb/tarelmo_<version>_amd64.deb
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies; cpack finds the binaries
# to ask it about with file.
"$raiz/scripts/setup.sh" dpkg-dev file

destino="$raiz/build-deb"
if [ ! -f "$destino/build.ninja" ]; then
    # Only what the package holds is built here, not the tests.
    # With the hardening flags Debian builds its own packages with.
    export DEB_BUILD_MAINT_OPTIONS=hardening=+all
    CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
        LDFLAGS=$(dpkg-buildflags --get LDFLAGS) \
        cmake -S "$raiz" -B "$destino" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON
fi
cmake --build "$destino" --target tarelmo documentos_paquete
(cd "$destino" && cpack)
ls -l "$destino"/tarelmo_*_amd64.deb
