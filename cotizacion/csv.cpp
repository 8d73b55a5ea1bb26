/*
 * Writes a quote as a CSV text and reads one back into a new quote, refusing the whole text at a
 * row it cannot take. EscribeCsv puts out the header's name and value rows, an empty row, the
 * table's header and a row per line. LeeCsv cuts the text into rows and finds the table's header,
 * which alone tells the field separator, the weight unit and the table's version. LeeArchivo then
 * reads the quote's header before the lines, because the currency settles their decimals. Weights
 * and amounts are worked out again, and lines that then differ are listed.
 */
#include "cotizacion/csv.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "calculo/tablas.h"
#include "cotizacion/campos.h"
#include "cotizacion/limites.h"
#include "cotizacion/moneda.h"
#include "cotizacion/textos.h"
#include "numeros/exacto.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"

namespace cotizacion {
namespace {

// Positions of the fields in a table row, unscoped so that they index a row directly. The order
// has to match Encabezados and the array EscribeCsv fills. A limit between two groups uses up no
// position: Gramos is 20, CamposAnteriores 21 and Base 21 again. So 21, 26 and 34 are the row
// sizes of the three versions, and new fields can go only after the last one.
enum Campo : std::size_t {
    Numero,
    Nombre,
    Uns,
    Wnr,
    PesoEspecifico,
    Forma,
    Medida1,
    Unidad1,
    Medida2,
    Unidad2,
    Medida3,
    Unidad3,
    Nominal,
    Cedula,
    DiametroExterior,
    Espesor,
    Piezas,
    Peso,
    Precio,
    Importe,
    Gramos,
    CamposAnteriores,  // files of earlier versions end here
    Base = CamposAnteriores,
    Cortes,
    PrecioCorte,
    Descuento,
    Nota,
    CamposSinPerfiles,  // files of the version before profiles end here
    Designacion = CamposSinPerfiles,
    Medida4,
    Unidad4,
    Medida5,
    Unidad5,
    Radio1,
    Radio2,
    Radio3,
    CantCampos,
};

// The versions of the file's table, the latest last: each adds fields at the end.
enum class Version {
    SoloPrecioPorPeso,  // a price per weight unit, named by it
    SinPerfiles,        // the price's basis, cuts, discount and note
    ConPerfiles,        // a profile's size, its s and t, and its radii
};
// The three headers have 21, 26 and 34 fields, so a row matches one version at most and the order
// here does not change what EncabezadoDeTabla finds.
constexpr std::array<Version, 3> Versiones{Version::ConPerfiles, Version::SinPerfiles,
                                           Version::SoloPrecioPorPeso};

// The size LeeArchivo demands of each row below the table's header. The switch has no default, so
// a compiler can warn when a new version is not handled; the return after it serves only a value
// outside the enumerators.
std::size_t CantidadDeCampos(Version version) {
    switch (version) {
        case Version::SoloPrecioPorPeso:
            return CamposAnteriores;
        case Version::SinPerfiles:
            return CamposSinPerfiles;
        case Version::ConPerfiles:
            return CantCampos;
    }
    return CantCampos;
}

// The table's header row with the weight unit named `unidad`, in the file version given.
std::vector<std::u16string> Encabezados(std::u16string_view unidad,
                                        Version version = Version::ConPerfiles) {
    // These texts are both written and compared whole by EncabezadoDeTabla, so changing one, even
    // an accent, makes files saved with the old text unrecognisable. With `unidad` "kg" the oldest
    // version heads its price "Precio por kg", while the later ones say "Precio", since their
    // basis has a column of its own.
    const bool anteriores = version == Version::SoloPrecioPorPeso;
    std::vector<std::u16string> encabezados{
        u"Nº",
        u"Material",
        u"UNS",
        u"W.Nr.",
        u"Peso específico (g/cm3)",
        u"Forma",
        u"Medida 1",
        u"Unidad 1",
        u"Medida 2",
        u"Unidad 2",
        u"Medida 3",
        u"Unidad 3",
        u"Medida nominal",
        u"Cédula",
        u"Diámetro exterior (mm)",
        u"Espesor (mm)",
        u"Piezas",
        EncabezadoPeso(unidad),
        anteriores ? std::u16string(u"Precio por ").append(unidad) : u"Precio",
        u"Importe",
        u"Peso exacto (g)",
    };
    if (!anteriores) {
        encabezados.insert(encabezados.end(),
                           {u"Base", u"Cortes", u"Precio por corte", u"Descuento (%)", u"Nota"});
    }
    if (version == Version::ConPerfiles) {
        encabezados.insert(encabezados.end(),
                           {u"Designación del perfil", u"Medida 4", u"Unidad 4", u"Medida 5",
                            u"Unidad 5", u"Radio 1 (mm)", u"Radio 2 (mm)", u"Radio 3 (mm)"});
    }
    return encabezados;
}

// The quote's header, a row each above the table: its name, then its value.
enum class DatoCabecera {
    // LeeArchivo casts an index in NombresCabecera to this enum, and ValoresCabecera fills its
    // array by the same order, so the three must change together.
    Numero,
    Revision,
    Fecha,
    Validez,
    Cliente,
    IdentificacionFiscal,
    Atencion,
    Correo,
    ReferenciaCliente,
    Moneda,
    Iva,
    CondicionPago,
    Entrega,
    Observaciones,
};
// A row's first field is compared whole with these names, accents and case included; a renamed one
// would be refused in files already saved as not being part of a quote.
constexpr std::array<std::u16string_view, 14> NombresCabecera{
    u"Cotización Nº",
    u"Revisión",
    u"Fecha",
    u"Validez (días)",
    u"Cliente",
    u"CUIT / NIF / RFC",
    u"Atención",
    u"Correo electrónico",
    u"Referencia del cliente",
    u"Moneda",
    u"IVA (%)",
    u"Condición de pago",
    u"Entrega",
    u"Observaciones",
};

// With a decimal comma the fields go between semicolons, so that 12,5 stays one field without
// quotes. LeeCsv relies on this pairing when it picks the decimal separator to try first.
char16_t SeparadorDeCampos(char16_t separadorDecimal) {
    return separadorDecimal == u',' ? u';' : u',';
}

using numeros::Exacto;
using numeros::IgualesEnQuinceCifras;
using numeros::LeeExacto;

std::u16string Entrecomillado(const std::u16string& campo, char16_t separador) {
    // Quotes are needed just for a field that holds the separator, a quote or a line end; others
    // go out as they are. With the inner quote doubled, a"b becomes "a""b", which Campos turns
    // back into a"b.
    if (campo.find_first_of(std::u16string{separador, u'"', u'\r', u'\n'}) ==
        std::u16string::npos) {
        return campo;
    }
    std::u16string texto = u"\"";
    for (const char16_t letra : campo) {
        texto += letra == u'"' ? u"\"\"" : std::u16string(1, letra);
    }
    return texto + u'"';
}

// The fields of one row: plain, or between double quotes with each quote inside doubled.
std::optional<std::vector<std::u16string>> Campos(std::u16string_view fila, char16_t separador) {
    // `posicion` stands at the start of a field at the top of each turn, and at the separator or
    // the end of the row after it. An empty row gives one empty field, and "a," gives two, "a" and
    // an empty one, because the step over the last separator leads to one more turn.
    std::vector<std::u16string> campos;
    std::size_t posicion = 0;
    while (true) {
        std::u16string campo;
        if (posicion < fila.size() && fila[posicion] == u'"') {
            for (++posicion;; ++posicion) {
                if (posicion >= fila.size()) {
                    return std::nullopt;  // no closing quote
                }
                if (fila[posicion] == u'"') {
                    // Two quotes in a row are one quote of the text: the first is stepped over
                    // here and the second by the loop. A single quote closes the field, and
                    // `posicion` is moved past it by hand since the break skips the loop's own
                    // step.
                    if (posicion + 1 < fila.size() && fila[posicion + 1] == u'"') {
                        campo += u'"';
                        ++posicion;
                    } else {
                        ++posicion;
                        break;
                    }
                } else {
                    campo += fila[posicion];
                }
            }
            if (posicion < fila.size() && fila[posicion] != separador) {
                return std::nullopt;  // text after the closing quote
            }
        } else {
            const std::size_t fin = std::min(fila.find(separador, posicion), fila.size());
            campo = fila.substr(posicion, fin - posicion);
            // A quote inside a field that did not start with one refuses the row. Entrecomillado
            // quotes such fields, so it never leaves one like this.
            if (campo.find(u'"') != std::u16string::npos) {
                return std::nullopt;
            }
            posicion = fin;
        }
        campos.push_back(std::move(campo));
        if (posicion >= fila.size()) {
            return campos;
        }
        ++posicion;  // the separator
    }
}

// A catalogue text as ComoTexto wrote it.
std::u16string DeTexto(std::u16string texto) {
    // Just one apostrophe is taken off, so a text that starts with two keeps the second. A text
    // without one passes unchanged, as in a file where it has been removed.
    if (!texto.empty() && texto.front() == u'\'') {
        texto.erase(0, 1);
    }
    return texto;
}

// The line a row of the file holds, or why it cannot stand in the quote; a row of a file of an
// earlier version has no terms but its price per weight, or no profile.
std::variant<LineaCotizacion, std::u16string> LeeLinea(const std::vector<std::u16string>& campos,
                                                       char16_t separadorDecimal, int unidadPeso,
                                                       int decimales) {
    // The row's size tells its version here, which holds because LeeArchivo has already compared
    // it with the version found in the header.
    const bool anteriores = campos.size() == CamposAnteriores;
    const auto campo = [&](Campo cual) {
        // Fields that a shorter row lacks read as empty instead of running past its end: in a row
        // of 26 fields, Designacion (26) and the ones after it are all empty.
        return cual < campos.size() ? campos[cual] : std::u16string();
    };
    // The row's number, weight and amount are left out: the number follows from the line's place
    // in the list, and LeeArchivo compares the other two with what the list works out. The weight
    // comes from the grams, not from the Peso column, which holds the figure as the list shows it.
    // Texts written through ComoTexto go through DeTexto; numbers and codes do not.
    CamposLinea leidos{
        .material = DeTexto(campo(Nombre)),
        .uns = DeTexto(campo(Uns)),
        .wnr = DeTexto(campo(Wnr)),
        .pesoEspecifico = campo(PesoEspecifico),
        .forma = campo(Forma),
        .medidas = {campo(Medida1), campo(Medida2), campo(Medida3)},
        .unidades = {campo(Unidad1), campo(Unidad2), campo(Unidad3)},
        .nominal = DeTexto(campo(Nominal)),
        .cedula = DeTexto(campo(Cedula)),
        .diametroExterior = campo(DiametroExterior),
        .espesor = campo(Espesor),
        .designacion = DeTexto(campo(Designacion)),
        .espesores = {campo(Medida4), campo(Medida5)},
        .unidadesEspesores = {campo(Unidad4), campo(Unidad5)},
        .radios = {campo(Radio1), campo(Radio2), campo(Radio3)},
        .piezas = campo(Piezas),
        .precio = campo(Precio),
        .gramos = campo(Gramos),
        .base = campo(Base),
        .cortes = campo(Cortes),
        .precioCorte = campo(PrecioCorte),
        .descuento = campo(Descuento),
        .nota = DeTexto(campo(Nota)),
    };
    // Rows of 21 fields have no columns for basis, cuts, discount and note, so the last argument
    // tells LineaDeCampos that only a price per weight was given. Rows of 26 count as complete and
    // merely have empty profile fields.
    return LineaDeCampos(leidos, separadorDecimal, unidadPeso, decimales,
                         anteriores ? Terminos::SoloPrecioPorPeso : Terminos::Todos);
}

// Whether a column the file has for the spreadsheet shows what the list shows for the line:
// both empty, or the same number in fifteen figures.
bool MuestraLoMismo(const std::u16string& enArchivo, char16_t separadorDecimal,
                    const std::u16string& enLista) {
    // An empty cell equals only another empty one, so an amount missing on one side counts as a
    // difference. The numbers are compared by value, not as text: "12,50" in a file with decimal
    // commas and "12.5" in the list are the same. A cell that is not a number counts as different.
    if (enArchivo.empty() || enLista.empty()) {
        return enArchivo.empty() && enLista.empty();
    }
    const auto archivo = numeros::LeeNumero(enArchivo, separadorDecimal);
    const auto lista = numeros::LeeNumero(enLista, u'.');
    return archivo && lista &&
           IgualesEnQuinceCifras(static_cast<double>(*archivo), static_cast<double>(*lista));
}

// One row of the file: its text, which holds the line ends of a quoted field, and the line it
// starts on, from 1.
struct Registro {
    std::u16string_view texto;
    std::size_t linea = 0;
};

// The file's rows, each without its end; the text after the last line end is a row too, unless
// it is empty. A line end between double quotes belongs to its field.
std::vector<Registro> Registros(std::u16string_view texto) {
    // The rows are views into `texto`, which must outlive them.
    std::vector<Registro> registros;
    std::size_t linea = 1;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        bool entreComillas = false;
        std::size_t fin = inicio;
        std::size_t lineas = 0;
        for (; fin < texto.size() && (entreComillas || texto[fin] != u'\n'); ++fin) {
            // Each quote flips the state, so a doubled one flips it twice and leaves it as it was.
            // With a quote left open, the rest of the text becomes one row with an odd number of
            // quotes, which Campos refuses.
            entreComillas ^= texto[fin] == u'"';
            lineas += texto[fin] == u'\n';
        }
        std::u16string_view registro = texto.substr(inicio, fin - inicio);
        // Only the CR just before the line end goes; one inside a quoted field stays part of its
        // text.
        if (!registro.empty() && registro.back() == u'\r') {
            registro.remove_suffix(1);
        }
        registros.push_back({registro, linea});
        linea += lineas + 1;
        inicio = fin + 1;
    }
    return registros;
}

// A row with no field but empty ones, as a spreadsheet writes an empty row.
bool EnBlanco(std::u16string_view registro) {
    return registro.find_first_not_of(u",;\t") == std::u16string_view::npos;
}

// The header's values as the file writes them.
std::array<std::u16string, NombresCabecera.size()> ValoresCabecera(const DatosCotizacion& datos,
                                                                   char16_t separadorDecimal) {
    // The order is that of NombresCabecera, as EscribeCsv pairs both by index. A revision of 0 is
    // written empty, and LeeDatoCabecera reads empty back as 0. The IVA rate is kept with a point
    // and written with the file's separator: 10.5 goes out as 10,5 where the comma is used.
    return {
        ComoTexto(datos.numero),
        datos.revision == 0 ? std::u16string() : Entero(static_cast<std::size_t>(datos.revision)),
        TextoFecha(datos.fecha),
        Entero(static_cast<std::size_t>(datos.validezDias)),
        ComoTexto(datos.cliente),
        ComoTexto(datos.identificacionFiscal),
        ComoTexto(datos.atencion),
        ComoTexto(datos.correo),
        ComoTexto(datos.referenciaCliente),
        datos.moneda,
        ConSeparador(datos.iva, separadorDecimal),
        ComoTexto(datos.condicionPago),
        ComoTexto(datos.entrega),
        ComoTexto(datos.observaciones),
    };
}

// A header value read into `datos`, or why it cannot be the quote's.
std::optional<std::u16string> LeeDatoCabecera(DatoCabecera dato, const std::u16string& valor,
                                              char16_t separadorDecimal, DatosCotizacion& datos) {
    // Each case sets its own member, and only once the value has passed its check. A row missing
    // from the file leaves the default of DatosCotizacion, such as 7 days of validity, whereas a
    // row with an empty value for a text like the delivery clears it.
    switch (dato) {
        case DatoCabecera::Numero:
            datos.numero = DeTexto(valor);
            break;
        case DatoCabecera::Revision: {
            const auto revision = numeros::LeeNumero(valor, separadorDecimal);
            if (valor.empty()) {
                // The range and the whole-number test come before the cast to an integer, so 0 and
                // 2.5 are refused rather than cut short. An empty value means the quote has no
                // revision.
                datos.revision = 0;
            } else if (revision && *revision >= 1 && *revision < CuentaMaxima &&
                       *revision == std::trunc(*revision)) {
                datos.revision = static_cast<std::int64_t>(*revision);
            } else {
                return u"la revisión «" + valor + u"» no es un número entero desde 1";
            }
            break;
        }
        case DatoCabecera::Fecha:
            if (valor.empty()) {
                // An empty value stands for a quote without a date, which the header allows.
                datos.fecha = {};
                break;
            }
            if (const auto fecha = LeeFecha(valor)) {
                datos.fecha = *fecha;
                break;
            }
            return u"la fecha «" + valor + u"» no es una fecha escrita AAAA-MM-DD";
        case DatoCabecera::Validez: {
            const auto dias = numeros::LeeNumero(valor, separadorDecimal);
            if (!dias || *dias < 1 || *dias > ValidezMaxima || *dias != std::trunc(*dias)) {
                return Explicacion({Dato::Validez, Motivo::FueraDeRango}, valor);
            }
            datos.validezDias = static_cast<int>(*dias);
            break;
        }
        case DatoCabecera::Cliente:
            datos.cliente = DeTexto(valor);
            break;
        case DatoCabecera::IdentificacionFiscal:
            datos.identificacionFiscal = DeTexto(valor);
            break;
        case DatoCabecera::Atencion:
            datos.atencion = DeTexto(valor);
            break;
        case DatoCabecera::Correo:
            datos.correo = DeTexto(valor);
            break;
        case DatoCabecera::ReferenciaCliente:
            datos.referenciaCliente = DeTexto(valor);
            break;
        case DatoCabecera::Moneda:
            if (!DecimalesDeMonedaGuardada(valor)) {
                return Explicacion({Dato::Moneda, Motivo::NoEsMoneda}, valor);
            }
            datos.moneda = valor;
            break;
        case DatoCabecera::Iva: {
            const auto iva = LeePorcentaje(valor, separadorDecimal, Dato::Iva);
            if (const auto* rechazo = std::get_if<Rechazo>(&iva)) {
                return Explicacion(*rechazo, valor);
            }
            // Stores the text LeePorcentaje returns, not the one in the file, since the quote
            // keeps its rate in that form whatever the decimal separator was.
            datos.iva = std::get<std::u16string>(iva);
            break;
        }
        case DatoCabecera::CondicionPago:
            datos.condicionPago = DeTexto(valor);
            break;
        case DatoCabecera::Entrega:
            datos.entrega = DeTexto(valor);
            break;
        case DatoCabecera::Observaciones:
            datos.observaciones = DeTexto(valor);
            break;
    }
    return std::nullopt;
}

// Where the table starts and how it is written.
struct Tabla {
    // An index into the rows from Registros, not a line of the file: the two part ways once a
    // quoted field holds a line end.
    std::size_t encabezado = 0;  // the row of its header
    char16_t separadorCampos = u',';
    int unidadPeso = 0;
    Version version = Version::ConPerfiles;
};

// The table's header, if row `registro` is one: it tells the field separator and the weight
// unit, named by its symbol or, in files of earlier versions, by its name.
std::optional<Tabla> EncabezadoDeTabla(const std::vector<Registro>& registros,
                                       std::size_t registro) {
    // The tab is tried as well, though EscribeCsv never uses it, so a table saved again with tabs
    // can still be read. `registro` must be a valid index.
    for (const char16_t separador : {u',', u';', u'\t'}) {
        const auto campos = Campos(registros[registro].texto, separador);
        // A row that Campos could not split with this separator skips the loop through its
        // condition. Otherwise the whole row has to equal a header, so a wrong separator, a
        // missing column or an extra one finds nothing.
        for (int unidad = 0; campos && unidad < numeros::CantUnidadesPeso; ++unidad) {
            const auto fila = static_cast<std::size_t>(unidad);
            for (const auto nombre : {numeros::SimbolosPeso[fila], numeros::UnidadesPeso[fila]}) {
                for (const Version version : Versiones) {
                    if (*campos == Encabezados(nombre, version)) {
                        return Tabla{registro, separador, unidad, version};
                    }
                }
            }
        }
    }
    return std::nullopt;
}

// The file's header rows and lines, read with the table's field separator and the decimal
// separator given.
std::variant<CsvLeido, CsvRechazado> LeeArchivo(const std::vector<Registro>& registros,
                                                const Tabla& tabla, char16_t separadorDecimal) {
    DatosCotizacion datos;
    // Marks the names already seen, so that a repeated one is refused instead of silently
    // replacing the first value.
    std::array<bool, NombresCabecera.size()> leido{};
    for (std::size_t registro = 0; registro < tabla.encabezado; ++registro) {
        const std::size_t linea = registros[registro].linea;
        // LeeCsv looks for the table right after the first blank row, so the row skipped here is
        // the one just before the table's header.
        if (EnBlanco(registros[registro].texto)) {
            continue;
        }
        const auto campos = Campos(registros[registro].texto, tabla.separadorCampos);
        if (!campos) {
            return CsvRechazado{linea,
                                u"sus campos no se pueden separar: una comilla no se "
                                u"cierra o le sigue texto"};
        }
        const auto nombre = std::find(NombresCabecera.begin(), NombresCabecera.end(), (*campos)[0]);
        if (nombre == NombresCabecera.end()) {
            return CsvRechazado{linea, u"«" + (*campos)[0] + u"» no es un dato de una cotización"};
        }
        const auto dato = static_cast<std::size_t>(nombre - NombresCabecera.begin());
        if (leido[dato]) {
            return CsvRechazado{linea, u"«" + (*campos)[0] + u"» ya se dio en otra línea"};
        }
        leido[dato] = true;
        // Spreadsheets may pad short rows with empty fields up to the table's width; those are
        // accepted, and a third field with text is not. The min keeps the start within a row of a
        // single field, which then counts as having an empty value.
        if (std::any_of(campos->begin() + std::min<std::ptrdiff_t>(2, campos->size()),
                        campos->end(),
                        [](const std::u16string& campo) { return !campo.empty(); })) {
            return CsvRechazado{linea, u"«" + (*campos)[0] + u"» tiene más de un valor"};
        }
        const std::u16string valor = campos->size() > 1 ? (*campos)[1] : u"";
        if (auto motivo =
                LeeDatoCabecera(static_cast<DatoCabecera>(dato), valor, separadorDecimal, datos)) {
            return CsvRechazado{linea, std::move(*motivo)};
        }
        // Checked after each row rather than once at the end, so that the refusal names the line
        // which brought the long text.
        if (auto largo = RevisaLargos(datos)) {
            return CsvRechazado{linea, std::move(*largo)};
        }
    }

    CsvLeido leidoArchivo{Cotizacion(tabla.unidadPeso), {}};
    Cotizacion& cotizacion = leidoArchivo.cotizacion;
    // Each value was read by the quote's own rules above, so an empty list takes them all.
    cotizacion.FijaDatos(datos);
    // Unlike the quote's header, the table has no row that is skipped: an entirely empty one
    // splits into a single field and is refused for its count.
    const std::size_t cantCampos = CantidadDeCampos(tabla.version);
    for (std::size_t registro = tabla.encabezado + 1; registro < registros.size(); ++registro) {
        const std::size_t linea = registros[registro].linea;
        const auto campos = Campos(registros[registro].texto, tabla.separadorCampos);
        if (!campos) {
            return CsvRechazado{linea,
                                u"sus campos no se pueden separar: una comilla no se "
                                u"cierra o le sigue texto"};
        }
        if (campos->size() != cantCampos) {
            return CsvRechazado{linea, u"tiene " + Entero(campos->size()) +
                                           u" campos y una línea de cotización tiene " +
                                           Entero(cantCampos)};
        }
        // Decimales() already answers for the file's currency because the header was set before
        // this loop; reading lines first would use the default currency's decimals.
        auto leida = LeeLinea(*campos, separadorDecimal, tabla.unidadPeso, cotizacion.Decimales());
        if (auto* motivo = std::get_if<std::u16string>(&leida)) {
            return CsvRechazado{linea, std::move(*motivo)};
        }
        if (auto largo = RevisaLargos(std::get<LineaCotizacion>(leida))) {
            return CsvRechazado{linea, std::move(*largo)};
        }
        // Copied before the line is moved into Agrega, as the message for a refused amount quotes
        // the price.
        const std::u16string precio = std::get<LineaCotizacion>(leida).precio;
        if (const auto agregada = cotizacion.Agrega(std::move(std::get<LineaCotizacion>(leida)));
            !agregada) {
            // What is left to refuse is a price per metre without a length, or an amount too
            // large for its column.
            const bool porBase = agregada.rechazo->dato == Dato::Base;
            return CsvRechazado{
                linea,
                Explicacion(*agregada.rechazo,
                            porBase ? (*campos)[Base] : ConSeparador(precio, separadorDecimal))};
        }
        // Agrega puts the line at the end, so its row is the last one. The cells are asked for
        // with a point, the separator MuestraLoMismo expects on the list's side.
        const std::size_t fila = cotizacion.Cantidad() - 1;
        const auto enLista = [&](Columna columna) {
            return Celda(cotizacion, fila, columna, u'.');
        };
        if (!MuestraLoMismo((*campos)[Peso], separadorDecimal, enLista(Columna::Peso)) ||
            !MuestraLoMismo((*campos)[Importe], separadorDecimal, enLista(Columna::Importe))) {
            // A difference does not refuse the line: the list keeps its own figures and its row is
            // noted, counted from 1 in the list and not by the file's lines.
            leidoArchivo.recalculadas.push_back(fila + 1);
        }
    }
    return leidoArchivo;
}

// A row of fields, each quoted where it must be, ended by CR LF.
void AgregaFila(std::u16string& texto, const auto& campos, char16_t separador) {
    // A flag rather than a test for an empty `texto`, which already holds the rows before this
    // one.
    bool primero = true;
    for (const std::u16string& campo : campos) {
        if (!primero) {
            texto += separador;
        }
        primero = false;
        texto += Entrecomillado(campo, separador);
    }
    texto += u"\r\n";
}

}  // namespace

