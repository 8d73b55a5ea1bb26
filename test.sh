#!/usr/bin/env bash
# Sets up what is missing, builds, and runs every test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")" && pwd)
"$raiz/scripts/setup.sh"
"$raiz/scripts/build.sh"
cd "$raiz/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure "$@"
