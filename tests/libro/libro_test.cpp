// The quote book, each case on an SQLite file and on a real PostgreSQL server: numbering by
// year without gaps, also when two writers save at once; a quote reopened exactly as saved, with
// its revisions; search (also by tax number), order and states; customers and the price list
// per size with their dates; names that look like SQL; a save tried again with its key, which
// never writes the quote twice; and faults (a save that fails half-way, a book held too long, a
// dropped connection, a COMMIT that got no answer, a foreign, damaged, emptied, replaced or
// newer book, a text too long) that leave the book as it was.
#include "libro/libro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <future>
#include <random>
#include <regex>
#include <sstream>
#include <thread>

#include "carpeta_temporal.h"
#include "cotizacion/csv.h"
#include "cotizacion/limites.h"
#include "cotizacion/textos.h"
#include "intermediario.h"
#include "libro/conexion.h"
#include "libro/esquema.h"
#include "libro/texto.h"
#include "lineas.h"
#include "version1.h"

#ifndef _WIN32
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace libro {
namespace {

using namespace std::chrono_literals;
using cotizacion::Cotizacion;
using cotizacion::DatosCotizacion;

// The day the tests take as today, fixed so that the year in the numbers and the quotes past their
// validity don't depend on when they run.
constexpr std::chrono::year_month_day Hoy{2026y, std::chrono::December, 17d};

// The connection string of the server the tests started (scripts/postgres.sh).
std::string ServidorDePrueba() {
    // The variable holds the path of a file whose first line is the connection string. With no
    // variable or no readable file the string stays empty, which SetUp reports as a missing
    // server.
    const char* archivo = std::getenv("TARELMO_PRUEBA_POSTGRES");
    std::ifstream entrada(archivo ? archivo : "");
    std::string cadena;
    std::getline(entrada, cadena);
    return cadena;
}

// What a call gave; a failure ends the test with its message.
template <typename T>
T Valor(Resultado<T> resultado) {
    // GoogleTest catches the exception and reports it, but only on the test's own thread; code run
    // on another thread must look at the result itself.
    if (const auto* falla = std::get_if<Falla>(&resultado)) {
        throw std::runtime_error(Utf8(falla->mensaje));
    }
    return std::get<T>(std::move(resultado));
}

// Sets one condition and leaves the rest of the filter at its defaults, so a test sees the effect
// of that condition alone. The two below do the same for the first date and the state.
Filtro PorTexto(std::u16string texto) {
    Filtro filtro;
    filtro.texto = std::move(texto);
    return filtro;
}

Filtro PorFechas(std::optional<std::chrono::year_month_day> desde) {
    Filtro filtro;
    filtro.desde = desde;
    return filtro;
}

Filtro PorEstado(Estado estado) {
    Filtro filtro;
    filtro.estado = estado;
    return filtro;
}

Ubicacion EnArchivo(std::filesystem::path archivo) {
    Ubicacion ubicacion;
    ubicacion.archivo = std::move(archivo);
    return ubicacion;
}

Ubicacion EnServidor(std::string cadena) {
    Ubicacion ubicacion;
    ubicacion.servidor = std::move(cadena);
    return ubicacion;
}

// The type of a failure, or -1 for a result that holds none, so that a call that succeeds against
// expectation shows as a failed comparison and not as an exception from std::get.
Falla::Tipo TipoDeFalla(const auto& resultado) {
    const auto* falla = std::get_if<Falla>(&resultado);
    return falla ? falla->tipo : static_cast<Falla::Tipo>(-1);
}

// A quote for `cliente` dated `fecha`: a priced steel bar and a pipe per metre with cuts.
Cotizacion UnaCotizacion(std::u16string cliente = u"Metalúrgica Núñez S.R.L.",
                         std::chrono::year_month_day fecha = Hoy) {
    // Many tests count on what is built here: two lines, so two rows in `lineas` and two prices
    // for each new book; the steel bar first, at 12.50; one line of copper; and the customer's
    // mail. A line added to it afterwards is the third.
    Cotizacion cotizacion;
    DatosCotizacion datos;
    datos.fecha = fecha;
    datos.cliente = std::move(cliente);
    datos.identificacionFiscal = u"30-71234567-8";
    datos.atencion = u"Ing. Paredes";
    datos.correo = u"compras@nunez.com.ar";
    datos.referenciaCliente = u"OC 4471/26";
    // The line break here, and the semicolon and the «» in the pipe's note, have to come back
    // unchanged when the quote is reopened.
    datos.observaciones = u"Material con certificado 3.1.\nEntrega parcial aceptada.";
    // EXPECT and not ASSERT, here and in the other helpers that return a value: ASSERT returns
    // from the function with nothing, which compiles only where it returns void.
    EXPECT_TRUE(cotizacion.FijaDatos(datos));
    auto barra =
        cotizacion::Linea(cotizacion::Acero304, cotizacion::BarraRedonda, {u"25.4", u"0", u"1"},
                          {cotizacion::mm, cotizacion::mm, cotizacion::m}, u"3");
    barra.precio = u"12.50";
    EXPECT_TRUE(cotizacion.Agrega(barra));
    auto canio = cotizacion::LineaDeCanio(cotizacion::Cobre, u"6");
    canio.precio = u"31.00";
    canio.base = cotizacion::Base::Metro;
    canio.cortes = u"2";
    canio.precioCorte = u"1.50";
    canio.descuento = u"5";
    canio.nota = u"Cortes a 2 m; ASTM B88 «K»";
    EXPECT_TRUE(cotizacion.Agrega(canio));
    return cotizacion;
}

// Runs each case once per engine on a book of its own. SetUp only decides where the book is, and a
// test opens it with NuevoLibro as many times as it needs, each one standing for another program
// on the same book. Directa goes to the same database past the Libro class, to prepare faults or
// to check what was really written.
class LibroTest : public testing::TestWithParam<Motor> {
protected:
    void SetUp() override {
        if (GetParam() == Motor::Sqlite) {
            // Neither the folder `datos` nor the file is made here, so the first save has to work
            // with both missing.
            ubicacion.archivo = carpeta.Ruta() / "datos" / "libro.sqlite";
            return;
        }
        servidor = ServidorDePrueba();
        ASSERT_FALSE(servidor.empty()) << "no test server: TARELMO_PRUEBA_POSTGRES";
        std::random_device azar;
        // A random name keeps runs that share the server apart. It has only letters, figures and
        // an underscore, so it can be joined into the SQL unquoted; a database's name can't be
        // sent as a parameter.
        base = "prueba_" + std::to_string(azar()) + std::to_string(azar());
        AbrePostgres(servidor, 10s)->Ejecuta("CREATE DATABASE " + base);
        ubicacion.servidor = servidor + " dbname=" + base;
    }
    void TearDown() override {
        // The books go first so that their connections close before the database is dropped; FORCE
        // ends any session still left. `base` is empty on SQLite and also when SetUp stopped at
        // its assertion, since TearDown runs then too.
        libros.clear();
        if (!base.empty()) {
            AbrePostgres(servidor, 10s)->Ejecuta("DROP DATABASE " + base + " WITH (FORCE)");
        }
    }

    Libro& NuevoLibro(Opciones opciones = {}) {
        // Held by pointer so that a reference given earlier stays good when the vector grows:
        // several tests use two books at once.
        libros.push_back(std::make_unique<Libro>(ubicacion, opciones));
        return *libros.back();
    }
    // A connection of the test's own to the book's database, for what the program never does.
    std::unique_ptr<Conexion> Directa() {
        return GetParam() == Motor::Sqlite ? AbreSqlite(ubicacion.archivo, false, 10s)
                                           : AbrePostgres(ubicacion.servidor, 10s);
    }
    std::int64_t CantidadEn(const std::string& tabla) {
        // A count gives exactly one row with a value that isn't null, so the first cell can be
        // read without a check. The connection lasts for this one statement, and being a separate
        // one it sees only what was committed.
        return std::stoll(*Directa()->Ejecuta("SELECT count(*) FROM " + tabla).at(0).at(0));
    }
    // The file's bytes, to tell that nothing was written.
    std::string Bytes() const {
        std::ifstream archivo(ubicacion.archivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(archivo), {});
    }

    pruebas::CarpetaTemporal carpeta;
    Ubicacion ubicacion;
    std::string servidor;
    std::string base;
    std::vector<std::unique_ptr<Libro>> libros;
};

TEST_P(LibroTest, NumeraCadaAnioDesdeUnoYElLibroSeCreaAlGuardar) {
    Libro& libro = NuevoLibro();
    // Version 0 stands for no book yet: it is an answer and not a failure, and asking must not
    // create the file.
    EXPECT_EQ(Valor(libro.Version()), 0);
    if (GetParam() == Motor::Sqlite) {
        EXPECT_FALSE(std::filesystem::exists(ubicacion.archivo)) << "reading created the book";
    }
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 09:00")).numero,
              u"2026-0001");
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 09:01")).numero,
              u"2026-0002");
    // The year comes from the quote's own date: the day passed is still 17 December 2026, yet a
    // quote dated 4 January 2027 opens the numbering of 2027.
    const auto enero = Valor(libro.Guarda(UnaCotizacion(u"Otro", {2027y, std::chrono::January, 4d}),
                                          std::nullopt, Hoy, u"2027-01-04 08:00"));
    EXPECT_EQ(enero.numero, u"2027-0001");
    EXPECT_EQ(Valor(libro.Version()), VersionActual);
}

