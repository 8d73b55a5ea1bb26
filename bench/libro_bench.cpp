// The quote book at 10,000 quotes of 10 lines (100 customers, two years) in an SQLite file:
// saving one more quote, a search by customer, opening a quote and the book window's first page,
// each beside the engine's own C library doing the same reads and writes with its statements
// prepared once; and the check of the book's version that each of the book's calls runs first,
// beside one row read by its key. The same on a PostgreSQL server when TARELMO_BENCH_POSTGRES
// holds a libpq connection string ("host=... port=... user=..."), as scripts/postgres.sh writes.
// On SQLite also: a program's first save, which checks the whole book first (PRAGMA
// quick_check), beside that check alone, with the file in the system's cache and out of it; and
// 2, 4 and 8 desks saving at once, each a process of its own, with how long their saves waited.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "calculo/calculo.h"
#include "cotizacion/campos.h"
#include "cotizacion/cotizacion.h"
#include "libro/conexion.h"
#include "libro/libro.h"
#include "libro/texto.h"

namespace {

using namespace std::chrono_literals;
using libro::Motor;
using libro::Valor;

constexpr int Cotizaciones = 10'000;
constexpr int LineasPorCotizacion = 10;
constexpr int Clientes = 100;
constexpr int Kg = 0;
constexpr std::chrono::year_month_day Hoy{2026y, std::chrono::December, 31d};

std::u16string Cifras(long long numero) {
    const std::string cifras = std::to_string(numero);
    return {cifras.begin(), cifras.end()};
}

// Customer `cual` of 100, from two lists of words in which no name holds another: a search for
// one finds only its own quotes.
std::u16string Cliente(int cual) {
    static constexpr std::array<std::u16string_view, 10> Rubros{
        u"Metalúrgica", u"Talleres",   u"Industrias", u"Construcciones", u"Herrería",
        u"Tornería",    u"Calderería", u"Fundición",  u"Mecanizados",    u"Estructuras"};
    static constexpr std::array<std::u16string_view, 10> Lugares{
        u"Núñez",    u"Paredes",   u"Andina",  u"Patagónica", u"Rivadavia",
        u"Belgrano", u"Ituzaingó", u"Quilmes", u"Lanús",      u"Pampeana"};
    return std::u16string(Rubros[static_cast<std::size_t>(cual % 10)]) + u' ' +
           std::u16string(Lugares[static_cast<std::size_t>(cual / 10 % 10)]) + u" S.R.L.";
}

// Line `cual`: a round bar of one of five materials, 10 to 59 mm across and 1 to 6 m long, in
// 1 to 4 pieces, weighed by the calculation, with a price on one of the three bases.
cotizacion::LineaCotizacion Linea(int cual) {
    static const std::array<cotizacion::Material, 5> Materiales{{
        {u"Acero Inoxidable 304", u"S30400", u"1.4301", 7.85},
        {u"Acero SAE 1045", u"G10450", u"1.0503", 7.87},
        {u"Aluminio 6061", u"A96061", u"3.3211", 2.70},
        {u"Latón 360", u"C36000", u"2.0375", 8.50},
        {u"Cobre", u"C11000", u"2.0065", 8.96},
    }};
    constexpr std::array Bases{cotizacion::Base::Peso, cotizacion::Base::Pieza,
                               cotizacion::Base::Metro};
    cotizacion::LineaCotizacion linea;
    linea.material = Materiales[static_cast<std::size_t>(cual % 5)];
    linea.forma = calculo::FormaBarraRedonda;
    linea.medidas = {Cifras(10 + cual % 50), u"0", Cifras(1 + cual % 6)};
    linea.unidades = {0, 0, 2};  // mm, mm, m
    linea.piezas = Cifras(1 + cual % 4);
    linea.gramos =
        calculo::CalculaPesoExacto(cotizacion::DatosDeLinea(linea, linea.piezas), {})->gramos;
    linea.precio = u"12.50";
    linea.base = Bases[static_cast<std::size_t>(cual % 3)];
    return linea;
}

// Quote `cual` of the book: its customer in turn, so that each customer's quotes are spread over
// the whole book, and its date a day further about every 14 quotes from 2 January 2025.
cotizacion::Cotizacion UnaCotizacion(int cual) {
    cotizacion::DatosCotizacion datos;
    datos.fecha = std::chrono::sys_days(2025y / std::chrono::January / 2d) +
                  std::chrono::days(cual * 730 / Cotizaciones);
    datos.cliente = Cliente(cual % Clientes);
    datos.identificacionFiscal = u"30-" + Cifras(71'000'000 + cual % Clientes) + u"-9";
    datos.atencion = u"Compras";
    datos.referenciaCliente = u"OC " + Cifras(cual);
    datos.observaciones = u"Material con certificado de colada.";
    cotizacion::Cotizacion nueva(Kg);
    if (!nueva.FijaDatos(datos)) {
        throw std::runtime_error("the quote's header is refused");
    }
    for (int linea = 0; linea < LineasPorCotizacion; ++linea) {
        if (!nueva.Agrega(Linea(cual + linea))) {
            throw std::runtime_error("a quote's line is refused");
        }
    }
    return nueva;
}

std::u16string Momento(const cotizacion::Cotizacion& cotizacion) {
    return cotizacion::TextoFecha(cotizacion.Datos().fecha) + u" 10:00";
}

// What a call of the book gave; a failure ends the benchmark with its message.
template <typename T>
T Toma(libro::Resultado<T> resultado) {
    if (const auto* falla = std::get_if<libro::Falla>(&resultado)) {
        throw std::runtime_error(libro::Utf8(falla->mensaje));
    }
    return std::get<T>(std::move(resultado));
}

// A folder of the run's own in `donde`, removed with its files when it goes.
class Carpeta {
public:
    explicit Carpeta(const std::filesystem::path& donde) {
        std::random_device azar;
        do {
            ruta = donde / ("tarelmo-libro-bench-" + std::to_string(azar()));
        } while (!std::filesystem::create_directory(ruta));
    }
    ~Carpeta() {
        std::error_code error;
        std::filesystem::remove_all(ruta, error);
    }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
    std::filesystem::path ruta;
};

// The run's folder in the system's temporary one, which is on disk here, so that a commit waits
// for the disk as on a desk.
const std::filesystem::path& RutaCarpeta() {
    static const Carpeta carpeta(std::filesystem::temp_directory_path());
    return carpeta.ruta;
}

// The server's databases made by the run, dropped at its end.
class Servidor {
public:
    explicit Servidor(std::string cadena) : cadena(std::move(cadena)) {}
    ~Servidor() {
        if (bases.empty()) {
            return;
        }
        try {
            const auto conexion = libro::AbrePostgres(cadena, 10s);
            for (const auto& base : bases) {
                conexion->EjecutaGuion("DROP DATABASE IF EXISTS " + base + " WITH (FORCE)");
            }
        } catch (const libro::ErrorBase& error) {
            std::fprintf(stderr, "the benchmark's databases were not dropped: %s\n", error.what());
        }
    }
    // A new database, a copy of `modelo` when given; its connection string.
    std::string NuevaBase(const std::string& modelo = {}) {
        std::random_device azar;
        const std::string base = "tarelmo_bench_" + std::to_string(azar());
        const auto conexion = libro::AbrePostgres(cadena, 10s);
        // A copy waits until the server has ended the sessions that just left its model.
        for (int intento = 0;; ++intento) {
            try {
                conexion->EjecutaGuion("CREATE DATABASE " + base +
                                       (modelo.empty() ? "" : " TEMPLATE " + modelo));
                break;
            } catch (const libro::ErrorBase&) {
                if (intento == 50) {
                    throw;
                }
                std::this_thread::sleep_for(100ms);
            }
        }
        bases.push_back(base);
        return base;
    }
    std::string Cadena(const std::string& base) const { return cadena + " dbname=" + base; }

private:
    std::string cadena;
    std::vector<std::string> bases;
};

Servidor* ElServidor() {
    static const std::unique_ptr<Servidor> servidor = [] {
        const char* cadena = std::getenv("TARELMO_BENCH_POSTGRES");
        return cadena && *cadena ? std::make_unique<Servidor>(cadena) : nullptr;
    }();
    return servidor.get();
}

// The book of 10,000 quotes, made once per run and engine, and the number of its middle quote.
struct LibroHecho {
    libro::Ubicacion ubicacion;
    std::string base;  // the server's database
    std::u16string medio;
};

// Saves the 10,000 quotes one by one through Libro::Guarda, as the desks would have, each in a
// transaction of its own; says how long that took. On this machine's disk each commit waits about
// 20 ms for it, over three minutes for the book; so an SQLite book is saved in memory (/dev/shm),
// where commits do not wait, and copied once closed to the run's folder on disk: the same file,
// made in about half a minute.
LibroHecho Llena(Motor motor) {
    LibroHecho hecho;
    std::optional<Carpeta> enMemoria;
    if (motor == Motor::Sqlite) {
        if (std::filesystem::is_directory("/dev/shm")) {
            enMemoria.emplace("/dev/shm");
        }
        hecho.ubicacion.archivo = (enMemoria ? enMemoria->ruta : RutaCarpeta()) / "libro.sqlite";
    } else {
        hecho.base = ElServidor()->NuevaBase();
        hecho.ubicacion.servidor = ElServidor()->Cadena(hecho.base);
    }
    const auto inicio = std::chrono::steady_clock::now();
    {
        libro::Libro libro(hecho.ubicacion);
        for (int cual = 0; cual < Cotizaciones; ++cual) {
            const cotizacion::Cotizacion cotizacion = UnaCotizacion(cual);
            const auto guardada = Toma(libro.Guarda(cotizacion, std::nullopt,
                                                    cotizacion.Datos().fecha, Momento(cotizacion)));
            if (cual == Cotizaciones / 2) {
                hecho.medio = guardada.numero;
            }
        }
    }
    if (enMemoria) {
        hecho.ubicacion.archivo = RutaCarpeta() / "libro.sqlite";
        std::filesystem::copy_file(enMemoria->ruta / "libro.sqlite", hecho.ubicacion.archivo);
    }
    const std::chrono::duration<double> tiempo = std::chrono::steady_clock::now() - inicio;
    std::fprintf(stderr, "The book of %d quotes of %d lines (%s) was saved in %.1f s.\n",
                 Cotizaciones, LineasPorCotizacion,
                 motor == Motor::Sqlite ? "SQLite" : "PostgreSQL", tiempo.count());
    return hecho;
}

// The book on `motor`, made at the first call of the run; nothing when it cannot be made.
const LibroHecho* ElLibro(Motor motor) {
    static std::map<Motor, std::unique_ptr<LibroHecho>> libros;
    auto& hecho = libros[motor];
    if (!hecho) {
        try {
            hecho = std::make_unique<LibroHecho>(Llena(motor));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "The book could not be made: %s\n", error.what());
            return nullptr;
        }
    }
    return hecho.get();
}

