// Loading the catalogues that ship with the program, each beside the bare read of its file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "catalogos/canios.h"
#include "catalogos/materiales.h"
#include "sistema/sistema.h"

namespace {

const std::filesystem::path CarpetaRecursos = TARELMO_RECURSOS;

// Times the whole load from the path to filled tables, so the disk read is part of the figure; the
// baseline below shows how much of it that read accounts for.
void BM_CargaMateriales(benchmark::State& estado) {
    const std::filesystem::path archivo = CarpetaRecursos / "Inicio.txt";
    for (auto _ : estado) {
        // Declared inside the loop so that each pass fills new tables instead of ones left by the
        // pass before; making and destroying them is timed too.
        catalogos::TablasMateriales tablas;
        if (!catalogos::CargaMateriales(archivo, u'.', tablas)) {
            estado.SkipWithError("Inicio.txt did not load");
            // SkipWithError only marks the run as failed and does not leave the loop, so the break
            // is needed.
            break;
        }
        benchmark::DoNotOptimize(tablas);
    }
}
BENCHMARK(BM_CargaMateriales);

void BM_CargaMateriales_Base_LeeArchivo(benchmark::State& estado) {
    const std::filesystem::path archivo = CarpetaRecursos / "Inicio.txt";
    for (auto _ : estado) {
        benchmark::DoNotOptimize(sistema::LeeArchivoCompartido(archivo));
    }
}
BENCHMARK(BM_CargaMateriales_Base_LeeArchivo);

// Works as BM_CargaMateriales does, on the pipe catalogue; compare it with its own baseline, since
// the two files differ.
void BM_CargaCanios(benchmark::State& estado) {
    const std::filesystem::path archivo = CarpetaRecursos / "Inicio2.txt";
    for (auto _ : estado) {
        catalogos::TablasCanios tablas;
        if (!catalogos::CargaCanios(archivo, u'.', tablas)) {
            estado.SkipWithError("Inicio2.txt did not load");
            break;
        }
        benchmark::DoNotOptimize(tablas);
    }
}
BENCHMARK(BM_CargaCanios);

void BM_CargaCanios_Base_LeeArchivo(benchmark::State& estado) {
    const std::filesystem::path archivo = CarpetaRecursos / "Inicio2.txt";
    for (auto _ : estado) {
        // Keeps the read's result in use, so the call cannot be dropped as having no effect.
        benchmark::DoNotOptimize(sistema::LeeArchivoCompartido(archivo));
    }
}
BENCHMARK(BM_CargaCanios_Base_LeeArchivo);

}  // namespace