TEST_P(LibroTest, UnaCotizacionReabiertaEsLaGuardada) {
    Libro& libro = NuevoLibro();
    // The name has both kinds of quotes, a statement and a comment mark of SQL, and a character
    // outside the basic plane, which takes two units in UTF-16 and four bytes in UTF-8. It must be
    // kept as plain text.
    Cotizacion original = UnaCotizacion(u"O'Brien\"; DROP TABLE cotizaciones; -- 😀");
    // And a profile, with its size, wall, flange and radii in their own columns.
    auto upn = cotizacion::LineaDeUpn(cotizacion::Acero304, u"6.1");
    upn.precio = u"4.20";
    ASSERT_TRUE(original.Agrega(upn));
    const auto guardada = Valor(libro.Guarda(original, std::nullopt, Hoy, u"2026-12-17 10:00"));
    // Another program reads it, from another connection.
    const auto abierta = Valor(NuevoLibro().Lee(guardada.numero));
    // The book gives the number on saving, so what is expected back is the original's data with
    // that number added.
    DatosCotizacion esperados = original.Datos();
    esperados.numero = guardada.numero;
    EXPECT_EQ(abierta.cotizacion.Datos(), esperados);
    ASSERT_EQ(abierta.cotizacion.Cantidad(), original.Cantidad());
    for (std::size_t fila = 0; fila < original.Cantidad(); ++fila) {
        EXPECT_EQ(abierta.cotizacion.Linea(fila), original.Linea(fila)) << "line " << fila + 1;
    }
    Cotizacion conNumero = original;
    ASSERT_TRUE(conNumero.FijaDatos(esperados));
    // The CSV is compared too, so that the reopened quote is also the same in what the program
    // exports. The original first gets its number, which the file read from the book already has.
    EXPECT_EQ(cotizacion::EscribeCsv(abierta.cotizacion, u','),
              cotizacion::EscribeCsv(conNumero, u','));
    EXPECT_EQ(abierta.estado, Estado::Borrador);
    // The table is still there with its one row: the SQL in the customer's name was not run.
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
}

TEST_P(LibroTest, GuardarUnaDelLibroAgregaUnaRevisionConElMismoNumero) {
    Libro& libro = NuevoLibro();
    const auto primera =
        Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 10:00"));
    Cotizacion cambiada = Valor(libro.Lee(primera.numero)).cotizacion;
    // Typed with a decimal comma, as the last argument says; it is read back below as 13.75.
    ASSERT_TRUE(cambiada.FijaPrecio(0, u"13,75", u','));
    // The number in the second argument makes this a revision of that quote; with std::nullopt it
    // would be a new one.
    const auto segunda = Valor(libro.Guarda(cambiada, primera.numero, Hoy, u"2026-12-17 11:30"));
    EXPECT_EQ(segunda.numero, primera.numero);
    EXPECT_EQ(segunda.revision, 2);

    const auto revisiones = Valor(libro.Revisiones(primera.numero));
    ASSERT_EQ(revisiones.size(), 2u);
    // The revisions come oldest first.
    EXPECT_EQ(revisiones[0].guardada, u"2026-12-17 10:00");
    EXPECT_EQ(revisiones[1].guardada, u"2026-12-17 11:30");
    // Without a revision Lee gives the last one, 13.75; asked for revision 1 it still gives the
    // 12.50 first saved, so a revision adds to the earlier ones and doesn't replace them.
    EXPECT_EQ(Valor(libro.Lee(primera.numero)).cotizacion.Linea(0).precio, u"13.75");
    EXPECT_EQ(Valor(libro.Lee(primera.numero, 1)).cotizacion.Linea(0).precio, u"12.50");
    EXPECT_EQ(Valor(libro.Lee(primera.numero)).revisiones, 2);
    // A search gives one row for each quote, not one for each revision.
    EXPECT_EQ(Valor(libro.Busca({}, Orden::Numero, false, {}, Hoy)).size(), 1u);
}

TEST_P(LibroTest, BuscaPorTextoPlegadoFechasYEstadoYOrdena) {
    Libro& libro = NuevoLibro();
    // Saves a quote with its own customer and date and gives its number. The day of saving is the
    // same for the three, so the filters below tell them apart by what the quote says.
    const auto guarda = [&](std::u16string cliente, std::chrono::year_month_day fecha) {
        return Valor(libro.Guarda(UnaCotizacion(std::move(cliente), fecha), std::nullopt, Hoy,
                                  u"2026-12-17 10:00"))
            .numero;
    };
    const auto numeros = [](const std::vector<Resumen>& lista) {
        std::vector<std::u16string> numeros;
        for (const Resumen& resumen : lista) {
            numeros.push_back(resumen.numero);
        }
        return numeros;
    };
    const auto zeta = guarda(u"Zeta Aceros", {2026y, std::chrono::December, 1d});
    const auto nunez = guarda(u"Metalúrgica Núñez", {2026y, std::chrono::December, 15d});
    const auto alfa = guarda(u"alfa 100% titanio", {2026y, std::chrono::December, 16d});
    using V = std::vector<std::u16string>;

    // Capitals without accents find «Núñez»: both sides are folded before they are compared.
    EXPECT_EQ(numeros(Valor(libro.Busca(PorTexto(u"NUNEZ"), Orden::Numero, false, {}, Hoy))),
              V{nunez});
    // The percent sign is a wildcard in SQL's LIKE. Here it must count as itself, and so finds
    // only the customer that has it in the name.
    EXPECT_EQ(numeros(Valor(libro.Busca(PorTexto(u"100%"), Orden::Numero, false, {}, Hoy))),
              V{alfa});
    // No field of the customer's data has this text, so the three quotes must be found by the
    // steel bar in their lines.
    EXPECT_EQ(
        numeros(Valor(libro.Busca(PorTexto(u"s30400"), Orden::Numero, false, {}, Hoy))).size(), 3u);
    EXPECT_EQ(numeros(Valor(libro.Busca(PorTexto(zeta), Orden::Numero, false, {}, Hoy))), V{zeta});
    // From 17 December on there is none, as the latest quote is of the 16th; from the 2nd, the one
    // of the 1st is left out.
    EXPECT_EQ(numeros(Valor(libro.Busca(PorFechas(Hoy), Orden::Numero, false, {}, Hoy))), V{});
    EXPECT_EQ(numeros(Valor(libro.Busca(
                  PorFechas(std::chrono::year_month_day{2026y, std::chrono::December, 2d}),
                  Orden::Numero, false, {}, Hoy))),
              (V{nunez, alfa}));
    // By plain character codes a small "alfa" would come after "Zeta"; first place shows that the
    // order ignores case.
    EXPECT_EQ(numeros(Valor(libro.Busca({}, Orden::Cliente, false, {}, Hoy))),
              (V{alfa, nunez, zeta}));
    // Backwards the order is zeta, nunez, alfa, and the range {1, 1} leaves just the second of
    // them.
    EXPECT_EQ(numeros(Valor(libro.Busca({}, Orden::Cliente, true, {1, 1}, Hoy))), V{nunez});

    // Seven days of validity: the quote of 1 December is past it, until it is accepted.
    const auto vencidas =
        Valor(libro.Busca(PorEstado(Estado::Vencida), Orden::Numero, false, {}, Hoy));
    // The quote of 1 December was good until the 8th, and today is the 17th. Those of the 15th and
    // 16th last until the 22nd and 23rd, so they are still drafts.
    EXPECT_EQ(numeros(vencidas), V{zeta});
    EXPECT_EQ(vencidas[0].estado, Estado::Vencida);
    // CambiaEstado gives a failure or nothing, so false here means that it worked.
    EXPECT_FALSE(libro.CambiaEstado(zeta, Estado::Aceptada));
    EXPECT_EQ(
        numeros(Valor(libro.Busca(PorEstado(Estado::Aceptada), Orden::Numero, false, {}, Hoy))),
        V{zeta});
    // The accepted quote is no draft, and the passing of time no longer counts for it.
    EXPECT_EQ(
        numeros(Valor(libro.Busca(PorEstado(Estado::Borrador), Orden::Numero, false, {}, Hoy))),
        (V{nunez, alfa}));
    const auto noEsta = libro.CambiaEstado(u"2026-9999", Estado::Enviada);
    ASSERT_TRUE(noEsta);
    EXPECT_EQ(noEsta->tipo, Falla::Tipo::NoEsta);
}