// A copy of the book, made once per run and `nombre`, for a benchmark that writes: every other
// one reads the 10,000 quotes as they were made.
libro::Ubicacion Copia(const LibroHecho& hecho, const std::string& nombre) {
    static std::map<std::pair<std::string, std::string>, libro::Ubicacion> copias;
    const auto clave =
        std::pair(hecho.base.empty() ? hecho.ubicacion.archivo.string() : hecho.base, nombre);
    if (const auto hecha = copias.find(clave); hecha != copias.end()) {
        return hecha->second;
    }
    libro::Ubicacion copia;
    if (hecho.base.empty()) {
        copia.archivo = RutaCarpeta() / (nombre + ".sqlite");
        std::filesystem::copy_file(hecho.ubicacion.archivo, copia.archivo);
    } else {
        copia.servidor = ElServidor()->Cadena(ElServidor()->NuevaBase(hecho.base));
    }
    return copias[clave] = copia;
}

// The engine's own C library with each statement prepared once and run again with new values,
// every cell of its rows read as text: the least any program pays for the same reads and writes.
class Directa {
public:
    virtual ~Directa() = default;
    // Prepares `sql`, with $1, $2... in order as the book writes them; the number that runs it.
    virtual int Prepara(const std::string& sql) = 0;
    // Runs statement `cual` with `valores`; how many rows it gave.
    virtual std::size_t Corre(int cual, const std::vector<Valor>& valores = {}) = 0;
    // Begins a transaction that writes: BEGIN IMMEDIATE on SQLite, as the book does; a bare
    // BEGIN on PostgreSQL, where the book also takes its writers' lock.
    virtual void Comienza() = 0;
    virtual void Confirma() = 0;
};

