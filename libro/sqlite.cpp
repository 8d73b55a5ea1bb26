// The book in an SQLite file.
#include <sqlite3.h>

#include <array>
#include <charconv>
#include <chrono>
#include <system_error>

#include "libro/conexion.h"

namespace libro {
namespace {

Causa CausaDe(int codigo) {
    switch (codigo & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Causa::Ocupado;
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Causa::Danado;
        case SQLITE_CANTOPEN:
        case SQLITE_READONLY:
        case SQLITE_FULL:
        case SQLITE_IOERR:
        case SQLITE_PERM:
            return Causa::Escritura;
        default:
            return Causa::Datos;
    }
}

// The shortest text that reads back as `valor`, as PostgreSQL writes a double.
std::string TextoDouble(double valor) {
    char texto[32];
    const auto fin = std::to_chars(texto, texto + sizeof texto, valor).ptr;
    return std::string(texto, fin);
}

// How long a writer that just saved waits before it saves again: longer than the others' tries.
constexpr std::chrono::milliseconds Cesion{3};

struct CierraSentencia {
    void operator()(sqlite3_stmt* sentencia) const { sqlite3_finalize(sentencia); }
};
using Sentencia = std::unique_ptr<sqlite3_stmt, CierraSentencia>;

class Sqlite final : public Conexion {
public:
    Sqlite(sqlite3* base, std::chrono::milliseconds espera) : base(base), espera(espera) {}
    ~Sqlite() override { sqlite3_close_v2(base); }

    Motor Cual() const override { return Motor::Sqlite; }

    std::vector<Fila> Ejecuta(std::string_view sql, const std::vector<Valor>& valores) override {
        sqlite3_stmt* preparada = nullptr;
        Revisa(sqlite3_prepare_v2(base, sql.data(), static_cast<int>(sql.size()), &preparada,
                                  nullptr));
        const Sentencia sentencia(preparada);
        for (std::size_t cual = 0; cual < valores.size(); ++cual) {
            std::string nombre = "$";
            nombre += std::to_string(cual + 1);
            const int posicion = sqlite3_bind_parameter_index(preparada, nombre.c_str());
            if (posicion == 0) {
                continue;  // a value the statement does not use
            }
            Revisa(std::visit(
                [&](const auto& valor) {
                    using Tipo = std::decay_t<decltype(valor)>;
                    if constexpr (std::is_same_v<Tipo, std::nullptr_t>) {
                        return sqlite3_bind_null(preparada, posicion);
                    } else if constexpr (std::is_same_v<Tipo, std::int64_t>) {
                        return sqlite3_bind_int64(preparada, posicion, valor);
                    } else {
                        return sqlite3_bind_text64(preparada, posicion, valor.data(), valor.size(),
                                                   SQLITE_TRANSIENT, SQLITE_UTF8);
                    }
                },
                valores[cual]));
        }
        std::vector<Fila> filas;
        for (int paso = sqlite3_step(preparada); paso != SQLITE_DONE;
             paso = sqlite3_step(preparada)) {
            if (paso != SQLITE_ROW) {
                Revisa(paso);
            }
            Fila fila(static_cast<std::size_t>(sqlite3_column_count(preparada)));
            for (int columna = 0; columna < static_cast<int>(fila.size()); ++columna) {
                auto& celda = fila[static_cast<std::size_t>(columna)];
                switch (sqlite3_column_type(preparada, columna)) {
                    case SQLITE_NULL:
                        break;
                    case SQLITE_FLOAT:
                        celda = TextoDouble(sqlite3_column_double(preparada, columna));
                        break;
                    default:
                        const auto* texto = sqlite3_column_text(preparada, columna);
                        celda = std::string(
                            reinterpret_cast<const char*>(texto),
                            static_cast<std::size_t>(sqlite3_column_bytes(preparada, columna)));
                }
            }
            filas.push_back(std::move(fila));
        }
        return filas;
    }

    void EjecutaGuion(std::string_view sql) override {
        Revisa(sqlite3_exec(base, std::string(sql).c_str(), nullptr, nullptr, nullptr));
    }

    // IMMEDIATE takes the write lock at once, so two writers wait for each other here rather
    // than one failing at its first write.
    // A writer that saves again right after its own save first leaves the book a moment to
    // those waiting, who try every millisecond: else, saving in a loop, it would keep it.
    void Comienza() override {
        if (std::chrono::steady_clock::now() - ultimaConfirmacion < Cesion) {
            sqlite3_sleep(static_cast<int>(Cesion.count()));
        }
        EjecutaGuion("BEGIN IMMEDIATE");
    }

