// The quote being worked on: the price a new line takes and where from, what the user types into
// a cell, removed lines put back, a new quote, a file or a book's quote opened, and saving in an
// SQLite book of the test's own with the questions a save asks first.
#include "edicion/cotizacionabierta.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <regex>

#include "carpeta_temporal.h"
#include "intermediario.h"
#include "libro/conexion.h"
#include "lineas.h"

namespace edicion {
namespace {

using namespace std::chrono_literals;
using cotizacion::Acero304;
using cotizacion::BarraRedonda;
using cotizacion::Base;
using cotizacion::Cobre;
using cotizacion::Columna;
using cotizacion::Dato;
using cotizacion::Linea;
using cotizacion::LineaCotizacion;
using cotizacion::m;
using cotizacion::mm;
using cotizacion::Motivo;
using cotizacion::Rechazo;
using cotizacion::Tubo;
using Fuente = OrigenPrecio::Fuente;

constexpr std::chrono::year_month_day Hoy{2026y, std::chrono::December, 17d};

// Three `material` bars `diametro` mm across and a metre long, at `precio` per Kg.
LineaCotizacion Barras(std::u16string diametro, std::u16string precio = u"",
                       const cotizacion::Material& material = Acero304) {
    auto linea =
        Linea(material, BarraRedonda, {std::move(diametro), u"0", u"1"}, {mm, mm, m}, u"3");
    linea.precio = std::move(precio);
    return linea;
}

LineaCotizacion Tubos(std::u16string precio = u"") {
    auto linea = Linea(Acero304, Tubo, {u"40", u"2", u"6"}, {mm, mm, m});
    linea.precio = std::move(precio);
    return linea;
}

cotizacion::DatosCotizacion ParaCliente(cotizacion::DatosCotizacion datos, std::u16string nombre) {
    datos.cliente = std::move(nombre);
    return datos;
}

class ConLibro : public testing::Test {
protected:
    ConLibro() { abierta.UsaLibro(UnLibro()); }

    std::unique_ptr<libro::Libro> UnLibro() const {
        libro::Ubicacion ubicacion;
        ubicacion.archivo = carpeta.Ruta() / "libro.sqlite";
        return std::make_unique<libro::Libro>(ubicacion);
    }

    // Another desk saves `cotizacion` in the same book on `dia`.
    libro::Guardada GuardaOtroPuesto(const cotizacion::Cotizacion& cotizacion,
                                     std::chrono::year_month_day dia,
                                     std::optional<std::u16string> numero = std::nullopt) {
        auto guardada = UnLibro()->Guarda(cotizacion, numero, dia, u"2026-12-17 09:00");
        EXPECT_TRUE(std::holds_alternative<libro::Guardada>(guardada));
        return std::get<libro::Guardada>(guardada);
    }

    libro::Guardada Guarda(ComoGuardar como) {
        auto guardada = abierta.Guarda(como, Hoy, u"2026-12-17 10:42");
        if (const auto* falla = std::get_if<libro::Falla>(&guardada)) {
            ADD_FAILURE() << std::string(falla->mensaje.begin(), falla->mensaje.end());
            return {};
        }
        return std::get<libro::Guardada>(guardada);
    }

    Consulta::Tipo Pregunta() {
        auto consulta = abierta.ConsultaAntesDeGuardar();
        EXPECT_TRUE(std::holds_alternative<Consulta>(consulta));
        return std::get<Consulta>(consulta).tipo;
    }

