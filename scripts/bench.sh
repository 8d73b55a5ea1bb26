#!/usr/bin/env bash
# Builds the benchmarks with the preset "bench" (Release, in build/bench) and runs them; arguments
# go to the benchmark program, e.g. --benchmark_filter=LeeNumero. Each benchmark runs beside its
# baseline; the start-up ones (BM_Arranque) start the program and a bare window, on the display
# there is or, without one, on a virtual one (Xvfb). Installs Google Benchmark first when it is
# missing.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
scripts/setup.sh libbenchmark-dev
cmake --workflow --preset bench

programa="$raiz/build/bench/bench/tarelmo_bench"
# Qt wants a private runtime folder; without one each started program warns on its output.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec scripts/xvfb.sh "$programa" "$@"
fi
exec "$programa" "$@"