    // SQLite's own wait sleeps the longer the longer it waited, up to 100 ms a try, so a writer
    // that just came takes the book before one that waited long, which may wait past the limit
    // while each save holds the book for milliseconds. Here every waiter tries again each
    // millisecond, however long it waited, until the limit.
    static int Espera(void* datos, int veces) {
        auto& conexion = *static_cast<Sqlite*>(datos);
        const auto ahora = std::chrono::steady_clock::now();
        if (veces == 0) {
            conexion.inicioEspera = ahora;
        }
        if (ahora - conexion.inicioEspera >= conexion.espera) {
            return 0;
        }
        sqlite3_sleep(1);
        return 1;
    }
    // A COMMIT that failed with its transaction still open kept nothing, and is rolled back; one
    // that ended it may have been half-written to the file: Incierta.
    void Confirma() override {
        const int codigo = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
        if (codigo == SQLITE_OK) {
            ultimaConfirmacion = std::chrono::steady_clock::now();
            return;
        }
        if (!sqlite3_get_autocommit(base)) {
            Revisa(codigo);
        }
        throw ErrorBase(Causa::Incierta, sqlite3_errmsg(base));
    }
    void Deshace() noexcept override {
        if (!sqlite3_get_autocommit(base)) {
            sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
        }
    }

    sqlite3* Base() const { return base; }

    void Revisa(int codigo) const {
        if (codigo != SQLITE_OK && codigo != SQLITE_ROW && codigo != SQLITE_DONE) {
            throw ErrorBase(CausaDe(sqlite3_extended_errcode(base)), sqlite3_errmsg(base));
        }
    }

private:
    sqlite3* base;
    std::chrono::milliseconds espera;
    std::chrono::steady_clock::time_point inicioEspera;
    std::chrono::steady_clock::time_point ultimaConfirmacion;
};

}  // namespace

std::unique_ptr<Conexion> AbreSqlite(const std::filesystem::path& archivo, bool crea,
                                     std::chrono::milliseconds espera) {
    if (crea) {
        std::error_code error;
        std::filesystem::create_directories(archivo.parent_path(), error);
    }
    // SQLite takes file names in UTF-8 on every system.
    const std::u8string nombre = archivo.u8string();
    sqlite3* base = nullptr;
    const int abierto =
        sqlite3_open_v2(reinterpret_cast<const char*>(nombre.c_str()), &base,
                        SQLITE_OPEN_READWRITE | (crea ? SQLITE_OPEN_CREATE : 0), nullptr);
    auto conexion = std::make_unique<Sqlite>(base, espera);
    conexion->Revisa(abierto);
    sqlite3_extended_result_codes(base, 1);
    sqlite3_busy_handler(base, &Sqlite::Espera, conexion.get());
    // Up to 32 MB of the book's pages stay in memory, as they are read: a search through every
    // quote reads them from there the next time.
    conexion->EjecutaGuion("PRAGMA foreign_keys = ON; PRAGMA cache_size = -32768");
    return conexion;
}

void CopiaSqlite(Conexion& conexion, const std::filesystem::path& destino) {
    auto& origen = dynamic_cast<Sqlite&>(conexion);
    auto copia = AbreSqlite(destino, true, std::chrono::milliseconds(0));
    auto& base = static_cast<Sqlite&>(*copia);
    sqlite3_backup* respaldo = sqlite3_backup_init(base.Base(), "main", origen.Base(), "main");
    if (respaldo == nullptr) {
        base.Revisa(sqlite3_errcode(base.Base()));
    }
    // All pages in one step, which holds the book's read lock until the copy is whole; a writer
    // waits for it as for any reader.
    int paso = sqlite3_backup_step(respaldo, -1);
    for (int intento = 0; (paso == SQLITE_BUSY || paso == SQLITE_LOCKED) && intento < 200;
         ++intento) {
        sqlite3_sleep(50);
        paso = sqlite3_backup_step(respaldo, -1);
    }
    sqlite3_backup_finish(respaldo);
    if (paso != SQLITE_DONE) {
        throw ErrorBase(CausaDe(paso), sqlite3_errstr(paso));
    }
}

std::optional<std::uint32_t> MarcaEnElArchivo(Conexion& conexion) {
    auto& sqlite = dynamic_cast<Sqlite&>(conexion);
    sqlite3_file* archivo = nullptr;
    if (sqlite3_file_control(sqlite.Base(), "main", SQLITE_FCNTL_FILE_POINTER, &archivo) !=
            SQLITE_OK ||
        archivo == nullptr || archivo->pMethods == nullptr) {
        return std::nullopt;
    }
    std::array<unsigned char, 100> cabecera{};
    if (archivo->pMethods->xRead(archivo, cabecera.data(), static_cast<int>(cabecera.size()), 0) !=
        SQLITE_OK) {
        return std::nullopt;  // shorter than a header: an empty file, which SQLite sees too
    }
    const auto entero = [&cabecera](std::size_t desde) {
        return std::uint32_t{cabecera[desde]} << 24 | std::uint32_t{cabecera[desde + 1]} << 16 |
               std::uint32_t{cabecera[desde + 2]} << 8 | std::uint32_t{cabecera[desde + 3]};
    };
    // Big-endian, at 60 the user version and at 68 the application id.
    if (entero(68) != AplicacionTarelmo) {
        return std::nullopt;
    }
    return entero(60);
}

}  // namespace libro