    pruebas::CarpetaTemporal carpeta;
    CotizacionAbierta abierta{Hoy};
};

// A line without a price takes the book's last price for its material and shape, and says so;
// an old one is marked.
TEST_F(ConLibro, UnaLineaNuevaTomaElPrecioDelLibro) {
    cotizacion::Cotizacion anterior;
    ASSERT_TRUE(anterior.Agrega(Barras(u"25", u"7.25")));
    GuardaOtroPuesto(anterior, 2026y / 12 / 10d);
    ASSERT_TRUE(abierta.Agrega(Barras(u"25")));
    EXPECT_EQ(abierta.Lista().Linea(0).precio, u"7.25");
    EXPECT_EQ(abierta.Origen(0).fuente, Fuente::Libro);
    EXPECT_EQ(abierta.Origen(0).numero, u"2026-0001");
    EXPECT_FALSE(PrecioViejo(abierta.Origen(0), Hoy));
    EXPECT_EQ(AvisoDePrecio(abierta.Origen(0), Hoy), u"Último precio del libro, del 10/12/2026");
    EXPECT_TRUE(PrecioViejo(abierta.Origen(0), 2027y / 1 / 10d));
    EXPECT_EQ(AvisoDePrecio(abierta.Origen(0), 2027y / 1 / 10d),
              u"Último precio del libro, del 10/12/2026: de hace más de 30 días");
    // A price the user types is the user's.
    ASSERT_TRUE(abierta.Fija(0, Columna::Precio, u"8", u'.'));
    EXPECT_EQ(abierta.Origen(0), OrigenPrecio{});
}

// The same size before the same shape, the quote's lines before the book: a book's price of
// the size beats a line's of another size, and one of another size says so.
TEST_F(ConLibro, ElPrecioDeLaMismaMedidaVaPrimero) {
    cotizacion::Cotizacion anterior;
    ASSERT_TRUE(anterior.Agrega(Barras(u"25", u"7.25")));
    GuardaOtroPuesto(anterior, 2026y / 12 / 10d);
    ASSERT_TRUE(abierta.Agrega(Barras(u"30", u"9.50")));

    ASSERT_TRUE(abierta.Agrega(Barras(u"25")));
    EXPECT_EQ(abierta.Lista().Linea(1).precio, u"7.25");
    EXPECT_EQ(abierta.Origen(1).fuente, Fuente::Libro);
    EXPECT_TRUE(abierta.Origen(1).mismaMedida);

    // 40 mm: the quote's lines are of other sizes, as is the book's; the list's last first.
    ASSERT_TRUE(abierta.Agrega(Barras(u"40")));
    EXPECT_EQ(abierta.Lista().Linea(2).precio, u"7.25");
    EXPECT_EQ(abierta.Origen(2).fuente, Fuente::OtraLinea);

    CotizacionAbierta otra(Hoy);
    otra.UsaLibro(UnLibro());
    ASSERT_TRUE(otra.Agrega(Barras(u"40")));
    EXPECT_EQ(otra.Origen(0).fuente, Fuente::Libro);
    EXPECT_FALSE(otra.Origen(0).mismaMedida);
    EXPECT_EQ(AvisoDePrecio(otra.Origen(0), Hoy),
              u"Último precio del libro para el mismo material y forma, de otra medida (25 mm), "
              u"del 10/12/2026");
}

// A line without a price takes another line's of the same material and shape, of the same size
// first, and says which; another shape's price per kilo is not its price.
TEST(CotizacionAbierta, UnaLineaNuevaTomaElPrecioDeOtraLinea) {
    CotizacionAbierta abierta(Hoy);
    ASSERT_TRUE(abierta.Agrega(Barras(u"25", u"8")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"30", u"9.50")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"25")));
    EXPECT_EQ(abierta.Lista().Linea(2).precio, u"8.00");
    EXPECT_EQ(abierta.Origen(2).fuente, Fuente::OtraLinea);
    EXPECT_EQ(AvisoDePrecio(abierta.Origen(2), Hoy),
              u"Precio de otra línea de la cotización del mismo material y medida");

