#include "planilla/planilla.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cstddef>
#include <ctime>
#include <string_view>

#include "cotizacion/textos.h"
#include "recursos/ajustes.h"

#ifndef _WIN32
#include <locale.h>
#endif

namespace planilla {
namespace {

using cotizacion::Columna;

// Rows from 0: the vendor, its contact line, the title and the date, a blank row, then the
// column headings and the lines.
constexpr lxw_row_t FilaFecha = 3;
constexpr lxw_row_t FilaEncabezados = 5;
constexpr lxw_row_t PrimeraLinea = FilaEncabezados + 1;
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

// The workbook's cell formats.
struct Formatos {
    explicit Formatos(lxw_workbook* libro) {
        // Bold with a line above for the totals row.
        const auto nuevo = [libro](const char* numeros, bool total) {
            lxw_format* formato = workbook_add_format(libro);
            if (numeros != nullptr) {
                format_set_num_format(formato, numeros);
            }
            if (total) {
                format_set_bold(formato);
                format_set_top(formato, LXW_BORDER_THIN);
            }
            return formato;
        };
        titulo = nuevo(nullptr, false);
        format_set_bold(titulo);
        format_set_font_size(titulo, 14);
        negrita = nuevo(nullptr, false);
        format_set_bold(negrita);
        fecha = nuevo("dd/mm/yyyy", false);
        format_set_align(fecha, LXW_ALIGN_LEFT);
        for (const bool total : {false, true}) {
            texto[total] = nuevo(nullptr, total);
            entero[total] = nuevo("0", total);
            peso[total] = nuevo("0.000", total);
            dinero[total] = nuevo("0.00", total);
        }
        for (const bool derecha : {false, true}) {
            encabezado[derecha] = nuevo(nullptr, false);
            format_set_bold(encabezado[derecha]);
            format_set_bottom(encabezado[derecha], LXW_BORDER_THIN);
            format_set_align(encabezado[derecha], derecha ? LXW_ALIGN_RIGHT : LXW_ALIGN_LEFT);
        }
    }

    // The format of a column's cells, or of its total; texts where it has no number.
    lxw_format* De(Columna columna, bool total) const {
        switch (columna) {
            case Columna::Numero:
            case Columna::Piezas:
                return entero[total];
            case Columna::Peso:
                return peso[total];
            case Columna::Precio:
            case Columna::Importe:
                return dinero[total];
            default:
                return texto[total];
        }
    }
    bool EsNumero(Columna columna) const { return De(columna, false) != texto[0]; }

    lxw_format* titulo;
    lxw_format* negrita;
    lxw_format* fecha;
    std::array<lxw_format*, 2> texto, entero, peso, dinero;  // [total]
    std::array<lxw_format*, 2> encabezado;                   // [aligned right]
};

// Writes the sheet; the first error libxlsxwriter gave, if any.
class Hoja {
public:
    Hoja(lxw_workbook* libro, lxw_worksheet* hoja) : formatos(libro), hoja(hoja) {}

    // A text in UTF-8.
    void Texto(lxw_row_t fila, lxw_col_t columna, const std::string& texto, lxw_format* formato) {
        Anota(worksheet_write_string(hoja, fila, columna, texto.c_str(), formato));
    }
    void Numero(lxw_row_t fila, lxw_col_t columna, double valor, lxw_format* formato) {
        Anota(worksheet_write_number(hoja, fila, columna, valor, formato));
    }
    // The sum of the column's lines, with its value for viewers that do not calculate.
    void Suma(lxw_row_t fila, lxw_col_t columna, lxw_row_t primera, double valor,
              lxw_format* formato) {
        if (fila == primera) {
            Numero(fila, columna, 0, formato);
            return;
        }
        std::array<char, 32> rango{};
        lxw_rowcol_to_range(rango.data(), primera, columna, fila - 1, columna);
        const std::string formula = std::string("=SUM(") + rango.data() + ")";
        Anota(worksheet_write_formula_num(hoja, fila, columna, formula.c_str(), formato, valor));
    }
    void Fecha(lxw_row_t fila, lxw_col_t columna, std::chrono::year_month_day dia) {
        lxw_datetime fecha{static_cast<int>(dia.year()),
                           static_cast<int>(unsigned(dia.month())),
                           static_cast<int>(unsigned(dia.day())),
                           0,
                           0,
                           0};
        Anota(worksheet_write_datetime(hoja, fila, columna, &fecha, formatos.fecha));
    }
    // Counts the characters of a text in UTF-8 the column shows, for the column's width; the
    // texts above the table spill over into the empty cells beside them and are not counted.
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

