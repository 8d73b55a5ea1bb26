/*
 * Turns quotes into the texts and values the book's tables hold, and turns rows read back into
 * typed values. Reading goes through Entero, Real, Texto and Fecha, which take a column that may
 * be null; the number and date readers throw ErrorBase with Causa::Datos for what they refuse, and
 * the row builders rest on them. Writing goes the other way through ValoresLinea, whose order has
 * to match ColumnasLinea. The search helpers share Pliega, so stored and typed text are folded
 * alike before they are compared. No state is kept between calls.
 */
#include "libro/filas.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "cotizacion/campos.h"
#include "libro/texto.h"
#include "numeros/unidades.h"

namespace libro {
namespace {

using cotizacion::Cotizacion;
using cotizacion::DatosCotizacion;

// Indexed by the numeric value of Estado, so the order here must follow the enum. Vencida stays
// last because LeeEstado leaves out the last entry.
constexpr std::array<std::u16string_view, 5> NombresEstado{u"Borrador", u"Enviada", u"Aceptada",
                                                           u"Rechazada", u"Vencida"};

}  // namespace

std::u16string_view NombreEstado(Estado estado) {
    return NombresEstado[static_cast<std::size_t>(estado)];
}

// A state as the book keeps it; nothing for a text that is not one of the four kept.
std::optional<Estado> LeeEstado(const std::string& texto) {
    // The bound stops one short of the end: with five names, indexes 0 to 3 are tried. "Vencida"
    // therefore gives nothing, since it is worked out from dates and not kept as a state.
    for (std::size_t cual = 0; cual + 1 < NombresEstado.size(); ++cual) {
        if (DeUtf8(texto) == NombresEstado[cual]) {
            return static_cast<Estado>(cual);
        }
    }
    return std::nullopt;
}

std::string TextoEstado(Estado estado) {
    return Utf8(NombreEstado(estado));
}

// A whole number the book holds; a damaged one is refused as data.
std::int64_t Entero(const std::optional<std::string>& texto) {
    // A null column is refused. from_chars reports where it stopped, and that must be the end of
    // the text: "12" gives 12, while "12x" stops at the x and throws.
    std::int64_t valor = 0;
    if (!texto || std::from_chars(texto->data(), texto->data() + texto->size(), valor).ptr !=
                      texto->data() + texto->size()) {
        throw ErrorBase(Causa::Datos, "un número entero del libro no se puede leer");
    }
    return valor;
}

// The same end-of-text check as Entero, for fractions. from_chars expects a point as decimal mark
// whatever the locale, so a book reads alike on differently configured machines.
double Real(const std::optional<std::string>& texto) {
    double valor = 0;
    if (!texto || std::from_chars(texto->data(), texto->data() + texto->size(), valor).ptr !=
                      texto->data() + texto->size()) {
        throw ErrorBase(Causa::Datos, "un número del libro no se puede leer");
    }
    return valor;
}

// A null column and an empty one both come back as empty text; callers that must tell them apart
// can't use this.
std::u16string Texto(const std::optional<std::string>& texto) {
    return texto ? DeUtf8(*texto) : std::u16string();
}

std::chrono::year_month_day Fecha(const std::optional<std::string>& texto) {
    const auto fecha = cotizacion::LeeFecha(Texto(texto));
    if (!fecha) {
        throw ErrorBase(Causa::Datos, "una fecha del libro no se puede leer");
    }
    return *fecha;
}

std::string TextoFecha(std::chrono::year_month_day fecha) {
    return Utf8(cotizacion::TextoFecha(fecha));
}

// The index found is the unit's number in the program, so reordering SimbolosPeso changes numbers
// but not books, which keep the symbol.
int UnidadDeSimbolo(const std::u16string& simbolo) {
    const auto& simbolos = numeros::SimbolosPeso;
    const auto encontrado = std::find(simbolos.begin(), simbolos.end(), simbolo);
    if (encontrado == simbolos.end()) {
        throw ErrorBase(Causa::Datos, "la unidad de peso de una cotización no es del programa");
    }
    return static_cast<int>(encontrado - simbolos.begin());
}

// "2026-0001": the year and the quote's place in it, four figures at least.
std::u16string NumeroDe(std::int64_t anio, std::int64_t secuencia) {
    // Zeros are put in front up to four figures: 7 becomes "0007", while 12345 already has five
    // and gets none, so numbers grow wider past 9999.
    std::string cifras = std::to_string(secuencia);
    cifras.insert(0, cifras.size() < 4 ? 4 - cifras.size() : 0, '0');
    return DeUtf8(std::to_string(anio) + "-" + cifras);
}

// A LIKE pattern that finds `texto` anywhere, its own "%", "_" and "\" taken as they are.
std::string Patron(std::u16string_view texto) {
    // Folded first, then escaped, so that the escapes are added to the final text. A folded "10%"
    // becomes "%10\%%". The query must say ESCAPE '\' for the backslashes to work.
    std::string patron = "%";
    for (const char letra : Pliega(texto)) {
        if (letra == '%' || letra == '_' || letra == '\\') {
            patron += '\\';
        }
        patron += letra;
    }
    return patron + "%";
}

// A text sort in byte order on both engines: PostgreSQL's would follow the server's locale.
std::string PorBytes(const Conexion& conexion, const std::string& expresion) {
    return conexion.Cual() == Motor::Postgres ? expresion + " COLLATE \"C\"" : expresion;
}

// The list order is the contract with ColumnasLinea: 31 values for 31 columns, with espesores
// going to medida4 and medida5. A field added here needs its place there and in CamposDeFila too.
std::vector<Valor> ValoresLinea(const cotizacion::CamposLinea& campos) {
    std::vector<Valor> valores;
    for (const std::u16string* campo : {&campos.material,     &campos.uns,
                                        &campos.wnr,          &campos.pesoEspecifico,
                                        &campos.forma,        &campos.medidas[0],
                                        &campos.unidades[0],  &campos.medidas[1],
                                        &campos.unidades[1],  &campos.medidas[2],
                                        &campos.unidades[2],  &campos.nominal,
                                        &campos.cedula,       &campos.diametroExterior,
                                        &campos.espesor,      &campos.piezas,
                                        &campos.precio,       &campos.gramos,
                                        &campos.base,         &campos.cortes,
                                        &campos.precioCorte,  &campos.descuento,
                                        &campos.nota,         &campos.designacion,
                                        &campos.espesores[0], &campos.unidadesEspesores[0],
                                        &campos.espesores[1], &campos.unidadesEspesores[1],
                                        &campos.radios[0],    &campos.radios[1],
                                        &campos.radios[2]}) {
        valores.emplace_back(Utf8(*campo));
    }
    return valores;
}

// Reads by position, one column per call of siguiente, so the statements must keep the order of
// ColumnasLinea. Swapping two of them would exchange fields silently, as they are all texts.
cotizacion::CamposLinea CamposDeFila(const Fila& fila) {
    std::size_t columna = 0;
    const auto siguiente = [&] { return Texto(fila.at(columna++)); };
    cotizacion::CamposLinea campos;
    campos.material = siguiente();
    campos.uns = siguiente();
    campos.wnr = siguiente();
    campos.pesoEspecifico = siguiente();
    campos.forma = siguiente();
    for (std::size_t ranura = 0; ranura < 3; ++ranura) {
        campos.medidas[ranura] = siguiente();
        campos.unidades[ranura] = siguiente();
    }
    campos.nominal = siguiente();
    campos.cedula = siguiente();
    campos.diametroExterior = siguiente();
    campos.espesor = siguiente();
    campos.piezas = siguiente();
    campos.precio = siguiente();
    campos.gramos = siguiente();
    campos.base = siguiente();
    campos.cortes = siguiente();
    campos.precioCorte = siguiente();
    campos.descuento = siguiente();
    campos.nota = siguiente();
    campos.designacion = siguiente();
    for (std::size_t espesor = 0; espesor < 2; ++espesor) {
        campos.espesores[espesor] = siguiente();
        campos.unidadesEspesores[espesor] = siguiente();
    }
    for (std::u16string& radio : campos.radios) {
        radio = siguiente();
    }
    return campos;
}

// What the list's search looks in: the number, customer, reference and each line's material
// with its UNS, folded.
std::string Busqueda(const DatosCotizacion& datos, const Cotizacion& cotizacion) {
    std::u16string texto = datos.numero + u'\n' + datos.cliente + u'\n' + datos.referenciaCliente;
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        const auto& material = cotizacion.Linea(fila).material;
        texto += u'\n' + material.nombre + u' ' + material.uns;
    }
    return Pliega(texto);
}

std::string ClaveFiscal(std::u16string_view identificacion) {
    // Folding comes before the separators go. A text made of separators alone ends up empty, which
    // Busca tests for before it builds a pattern.
    std::string clave = Pliega(identificacion);
    std::erase_if(clave, [](char letra) { return letra == '-' || letra == '.' || letra == ' '; });
    return clave;
}

// Positions follow the SELECT lists in UltimoPrecio and ListaDePrecios; the date at index 6 throws
// if it can't be read.
PrecioRegistrado PrecioDeFila(const Fila& fila) {
    return {Texto(fila.at(0)), Texto(fila.at(1)), Texto(fila.at(2)), Texto(fila.at(3)),
            Texto(fila.at(4)), Texto(fila.at(5)), Fecha(fila.at(6)), Texto(fila.at(7))};
}

}  // namespace libro
