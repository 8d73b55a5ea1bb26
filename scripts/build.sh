#!/usr/bin/env bash
# Configures (once) and builds the whole project in build/.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
if [ ! -f "$raiz/build/build.ninja" ]; then
    cmake -S "$raiz" -B "$raiz/build" -G Ninja
fi
cmake --build "$raiz/build"