class SqliteDirecta final : public Directa {
public:
    explicit SqliteDirecta(const std::filesystem::path& archivo) {
        const int abierta = sqlite3_open_v2(archivo.c_str(), &base, SQLITE_OPEN_READWRITE, nullptr);
        Revisa(abierta);
        sqlite3_busy_timeout(base, 10000);
        comienza = Prepara("BEGIN IMMEDIATE");
        confirma = Prepara("COMMIT");
    }
    ~SqliteDirecta() override {
        for (sqlite3_stmt* sentencia : sentencias) {
            sqlite3_finalize(sentencia);
        }
        sqlite3_close_v2(base);
    }

    int Prepara(const std::string& sql) override {
        sqlite3_stmt* sentencia = nullptr;
        Revisa(sqlite3_prepare_v3(base, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &sentencia,
                                  nullptr));
        sentencias.push_back(sentencia);
        // Values are bound by position: the names must be $1, $2... in that order.
        for (int cual = 1; cual <= sqlite3_bind_parameter_count(sentencia); ++cual) {
            const char* nombre = sqlite3_bind_parameter_name(sentencia, cual);
            if (nombre == nullptr || nombre != std::string("$").append(std::to_string(cual))) {
                throw std::runtime_error("the statement's values are not $1, $2... in order");
            }
        }
        return static_cast<int>(sentencias.size()) - 1;
    }