    // The last of another size: the third line's, of 25 mm.
    ASSERT_TRUE(abierta.Agrega(Barras(u"40")));
    EXPECT_EQ(abierta.Lista().Linea(3).precio, u"8.00");
    EXPECT_FALSE(abierta.Origen(3).mismaMedida);
    EXPECT_EQ(AvisoDePrecio(abierta.Origen(3), Hoy),
              u"Precio de otra línea de la cotización del mismo material y forma, de otra "
              u"medida (25 mm): revíselo");

    ASSERT_TRUE(abierta.Agrega(Tubos()));
    EXPECT_EQ(abierta.Lista().Linea(4).precio, u"");
    EXPECT_EQ(abierta.Origen(4).fuente, Fuente::Propio);
    EXPECT_EQ(AvisoDePrecio(abierta.Origen(4), Hoy), u"");
}

TEST(CotizacionAbierta, UnPrecioTomadoQueNoCabeNoAgregaLaLinea) {
    CotizacionAbierta abierta(Hoy);
    ASSERT_TRUE(abierta.Agrega(Barras(u"1", u"9e12")));
    EXPECT_EQ(abierta.Agrega(Barras(u"100")).rechazo,
              (Rechazo{Dato::Precio, Motivo::ImporteDemasiadoGrande}));
    EXPECT_EQ(abierta.Lista().Cantidad(), 1u);
    EXPECT_EQ(abierta.PrecioQueToma(Barras(u"100")).first, u"9000000000000.00");
}

// What is typed into a cell goes by its column; a new basis takes the price away, since a price
// per kilo is no price per piece, and a refused value leaves the line as it was.
TEST(CotizacionAbierta, LoTecleadoEnUnaCelda) {
    CotizacionAbierta abierta(Hoy);
    ASSERT_TRUE(abierta.Agrega(Barras(u"25", u"9.80")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"25")));
    abierta.MarcaGuardada();
    EXPECT_EQ(abierta.Origen(1).fuente, Fuente::OtraLinea);

    EXPECT_TRUE(abierta.Fija(1, Columna::Base, u"por Kg", u'.'));
    EXPECT_FALSE(abierta.SinGuardar());  // the same basis changes nothing
    EXPECT_TRUE(abierta.Fija(1, Columna::Base, u"por pieza", u'.'));
    EXPECT_EQ(abierta.Lista().Linea(1).base, Base::Pieza);
    EXPECT_EQ(abierta.Lista().Linea(1).precio, u"");
    EXPECT_EQ(abierta.Origen(1).fuente, Fuente::Propio);
    EXPECT_TRUE(abierta.SinGuardar());

    EXPECT_EQ(abierta.Fija(0, Columna::Base, u"por kilo", u'.').rechazo,
              (Rechazo{Dato::Base, Motivo::SinLargo}));
    EXPECT_EQ(abierta.Fija(0, Columna::Piezas, u"2,5", u',').rechazo,
              (Rechazo{Dato::Piezas, Motivo::NoEsEntero}));
    EXPECT_EQ(abierta.Lista().Linea(0), Barras(u"25", u"9.80"));
    EXPECT_TRUE(abierta.Fija(0, Columna::Nota, u"ASTM F138", u'.'));
    EXPECT_EQ(abierta.Lista().Linea(0).nota, u"ASTM F138");

    EXPECT_TRUE(CotizacionAbierta::Editable(Columna::Descuento));
    EXPECT_FALSE(CotizacionAbierta::Editable(Columna::Importe));
}

