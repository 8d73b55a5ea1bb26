// Who sends a quotation: the company (its name, CUIT, IVA condition, address, contact lines and
// logo) and the salesperson (name and e-mail), as the letterhead and the seller's block of the
// document show them. The core knows no defaults: the program fills them in with the
// distributor's built-in values before a site's settings file overrides them (aplicacion/
// vendedor.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cotizacion {

struct DatosVendedor {
    std::u16string empresa;       // the company's name, at the head of the letterhead
    std::u16string cuit;          // the company's tax number
    std::u16string condicionIva;  // "Responsable Inscripto"
    std::u16string direccion;     // one line, or several separated by line ends
    std::u16string telefono;      // the telephone line, as the letterhead shows it
    std::u16string correo;        // the company's e-mail
    std::u16string web;           // its web address
    std::u16string logo;          // a picture file's path; empty for the shipped logo
    std::u16string nombreVendedor;
    std::u16string correoVendedor;
    bool operator==(const DatosVendedor&) const = default;
};

// The letterhead's contact lines under the company's name: the telephone line, the e-mail and
// the web address, those given. The web address shows without "http://" or "https://" and its
// final "/", and not at all when the telephone line already names it ("Tel. 4555-0150 -
// www.quarvanti.example").
std::vector<std::u16string> LineasDeContacto(const DatosVendedor& vendedor);

// Whether a text looks like an e-mail address: one "@" with a name before it and a domain with
// a dot after it, neither starting nor ending with the dot, no spaces, no characters a mail
// program would take for a separator (",", ";", "<", ">", quotes, brackets). Nothing more is
// checked: only the mail server knows whether the address exists.
bool PareceCorreo(std::u16string_view texto);

}  // namespace cotizacion
