// The quote's workbook as LibreOffice Calc opens it in both regional settings: the seller on top,
// the header's values in their types, every number a number cell showing what the window shows,
// the metres of the lines with a length, texts as texts even where they look like formulas, a
// profile without its standard radii, each line's amount a formula over its row and the
// subtotal, IVA and total formulas, all with the quote's results, worked out by Calc and as the
// workbook holds them; a price edited in Calc moves its amount and the totals. And what writing
// a workbook says when it cannot.
#include "planilla/planilla.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "calc.h"
#include "carpeta_temporal.h"
#include "cotizacion/documento.h"
#include "cotizacion/textos.h"
#include "lineas.h"
#include "recursos/ajustes.h"
#include "recursos/vendedor.h"

namespace planilla {
namespace {

using cotizacion::Columna;
using cotizacion::FilaTotal;
using namespace std::chrono_literals;

// The rows of the header's first value, of the column headings and of the first line, from 0.
constexpr std::size_t FilaNumero = 3;
constexpr std::size_t FilaEncabezados = 17;
constexpr std::size_t PrimeraLinea = 18;

// The sheet's columns: the window's, and the metres (none) after the weight.
const std::optional<Columna> ColumnasHoja[] = {
    Columna::Numero,      Columna::Material,  Columna::Forma,   Columna::Medidas, Columna::Piezas,
    Columna::Peso,        std::nullopt,       Columna::Precio,  Columna::Base,    Columna::Cortes,
    Columna::PrecioCorte, Columna::Descuento, Columna::Importe, Columna::Nota,
};
constexpr std::size_t ColumnaPeso = 5;
constexpr std::size_t ColumnaMetros = 6;
constexpr std::size_t ColumnaImporte = 12;
// Where a column's longest text is longer, the column stops widening.
constexpr std::size_t AnchoMaximo = 80;

std::string Utf8(const std::u16string& texto) {
    const std::u8string bytes = std::filesystem::path(texto).u8string();
    return {bytes.begin(), bytes.end()};
}

// A header with every field, a customer reference a spreadsheet would take for a formula,
// observations of two lines and an IVA rate with a decimal, in `moneda`.
cotizacion::DatosCotizacion Datos(std::u16string moneda) {
    cotizacion::DatosCotizacion datos;
    datos.numero = u"A-0042";
    datos.fecha = 2026y / std::chrono::March / 5d;
    datos.validezDias = 15;
    datos.cliente = u"Metalúrgica del Sur S.R.L.";
    datos.identificacionFiscal = u"30-71234567-9";
    datos.atencion = u"Ing. Pérez";
    datos.referenciaCliente = u"=OC 1234";
    datos.moneda = std::move(moneda);
    datos.iva = u"10.5";
    datos.observaciones = u"Precios sin IVA.\nEntrega parcial.";
    return datos;
}

// A quote in `moneda` with a price per weight, per piece and per metre, one line without a
// price, a price of zero, cuts at a price, a discount, a note, several pieces, a pipe,
// dimensions with decimals, a material whose name a spreadsheet would take for a formula, a
// typed profile with a radius of its own priced per metre with every term, and an amount of
// exactly half a cent (3 × 0.35 less 50 %, 0.525, which rounds up to 0.53).
cotizacion::Cotizacion Lista(std::u16string moneda = u"ARS") {
    using namespace cotizacion;
    const Material formula{u"=SUMA(1;2)", u"", u"", 7.85};
    Cotizacion lista(Kg);
    lista.FijaDatos(Datos(std::move(moneda)));
    lista.Agrega(Linea(Acero304, BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}, u"3"));
    lista.Agrega(LineaDeCanio(Cobre, u"6"));
    lista.Agrega(Linea(formula, Esfera, {u"12.7", u"0", u"0"}, {mm, mm, mm}, u"250"));
    lista.Agrega(Linea(Acero304, Chapa, {u"3.5", u"1000", u"2"}, {mm, mm, m}));
    lista.Agrega(Linea(Cobre, BarraRedonda, {u"25.4", u"0", u"6"}, {mm, mm, m}, u"4"));
    lista.FijaPrecio(0, u"12.345", u'.');
    lista.FijaCortes(0, u"2", u'.');
    lista.FijaPrecioCorte(0, u"1.5", u'.');
    lista.FijaPrecio(1, u"", u'.');
    lista.FijaPrecio(2, u"1234567.8", u'.');
    lista.FijaBase(2, Base::Pieza);
    lista.FijaDescuento(2, u"12.5", u'.');
    lista.FijaNota(2, u"Entrega en dos partes");
    lista.FijaPrecio(3, u"0", u'.');
    lista.FijaPrecio(4, u"33.3", u'.');
    lista.FijaBase(4, Base::Metro);
    calculo::DatosPerfil upn;
    upn.tipo = calculo::TipoPerfil::U;
    upn.medidas = {u"100", u"50", u"6", u"8.5", u"10", u"", u"", u"6.1"};
    upn.unidades[calculo::Largo] = m;
    upn.cantidad = u"2";
    lista.Agrega(LineaPerfil(Acero304, upn));
    lista.FijaPrecio(5, u"3.1", u'.');
    lista.FijaBase(5, Base::Metro);
    lista.FijaCortes(5, u"3", u'.');
    lista.FijaPrecioCorte(5, u"2.5", u'.');
    lista.FijaDescuento(5, u"7.5", u'.');
    lista.Agrega(Linea(Cobre, BarraRedonda, {u"5", u"0", u"100"}, {mm, mm, mm}, u"3"));
    lista.FijaPrecio(6, u"0.35", u'.');
    lista.FijaBase(6, Base::Pieza);
    lista.FijaDescuento(6, u"50", u'.');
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

pruebas::CeldaCalc Celda(const pruebas::HojaCalc& hoja, std::size_t fila, std::size_t columna) {
    return fila < hoja.filas.size() && columna < hoja.filas[fila].size() ? hoja.filas[fila][columna]
                                                                         : pruebas::CeldaCalc{};
}

// A cell's name, "L19" or "$B$14", from rows and columns from 0.
std::string Nombre(std::size_t fila, std::size_t columna, bool absoluta = false) {
    const std::string signo = absoluta ? "$" : "";
    return signo + static_cast<char>('A' + columna) + signo + std::to_string(fila + 1);
}

// The header as Calc reads it: labels in column A and values in B, the dates as dates, the days
// and the IVA rate as numbers, the texts as texts.
void RevisaDatos(const pruebas::HojaCalc& hoja, const cotizacion::Cotizacion& lista,
                 const Region& region) {
    const cotizacion::DatosCotizacion& datos = lista.Datos();
    const std::pair<const char*, pruebas::CeldaCalc> filas[] = {
        {"Número", {"string", "", "", Utf8(datos.numero)}},
        {"Fecha", {"date", "2026-03-05", "", "05/03/2026"}},
        {"Validez (días)", {"float", "15", "", "15"}},
        {"Válida hasta", {"date", "2026-03-20", "of:=[.B5]+[.B6]", "20/03/2026"}},
        {"Cliente", {"string", "", "", Utf8(datos.cliente)}},
        {"CUIT / NIF / RFC", {"string", "", "", Utf8(datos.identificacionFiscal)}},
        {"Atención", {"string", "", "", Utf8(datos.atencion)}},
        {"Su referencia", {"string", "", "", Utf8(datos.referenciaCliente)}},
        {"Moneda", {"string", "", "", Utf8(datos.moneda)}},
        {"IVA", {"percentage", "0.105", "", region.separador == u',' ? "10,5%" : "10.5%"}},
        {"Condición de pago", {"string", "", "", Utf8(datos.condicionPago)}},
        {"Entrega", {"string", "", "", Utf8(datos.entrega)}},
        {"Observaciones", {"string", "", "", Utf8(datos.observaciones)}},
    };
    for (std::size_t fila = FilaNumero; const auto& [etiqueta, valor] : filas) {
        SCOPED_TRACE(etiqueta);
        EXPECT_EQ(Celda(hoja, fila, 0).texto, etiqueta);
        const pruebas::CeldaCalc leida = Celda(hoja, fila, 1);
        EXPECT_EQ(leida.tipo, valor.tipo);
        EXPECT_EQ(leida.valor, valor.valor);
        EXPECT_EQ(leida.formula, valor.formula);
        EXPECT_EQ(leida.texto, valor.texto);
        ++fila;
    }
}

// The table as Calc reads it: every cell shows what the window shows, as a number where the
// window shows one, the dimensions as the document gives them; the metres of the lines with a
// length as numbers; each amount a formula over its own row whose result is the program's; the
// subtotal, IVA and total are formulas whose results are the quote's; and each column is as wide
// as its longest text and two characters more (a workbook's widths count characters, with five
// pixels of margin at seven a character, which Calc scales to its own font), the header's labels
// included, its values spilling over instead.
void RevisaTabla(const pruebas::HojaCalc& hoja, const cotizacion::Cotizacion& lista,
                 char16_t separador) {
    const double escala = std::pow(10.0, lista.Decimales());
    for (std::size_t columna = 0; columna < std::size(ColumnasHoja); ++columna) {
        const std::optional<Columna> cual = ColumnasHoja[columna];
        SCOPED_TRACE(columna);
        EXPECT_EQ(Celda(hoja, FilaEncabezados, columna).texto,
                  cual ? Utf8(cotizacion::Encabezado(*cual, lista)) : "Metros");
        for (std::size_t linea = 0; linea < lista.Cantidad(); ++linea) {
            SCOPED_TRACE(linea);
            const pruebas::CeldaCalc leida = Celda(hoja, PrimeraLinea + linea, columna);
            if (!cual) {
                const auto metros = cotizacion::Metros(lista.Linea(linea));
                EXPECT_EQ(leida.tipo, metros ? "float" : "");
                if (metros) {
                    EXPECT_NEAR(std::stod(leida.valor), static_cast<double>(*metros), 1e-12);
                }
                continue;
            }
            const std::string programa =
                Utf8(*cual == Columna::Medidas
                         ? cotizacion::MedidasEnDocumento(lista.Linea(linea), separador)
                         : cotizacion::Celda(lista, linea, *cual, separador));
            EXPECT_EQ(leida.texto, programa);
            EXPECT_EQ(leida.tipo, programa.empty()                ? ""
                                  : cotizacion::EsNumerica(*cual) ? "float"
                                                                  : "string");
            if (*cual != Columna::Importe || programa.empty()) {
                EXPECT_EQ(leida.formula, "");
                continue;
            }
            // The weight's, the pieces' or the metres' cell times the price's.
            const std::size_t fila = PrimeraLinea + linea;
            const cotizacion::Base base = lista.Linea(linea).base;
            const std::size_t cantidad = base == cotizacion::Base::Peso    ? ColumnaPeso
                                         : base == cotizacion::Base::Pieza ? 4
                                                                           : ColumnaMetros;
            EXPECT_EQ(leida.formula, "of:=ROUND(([." + Nombre(fila, cantidad) + "]*[." +
                                         Nombre(fila, 7) + "]+[." + Nombre(fila, 9) + "]*[." +
                                         Nombre(fila, 10) + "])*(100-[." + Nombre(fila, 11) +
                                         "])/100;" + std::to_string(lista.Decimales()) + ")");
            const double importe = static_cast<double>(*lista.Importe(linea)) / escala;
            EXPECT_NEAR(std::stod(leida.valor), importe, 1e-9 * std::max(1.0, importe));
        }
    }

    const cotizacion::Totales totales = lista.Suma();
    const std::size_t subtotal = PrimeraLinea + lista.Cantidad();
    const std::size_t peso = ColumnaPeso;
    const std::size_t importe = ColumnaImporte;
    const auto suma = [&](std::size_t columna) {
        return lista.Cantidad() == 0 ? std::string()
                                     : "of:=SUM([." + Nombre(PrimeraLinea, columna) + ":." +
                                           Nombre(subtotal - 1, columna) + "])";
    };
    const std::tuple<FilaTotal, std::size_t, std::string, double> formulas[] = {
        {FilaTotal::Subtotal, peso, suma(peso), static_cast<double>(totales.peso)},
        {FilaTotal::Subtotal, importe, suma(importe),
         static_cast<double>(totales.subtotal) / escala},
        {FilaTotal::Iva, importe,
         "of:=ROUND([." + Nombre(FilaNumero + 9, 1, true) + "]*[." + Nombre(subtotal, importe) +
             "];" + std::to_string(lista.Decimales()) + ")",
         static_cast<double>(totales.iva) / escala},
        {FilaTotal::Total, importe,
         "of:=[." + Nombre(subtotal, importe) + "]+[." + Nombre(subtotal + 1, importe) + "]",
         static_cast<double>(totales.total) / escala},
    };
    for (std::size_t fila = subtotal; const FilaTotal cual : cotizacion::FilasTotales) {
        for (std::size_t columna = 0; columna < std::size(ColumnasHoja); ++columna) {
            SCOPED_TRACE(testing::Message() << "total " << fila << ", column " << columna);
            const pruebas::CeldaCalc leida = Celda(hoja, fila, columna);
            EXPECT_EQ(leida.texto, ColumnasHoja[columna] ? Utf8(cotizacion::CeldaTotal(
                                                               lista, totales, cual,
                                                               *ColumnasHoja[columna], separador))
                                                         : "");
            for (const auto& [deFila, deColumna, formula, valor] : formulas) {
                if (deFila == cual && deColumna == columna) {
                    EXPECT_EQ(leida.tipo, "float");
                    EXPECT_EQ(leida.formula, formula);
                    EXPECT_NEAR(std::stod(leida.valor), valor, 1e-9 * std::max(1.0, valor));
                }
            }
        }
        ++fila;
    }

    const std::size_t ultima = subtotal + cotizacion::FilasTotales.size() - 1;
    const auto caracteres = [&](std::size_t columna) {
        std::size_t mayor = 0;
        for (std::size_t fila = columna == 0 ? FilaNumero : FilaEncabezados; fila <= ultima;
             ++fila) {
            const std::string texto = Celda(hoja, fila, columna).texto;
            mayor = std::max<std::size_t>(
                mayor, std::count_if(texto.begin(), texto.end(),
                                     [](char byte) { return (byte & 0xC0) != 0x80; }));
        }
        return std::min<std::size_t>(mayor, AnchoMaximo) + 2 + 5.0 / 7;
    };
    ASSERT_GE(hoja.anchos.size(), std::size(ColumnasHoja));
    const double escalaAncho = hoja.anchos[0] / caracteres(0);
    for (std::size_t columna = 1; columna < std::size(ColumnasHoja); ++columna) {
        EXPECT_NEAR(hoja.anchos[columna] / caracteres(columna), escalaAncho, escalaAncho / 100)
            << columna;
    }
}

// A seller of its own, with every contact line.
cotizacion::DatosVendedor Vendedor() {
    cotizacion::DatosVendedor vendedor;
    vendedor.empresa = u"Metalúrgica Núñez S.A.";
    vendedor.cuit = u"30-71234567-9";
    vendedor.telefono = u"Tel. (011) 4321-0000";
    vendedor.correo = u"ventas@nunez.example";
    vendedor.web = u"https://www.nunez.example";
    vendedor.nombreVendedor = u"Juan Pérez";
    return vendedor;
}

// The seller's name, in the title's format, and its contact lines above the header.
void RevisaVendedor(const pruebas::HojaCalc& hoja, const cotizacion::DatosVendedor& vendedor) {
    EXPECT_EQ(Celda(hoja, 0, 0).texto, Utf8(vendedor.empresa));
    std::string contacto;
    for (const std::u16string& linea : cotizacion::LineasDeContacto(vendedor)) {
        contacto += (contacto.empty() ? "" : "  ") + Utf8(linea);
    }
    EXPECT_EQ(Celda(hoja, 1, 0).texto, contacto);
    EXPECT_EQ(Celda(hoja, 2, 0).texto, "Cotización");
}

class LibroEnCalc : public testing::TestWithParam<Region> {};

// In pesos from a seller of its own, the same in Chilean pesos, which have no decimals, and a
// quote without lines, both from the built-in seller.
TEST_P(LibroEnCalc, CadaCeldaEsLaDelProgramaYLosTotalesSonFormulas) {
    const Region& region = GetParam();
    const pruebas::CarpetaTemporal carpeta;
    cotizacion::Cotizacion vacia(cotizacion::Kg);
    vacia.FijaDatos(Datos(u"USD"));
    const cotizacion::Cotizacion listas[] = {Lista(), Lista(u"CLP"), vacia};
    const cotizacion::DatosVendedor vendedores[] = {Vendedor(), ajustes::VendedorIncorporado(),
                                                    ajustes::VendedorIncorporado()};
    std::vector<std::filesystem::path> libros;
    std::setlocale(LC_ALL, region.localePrograma);
    for (const cotizacion::Cotizacion& lista : listas) {
        libros.push_back(carpeta.Ruta() /
                         ("cotizacion-" + std::to_string(libros.size()) + ".xlsx"));
        EXPECT_EQ(libros.size() == 1
                      ? EscribeXlsx(lista, vendedores[0], region.separador, libros.back())
                      : EscribeXlsx(lista, region.separador, libros.back()),
                  std::nullopt);
    }
    std::setlocale(LC_ALL, "C");

    std::string motivo;
    const auto hojas = pruebas::LeeConCalc(libros, region.calc, carpeta.Ruta(), motivo);
    if (!hojas) {
        GTEST_SKIP() << motivo;
    }
    for (std::size_t cual = 0; cual < libros.size(); ++cual) {
        SCOPED_TRACE(libros[cual].filename().string());
        RevisaVendedor((*hojas)[cual], vendedores[cual]);
        RevisaDatos((*hojas)[cual], listas[cual], region);
        RevisaTabla((*hojas)[cual], listas[cual], region.separador);
    }
}

INSTANTIATE_TEST_SUITE_P(Regiones, LibroEnCalc, testing::ValuesIn(Regiones),
                         [](const auto& fila) { return std::string(fila.param.nombre); });

std::string Bytes(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

// The fixture's last line is a tie the program rounds up, half away from zero, which a plain
// binary product (0.5249999…) would round down: Calc's ROUND has to agree with it above.
TEST(Lista, TieneUnImporteDeMedioCentavoExacto) {
    EXPECT_EQ(*Lista().Importe(6), 53);
}

// A price changed in Calc: its line's amount and the subtotal, IVA and total are worked out
// again from it. The workbook Calc read is kept as Calc saves it, the price of the third line
// (1,234,567.80 per piece, 250 pieces, less 12.5 %) set to 1,000 in it, and read again by Calc.
TEST(LibroEnCalc, UnPrecioEditadoCambiaSuImporteYLosTotales) {
    const pruebas::CarpetaTemporal carpeta;
    const cotizacion::Cotizacion lista = Lista();
    const auto libro = carpeta.Ruta() / "cotizacion.xlsx";
    ASSERT_EQ(EscribeXlsx(lista, u'.', libro), std::nullopt);
    std::string motivo;
    const pruebas::AjustesCalc ajustes{"en-US", true};
    if (!pruebas::LeeConCalc({libro}, ajustes, carpeta.Ruta(), motivo)) {
        GTEST_SKIP() << motivo;
    }
    std::string documento = Bytes(carpeta.Ruta() / "leidos" / "cotizacion.fods");
    const std::string precio = "office:value=\"1234567.8\"";
    const auto donde = documento.find(precio);
    ASSERT_NE(donde, std::string::npos);
    ASSERT_EQ(documento.find(precio, donde + 1), std::string::npos);
    documento.replace(donde, precio.size(), "office:value=\"1000\"");
    // The formulas' results left out, which Calc then works out from the cells, as it does
    // when a cell they use is edited.
    for (auto formula = documento.find("table:formula="); formula != std::string::npos;
         formula = documento.find("table:formula=", formula + 1)) {
        const auto fin = documento.find('>', formula);
        const auto resultado = documento.find(" office:value-type=", formula);
        if (resultado < fin) {
            documento.erase(resultado, documento.find('>', resultado) - resultado);
        }
    }
    const auto editada = carpeta.Ruta() / "editada.fods";
    std::ofstream(editada, std::ios::binary) << documento;

    const auto hojas = pruebas::LeeConCalc({editada}, ajustes, carpeta.Ruta() / "otra", motivo);
    ASSERT_TRUE(hojas) << motivo;
    const pruebas::HojaCalc& hoja = hojas->front();
    const double antes = static_cast<double>(*lista.Importe(2)) / 100;
    const double ahora = 250 * 1000 * 0.875;
    const std::size_t subtotal = PrimeraLinea + lista.Cantidad();
    EXPECT_EQ(Celda(hoja, PrimeraLinea + 2, 7).valor, "1000");
    EXPECT_DOUBLE_EQ(std::stod(Celda(hoja, PrimeraLinea + 2, ColumnaImporte).valor), ahora);
    const double nuevoSubtotal = static_cast<double>(lista.Suma().subtotal) / 100 - antes + ahora;
    EXPECT_NEAR(std::stod(Celda(hoja, subtotal, ColumnaImporte).valor), nuevoSubtotal, 1e-6);
    const double iva = std::round(nuevoSubtotal * 10.5) / 100;
    EXPECT_NEAR(std::stod(Celda(hoja, subtotal + 1, ColumnaImporte).valor), iva, 1e-6);
    EXPECT_NEAR(std::stod(Celda(hoja, subtotal + 2, ColumnaImporte).valor), nuevoSubtotal + iva,
                1e-6);
}

TEST(EscribeXlsx, ElNombreDelArchivoEsElDadoEnCualquierAlfabeto) {
    const pruebas::CarpetaTemporal carpeta;
    const auto libro = carpeta.Ruta() / std::filesystem::path(u8"cotización Ω €.xlsx");
    ASSERT_EQ(EscribeXlsx(Lista(), u'.', libro), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists(libro));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.Ruta()),
                            std::filesystem::directory_iterator()),
              1);
}

