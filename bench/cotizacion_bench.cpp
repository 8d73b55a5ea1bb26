// The quote list at 10,000 lines: adding a line, changing a price and recomputing the totals,
// each beside the plain work it stands on (a vector's push, reading a number, adding up doubles);
// and saving and opening it as a CSV file beside writing and reading the same bytes, and writing
// it as a workbook beside saving it as CSV. Exporting 1,000 lines as a PDF beside laying the same
// document out for the same pages.
#include <benchmark/benchmark.h>

#include <QAbstractTextDocumentLayout>
#include <QDate>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "cotizacion/csv.h"
#include "planilla/planilla.h"
#include "recursos/vendedor.h"
#include "ventanacotizacion/archivo.h"
#include "ventanacotizacion/documento.h"
#include "ventanacotizacion/paginas.h"

namespace {

constexpr int Lineas = 10'000;
constexpr int Kg = 0;

// A round bar of stainless steel, weighed by the calculation, with a price on one of the three
// bases, cuts, a discount and a note.
cotizacion::LineaCotizacion Linea(int numero) {
    cotizacion::LineaCotizacion linea;
    linea.material = {u"Acero Inoxidable 304", u"S30400", u"1.4301", 7.85};
    linea.medidas = {std::u16string(u"1") + static_cast<char16_t>(u'0' + numero % 10), u"0", u"6"};
    linea.unidades = {0, 0, 2};
    linea.piezas = std::u16string(u"3");
    linea.gramos =
        calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, linea.piezas), {})->gramos;
    linea.precio = u"12.345";
    constexpr std::array Bases{cotizacion::Base::Peso, cotizacion::Base::Pieza,
                               cotizacion::Base::Metro};
    linea.base = Bases[static_cast<std::size_t>(numero) % Bases.size()];
    linea.cortes = u"2";
    linea.precioCorte = u"1.50";
    linea.descuento = u"5";
    linea.nota = u"Cert. EN 10204 3.1";
    return linea;
}

// The quote's header as a desk fills it.
cotizacion::DatosCotizacion Datos() {
    cotizacion::DatosCotizacion datos;
    datos.numero = u"Q-2026-0042";
    datos.fecha = std::chrono::year_month_day(std::chrono::year(2026), std::chrono::month(12),
                                              std::chrono::day(16));
    datos.cliente = u"Prótesis del Sur S.R.L.";
    datos.identificacionFiscal = u"30-71234567-9";
    datos.atencion = u"Ing. Núñez";
    datos.observaciones = u"Material con certificado de colada.\nCortes a ±1 mm.";
    return datos;
}

cotizacion::Cotizacion Lista(int cantidad = Lineas) {
    cotizacion::Cotizacion lista(Kg);
    lista.FijaDatos(Datos());
    for (int numero = 0; numero < cantidad; ++numero) {
        lista.Agrega(Linea(numero));
    }
    return lista;
}

void BM_Cotizacion_AgregaLinea(benchmark::State& estado) {
    cotizacion::Cotizacion lista = Lista();
    const cotizacion::LineaCotizacion linea = Linea(7);
    for (auto _ : estado) {
        lista.Agrega(linea);
        estado.PauseTiming();
        lista.Quita(lista.Cantidad() - 1);
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_Cotizacion_AgregaLinea);

void BM_Cotizacion_AgregaLinea_Base_vector(benchmark::State& estado) {
    std::vector<cotizacion::LineaCotizacion> lineas(Lineas, Linea(0));
    const cotizacion::LineaCotizacion linea = Linea(7);
    for (auto _ : estado) {
        lineas.push_back(linea);
        estado.PauseTiming();
        lineas.pop_back();
        estado.ResumeTiming();
    }
}
BENCHMARK(BM_Cotizacion_AgregaLinea_Base_vector);

void BM_Cotizacion_FijaPrecio(benchmark::State& estado) {
    cotizacion::Cotizacion lista = Lista();
    const std::u16string precios[] = {u"12.345", u"9.99"};
    int vez = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(lista.FijaPrecio(Lineas / 2, precios[++vez % 2], u'.'));
    }
}
BENCHMARK(BM_Cotizacion_FijaPrecio);

void BM_Cotizacion_FijaPrecio_Base_strtold(benchmark::State& estado) {
    const char* precios[] = {"12.345", "9.99"};
    int vez = 0;
    for (auto _ : estado) {
        benchmark::DoNotOptimize(std::strtold(precios[++vez % 2], nullptr));
    }
}
BENCHMARK(BM_Cotizacion_FijaPrecio_Base_strtold);

void BM_Cotizacion_Suma(benchmark::State& estado) {
    const cotizacion::Cotizacion lista = Lista();
    for (auto _ : estado) {
        benchmark::DoNotOptimize(lista.Suma());
    }
}
BENCHMARK(BM_Cotizacion_Suma);

void BM_Cotizacion_Suma_Base_doubles(benchmark::State& estado) {
    const cotizacion::Cotizacion lista = Lista();
    std::vector<double> pesos;
    for (std::size_t fila = 0; fila < lista.Cantidad(); ++fila) {
        pesos.push_back(lista.Peso(fila));
    }
    for (auto _ : estado) {
        benchmark::DoNotOptimize(std::accumulate(pesos.begin(), pesos.end(), 0.0L));
    }
}
BENCHMARK(BM_Cotizacion_Suma_Base_doubles);

