#include "planilla/planilla.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <ctime>
#include <optional>
#include <string_view>

#include "cotizacion/documento.h"
#include "cotizacion/textos.h"
#include "recursos/ajustes.h"
#include "recursos/vendedor.h"

#ifndef _WIN32
#include <locale.h>
#endif

namespace planilla {
namespace {

using cotizacion::Columna;
using cotizacion::FilaTotal;

// Rows from 0: the vendor, its contact line and the title; then the quote's header, a label in
// column A and its value in B; a blank row, the column headings and the lines.
enum FilaDato : lxw_row_t {
    FilaNumero = 3,
    FilaFecha,
    FilaValidez,
    FilaValidaHasta,
    FilaCliente,
    FilaIdentificacion,
    FilaAtencion,
    FilaReferencia,
    FilaMoneda,
    FilaIva,
    FilaPago,
    FilaEntrega,
    FilaObservaciones,
};
constexpr lxw_row_t FilaEncabezados = FilaObservaciones + 2;
constexpr lxw_row_t PrimeraLinea = FilaEncabezados + 1;

// The table's columns: the quote window's, and after the weight the metres of the lines with a
// length (none: Metros), which a per-metre amount multiplies.
constexpr std::array<std::optional<Columna>, cotizacion::Columnas.size() + 1> ColumnasHoja{
    Columna::Numero,      Columna::Material,  Columna::Forma,   Columna::Medidas, Columna::Piezas,
    Columna::Peso,        std::nullopt,       Columna::Precio,  Columna::Base,    Columna::Cortes,
    Columna::PrecioCorte, Columna::Descuento, Columna::Importe, Columna::Nota,
};
constexpr std::optional<Columna> Metros = std::nullopt;

// Where a column stands in the sheet.
constexpr lxw_col_t ColumnaHoja(std::optional<Columna> columna) {
    return static_cast<lxw_col_t>(std::find(ColumnasHoja.begin(), ColumnasHoja.end(), columna) -
                                  ColumnasHoja.begin());
}
// Where the texts are longer, their column stops widening and they are cut at its edge.
constexpr std::size_t AnchoMaximo = 80;

std::string Utf8(std::u16string_view texto) {
    std::string bytes;
    bytes.reserve(texto.size());
    for (std::size_t i = 0; i < texto.size(); ++i) {
        char32_t punto = texto[i];
        if (punto >= 0xD800 && punto < 0xDC00 && i + 1 < texto.size()) {
            punto = 0x10000 + ((punto - 0xD800) << 10) + (texto[++i] - 0xDC00);
        }
        if (punto < 0x80) {
            bytes += static_cast<char>(punto);
        } else if (punto < 0x800) {
            bytes += static_cast<char>(0xC0 | punto >> 6);
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        } else if (punto < 0x10000) {
            bytes += static_cast<char>(0xE0 | punto >> 12);
            bytes += static_cast<char>(0x80 | (punto >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | punto >> 18);
            bytes += static_cast<char>(0x80 | (punto >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (punto & 0x3F));
        }
    }
    return bytes;
}

// A number the quote keeps as text with "." (the pieces, a price), read whatever the C
// library's locale.
double Numero(std::u16string_view texto) {
    const std::string cifras(texto.begin(), texto.end());
    double valor = 0;
    std::from_chars(cifras.data(), cifras.data() + cifras.size(), valor);
    return valor;
}

// libxlsxwriter prints the numbers with snprintf as it closes the workbook, in the C library's
// locale: one with a decimal comma, which the window program sets up, would make them unreadable.
// This thread writes in the C locale while the object lives.
class LocaleC {
public:
#ifdef _WIN32
    LocaleC()
        : modo(_configthreadlocale(_ENABLE_PER_THREAD_LOCALE)),
          anterior(std::setlocale(LC_NUMERIC, nullptr)) {
        std::setlocale(LC_NUMERIC, "C");
    }
    ~LocaleC() {
        std::setlocale(LC_NUMERIC, anterior.c_str());
        _configthreadlocale(modo);
    }

private:
    int modo;
    std::string anterior;
#else
    LocaleC() : c(newlocale(LC_ALL_MASK, "C", nullptr)), anterior(uselocale(c)) {}
    ~LocaleC() {
        uselocale(anterior);
        freelocale(c);
    }

private:
    locale_t c;
    locale_t anterior;
#endif

public:
    LocaleC(const LocaleC&) = delete;
    LocaleC& operator=(const LocaleC&) = delete;
};

// What failed, as a sentence naming the file.
std::u16string Motivo(lxw_error error, const std::u16string& nombre) {
    const std::u16string archivo = u"«" + nombre + u"»";
    switch (error) {
        case LXW_ERROR_MEMORY_MALLOC_FAILED:
            return u"No hay memoria suficiente para escribir " + archivo + u".";
        case LXW_ERROR_CREATING_XLSX_FILE:
            return u"No se pudo crear " + archivo +
                   u": la carpeta no existe o no permite escribir en ella.";
        case LXW_ERROR_CREATING_TMPFILE:
        case LXW_ERROR_READING_TMPFILE:
            return u"No se pudo escribir " + archivo +
                   u": falló un archivo temporal en la carpeta de temporales del sistema.";
        case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
            return u"No se pudo escribir " + archivo +
                   u": la cotización tiene más filas de las que admite una hoja de cálculo.";
        case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
            return u"No se pudo escribir " + archivo +
                   u": un texto pasa los 32.767 caracteres que admite una celda.";
        default:
            // The zip steps fail when the disk is full or the file is taken away meanwhile.
            return u"No se pudo escribir " + archivo + u": falló al guardarlo en el disco.";
    }
}

// A number format with `decimales` decimals: "0", "0.00".
std::string ConDecimales(int decimales, std::string_view despues = "") {
    std::string formato = decimales > 0 ? "0." + std::string(decimales, '0') : "0";
    return formato.append(despues);
}

// The workbook's cell formats; amounts with the currency's decimals, the IVA rate with its own.
struct Formatos {
    Formatos(lxw_workbook* libro, int decimalesMoneda, int decimalesIva) {
        const auto nuevo = [libro](const std::string& numeros, bool negrita) {
            lxw_format* formato = workbook_add_format(libro);
            if (!numeros.empty()) {
                format_set_num_format(formato, numeros.c_str());
            }
            if (negrita) {
                format_set_bold(formato);
            }
            return formato;
        };
        titulo = nuevo("", true);
        format_set_font_size(titulo, 14);
        negrita = nuevo("", true);
        fecha = nuevo("dd/mm/yyyy", false);
        format_set_align(fecha, LXW_ALIGN_LEFT);
        porcentaje = nuevo(ConDecimales(decimalesIva, "%"), false);
        format_set_align(porcentaje, LXW_ALIGN_LEFT);
        entero = nuevo("0", false);
        format_set_align(entero, LXW_ALIGN_LEFT);
        parrafo = nuevo("", false);
        format_set_text_wrap(parrafo);
        format_set_align(parrafo, LXW_ALIGN_VERTICAL_TOP);
        // The totals' rows in bold.
        for (const bool total : {false, true}) {
            comun[total] = nuevo("", total);
            enteros[total] = nuevo("0", total);
            peso[total] = nuevo("0.000", total);
            dinero[total] = nuevo(ConDecimales(decimalesMoneda), total);
        }
        for (const bool numero : {false, true}) {
            encabezado[numero] = nuevo("", true);
            format_set_bottom(encabezado[numero], LXW_BORDER_THIN);
            format_set_align(encabezado[numero], numero ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
        }
    }

    // The format of a column's cells, or of its totals: none for the texts, and for the
    // discount, a percentage with only the decimals it needs, as a spreadsheet's general numbers.
    lxw_format* De(Columna columna, bool total) const {
        switch (columna) {
            case Columna::Numero:
            case Columna::Piezas:
            case Columna::Cortes:
                return enteros[total];
            case Columna::Peso:
                return peso[total];
            case Columna::Precio:
            case Columna::PrecioCorte:
            case Columna::Importe:
                return dinero[total];
            default:
                return comun[total];
        }
    }

    lxw_format* titulo;
    lxw_format* negrita;
    lxw_format* fecha;
    lxw_format* porcentaje;
    lxw_format* entero;
    lxw_format* parrafo;
    std::array<lxw_format*, 2> comun, enteros, peso, dinero;  // [total]
    std::array<lxw_format*, 2> encabezado;                    // [number]
};

// A cell's name, "B13", or with "$" before its column and row, "$B$13".
std::string Referencia(lxw_row_t fila, lxw_col_t columna, bool absoluta = false) {
    std::array<char, 16> nombre{};
    lxw_rowcol_to_cell_abs(nombre.data(), fila, columna, absoluta, absoluta);
    return nombre.data();
}

// Writes the sheet, and keeps the first error libxlsxwriter gave.
class Hoja {
public:
    Hoja(lxw_workbook* libro, const cotizacion::Cotizacion& cotizacion, int decimalesIva)
        : formatos(libro, cotizacion.Decimales(), decimalesIva),
          hoja(workbook_add_worksheet(libro, "Cotización")) {}

    // A text in UTF-8; nothing for an empty one.
    void Texto(lxw_row_t fila, lxw_col_t columna, const std::string& texto, lxw_format* formato) {
        if (!texto.empty()) {
            Anota(worksheet_write_string(hoja, fila, columna, texto.c_str(), formato));
        }
    }
    void Numero(lxw_row_t fila, lxw_col_t columna, double valor, lxw_format* formato) {
        Anota(worksheet_write_number(hoja, fila, columna, valor, formato));
    }
    void Fecha(lxw_row_t fila, lxw_col_t columna, lxw_datetime fecha) {
        Anota(worksheet_write_datetime(hoja, fila, columna, &fecha, formatos.fecha));
    }
    // A formula with its value, for viewers that do not calculate. Callers build the text from a
    // std::string, not from a literal plus a temporary, which GCC 12 wrongly warns about.
    void Formula(lxw_row_t fila, lxw_col_t columna, const std::string& formula, double valor,
                 lxw_format* formato) {
        Anota(worksheet_write_formula_num(hoja, fila, columna, formula.c_str(), formato, valor));
    }
    // The sum of the column's lines; zero where there are none.
    void Suma(lxw_row_t fila, lxw_col_t columna, double valor, lxw_format* formato) {
        if (fila == PrimeraLinea) {
            Numero(fila, columna, 0, formato);
            return;
        }
        Formula(fila, columna,
                std::string("=SUM(").append(Referencia(PrimeraLinea, columna)) + ":" +
                    Referencia(fila - 1, columna) + ")",
                valor, formato);
    }
    // Counts the characters of a text in UTF-8 the column shows, for the column's width; the
    // header's values spill over into the empty cells beside them and are not counted.
    void Mide(lxw_col_t columna, std::string_view texto) {
        const auto caracteres = static_cast<std::size_t>(std::count_if(
            texto.begin(), texto.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
        anchos[columna] = std::max(anchos[columna], std::min(caracteres, AnchoMaximo));
    }
    void FijaAnchos() {
        for (lxw_col_t columna = 0; columna < anchos.size(); ++columna) {
            worksheet_set_column(hoja, columna, columna, static_cast<double>(anchos[columna] + 2),
                                 nullptr);
        }
    }
    lxw_error Error() const { return error; }

    const Formatos formatos;
    lxw_worksheet* const hoja;

private:
    void Anota(lxw_error resultado) {
        if (error == LXW_NO_ERROR) {
            error = resultado;
        }
    }

    std::array<std::size_t, ColumnasHoja.size()> anchos{};
    lxw_error error = LXW_NO_ERROR;
};

lxw_datetime Dia(std::chrono::year_month_day fecha) {
    return {static_cast<int>(fecha.year()),
            static_cast<int>(unsigned(fecha.month())),
            static_cast<int>(unsigned(fecha.day())),
            0,
            0,
            0};
}

// How many decimals a number kept with "." has ("10.5" has one).
int Decimales(std::u16string_view numero) {
    const auto punto = numero.find(u'.');
    return punto == std::u16string_view::npos ? 0 : static_cast<int>(numero.size() - punto - 1);
}

// The seller and its contact lines, the title, then the quote's header: labels in column A,
// values in B.
void EscribeDatos(Hoja& hoja, const cotizacion::DatosCotizacion& datos,
                  const cotizacion::DatosVendedor& vendedor) {
    const Formatos& formatos = hoja.formatos;
    hoja.Texto(0, 0, Utf8(vendedor.empresa), formatos.titulo);
    std::u16string contacto;
    for (const std::u16string& linea : cotizacion::LineasDeContacto(vendedor)) {
        contacto.append(contacto.empty() ? u"" : u"  ").append(linea);
    }
    hoja.Texto(1, 0, Utf8(contacto), nullptr);
    hoja.Texto(2, 0, "Cotización", formatos.negrita);

    const std::array<std::pair<FilaDato, const char*>, 13> etiquetas{{
        {FilaNumero, "Número"},
        {FilaFecha, "Fecha"},
        {FilaValidez, "Validez (días)"},
        {FilaValidaHasta, "Válida hasta"},
        {FilaCliente, "Cliente"},
        {FilaIdentificacion, "CUIT / NIF / RFC"},
        {FilaAtencion, "Atención"},
        {FilaReferencia, "Su referencia"},
        {FilaMoneda, "Moneda"},
        {FilaIva, "IVA"},
        {FilaPago, "Condición de pago"},
        {FilaEntrega, "Entrega"},
        {FilaObservaciones, "Observaciones"},
    }};
    for (const auto& [fila, etiqueta] : etiquetas) {
        hoja.Texto(fila, 0, etiqueta, formatos.negrita);
        hoja.Mide(0, etiqueta);
    }
    hoja.Texto(FilaNumero, 1, Utf8(datos.numero), nullptr);
    hoja.Numero(FilaValidez, 1, datos.validezDias, formatos.entero);
    if (datos.fecha.ok()) {
        lxw_datetime hasta = Dia(datos.ValidaHasta());
        hoja.Fecha(FilaFecha, 1, Dia(datos.fecha));
        hoja.Formula(
            FilaValidaHasta, 1,
            std::string("=").append(Referencia(FilaFecha, 1)) + "+" + Referencia(FilaValidez, 1),
            lxw_datetime_to_excel_datetime(&hasta), formatos.fecha);
        hoja.Mide(1, "00/00/0000");
    }
    hoja.Texto(FilaCliente, 1, Utf8(datos.cliente), nullptr);
    hoja.Texto(FilaIdentificacion, 1, Utf8(datos.identificacionFiscal), nullptr);
    hoja.Texto(FilaAtencion, 1, Utf8(datos.atencion), nullptr);
    hoja.Texto(FilaReferencia, 1, Utf8(datos.referenciaCliente), nullptr);
    hoja.Texto(FilaMoneda, 1, Utf8(datos.moneda), nullptr);
    hoja.Numero(FilaIva, 1, Numero(datos.iva) / 100, formatos.porcentaje);
    hoja.Texto(FilaPago, 1, Utf8(datos.condicionPago), nullptr);
    hoja.Texto(FilaEntrega, 1, Utf8(datos.entrega), nullptr);
    hoja.Texto(FilaObservaciones, 1, Utf8(datos.observaciones), formatos.parrafo);
}

// A line's number in the column, as the quote keeps it; the column shows a number here.
double Valor(const cotizacion::Cotizacion& cotizacion, std::size_t linea, Columna columna) {
    const cotizacion::LineaCotizacion& datos = cotizacion.Linea(linea);
    switch (columna) {
        case Columna::Numero:
            return static_cast<double>(linea + 1);
        case Columna::Piezas:
            return Numero(datos.piezas);
        case Columna::Peso:
            return cotizacion.Peso(linea);
        case Columna::Precio:
            return Numero(datos.precio);
        case Columna::Cortes:
            return Numero(datos.cortes);
        case Columna::PrecioCorte:
            return Numero(datos.precioCorte);
        case Columna::Descuento:
            return Numero(datos.descuento);
        default:  // Columna::Importe
            return static_cast<double>(*cotizacion.Importe(linea) /
                                       std::pow(10.0L, cotizacion.Decimales()));
    }
}

// A line's amount as a formula over its own row: its price times its weight, pieces or metres,
// plus its cuts times their price, less its discount, rounded to the currency's decimals as the
// program rounds it; "=ROUND((F19*H19+J19*K19)*(100-L19)/100,2)".
std::string FormulaImporte(const cotizacion::Cotizacion& cotizacion, std::size_t linea) {
    const auto fila = static_cast<lxw_row_t>(PrimeraLinea + linea);
    const auto celda = [fila](std::optional<Columna> columna) {
        return Referencia(fila, ColumnaHoja(columna));
    };
    std::optional<Columna> cantidad = Columna::Peso;
    if (cotizacion.Linea(linea).base == cotizacion::Base::Pieza) {
        cantidad = Columna::Piezas;
    } else if (cotizacion.Linea(linea).base == cotizacion::Base::Metro) {
        cantidad = Metros;
    }
    return std::string("=ROUND((")
        .append(celda(cantidad))
        .append("*")
        .append(celda(Columna::Precio))
        .append("+")
        .append(celda(Columna::Cortes))
        .append("*")
        .append(celda(Columna::PrecioCorte))
        .append(")*(100-")
        .append(celda(Columna::Descuento))
        .append(")/100,")
        .append(std::to_string(cotizacion.Decimales()))
        .append(")");
}

// The column headings, the lines and the totals' rows: each number a number cell, each amount a
// formula over its row with the program's amount as its result, the subtotal the sum of the
// amounts, the IVA the header's rate times the subtotal rounded to the currency's decimals, and
// the total their sum.
void EscribeTabla(Hoja& hoja, const cotizacion::Cotizacion& cotizacion, char16_t separador) {
    const Formatos& formatos = hoja.formatos;
    for (lxw_col_t columna = 0; columna < ColumnasHoja.size(); ++columna) {
        const std::optional<Columna> cual = ColumnasHoja[columna];
        const std::string texto =
            cual ? Utf8(cotizacion::Encabezado(*cual, cotizacion)) : std::string("Metros");
        hoja.Texto(FilaEncabezados, columna, texto,
                   formatos.encabezado[!cual || cotizacion::EsNumerica(*cual)]);
        hoja.Mide(columna, texto);
    }
    for (std::size_t linea = 0; linea < cotizacion.Cantidad(); ++linea) {
        const auto fila = static_cast<lxw_row_t>(PrimeraLinea + linea);
        for (lxw_col_t columna = 0; columna < ColumnasHoja.size(); ++columna) {
            const std::optional<Columna> cual = ColumnasHoja[columna];
            if (!cual) {
                // The metres as the program works them out, as many decimals as they have.
                if (const auto metros = cotizacion::Metros(cotizacion.Linea(linea))) {
                    hoja.Mide(columna, Utf8(cotizacion::TextoMetros(*metros, separador)));
                    hoja.Numero(fila, columna, static_cast<double>(*metros), nullptr);
                }
                continue;
            }
            // The text the window shows (the dimensions as the document gives them): the
            // texts' cells, and the numbers' widths. An empty one is a price not given.
            const std::string texto =
                Utf8(*cual == Columna::Medidas
                         ? cotizacion::MedidasEnDocumento(cotizacion.Linea(linea), separador)
                         : cotizacion::Celda(cotizacion, linea, *cual, separador));
            hoja.Mide(columna, texto);
            if (!cotizacion::EsNumerica(*cual)) {
                hoja.Texto(fila, columna, texto, formatos.De(*cual, false));
            } else if (*cual == Columna::Importe && !texto.empty()) {
                hoja.Formula(fila, columna, FormulaImporte(cotizacion, linea),
                             Valor(cotizacion, linea, *cual), formatos.De(*cual, false));
            } else if (!texto.empty()) {
                hoja.Numero(fila, columna, Valor(cotizacion, linea, *cual),
                            formatos.De(*cual, false));
            }
        }
    }

    const cotizacion::Totales totales = cotizacion.Suma();
    const long double escala = std::pow(10.0L, cotizacion.Decimales());
    const auto subtotal = static_cast<lxw_row_t>(PrimeraLinea + cotizacion.Cantidad());
    const lxw_col_t importe = ColumnaHoja(Columna::Importe);
    for (lxw_row_t fila = subtotal; const FilaTotal cual : cotizacion::FilasTotales) {
        for (lxw_col_t columna = 0; columna < ColumnasHoja.size(); ++columna) {
            if (!ColumnasHoja[columna]) {
                continue;
            }
            const Columna deColumna = *ColumnasHoja[columna];
            const std::string texto =
                Utf8(cotizacion::CeldaTotal(cotizacion, totales, cual, deColumna, separador));
            hoja.Mide(columna, texto);
            lxw_format* const formato = formatos.De(deColumna, true);
            if (cual == FilaTotal::Subtotal && deColumna == Columna::Peso) {
                hoja.Suma(fila, columna, static_cast<double>(totales.peso), formato);
            } else if (cual == FilaTotal::Subtotal && deColumna == Columna::Importe) {
                hoja.Suma(fila, columna, static_cast<double>(totales.subtotal / escala), formato);
            } else if (cual == FilaTotal::Iva && deColumna == Columna::Importe) {
                hoja.Formula(fila, columna,
                             std::string("=ROUND(").append(Referencia(FilaIva, 1, true)) + "*" +
                                 Referencia(subtotal, importe) + "," +
                                 std::to_string(cotizacion.Decimales()) + ")",
                             static_cast<double>(totales.iva / escala), formato);
            } else if (cual == FilaTotal::Total && deColumna == Columna::Importe) {
                hoja.Formula(fila, columna,
                             std::string("=").append(Referencia(subtotal, importe)) + "+" +
                                 Referencia(subtotal + 1, importe),
                             static_cast<double>(totales.total / escala), formato);
            } else {
                // The rows' names under the material, how many lines lack a price under the
                // prices.
                hoja.Texto(fila, columna, texto, formatos.comun[true]);
            }
        }
        ++fila;
    }
    hoja.Texto(subtotal + cotizacion::FilasTotales.size() + 1, 0,
               Utf8(cotizacion::AvisoPesosTeoricos), nullptr);
}

}  // namespace

std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          const cotizacion::DatosVendedor& vendedor,
                                          char16_t separador, const std::filesystem::path& ruta) {
    const std::u16string nombre = ruta.filename().u16string();
    const LocaleC localeC;
    const std::u8string rutaUtf8 = ruta.u8string();
    lxw_workbook* libro = workbook_new(reinterpret_cast<const char*>(rutaUtf8.c_str()));
    if (libro == nullptr) {
        return Motivo(LXW_ERROR_MEMORY_MALLOC_FAILED, nombre);
    }
    const cotizacion::DatosCotizacion& datos = cotizacion.Datos();
    // Dated the quote's day, so that the same quote makes the same file.
    std::string titulo = "Cotización";
    std::string empresa = Utf8(vendedor.empresa);
    lxw_doc_properties propiedades{};
    propiedades.title = titulo.data();
    propiedades.company = empresa.data();
    if (datos.fecha.ok()) {
        propiedades.created =
            static_cast<std::time_t>(std::chrono::sys_seconds(std::chrono::sys_days(datos.fecha))
                                         .time_since_epoch()
                                         .count());
    }
    workbook_set_properties(libro, &propiedades);

    Hoja hoja(libro, cotizacion, Decimales(datos.iva));
    EscribeDatos(hoja, datos, vendedor);
    EscribeTabla(hoja, cotizacion, separador);
    hoja.FijaAnchos();
    worksheet_freeze_panes(hoja.hoja, PrimeraLinea, 0);
    // Printed across one page's width, the headings on every page.
    worksheet_set_landscape(hoja.hoja);
    worksheet_fit_to_pages(hoja.hoja, 1, 0);
    worksheet_repeat_rows(hoja.hoja, FilaEncabezados, FilaEncabezados);

    if (hoja.Error() != LXW_NO_ERROR) {
        lxw_workbook_free(libro);
        return Motivo(hoja.Error(), nombre);
    }
    const lxw_error error = workbook_close(libro);
    if (error != LXW_NO_ERROR) {
        return Motivo(error, nombre);
    }
    return std::nullopt;
}

std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          char16_t separador, const std::filesystem::path& ruta) {
    return EscribeXlsx(cotizacion, ajustes::VendedorIncorporado(), separador, ruta);
}

}  // namespace planilla
