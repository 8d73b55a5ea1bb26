// The check digit of a CUIT or CUIL, warned of and never refused: other tax numbers share the
// field.
#include "cotizacion/identificacion.h"

#include <gtest/gtest.h>

namespace cotizacion {
namespace {

TEST(AvisoCuit, SoloUnCuitConOtroDigitoVerificador) {
    const std::pair<std::u16string_view, std::optional<std::u16string>> casos[] = {
        {u"30-71234567-1", std::nullopt},
        {u"20 12345678 6", std::nullopt},
        {u"27.17254359.1", std::nullopt},
        {u"23000000000", std::nullopt},  // 11 - 0 is 11, whose digit is 0
        {u"30-71234567-8", u"El dígito verificador no corresponde (se esperaba 1)"},
        {u"20123456789", u"El dígito verificador no corresponde (se esperaba 6)"},
        {u"20-00000001-5",
         u"El dígito verificador no corresponde: ningún dígito es válido con el prefijo 20"},
        // Not a CUIT: a NIF, an RFC, too few digits, another prefix, other characters.
        {u"B12345678", std::nullopt},
        {u"XAXX010101000", std::nullopt},
        {u"30-7123456-1", std::nullopt},
        {u"40-71234567-8", std::nullopt},
        {u"30/71234567/8", std::nullopt},
        {u"", std::nullopt},
    };
    for (const auto& [texto, aviso] : casos) {
        EXPECT_EQ(AvisoCuit(texto), aviso) << std::string(texto.begin(), texto.end());
    }
}

}  // namespace
}  // namespace cotizacion