void BM_Cotizacion_Guarda(benchmark::State& estado) {
    const cotizacion::Cotizacion lista = Lista();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.csv"));
    for (auto _ : estado) {
        if (!ventanacotizacion::GuardaCsv(ruta, lista, u',')) {
            estado.SkipWithError("the list could not be saved");
        }
    }
}
BENCHMARK(BM_Cotizacion_Guarda)->Unit(benchmark::kMillisecond);

// The workbook, whose baseline is the CSV file above.
void BM_Cotizacion_ExportaXlsx(benchmark::State& estado) {
    const cotizacion::Cotizacion lista = Lista();
    QTemporaryDir carpeta;
    const std::filesystem::path ruta =
        carpeta.filePath(QStringLiteral("cotizacion.xlsx")).toStdU16String();
    for (auto _ : estado) {
        if (planilla::EscribeXlsx(lista, u',', ruta)) {
            estado.SkipWithError("the workbook could not be written");
        }
    }
}
BENCHMARK(BM_Cotizacion_ExportaXlsx)->Unit(benchmark::kMillisecond);

void BM_Cotizacion_Abre(benchmark::State& estado) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.csv"));
    ventanacotizacion::GuardaCsv(ruta, Lista(), u',');
    for (auto _ : estado) {
        const auto abierta = ventanacotizacion::AbreCsv(ruta);
        if (!std::holds_alternative<cotizacion::CsvLeido>(abierta)) {
            estado.SkipWithError("the saved list does not open");
        }
    }
}
BENCHMARK(BM_Cotizacion_Abre)->Unit(benchmark::kMillisecond);

// The same bytes written and read back with the standard library.
void BM_Cotizacion_Base_bytes(benchmark::State& estado) {
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.csv"));
    ventanacotizacion::GuardaCsv(ruta, Lista(), u',');
    QFile archivo(ruta);
    archivo.open(QIODevice::ReadOnly);
    const std::string bytes = archivo.readAll().toStdString();
    const std::string copia = (carpeta.path() + QStringLiteral("/copia.csv")).toStdString();
    for (auto _ : estado) {
        std::ofstream(copia, std::ios::binary) << bytes;
        std::ifstream entrada(copia, std::ios::binary);
        benchmark::DoNotOptimize(std::string(std::istreambuf_iterator<char>(entrada), {}));
    }
}
BENCHMARK(BM_Cotizacion_Base_bytes)->Unit(benchmark::kMillisecond);

constexpr int LineasPdf = 1'000;

// The printed quote of 1,000 lines, with the application object that laying text out needs (one
// for the whole run, on the offscreen platform).
QString DocumentoPdf() {
    static int argc = 3;
    static char programa[] = "tarelmo_bench", opcion[] = "-platform", plataforma[] = "offscreen";
    static char* argv[] = {programa, opcion, plataforma, nullptr};
    static QGuiApplication aplicacion(argc, argv);
    return ventanacotizacion::DocumentoHtml(Lista(LineasPdf), ajustes::VendedorIncorporado(), u'.');
}

void BM_Cotizacion_ExportaPdf(benchmark::State& estado) {
    const QString html = DocumentoPdf();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
    for (auto _ : estado) {
        QPdfWriter pdf(ruta);
        if (ventanacotizacion::ImprimePorPaginas(html, pdf, [](int, int) { return true; }) !=
            ventanacotizacion::FinImpresion::Completa) {
            estado.SkipWithError("the PDF could not be written");
        }
    }
}
BENCHMARK(BM_Cotizacion_ExportaPdf)->Unit(benchmark::kMillisecond);

// The same document read and laid out by QTextDocument in pages of the same size, for the same
// device, with nothing painted or written.
void BM_Cotizacion_ExportaPdf_Base_composicion(benchmark::State& estado) {
    const QString html = DocumentoPdf();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
    for (auto _ : estado) {
        QPdfWriter pdf(ruta);
        const qreal margen = 2 / 2.54 * pdf.logicalDpiX();  // the unit's 2 cm around the text
        QTextDocument documento;
        documento.documentLayout()->setPaintDevice(&pdf);
        documento.setDocumentMargin(0);
        documento.setPageSize(QSizeF(pdf.width() - 2 * margen, pdf.height() - 2 * margen));
        documento.setHtml(html);
        benchmark::DoNotOptimize(documento.pageCount());
    }
}
BENCHMARK(BM_Cotizacion_ExportaPdf_Base_composicion)->Unit(benchmark::kMillisecond);

// QTextDocument::print of the same document, as the program exported it before.
void BM_Cotizacion_ExportaPdf_Base_print(benchmark::State& estado) {
    const QString html = DocumentoPdf();
    QTemporaryDir carpeta;
    const QString ruta = carpeta.filePath(QStringLiteral("cotizacion.pdf"));
    for (auto _ : estado) {
        QPdfWriter pdf(ruta);
        QTextDocument documento;
        documento.setHtml(html);
        documento.print(&pdf);
    }
}
BENCHMARK(BM_Cotizacion_ExportaPdf_Base_print)->Unit(benchmark::kMillisecond);

}  // namespace
