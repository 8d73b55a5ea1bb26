#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang, AddressSanitizer and UndefinedBehaviorSanitizer) with
# the preset "fuzz", in build/fuzz, then runs each for SECONDS (default 60), starting from its
# seeds and from the corpus that earlier runs left in build/fuzz/corpus/. Installs clang first
# when it is missing. Exits non-zero on any finding and says which file holds the input that
# shows it. (The brief run over the seeds that ./test.sh makes is the workflow preset "fuzz".)
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
compilacion="$raiz/build/fuzz"
scripts/setup.sh clang libclang-rt-dev llvm
cmake --preset fuzz
cmake --build --preset fuzz

segundos=${1:-60}
if ! [[ "$segundos" =~ ^[0-9]+$ ]] || [ "$segundos" -eq 0 ]; then
    echo "usage: $0 [SECONDS]" >&2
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
