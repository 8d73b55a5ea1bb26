// The customer's tax number as a desk types it: an Argentine CUIT or CUIL has a check digit,
// which catches most slips of a finger; NIF and RFC share the field and are taken as written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cotizacion {

// For a text written as a CUIT or CUIL (eleven digits, a type prefix 20, 23, 24, 25, 26, 27, 30,
// 33 or 34, with or without dashes, dots or spaces) whose check digit is wrong, a warning that
// says so: "El dígito verificador no corresponde (se esperaba 1)". Nothing for a right one, or
// for any other text.
std::optional<std::u16string> AvisoCuit(std::u16string_view texto);

}  // namespace cotizacion
