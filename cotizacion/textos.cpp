/*
 * Writes a quote as text for people: each cell of its lines and totals, the headings, dates, and
 * the whole table separated by tabs. Celda and CeldaTotal choose the text by column and pass sizes
 * to TextoMedidas and amounts to TextoImporte; TablaConTabuladores walks the same columns for the
 * heading, the lines and the totals, so the rows stay aligned. Nothing here changes the quote.
 * Numbers the lines keep with "." get the reader's separator only at this point, and a grouping
 * character of 0 means that thousands are not grouped.
 */
#include "cotizacion/textos.h"

#include <cmath>
#include <string_view>

#include "calculo/tablas.h"
#include "numeros/decimal.h"
#include "numeros/exacto.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// A number typed in a unit: "8.5 mm", with the separator given.
std::u16string ConUnidad(const std::u16string& numero, int unidad, char16_t separador) {
    // The unit is a row of numeros::Unidades and is not checked here, so it must be a valid one.
    return ConSeparador(numero, separador) + u' ' +
           std::u16string(numeros::Unidades[static_cast<std::size_t>(unidad)]);
}

// A profile's size and the dimensions its kind uses, by their captions, the radii `radios` marks
// in mm as the weight used them: "UPN 100; Alto (h): 100 mm; …; Radio de raíz (r1): 8.5 mm;
// Largo: 6 m".
std::u16string MedidasDePerfil(const LineaCotizacion& linea, char16_t separador,
                               std::array<bool, 3> radios) {
    using enum calculo::MedidaPerfil;
    // The line must hold a profile; TextoMedidas checks that before calling.
    const Perfil& perfil = *linea.perfil;
    const auto leyendas = calculo::LeyendasPerfil(perfil.tipo);
    std::u16string texto = perfil.designacion.empty() ? u"A medida" : perfil.designacion;
    // Every dimension is offered and the captions decide: one whose caption is empty for this kind
    // is dropped, so the "0" kept in a slot without a caption does not show.
    const auto agrega = [&](calculo::MedidaPerfil medida, const std::u16string& valor) {
        if (!leyendas[medida].empty()) {
            texto.append(u"; ").append(leyendas[medida]).append(u": ").append(valor);
        }
    };
    // The order of these calls is the order of the text. Height, width and length come from the
    // line itself, the two thicknesses from the profile.
    agrega(H, ConUnidad(linea.medidas[0], linea.unidades[0], separador));
    agrega(B, ConUnidad(linea.medidas[1], linea.unidades[1], separador));
    agrega(S, ConUnidad(perfil.espesores[0], perfil.unidadesEspesores[0], separador));
    agrega(T, ConUnidad(perfil.espesores[1], perfil.unidadesEspesores[1], separador));
    // A radius needs both its mark in `radios` and a caption for this kind to be written.
    for (std::size_t radio = 0; radio < perfil.radios.size(); ++radio) {
        if (!radios[radio]) {
            continue;
        }
        // Adding the index to R1 relies on R1, R2 and R3 being consecutive in the enumeration.
        agrega(static_cast<calculo::MedidaPerfil>(R1 + radio),
               numeros::Exacto(perfil.radios[radio], separador) + u" mm");
    }
    agrega(Largo, ConUnidad(linea.medidas[2], linea.unidades[2], separador));
    return texto;
}

}  // namespace

// The dimensions of the slots the shape uses, by their captions; for the pipe the nominal size
// and the schedule stand in the first two.
std::u16string TextoMedidas(const LineaCotizacion& linea, char16_t separador,
                            std::array<bool, 3> radios) {
    // A profile must be handled first, since `forma` says nothing about the line then.
    if (linea.perfil) {
        return MedidasDePerfil(linea, separador, radios);
    }
    const auto leyendas = calculo::LeyendasMedida(linea.forma);
    std::u16string texto;
    for (std::size_t ranura = 0; ranura < leyendas.size(); ++ranura) {
        if (leyendas[ranura].empty()) {
            continue;
        }
        std::u16string valor;
        // The pipe's labels replace only the first two slots; the third, like the slots of other
        // shapes, is the number typed with its unit.
        if (linea.canio && ranura < 2) {
            valor = ranura == 0 ? linea.canio->nominal : linea.canio->cedula;
        } else {
            valor = ConUnidad(linea.medidas[ranura], linea.unidades[ranura], separador);
        }
        // The separator goes before each part but the first one written, so skipped slots leave no
        // stray "; ".
        if (!texto.empty()) {
            texto += u"; ";
        }
        texto.append(leyendas[ranura]).append(u": ").append(valor);
    }
    return texto;
}

