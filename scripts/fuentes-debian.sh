#!/usr/bin/env bash
# Makes Debian's source packages of this release known to apt, through a sources file of the
# project's own, so that the Windows builds can take their libraries' source with apt-get source;
# and installs dpkg-dev, which unpacks them. Nothing happens where both are there already.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)

fuentes=/etc/apt/sources.list.d/tarelmo-fuentes.sources
if [ ! -f "$fuentes" ]; then
    if [ "$(id -u)" -ne 0 ]; then
        echo "Adding Debian's source packages to apt needs root: run this as root." >&2
        exit 1
    fi
    . /etc/os-release
    cat >"$fuentes" <<FIN
# Added by Tarelmo's scripts/fuentes-debian.sh: Debian's source packages, for the Windows builds.
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $VERSION_CODENAME $VERSION_CODENAME-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: $VERSION_CODENAME-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
FIN
    apt-get update -q
fi

"$raiz/scripts/setup.sh" dpkg-dev
