// The quote book: every quote saved with the next number of its year and found again, each save
// kept as a revision, the customers remembered from them and the price list they leave; in an
// SQLite file on one desk or on a PostgreSQL server a whole desk shares. Saving, changing a
// quote's state and upgrading the book are the only writes; the book is created at the first
// save, and only where there is no file. Each call that fails says why and leaves the book as it
// was. Every write checks first that the book is the one the program opened (its identity, a
// random text written at its creation), and an SQLite book is checked whole (PRAGMA quick_check)
// before the first write of each opening: an emptied, replaced or damaged book is named and never
// written. A book file deleted, moved or replaced under a running program is opened again.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "cotizacion/cotizacion.h"
#include "libro/archivo.h"

namespace libro {

class Conexion;
struct ErrorBase;
struct Contenido;

// Where the book is: an SQLite file, or a PostgreSQL server by its libpq connection string.
struct Ubicacion {
    std::filesystem::path archivo;
    std::string servidor;  // used when not empty
};

struct Opciones {
    // How long a save waits for another desk's save, or for a backup, before it gives up.
    std::chrono::milliseconds espera{10000};
};

// Why a call failed, and the message for the user, in Spanish.
struct Falla {
    enum class Tipo {
        Conexion,      // the server cannot be reached
        Ocupado,       // another save held the book too long
        NoEsLibro,     // a file or database of something else; it is not touched
        Danado,        // a damaged book; it is not touched
        VersionNueva,  // a book of a later version of the program; it is not touched
        Antiguo,       // a book of an earlier version, to be upgraded first (Actualiza)
        Escritura,     // the file or its folder cannot be written
        SinTls,        // the connection asks for TLS and this build has none
        Datos,         // a value the book does not take, or that it holds damaged
        NoEsta,        // no quote of that number
        Incierta,      // a save whose outcome is unknown: saved again with its key, it is not
                       // saved twice
        Cambiado,      // the book's file was deleted, moved or replaced, or the book is another
                       // one: this call did nothing, and the next reads what is there; said once
    };
    Tipo tipo;
    std::u16string mensaje;
};

template <typename T>
using Resultado = std::variant<T, Falla>;

enum class Estado { Borrador, Enviada, Aceptada, Rechazada, Vencida };
// "Borrador", "Enviada", "Aceptada", "Rechazada", "Vencida".
std::u16string_view NombreEstado(Estado estado);

// A quote of the book as its list shows it: its last revision.
struct Resumen {
    std::u16string numero;
    std::chrono::year_month_day fecha;
    std::u16string cliente;
    std::u16string referencia;
    std::int64_t lineas = 0;
    double peso = 0;         // in its list's weight unit
    int unidadPeso = 0;      // row of numeros::SimbolosPeso
    std::int64_t total = 0;  // with IVA, in the currency's minor unit
    std::u16string moneda;
    Estado estado = Estado::Borrador;  // Vencida once its validity passed unaccepted
    std::int64_t revision = 1;
};

// What the list is narrowed to: a text in the number, customer, reference or a line's material
// (folded: "nunez" finds "Núñez"), a range of dates, a state.
struct Filtro {
    std::u16string texto;
    std::optional<std::chrono::year_month_day> desde;
    std::optional<std::chrono::year_month_day> hasta;
    std::optional<Estado> estado;
};

enum class Orden { Numero, Fecha, Cliente, Referencia, Lineas, Peso, Total, Moneda, Estado };

struct Pagina {
    std::size_t desde = 0;
    std::size_t cantidad = 100;
};

// A quote read from the book, as it was saved.
struct Abierta {
    cotizacion::Cotizacion cotizacion;
    std::int64_t revision = 1;
    std::int64_t revisiones = 1;  // how many the quote has
    Estado estado = Estado::Borrador;
};

// One save of a quote.
struct Revision {
    std::int64_t revision = 1;
    std::u16string guardada;  // "2026-12-17 10:42"
    std::int64_t lineas = 0;
    std::int64_t total = 0;
    std::u16string moneda;
};

struct Cliente {
    std::u16string nombre;
    std::u16string identificacionFiscal;
    std::u16string atencion;
    std::u16string correo;
};

// A price as saved in a quote: per `base` (TextoBase: "por Kg", "por pieza", "por m").
struct PrecioRegistrado {
    std::u16string material;
    std::u16string forma;
    std::u16string medida;  // cotizacion::MedidaDeSeccion of its line; empty for older prices
    std::u16string base;
    std::u16string moneda;
    std::u16string precio;  // with "."
    std::chrono::year_month_day fecha;
    std::u16string numero;  // of the quote it was saved in
};

struct Guardada {
    std::u16string numero;
    std::int64_t revision = 1;
    bool yaGuardada = false;  // the save's key was in the book already: nothing was written
};

// A new key for a save: 128 random bits in hexadecimal. One save attempt keeps its key while it
// is tried again after Falla::Tipo::Incierta, and takes a new one once its outcome is known.
std::string NuevaClaveDeGuardado();

class Libro {
public:
    // The book at `ubicacion`, not yet opened: it is reached at its first use.
    explicit Libro(Ubicacion ubicacion, Opciones opciones = {});
    ~Libro();
    Libro(const Libro&) = delete;
    Libro& operator=(const Libro&) = delete;