    std::size_t Corre(int cual, const std::vector<Valor>& valores) override {
        sqlite3_stmt* sentencia = sentencias[static_cast<std::size_t>(cual)];
        for (int posicion = 1; const Valor& valor : valores) {
            if (const auto* numero = std::get_if<std::int64_t>(&valor)) {
                Revisa(sqlite3_bind_int64(sentencia, posicion, *numero));
            } else if (const auto* texto = std::get_if<std::string>(&valor)) {
                Revisa(sqlite3_bind_text64(sentencia, posicion, texto->data(), texto->size(),
                                           SQLITE_STATIC, SQLITE_UTF8));
            } else {
                Revisa(sqlite3_bind_null(sentencia, posicion));
            }
            ++posicion;
        }
        std::size_t filas = 0;
        int paso;
        while ((paso = sqlite3_step(sentencia)) == SQLITE_ROW) {
            ++filas;
            for (int columna = 0; columna < sqlite3_column_count(sentencia); ++columna) {
                benchmark::DoNotOptimize(sqlite3_column_text(sentencia, columna));
                benchmark::DoNotOptimize(sqlite3_column_bytes(sentencia, columna));
            }
        }
        // Reset at once: a statement left stepping would hold the file's read lock.
        sqlite3_reset(sentencia);
        if (paso != SQLITE_DONE) {
            Revisa(paso);
        }
        return filas;
    }

    void Comienza() override { Corre(comienza, {}); }
    void Confirma() override { Corre(confirma, {}); }

private:
    void Revisa(int codigo) const {
        if (codigo != SQLITE_OK && codigo != SQLITE_ROW && codigo != SQLITE_DONE) {
            throw std::runtime_error(sqlite3_errmsg(base));
        }
    }

    sqlite3* base = nullptr;
    std::vector<sqlite3_stmt*> sentencias;
    int comienza = 0;
    int confirma = 0;
};

class PostgresDirecta final : public Directa {
public:
    explicit PostgresDirecta(const std::string& cadena) : conexion(PQconnectdb(cadena.c_str())) {
        if (PQstatus(conexion) != CONNECTION_OK) {
            throw std::runtime_error(PQerrorMessage(conexion));
        }
        comienza = Prepara("BEGIN");
        confirma = Prepara("COMMIT");
    }
    ~PostgresDirecta() override { PQfinish(conexion); }

    int Prepara(const std::string& sql) override {
        const std::string nombre = std::string("s").append(std::to_string(cuantas));
        PGresult* resultado = PQprepare(conexion, nombre.c_str(), sql.c_str(), 0, nullptr);
        Revisa(resultado);
        PQclear(resultado);
        return cuantas++;
    }

    std::size_t Corre(int cual, const std::vector<Valor>& valores) override {
        std::vector<std::string> textos;
        std::vector<const char*> punteros;
        textos.reserve(valores.size());
        for (const Valor& valor : valores) {
            if (const auto* numero = std::get_if<std::int64_t>(&valor)) {
                textos.push_back(std::to_string(*numero));
            } else if (const auto* texto = std::get_if<std::string>(&valor)) {
                textos.push_back(*texto);
            } else {
                textos.emplace_back();
            }
            punteros.push_back(
                std::holds_alternative<std::nullptr_t>(valor) ? nullptr : textos.back().c_str());
        }
        const std::string nombre = std::string("s").append(std::to_string(cual));
        PGresult* resultado =
            PQexecPrepared(conexion, nombre.c_str(), static_cast<int>(punteros.size()),
                           punteros.data(), nullptr, nullptr, 0);
        Revisa(resultado);
        const int filas = PQntuples(resultado);
        for (int fila = 0; fila < filas; ++fila) {
            for (int columna = 0; columna < PQnfields(resultado); ++columna) {
                benchmark::DoNotOptimize(PQgetvalue(resultado, fila, columna));
                benchmark::DoNotOptimize(PQgetlength(resultado, fila, columna));
            }
        }
        PQclear(resultado);
        return static_cast<std::size_t>(filas);
    }

