#!/usr/bin/env bash
# Runs the Windows builds' tests under Wine, on the display it is given (scripts/windows.sh
# starts it under Xvfb): the core's tests, and the window tests when the program was built with
# Qt for Windows. Arguments: the build/windows folder, Qt's folder or "", then ctest's arguments.
set -euo pipefail
destino=$1
qt=$2
shift 2

# Wine keeps its state here, quietly, and writes no menus or settings into the user's home.
# It runs in the C locale, whose ANSI code page is 1252.
export WINEPREFIX="$destino/wine"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
export LC_ALL=C
# Wine hands no QT_ variable of Linux to a Windows program (it takes WINEQT_ ones instead), so
# the window tests run on Qt's own Windows platform; and their output goes to the console, not
# to the debugger, as Qt Test does on Windows when no console is attached.
export WINEQT_FORCE_STDERR_LOGGING=1
# One Wine server for the whole run, so that each test program starts in a fraction of a second.
mkdir -p "$WINEPREFIX"
wineserver --persistent
trap 'wineserver --kill' EXIT
# Wine's own background processes start with the first program and keep its output open; started
# here with none, they cannot keep a test's output open and CTest waiting after the test has ended.
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Setting up Wine's folder (the first time only, a few seconds)."
fi
wineboot </dev/null >/dev/null 2>&1

fallos=0
ctest --test-dir "$destino/x86_64/nucleo" --output-on-failure "$@" || fallos=1
if [ -n "$qt" ]; then
    echo "=== Windows: the window tests, with Qt for Windows from $qt ==="
    ctest --test-dir "$destino/x86_64/programa" --output-on-failure \
        -E '^(sistema|calculo|catalogos)[.]' "$@" || fallos=1
else
    echo "=== Windows: the window program and its tests left out: this machine has no Qt for"
    echo "    Windows (scripts/qt-windows.sh builds it once, in about half an hour) ==="
fi
exit $fallos