std::u16string FechaEnPalabras(std::chrono::year_month_day fecha) {
    constexpr std::array<std::u16string_view, 12> Meses{
        u"enero", u"febrero", u"marzo",      u"abril",   u"mayo",      u"junio",
        u"julio", u"agosto",  u"septiembre", u"octubre", u"noviembre", u"diciembre",
    };
    // An impossible date such as 30 February gives an empty text; the check also keeps the month
    // between 1 and 12, which the index below needs.
    if (!fecha.ok()) {
        return {};
    }
    // Numbers are written without leading zeros: "5 de marzo de 2024".
    return Entero(static_cast<unsigned>(fecha.day())) + u" de " +
           std::u16string(Meses[static_cast<unsigned>(fecha.month()) - 1]) + u" de " +
           Entero(static_cast<std::size_t>(static_cast<int>(fecha.year())));
}

std::u16string Entero(std::size_t numero) {
    // The digits are plain ASCII, so each char widens to the same character in UTF-16.
    const std::string cifras = std::to_string(numero);
    return {cifras.begin(), cifras.end()};
}

bool EsNumerica(Columna columna) {
    switch (columna) {
        case Columna::Material:
        case Columna::Forma:
        case Columna::Medidas:
        case Columna::Base:
        case Columna::Nota:
            return false;
        // A column added later counts as numeric unless it is listed above, and
        // TablaConTabuladores then writes it without passing it through ComoTexto.
        default:
            return true;
    }
}

std::u16string EncabezadoPeso(std::u16string_view unidad) {
    return std::u16string(u"Peso (").append(unidad).append(u")");
}

std::u16string Encabezado(Columna columna, const Cotizacion& cotizacion) {
    // Prices and amounts carry the quote's currency code in their heading, as in "Importe (USD)",
    // so the cells hold bare numbers.
    const auto enMoneda = [&cotizacion](std::u16string_view titulo) {
        return std::u16string(titulo).append(u" (").append(cotizacion.Datos().moneda).append(u")");
    };
    switch (columna) {
        case Columna::Numero:
            return u"Nº";
        case Columna::Material:
            return u"Material";
        case Columna::Forma:
            return u"Forma";
        case Columna::Medidas:
            return u"Medidas";
        case Columna::Piezas:
            return u"Piezas";
        case Columna::Peso:
            return EncabezadoPeso(
                numeros::SimbolosPeso[static_cast<std::size_t>(cotizacion.UnidadPeso())]);
        case Columna::Precio:
            return enMoneda(u"Precio");
        case Columna::Base:
            return u"Base";
        case Columna::Cortes:
            return u"Cortes";
        case Columna::PrecioCorte:
            return enMoneda(u"Precio por corte");
        case Columna::Descuento:
            return u"Descuento (%)";
        case Columna::Importe:
            return enMoneda(u"Importe");
        case Columna::Nota:
            return u"Nota";
    }
    return {};
}

std::u16string TextoBase(Base base, int unidadPeso) {
    switch (base) {
        case Base::Peso:
            return std::u16string(u"por ").append(
                numeros::SimbolosPeso[static_cast<std::size_t>(unidadPeso)]);
        case Base::Pieza:
            return u"por pieza";
        case Base::Metro:
            return u"por m";
    }
    return {};
}

// `cuenta` is in the currency's minor unit: 123456 with two decimals is 1234.56, written
// "1.234,56" under "," and ".". Moving the point in an exact decimal avoids the binary rounding
// that a division by 100 could bring.
std::u16string TextoImporte(long double cuenta, int decimales, char16_t separador,
                            char16_t agrupador) {
    // An infinite or NaN count has no whole number to convert, so it takes the other way of
    // writing numbers.
    if (!std::isfinite(cuenta)) {
        return numeros::MuestraNumero(cuenta, 0, decimales, separador);
    }
    return numeros::Decimal::DeEntero(cuenta)
        .PorPotenciaDeDiez(-decimales)
        .Texto(decimales, separador, agrupador);
}

