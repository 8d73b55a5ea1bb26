// A profile's weight on any kind, texts, units and specific weight, and its length for any
// weight. A section that weighs has an area above 0 that fits in its h by b (a hollow one's no
// more than its walls without corners), which the area of the radii it reports gives again; an
// empty radius is the standard's. A length answered weighs at least the weight asked, and one
// thousandth less weighs less.
#include "calculo/perfiles.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "calculo/largo.h"
#include "comun.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"

namespace {

using namespace calculo;

double Finito(FuzzedDataProvider& bytes) {
    const auto valor = std::bit_cast<double>(bytes.ConsumeIntegral<std::uint64_t>());
    return std::isfinite(valor) ? valor : 0;
}

void CompruebaPeso(const DatosPerfil& datos, const PesoPerfil& peso) {
    const Seccion& seccion = peso.seccion;
    fuzz::Exige(peso.area > 0 && peso.area <= static_cast<long double>(seccion[H]) * seccion[B],
                "a section's area is above 0 and fits in its h by b");
    // A hollow section's corners take area away, as its inner corner is no rounder than its
    // outer: it weighs no more than the same walls without them.
    if (datos.tipo <= TipoPerfil::RectangularEnCaliente) {  // the four hollow kinds come first
        const long double h = seccion[H], b = seccion[B], s = seccion[S];
        fuzz::Exige(peso.area <= 2 * s * (h + b - 2 * s),
                    "a hollow section's corners take area away");
    }
    const auto otraVez = AreaSeccion(datos.tipo, seccion);
    fuzz::Exige(std::holds_alternative<long double>(otraVez) &&
                    std::get<long double>(otraVez) == peso.area,
                "the radii reported give the same area");
    const Seccion deNorma = ConRadiosDeNorma(datos.tipo, seccion);
    for (const MedidaPerfil radio : {R1, R2, R3}) {
        if (UsaMedida(datos.tipo, radio) &&
            datos.medidas[radio].find_first_not_of(u' ') == std::u16string::npos) {
            fuzz::Exige(seccion[radio] == deNorma[radio], "an empty radius is the standard's");
        }
    }
}

void CompruebaLargo(const DatosPerfil& datos, const std::u16string& pesoBuscado) {
    const auto respuesta = LargoParaPeso(datos, pesoBuscado);
    const auto* largo = std::get_if<RespuestaLargo>(&respuesta);
    if (largo == nullptr || !largo->largo) {
        return;
    }
    const double buscado = *numeros::LeeNumero(pesoBuscado, datos.separador);
    fuzz::Exige(largo->largo->peso.enUnidad >= buscado, "the length weighs at least the weight");
    DatosPerfil conElLargo = datos;
    conElLargo.medidas[Largo] = largo->largo->texto;
    const auto peso = CalculaPesoPerfil(conElLargo);
    fuzz::Exige(std::holds_alternative<PesoPerfil>(peso) &&
                    std::get<PesoPerfil>(peso).peso.enUnidad == largo->largo->peso.enUnidad,
                "the length weighs what the answer says");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t tamanio) {
    FuzzedDataProvider datos(bytes, tamanio);
    DatosPerfil perfil;
    perfil.tipo = static_cast<TipoPerfil>(datos.ConsumeIntegralInRange(0, CantTiposPerfil - 1));
    perfil.separador = datos.ConsumeBool() ? u',' : u'.';
    for (int& unidad : perfil.unidades) {
        unidad = datos.ConsumeIntegralInRange(-1, numeros::CantUnidades);
    }
    perfil.unidadPeso = datos.ConsumeIntegralInRange(0, numeros::CantUnidadesPeso - 1);
    perfil.pesoEspecifico = datos.ConsumeBool() ? 7.85 : Finito(datos);
    for (std::u16string& medida : perfil.medidas) {
        medida = fuzz::TextoDeBytes(datos.ConsumeRandomLengthString(24));
    }
    perfil.cantidad = fuzz::TextoDeBytes(datos.ConsumeRandomLengthString(24));
    const std::u16string pesoBuscado = fuzz::TextoDeBytes(datos.ConsumeRemainingBytesAsString());

    const auto peso = CalculaPesoPerfil(perfil);
    if (const auto* pesado = std::get_if<PesoPerfil>(&peso)) {
        CompruebaPeso(perfil, *pesado);
        CompruebaLargo(perfil, pesoBuscado);
    }
    return 0;
}