TEST_P(LibroTest, RecuerdaClientesYLosPreciosConSuFecha) {
    Libro& libro = NuevoLibro();
    const auto base = cotizacion::TextoBase(cotizacion::Base::Peso, 0);
    // Asked of a book that doesn't exist yet, the price is simply not known: no value, and no
    // failure.
    EXPECT_EQ(Valor(libro.UltimoPrecio(u"Acero Inoxidable 304", u"Barra Redonda", base, u"USD")),
              std::nullopt);
    Valor(libro.Guarda(UnaCotizacion(u"Núñez"), std::nullopt, {2026y, std::chrono::November, 2d},
                       u"2026-11-02 10:00"));
    Cotizacion otra = UnaCotizacion(u"Núñez");
    // The second quote has the same customer and the same bar at another price, and is saved on a
    // later day, so both the price and the contact have a newer value to be remembered.
    ASSERT_TRUE(otra.FijaPrecio(0, u"14", u'.'));
    DatosCotizacion datos = otra.Datos();
    datos.atencion = u"Lic. Soria";
    ASSERT_TRUE(otra.FijaDatos(datos));
    Valor(libro.Guarda(otra, std::nullopt, Hoy, u"2026-12-17 10:00"));

    const auto precio =
        Valor(libro.UltimoPrecio(u"Acero Inoxidable 304", u"Barra Redonda", base, u"USD"));
    ASSERT_TRUE(precio);
    // Typed as 14 and kept with two decimals.
    EXPECT_EQ(precio->precio, u"14.00");
    EXPECT_EQ(precio->fecha, Hoy);
    EXPECT_EQ(precio->numero, u"2026-0002");
    // A price counts only in its own currency: what is known in USD is not offered for EUR.
    EXPECT_EQ(Valor(libro.UltimoPrecio(u"Acero Inoxidable 304", u"Barra Redonda", base, u"EUR")),
              std::nullopt);
    EXPECT_EQ(Valor(libro.ListaDePrecios(u"cobre")).size(), 1u);
    // Two quotes of two lines each were saved, but the list has two entries and not four: the
    // later price takes the place of the earlier one of the same item.
    EXPECT_EQ(Valor(libro.ListaDePrecios(u"")).size(), 2u);

    const auto clientes = Valor(libro.Clientes());
    // Both saves name the same customer, who is kept once, with the contact of the last save.
    ASSERT_EQ(clientes.size(), 1u);
    EXPECT_EQ(clientes[0].nombre, u"Núñez");
    EXPECT_EQ(clientes[0].atencion, u"Lic. Soria");
    EXPECT_EQ(clientes[0].correo, u"compras@nunez.com.ar");
}

// A price goes with its line's size: the same size is taken first, then the last of any size,
// which says its own; a price kept before sizes were (none) is of another size.
TEST_P(LibroTest, LosPreciosVanPorMedida) {
    Libro& libro = NuevoLibro();
    // The bars differ only in diameter and price, so the size is the one thing that can tell their
    // prices apart.
    const auto barra = [](std::u16string diametro, std::u16string precio) {
        auto linea = cotizacion::Linea(cotizacion::Acero304, cotizacion::BarraRedonda,
                                       {std::move(diametro), u"0", u"1"},
                                       {cotizacion::mm, cotizacion::mm, cotizacion::m}, u"3");
        linea.precio = std::move(precio);
        return linea;
    };
    const auto guarda = [&](cotizacion::LineaCotizacion linea, std::chrono::year_month_day dia) {
        Cotizacion cotizacion;
        EXPECT_TRUE(cotizacion.Agrega(std::move(linea)));
        Valor(libro.Guarda(cotizacion, std::nullopt, dia, u"10:00"));
    };
    const auto d25 = cotizacion::MedidaDeSeccion(barra(u"25.4", u""));
    const auto d40 = cotizacion::MedidaDeSeccion(barra(u"40", u""));
    // If both diameters gave the same size text, the comparisons below would prove nothing.
    ASSERT_NE(d25, d40);
    guarda(barra(u"25.4", u"12.50"), {2026y, std::chrono::December, 1d});
    guarda(barra(u"40", u"14.00"), {2026y, std::chrono::December, 2d});
    // A price of an older book, without its size, later than both.
    Directa()->Ejecuta(
        "INSERT INTO precios (material, forma, base, moneda, precio, fecha, numero) VALUES "
        "('Acero Inoxidable 304', 'Barra Redonda', 'por Kg', 'USD', '9.99', '2026-12-03', "
        "'2025-0001')");
    const std::u16string material = u"Acero Inoxidable 304";
    const std::u16string forma = u"Barra Redonda";
    // Gives the price and the size it was kept for as one text, "14.00 " and the size, so that one
    // comparison checks both. A price kept without a size ends in the space.
    const auto ultimo = [&](const std::u16string& medida) {
        const auto precio = Valor(libro.UltimoPrecio(material, forma, medida, u"por Kg", u"USD"));
        EXPECT_TRUE(precio);
        return precio ? precio->precio + u" " + precio->medida : u"";
    };
    // The price without a size is of 3 December, later than these two, and yet the one of the same
    // size wins.
    EXPECT_EQ(ultimo(d25), u"12.50 " + d25);
    EXPECT_EQ(ultimo(d40), u"14.00 " + d40);
    // No price is kept for this size, so the latest of any size is taken: 9.99 of the 3rd, rather
    // than 12.50 of the 1st or 14.00 of the 2nd.
    EXPECT_EQ(ultimo(u"99 mm"), u"9.99 ");
    EXPECT_EQ(ultimo(u""), u"9.99 ");

    const auto lista = Valor(libro.ListaDePrecios(u"acero"));
    std::vector<std::u16string> medidas;
    for (const PrecioRegistrado& precio : lista) {
        medidas.push_back(precio.medida + u" " + precio.precio);
    }
    // Only the expected list is sorted, because which diameter comes first depends on how its size
    // is written. The book's list is compared as it came, so its order is checked too.
    std::vector<std::u16string> esperadas{u" 9.99", d25 + u" 12.50", d40 + u" 14.00"};
    std::sort(esperadas.begin(), esperadas.end());
    EXPECT_EQ(medidas, esperadas);
}