    void Comienza() override { Corre(comienza, {}); }
    void Confirma() override { Corre(confirma, {}); }

private:
    // Throws the server's message for a result that failed, which it frees.
    void Revisa(PGresult* resultado) const {
        const auto estado = PQresultStatus(resultado);
        if (estado != PGRES_COMMAND_OK && estado != PGRES_TUPLES_OK) {
            const std::string mensaje = PQerrorMessage(conexion);
            PQclear(resultado);
            throw std::runtime_error(mensaje);
        }
    }

    PGconn* conexion;
    int cuantas = 0;
    int comienza = 0;
    int confirma = 0;
};

std::unique_ptr<Directa> AbreDirecta(const libro::Ubicacion& ubicacion) {
    if (ubicacion.servidor.empty()) {
        return std::make_unique<SqliteDirecta>(ubicacion.archivo);
    }
    return std::make_unique<PostgresDirecta>(ubicacion.servidor);
}

// The book's list query as Libro::Busca writes it for an order by number, newest first, with a
// text to find (in the texts searched, and as a tax number) or without one.
std::string ConsultaDeLista(bool conTexto) {
    return "SELECT c.numero, r.fecha, r.cliente, r.referencia, r.lineas, r.peso, r.unidad_peso, "
           "r.total, r.moneda, CASE WHEN (c.estado IN ('Borrador', 'Enviada') AND "
           "r.valida_hasta < $1) THEN 'Vencida' ELSE c.estado END, c.revision FROM cotizaciones c "
           "JOIN revisiones r ON r.cotizacion = c.id AND r.revision = c.revision WHERE 1 = 1" +
           std::string(conTexto ? " AND (r.busqueda LIKE $2 ESCAPE '\\' OR r.identificacion_clave "
                                  "LIKE $3 ESCAPE '\\') ORDER BY c.anio DESC, c.secuencia DESC "
                                  "LIMIT $4 OFFSET $5"
                                : " ORDER BY c.anio DESC, c.secuencia DESC LIMIT $2 OFFSET $3");
}

// The keys of the middle quote and of its revision, read once: the benchmark's bookkeeping.
std::pair<std::int64_t, std::int64_t> Ids(const LibroHecho& hecho) {
    const auto conexion = hecho.base.empty()
                              ? libro::AbreSqlite(hecho.ubicacion.archivo, false, 10s)
                              : libro::AbrePostgres(hecho.ubicacion.servidor, 10s);
    const auto fila = conexion
                          ->Ejecuta(
                              "SELECT c.id, r.id FROM cotizaciones c JOIN revisiones r ON "
                              "r.cotizacion = c.id WHERE c.numero = $1",
                              {libro::Utf8(hecho.medio)})
                          .at(0);
    return {std::stoll(fila.at(0).value()), std::stoll(fila.at(1).value())};
}

// Runs `mide` on the book of `motor`, skipping the benchmark with the reason when the book or
// the engine fails.
template <typename Mide>
void EnLibro(benchmark::State& estado, Motor motor, Mide mide) {
    const LibroHecho* hecho = ElLibro(motor);
    if (hecho == nullptr) {
        estado.SkipWithError("the book of 10,000 quotes could not be made");
        return;
    }
    try {
        mide(*hecho);
    } catch (const std::exception& error) {
        estado.SkipWithError(error.what());
    }
}

const std::u16string Buscado = Cliente(37);

void BM_Libro_Guarda(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        libro::Libro libro(Copia(hecho, "guarda"));
        const cotizacion::Cotizacion nueva = UnaCotizacion(Cotizaciones);
        Toma(libro.Version());  // the connection, opened before the clock runs
        for (auto _ : estado) {
            Toma(libro.Guarda(nueva, std::nullopt, Hoy, Momento(nueva)));
            // A desk saves one quote at a time: the 3 ms an SQLite writer leaves the book to
            // others after its own save fall between two saves.
            estado.PauseTiming();
            std::this_thread::sleep_for(5ms);
            estado.ResumeTiming();
        }
    });
}

// One price row written in a transaction of its own: what a commit costs.
void BM_Libro_Guarda_Base_insert(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        const auto directa = AbreDirecta(Copia(hecho, "insert"));
        const int inserta = directa->Prepara(
            "INSERT INTO precios (material, forma, base, moneda, precio, fecha, numero) "
            "VALUES ($1, $2, $3, $4, $5, $6, $7)");
        const std::vector<Valor> valores{
            std::string("Acero SAE 1045"), std::string("Barra redonda"),
            std::string("por Kg"),         std::string("USD"),
            std::string("12.50"),          libro::Utf8(cotizacion::TextoFecha(Hoy)),
            std::string("2026-9999")};
        for (auto _ : estado) {
            directa->Comienza();
            directa->Corre(inserta, valores);
            directa->Confirma();
        }
    });
}

