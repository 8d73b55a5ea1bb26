#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, AddressSanitizer and UndefinedBehaviorSanitizer) in
# build/fuzz, then runs each for SECONDS (default 60), starting from its seeds and from the corpus
# that earlier runs left in build/fuzz/corpus/. With --semillas instead, runs each briefly over its
# seeds: the regression check of ./test.sh. Installs clang first when it is missing.
# Exits non-zero on any finding and says which file holds the input that shows it.
#
#   scripts/fuzz.sh [SECONDS]
#   scripts/fuzz.sh --semillas
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
compilacion="$raiz/build/fuzz"
"$raiz/scripts/setup.sh" clang libclang-rt-dev llvm

if [ ! -f "$compilacion/build.ninja" ]; then
    cmake -S "$raiz" -B "$compilacion" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DTARELMO_FUZZ=ON -DTARELMO_VENTANA=OFF
fi
cmake --build "$compilacion" --target fuzz

if [ "${1:-}" = --semillas ]; then
    exec ctest --test-dir "$compilacion" -L fuzz --output-on-failure
fi

segundos=${1:-60}
if ! [[ "$segundos" =~ ^[0-9]+$ ]] || [ "$segundos" -eq 0 ]; then
    echo "usage: $0 [SECONDS] | --semillas" >&2
    exit 2
fi
# The file targets rewrite their file for every input: in memory, as on disk that is far slower.
if [ -d /dev/shm ]; then
    export TMPDIR=/dev/shm
fi
hallazgos="$compilacion/hallazgos"
mkdir -p "$hallazgos"

resumen=()
encontrados=0
for lista in "$compilacion"/fuzz/*.semillas; do
    nombre=$(basename "$lista" .semillas)
    corpus="$compilacion/corpus/$nombre"
    registro="$hallazgos/$nombre.log"
    mkdir -p "$corpus"
    echo "=== $nombre: ${segundos} s (log in $registro) ==="
    estado=0
    "$compilacion/fuzz/${nombre}_fuzz" -max_total_time="$segundos" -timeout=10 \
        -print_final_stats=1 -dict="$raiz/fuzz/tarelmo.dict" \
        -artifact_prefix="$hallazgos/$nombre-" -seed_inputs=@"$lista" "$corpus" \
        2>"$registro" || estado=$?
    if [ "$estado" -eq 0 ]; then
        # libFuzzer's closing status line: "#RUNS DONE cov: ... ft: ... corp: ... exec/s: ...".
        final=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$registro" | tail -n 1 | tr -s '[:space:]' ' ')
        echo "$final"
        resumen+=("$nombre: no finding; $final")
    else
        encontrados=$((encontrados + 1))
        tail -n 40 "$registro"
        entrada=$(sed -n 's/.*Test unit written to \(.*\)$/\1/p' "$registro" | tail -n 1)
        resumen+=("$nombre: FINDING (exit $estado); input in ${entrada:-(none, see $registro)}")
        resumen+=("    replay: $compilacion/fuzz/${nombre}_fuzz ${entrada:-}")
    fi
done

echo "=== Fuzzing, ${segundos} s a target (#RUNS: executions; cov: code edges covered) ==="
printf '%s\n' "${resumen[@]}"
[ "$encontrados" -eq 0 ]