std::u16string Celda(const Cotizacion& cotizacion, std::size_t fila, Columna columna,
                     char16_t separador, char16_t agrupador) {
    // `fila` counts from 0 and must be a line of the quote; the number shown starts at 1.
    const LineaCotizacion& linea = cotizacion.Linea(fila);
    // A price the line keeps with "." and the currency's decimals, or none.
    const auto precio = [&](const std::u16string& texto) -> std::u16string {
        // Without grouping, changing the separator is enough. With it, the text has to be read as
        // a number first; one that does not read, as when there is no price, is passed on with
        // only its separator changed.
        const auto valor = agrupador == 0 ? std::nullopt : numeros::Decimal::Lee(texto, u'.');
        return valor ? valor->Texto(cotizacion.Decimales(), separador, agrupador)
                     : ConSeparador(texto, separador);
    };
    switch (columna) {
        case Columna::Numero:
            return Entero(fila + 1);
        case Columna::Material:
            return linea.material.uns.empty()
                       ? linea.material.nombre
                       : linea.material.nombre + u" (" + linea.material.uns + u")";
        case Columna::Forma:
            return std::u16string(NombreForma(linea));
        case Columna::Medidas:
            // All three radii are asked for here, so which ones appear depends on the captions of
            // the profile's kind.
            return TextoMedidas(linea, separador, {true, true, true});
        case Columna::Piezas:
            return ConSeparador(linea.piezas, separador);
        case Columna::Peso:
            return numeros::MuestraNumero(cotizacion.Peso(fila), 0, 3, separador);
        case Columna::Precio:
            return precio(linea.precio);
        case Columna::Base:
            return TextoBase(linea.base, cotizacion.UnidadPeso());
        case Columna::Cortes:
            return linea.cortes;
        case Columna::PrecioCorte:
            return precio(linea.precioCorte);
        case Columna::Descuento:
            return ConSeparador(linea.descuento, separador);
        case Columna::Importe: {
            const auto importe = cotizacion.Importe(fila);
            // A line without an amount leaves the cell empty instead of showing zero, which would
            // look like a real amount.
            return importe ? TextoImporte(*importe, cotizacion.Decimales(), separador, agrupador)
                           : u"";
        }
        case Columna::Nota:
            return linea.nota;
    }
    return {};
}

// Totals use the columns of the lines: the label goes under Material and each amount under
// Importe, while the cells that do not apply are empty but still present. `totales` is passed in,
// so one sum serves all the cells.
std::u16string CeldaTotal(const Cotizacion& cotizacion, const Totales& totales, FilaTotal fila,
                          Columna columna, char16_t separador, char16_t agrupador) {
    const auto importe = [&](long double cuenta) {
        return TextoImporte(cuenta, cotizacion.Decimales(), separador, agrupador);
    };
    switch (fila) {
        case FilaTotal::Subtotal:
            switch (columna) {
                case Columna::Material:
                    return u"Subtotal";
                case Columna::Peso:
                    return numeros::MuestraNumero(totales.peso, 0, 3, separador);
                case Columna::Precio:
                    // The price column of the subtotal tells how many lines have no price, as "1
                    // línea sin precio" or "2 líneas sin precio"; with none the cell stays empty.
                    if (totales.sinPrecio == 0) {
                        return {};
                    }
                    return Entero(totales.sinPrecio) +
                           (totales.sinPrecio == 1 ? u" línea sin precio" : u" líneas sin precio");
                case Columna::Importe:
                    return importe(totales.subtotal);
                default:
                    return {};
            }
        case FilaTotal::Iva:
            if (columna == Columna::Material) {
                // The rate is kept with ".", so "10.5" reads "IVA 10,5 %" under ",".
                return u"IVA " + ConSeparador(cotizacion.Datos().iva, separador) + u" %";
            }
            return columna == Columna::Importe ? importe(totales.iva) : u"";
        case FilaTotal::Total:
            if (columna == Columna::Material) {
                return u"Total";
            }
            return columna == Columna::Importe ? importe(totales.total) : u"";
    }
    return {};
}

std::u16string TablaConTabuladores(const Cotizacion& cotizacion, char16_t separador,
                                   char16_t agrupador) {
    std::u16string tabla;
    // Takes any function from a column to its text, so that heading, lines and totals are built by
    // the same loop, with tabs only between cells and a line end after each row, the last
    // included.
    const auto agregaFila = [&tabla](auto celda) {
        for (const Columna columna : Columnas) {
            if (columna != Columnas.front()) {
                tabla += u'\t';
            }
            // Texts come from the catalogues and the user.
            tabla += EsNumerica(columna) ? celda(columna) : ComoTexto(celda(columna));
        }
        tabla += u"\r\n";
    };
    agregaFila([&](Columna columna) { return Encabezado(columna, cotizacion); });
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        agregaFila([&](Columna columna) {
            return Celda(cotizacion, fila, columna, separador, agrupador);
        });
    }
    // Summed once, before the loop, and shared by all the total rows.
    const Totales totales = cotizacion.Suma();
    for (const FilaTotal fila : FilasTotales) {
        agregaFila([&](Columna columna) {
            return CeldaTotal(cotizacion, totales, fila, columna, separador, agrupador);
        });
    }
    return tabla;
}

std::u16string ComoTexto(std::u16string texto) {
    // Spreadsheets can take a text starting with =, +, - or @ as a formula, and a leading
    // apostrophe marks it as text: "-20 mm" becomes "'-20 mm". A text that already starts with an
    // apostrophe gets a second one, so that its own is not taken for the mark. Applying this twice
    // adds two, so it belongs only at the point of output.
    if (!texto.empty() &&
        std::u16string_view(u"=+-@'").find(texto.front()) != std::u16string_view::npos) {
        texto.insert(0, 1, u'\'');
    }
    return texto;
}

}  // namespace cotizacion