void BM_Libro_BuscaCliente(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        libro::Libro libro(hecho.ubicacion);
        Toma(libro.Version());  // the connection, opened before the clock runs
        libro::Filtro filtro;
        filtro.texto = Buscado;
        std::size_t halladas = 0;
        for (auto _ : estado) {
            halladas = Toma(libro.Busca(filtro, libro::Orden::Numero, true, {0, 100}, Hoy)).size();
        }
        estado.counters["filas"] = static_cast<double>(halladas);
    });
}

// The same query, prepared once, its rows read as texts.
void BM_Libro_BuscaCliente_Base_select(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        const auto directa = AbreDirecta(hecho.ubicacion);
        const int busca = directa->Prepara(ConsultaDeLista(true));
        std::string fiscal = libro::Pliega(Buscado);
        std::erase_if(fiscal,
                      [](char letra) { return letra == '-' || letra == '.' || letra == ' '; });
        const std::vector<Valor> valores{
            libro::Utf8(cotizacion::TextoFecha(Hoy)),
            std::string("%").append(libro::Pliega(Buscado)).append("%"),
            std::string("%").append(fiscal).append("%"), std::int64_t{100}, std::int64_t{0}};
        std::size_t halladas = 0;
        for (auto _ : estado) {
            halladas = directa->Corre(busca, valores);
        }
        estado.counters["filas"] = static_cast<double>(halladas);
    });
}

void BM_Libro_Lee(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        libro::Libro libro(hecho.ubicacion);
        Toma(libro.Version());  // the connection, opened before the clock runs
        for (auto _ : estado) {
            benchmark::DoNotOptimize(Toma(libro.Lee(hecho.medio)));
        }
    });
}

// The three queries Libro::Lee runs (the quote by number, its revision, its lines), prepared
// once, their rows read as texts.
void BM_Libro_Lee_Base_select(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        const auto directa = AbreDirecta(hecho.ubicacion);
        const int cotizacion = directa->Prepara(
            "SELECT c.id, c.revision, c.estado, (SELECT count(*) FROM revisiones r "
            "WHERE r.cotizacion = c.id) FROM cotizaciones c WHERE c.numero = $1");
        const int cabecera = directa->Prepara(
            "SELECT id, fecha, validez, cliente, identificacion_fiscal, atencion, referencia, "
            "moneda, iva, condicion_pago, entrega, observaciones, unidad_peso, lineas FROM "
            "revisiones WHERE cotizacion = $1 AND revision = $2");
        const int lineas = directa->Prepara(
            "SELECT material, uns, wnr, peso_especifico, forma, medida1, unidad1, medida2, "
            "unidad2, medida3, unidad3, nominal, cedula, diametro_exterior, espesor, piezas, "
            "precio, gramos, base, cortes, precio_corte, descuento, nota FROM lineas WHERE "
            "revision = $1 ORDER BY orden");
        const std::vector<Valor> numero{libro::Utf8(hecho.medio)};
        const auto [id, revision] = Ids(hecho);
        for (auto _ : estado) {
            directa->Corre(cotizacion, numero);
            directa->Corre(cabecera, {id, std::int64_t{1}});
            if (directa->Corre(lineas, {revision}) != LineasPorCotizacion) {
                estado.SkipWithError("the quote's lines are not there");
                break;
            }
        }
    });
}

void BM_Libro_Ventana(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        libro::Libro libro(hecho.ubicacion);
        Toma(libro.Version());  // the connection, opened before the clock runs
        for (auto _ : estado) {
            benchmark::DoNotOptimize(
                Toma(libro.Busca({}, libro::Orden::Numero, true, {0, 100}, Hoy)));
        }
    });
}

void BM_Libro_Ventana_Base_select(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        const auto directa = AbreDirecta(hecho.ubicacion);
        const int lista = directa->Prepara(ConsultaDeLista(false));
        const std::vector<Valor> valores{libro::Utf8(cotizacion::TextoFecha(Hoy)),
                                         std::int64_t{100}, std::int64_t{0}};
        for (auto _ : estado) {
            benchmark::DoNotOptimize(directa->Corre(lista, valores));
        }
    });
}

// The check of the book's version that Busca, Lee and the other reads run first.
void BM_Libro_Version(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        libro::Libro libro(hecho.ubicacion);
        Toma(libro.Version());  // the connection, opened before the clock runs
        for (auto _ : estado) {
            benchmark::DoNotOptimize(Toma(libro.Version()));
        }
    });
}