// Removed lines come back where they were, the last first, with where their price came from;
// a list put in its place has nothing to put back.
TEST(CotizacionAbierta, LasLineasQuitadasVuelven) {
    CotizacionAbierta abierta(Hoy);
    ASSERT_TRUE(abierta.Agrega(Barras(u"10", u"5")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"10")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"20", u"6")));
    abierta.Quita(1);
    abierta.Quita(0);
    EXPECT_EQ(abierta.FilaDeLaQuitada(), 0u);
    EXPECT_EQ(abierta.DeshazQuitar(), 0u);
    EXPECT_EQ(abierta.DeshazQuitar(), 1u);
    EXPECT_EQ(abierta.Lista().Linea(1).medidas[0], u"10");
    EXPECT_EQ(abierta.Origen(1).fuente, Fuente::OtraLinea);
    EXPECT_EQ(abierta.DeshazQuitar(), std::nullopt);
    abierta.Sube(2);
    EXPECT_EQ(abierta.Lista().Linea(1).medidas[0], u"20");
    EXPECT_EQ(abierta.Origen(2).fuente, Fuente::OtraLinea);

    abierta.Quita(0);
    abierta.Reemplaza(abierta.Lista());
    EXPECT_EQ(abierta.DeshazQuitar(), std::nullopt);
}

// A new quote starts empty, dated today, without a number, in the list's weight unit.
TEST(CotizacionAbierta, UnaCotizacionNueva) {
    CotizacionAbierta abierta(2026y / 12 / 1d, cotizacion::Libras);
    auto datos = abierta.Lista().Datos();
    datos.cliente = u"Metalúrgica Núñez";
    datos.numero = u"2026-0002";
    ASSERT_TRUE(abierta.FijaDatos(datos));
    ASSERT_TRUE(abierta.Agrega(Barras(u"10", u"5")));
    abierta.Quita(0);
    abierta.Nueva(Hoy);
    EXPECT_EQ(abierta.Lista().Cantidad(), 0u);
    EXPECT_EQ(abierta.Lista().UnidadPeso(), cotizacion::Libras);
    cotizacion::DatosCotizacion vacios;
    vacios.fecha = Hoy;
    EXPECT_EQ(abierta.Lista().Datos(), vacios);
    EXPECT_EQ(abierta.DelLibro(), std::nullopt);
    EXPECT_FALSE(abierta.SinGuardar());
    EXPECT_EQ(abierta.DeshazQuitar(), std::nullopt);
}

// A new quote gets the next number; saving it again adds a revision; another customer's quote
// asks first whether it is a new one.
TEST_F(ConLibro, GuardarDaNumeroYLuegoRevisiones) {
    ASSERT_TRUE(abierta.FijaDatos(ParaCliente(abierta.Lista().Datos(), u"Metalúrgica Núñez")));
    ASSERT_TRUE(abierta.Agrega(Barras(u"25", u"9.80")));
    EXPECT_EQ(Pregunta(), Consulta::Tipo::Ninguna);
    EXPECT_EQ(abierta.GuardadoPorOmision(), ComoGuardar::Nueva);
    const libro::Guardada primera = Guarda(ComoGuardar::Nueva);
    EXPECT_EQ(primera.numero, u"2026-0001");
    EXPECT_EQ(abierta.DelLibro(), (EnLibro{u"2026-0001", 1}));
    EXPECT_EQ(abierta.Lista().Datos().numero, u"2026-0001");
    EXPECT_EQ(abierta.Lista().Datos().revision, 1);
    EXPECT_FALSE(abierta.SinGuardar());

    ASSERT_TRUE(abierta.Fija(0, Columna::Precio, u"10", u'.'));
    EXPECT_EQ(Pregunta(), Consulta::Tipo::Ninguna);
    EXPECT_EQ(abierta.GuardadoPorOmision(), ComoGuardar::Revision);
    EXPECT_EQ(Guarda(ComoGuardar::Revision).revision, 2);

    abierta.Quita(0);
    ASSERT_TRUE(abierta.Agrega(Tubos(u"28.50")));
    ASSERT_TRUE(abierta.FijaDatos(ParaCliente(abierta.Lista().Datos(), u"Prótesis del Sur")));
    auto consulta = std::get<Consulta>(abierta.ConsultaAntesDeGuardar());
    EXPECT_EQ(consulta.tipo, Consulta::Tipo::OtroCliente);
    EXPECT_EQ(consulta.clienteAnterior, u"Metalúrgica Núñez");
    EXPECT_EQ(Guarda(ComoGuardar::Nueva).numero, u"2026-0002");
    // The first quote is as it was saved.
    const auto primeraLeida = std::get<libro::Abierta>(UnLibro()->Lee(u"2026-0001"));
    EXPECT_EQ(primeraLeida.cotizacion.Datos().cliente, u"Metalúrgica Núñez");
    EXPECT_EQ(primeraLeida.revision, 2);
}

