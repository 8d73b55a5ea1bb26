// Reading and showing numbers, each beside the C library call that does the nearest job. The
// baselines run in the C locale and serve only as a yardstick.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "numeros/numeros.h"

namespace {

// Typical entries and catalogue fields, in the calculator's text and as plain ASCII.
constexpr std::array<std::u16string_view, 6> Textos{
    u"12.5", u" 1e3 ", u"2.5E-1", u"0.0022048", u"304.794", u"7850",
};
constexpr std::array<const char*, 6> TextosAscii{
    "12.5", " 1e3 ", "2.5E-1", "0.0022048", "304.794", "7850",
};

// Typical results: weights in kilograms, grams and pounds.
constexpr std::array<double, 6> Valores{
    2.466, 394.584, 0.68, 7870.0, 12345.6789, -0.0004,
};

void BM_LeeNumero(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const std::u16string_view texto : Textos) {
            benchmark::DoNotOptimize(numeros::LeeNumero(texto, u'.'));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * Textos.size());
}
BENCHMARK(BM_LeeNumero);

void BM_LeeNumero_Base_strtold(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const char* texto : TextosAscii) {
            benchmark::DoNotOptimize(std::strtold(texto, nullptr));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * TextosAscii.size());
}
BENCHMARK(BM_LeeNumero_Base_strtold);

void BM_MuestraNumero(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const double valor : Valores) {
            benchmark::DoNotOptimize(numeros::MuestraNumero(valor, 10, 3, u'.'));
        }
    }
    estado.SetItemsProcessed(estado.iterations() * Valores.size());
}
BENCHMARK(BM_MuestraNumero);

void BM_MuestraNumero_Base_snprintf(benchmark::State& estado) {
    std::array<char, 64> texto{};
    for (auto _ : estado) {
        for (const double valor : Valores) {
            std::snprintf(texto.data(), texto.size(), "%10.3f", valor);
            benchmark::DoNotOptimize(texto);
        }
    }
    estado.SetItemsProcessed(estado.iterations() * Valores.size());
}
BENCHMARK(BM_MuestraNumero_Base_snprintf);

}  // namespace
