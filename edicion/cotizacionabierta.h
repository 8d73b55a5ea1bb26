// The quote being worked on: its list (cotizacion::Cotizacion) with where each line's price came
// from, the removed lines that can be put back, whether it changed since it was last saved or
// opened, and which quote of the book it is. A new line without a price takes another line's or
// the book's; a value typed into a cell is applied by its column; before a save in the book it
// says what the user must decide. Standard C++: the windows show it and ask the questions, and
// pass in today's date.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "cotizacion/cotizacion.h"
#include "cotizacion/textos.h"
#include "libro/libro.h"

namespace edicion {

// A price taken from the book longer ago than this many days is shown as old.
inline constexpr int DiasDePrecioReciente = 30;

// Where a line's price came from.
struct OrigenPrecio {
    enum class Fuente {
        Propio,     // typed by the user, or saved with the quote
        OtraLinea,  // another line's of the quote
        Libro,      // the book's last price
    };
    Fuente fuente = Fuente::Propio;
    bool mismaMedida = true;  // taken from a price of the same size, not only the same shape
    std::u16string medida;    // the size of the line or the book's price it was taken from
    std::chrono::year_month_day fecha{};  // from the book: the day it was saved
    std::u16string numero;                // from the book: the quote it was saved in
    bool operator==(const OrigenPrecio&) const = default;
};

// Whether a price from the book was saved more than DiasDePrecioReciente days before `hoy`.
bool PrecioViejo(const OrigenPrecio& origen, std::chrono::year_month_day hoy);

// What a price's cell says of where it came from: "Último precio del libro, del 02/11/2026";
// empty for the user's own.
std::u16string AvisoDePrecio(const OrigenPrecio& origen, std::chrono::year_month_day hoy);

// The quote of the book this one is: its number, and the revision it was opened as or last saved
// as (0 when unknown).
struct EnLibro {
    std::u16string numero;
    std::int64_t revision = 0;
    bool operator==(const EnLibro&) const = default;
};

// What the user must decide before the quote is saved in the book.
struct Consulta {
    enum class Tipo {
        Ninguna,
        OtroCliente,       // a quote of the book whose customer changed: a new quote or a revision
        RevisionMasNueva,  // the book has a later revision than the one this quote was opened as
        NumeroDelArchivo,  // a quote opened from a file carries a number of the book's
    };
    Tipo tipo = Tipo::Ninguna;
    std::u16string numero;
    std::u16string clienteAnterior;  // OtroCliente: the customer it was saved for
    libro::Revision ultimaDelLibro;  // RevisionMasNueva, NumeroDelArchivo: the book's latest
};

// Whether a save in the book adds a revision to the quote's number or gives it a new number.
enum class ComoGuardar { Revision, Nueva };

class CotizacionAbierta {
public:
    // An empty quote dated `hoy`, in the weight unit of row `unidadPeso`.
    explicit CotizacionAbierta(std::chrono::year_month_day hoy, int unidadPeso = 0);

    const cotizacion::Cotizacion& Lista() const { return lista; }
    const OrigenPrecio& Origen(std::size_t fila) const { return origenes[fila]; }
    // True when the quote has lines and changes that were never saved.
    bool SinGuardar() const { return modificada && lista.Cantidad() > 0; }
    const std::optional<EnLibro>& DelLibro() const { return delLibro; }

    // The book the quote is saved in and takes prices from; none until given.
    void UsaLibro(std::unique_ptr<libro::Libro> otro);
    libro::Libro* Libro() const { return libro.get(); }

    // A line as Agrega adds it, with the price it takes and where that came from.
    struct LineaPreparada {
        cotizacion::LineaCotizacion linea;
        OrigenPrecio origen;
    };
    // The line as the quote would add it at the end, or why it cannot hold it. A line priced
    // per weight without a price takes one, a price of the same size before one of the same
    // shape, the list's before the book's (PrecioQueToma).
    std::variant<LineaPreparada, cotizacion::Rechazo> Prepara(cotizacion::LineaCotizacion linea);
    // Adds a line Prepara gave, before the list changes otherwise.
    void Agrega(LineaPreparada preparada);
    // Prepara and Agrega: the line added, or why it was not.
    cotizacion::Resultado Agrega(cotizacion::LineaCotizacion linea);
    // The price a line added now would take, and where from.
    std::pair<std::u16string, OrigenPrecio> PrecioQueToma(cotizacion::LineaCotizacion linea);