// One quote's row read by its key: the least a call to the book can cost.
void BM_Libro_Base_selectFila(benchmark::State& estado, Motor motor) {
    EnLibro(estado, motor, [&](const LibroHecho& hecho) {
        const auto directa = AbreDirecta(hecho.ubicacion);
        const int fila =
            directa->Prepara("SELECT numero, estado, revision FROM cotizaciones WHERE id = $1");
        const std::vector<Valor> id{Ids(hecho).first};
        for (auto _ : estado) {
            benchmark::DoNotOptimize(directa->Corre(fila, id));
        }
    });
}

// Takes the book's file out of the system's cache, as after a restart, when `frio`.
void Enfria(const std::filesystem::path& archivo, bool frio) {
    if (!frio) {
        return;
    }
    const int descriptor = open(archivo.c_str(), O_RDONLY);
    if (descriptor >= 0) {
        fdatasync(descriptor);
        posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        close(descriptor);
    }
}

// A program's first save: the book opened, checked whole (PRAGMA quick_check) before its first
// write, and one quote saved; a new Libro each time. Argument 1: the file out of the cache.
void BM_Libro_PrimerGuardado(benchmark::State& estado) {
    EnLibro(estado, Motor::Sqlite, [&](const LibroHecho& hecho) {
        const auto ubicacion = Copia(hecho, "primero");
        const cotizacion::Cotizacion nueva = UnaCotizacion(Cotizaciones);
        for (auto _ : estado) {
            estado.PauseTiming();
            Enfria(ubicacion.archivo, estado.range(0) != 0);
            estado.ResumeTiming();
            libro::Libro libro(ubicacion);
            Toma(libro.Guarda(nueva, std::nullopt, Hoy, Momento(nueva),
                              libro::NuevaClaveDeGuardado()));
        }
    });
}

// The check alone, through SQLite's C library on a connection just opened.
void BM_Libro_PrimerGuardado_Base_quickCheck(benchmark::State& estado) {
    EnLibro(estado, Motor::Sqlite, [&](const LibroHecho& hecho) {
        for (auto _ : estado) {
            estado.PauseTiming();
            Enfria(hecho.ubicacion.archivo, estado.range(0) != 0);
            estado.ResumeTiming();
            SqliteDirecta directa(hecho.ubicacion.archivo);
            if (directa.Corre(directa.Prepara("PRAGMA quick_check"), {}) != 1) {
                estado.SkipWithError("the book is not whole");
                break;
            }
        }
    });
}

// Desks saving at once, each a process of its own saving quote after quote for 30 s on one book
// (a copy of the 10,000 quotes), with the default wait of 10 s: the saves made, those that gave
// up (Ocupado), and how long a save took, its wait included: median, 99.9th percentile, longest.
void BM_Libro_Escritores(benchmark::State& estado) {
    constexpr auto Duracion = 30s;
    const int puestos = static_cast<int>(estado.range(0));
    EnLibro(estado, Motor::Sqlite, [&](const LibroHecho& hecho) {
        const auto ubicacion = Copia(hecho, "escritores-" + std::to_string(puestos));
        const cotizacion::Cotizacion nueva = UnaCotizacion(Cotizaciones);
        struct Medido {
            double ms;
            int ocupado;
        };
        std::vector<Medido> medidos;
        for (auto _ : estado) {
            std::vector<pid_t> hijos;
            for (int puesto = 0; puesto < puestos; ++puesto) {
                const pid_t hijo = fork();
                if (hijo != 0) {
                    hijos.push_back(hijo);
                    continue;
                }
                std::vector<Medido> propios;
                libro::Libro libro(ubicacion);
                const auto fin = std::chrono::steady_clock::now() + Duracion;
                while (std::chrono::steady_clock::now() < fin) {
                    const auto inicio = std::chrono::steady_clock::now();
                    const auto guardada = libro.Guarda(nueva, std::nullopt, Hoy, Momento(nueva),
                                                       libro::NuevaClaveDeGuardado());
                    const auto* falla = std::get_if<libro::Falla>(&guardada);
                    if (falla && falla->tipo != libro::Falla::Tipo::Ocupado) {
                        std::fprintf(stderr, "%s\n", libro::Utf8(falla->mensaje).c_str());
                        _exit(1);
                    }
                    propios.push_back({std::chrono::duration<double, std::milli>(
                                           std::chrono::steady_clock::now() - inicio)
                                           .count(),
                                       falla ? 1 : 0});
                }
                std::ofstream(RutaCarpeta() / ("puesto-" + std::to_string(puesto)),
                              std::ios::binary)
                    .write(reinterpret_cast<const char*>(propios.data()),
                           static_cast<std::streamsize>(propios.size() * sizeof(Medido)));
                _exit(0);  // without the parent's exit handlers, which remove the run's folder
            }
            for (const pid_t hijo : hijos) {
                int como = 0;
                waitpid(hijo, &como, 0);
                if (!WIFEXITED(como) || WEXITSTATUS(como) != 0) {
                    throw std::runtime_error("a desk's save failed");
                }
            }
            for (int puesto = 0; puesto < puestos; ++puesto) {
                const auto archivo = RutaCarpeta() / ("puesto-" + std::to_string(puesto));
                std::vector<Medido> propios(std::filesystem::file_size(archivo) / sizeof(Medido));
                std::ifstream(archivo, std::ios::binary)
                    .read(reinterpret_cast<char*>(propios.data()),
                          static_cast<std::streamsize>(propios.size() * sizeof(Medido)));
                medidos.insert(medidos.end(), propios.begin(), propios.end());
            }
        }
        std::vector<double> ms;
        double ocupados = 0;
        for (const Medido& medido : medidos) {
            ms.push_back(medido.ms);
            ocupados += medido.ocupado;
        }
        std::sort(ms.begin(), ms.end());
        const auto percentil = [&ms](double cual) {
            return ms.empty() ? 0 : ms[static_cast<std::size_t>(cual * (ms.size() - 1))];
        };
        estado.counters["guardados"] = static_cast<double>(ms.size());
        estado.counters["ocupados"] = ocupados;
        estado.counters["mediana_ms"] = percentil(0.5);
        estado.counters["p999_ms"] = percentil(0.999);
        estado.counters["max_ms"] = ms.empty() ? 0 : ms.back();
    });
}

