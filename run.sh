#!/usr/bin/env bash
# Sets up what is missing, builds, and opens the calculator on the catalogues that ship with it.
# The build is the CMake preset "linux" (CMakePresets.json), in build/linux.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
cd "$raiz"
scripts/setup.sh
cmake --preset linux
cmake --build --preset linux

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display to open the window on. Run it on a virtual one:" >&2
    echo "    scripts/xvfb.sh ./run.sh" >&2
    exit 1
fi
# The catalogues are found by bare name in the working folder.
cd build/linux/ejecucion
exec ../ventana/tarelmo
