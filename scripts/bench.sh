#!/usr/bin/env bash
# Builds the benchmarks in build/bench (Release) and runs them; arguments go to the benchmark
# program, e.g. --benchmark_filter=LeeNumero. Each benchmark runs beside its baseline; the
# start-up ones (BM_Arranque) start the program and a bare window, on the display there is or,
# without one, on a virtual one (Xvfb). Installs Google Benchmark first when it is missing.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/setup.sh" libbenchmark-dev

cmake -S "$raiz" -B "$raiz/build/bench" -G Ninja \
    -DTARELMO_BENCH=ON -DTARELMO_VENTANA=ON -DCMAKE_BUILD_TYPE=Release
cmake --build "$raiz/build/bench" --target tarelmo_bench
programa="$raiz/build/bench/bench/tarelmo_bench"
# Qt wants a private runtime folder; without one each started program warns on its output.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR="/tmp/runtime-$(id -u)"
    mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    exec xvfb-run -a -s '-screen 0 1024x768x24' "$programa" "$@"
fi
exec "$programa" "$@"