// The tax number finds its quotes typed as the customer gives it or with nothing between its
// figures, and a part of it.
TEST_P(LibroTest, BuscaPorNumeroFiscalConOSinGuiones) {
    Libro& libro = NuevoLibro();
    const auto guarda = [&](std::u16string identificacion) {
        Cotizacion cotizacion = UnaCotizacion(u"Cliente " + identificacion);
        DatosCotizacion datos = cotizacion.Datos();
        datos.identificacionFiscal = std::move(identificacion);
        EXPECT_TRUE(cotizacion.FijaDatos(datos));
        return Valor(libro.Guarda(cotizacion, std::nullopt, Hoy, u"10:00")).numero;
    };
    const auto cuit = guarda(u"30-71234567-1");
    const auto nif = guarda(u"B.12345678");
    // Each text must find its quote and no other. The separators are left out, as typed by the
    // customer, or in other places: "B-1234.5678" finds "B.12345678", and "7123456" is a part of
    // 30712345671.
    for (const auto& [texto, numero] : std::vector<std::pair<std::u16string, std::u16string>>{
             {u"30712345671", cuit},
             {u"30-71234567-1", cuit},
             {u"30 7123 4567 1", cuit},
             {u"7123456", cuit},
             {u"b12345678", nif},
             {u"B-1234.5678", nif},
         }) {
        const auto halladas = Valor(libro.Busca(PorTexto(texto), Orden::Numero, false, {}, Hoy));
        ASSERT_EQ(halladas.size(), 1u) << Utf8(texto);
        EXPECT_EQ(halladas[0].numero, numero) << Utf8(texto);
    }
}

// The same save tried again with its key writes nothing and says which it was; a new key is a
// new save.
TEST_P(LibroTest, UnaClaveDeGuardadoNoGuardaDosVeces) {
    // A key names one attempt to save. The caller makes it before the first try and sends the same
    // one again if it can't tell how that ended.
    Libro& libro = NuevoLibro();
    const std::string clave = NuevaClaveDeGuardado();
    EXPECT_EQ(clave.size(), 32u);
    EXPECT_NE(NuevaClaveDeGuardado(), clave);
    const auto primera = Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00", clave));
    EXPECT_FALSE(primera.yaGuardada);
    // The time differs from the first try; the key alone decides that it is the same save, and the
    // answer carries the number given then.
    const auto otraVez = Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01", clave));
    EXPECT_TRUE(otraVez.yaGuardada);
    EXPECT_EQ(otraVez.numero, primera.numero);
    EXPECT_EQ(otraVez.revision, 1);
    // A revision too: its key is its own.
    const std::string deRevision = NuevaClaveDeGuardado();
    // The first turn writes revision 2. The second finds its key used and answers with revision 2
    // again, where a save without that check would make a third.
    for (int vez = 0; vez < 2; ++vez) {
        const auto revision =
            Valor(libro.Guarda(UnaCotizacion(), primera.numero, Hoy, u"10:02", deRevision));
        EXPECT_EQ(revision.revision, 2);
        EXPECT_EQ(revision.yaGuardada, vez == 1);
    }
    // Four saves were asked for and two were written: one quote with two revisions of two lines
    // each, which makes four lines.
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
    EXPECT_EQ(CantidadEn("revisiones"), 2);
    EXPECT_EQ(CantidadEn("lineas"), 4);
    // The next number is 2, so the repeated saves didn't use up any.
    EXPECT_EQ(
        Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:03", NuevaClaveDeGuardado()))
            .numero,
        u"2026-0002");
}

// A text beyond its limit is refused in Spanish before the book is touched, on both engines; a
// name at its limit, in characters of four bytes, fits the server's index.
TEST_P(LibroTest, UnTextoMasLargoQueSuLimiteNoSeGuarda) {
    Libro& libro = NuevoLibro();
    const auto nombre = std::u16string(6000, u'N');
    const auto guardada = libro.Guarda(UnaCotizacion(nombre), std::nullopt, Hoy, u"10:00");
    ASSERT_EQ(TipoDeFalla(guardada), Falla::Tipo::Datos);
    // The message gives the length found and the limit, with a point between the thousands as
    // Spanish writes them.
    EXPECT_EQ(std::get<Falla>(guardada).mensaje,
              u"La cotización no se guarda: el cliente tiene 6.000 caracteres, y admite hasta "
              u"200.");
    // Still no book: the length was checked before anything was created.
    EXPECT_EQ(Valor(libro.Version()), 0);

    // Each of these takes two units in UTF-16, so 200 characters are 400 units and 800 bytes in
    // UTF-8. The save below passes only if the limit counts characters and not units.
    std::u16string emojis;
    for (std::size_t cual = 0; cual < cotizacion::LargoCliente; ++cual) {
        emojis += u"😀";
    }
    Cotizacion alLimite = UnaCotizacion(emojis);
    cotizacion::Material material = cotizacion::Acero304;
    // The material's name is taken to its limit too, so that a line is tried at the edge as well
    // as the customer.
    material.nombre = emojis;
    ASSERT_TRUE(
        alLimite.Agrega(cotizacion::Linea(material, cotizacion::BarraRedonda, {u"20", u"0", u"1"},
                                          {cotizacion::mm, cotizacion::mm, cotizacion::m})));
    const auto numero = Valor(libro.Guarda(alLimite, std::nullopt, Hoy, u"10:01")).numero;
    EXPECT_EQ(Valor(libro.Lee(numero)).cotizacion.Datos().cliente, emojis);

    // UnaCotizacion has two lines, so the one added here is the third, and the message counts
    // lines from one.
    Cotizacion materialLargo = UnaCotizacion();
    material.nombre = std::u16string(6000, u'M');
    ASSERT_TRUE(materialLargo.Agrega(
        cotizacion::Linea(material, cotizacion::BarraRedonda, {u"20", u"0", u"1"},
                          {cotizacion::mm, cotizacion::mm, cotizacion::m})));
    const auto deLinea = libro.Guarda(materialLargo, std::nullopt, Hoy, u"10:02");
    ASSERT_EQ(TipoDeFalla(deLinea), Falla::Tipo::Datos);
    EXPECT_EQ(std::get<Falla>(deLinea).mensaje,
              u"La cotización no se guarda: línea 3: el material tiene 6.000 caracteres, y "
              u"admite hasta 200.");
    // Only the quote at the limit was kept; the one refused for its line left nothing behind.
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
}

TEST_P(LibroTest, UnGuardadoQueFallaAMitadNoDejaNada) {
    Libro& libro = NuevoLibro();
    // A first save makes the tables, so that the trigger has something to hang on and the counts
    // below have a known start.
    Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 10:00"));
    // The second line of a save is refused by the database itself.
    if (GetParam() == Motor::Sqlite) {
        // Refusing the line of order 2, and not the first, lets part of the save go in before the
        // fault, so there is something to undo.
        Directa()->EjecutaGuion(
            "CREATE TRIGGER falla BEFORE INSERT ON lineas WHEN NEW.orden = 2 "
            "BEGIN SELECT RAISE(ABORT, 'disco lleno'); END");
    } else {
        // In PostgreSQL a trigger can only call a function, so the same refusal takes two
        // statements. Returning NEW lets the other lines through.
        Directa()->EjecutaGuion(
            "CREATE FUNCTION falla() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
            "IF NEW.orden = 2 THEN RAISE EXCEPTION 'disco lleno'; END IF; RETURN NEW; END $$;"
            "CREATE TRIGGER falla BEFORE INSERT ON lineas FOR EACH ROW EXECUTE FUNCTION falla()");
    }
    const auto fallida = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 10:01");
    ASSERT_TRUE(std::holds_alternative<Falla>(fallida));
    // The database's own words are in the message, so the user can see the cause.
    EXPECT_NE(std::get<Falla>(fallida).mensaje.find(u"disco lleno"), std::u16string::npos);
    // The same rows as after the first save: one quote, one revision, two lines and two prices.
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
    EXPECT_EQ(CantidadEn("revisiones"), 1);
    EXPECT_EQ(CantidadEn("lineas"), 2);
    EXPECT_EQ(CantidadEn("precios"), 2);

    // PostgreSQL wants the table's name to drop a trigger, and SQLite doesn't accept it.
    Directa()->EjecutaGuion("DROP TRIGGER falla" +
                            std::string(GetParam() == Motor::Sqlite ? "" : " ON lineas"));
    // The failed save was to be the second; the number is free again and leaves no gap.
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 10:02")).numero,
              u"2026-0002");
}