// Each benchmark on SQLite, then on PostgreSQL when a server is given.
const bool Registrados = [] {
    struct Medida {
        const char* nombre;
        void (*mide)(benchmark::State&, Motor);
        benchmark::TimeUnit unidad;
    };
    const std::array<Medida, 10> Medidas{{
        {"BM_Libro_Guarda", BM_Libro_Guarda, benchmark::kMillisecond},
        {"BM_Libro_Guarda_Base_insert", BM_Libro_Guarda_Base_insert, benchmark::kMillisecond},
        {"BM_Libro_BuscaCliente", BM_Libro_BuscaCliente, benchmark::kMicrosecond},
        {"BM_Libro_BuscaCliente_Base_select", BM_Libro_BuscaCliente_Base_select,
         benchmark::kMicrosecond},
        {"BM_Libro_Lee", BM_Libro_Lee, benchmark::kMicrosecond},
        {"BM_Libro_Lee_Base_select", BM_Libro_Lee_Base_select, benchmark::kMicrosecond},
        {"BM_Libro_Ventana", BM_Libro_Ventana, benchmark::kMicrosecond},
        {"BM_Libro_Ventana_Base_select", BM_Libro_Ventana_Base_select, benchmark::kMicrosecond},
        {"BM_Libro_Version", BM_Libro_Version, benchmark::kMicrosecond},
        {"BM_Libro_Base_selectFila", BM_Libro_Base_selectFila, benchmark::kMicrosecond},
    }};
    using Mide = void (*)(benchmark::State&);
    for (const auto& [nombre, mide] :
         {std::pair<const char*, Mide>{"BM_Libro_PrimerGuardado/sqlite", BM_Libro_PrimerGuardado},
          std::pair<const char*, Mide>{"BM_Libro_PrimerGuardado_Base_quickCheck/sqlite",
                                       BM_Libro_PrimerGuardado_Base_quickCheck}}) {
        benchmark::RegisterBenchmark(nombre, mide)
            ->ArgName("frio")
            ->Arg(0)
            ->Arg(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_Libro_Escritores/sqlite", BM_Libro_Escritores)
        ->ArgName("puestos")
        ->Arg(2)
        ->Arg(4)
        ->Arg(8)
        ->Iterations(1)
        ->Unit(benchmark::kSecond)
        ->UseRealTime();
    for (const Motor motor : {Motor::Sqlite, Motor::Postgres}) {
        if (motor == Motor::Postgres && ElServidor() == nullptr) {
            break;
        }
        for (const Medida& medida : Medidas) {
            const std::string nombre =
                std::string(medida.nombre) + (motor == Motor::Sqlite ? "/sqlite" : "/postgres");
            // Timed by the clock, not the processor: waiting for the disk or the server is the
            // cost a desk sees.
            benchmark::RegisterBenchmark(nombre.c_str(), medida.mide, motor)
                ->Unit(medida.unidad)
                ->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
