// How the quotation given to a customer (the PDF and the workbook) reads where it differs from
// the quote window: the metres a per-metre price is billed on, a profile's dimensions without
// the radii its standard gives anyway, the file's default name, and the mail it goes out with.
#pragma once

#include <string>
#include <string_view>

#include "cotizacion/cotizacion.h"
#include "cotizacion/vendedor.h"

namespace cotizacion {

// Metres with no more decimals than needed, at most three, with `separador`: "60", "0,343".
std::u16string TextoMetros(long double metros, char16_t separador);

// A per-metre line's price with the metres it is billed on (Metros): "60 m × 28,50", the price's
// thousands grouped by `agrupador` (0: none); empty for a line without a price or priced per
// weight or piece.
std::u16string MetrosPorPrecio(const LineaCotizacion& linea, char16_t separador,
                               char16_t agrupador = 0);

// The line's dimensions as the Medidas cell gives them, less the radii a customer need not read:
// a profile of the catalogue (one with a designation) shows none, a typed one only those that
// differ from the standard's for its section (calculo::ConRadiosDeNorma).
std::u16string MedidasEnDocumento(const LineaCotizacion& linea, char16_t separador);

// The quotation's default file name with `extension` ("pdf", or ".pdf"): its number and
// customer, "2026-0001 Metalúrgica Núñez.pdf"; "Cotización Metalúrgica Núñez.pdf" without a
// number, "2026-0001.pdf" without a customer, "cotizacion.pdf" without either. Characters
// Windows does not take in a name are left out or replaced ("/" by "-"), leading and trailing
// dots and spaces are trimmed, and the customer is cut so that the name stays within
// LargoMaximoNombre characters.
inline constexpr std::size_t LargoMaximoNombre = 120;
std::u16string NombreDeArchivo(const DatosCotizacion& datos, std::u16string_view extension);

// The subject of the mail the quotation goes out with: "Cotización 2026-0001 — Quarvanti S.A.",
// without the number or the company where there is none.
std::u16string AsuntoDeCorreo(const DatosCotizacion& datos, const DatosVendedor& vendedor);

// The mail's short text: a greeting (to the customer's contact, where given), the quotation
// attached with its number and validity, and the salesperson's and the company's names.
std::u16string CuerpoDeCorreo(const DatosCotizacion& datos, const DatosVendedor& vendedor);

}  // namespace cotizacion