std::u16string EscribeCsv(const Cotizacion& cotizacion, char16_t separadorDecimal) {
    // One field separator serves the whole text, the quote's header included, because LeeArchivo
    // splits those rows with the separator found in the table's header.
    const char16_t separador = SeparadorDeCampos(separadorDecimal);
    std::u16string texto;
    const auto valores = ValoresCabecera(cotizacion.Datos(), separadorDecimal);
    for (std::size_t dato = 0; dato < valores.size(); ++dato) {
        AgregaFila(texto, std::array{std::u16string(NombresCabecera[dato]), valores[dato]},
                   separador);
    }
    texto += u"\r\n";
    AgregaFila(
        texto,
        Encabezados(numeros::SimbolosPeso[static_cast<std::size_t>(cotizacion.UnidadPeso())]),
        separador);
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        // The cells asked of Celda (number, weight and amount) are what the list shows; the rest
        // comes from CamposDe and is what LeeLinea rebuilds the line from. Their order is that of
        // Campo, and one out of place would be read as another field.
        const CamposLinea campos =
            CamposDe(cotizacion.Linea(fila), cotizacion.UnidadPeso(), separadorDecimal);
        const auto celda = [&](Columna columna) {
            return Celda(cotizacion, fila, columna, separadorDecimal);
        };
        AgregaFila(texto,
                   std::array{
                       celda(Columna::Numero),
                       ComoTexto(campos.material),
                       ComoTexto(campos.uns),
                       ComoTexto(campos.wnr),
                       campos.pesoEspecifico,
                       campos.forma,
                       campos.medidas[0],
                       campos.unidades[0],
                       campos.medidas[1],
                       campos.unidades[1],
                       campos.medidas[2],
                       campos.unidades[2],
                       ComoTexto(campos.nominal),
                       ComoTexto(campos.cedula),
                       campos.diametroExterior,
                       campos.espesor,
                       campos.piezas,
                       celda(Columna::Peso),
                       campos.precio,
                       celda(Columna::Importe),
                       campos.gramos,
                       campos.base,
                       campos.cortes,
                       campos.precioCorte,
                       campos.descuento,
                       ComoTexto(campos.nota),
                       ComoTexto(campos.designacion),
                       campos.espesores[0],
                       campos.unidadesEspesores[0],
                       campos.espesores[1],
                       campos.unidadesEspesores[1],
                       campos.radios[0],
                       campos.radios[1],
                       campos.radios[2],
                   },
                   separador);
    }
    return texto;
}

