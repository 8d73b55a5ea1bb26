// The calculate action, from entry texts to the result text, beside the same weight computed
// in plain double from values already in millimetres.
#include <benchmark/benchmark.h>

#include <array>
#include <numbers>
#include <string>
#include <utility>

#include "calculo/calculo.h"

namespace {

constexpr int FormaTubo = 11;
// FormaTubo is a bare position in FormasTipo, so a reordered table stops the build here instead of
// letting the tube benchmark time another shape.
static_assert(calculo::FormasTipo[FormaTubo] == calculo::TipoCalculo::Tubo);
constexpr int Mm = 0;
constexpr int M = 2;
constexpr int Kg = 0;
constexpr double GramosAKg = 0.001;

// Datos points at this entry with material 0; the baselines repeat 7.87 by hand, so the two must
// change together.
const std::array<double, 1> PesosEspecificos{7.87};  // carbon steel, g/cm3

// Ten pieces 6 m long in carbon steel, weighed in kilograms.
calculo::DatosCalculo Datos(int forma, std::u16string diametro, std::u16string pared) {
    calculo::DatosCalculo datos;
    // Same order as unidades below: diameter and wall in millimetres, then the length, 6 in
    // metres, which the baselines write as 6000.
    datos.medidas = {std::move(diametro), std::move(pared), u"6"};
    datos.unidades = {Mm, Mm, M};
    datos.cantidad = u"10";
    datos.forma = forma;
    datos.material = 0;
    datos.pesosEspecificos = PesosEspecificos;
    datos.unidadPeso = Kg;
    return datos;
}

void MideCalculaPeso(benchmark::State& estado, const calculo::DatosCalculo& datos) {
    const calculo::AvisoGeometria sinAviso;
    // One untimed call first, so that input giving no weight is reported as an error rather than
    // timed as a quick failure.
    if (!calculo::CalculaPeso(datos, sinAviso)) {
        estado.SkipWithError("the prepared data do not give a weight");
        return;
    }
    for (auto _ : estado) {
        benchmark::DoNotOptimize(calculo::CalculaPeso(datos, sinAviso));
    }
}

// The inputs of the plain-double baselines, already in millimetres.
struct Entrada {
    double diametro;
    double pared;
    double largo;
    double cantidad;
    double pesoEspecifico;
};

void BM_CalculaPeso_BarraRedonda(benchmark::State& estado) {
    MideCalculaPeso(estado, Datos(calculo::FormaBarraRedonda, u"25.4", u"0"));
}
BENCHMARK(BM_CalculaPeso_BarraRedonda);

void BM_CalculaPeso_BarraRedonda_Base_double(benchmark::State& estado) {
    Entrada e{25.4, 0, 6000, 10, 7.87};
    for (auto _ : estado) {
        // Makes the compiler treat e as possibly changed on each pass; otherwise it could work the
        // weight out once, or at compile time, and the loop would time nothing.
        benchmark::DoNotOptimize(e);
        const double area = e.diametro * e.diametro * std::numbers::pi / 4;
        // Dividing by 1000 turns mm3 into cm3, and the density then gives grams: 506.71 mm2 * 6000
        // * 10 / 1000 * 7.87 is about 239,267 g, or 239.27 kg.
        benchmark::DoNotOptimize(area * e.largo * e.cantidad / 1000 * e.pesoEspecifico * GramosAKg);
    }
}
BENCHMARK(BM_CalculaPeso_BarraRedonda_Base_double);

void BM_CalculaPeso_Tubo(benchmark::State& estado) {
    MideCalculaPeso(estado, Datos(FormaTubo, u"60.3", u"3.91"));
}
BENCHMARK(BM_CalculaPeso_Tubo);

void BM_CalculaPeso_Tubo_Base_double(benchmark::State& estado) {
    Entrada e{60.3, 3.91, 6000, 10, 7.87};
    for (auto _ : estado) {
        benchmark::DoNotOptimize(e);
        // The wall counts on both sides: 60.3 - 2 * 3.91 = 52.48 mm, leaving a ring of about 692.7
        // mm2 and a weight near 327.1 kg.
        const double interior = e.diametro - 2 * e.pared;
        const double area = (e.diametro * e.diametro - interior * interior) * std::numbers::pi / 4;
        benchmark::DoNotOptimize(area * e.largo * e.cantidad / 1000 * e.pesoEspecifico * GramosAKg);
    }
}
BENCHMARK(BM_CalculaPeso_Tubo_Base_double);

}  // namespace
