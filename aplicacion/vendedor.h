// The seller's data of the documents: the distributor's built-in name and contact lines
// (ajustes::VendedorIncorporado, recursos/vendedor.h), overridden key by key by the files
// "vendedor.ini" an office's IT places where "libro.ini" goes (configuracion.h), the user's own
// winning, then the one beside the program, then /etc/tarelmo:
//
//   [empresa]
//   nombre=Quarvanti S.A.
//   cuit=30-71234567-9
//   condicion_iva=Responsable Inscripto
//   direccion=Av. Corrientes 1234, C1043 CABA
//   telefono=Tel. (011) 4555-0150
//   correo=ventas@quarvanti.example
//   web=https://www.quarvanti.example
//   logo=logo-quarvanti.png
//
//   [vendedor]
//   nombre=Juan Pérez
//   correo=jperez@quarvanti.example
//
// The files are read when a document is made or the seller's dialog opens, never at start-up.
#pragma once

#include <QString>
#include <optional>

#include "cotizacion/vendedor.h"

namespace aplicacion {

// The seller's data now: each key from the first file of the three that holds it (an empty
// value included), the built-in value where none does. A logo is a picture file, named
// relative to the file that names it or with its whole path; one that cannot be read as a
// picture counts as not given.
cotizacion::DatosVendedor DatosDelVendedor();

// Writes the salesperson's name and e-mail into the user's own vendedor.ini, creating its
// folder, and leaves the file's other keys as they are; an empty one is taken out of it, so that
// the machine's, if any, applies again. Nothing when written; otherwise a sentence naming the
// file.
std::optional<QString> GuardaVendedorDelUsuario(const QString& nombre, const QString& correo);

}  // namespace aplicacion