// A quote of the book that another desk saved meanwhile asks before it adds its revision.
TEST_F(ConLibro, UnaRevisionMasNuevaEnElLibroPreguntaAntes) {
    cotizacion::Cotizacion anterior;
    ASSERT_TRUE(anterior.Agrega(Barras(u"25", u"9.80")));
    const auto numero = GuardaOtroPuesto(anterior, Hoy).numero;
    abierta.AbreDelLibro(std::get<libro::Abierta>(UnLibro()->Lee(numero)), numero);
    EXPECT_EQ(abierta.DelLibro(), (EnLibro{numero, 1}));
    EXPECT_FALSE(abierta.SinGuardar());
    GuardaOtroPuesto(anterior, Hoy, numero);
    ASSERT_TRUE(abierta.Fija(0, Columna::Precio, u"11", u'.'));
    auto consulta = std::get<Consulta>(abierta.ConsultaAntesDeGuardar());
    EXPECT_EQ(consulta.tipo, Consulta::Tipo::RevisionMasNueva);
    EXPECT_EQ(consulta.ultimaDelLibro.revision, 2);
    EXPECT_EQ(Guarda(ComoGuardar::Revision).revision, 3);
}

// A file that carries a number of the book is that quote: saved again it is a revision of that
// number, after a question unless the file is the book's latest revision.
TEST_F(ConLibro, UnArchivoConNumeroDelLibroEsUnaRevision) {
    ASSERT_TRUE(abierta.Agrega(Barras(u"25", u"9.80")));
    const auto numero = Guarda(ComoGuardar::Nueva).numero;
    const cotizacion::Cotizacion deArchivo = abierta.Lista();

    CotizacionAbierta otra(Hoy);
    otra.UsaLibro(UnLibro());
    otra.AbreArchivo(deArchivo, Hoy);
    EXPECT_EQ(otra.DelLibro(), (EnLibro{numero, 1}));
    EXPECT_EQ(std::get<Consulta>(otra.ConsultaAntesDeGuardar()).tipo, Consulta::Tipo::Ninguna);

    // A file of an earlier version names no revision: the user is asked.
    auto sinRevision = deArchivo;
    auto datos = sinRevision.Datos();
    datos.revision = 0;
    ASSERT_TRUE(sinRevision.FijaDatos(datos));
    otra.AbreArchivo(sinRevision, Hoy);
    EXPECT_EQ(std::get<Consulta>(otra.ConsultaAntesDeGuardar()).tipo,
              Consulta::Tipo::NumeroDelArchivo);
    auto guardada = otra.Guarda(ComoGuardar::Revision, Hoy, u"2026-12-17 11:00");
    ASSERT_TRUE(std::holds_alternative<libro::Guardada>(guardada));
    EXPECT_EQ(std::get<libro::Guardada>(guardada).numero, numero);
    EXPECT_EQ(std::get<libro::Guardada>(guardada).revision, 2);

    // A number the book does not have is no quote of the book's.
    datos.numero = u"2025-0099";
    ASSERT_TRUE(sinRevision.FijaDatos(datos));
    otra.AbreArchivo(sinRevision, Hoy);
    EXPECT_EQ(otra.DelLibro(), std::nullopt);
}

