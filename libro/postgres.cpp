// The book on a PostgreSQL server, through libpq.
#include <libpq-fe.h>

#include <array>
#include <string_view>

#include "libro/conexion.h"

namespace libro {
namespace {

// Every writer of a book takes this transaction lock first (its number is "tarelmo" in bytes), so
// that saves, the book's creation and its upgrade run one at a time across every desk.
constexpr const char* BloqueoEscritura = "SELECT pg_advisory_xact_lock(127961040317807)";

struct LiberaResultado {
    void operator()(PGresult* resultado) const { PQclear(resultado); }
};
using Resultado = std::unique_ptr<PGresult, LiberaResultado>;

class Postgres final : public Conexion {
public:
    Postgres(PGconn* conexion, std::chrono::milliseconds espera)
        : conexion(conexion), espera(espera) {}
    ~Postgres() override { PQfinish(conexion); }

    Motor Cual() const override { return Motor::Postgres; }

    std::vector<Fila> Ejecuta(std::string_view sql, const std::vector<Valor>& valores) override {
        Reconecta();
        std::vector<std::optional<std::string>> textos;
        textos.reserve(valores.size());
        for (const Valor& valor : valores) {
            if (const auto* numero = std::get_if<std::int64_t>(&valor)) {
                textos.push_back(std::to_string(*numero));
            } else if (const auto* texto = std::get_if<std::string>(&valor)) {
                textos.push_back(*texto);
            } else {
                textos.push_back(std::nullopt);
            }
        }
        std::vector<const char*> punteros;
        for (const auto& texto : textos) {
            punteros.push_back(texto ? texto->c_str() : nullptr);
        }
        const Resultado resultado(PQexecParams(conexion, std::string(sql).c_str(),
                                               static_cast<int>(punteros.size()), nullptr,
                                               punteros.data(), nullptr, nullptr, 0));
        Revisa(resultado.get());
        std::vector<Fila> filas(static_cast<std::size_t>(PQntuples(resultado.get())));
        const int columnas = PQnfields(resultado.get());
        for (int fila = 0; fila < static_cast<int>(filas.size()); ++fila) {
            auto& celdas = filas[static_cast<std::size_t>(fila)];
            celdas.resize(static_cast<std::size_t>(columnas));
            for (int columna = 0; columna < columnas; ++columna) {
                if (!PQgetisnull(resultado.get(), fila, columna)) {
                    celdas[static_cast<std::size_t>(columna)] = std::string(
                        PQgetvalue(resultado.get(), fila, columna),
                        static_cast<std::size_t>(PQgetlength(resultado.get(), fila, columna)));
                }
            }
        }
        return filas;
    }

    void EjecutaGuion(std::string_view sql) override {
        Reconecta();
        const Resultado resultado(PQexec(conexion, std::string(sql).c_str()));
        Revisa(resultado.get());
    }

    // The transaction's own wait for locks, whatever the session holds: a session made again by
    // libpq, or handed over by a pooler, may have lost the one set when it was opened.
    void Comienza() override {
        EjecutaGuion("BEGIN; SET LOCAL lock_timeout = " + std::to_string(espera.count()));
        try {
            EjecutaGuion(BloqueoEscritura);
        } catch (const ErrorBase&) {
            Deshace();  // the lock not had in time ends the transaction it began
            throw;
        }
    }
    // A COMMIT that got no answer may have been kept by the server: Incierta. One the server
    // answered with an error, or a session lost before it was sent, kept nothing.
    void Confirma() override {
        if (PQstatus(conexion) != CONNECTION_OK) {
            throw ErrorBase(Causa::Conexion, PQerrorMessage(conexion));
        }
        const Resultado resultado(PQexec(conexion, "COMMIT"));
        if (PQstatus(conexion) != CONNECTION_OK ||
            (PQresultStatus(resultado.get()) == PGRES_FATAL_ERROR &&
             PQresultErrorField(resultado.get(), PG_DIAG_SQLSTATE) == nullptr)) {
            throw ErrorBase(Causa::Incierta, PQerrorMessage(conexion));
        }
        Revisa(resultado.get());
        // A transaction that had failed ends in ROLLBACK, though COMMIT was asked.
        if (std::string_view(PQcmdStatus(resultado.get())) != "COMMIT") {
            throw ErrorBase(Causa::Datos, "the transaction was rolled back");
        }
    }
    void Deshace() noexcept override {
        if (PQstatus(conexion) == CONNECTION_OK && PQtransactionStatus(conexion) != PQTRANS_IDLE) {
            PQclear(PQexec(conexion, "ROLLBACK"));
        }
    }

