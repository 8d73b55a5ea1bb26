// Reading the material catalogue into its four tables.
#include "catalogos/materiales.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "carpeta_temporal.h"
#include "impresion.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace catalogos {
namespace {

using namespace std::string_view_literals;
using pruebas::CarpetaTemporal;
using pruebas::LiteralDeBytes;
using ::testing::PrintToString;

// One expected row, gathered from the four parallel tables: the same index in each of them
// describes the same material.
struct Material {
    std::u16string nombre;
    // A thousandth of the number in the file: 7850 is stored as 7.85.
    double pesoEspecifico;
    // This code and the next are optional in the file; a row that ends before them leaves them
    // empty.
    std::u16string uns;
    std::u16string wnr;
};

void PrintTo(const Material& material, std::ostream* os) {
    *os << "{" << PrintToString(material.nombre) << ", " << PrintToString(material.pesoEspecifico)
        << ", " << PrintToString(material.uns) << ", " << PrintToString(material.wnr) << "}";
}

struct CasoMaterial {
    const char* nombre;
    // The sv suffix on a literal keeps the bytes after an embedded NUL, which NulCortaLaLinea
    // needs.
    std::string_view bytes;
    char16_t separador;
    std::vector<Material> filas;
};

// The separator is narrowed to char because a narrow stream does not print a char16_t as a
// character.
void PrintTo(const CasoMaterial& caso, std::ostream* os) {
    *os << caso.nombre << ": " << LiteralDeBytes(caso.bytes) << " with separator '"
        << static_cast<char>(caso.separador) << "' gives rows " << PrintToString(caso.filas);
}

class CargaMaterial : public ::testing::TestWithParam<CasoMaterial> {};

TEST_P(CargaMaterial, LlenaLasCuatroTablas) {
    const CarpetaTemporal carpeta;
    TablasMateriales tablas;
    ASSERT_TRUE(CargaMateriales(carpeta.Escribe("Inicio.txt", GetParam().bytes),
                                GetParam().separador, tablas));
    const auto& filas = GetParam().filas;
    // The four lengths are asserted before the loop, which indexes the tables by the expected rows
    // and would read past the end of a shorter one.
    ASSERT_EQ(tablas.MatNombre.size(), filas.size());
    ASSERT_EQ(tablas.MatPesoEsp.size(), filas.size());
    ASSERT_EQ(tablas.MatUNS.size(), filas.size());
    ASSERT_EQ(tablas.MatWNr.size(), filas.size());
    for (std::size_t fila = 0; fila < filas.size(); ++fila) {
        // Adds the row index to a failure message, since the checks below are the same for all
        // rows.
        SCOPED_TRACE(fila);
        EXPECT_EQ(tablas.MatNombre[fila], filas[fila].nombre);
        // The comparison is exact, so the division by 1000 must land on the double nearest the
        // decimal value: 7850.5 has to give the same double as the literal 7.8505.
        EXPECT_EQ(tablas.MatPesoEsp[fila], filas[fila].pesoEspecifico);
        EXPECT_EQ(tablas.MatUNS[fila], filas[fila].uns);
        EXPECT_EQ(tablas.MatWNr[fila], filas[fila].wnr);
    }
}

// Only the name and the weight are required, and text after the fourth TAB is ignored. Blanks stay
// in the texts but are skipped around the weight, which is not checked for sign: -500 gives -0.5.
// In NulCortaLaLinea the NUL ends the line after U, so W is lost, yet the next line is read as
// usual. The bytes of a UTF-8 mark at the start fall into the header, which is skipped, so they do
// no harm to the rows. Repeated names are not merged.
INSTANTIATE_TEST_SUITE_P(
    Materiales, CargaMaterial,
    ::testing::Values(
        CasoMaterial{"CuatroCampos",
                     "Material\r\nAcero\t7850\tG10200\t1.0402\r\n",
                     u'.',
                     {{u"Acero", 7.85, u"G10200", u"1.0402"}}},
        CasoMaterial{"SoloNombreYPesoDejanCodigosVacios",
                     "M\r\nAcero\t7850\r\n",
                     u'.',
                     {{u"Acero", 7.85, u"", u""}}},
        CasoMaterial{"TresCamposDejanWNrVacio",
                     "M\r\nAcero\t7850\tG10200\r\n",
                     u'.',
                     {{u"Acero", 7.85, u"G10200", u""}}},
        CasoMaterial{"TrasElCuartoTabSeIgnora",
                     "M\r\nAcero\t7850\tU\tW\tresto\tmas\r\n",
                     u'.',
                     {{u"Acero", 7.85, u"U", u"W"}}},
        CasoMaterial{"NombreVacio", "M\r\n\t7850\r\n", u'.', {{u"", 7.85, u"", u""}}},
        CasoMaterial{"BlancosEnTextosQuedanYEnElPesoNo",
                     "M\r\n Acero \t 7850 \t U \t W \r\n",
                     u'.',
                     {{u" Acero ", 7.85, u" U ", u" W "}}},
        CasoMaterial{"NombresRepetidosSonDosFilasEnOrden",
                     "M\r\nB\t2000\r\nA\t1000\r\nB\t3000",
                     u'.',
                     {{u"B", 2.0, u"", u""}, {u"A", 1.0, u"", u""}, {u"B", 3.0, u"", u""}}},
        CasoMaterial{"UltimaLineaSinSalto",
                     "M\r\nA\t1000\r\nB\t2000",
                     u'.',
                     {{u"A", 1.0, u"", u""}, {u"B", 2.0, u"", u""}}},
        CasoMaterial{"CtrlZTrasElUltimoSalto",
                     "M\r\nA\t1000\r\n\x1A"
                     "basura",
                     u'.',
                     {{u"A", 1.0, u"", u""}}},
        CasoMaterial{"SoloLF",
                     "M\nA\t1000\nB\t2000\n",
                     u'.',
                     {{u"A", 1.0, u"", u""}, {u"B", 2.0, u"", u""}}},
        CasoMaterial{
            "CRSueltoEsParteDelNombre", "M\r\nA\rB\t1000\r\n", u'.', {{u"A\rB", 1.0, u"", u""}}},
        CasoMaterial{"NulCortaLaLinea",
                     "M\r\nA\t1000\tU\0\tW\r\nB\t2000"sv,
                     u'.',
                     {{u"A", 1.0, u"U", u""}, {u"B", 2.0, u"", u""}}},
        CasoMaterial{"PuntoDecimalConSeparadorPunto",
                     "M\r\nA\t7850.5\r\n",
                     u'.',
                     {{u"A", 7.8505, u"", u""}}},
        CasoMaterial{
            "ComaDecimalConSeparadorComa", "M\r\nA\t7850,5\r\n", u',', {{u"A", 7.8505, u"", u""}}},
        CasoMaterial{"EnteroConSeparadorComa", "M\r\nA\t7850\r\n", u',', {{u"A", 7.85, u"", u""}}},
        CasoMaterial{"PesoCeroONegativoSinControl",
                     "M\r\nA\t0\r\nB\t-500\r\n",
                     u'.',
                     {{u"A", 0.0, u"", u""}, {u"B", -0.5, u"", u""}}},
        CasoMaterial{"BOMUTF8QuedaEnLaCabecera",
                     "\xEF\xBB\xBFMaterial\r\nA\t1000\r\n",
                     u'.',
                     {{u"A", 1.0, u"", u""}}},
        CasoMaterial{"AcentoUTF8SonDosCaracteres",
                     "M\r\nN\xC3\xADquel\t8890\r\n",
                     u'.',
                     {{u"N\u00C3\u00ADquel", 8.89, u"", u""}}},
        CasoMaterial{"AcentoUTF8ConByteSinCaracterEn1252",
                     "M\r\n\xC3\x81nodo de zinc\t7140\r\n",
                     u'.',
                     {{u"\u00C3\u0081nodo de zinc", 7.14, u"", u""}}},
        CasoMaterial{"Windows1252",
                     "M\r\nLat\xF3n\t8500\tC36000\tCW603N\r\n",
                     u'.',
                     {{u"Lat\u00F3n", 8.5, u"C36000", u"CW603N"}}}),
    [](const auto& info) { return std::string(info.param.nombre); });

// A header of 300 characters and a data line cut after the first digit of its weight.
TEST(CargaMaterial, LineaLargaAporta250Caracteres) {
    const CarpetaTemporal carpeta;
    const std::string bytes =
        std::string(300, 'M') + "\r\n" + std::string(248, 'x') + "\t12345\tUNS\r\nB\t2000\r\n";
    TablasMateriales tablas;
    ASSERT_TRUE(CargaMateriales(carpeta.Escribe("Inicio.txt", bytes), u'.', tablas));
    ASSERT_EQ(tablas.MatNombre.size(), 2u);
    EXPECT_EQ(tablas.MatNombre[0], std::u16string(248, u'x'));
    // The single digit left is still a valid weight, so the load succeeds with 1 / 1000.
    EXPECT_EQ(tablas.MatPesoEsp[0], 0.001);
    EXPECT_EQ(tablas.MatUNS[0], u"");
    EXPECT_EQ(tablas.MatNombre[1], u"B");
    // The row after the cut line is read from its own beginning.
    EXPECT_EQ(tablas.MatPesoEsp[1], 2.0);
}

// There is no expected result here, as the load must fail for each of these cases.
struct CasoFallido {
    const char* nombre;
    std::string_view bytes;
    char16_t separador;
};

void PrintTo(const CasoFallido& caso, std::ostream* os) {
    *os << caso.nombre << ": " << LiteralDeBytes(caso.bytes) << " with separator '"
        << static_cast<char>(caso.separador) << "'";
}

class MaterialFallido : public ::testing::TestWithParam<CasoFallido> {};

TEST_P(MaterialFallido, NoCarga) {
    const CarpetaTemporal carpeta;
    TablasMateriales tablas;
    EXPECT_FALSE(CargaMateriales(carpeta.Escribe("Inicio.txt", GetParam().bytes),
                                 GetParam().separador, tablas));
}

// The weight must be a whole number text in the given separator: with a comma, 7.850 is refused
// and not read as 7850, so a thousands mark cannot change the value unnoticed. 1e400 exceeds the
// largest double, about 1.8e308. An empty or blank line has no TAB and fails the load even at the
// end of the file. With CR alone as line end there is no line break at all: the whole file is the
// header and no data is left.
INSTANTIATE_TEST_SUITE_P(
    Materiales, MaterialFallido,
    ::testing::Values(CasoFallido{"LineaSinTab", "M\r\nAcero 7850\r\n", u'.'},
                      CasoFallido{"PesoNoNumerico", "M\r\nAcero\tmucho\r\n", u'.'},
                      CasoFallido{"PesoVacio", "M\r\nAcero\t\tS30400\r\n", u'.'},
                      CasoFallido{"ComaConSeparadorPunto", "M\r\nA\t7850,5\r\n", u'.'},
                      CasoFallido{"PuntoConSeparadorComa", "M\r\nA\t7850.5\r\n", u','},
                      CasoFallido{"SeparadorDeMiles", "M\r\nA\t7.850\r\n", u','},
                      CasoFallido{"LineaVaciaAlFinal", "M\r\nA\t1000\r\n\r\n", u'.'},
                      CasoFallido{"LineaEnBlancoEntreDatos", "M\r\nA\t1000\r\n \r\nB\t2\r\n", u'.'},
                      CasoFallido{"SoloCabecera", "Material\r\n", u'.'},
                      CasoFallido{"SoloCabeceraSinSalto", "Material", u'.'},
                      CasoFallido{"ArchivoVacio", "", u'.'},
                      CasoFallido{"SoloCRComoFinDeLinea", "M\rA\t1000\rB\t2000\r", u'.'},
                      CasoFallido{"PesoQueNoCabeEnUnDouble", "M\r\nA\t1e400\r\n", u'.'}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(MaterialFallido, SinArchivoLasTablasQuedanVacias) {
    const CarpetaTemporal carpeta;
    TablasMateriales tablas;
    // Without a file there are no lines to count, so the tables are not given any length.
    EXPECT_FALSE(CargaMateriales(carpeta.Ruta() / "Inicio.txt", u'.', tablas));
    EXPECT_TRUE(tablas.MatNombre.empty());
    EXPECT_TRUE(tablas.MatPesoEsp.empty());
}

TEST(MaterialFallido, UnaCarpetaNoSeLee) {
    const CarpetaTemporal carpeta;
    // A folder with the catalogue's name. Linux lets a directory be opened for reading and fails
    // only at the read, so a successful open is not enough to go on.
    std::filesystem::create_directory(carpeta.Ruta() / "Inicio.txt");
    TablasMateriales tablas;
    EXPECT_FALSE(CargaMateriales(carpeta.Ruta() / "Inicio.txt", u'.', tablas));
    EXPECT_TRUE(tablas.MatNombre.empty());
}

#ifdef _WIN32
// A catalogue that another program has open for writing is locked: the load fails, and
// succeeds once the writer has closed it.
TEST(MaterialFallido, UnArchivoAbiertoParaEscribirNoSeLee) {
    const CarpetaTemporal carpeta;
    const auto archivo = carpeta.Escribe("Inicio.txt", "M\r\nA\t1000\r\n");
    // The writer shares both reading and writing, so its own handle does not keep readers out. The
    // load is refused because the reader's open does not accept a writer at the same time.
    const HANDLE escritor =
        CreateFileW(archivo.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(escritor, INVALID_HANDLE_VALUE);
    TablasMateriales tablas;
    EXPECT_FALSE(CargaMateriales(archivo, u'.', tablas));
    EXPECT_TRUE(tablas.MatNombre.empty());
    // The handle has to be closed before the second load, which would otherwise be refused like
    // the first.
    CloseHandle(escritor);
    EXPECT_TRUE(CargaMateriales(archivo, u'.', tablas));
}
#else
// Linux only: Windows has no pipes among the files of a folder (the platform module's tests
// cover its named pipes). No writer ever opens the pipe. The load runs on a thread of its own so
// that an open that waits for one fails the test after a while instead of hanging it; a writer then
// lets it end.
TEST(MaterialFallido, UnaTuberiaNoSeLeeNiSeEspera) {
    const CarpetaTemporal carpeta;
    const auto tuberia = carpeta.Ruta() / "Inicio.txt";
    // Opening a pipe for reading normally blocks until a writer opens it, which is the wait this
    // test looks for.
    ASSERT_EQ(mkfifo(tuberia.c_str(), 0600), 0);
    TablasMateriales tablas;
    // The thread uses tablas and tuberia by reference. The future is declared after them, so it is
    // destroyed first, and the destructor of a future from std::async waits for the thread;
    // neither variable can go away while the load runs.
    auto carga =
        std::async(std::launch::async, [&] { return CargaMateriales(tuberia, u'.', tablas); });
    // A load that does not wait ends well within the ten seconds, so the limit costs time only
    // when the test fails.
    if (carga.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
        ADD_FAILURE() << "the load still waits for a writer of the pipe";
        // Opening the write end releases a reader blocked in its open, and closing it at once
        // gives that reader the end of the file. With O_NONBLOCK the call fails instead of
        // blocking if no reader is there any more.
        close(open(tuberia.c_str(), O_WRONLY | O_NONBLOCK));
    }
    // get() waits for the thread to end, so reading the tables after it does not race with the
    // load.
    EXPECT_FALSE(carga.get());
    EXPECT_TRUE(tablas.MatNombre.empty());
}
#endif

// The tables keep the counted length: the rows before the failure, the failed row's name.
TEST(MaterialFallido, ConservaLasFilasLeidas) {
    const CarpetaTemporal carpeta;
    TablasMateriales tablas;
    // The second of three data rows has x as its weight. Reading stops there, so the valid row C
    // is not reached.
    ASSERT_FALSE(CargaMateriales(
        carpeta.Escribe("Inicio.txt", "M\r\nA\t1000\tU1\tW1\r\nB\tx\tU2\r\nC\t3000\r\n"), u'.',
        tablas));
    // The length of 3 was set from the line count before the rows were read. B is present because
    // the name is stored before the weight is converted.
    EXPECT_EQ(tablas.MatNombre, (std::vector<std::u16string>{u"A", u"B", u""}));
    EXPECT_EQ(tablas.MatPesoEsp, (std::vector<double>{1.0, 0.0, 0.0}));
    // U2 is missing although the line has it: the codes are stored only after the weight has been
    // accepted.
    EXPECT_EQ(tablas.MatUNS, (std::vector<std::u16string>{u"U1", u"", u""}));
    EXPECT_EQ(tablas.MatWNr, (std::vector<std::u16string>{u"W1", u"", u""}));
}

}  // namespace
}  // namespace catalogos