// A save whose connection was lost while its COMMIT was on the way is said to be uncertain; saved
// again, the book gives the quote the server kept, and what changed meanwhile goes in as its next
// revision: one number, never two.
TEST(CotizacionAbierta, UnGuardadoInciertoNoSeGuardaDosVeces) {
    std::ifstream archivo(std::getenv("TARELMO_PRUEBA_POSTGRES"));
    std::string servidor;
    std::getline(archivo, servidor);
    std::smatch partes;
    ASSERT_TRUE(std::regex_search(servidor, partes, std::regex("host=(\\S+) port=(\\d+)")));
    std::random_device azar;
    const std::string base = "edicion_" + std::to_string(azar()) + std::to_string(azar());
    libro::AbrePostgres(servidor, std::chrono::seconds(10))->Ejecuta("CREATE DATABASE " + base);
    pruebas::Intermediario intermediario(partes[1], std::stoi(partes[2]));
    libro::Ubicacion porElIntermediario;
    porElIntermediario.servidor = servidor + " dbname=" + base +
                                  " port=" + std::to_string(intermediario.Puerto()) +
                                  " sslmode=disable gssencmode=disable";
    {
        CotizacionAbierta abierta(Hoy);
        abierta.UsaLibro(std::make_unique<libro::Libro>(porElIntermediario));
        ASSERT_TRUE(abierta.Agrega(Barras(u"25", u"9.80")));
        intermediario.CortaTrasCommit();
        auto incierta = abierta.Guarda(ComoGuardar::Nueva, Hoy, u"2026-12-17 10:00");
        ASSERT_TRUE(intermediario.Corto());
        ASSERT_TRUE(std::holds_alternative<libro::Falla>(incierta));
        EXPECT_EQ(std::get<libro::Falla>(incierta).tipo, libro::Falla::Tipo::Incierta);
        EXPECT_TRUE(abierta.SinGuardar());
        EXPECT_EQ(abierta.DelLibro(), std::nullopt);

        ASSERT_TRUE(abierta.Fija(0, Columna::Precio, u"10.50", u'.'));
        auto guardada = abierta.Guarda(abierta.GuardadoPorOmision(), Hoy, u"2026-12-17 10:01");
        ASSERT_TRUE(std::holds_alternative<libro::Guardada>(guardada));
        EXPECT_EQ(abierta.DelLibro(), (EnLibro{u"2026-0001", 2}));
        EXPECT_FALSE(abierta.SinGuardar());
        const auto leida = std::get<libro::Abierta>(abierta.Libro()->Lee(u"2026-0001"));
        EXPECT_EQ(leida.revisiones, 2);
        EXPECT_EQ(leida.cotizacion.Linea(0).precio, u"10.50");
        const auto otra = abierta.Libro()->Lee(u"2026-0002");
        EXPECT_EQ(std::get<libro::Falla>(otra).tipo, libro::Falla::Tipo::NoEsta);
    }
    libro::AbrePostgres(servidor, std::chrono::seconds(10))
        ->Ejecuta("DROP DATABASE " + base + " WITH (FORCE)");
}

// A copy is a new quote dated today, with no number, whose lines are still to be saved.
TEST(CotizacionAbierta, UnaCopiaEsNueva) {
    CotizacionAbierta abierta(Hoy);
    cotizacion::Cotizacion copia;
    auto datos = copia.Datos();
    datos.numero = u"2025-0003";
    datos.revision = 4;
    datos.fecha = 2025y / 3 / 1d;
    ASSERT_TRUE(copia.FijaDatos(datos));
    ASSERT_TRUE(copia.Agrega(Barras(u"25", u"9.80")));
    abierta.Duplica(copia, Hoy);
    EXPECT_EQ(abierta.Lista().Datos().numero, u"");
    EXPECT_EQ(abierta.Lista().Datos().revision, 0);
    EXPECT_EQ(abierta.Lista().Datos().fecha, Hoy);
    EXPECT_TRUE(abierta.SinGuardar());
    EXPECT_EQ(abierta.DelLibro(), std::nullopt);
}

}  // namespace
}  // namespace edicion