    // "SQLite: C:\Users\...\libro.sqlite" or "PostgreSQL: host=... dbname=...".
    std::u16string Descripcion() const;
    bool EnServidor() const { return !ubicacion.servidor.empty(); }

    // The book's version: 0 while no quote was saved in it; VersionActual when ready; another
    // version is a Falla of type Antiguo or VersionNueva.
    Resultado<int> Version();
    // Upgrades a book of an earlier version in one transaction, after a copy of it is kept: a
    // file beside it ("libro.version-1.sqlite"), or tables "copia_v1_..." on the server. Gives
    // where the copy is.
    Resultado<std::u16string> Actualiza();

    // Saves `cotizacion` with its lines and totals in one transaction. A quote of the book
    // (`numero` of the book) gets a new revision and keeps its number; any other gets the next
    // number of its date's year ("2026-0001"). Its customer is remembered and each line's price
    // recorded on `hoy` with its size. `guardada` is the moment, for the revision's list.
    // `clave` (NuevaClaveDeGuardado) is kept with the revision: when a revision of that key is
    // in the book already, nothing is written and its number and revision come back with
    // `yaGuardada`. A save that fails leaves nothing written, but for Falla::Tipo::Incierta,
    // whose outcome is unknown: the same save tried again with the same key finds the first
    // one if it was kept. Texts longer than cotizacion/limites.h allows are refused as Datos.
    Resultado<Guardada> Guarda(const cotizacion::Cotizacion& cotizacion,
                               const std::optional<std::u16string>& numero,
                               std::chrono::year_month_day hoy, const std::u16string& guardada,
                               const std::string& clave);
    // The same with a key of its own: a save that is never tried again.
    Resultado<Guardada> Guarda(const cotizacion::Cotizacion& cotizacion,
                               const std::optional<std::u16string>& numero,
                               std::chrono::year_month_day hoy, const std::u16string& guardada);

    // The quotes `filtro` lets through, sorted by `orden` (then by number), the page asked;
    // `hoy` tells which are Vencida.
    Resultado<std::vector<Resumen>> Busca(const Filtro& filtro, Orden orden, bool descendente,
                                          Pagina pagina, std::chrono::year_month_day hoy);
    // The quote of `numero`, its last revision or the one asked.
    Resultado<Abierta> Lee(const std::u16string& numero,
                           std::optional<std::int64_t> revision = std::nullopt);
    Resultado<std::vector<Revision>> Revisiones(const std::u16string& numero);
    // Sets the quote's state: Borrador, Enviada, Aceptada or Rechazada.
    std::optional<Falla> CambiaEstado(const std::u16string& numero, Estado estado);

