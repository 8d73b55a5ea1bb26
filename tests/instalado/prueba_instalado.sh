#!/usr/bin/env bash
# The Debian package end to end: builds it (the workflow preset "deb"), installs it on this
# machine with apt-get, checks the installed menu entry, AppStream record and package with
# desktop-file-validate, appstreamcli and lintian, uses the installed program under Xvfb as a
# person would (conduce.py), in the C locale and in es_AR.UTF-8, then removes the package and
# checks that nothing of it is left.
# Installing needs root: run as another user, it says so and leaves the test out.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/../.." && pwd)
paquete=tarelmo
entrada=/usr/share/applications/example.quarvanti.tarelmo.desktop
registro=/usr/share/metainfo/example.quarvanti.tarelmo.metainfo.xml

falla() {
    echo "FAILED: $*" >&2
    exit 1
}

if [ "$(id -u)" -ne 0 ]; then
    echo "Left out: installing the package needs root."
    exit 0
fi
if dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'ok installed'; then
    falla "$paquete is installed already: remove it (apt-get remove $paquete) so that this" \
        "test can install its own build and remove it again."
fi

# dpkg-shlibdeps (dpkg-dev) works out the package's dependencies; cpack finds the binaries to
# ask it about with file.
"$raiz/scripts/setup.sh" dpkg-dev file lintian desktop-file-utils appstream libglib2.0-bin \
    xdotool dbus at-spi2-core python3-pyatspi locales poppler-utils
# The Spanish locale conduce.py runs the program in, as a Spanish-speaking desk has it.
if ! locale -a | grep -qix 'es_AR.utf-\?8'; then
    localedef -i es_AR -f UTF-8 es_AR.UTF-8
fi
(cd "$raiz" && cmake --workflow --preset deb)
deb=$(ls -t "$raiz"/build/deb/tarelmo_*_amd64.deb | head -n 1)

echo "--- Installing $(basename "$deb")"
trap 'dpkg -r "$paquete" >/dev/null 2>&1 || true' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o Dpkg::Use-Pty=0 "$deb"
instalados=$(dpkg -L "$paquete")

echo "--- Checking the installed menu entry, AppStream record and the package"
desktop-file-validate "$entrada"
appstreamcli validate --no-net "$registro"
lintian --fail-on error,warning "$deb"
echo "desktop-file-validate, appstreamcli and lintian: no error, no warning"

echo "--- Using the installed program under Xvfb, by keyboard and mouse"
# The display, a D-Bus session and the accessibility bus that conduce.py reads the window
# through; the lines the session's services log are left out, and those Qt logs while the bus
# walks the file dialog's list of files.
XDG_RUNTIME_DIR=$(mktemp -d) "$raiz/scripts/xvfb.sh" \
    dbus-run-session -- /usr/bin/python3 "$raiz/tests/instalado/conduce.py" 2>&1 |
    sed -u '/^dbus-daemon\[/d; /^SpiRegistry daemon is running/d
            /^QAccessibleTable::child: Invalid index/d'

echo "--- Removing the package"
dpkg -r "$paquete"
if dpkg -L "$paquete" >/dev/null 2>&1; then
    falla "dpkg still lists files of $paquete after dpkg -r"
fi
while IFS= read -r ruta; do
    if [ -e "$ruta" ] && [ ! -d "$ruta" ]; then
        falla "$ruta is still there after dpkg -r"
    fi
done <<<"$instalados"
for carpeta in /usr/share/tarelmo /usr/share/doc/tarelmo; do
    [ ! -e "$carpeta" ] || falla "$carpeta is still there after dpkg -r"
done
echo "dpkg -r removed every file; dpkg -L lists nothing"
echo "The installed package: passed"
