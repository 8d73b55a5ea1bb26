#!/usr/bin/env bash
# Starts Wine's server for the Wine folder $WINEPREFIX and keeps it running, setting the folder
# up when it is new; "detiene" stops it. CTest runs it before and after the Windows tests, whose
# test presets set WINEPREFIX and Wine's other variables.
#
#   scripts/wine.sh inicia|detiene
set -euo pipefail
: "${WINEPREFIX:?set WINEPREFIX to the Wine folder}"
case "${1:-}" in
inicia)
    mkdir -p "$WINEPREFIX"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        echo "Setting up Wine's folder $WINEPREFIX (the first time only, a few seconds)."
    fi
    wineserver --persistent </dev/null >/dev/null 2>&1
    # Wine's own background processes start with the first program and keep its output open;
    # started here with none, they cannot keep a test's output open after the test has ended.
    wineboot </dev/null >/dev/null 2>&1
    ;;
detiene)
    wineserver --kill
    ;;
*)
    echo "usage: $0 inicia|detiene" >&2
    exit 2
    ;;
esac
