#include "cotizacion/csv.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "calculo/tablas.h"
#include "cotizacion/moneda.h"
#include "cotizacion/textos.h"
#include "numeros/exacto.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"

namespace cotizacion {
namespace {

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
    CantCampos,
};

// The table's header row with the weight unit named `unidad`: every field, or those of files of
// earlier versions, which named the price by its unit.
std::vector<std::u16string> Encabezados(std::u16string_view unidad, bool anteriores = false) {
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
    return encabezados;
}

// The quote's header, a row each above the table: its name, then its value.
enum class DatoCabecera {
    Numero,
    Fecha,
    Validez,
    Cliente,
    IdentificacionFiscal,
    Atencion,
    ReferenciaCliente,
    Moneda,
    Iva,
    CondicionPago,
    Entrega,
    Observaciones,
};
constexpr std::array<std::u16string_view, 12> NombresCabecera{
    u"Cotización Nº",
    u"Fecha",
    u"Validez (días)",
    u"Cliente",
    u"CUIT / NIF / RFC",
    u"Atención",
    u"Referencia del cliente",
    u"Moneda",
    u"IVA (%)",
    u"Condición de pago",
    u"Entrega",
    u"Observaciones",
};

char16_t SeparadorDeCampos(char16_t separadorDecimal) {
    return separadorDecimal == u',' ? u';' : u',';
}

using numeros::Exacto;
using numeros::IgualesEnQuinceCifras;
using numeros::LeeExacto;

std::u16string Entrecomillado(const std::u16string& campo, char16_t separador) {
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
    if (!texto.empty() && texto.front() == u'\'') {
        texto.erase(0, 1);
    }
    return texto;
}

template <std::size_t N>
std::optional<int> Posicion(const std::array<std::u16string_view, N>& tabla,
                            std::u16string_view texto) {
    const auto encontrado = std::find(tabla.begin(), tabla.end(), texto);
    if (encontrado == tabla.end()) {
        return std::nullopt;
    }
    return static_cast<int>(encontrado - tabla.begin());
}

// "la medida 1 «diez» no es un número": a field's name, its text and what is wrong with it.
std::u16string Falla(std::u16string_view campo, std::u16string_view texto,
                     std::u16string_view porque) {
    return std::u16string(campo).append(u" «").append(texto).append(u"» ").append(porque);
}

// A line of the file, or why it cannot stand in the quote.
using LineaOMotivo = std::variant<LineaCotizacion, std::u16string>;

// A number typed by the user, read with the file's separator and kept with ".".
std::optional<std::u16string> Tecleado(const std::u16string& texto, char16_t separadorDecimal) {
    if (!numeros::LeeNumero(texto, separadorDecimal)) {
        return std::nullopt;
    }
    return ConPunto(texto, separadorDecimal);
}

// The material, the shape, the dimensions and the pipe.
std::optional<std::u16string> LeeMedidas(const std::vector<std::u16string>& campos,
                                         char16_t separadorDecimal, LineaCotizacion& linea) {
    const std::u16string_view noEsNumero = u"no es un número";
    linea.material = {DeTexto(campos[Nombre]), DeTexto(campos[Uns]), DeTexto(campos[Wnr])};
    const auto pesoEspecifico = LeeExacto(campos[PesoEspecifico], separadorDecimal);
    if (!pesoEspecifico) {
        return Falla(u"el peso específico", campos[PesoEspecifico], noEsNumero);
    }
    linea.material.pesoEspecifico = *pesoEspecifico;
    const auto forma = Posicion(calculo::FormasNombre, campos[Forma]);
    if (!forma) {
        return Falla(u"la forma", campos[Forma], u"no es una de las del programa");
    }
    linea.forma = *forma;
    for (std::size_t ranura = 0; ranura < 3; ++ranura) {
        const std::u16string numero(1, static_cast<char16_t>(u'1' + ranura));
        const std::u16string& textoMedida = campos[Medida1 + 2 * ranura];
        const std::u16string& textoUnidad = campos[Unidad1 + 2 * ranura];
        const auto medida = Tecleado(textoMedida, separadorDecimal);
        if (!medida) {
            return Falla(u"la medida " + numero, textoMedida, noEsNumero);
        }
        const auto unidad = Posicion(numeros::Unidades, textoUnidad);
        if (!unidad) {
            return Falla(u"la unidad " + numero, textoUnidad, u"no es una de las del programa");
        }
        linea.medidas[ranura] = *medida;
        linea.unidades[ranura] = *unidad;
    }
    const std::array pipa{Nominal, Cedula, DiametroExterior, Espesor};
    if (linea.forma == calculo::FormaCanio) {
        const auto diametro = LeeExacto(campos[DiametroExterior], separadorDecimal);
        if (!diametro) {
            return Falla(u"el diámetro exterior del caño", campos[DiametroExterior], noEsNumero);
        }
        const auto espesor = LeeExacto(campos[Espesor], separadorDecimal);
        if (!espesor) {
            return Falla(u"el espesor del caño", campos[Espesor], noEsNumero);
        }
        linea.canio = Canio{DeTexto(campos[Nominal]), DeTexto(campos[Cedula]), *diametro, *espesor};
    } else if (std::any_of(pipa.begin(), pipa.end(),
                           [&campos](Campo campo) { return !campos[campo].empty(); })) {
        return std::u16string(u"tiene medidas de caño y su forma no es «") +
               std::u16string(calculo::FormasNombre[calculo::FormaCanio]) + u"»";
    }
    return std::nullopt;
}

// A line of the file with its weight worked out again from its dimensions and pieces; the
// file's exact weight must agree with it in fifteen figures. Its prices take the quote's
// `decimales`; a line of a file of an earlier version has no terms but its price per weight.
LineaOMotivo LeeLinea(const std::vector<std::u16string>& campos, char16_t separadorDecimal,
                      int unidadPeso, int decimales) {
    LineaCotizacion linea;
    if (auto motivo = LeeMedidas(campos, separadorDecimal, linea)) {
        return std::move(*motivo);
    }
    const auto lee = [&](auto leido, Campo campo, std::u16string& destino) {
        if (const auto* rechazo = std::get_if<Rechazo>(&leido)) {
            return std::optional(Explicacion(*rechazo, campos[campo]));
        }
        destino = std::get<std::u16string>(leido);
        return std::optional<std::u16string>();
    };
    if (auto motivo = lee(LeePiezas(campos[Piezas], separadorDecimal), Piezas, linea.piezas)) {
        return std::move(*motivo);
    }
    if (!campos[Precio].empty()) {
        if (auto motivo =
                lee(LeePrecio(campos[Precio], separadorDecimal, decimales), Precio, linea.precio)) {
            return std::move(*motivo);
        }
    }
    if (campos.size() > CamposAnteriores) {
        const std::u16string& base = campos[Base];
        if (base == TextoBase(cotizacion::Base::Pieza, unidadPeso)) {
            linea.base = cotizacion::Base::Pieza;
        } else if (base == TextoBase(cotizacion::Base::Metro, unidadPeso)) {
            linea.base = cotizacion::Base::Metro;
        } else if (base != TextoBase(cotizacion::Base::Peso, unidadPeso)) {
            return Falla(u"la base del precio", base,
                         u"no es «por» la unidad de peso, «por pieza» ni «por m»");
        }
        if (auto motivo = lee(LeeCortes(campos[Cortes], separadorDecimal), Cortes, linea.cortes)) {
            return std::move(*motivo);
        }
        if (!campos[PrecioCorte].empty()) {
            if (auto motivo = lee(
                    LeePrecio(campos[PrecioCorte], separadorDecimal, decimales, Dato::PrecioCorte),
                    PrecioCorte, linea.precioCorte)) {
                return std::move(*motivo);
            }
        }
        if (auto motivo = lee(LeePorcentaje(campos[Descuento], separadorDecimal, Dato::Descuento),
                              Descuento, linea.descuento)) {
            return std::move(*motivo);
        }
        linea.nota = DeTexto(campos[Nota]);
    }
    const auto gramos = LeeExacto(campos[Gramos], separadorDecimal);
    if (!gramos) {
        return Falla(u"el peso exacto", campos[Gramos], u"no es un número");
    }
    const auto peso = calculo::CalculaPesoExacto(DatosDeLinea(linea, linea.piezas), {});
    if (!peso) {
        return u"el peso de sus medidas no cabe en un número";
    }
    if (!IgualesEnQuinceCifras(peso->gramos, *gramos)) {
        return u"el peso no corresponde a sus medidas";
    }
    linea.gramos = peso->gramos;
    if (const auto rechazo = RevisaGramos(linea.gramos)) {
        return Explicacion(*rechazo,
                           numeros::MuestraNumero(linea.gramos, 0, 3, separadorDecimal) + u" g");
    }
    return linea;
}

// Whether a column the file has for the spreadsheet shows what the list shows for the line:
// both empty, or the same number in fifteen figures.
bool MuestraLoMismo(const std::u16string& enArchivo, char16_t separadorDecimal,
                    const std::u16string& enLista) {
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
    std::vector<Registro> registros;
    std::size_t linea = 1;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        bool entreComillas = false;
        std::size_t fin = inicio;
        std::size_t lineas = 0;
        for (; fin < texto.size() && (entreComillas || texto[fin] != u'\n'); ++fin) {
            entreComillas ^= texto[fin] == u'"';
            lineas += texto[fin] == u'\n';
        }
        std::u16string_view registro = texto.substr(inicio, fin - inicio);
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

// The date as the file keeps it: "2026-12-17"; empty for a quote without a date.
std::u16string TextoFecha(std::chrono::year_month_day fecha) {
    if (!fecha.ok()) {
        return {};
    }
    const auto cifras = [](unsigned valor, std::size_t ancho) {
        std::u16string texto = Entero(valor);
        return std::u16string(ancho > texto.size() ? ancho - texto.size() : 0, u'0') + texto;
    };
    return cifras(static_cast<unsigned>(static_cast<int>(fecha.year())), 4) + u'-' +
           cifras(static_cast<unsigned>(fecha.month()), 2) + u'-' +
           cifras(static_cast<unsigned>(fecha.day()), 2);
}

std::optional<std::chrono::year_month_day> LeeFecha(std::u16string_view texto) {
    if (texto.size() != 10 || texto[4] != u'-' || texto[7] != u'-') {
        return std::nullopt;
    }
    const auto numero = [&](std::size_t desde, std::size_t cifras) -> std::optional<unsigned> {
        unsigned valor = 0;
        for (const char16_t cifra : texto.substr(desde, cifras)) {
            if (cifra < u'0' || cifra > u'9') {
                return std::nullopt;
            }
            valor = valor * 10 + static_cast<unsigned>(cifra - u'0');
        }
        return valor;
    };
    const auto anio = numero(0, 4);
    const auto mes = numero(5, 2);
    const auto dia = numero(8, 2);
    if (!anio || !mes || !dia) {
        return std::nullopt;
    }
    const std::chrono::year_month_day fecha{std::chrono::year(static_cast<int>(*anio)),
                                            std::chrono::month(*mes), std::chrono::day(*dia)};
    return fecha.ok() ? std::optional(fecha) : std::nullopt;
}

// The header's values as the file writes them.
std::array<std::u16string, NombresCabecera.size()> ValoresCabecera(const DatosCotizacion& datos,
                                                                   char16_t separadorDecimal) {
    return {
        ComoTexto(datos.numero),
        TextoFecha(datos.fecha),
        Entero(static_cast<std::size_t>(datos.validezDias)),
        ComoTexto(datos.cliente),
        ComoTexto(datos.identificacionFiscal),
        ComoTexto(datos.atencion),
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
    switch (dato) {
        case DatoCabecera::Numero:
            datos.numero = DeTexto(valor);
            break;
        case DatoCabecera::Fecha:
            if (valor.empty()) {
                datos.fecha = {};
                break;
            }
            if (const auto fecha = LeeFecha(valor)) {
                datos.fecha = *fecha;
                break;
            }
            return Falla(u"la fecha", valor, u"no es una fecha escrita AAAA-MM-DD");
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
        case DatoCabecera::ReferenciaCliente:
            datos.referenciaCliente = DeTexto(valor);
            break;
        case DatoCabecera::Moneda:
            if (!DecimalesDeMoneda(valor)) {
                return Explicacion({Dato::Moneda, Motivo::NoEsMoneda}, valor);
            }
            datos.moneda = valor;
            break;
        case DatoCabecera::Iva: {
            const auto iva = LeePorcentaje(valor, separadorDecimal, Dato::Iva);
            if (const auto* rechazo = std::get_if<Rechazo>(&iva)) {
                return Explicacion(*rechazo, valor);
            }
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
    std::size_t encabezado = 0;  // the row of its header
    char16_t separadorCampos = u',';
    int unidadPeso = 0;
    bool anteriores = false;  // a file of an earlier version
};

// The table's header, if row `registro` is one: it tells the field separator and the weight
// unit, named by its symbol or, in files of earlier versions, by its name.
std::optional<Tabla> EncabezadoDeTabla(const std::vector<Registro>& registros,
                                       std::size_t registro) {
    for (const char16_t separador : {u',', u';', u'\t'}) {
        const auto campos = Campos(registros[registro].texto, separador);
        for (int unidad = 0; campos && unidad < numeros::CantUnidadesPeso; ++unidad) {
            const auto fila = static_cast<std::size_t>(unidad);
            for (const auto nombre : {numeros::SimbolosPeso[fila], numeros::UnidadesPeso[fila]}) {
                for (const bool anteriores : {false, true}) {
                    if (*campos == Encabezados(nombre, anteriores)) {
                        return Tabla{registro, separador, unidad, anteriores};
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
    std::array<bool, NombresCabecera.size()> leido{};
    for (std::size_t registro = 0; registro < tabla.encabezado; ++registro) {
        const std::size_t linea = registros[registro].linea;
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
    }

    CsvLeido leidoArchivo{Cotizacion(tabla.unidadPeso), {}};
    Cotizacion& cotizacion = leidoArchivo.cotizacion;
    // Each value was read by the quote's own rules above, so an empty list takes them all.
    cotizacion.FijaDatos(datos);
    const std::size_t cantCampos = tabla.anteriores ? CamposAnteriores : CantCampos;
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
        auto leida = LeeLinea(*campos, separadorDecimal, tabla.unidadPeso, cotizacion.Decimales());
        if (auto* motivo = std::get_if<std::u16string>(&leida)) {
            return CsvRechazado{linea, std::move(*motivo)};
        }
        const std::u16string precio = std::get<LineaCotizacion>(leida).precio;
        if (const auto agregada =
                cotizacion.AgregaGuardada(std::move(std::get<LineaCotizacion>(leida)));
            !agregada) {
            // What is left to refuse is a price per metre without a length, or an amount too
            // large for its column.
            const bool porBase = agregada.rechazo->dato == Dato::Base;
            return CsvRechazado{
                linea,
                Explicacion(*agregada.rechazo,
                            porBase ? (*campos)[Base] : ConSeparador(precio, separadorDecimal))};
        }
        const std::size_t fila = cotizacion.Cantidad() - 1;
        const auto enLista = [&](Columna columna) {
            return Celda(cotizacion, fila, columna, u'.');
        };
        if (!MuestraLoMismo((*campos)[Peso], separadorDecimal, enLista(Columna::Peso)) ||
            !MuestraLoMismo((*campos)[Importe], separadorDecimal, enLista(Columna::Importe))) {
            leidoArchivo.recalculadas.push_back(fila + 1);
        }
    }
    return leidoArchivo;
}

// A row of fields, each quoted where it must be, ended by CR LF.
void AgregaFila(std::u16string& texto, const auto& campos, char16_t separador) {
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
        const LineaCotizacion& linea = cotizacion.Linea(fila);
        const auto celda = [&](Columna columna) {
            return Celda(cotizacion, fila, columna, separadorDecimal);
        };
        const auto medida = [&](std::size_t ranura) {
            return ConSeparador(linea.medidas[ranura], separadorDecimal);
        };
        const auto unidad = [&](std::size_t ranura) {
            return std::u16string(
                numeros::Unidades[static_cast<std::size_t>(linea.unidades[ranura])]);
        };
        const auto deCanio = [&](auto dato) {
            return linea.canio ? dato(*linea.canio) : std::u16string();
        };
        AgregaFila(texto,
                   std::array{
                       celda(Columna::Numero),
                       ComoTexto(linea.material.nombre),
                       ComoTexto(linea.material.uns),
                       ComoTexto(linea.material.wnr),
                       Exacto(linea.material.pesoEspecifico, separadorDecimal),
                       celda(Columna::Forma),
                       medida(0),
                       unidad(0),
                       medida(1),
                       unidad(1),
                       medida(2),
                       unidad(2),
                       deCanio([](const Canio& canio) { return ComoTexto(canio.nominal); }),
                       deCanio([](const Canio& canio) { return ComoTexto(canio.cedula); }),
                       deCanio([&](const Canio& canio) {
                           return Exacto(canio.diametroExterior, separadorDecimal);
                       }),
                       deCanio([&](const Canio& canio) {
                           return Exacto(canio.espesor, separadorDecimal);
                       }),
                       celda(Columna::Piezas),
                       celda(Columna::Peso),
                       celda(Columna::Precio),
                       celda(Columna::Importe),
                       Exacto(linea.gramos, separadorDecimal),
                       celda(Columna::Base),
                       celda(Columna::Cortes),
                       celda(Columna::PrecioCorte),
                       celda(Columna::Descuento),
                       ComoTexto(linea.nota),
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
    if (tabla->encabezado + 1 == registros.size()) {
        return CsvRechazado{0, u"el archivo no tiene líneas de cotización"};
    }

    // The decimal separator that goes with the field separator, unless a spreadsheet wrote the
    // other one; where neither reads the whole file, the one that read further tells why.
    const char16_t decimal = tabla->separadorCampos == u';' ? u',' : u'.';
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