TEST_P(LibroTest, UnaCotizacionSinLineasNoSeGuardaYUnaQueLasPerdioNoSeAbre) {
    Libro& libro = NuevoLibro();
    EXPECT_EQ(TipoDeFalla(libro.Guarda(Cotizacion(), std::nullopt, Hoy, u"10:00")),
              Falla::Tipo::Datos);
    const auto guardada = Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00"));
    // Takes a line away behind the program's back. The read must notice it and fail, since a quote
    // shown with one line less would have another total.
    Directa()->Ejecuta("DELETE FROM lineas WHERE orden = 2");
    const auto abierta = libro.Lee(guardada.numero);
    ASSERT_EQ(TipoDeFalla(abierta), Falla::Tipo::Datos);
    EXPECT_EQ(std::get<Falla>(abierta).mensaje,
              u"La cotización 2026-0001 del libro no se puede leer: le faltan líneas.");
}

TEST_P(LibroTest, UnLibroRetenidoDemasiadoNoSeToca) {
    // A short wait, so that the refusal comes soon; the lock below is held for as long as the
    // block lasts.
    Libro& libro = NuevoLibro({.espera = 300ms});
    Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"2026-12-17 10:00"));
    {
        auto otro = Directa();
        // Declared after the connection it uses, so it ends first when the block closes, and the
        // book is free for the save after it.
        Transaccion retenida(*otro);
        EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")),
                  Falla::Tipo::Ocupado);
    }
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
    // The save that was refused took no number.
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:02")).numero,
              u"2026-0002");
}

TEST_P(LibroTest, DosPuestosQueGuardanALaVezNumeranSinHuecos) {
    constexpr int PorPuesto = 200;
    const auto puesto = [this](std::vector<std::u16string>& numeros) {
        // Each thread has a Libro and so a connection of its own, as two programs would. The long
        // wait lets one stand behind the other's saves without giving up as busy.
        Libro libro(ubicacion, {.espera = 60s});
        for (int vez = 0; vez < PorPuesto; ++vez) {
            const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00");
            // Valor would throw here, and an exception that leaves a thread ends the whole
            // program. A save that fails adds no number instead, and the sizes checked after the
            // join show it.
            if (const auto* hecha = std::get_if<Guardada>(&guardada)) {
                numeros.push_back(hecha->numero);
            }
        }
    };
    // The book exists before both start, as on a desk that already uses it.
    Valor(NuevoLibro().Guarda(UnaCotizacion(), std::nullopt, Hoy, u"09:00"));
    std::vector<std::u16string> uno, otro;
    // std::ref is needed because std::thread copies its arguments. Each thread fills its own
    // vector, and they are read only after both joins, so no lock is needed.
    std::thread primero(puesto, std::ref(uno));
    std::thread segundo(puesto, std::ref(otro));
    primero.join();
    segundo.join();
    ASSERT_EQ(uno.size(), std::size_t{PorPuesto});
    ASSERT_EQ(otro.size(), std::size_t{PorPuesto});
    std::vector<std::u16string> todos = uno;
    todos.insert(todos.end(), otro.begin(), otro.end());
    // Numbers of four figures sort as text in the same order as their values.
    std::sort(todos.begin(), todos.end());
    for (int cual = 0; cual < 2 * PorPuesto; ++cual) {
        std::u16string esperado = u"2026-";
        // The save at 09:00 took 1, so the sorted list must run from 2026-0002, at place 0, to
        // 2026-0401, at place 399. A gap or a number given twice would put some place out of step.
        const std::string cifras = std::to_string(cual + 2);
        esperado +=
            std::u16string(4 - cifras.size(), u'0') + std::u16string(cifras.begin(), cifras.end());
        ASSERT_EQ(todos[static_cast<std::size_t>(cual)], esperado);
    }
    // 401 quotes of two lines each, 802 in all.
    EXPECT_EQ(CantidadEn("lineas"), 2 * (2 * PorPuesto + 1));
}

TEST_P(LibroTest, UnLibroDeUnaVersionMasNuevaNoSeToca) {
    Libro& libro = NuevoLibro();
    Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00"));
    const std::string nueva = std::to_string(VersionActual + 1);
    // Marks the book as written by a later program, with nothing else changed in it.
    Directa()->Ejecuta("UPDATE tarelmo_libro SET valor = '" + nueva + "' WHERE clave = 'version'");
    // Opened after the change, like an older program that meets the book for the first time.
    Libro& otro = NuevoLibro();
    const auto version = otro.Version();
    ASSERT_EQ(TipoDeFalla(version), Falla::Tipo::VersionNueva);
    // The message must name both versions, the book's and the one this program knows, so that the
    // user can tell which of them is behind.
    const auto nombra = [&](int numero) {
        const std::string texto = "versión " + std::to_string(numero);
        return std::get<Falla>(version).mensaje.find(DeUtf8(texto)) != std::u16string::npos;
    };
    EXPECT_TRUE(nombra(VersionActual + 1));
    EXPECT_TRUE(nombra(VersionActual));
    EXPECT_EQ(TipoDeFalla(otro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")),
              Falla::Tipo::VersionNueva);
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
}

TEST_P(LibroTest, UnaBaseConOtrasTablasNoEsUnLibroYNoSeToca) {
    if (GetParam() == Motor::Sqlite) {
        AbreSqlite(ubicacion.archivo, true, 1s)->EjecutaGuion("CREATE TABLE ventas (x TEXT)");
    } else {
        Directa()->EjecutaGuion("CREATE TABLE ventas (x TEXT)");
    }
    Libro& libro = NuevoLibro();
    // Another program's database is told apart from a new one by its tables, so the book's are not
    // added beside them, neither on reading nor on saving.
    EXPECT_EQ(TipoDeFalla(libro.Version()), Falla::Tipo::NoEsLibro);
    EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00")),
              Falla::Tipo::NoEsLibro);
    // The count also shows that the other program's table is still there.
    EXPECT_EQ(CantidadEn("ventas"), 0);
}

