#!/usr/bin/env bash
# Sets up what is missing, builds, and opens the calculator on the catalogues that ship with it.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/setup.sh"
"$raiz/scripts/build.sh"

programa="$raiz/build/ventana/tarelmo"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on. Run it under a virtual display:" >&2
    echo "    xvfb-run -a -s '-screen 0 1024x768x24' ./run.sh" >&2
    exit 1
fi
# The catalogues are found by bare name in the working folder.
cd "$raiz/build/ejecucion"
exec "$programa"