    // The customers, by name, folded.
    Resultado<std::vector<Cliente>> Clientes();
    // The last price saved for the material, shape, size (cotizacion::MedidaDeSeccion), basis
    // and currency; when there is none, the last of the material, shape, basis and currency in
    // any size (its `medida` tells which it is; empty for a price saved before sizes were kept).
    Resultado<std::optional<PrecioRegistrado>> UltimoPrecio(const std::u16string& material,
                                                            const std::u16string& forma,
                                                            const std::u16string& medida,
                                                            const std::u16string& base,
                                                            const std::u16string& moneda);
    // The last price of the material, shape, basis and currency in any size.
    Resultado<std::optional<PrecioRegistrado>> UltimoPrecio(const std::u16string& material,
                                                            const std::u16string& forma,
                                                            const std::u16string& base,
                                                            const std::u16string& moneda);
    // The last price of each material, shape, size, basis and currency whose material holds
    // `texto` (folded), by material.
    Resultado<std::vector<PrecioRegistrado>> ListaDePrecios(const std::u16string& texto);

    // Writes a consistent copy of an SQLite book to `destino`, while other desks may save. The
    // copy is the one a damaged book's message names, while the program runs.
    std::optional<Falla> CopiaDeSeguridad(const std::filesystem::path& destino);

private:
    // The connection, opened at the first use; with `crea`, the SQLite file is created where
    // there is none. An open SQLite file that is no longer at its place is closed, and said once
    // (Cambiado).
    Resultado<Conexion*> Conecta(bool crea);
    // Closes the connection and forgets what it found.
    void Cierra();
    // The connection to a book of this version, after the checks of Version(); none while
    // no book was saved.
    Resultado<Conexion*> Listo();
    // What `uso` gives on the connection to a book of this version, or `sinLibro` while no book
    // was saved; a fault of the database becomes the user's message.
    template <typename T, typename Uso>
    Resultado<T> ConLibro(Resultado<T> sinLibro, Uso uso);
    // Whether what the database holds is a book this program uses, and its version: 0 for none
    // yet, where a book may be created.
    Resultado<int> VersionDe(const Contenido& contenido) const;
    // Whether the book is still the one the connection first saw: its identity, then kept.
    std::optional<Falla> RevisaIdentidad(const Contenido& contenido);
    // Whether the SQLite file's header marks another book than the one the connection saw.
    bool OtroEnElArchivo() const;
    // The message for a book that is now another one.
    Falla OtroLibro() const;
    // An SQLite book checked whole once per connection, before its first write.
    std::optional<Falla> RevisaIntegridad(Conexion& base);
    // Runs `uso` in a writing transaction on `base`, once the book is found to be the one
    // opened, of this version (or, with `crea`, created where there was none); kept when `uso`
    // gives a T.
    template <typename T, typename Uso>
    Resultado<T> Escribe(Conexion& base, bool crea, Uso uso);
    // The user's message for what the database said, `guardando` a quote or not.
    Falla FallaDe(const ErrorBase& error, bool guardando = false) const;
    // A damaged SQLite book's message: what was found, and which copy to put in its place.
    Falla FallaDanado(const std::u16string& detalle) const;
    // Where the last known copy of an SQLite book is, as the end of a message.
    std::u16string DondeHayCopia() const;

    Ubicacion ubicacion;
    Opciones opciones;
    std::unique_ptr<Conexion> conexion;
    bool comprobado = false;  // the connection's book was found of this version
    bool revisado = false;    // the connection's SQLite book passed its check of integrity
    bool creado = false;      // the connection created the SQLite file, which has no book yet
    std::optional<std::string> identidad;            // of the book the connection saw first
    std::optional<IdentidadArchivo> archivoAbierto;  // the SQLite file the connection opened
    std::filesystem::path ultimaCopia;               // the last backup this program wrote
};

}  // namespace libro
