// The quote's CSV file on disk: written as UTF-8 with a byte-order mark, whole or not at all,
// and read back.
#pragma once

#include <QString>
#include <variant>

#include "cotizacion/csv.h"

namespace ventanacotizacion {

// False when the file could not be written; a file already there is then left as it was.
bool GuardaCsv(const QString& ruta, const cotizacion::Cotizacion& cotizacion,
               char16_t separadorDecimal);

// The file could not be opened or read at all.
struct SinAcceso {};

// The list the file holds, or why it cannot be opened: a file that is not UTF-8 text, or one
// that cotizacion::LeeCsv refuses.
std::variant<cotizacion::CsvLeido, cotizacion::CsvRechazado, SinAcceso> AbreCsv(
    const QString& ruta);

}  // namespace ventanacotizacion
