#!/usr/bin/env bash
# Builds the benchmarks in build/bench (Release, without the window) and runs them; arguments go
# to the benchmark program, e.g. --benchmark_filter=LeeNumero. Each benchmark runs beside its
# baseline. Installs Google Benchmark first when it is missing.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
"$raiz/scripts/setup.sh" libbenchmark-dev

cmake -S "$raiz" -B "$raiz/build/bench" -G Ninja \
    -DTARELMO_BENCH=ON -DTARELMO_VENTANA=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build "$raiz/build/bench" --target tarelmo_bench
"$raiz/build/bench/bench/tarelmo_bench" "$@"
