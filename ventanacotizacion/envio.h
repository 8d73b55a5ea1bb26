// "Enviar por correo…": the quotation exported as a PDF, as "Exportar PDF…" does, into a fresh
// temporary folder, and handed to the user's own mail program (sistema/correo.h) in a new
// message to the customer, with the quote's number in its subject; where no mail program takes
// it, a box says so and the PDF's folder opens, so that it can be attached by hand.
#pragma once

#include <QWidget>
#include <string>

#include "cotizacion/cotizacion.h"

namespace ventanacotizacion {

// Sends `cotizacion` from the seller the settings files name (aplicacion::DatosDelVendedor) to
// `correoCliente` (left out when it does not look like an e-mail address), its numbers with
// `separador`; the export's progress and the boxes show over `ventana`. The folder
// "tarelmo-correo-…" in the system's temporary folder stays for the mail program to read the PDF
// later; those of earlier sends older than a week are removed.
void EnviaPorCorreo(QWidget& ventana, const cotizacion::Cotizacion& cotizacion,
                    const std::u16string& correoCliente, char16_t separador);

}  // namespace ventanacotizacion
