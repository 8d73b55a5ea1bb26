// The quote book's database, SQLite or PostgreSQL, behind one small interface: a statement takes
// its values as parameters ($1, $2...), never inside its text; rows come back as texts; and a
// writing transaction waits for the other writers of the book.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace libro {

// A statement's value: none (NULL), a whole number or a text in UTF-8.
using Valor = std::variant<std::nullptr_t, std::int64_t, std::string>;
// A row as texts in UTF-8; nothing for NULL. Numbers with a fraction come as the shortest text
// that reads back as the same double, on both engines.
using Fila = std::vector<std::optional<std::string>>;

// Why the database did not do what it was asked.
enum class Causa {
    Conexion,   // the server cannot be reached, or went away
    Ocupado,    // another writer held the book longer than the wait
    Danado,     // the file is not a database, or is damaged
    Escritura,  // the file or its folder cannot be written (read-only, full)
    SinTls,     // the connection asks for TLS and this build has none
    Datos,      // a statement was refused (a constraint, a value the schema does not take)
    Incierta,   // COMMIT was sent and failed with no answer: the transaction may have been kept
};

// What a database call throws; `detalle` is the engine's own message.
struct ErrorBase : std::runtime_error {
    ErrorBase(Causa causa, const std::string& detalle)
        : std::runtime_error(detalle), causa(causa) {}
    Causa causa;
};

enum class Motor { Sqlite, Postgres };

class Conexion {
public:
    virtual ~Conexion() = default;
    virtual Motor Cual() const = 0;
    // Runs one statement with `valores` for $1, $2...; the rows it gives.
    virtual std::vector<Fila> Ejecuta(std::string_view sql,
                                      const std::vector<Valor>& valores = {}) = 0;
    // Runs statements without values, separated by ";" (the schema).
    virtual void EjecutaGuion(std::string_view sql) = 0;
    // Begins a transaction that writes: it waits while another connection writes the book.
    virtual void Comienza() = 0;
    // Ends it keeping what it wrote. A failure that leaves the outcome unknown (the connection
    // lost while COMMIT was on its way, a file write that failed once it began) is Incierta.
    virtual void Confirma() = 0;
    // Undoes the transaction begun; never throws, since it runs while an error goes up.
    virtual void Deshace() noexcept = 0;
};

// A writing transaction undone unless confirmed.
class Transaccion {
public:
    explicit Transaccion(Conexion& conexion) : conexion(conexion) { conexion.Comienza(); }
    ~Transaccion() {
        if (!confirmada) {
            conexion.Deshace();
        }
    }
    Transaccion(const Transaccion&) = delete;
    Transaccion& operator=(const Transaccion&) = delete;
    void Confirma() {
        conexion.Confirma();
        confirmada = true;
    }

private:
    Conexion& conexion;
    bool confirmada = false;
};

// The SQLite file `archivo`, created (with its folder) only if `crea`; a writer waits up to
// `espera` for another.
std::unique_ptr<Conexion> AbreSqlite(const std::filesystem::path& archivo, bool crea,
                                     std::chrono::milliseconds espera);
// Writes a consistent copy of the open SQLite book to `destino`, while others may write it.
void CopiaSqlite(Conexion& conexion, const std::filesystem::path& destino);

// The SQLite header's application id of a Tarelmo book ("Tarl").
inline constexpr std::uint32_t AplicacionTarelmo = 0x5461726C;
// The mark of the book an open SQLite file holds, its header's user version, read from the file
// through the connection's own handle, past SQLite's cache: nothing for a file without
// Tarelmo's application id (another file, or a book made before books had an identity). The file
// is never opened again for it, since closing any handle of a file drops every POSIX lock the
// process holds on it, SQLite's too.
std::optional<std::uint32_t> MarcaEnElArchivo(Conexion& conexion);

// A PostgreSQL server by a libpq connection string ("host=... dbname=..." or a URI); passwords
// come from libpq's own password and service files. A writer waits up to `espera` for another.
std::unique_ptr<Conexion> AbrePostgres(const std::string& cadena, std::chrono::milliseconds espera);
// Whether this build's libpq can make TLS connections.
bool PostgresConTls();
// The connection string's settings as "host=... dbname=...", without a password it may hold;
// the string itself when libpq cannot read it.
std::string CadenaSinClave(const std::string& cadena);

}  // namespace libro