    std::array<std::size_t, cotizacion::Columnas.size()> anchos{};
    lxw_error error = LXW_NO_ERROR;
};

// The vendor, its contact line, the title and the date, labels in column A and values in B.
void EscribeEncabezado(Hoja& hoja, std::chrono::year_month_day fecha) {
    hoja.Texto(0, 0, ajustes::NombreFabricante, hoja.formatos.titulo);
    hoja.Texto(1, 0, std::string(ajustes::LineaTelefono) + "  " + ajustes::DireccionCorreo,
               nullptr);
    hoja.Texto(2, 0, "Cotización", hoja.formatos.negrita);
    hoja.Texto(FilaFecha, 0, "Fecha", nullptr);
    hoja.Mide(0, "Fecha");
    hoja.Fecha(FilaFecha, 1, fecha);
    hoja.Mide(1, "00/00/0000");
}

// The column headings, the lines and the totals row, each number a number cell.
void EscribeTabla(Hoja& hoja, const cotizacion::Cotizacion& cotizacion, char16_t separador) {
    const Formatos& formatos = hoja.formatos;
    for (lxw_col_t columna = 0; columna < cotizacion::Columnas.size(); ++columna) {
        const Columna cual = cotizacion::Columnas[columna];
        const std::string texto = Utf8(cotizacion::Encabezado(cual, cotizacion.UnidadPeso()));
        hoja.Texto(FilaEncabezados, columna, texto, formatos.encabezado[formatos.EsNumero(cual)]);
        hoja.Mide(columna, texto);
    }
    for (std::size_t linea = 0; linea < cotizacion.Cantidad(); ++linea) {
        const auto fila = static_cast<lxw_row_t>(PrimeraLinea + linea);
        for (lxw_col_t columna = 0; columna < cotizacion::Columnas.size(); ++columna) {
            const Columna cual = cotizacion::Columnas[columna];
            // The text the window shows: the texts' cells, and the numbers' widths.
            const std::string texto = Utf8(cotizacion::Celda(cotizacion, linea, cual, separador));
            hoja.Mide(columna, texto);
            lxw_format* const formato = formatos.De(cual, false);
            if (!formatos.EsNumero(cual)) {
                hoja.Texto(fila, columna, texto, formato);
                continue;
            }
            const cotizacion::LineaCotizacion& datos = cotizacion.Linea(linea);
            const auto centesimos = cotizacion.Centesimos(linea);
            switch (cual) {
                case Columna::Numero:
                    hoja.Numero(fila, columna, static_cast<double>(linea + 1), formato);
                    break;
                case Columna::Piezas:
                    hoja.Numero(fila, columna, Numero(datos.piezas), formato);
                    break;
                case Columna::Peso:
                    hoja.Numero(fila, columna, cotizacion.Peso(linea), formato);
                    break;
                case Columna::Precio:
                    if (!datos.precio.empty()) {
                        hoja.Numero(fila, columna, Numero(datos.precio), formato);
                    }
                    break;
                case Columna::Importe:
                    if (centesimos) {
                        hoja.Numero(fila, columna, static_cast<double>(*centesimos / 100), formato);
                    }
                    break;
                default:
                    break;
            }
        }
    }

    const cotizacion::Totales totales = cotizacion.Suma();
    const auto fila = static_cast<lxw_row_t>(PrimeraLinea + cotizacion.Cantidad());
    for (lxw_col_t columna = 0; columna < cotizacion::Columnas.size(); ++columna) {
        const Columna cual = cotizacion::Columnas[columna];
        const std::string texto = Utf8(cotizacion::CeldaTotal(totales, cual, separador));
        hoja.Mide(columna, texto);
        lxw_format* const formato = formatos.De(cual, true);
        if (cual == Columna::Peso) {
            hoja.Suma(fila, columna, PrimeraLinea, static_cast<double>(totales.peso), formato);
        } else if (cual == Columna::Importe) {
            hoja.Suma(fila, columna, PrimeraLinea, static_cast<double>(totales.centesimos / 100),
                      formato);
        } else {
            // "Total" under the material, how many lines lack a price under the prices.
            hoja.Texto(fila, columna, texto, formatos.texto[true]);
        }
    }
    hoja.Texto(fila + 2, 0,
               "Los pesos son teóricos: se calculan con las medidas indicadas y el peso "
               "específico de cada material, y el peso real puede diferir.",
               nullptr);
}

}  // namespace

std::optional<std::u16string> EscribeXlsx(const cotizacion::Cotizacion& cotizacion,
                                          std::chrono::year_month_day fecha, char16_t separador,
                                          const std::filesystem::path& ruta) {
    const std::u16string nombre = ruta.filename().u16string();
    const LocaleC localeC;
    const std::u8string rutaUtf8 = ruta.u8string();
    lxw_workbook* libro = workbook_new(reinterpret_cast<const char*>(rutaUtf8.c_str()));
    if (libro == nullptr) {
        return Motivo(LXW_ERROR_MEMORY_MALLOC_FAILED, nombre);
    }
    // Dated the quote's day, so that the same quote makes the same file.
    std::string titulo = "Cotización";
    std::string empresa = ajustes::NombreFabricante;
    lxw_doc_properties propiedades{};
    propiedades.title = titulo.data();
    propiedades.company = empresa.data();
    propiedades.created = static_cast<std::time_t>(
        std::chrono::sys_seconds(std::chrono::sys_days(fecha)).time_since_epoch().count());
    workbook_set_properties(libro, &propiedades);

    Hoja hoja(libro, workbook_add_worksheet(libro, "Cotización"));
    EscribeEncabezado(hoja, fecha);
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

}  // namespace planilla