    // A connection the server dropped is made again before the next statement outside a
    // transaction: a save after the server came back works.
    void Reconecta() {
        if (PQstatus(conexion) == CONNECTION_BAD) {
            PQreset(conexion);
            if (PQstatus(conexion) != CONNECTION_OK) {
                throw ErrorBase(Causa::Conexion, PQerrorMessage(conexion));
            }
            FijaEspera();
        }
    }

    // How long a statement waits for another's lock, for the session: the server's default is
    // for ever.
    void FijaEspera() {
        Ejecuta("SELECT set_config('lock_timeout', $1, false)", {std::to_string(espera.count())});
    }

    void Revisa(const PGresult* resultado) const {
        const ExecStatusType estado = PQresultStatus(resultado);
        if (estado == PGRES_COMMAND_OK || estado == PGRES_TUPLES_OK) {
            return;
        }
        const char* codigo = PQresultErrorField(resultado, PG_DIAG_SQLSTATE);
        const std::string sqlstate = codigo ? codigo : "";
        Causa causa = Causa::Datos;
        if (PQstatus(conexion) == CONNECTION_BAD || sqlstate.starts_with("08") ||
            sqlstate.starts_with("57P")) {
            causa = Causa::Conexion;
        } else if (sqlstate == "55P03" || sqlstate == "40001" || sqlstate == "40P01") {
            causa = Causa::Ocupado;  // a lock not had in time, or a conflict with another writer
        } else if (sqlstate == "53100" || sqlstate.starts_with("58")) {
            causa = Causa::Escritura;  // the server's disk is full, or its files failed
        }
        throw ErrorBase(causa, PQerrorMessage(conexion));
    }

private:
    PGconn* conexion;
    std::chrono::milliseconds espera;
};

// Whether the connection string asks for TLS: an sslmode that requires it.
bool PideTls(const std::string& cadena) {
    PQconninfoOption* opciones = PQconninfoParse(cadena.c_str(), nullptr);
    if (opciones == nullptr) {
        return false;  // a bad string; connecting says why
    }
    bool pide = false;
    for (const PQconninfoOption* opcion = opciones; opcion->keyword != nullptr; ++opcion) {
        const std::string_view clave = opcion->keyword;
        const std::string_view valor = opcion->val ? opcion->val : "";
        if ((clave == "sslmode" &&
             (valor == "require" || valor == "verify-ca" || valor == "verify-full")) ||
            (clave == "requiressl" && valor == "1")) {
            pide = true;
        }
    }
    PQconninfoFree(opciones);
    return pide;
}

}  // namespace

std::string CadenaSinClave(const std::string& cadena) {
    PQconninfoOption* opciones = PQconninfoParse(cadena.c_str(), nullptr);
    if (opciones == nullptr) {
        return cadena;
    }
    std::string sinClave;
    for (const PQconninfoOption* opcion = opciones; opcion->keyword != nullptr; ++opcion) {
        if (opcion->val != nullptr && std::string_view(opcion->keyword) != "password") {
            if (!sinClave.empty()) {
                sinClave += ' ';
            }
            sinClave.append(opcion->keyword).append("=").append(opcion->val);
        }
    }
    PQconninfoFree(opciones);
    return sinClave;
}

bool PostgresConTls() {
    return PQsslAttribute(nullptr, "library") != nullptr;
}

std::unique_ptr<Conexion> AbrePostgres(const std::string& cadena,
                                       std::chrono::milliseconds espera) {
    if (PideTls(cadena) && !PostgresConTls()) {
        throw ErrorBase(Causa::SinTls, "sslmode");
    }
    // The string's own settings hold, but for the encoding, which the program's texts need,
    // and a connection that waits at most 10 s unless the string says otherwise.
    const std::array<const char*, 5> claves{"connect_timeout", "application_name", "dbname",
                                            "client_encoding", nullptr};
    const std::array<const char*, 5> valores{"10", "Tarelmo", cadena.c_str(), "UTF8", nullptr};
    PGconn* conectado = PQconnectdbParams(claves.data(), valores.data(), 1);
    auto conexion = std::make_unique<Postgres>(conectado, espera);
    if (PQstatus(conectado) != CONNECTION_OK) {
        throw ErrorBase(Causa::Conexion, PQerrorMessage(conectado));
    }
    conexion->FijaEspera();
    return conexion;
}

}  // namespace libro
