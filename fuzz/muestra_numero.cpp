// Showing any double (NaN, infinities and subnormals included) as the program does: "%10.3f" for
// results, "%5.2f" for specific weights and walls, under both decimal separators. The text fills
// at least its width and keeps to the longest a double can give; a finite value reads back with
// LeeNumero to within half its last shown digit (or the 18th significant digit, when that one is
// coarser), and one that reads back as zero carries no minus sign.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "comun.h"
#include "numeros/numeros.h"

namespace {

// A sign, 18 digits, the separator, and then three decimals below 10^18 or, from there up,
// "E" and a three-digit exponent.
constexpr std::size_t LargoMaximo = 24;

void CompruebaTexto(double valor, int ancho, int decimales, char16_t separador) {
    const std::u16string texto = numeros::MuestraNumero(valor, ancho, decimales, separador);
    fuzz::Exige(texto.size() >= static_cast<std::size_t>(ancho), "the text fills its width");
    fuzz::Exige(texto.size() <= std::max<std::size_t>(ancho, LargoMaximo),
                "the text keeps to the longest a double gives");
    if (!std::isfinite(valor)) {
        return;
    }
    const auto leido = numeros::LeeNumero(texto, separador);
    fuzz::Exige(leido.has_value(), "a finite value shows as a number LeeNumero reads");
    const long double error = std::fabs(*leido - static_cast<long double>(valor));
    const long double tolerancia =
        0.5L * std::pow(10.0L, -decimales) + std::fabs(static_cast<long double>(valor)) * 1e-17L;
    fuzz::Exige(error <= tolerancia, "the text reads back to within its last shown digit");
    fuzz::Exige(*leido != 0 || texto.find(u'-') == std::u16string::npos,
                "a value shown as zero has no sign");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t tamanio) {
    // The first eight bytes are the double's bits; a shorter input is padded with zeros.
    unsigned char bits[sizeof(double)] = {};
    std::memcpy(bits, datos, std::min(tamanio, sizeof bits));
    double valor = 0;
    std::memcpy(&valor, bits, sizeof valor);
    for (const char16_t separador : {u'.', u','}) {
        CompruebaTexto(valor, 10, 3, separador);
        CompruebaTexto(valor, 5, 2, separador);
    }
    return 0;
}