TEST_P(LibroTest, UnLibroDeLaVersion1SeActualizaDespuesDeCopiarlo) {
    const std::string sql = pruebas::LibroDeVersion1(GetParam());
    ASSERT_FALSE(sql.empty());
    if (GetParam() == Motor::Sqlite) {
        AbreSqlite(ubicacion.archivo, true, 1s)->EjecutaGuion(sql);
    } else {
        Directa()->EjecutaGuion(sql);
    }

    Libro& libro = NuevoLibro();
    const auto version = libro.Version();
    // Opening an old book or saving to it doesn't upgrade it: both are refused until Actualiza is
    // called.
    ASSERT_EQ(TipoDeFalla(version), Falla::Tipo::Antiguo);
    EXPECT_NE(std::get<Falla>(version).mensaje.find(u"versión 1"), std::u16string::npos);
    EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00")),
              Falla::Tipo::Antiguo);

    // The result tells where the copy was left, so the user can be told.
    const auto copia = Valor(libro.Actualiza());
    if (GetParam() == Motor::Sqlite) {
        // On SQLite the copy is a file beside the book, named after the old version. Its own
        // record must still say 1, which shows that it was made before the upgrade.
        const auto archivoCopia = ubicacion.archivo.parent_path() / "libro.version-1.sqlite";
        EXPECT_EQ(copia, archivoCopia.u16string());
        EXPECT_EQ(AbreSqlite(archivoCopia, false, 1s)
                      ->Ejecuta("SELECT valor FROM tarelmo_libro WHERE clave = 'version'")
                      .at(0)
                      .at(0),
                  "1");
    } else {
        // On a server the copy is a set of tables in the same database, with a prefix that names
        // the old version.
        EXPECT_EQ(CantidadEn("copia_v1_lineas"), 3);
    }
    EXPECT_EQ(Valor(libro.Version()), VersionActual);

    const auto primera = Valor(libro.Lee(u"2025-0001"));
    EXPECT_EQ(primera.revisiones, 2);
    EXPECT_EQ(primera.cotizacion.Linea(0).precio, u"9.50");
    EXPECT_EQ(Valor(libro.Lee(u"2025-0002")).cotizacion.Linea(0).canio->nominal,
              u"1/2\" (0.840\")");
    // The price list and the customers come from the quotes the book held.
    const auto precio =
        Valor(libro.UltimoPrecio(u"Acero Inoxidable 304", u"Barra Redonda", u"por Kg", u"USD"));
    ASSERT_TRUE(precio);
    EXPECT_EQ(precio->precio, u"9.50");
    EXPECT_EQ(precio->fecha, (std::chrono::year_month_day{2025y, std::chrono::March, 12d}));
    // Its prices have no size, and stand for any; its quotes are found by their tax number.
    const auto sinMedida = Valor(
        libro.UltimoPrecio(u"Acero Inoxidable 304", u"Barra Redonda", u"20 mm", u"por Kg", u"USD"));
    // The old price has no size, so asking for 20 mm gives it as the last of any size, with its
    // size empty.
    ASSERT_TRUE(sinMedida);
    EXPECT_EQ(sinMedida->precio, u"9.50");
    EXPECT_EQ(sinMedida->medida, u"");
    const auto porCuit =
        Valor(libro.Busca(PorTexto(u"30700000012"), Orden::Numero, false, {}, Hoy));
    ASSERT_EQ(porCuit.size(), 1u);
    EXPECT_EQ(porCuit[0].numero, u"2025-0001");
    EXPECT_EQ(Directa()
                  ->Ejecuta("SELECT length(valor) FROM tarelmo_libro WHERE clave = 'identidad'")
                  .at(0)
                  .at(0),
              "32");
    EXPECT_EQ(Valor(libro.Clientes()).size(), 2u);
    // Numbering goes on after the two quotes of 2025 that the old book held. The quote's date puts
    // it in that year, although the day passed is in 2026.
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(u"x", {2025y, std::chrono::May, 5d}), std::nullopt,
                                 Hoy, u"10:00"))
                  .numero,
              u"2025-0003");
}

// The empty prefix leaves the names as the suite, the case and the engine. The fixtures derived
// from LibroTest have lists of their own, since their cases make sense on one engine only.
INSTANTIATE_TEST_SUITE_P(, LibroTest, testing::Values(Motor::Sqlite, Motor::Postgres),
                         [](const auto& motor) {
                             return motor.param == Motor::Sqlite ? "Sqlite" : "Postgres";
                         });

// What only an SQLite file has: its pages may be damaged, and the file emptied, deleted or
// replaced while a program has it open.
class LibroEnArchivo : public LibroTest {
protected:
    // Saves a quote in `libro`; its number.
    std::u16string Guarda(Libro& libro, std::u16string cliente = u"Núñez") {
        return Valor(libro.Guarda(UnaCotizacion(std::move(cliente)), std::nullopt, Hoy, u"10:00"))
            .numero;
    }
};

TEST_P(LibroEnArchivo, UnaPaginaDeLasLineasDanadaSeNombraConSuCopiaYNoSeEscribe) {
    const auto copia = ubicacion.archivo.parent_path() / "libro-2026-12-16.sqlite";
    {
        // This book closes at the end of the block, before the file is damaged from outside. What
        // it knows of its copy has to outlast it, since the message of another Libro names that
        // copy below.
        Libro libro(ubicacion);
        for (int cual = 0; cual < 30; ++cual) {
            Guarda(libro);
        }
        EXPECT_FALSE(libro.CopiaDeSeguridad(copia));
    }
    {
        const auto directa = Directa();
        // SQLite's own catalogue tells on which page the table of lines begins.
        const auto pagina =
            std::stoll(*directa->Ejecuta("SELECT rootpage FROM sqlite_master WHERE name = 'lineas'")
                            .at(0)
                            .at(0));
        const auto tamanio = std::stoll(*directa->Ejecuta("PRAGMA page_size").at(0).at(0));
        std::fstream archivo(ubicacion.archivo, std::ios::in | std::ios::out | std::ios::binary);
        // Pages are counted from one: page 5 of 4096 bytes begins at byte 16384. Opened for
        // reading and writing, the file keeps the rest of its content and its size.
        archivo.seekp((pagina - 1) * tamanio);
        archivo << std::string(static_cast<std::size_t>(tamanio), '\xff');
    }
    // Taken after the block has closed the stream and the connection, so the damage is already in
    // the file and nothing but the book can change it from here on.
    const std::string danado = Bytes();
    Libro& libro = NuevoLibro();
    const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00");
    ASSERT_EQ(TipoDeFalla(guardada), Falla::Tipo::Danado);
    const std::u16string& mensaje = std::get<Falla>(guardada).mensaje;
    EXPECT_NE(mensaje.find(u"«" + ubicacion.archivo.u16string() + u"» está dañado"),
              std::u16string::npos)
        << Utf8(mensaje);
    EXPECT_NE(mensaje.find(u"La última copia que se conoce es «" + copia.u16string() + u"»"),
              std::u16string::npos)
        << Utf8(mensaje);
    // Changing a state doesn't need the lines, and is refused all the same: nothing more is
    // written to a damaged book.
    const auto estado = libro.CambiaEstado(u"2026-0001", Estado::Enviada);
    ASSERT_TRUE(estado);
    EXPECT_EQ(estado->tipo, Falla::Tipo::Danado);
    // Not one byte differs after the two refusals.
    EXPECT_EQ(Bytes(), danado);
}