TEST(EscribeXlsx, LaMismaCotizacionDelMismoDiaEsElMismoArchivo) {
    const pruebas::CarpetaTemporal carpeta;
    ASSERT_EQ(EscribeXlsx(Lista(), u'.', carpeta.Ruta() / "a.xlsx"), std::nullopt);
    ASSERT_EQ(EscribeXlsx(Lista(), u'.', carpeta.Ruta() / "b.xlsx"), std::nullopt);
    EXPECT_EQ(Bytes(carpeta.Ruta() / "a.xlsx"), Bytes(carpeta.Ruta() / "b.xlsx"));
}

TEST(EscribeXlsx, UnaCarpetaQueNoExisteLoDiceNombrandoElArchivo) {
    const pruebas::CarpetaTemporal carpeta;
    const auto libro = carpeta.Ruta() / "no-existe" / "cotizacion.xlsx";
    EXPECT_EQ(EscribeXlsx(Lista(), u'.', libro),
              u"No se pudo crear «cotizacion.xlsx»: la carpeta no existe o no permite escribir "
              u"en ella.");
    EXPECT_FALSE(std::filesystem::exists(libro.parent_path()));
}

TEST(EscribeXlsx, UnTextoMasLargoQueUnaCeldaLoDiceYNoEscribeElArchivo) {
    const pruebas::CarpetaTemporal carpeta;
    cotizacion::Cotizacion lista = Lista();
    lista.FijaNota(1, std::u16string(40'000, u'x'));
    const auto libro = carpeta.Ruta() / "cotizacion.xlsx";
    EXPECT_EQ(EscribeXlsx(lista, u'.', libro),
              u"No se pudo escribir «cotizacion.xlsx»: un texto pasa los 32.767 caracteres que "
              u"admite una celda.");
    EXPECT_FALSE(std::filesystem::exists(libro));
}

}  // namespace
}  // namespace planilla
