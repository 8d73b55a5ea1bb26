#!/usr/bin/env bash
# Runs a command on a virtual display of its own (Xvfb, 1024 x 768 in 24-bit colour), whatever
# display there is, so that the windows a test opens stay off the desk's screen.
#
#   scripts/xvfb.sh COMMAND [ARGUMENTS...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1024x768x24" "$@"
