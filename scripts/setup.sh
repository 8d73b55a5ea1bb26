#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Tarelmo need, and the
# further packages named as arguments. Skips apt entirely when every package is installed.
set -euo pipefail

paquetes=(
    g++ cmake ninja-build pkg-config ccache
    qt6-base-dev libgl-dev qt6-translations-l10n
    libxlsxwriter-dev
    libsqlite3-dev libpq-dev postgresql
    libgmp-dev
    libgtest-dev
    xvfb xauth fonts-liberation
    poppler-utils libreoffice-calc-nogui
    xdg-utils
    "$@"
)

faltan=()
for paquete in "${paquetes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquete" 2>/dev/null | grep -q 'install ok installed'; then
        faltan+=("$paquete")
    fi
done
[ ${#faltan[@]} -eq 0 ] && exit 0

echo "Installing: ${faltan[*]}"
if [ "$(id -u)" -ne 0 ]; then
    echo "Installing packages needs root: run this as root (or with sudo)." >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${faltan[@]}"