    // Whether the user types into the cells of `columna`.
    static bool Editable(cotizacion::Columna columna);
    // The text typed into line `fila`'s cell of `columna` with `separador`, a price's thousands
    // grouped by `agrupador` or not. A price or basis the user sets is the user's own; a new
    // basis takes the price away, since a number per kilo is no price per piece.
    cotizacion::Resultado Fija(std::size_t fila, cotizacion::Columna columna,
                               std::u16string_view texto, char16_t separador,
                               char16_t agrupador = 0);

    void Quita(std::size_t fila);
    // Where the line removed last goes back; nothing when none is left.
    std::optional<std::size_t> FilaDeLaQuitada() const;
    // Puts the line removed last back where it was; its row, or nothing when none is left.
    std::optional<std::size_t> DeshazQuitar();
    void Sube(std::size_t fila);
    void Baja(std::size_t fila);

    // The same lines in another weight unit or currency in place of the list's; what can be put
    // back and where the prices came from are forgotten.
    void Reemplaza(cotizacion::Cotizacion misma);
    // The quote's header in place of its own, unless the quote refuses it.
    cotizacion::Resultado FijaDatos(cotizacion::DatosCotizacion datos);

    // An empty quote in the list's weight unit, with the header's defaults dated `hoy` and no
    // number until it is saved.
    void Nueva(std::chrono::year_month_day hoy);
    // A quote read from a file, dated `hoy` if it has no date. A number the book has makes it
    // that quote of the book, as the revision the file names.
    void AbreArchivo(cotizacion::Cotizacion leida, std::chrono::year_month_day hoy);
    // A quote read from the book.
    void AbreDelLibro(const libro::Abierta& abierta, std::u16string numero);
    // A copy of a quote as a new one: no number, dated `hoy`, never saved.
    void Duplica(cotizacion::Cotizacion copia, std::chrono::year_month_day hoy);
    // The quote was saved in a file as it is.
    void MarcaGuardada() { modificada = false; }

    // What the user must decide before the quote is saved in the book, if anything.
    libro::Resultado<Consulta> ConsultaAntesDeGuardar();
    // The way a save goes when nothing is asked: a quote of the book gets a revision.
    ComoGuardar GuardadoPorOmision() const;
    // Saves the quote in the book on `hoy`, `momento` being the revision's time
    // ("2026-12-17 10:42"); the quote then has the book's number and revision and counts as
    // saved. A save whose outcome the book could not tell (libro::Falla::Tipo::Incierta) is
    // tried again by the next one under the same key: the book then gives the quote it kept,
    // and what changed since goes in as its next revision.
    libro::Resultado<libro::Guardada> Guarda(ComoGuardar como, std::chrono::year_month_day hoy,
                                             const std::u16string& momento);

private:
    struct Quitada {
        std::size_t fila;
        cotizacion::LineaCotizacion linea;
        OrigenPrecio origen;
    };
    // The customer the quote was opened or last saved for.
    struct Cliente {
        std::u16string nombre;
        std::u16string identificacionFiscal;
        bool operator==(const Cliente&) const = default;
    };

    // The book's last price for the line's material, shape, basis and currency; nothing when it
    // has none or cannot be read, and after it failed once it is not asked again.
    std::optional<std::pair<std::u16string, OrigenPrecio>> PrecioDelLibro(
        const cotizacion::LineaCotizacion& linea);
    // `otra` in place of the list, with nothing to put back and every price the quote's own.
    void PonLista(cotizacion::Cotizacion otra);
    void Cambio() {
        modificada = true;
        ++cambios;
    }
    static Cliente ClienteDe(const cotizacion::DatosCotizacion& datos);

    cotizacion::Cotizacion lista;
    std::vector<OrigenPrecio> origenes;  // one a line
    std::vector<Quitada> quitadas;       // the last removed at the back
    bool modificada = false;
    std::optional<EnLibro> delLibro;
    std::optional<Cliente> clienteDelLibro;
    std::unique_ptr<libro::Libro> libro;
    bool libroResponde = true;
    // A save in the book whose outcome was unknown: its key, kept for the next save, and the
    // count of changes when it was tried.
    struct Intento {
        std::string clave;
        std::uint64_t cambios = 0;
    };
    std::optional<Intento> guardadoIncierto;
    std::uint64_t cambios = 0;  // every change of the quote counts one
};

}  // namespace edicion