// An empty file is no new book: numbering from 1 again would give numbers the desk has used.
TEST_P(LibroEnArchivo, UnArchivoVaciadoNoEmpiezaLaNumeracionDeNuevo) {
    Libro& abierto = NuevoLibro();
    Guarda(abierto);
    EXPECT_EQ(Guarda(abierto), u"2026-0002");
    std::filesystem::resize_file(ubicacion.archivo, 0);
    // Looks at the type first: std::get would throw on a result that holds no failure, and &&
    // stops before it.
    const auto vacio = [](const auto& resultado) {
        return TipoDeFalla(resultado) == Falla::Tipo::Danado &&
               std::get<Falla>(resultado).mensaje.find(u"está vacío") != std::u16string::npos;
    };
    // The program that had it open, and one that starts with it.
    EXPECT_TRUE(vacio(abierto.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")));
    Libro& nuevo = NuevoLibro();
    EXPECT_TRUE(vacio(nuevo.Version()));
    EXPECT_TRUE(vacio(nuevo.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:02")));
    // The refusal lasts while the file stays empty. It isn't said once and then dropped, as with a
    // deleted file, because the next save would then start from 1.
    EXPECT_TRUE(vacio(abierto.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:03")));
    EXPECT_EQ(std::filesystem::file_size(ubicacion.archivo), 0u);
}

// A book file deleted under the program is said once; then there is no book until a save makes
// one where it was.
TEST_P(LibroEnArchivo, UnArchivoBorradoSeDiceYSoloGuardarHaceOtro) {
    Libro& libro = NuevoLibro();
    Guarda(libro);
    std::error_code error;
    std::filesystem::remove(ubicacion.archivo, error);
    // Windows, for one, may not allow an open file to be deleted; there the case can't arise.
    if (error) {
        GTEST_SKIP() << "this system keeps an open file from being deleted";
    }
    const auto version = libro.Version();
    // The first use after the deletion reports it, even though it is only a read.
    ASSERT_EQ(TipoDeFalla(version), Falla::Tipo::Cambiado);
    EXPECT_NE(std::get<Falla>(version).mensaje.find(u"ya no está en su lugar"),
              std::u16string::npos);
    // Once told, the caller is taken to know: from here on it is as if no book had ever been
    // there, and reading still doesn't make one.
    EXPECT_EQ(Valor(libro.Version()), 0);
    EXPECT_TRUE(Valor(libro.Busca({}, Orden::Numero, false, {}, Hoy)).empty());
    EXPECT_FALSE(std::filesystem::exists(ubicacion.archivo));
    // A new book, so the numbering starts again; this time the user has been warned.
    EXPECT_EQ(Guarda(libro), u"2026-0001");
}

#ifndef _WIN32
// Each use of the book looks at its file; that must not drop the locks SQLite holds on it, which
// POSIX drops for the whole process at any close of the file: another process would then write
// the book while this one does.
TEST_P(LibroEnArchivo, MirarElArchivoNoSueltaSusBloqueos) {
    Libro& libro = NuevoLibro({.espera = 300ms});
    Guarda(libro);
    const auto directa = Directa();
    // Holds the write lock from this same process, through a connection other than the book's.
    Transaccion retenida(*directa);
    // A search in between makes the book look at its file while the lock is held, which is the
    // step that might drop it.
    EXPECT_EQ(Valor(libro.Busca({}, Orden::Numero, false, {}, Hoy)).size(), 1u);
    // This alone wouldn't prove it: SQLite also keeps its own account of the locks within a
    // process, and could say busy after the system's lock is gone. Hence the child process below.
    EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")),
              Falla::Tipo::Ocupado);
    // Another process sees the write lock (SQLite's reserved byte, past the first GB) still held.
    const pid_t hijo = fork();
    // POSIX locks belong to a process and a child doesn't inherit them, so the child sees the
    // parent's as another's. It leaves by _exit, without running the parent's destructors or the
    // test's report a second time.
    if (hijo == 0) {
        const int archivo = open(ubicacion.archivo.c_str(), O_RDONLY);
        struct flock bloqueo {};
        // F_GETLK takes no lock: it asks whether this one could be placed, and changes the type to
        // F_UNLCK if nothing stands in its way. Any other type means that the parent still holds
        // it.
        bloqueo.l_type = F_WRLCK;
        bloqueo.l_whence = SEEK_SET;
        bloqueo.l_start = 0x40000001;
        bloqueo.l_len = 1;
        _exit(archivo >= 0 && fcntl(archivo, F_GETLK, &bloqueo) == 0 && bloqueo.l_type != F_UNLCK
                  ? 0
                  : 1);
    }
    int como = 0;
    ASSERT_EQ(waitpid(hijo, &como, 0), hijo);
    EXPECT_EQ(WEXITSTATUS(como), 0) << "the write lock was dropped";
}
#endif

// A book file replaced under the program, by an older copy of the same book (another file in
// its place) or by another book written over it: the caller is told once, and the numbering
// goes on from the file now there.
struct Reemplazo {
    // Ends the name of the test, where GoogleTest accepts only letters, figures and underscores.
    const char* nombre;
    bool otroLibro;  // written over the file, else an older copy renamed to its place
    // A part of the message expected, different for each way of replacing the file.
    const char16_t* dice;
    // The number the next save must get, which follows from the file put in place and not from the
    // one replaced.
    const char16_t* siguiente;
};

// A fixture apart from LibroTest because its parameter is the way of replacing the file and not
// the engine: it works only with files.
class LibroReemplazado : public testing::TestWithParam<Reemplazo> {
protected:
    std::u16string Guarda(Libro& libro, std::u16string cliente = u"Núñez") {
        return Valor(libro.Guarda(UnaCotizacion(std::move(cliente)), std::nullopt, Hoy, u"10:00"))
            .numero;
    }
    std::string Bytes() const {
        std::ifstream leido(archivo, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(leido), {});
    }

    pruebas::CarpetaTemporal carpeta;
    // Built from `carpeta`, so it must be declared after it.
    std::filesystem::path archivo = carpeta.Ruta() / "libro.sqlite";
};

TEST_P(LibroReemplazado, SeDiceUnaVezYSigueConLaNumeracionDelQueEsta) {
    const auto otro = carpeta.Ruta() / "otro.sqlite";
    Libro libro(EnArchivo(archivo));
    Guarda(libro);
    if (GetParam().otroLibro) {
        Libro otroLibro(EnArchivo(otro));
        // Three quotes, so this book's next number is 4; the tested one will have reached 3 by
        // itself.
        for (int cual = 0; cual < 3; ++cual) {
            Guarda(otroLibro, u"Otro");
        }
    } else {
        // Copied when the book has one quote. The two saved afterwards are not in it, so with the
        // copy in place the next number is 2 again.
        std::filesystem::copy_file(archivo, otro);
    }
    Guarda(libro);
    Guarda(libro);
    std::error_code error;
    if (GetParam().otroLibro) {
        // Writes over the same file, so that its content changes and the file itself doesn't; the
        // rename below does the contrary and puts another file under the same name. Each has to be
        // noticed in its own way.
        std::ifstream leido(otro, std::ios::binary);
        std::ofstream(archivo, std::ios::binary | std::ios::trunc) << leido.rdbuf();
    } else {
        std::filesystem::rename(otro, archivo, error);
    }
    if (error) {
        GTEST_SKIP() << "this system keeps an open file from being replaced";
    }
    // The stream that wrote the file was a temporary and has closed by now, so these are the
    // complete bytes; the refused save must leave them alone.
    const std::string puesto = Bytes();
    const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01");
    ASSERT_EQ(TipoDeFalla(guardada), Falla::Tipo::Cambiado);
    EXPECT_NE(std::get<Falla>(guardada).mensaje.find(GetParam().dice), std::u16string::npos)
        << Utf8(std::get<Falla>(guardada).mensaje);
    EXPECT_EQ(Bytes(), puesto);
    // The second save goes through, as the change has been told, and counts on from the file that
    // is there now.
    EXPECT_EQ(Guarda(libro), GetParam().siguiente);
}

INSTANTIATE_TEST_SUITE_P(, LibroReemplazado,
                         testing::Values(Reemplazo{"PorUnaCopiaAnterior", false,
                                                   u"cambió en el disco", u"2026-0002"},
                                         Reemplazo{"PorOtroLibroEscritoEncima", true,
                                                   u"es ahora otro libro", u"2026-0004"}),
                         [](const auto& reemplazo) { return std::string(reemplazo.param.nombre); });

INSTANTIATE_TEST_SUITE_P(, LibroEnArchivo, testing::Values(Motor::Sqlite),
                         [](const auto&) { return "Sqlite"; });

// What only a server has: its connection may be lost while a COMMIT is on its way, and libpq
// makes a new session after a lost one.
class LibroEnServidor : public LibroTest {};

TEST_P(LibroEnServidor, UnCommitSinRespuestaEsInciertoYReintentarloNoDuplica) {
    std::smatch partes;
    // Takes the server's host and port out of its connection string, which must have them next to
    // each other and in this order.
    ASSERT_TRUE(std::regex_search(servidor, partes, std::regex("host=(\\S+) port=(\\d+)")));
    // Declared before the book, so it outlives it and the book closes its connection with the
    // relay still running. TLS and GSS are turned off in the string below because the relay has to
    // read the messages to find the COMMIT.
    pruebas::Intermediario intermediario(partes[1], std::stoi(partes[2]));
    // The test's own connections go straight to the server.
    Libro libro(EnServidor(ubicacion.servidor + " port=" + std::to_string(intermediario.Puerto()) +
                           " sslmode=disable gssencmode=disable"));
    // Makes the book first, so that the COMMIT cut below is the one of an ordinary save and not of
    // creating the tables.
    Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00", NuevaClaveDeGuardado()));

    intermediario.CortaTrasCommit();
    // Kept for the second try: without the same key the book couldn't tell a repeated save from a
    // new one.
    const std::string clave = NuevaClaveDeGuardado();
    const auto incierta = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01", clave);
    ASSERT_TRUE(intermediario.Corto());
    // Not a plain connection failure, after which the caller could take it that nothing was saved:
    // here the COMMIT was sent and its result is unknown.
    ASSERT_EQ(TipoDeFalla(incierta), Falla::Tipo::Incierta);
    EXPECT_NE(std::get<Falla>(incierta).mensaje.find(u"No se sabe si la cotización quedó guardada"),
              std::u16string::npos);
    EXPECT_NE(std::get<Falla>(incierta).mensaje.find(u"no se guarda dos veces"),
              std::u16string::npos);

    // Saved again with its key, through a connection that works: the server had kept it.
    const auto otraVez = Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:02", clave));
    EXPECT_TRUE(otraVez.yaGuardada);
    // The number given by the save that got no answer, which shows that the server had completed
    // it.
    EXPECT_EQ(otraVez.numero, u"2026-0002");
    EXPECT_EQ(CantidadEn("cotizaciones"), 2);
    EXPECT_EQ(CantidadEn("revisiones"), 2);
}

// The lock's wait is the one configured also in the session libpq makes after a lost one.
TEST_P(LibroEnServidor, TrasReconectarUnGuardadoEsperaSoloLoConfigurado) {
    Libro& libro = NuevoLibro({.espera = 500ms});
    Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00"));
    // Ends the sessions of this book's database. It is sent from a connection to the server's
    // default one, so it doesn't end itself.
    AbrePostgres(servidor, 10s)
        ->Ejecuta("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = $1",
                  {base});
    // The broken session is found only on using it, so this save fails; the next one goes through
    // a new session, where the wait must have been set again.
    EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")),
              Falla::Tipo::Conexion);

    // Another desk holds the book's lock, for 10 s at most.
    std::promise<void> tomado;
    // The two promises put the threads in order: `tomado` says that the lock is held, so the save
    // isn't tried too soon, and `soltar` says that it may be freed.
    std::promise<void> soltar;
    std::thread otroPuesto([&] {
        const auto directa = Directa();
        Transaccion retenida(*directa);
        tomado.set_value();
        // The limit frees the lock even if the signal never comes, so a save that waited without
        // end would still return and fail the check of the time.
        soltar.get_future().wait_for(10s);
    });
    tomado.get_future().wait();
    const auto inicio = std::chrono::steady_clock::now();
    const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:02");
    const auto espero = std::chrono::steady_clock::now() - inicio;
    // Before the join, which would otherwise last until the thread's ten seconds were over.
    soltar.set_value();
    otroPuesto.join();
    EXPECT_EQ(TipoDeFalla(guardada), Falla::Tipo::Ocupado);
    // Far above the 500 ms configured, to allow for a slow machine, and far below the 10 s of the
    // lock, so a session without the setting can't pass.
    EXPECT_LT(espero, 3s);
    EXPECT_EQ(CantidadEn("cotizaciones"), 1);
}

INSTANTIATE_TEST_SUITE_P(, LibroEnServidor, testing::Values(Motor::Postgres),
                         [](const auto&) { return "Postgres"; });

// What only an SQLite file has: it may be damaged or something else, and a copy of it is made
// while it is in use.
TEST(LibroSqlite, UnArchivoQueNoEsUnaBaseNoSeSobrescribeYSeVuelveALeerCorregido) {
    pruebas::CarpetaTemporal carpeta;
    const std::string bytes = "Cotización 2026-0001; esto no es un libro\n";
    const auto archivo = carpeta.Escribe("libro.sqlite", bytes);
    Libro libro(EnArchivo(archivo));
    // A file that isn't a database counts as damaged, not as missing: taking it for a new book
    // would write over what the user has there.
    EXPECT_EQ(TipoDeFalla(libro.Version()), Falla::Tipo::Danado);
    EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00")),
              Falla::Tipo::Danado);
    std::ifstream leido(archivo, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(leido), {}), bytes);
    // Closed before the file is removed, which some systems refuse while it is open.
    leido.close();
    // The user puts the book back in its place; the same program now reads it.
    std::filesystem::remove(archivo);
    // The same Libro looks again and finds no file. An earlier failure doesn't stay with it, so
    // the program needn't be started again.
    EXPECT_EQ(Valor(libro.Version()), 0);
    EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00")).numero,
              u"2026-0001");
}

TEST(LibroSqlite, UnaCarpetaDondeNoSePuedeEscribirSeNombra) {
    pruebas::CarpetaTemporal carpeta;
    // A folder that is a file: not even root can create the book in it.
    const auto archivo = carpeta.Escribe("carpeta", "") / "libro.sqlite";
    Libro libro(EnArchivo(archivo));
    const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00");
    // The failure is one of writing, and its message has the whole path, so the user can see which
    // folder is wrong.
    ASSERT_EQ(TipoDeFalla(guardada), Falla::Tipo::Escritura);
    EXPECT_NE(std::get<Falla>(guardada).mensaje.find(archivo.u16string()), std::u16string::npos);
}

TEST(LibroSqlite, LaCopiaDeSeguridadEsUnLibroIgual) {
    pruebas::CarpetaTemporal carpeta;
    Libro libro(EnArchivo(carpeta.Ruta() / "libro.sqlite"));
    const auto guardada = Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00"));
    // Over a file that was there, which the user agreed to replace.
    carpeta.Escribe("copia.sqlite", "una copia anterior que no es una base de datos");
    // No failure: the earlier file is replaced even though it is no database.
    EXPECT_FALSE(libro.CopiaDeSeguridad(carpeta.Ruta() / "copia.sqlite"));
    // The same file written another way, so comparing the paths as text wouldn't be enough.
    // Copying the book over itself must be refused, and the comparison below shows that it can
    // still be read.
    const auto sobreSiMismo = libro.CopiaDeSeguridad(carpeta.Ruta() / "." / "libro.sqlite");
    ASSERT_TRUE(sobreSiMismo);
    EXPECT_EQ(sobreSiMismo->tipo, Falla::Tipo::Escritura);
    Libro copia(EnArchivo(carpeta.Ruta() / "copia.sqlite"));
    EXPECT_EQ(cotizacion::EscribeCsv(Valor(copia.Lee(guardada.numero)).cotizacion, u'.'),
              cotizacion::EscribeCsv(Valor(libro.Lee(guardada.numero)).cotizacion, u'.'));
}

// What only a server has: it may go away between two saves, and a connection may ask for TLS.
TEST(LibroPostgres, UnaConexionPerdidaFallaYLaSiguienteVuelveAConectar) {
    const std::string servidor = ServidorDePrueba();
    ASSERT_FALSE(servidor.empty());
    std::random_device azar;
    // Not a case of LibroTest, so it makes and drops a database of its own.
    const std::string base = "prueba_" + std::to_string(azar());
    AbrePostgres(servidor, 10s)->Ejecuta("CREATE DATABASE " + base);
    {
        // In a block so that the book's connection closes before the database is dropped.
        Libro libro(EnServidor(servidor + " dbname=" + base));
        Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00"));
        AbrePostgres(servidor, 10s)
            ->Ejecuta("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = $1",
                      {base});
        // One save pays for the lost connection and the following one connects anew. It gets
        // number 2, so the one that failed left nothing behind.
        EXPECT_EQ(TipoDeFalla(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:01")),
                  Falla::Tipo::Conexion);
        EXPECT_EQ(Valor(libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:02")).numero,
                  u"2026-0002");
    }
    AbrePostgres(servidor, 10s)->Ejecuta("DROP DATABASE " + base + " WITH (FORCE)");
}

TEST(LibroPostgres, UnServidorQueNoEstaSeDice) {
    // Nothing is expected to listen on port 1, and the timeout keeps the test short where the
    // attempt gets no answer at all.
    Libro libro(EnServidor("host=127.0.0.1 port=1 dbname=libro connect_timeout=2"));
    const auto guardada = libro.Guarda(UnaCotizacion(), std::nullopt, Hoy, u"10:00");
    EXPECT_EQ(TipoDeFalla(guardada), Falla::Tipo::Conexion);
    // The parts are listed by name, whatever their order in the string: `host` was written first
    // and comes third.
    EXPECT_EQ(libro.Descripcion(),
              u"PostgreSQL: connect_timeout=2 dbname=libro host=127.0.0.1 port=1");
}

TEST(LibroPostgres, PedirTlsSinTlsSeDiceClaro) {
    Libro libro(EnServidor(ServidorDePrueba() + " sslmode=require"));
    // The test server has no certificate: with TLS the connection is refused by the server;
    // without it, this build says it has none.
    EXPECT_EQ(TipoDeFalla(libro.Version()),
              PostgresConTls() ? Falla::Tipo::Conexion : Falla::Tipo::SinTls);
}

}  // namespace
}  // namespace libro