std::u16string Descripcion(const CsvRechazado& rechazado) {
    if (rechazado.linea == 0) {
        return rechazado.motivo;
    }
    return u"línea " + Entero(rechazado.linea) + u": " + rechazado.motivo;
}

std::variant<CsvLeido, CsvRechazado> LeeCsv(std::u16string_view texto) {
    const std::vector<Registro> registros = Registros(texto);
    if (registros.empty()) {
        return CsvRechazado{0, u"el archivo está vacío"};
    }
    // The table's header is the first row, or the first after the empty row that ends the
    // quote's header.
    std::optional<Tabla> tabla = EncabezadoDeTabla(registros, 0);
    std::size_t dondeSeEspera = 1;
    if (!tabla) {
        const auto blanco = std::find_if(registros.begin(), registros.end(),
                                         [](const Registro& r) { return EnBlanco(r.texto); });
        // A blank row that ends the text has nothing after it to test, and the index below would
        // run past the rows.
        if (blanco != registros.end() && blanco + 1 != registros.end()) {
            const auto siguiente = static_cast<std::size_t>(blanco - registros.begin()) + 1;
            tabla = EncabezadoDeTabla(registros, siguiente);
            dondeSeEspera = registros[siguiente].linea;
        }
    }
    if (!tabla) {
        return CsvRechazado{dondeSeEspera,
                            u"no es el encabezado de una cotización guardada por Tarelmo"};
    }
    // The table's header is the last row, as EscribeCsv leaves it for a quote without lines.
    if (tabla->encabezado + 1 == registros.size()) {
        return CsvRechazado{0, u"el archivo no tiene líneas de cotización"};
    }

    // The decimal separator that goes with the field separator, unless a spreadsheet wrote the
    // other one; where neither reads the whole file, the one that read further tells why.
    const char16_t decimal = tabla->separadorCampos == u';' ? u',' : u'.';
    // A reading that succeeds is final, and the other separator is not tried. Each reading builds
    // its own quote, so a refused one leaves nothing in the next.
    auto leido = LeeArchivo(registros, *tabla, decimal);
    if (const auto* rechazado = std::get_if<CsvRechazado>(&leido)) {
        auto otro = LeeArchivo(registros, *tabla, decimal == u',' ? u'.' : u',');
        const auto* otroRechazado = std::get_if<CsvRechazado>(&otro);
        if (!otroRechazado || otroRechazado->linea > rechazado->linea) {
            return otro;
        }
    }
    return leido;
}

}  // namespace cotizacion
