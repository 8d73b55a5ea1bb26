// The quote's workbook as LibreOffice Calc opens it in both regional settings: every number a
// number cell showing what the window shows, texts as texts even where they look like formulas,
// the date a date, and the totals formulas whose results are the quote's totals, worked out by
// Calc and as the workbook holds them. And what writing a workbook says when it cannot.
#include "planilla/planilla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <fstream>
#include <iterator>
#include <string>

#include "calc.h"
#include "carpeta_temporal.h"
#include "cotizacion/textos.h"
#include "lineas.h"
#include "recursos/ajustes.h"

namespace planilla {
namespace {

using cotizacion::Columna;
using namespace std::chrono_literals;

constexpr std::chrono::year_month_day Dia{2026y, std::chrono::March, 5d};
// The rows of the column headings and of the first line, from 0.
constexpr std::size_t FilaEncabezados = 5;
constexpr std::size_t PrimeraLinea = 6;

std::string Utf8(const std::u16string& texto) {
    const std::u8string bytes = std::filesystem::path(texto).u8string();
    return {bytes.begin(), bytes.end()};
}

// A quote with a price per line but one, a price of zero, several pieces, a pipe, dimensions
// with decimals and a material whose name a spreadsheet would take for a formula.
cotizacion::Cotizacion Lista() {
    using namespace cotizacion;
    const Material formula{u"=SUMA(1;2)", u"", u"", 7.85};
    Cotizacion lista(Kg);
    lista.Agrega(Linea(Acero304, BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}, u"3"));
    lista.Agrega(LineaDeCanio(Cobre, u"6"));
    lista.Agrega(Linea(formula, Esfera, {u"12.7", u"0", u"0"}, {mm, mm, mm}, u"250"));
    lista.Agrega(Linea(Acero304, Chapa, {u"3.5", u"1000", u"2"}, {mm, mm, m}));
    lista.FijaPrecio(0, u"12.345", u'.');
    lista.FijaPrecio(1, u"", u'.');
    lista.FijaPrecio(2, u"1234567.8", u'.');
    lista.FijaPrecio(3, u"0", u'.');
    return lista;
}

struct Region {
    const char* nombre;
    pruebas::AjustesCalc calc;
    char16_t separador;
    // The C library's locale the program writes under, where the system has it: the window
    // program sets up the user's.
    const char* localePrograma;
};

void PrintTo(const Region& region, std::ostream* salida) {
    *salida << region.nombre;
}

#ifdef _WIN32
constexpr const char* ConComa = "Spanish_Argentina";
#else
constexpr const char* ConComa = "es_AR.UTF-8";
#endif

const Region Regiones[] = {
    {"en_US", {"en-US", true}, u'.', "C"},
    {"es_AR", {"es-AR", true}, u',', ConComa},
    // What a viewer that does not calculate shows: the results the workbook holds.
    {"ResultadosGuardados", {"en-US", false}, u'.', "C"},
};

class LibroEnCalc : public testing::TestWithParam<Region> {};

TEST_P(LibroEnCalc, CadaCeldaEsLaDelProgramaYLosTotalesSonFormulas) {
    const Region& region = GetParam();
    const pruebas::CarpetaTemporal carpeta;
    const cotizacion::Cotizacion lista = Lista();
    const cotizacion::Cotizacion vacia(cotizacion::Kg);
    const auto libro = carpeta.Ruta() / "cotizacion.xlsx";
    const auto libroVacio = carpeta.Ruta() / "vacia.xlsx";
    std::setlocale(LC_ALL, region.localePrograma);
    const auto error = EscribeXlsx(lista, Dia, region.separador, libro);
    const auto errorVacia = EscribeXlsx(vacia, Dia, region.separador, libroVacio);
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(error, std::nullopt);
    ASSERT_EQ(errorVacia, std::nullopt);

    std::string motivo;
    const auto hojas =
        pruebas::LeeConCalc({libro, libroVacio}, region.calc, carpeta.Ruta(), motivo);
    if (!hojas) {
        GTEST_SKIP() << motivo;
    }
    const pruebas::HojaCalc& hoja = (*hojas)[0];
    const auto celda = [](const pruebas::HojaCalc& hoja, std::size_t fila, std::size_t columna) {
        return fila < hoja.filas.size() && columna < hoja.filas[fila].size()
                   ? hoja.filas[fila][columna]
                   : pruebas::CeldaCalc{};
    };
    const auto esNumero = [](Columna columna) {
        return columna != Columna::Material && columna != Columna::Forma &&
               columna != Columna::Medidas;
    };

    EXPECT_EQ(celda(hoja, 0, 0).texto, ajustes::NombreFabricante);
    EXPECT_EQ(celda(hoja, 3, 0).texto, "Fecha");
    EXPECT_EQ(celda(hoja, 3, 1).tipo, "date");
    EXPECT_EQ(celda(hoja, 3, 1).valor, "2026-03-05");
    EXPECT_EQ(celda(hoja, 3, 1).texto, "05/03/2026");

    for (std::size_t columna = 0; columna < cotizacion::Columnas.size(); ++columna) {
        const Columna cual = cotizacion::Columnas[columna];
        SCOPED_TRACE(columna);
        EXPECT_EQ(celda(hoja, FilaEncabezados, columna).texto,
                  Utf8(cotizacion::Encabezado(cual, lista.UnidadPeso())));
        for (std::size_t linea = 0; linea < lista.Cantidad(); ++linea) {
            SCOPED_TRACE(linea);
            const pruebas::CeldaCalc leida = celda(hoja, PrimeraLinea + linea, columna);
            const std::string programa =
                Utf8(cotizacion::Celda(lista, linea, cual, region.separador));
            EXPECT_EQ(leida.texto, programa);
            EXPECT_EQ(leida.tipo, programa.empty() ? "" : esNumero(cual) ? "float" : "string");
            EXPECT_EQ(leida.formula, "");
        }
    }

    const cotizacion::Totales totales = lista.Suma();
    const std::size_t filaTotal = PrimeraLinea + lista.Cantidad();
    const auto total = [&](Columna cual) {
        return Utf8(cotizacion::CeldaTotal(totales, cual, region.separador));
    };
    const pruebas::CeldaCalc peso = celda(hoja, filaTotal, 5);
    const pruebas::CeldaCalc importe = celda(hoja, filaTotal, 7);
    EXPECT_EQ(celda(hoja, filaTotal, 1).texto, "Total");
    EXPECT_EQ(celda(hoja, filaTotal, 6).texto, total(Columna::Precio));
    EXPECT_EQ(peso.formula, "of:=SUM([.F7:.F10])");
    EXPECT_EQ(peso.tipo, "float");
    EXPECT_EQ(peso.texto, total(Columna::Peso));
    EXPECT_NEAR(std::stod(peso.valor), static_cast<double>(totales.peso), 1e-9);
    EXPECT_EQ(importe.formula, "of:=SUM([.H7:.H10])");
    EXPECT_EQ(importe.tipo, "float");
    EXPECT_EQ(importe.texto, total(Columna::Importe));
    EXPECT_NEAR(std::stod(importe.valor), static_cast<double>(totales.centesimos / 100), 1e-6);

    // Each column as wide as its longest text in the date's row and the table and two characters
    // more (a workbook's widths count characters, with five pixels of margin at seven a
    // character, which Calc scales to its own font): the texts above the table spill over into
    // the empty cells beside them instead.
    const auto caracteres = [&](std::size_t columna) {
        std::size_t mayor = 0;
        for (std::size_t fila = 3; fila <= filaTotal; ++fila) {
            const std::string texto = celda(hoja, fila, columna).texto;
            mayor = std::max<std::size_t>(
                mayor, std::count_if(texto.begin(), texto.end(),
                                     [](char byte) { return (byte & 0xC0) != 0x80; }));
        }
        return mayor + 2 + 5.0 / 7;
    };
    ASSERT_GE(hoja.anchos.size(), cotizacion::Columnas.size());
    const double escala = hoja.anchos[0] / caracteres(0);
    for (std::size_t columna = 1; columna < cotizacion::Columnas.size(); ++columna) {
        EXPECT_NEAR(hoja.anchos[columna] / caracteres(columna), escala, escala / 100) << columna;
    }

    // A quote without lines totals zero, as numbers.
    const pruebas::HojaCalc& hojaVacia = (*hojas)[1];
    const cotizacion::Totales ceros = vacia.Suma();
    EXPECT_EQ(celda(hojaVacia, PrimeraLinea, 1).texto, "Total");
    for (const auto& [columna, cual] : {std::pair{5, Columna::Peso}, {7, Columna::Importe}}) {
        EXPECT_EQ(celda(hojaVacia, PrimeraLinea, columna).tipo, "float");
        EXPECT_EQ(celda(hojaVacia, PrimeraLinea, columna).texto,
                  Utf8(cotizacion::CeldaTotal(ceros, cual, region.separador)));
    }
}

INSTANTIATE_TEST_SUITE_P(Regiones, LibroEnCalc, testing::ValuesIn(Regiones),
                         [](const auto& fila) { return std::string(fila.param.nombre); });

std::string Bytes(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

TEST(EscribeXlsx, ElNombreDelArchivoEsElDadoEnCualquierAlfabeto) {
    const pruebas::CarpetaTemporal carpeta;
    const auto libro = carpeta.Ruta() / std::filesystem::path(u8"cotización Ω €.xlsx");
    ASSERT_EQ(EscribeXlsx(Lista(), Dia, u'.', libro), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(libro));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.Ruta()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(EscribeXlsx, LaMismaCotizacionDelMismoDiaEsElMismoArchivo) {
    const pruebas::CarpetaTemporal carpeta;
    ASSERT_EQ(EscribeXlsx(Lista(), Dia, u'.', carpeta.Ruta() / "a.xlsx"), std::nullopt);
    ASSERT_EQ(EscribeXlsx(Lista(), Dia, u'.', carpeta.Ruta() / "b.xlsx"), std::nullopt);
    EXPECT_EQ(Bytes(carpeta.Ruta() / "a.xlsx"), Bytes(carpeta.Ruta() / "b.xlsx"));
}

TEST(EscribeXlsx, UnaCarpetaQueNoExisteLoDiceNombrandoElArchivo) {
    const pruebas::CarpetaTemporal carpeta;
    const auto libro = carpeta.Ruta() / "no-existe" / "cotizacion.xlsx";
    EXPECT_EQ(EscribeXlsx(Lista(), Dia, u'.', libro),
              u"No se pudo crear «cotizacion.xlsx»: la carpeta no existe o no permite escribir "
              u"en ella.");
    EXPECT_FALSE(std::filesystem::exists(libro.parent_path()));
}

}  // namespace
}  // namespace planilla
