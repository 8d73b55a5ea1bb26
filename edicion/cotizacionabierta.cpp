/*
 * Holds the quote being edited together with where each line's price came from, and ties it to the
 * quote book it may have been read from or saved to. Editing goes through the list first and then
 * to the parallel vector of origins, so row i of one always describes row i of the other; a change
 * that is accepted ends in Cambio. The state about the book (number, revision and client) is set
 * when a quote is opened or saved and cleared for a new or duplicated one. The check before saving
 * and the save itself both rely on it.
 */
#include "edicion/cotizacionabierta.h"

#include <algorithm>
#include <string>
#include <utility>

#include "cotizacion/limites.h"
#include "cotizacion/linea.h"

namespace edicion {
namespace {

using cotizacion::Columna;
using cotizacion::LineaCotizacion;
using cotizacion::Resultado;

// "02/11/2026".
std::u16string FechaCorta(std::chrono::year_month_day fecha) {
    // Takes the last two digits, so 7 gives "07"; days and months never need more.
    const auto dosCifras = [](unsigned numero) {
        return std::u16string{static_cast<char16_t>(u'0' + numero / 10 % 10),
                              static_cast<char16_t>(u'0' + numero % 10)};
    };
    const std::string anio = std::to_string(static_cast<int>(fecha.year()));
    return dosCifras(static_cast<unsigned>(fecha.day())) + u'/' +
           dosCifras(static_cast<unsigned>(fecha.month())) + u'/' +
           std::u16string(anio.begin(), anio.end());
}

// `datos` dated `hoy` if they have no date.
cotizacion::DatosCotizacion Fechados(cotizacion::DatosCotizacion datos,
                                     std::chrono::year_month_day hoy) {
    // A date that is set but impossible, such as 31 February, fails ok() too and is replaced.
    if (!datos.fecha.ok()) {
        datos.fecha = hoy;
    }
    return datos;
}

}  // namespace

// Only a price from the book can be old, and the limit itself still counts as recent: the age must
// exceed DiasDePrecioReciente. The source is tested first, so the date of another kind of origin
// is never used.
bool PrecioViejo(const OrigenPrecio& origen, std::chrono::year_month_day hoy) {
    return origen.fuente == OrigenPrecio::Fuente::Libro &&
           std::chrono::sys_days(hoy) - std::chrono::sys_days(origen.fecha) >
               std::chrono::days(DiasDePrecioReciente);
}

// An empty text means there is nothing to warn about. The first two sources return from the
// switch; only a book price reaches the part below, which adds the date and, if due, its age.
std::u16string AvisoDePrecio(const OrigenPrecio& origen, std::chrono::year_month_day hoy) {
    const std::u16string otraMedida = u" de otra medida (" + origen.medida + u")";
    switch (origen.fuente) {
        case OrigenPrecio::Fuente::Propio:
            return {};
        case OrigenPrecio::Fuente::OtraLinea:
            return origen.mismaMedida
                       ? u"Precio de otra línea de la cotización del mismo material y medida"
                       : u"Precio de otra línea de la cotización del mismo material y forma," +
                             otraMedida + u": revíselo";
        case OrigenPrecio::Fuente::Libro:
            break;
    }
    std::u16string aviso = u"Último precio del libro";
    if (!origen.mismaMedida) {
        // Without this choice a book entry that has no size would read "de otra medida ()".
        aviso += u" para el mismo material y forma," +
                 (origen.medida.empty() ? u" sin medida registrada" : otraMedida);
    }
    aviso += u", del " + FechaCorta(origen.fecha);
    if (PrecioViejo(origen, hoy)) {
        aviso += u": de hace más de " + std::u16string(cotizacion::Entero(DiasDePrecioReciente)) +
                 u" días";
    }
    return aviso;
}

CotizacionAbierta::CotizacionAbierta(std::chrono::year_month_day hoy, int unidadPeso)
    : lista(unidadPeso) {
    lista.FijaDatos(Fechados(lista.Datos(), hoy));
}

// A new book is asked for prices even if the former one had stopped answering. A null pointer
// leaves the program without a book, which the methods that use it test for.
void CotizacionAbierta::UsaLibro(std::unique_ptr<libro::Libro> otro) {
    libro = std::move(otro);
    libroResponde = true;
}

// Gives the book's last price for the line's material, shape, size, price base and currency, with
// its origin. No book, a failed reading and no recorded price all give nullopt, so a caller can't
// tell them apart. After a failure other than Cambiado the book stays unasked until UsaLibro or a
// successful save sets libroResponde again.
std::optional<std::pair<std::u16string, OrigenPrecio>> CotizacionAbierta::PrecioDelLibro(
    const LineaCotizacion& linea) {
    if (!libro || !libroResponde) {
        return std::nullopt;
    }
    const std::u16string medida = cotizacion::MedidaDeSeccion(linea);
    const auto precio = libro->UltimoPrecio(
        linea.material.nombre, std::u16string(cotizacion::NombreForma(linea)), medida,
        cotizacion::TextoBase(linea.base, lista.UnidadPeso()), lista.Datos().moneda);
    if (const auto* falla = std::get_if<libro::Falla>(&precio)) {
        // A book that cannot be read (a server away) is not asked at every line; saving says why.
        // One replaced on disk is read afresh at the next call.
        libroResponde = falla->tipo == libro::Falla::Tipo::Cambiado;
        return std::nullopt;
    }
    const auto& registrado = std::get<std::optional<libro::PrecioRegistrado>>(precio);
    if (!registrado) {
        return std::nullopt;
    }
    OrigenPrecio origen;
    origen.fuente = OrigenPrecio::Fuente::Libro;
    // The book may answer with a price of another size, so the size it returns is compared with
    // the one asked for.
    origen.mismaMedida = registrado->medida == medida;
    origen.medida = registrado->medida;
    origen.fecha = registrado->fecha;
    origen.numero = registrado->numero;
    return std::pair{registrado->precio, origen};
}

std::pair<std::u16string, OrigenPrecio> CotizacionAbierta::PrecioQueToma(LineaCotizacion linea) {
    // A typed price is kept as it is, and a line not priced by weight is never given one from
    // elsewhere: it keeps its empty price.
    if (!linea.precio.empty() || linea.base != cotizacion::Base::Peso) {
        return {linea.precio, {}};
    }
    const std::u16string medida = cotizacion::MedidaDeSeccion(linea);
    std::optional<std::pair<std::u16string, OrigenPrecio>> deLinea;
    if (const auto fila = cotizacion::LineaDePrecioPara(lista, linea)) {
        const LineaCotizacion& fuente = lista.Linea(*fila);
        OrigenPrecio origen;
        origen.fuente = OrigenPrecio::Fuente::OtraLinea;
        origen.medida = cotizacion::MedidaDeSeccion(fuente);
        origen.mismaMedida = origen.medida == medida;
        deLinea = std::pair{fuente.precio, origen};
        // Returning here spares the book a query, since nothing it holds could come before this
        // price.
        if (origen.mismaMedida) {
            return *deLinea;
        }
    }
    // A price of the same size comes first, the list's before the book's; then one of the same
    // shape.
    auto delLibro = PrecioDelLibro(linea);
    // This delLibro is the price just found and hides the member of the same name. If the list
    // only has a 20 mm bar's price and the book has one for the 10 mm bar being added, the book's
    // wins here.
    if (delLibro && delLibro->second.mismaMedida) {
        return *delLibro;
    }
    if (deLinea) {
        return *deLinea;
    }
    if (delLibro) {
        return *delLibro;
    }
    return {};
}

// Fills in the price and tests the line without touching the list, so the caller can look at the
// price and its origin before adding it. The price goes in before Admite, which thus judges the
// line as it would be added.
std::variant<CotizacionAbierta::LineaPreparada, cotizacion::Rechazo> CotizacionAbierta::Prepara(
    LineaCotizacion linea) {
    auto [precio, origen] = PrecioQueToma(linea);
    linea.precio = std::move(precio);
    if (const auto admitida = lista.Admite(linea); !admitida) {
        return *admitida.rechazo;
    }
    return LineaPreparada{std::move(linea), std::move(origen)};
}

// Expects a line that Prepara has just accepted for this same list: the result of adding is not
// looked at, and the origin is pushed in any case to keep both in step.
void CotizacionAbierta::Agrega(LineaPreparada preparada) {
    lista.Agrega(std::move(preparada.linea));
    origenes.push_back(std::move(preparada.origen));
    Cambio();
}

Resultado CotizacionAbierta::Agrega(LineaCotizacion linea) {
    auto preparada = Prepara(std::move(linea));
    if (const auto* rechazo = std::get_if<cotizacion::Rechazo>(&preparada)) {
        return *rechazo;
    }
    Agrega(std::get<LineaPreparada>(std::move(preparada)));
    return {};
}

bool CotizacionAbierta::Editable(Columna columna) {
    switch (columna) {
        case Columna::Piezas:
        case Columna::Precio:
        case Columna::Base:
        case Columna::Cortes:
        case Columna::PrecioCorte:
        case Columna::Descuento:
        case Columna::Nota:
            return true;
        default:
            return false;
    }
}

Resultado CotizacionAbierta::Fija(std::size_t fila, Columna columna, std::u16string_view texto,
                                  char16_t separador, char16_t agrupador) {
    // A copy, not a reference, because the setters below change the line in place and the end of
    // the method compares both states.
    const LineaCotizacion antes = lista.Linea(fila);
    Resultado resultado;
    switch (columna) {
        case Columna::Piezas:
            resultado = lista.FijaPiezas(fila, texto, separador);
            break;
        case Columna::Precio:
            resultado = lista.FijaPrecio(fila, texto, separador, agrupador);
            break;
        case Columna::Base: {
            // The text must match, letter for letter, what TextoBase writes for one of the bases
            // this line allows; any other text is refused with the list untouched.
            const auto bases = cotizacion::BasesDe(antes);
            const auto base = std::find_if(bases.begin(), bases.end(), [&](cotizacion::Base una) {
                return texto == cotizacion::TextoBase(una, lista.UnidadPeso());
            });
            if (base == bases.end()) {
                return cotizacion::Rechazo{cotizacion::Dato::Base, cotizacion::Motivo::SinLargo};
            }
            resultado = lista.FijaBase(fila, *base);
            // A price per kilogram means nothing per piece, so a real change of base empties it.
            // Choosing the same base again keeps it.
            if (resultado && *base != antes.base) {
                lista.FijaPrecio(fila, u"", separador);
            }
            break;
        }
        case Columna::Cortes:
            resultado = lista.FijaCortes(fila, texto, separador);
            break;
        case Columna::PrecioCorte:
            resultado = lista.FijaPrecioCorte(fila, texto, separador, agrupador);
            break;
        case Columna::Descuento:
            resultado = lista.FijaDescuento(fila, texto, separador);
            break;
        case Columna::Nota:
            // The length is tested before the note is set, so a note that is too long leaves the
            // old one in place.
            if (cotizacion::Caracteres(texto) > cotizacion::LargoNota) {
                return cotizacion::Rechazo{cotizacion::Dato::Nota,
                                           cotizacion::Motivo::DemasiadoLargo};
            }
            lista.FijaNota(fila, std::u16string(texto));
            break;
        default:
            break;
    }
    const LineaCotizacion& despues = lista.Linea(fila);
    // Entering the value a cell already has is accepted but doesn't count as a change.
    if (resultado && !(despues == antes)) {
        // A new price or base cuts the tie with the line or book the price came from, so its
        // warning goes away. Changing pieces, cuts or the note keeps it.
        if (despues.precio != antes.precio || despues.base != antes.base) {
            origenes[fila] = {};
        }
        Cambio();
    }
    return resultado;
}

void CotizacionAbierta::Quita(std::size_t fila) {
    // The line and its origin are copied before either is erased; afterwards the row would name
    // the next line.
    quitadas.push_back({fila, lista.Linea(fila), origenes[fila]});
    lista.Quita(fila);
    origenes.erase(origenes.begin() + static_cast<std::ptrdiff_t>(fila));
    Cambio();
}

std::optional<std::size_t> CotizacionAbierta::FilaDeLaQuitada() const {
    if (quitadas.empty()) {
        return std::nullopt;
    }
    // The row equals Cantidad() when the last line was removed: row 2 of three lines goes back at
    // 2, the end of the two left. The limit keeps the insertion inside the list.
    return std::min(quitadas.back().fila, lista.Cantidad());
}

// Brings back the last line removed, so repeated calls undo removals in reverse order. Returns the
// row it went to, the same one FilaDeLaQuitada announces, or nullopt if nothing was removed.
std::optional<std::size_t> CotizacionAbierta::DeshazQuitar() {
    if (quitadas.empty()) {
        return std::nullopt;
    }
    Quitada quitada = std::move(quitadas.back());
    quitadas.pop_back();
    const std::size_t fila = std::min(quitada.fila, lista.Cantidad());
    lista.Inserta(fila, std::move(quitada.linea));
    origenes.insert(origenes.begin() + static_cast<std::ptrdiff_t>(fila),
                    std::move(quitada.origen));
    Cambio();
    return fila;
}

void CotizacionAbierta::Sube(std::size_t fila) {
    // The first row can't go up, and a row past the end is ignored; neither counts as a change.
    if (fila > 0 && fila < lista.Cantidad()) {
        lista.Sube(fila);
        std::swap(origenes[fila - 1], origenes[fila]);
        Cambio();
    }
}

void CotizacionAbierta::Baja(std::size_t fila) {
    // Adding to the row rather than subtracting from the count keeps an empty list from wrapping
    // around below zero.
    if (fila + 1 < lista.Cantidad()) {
        lista.Baja(fila);
        std::swap(origenes[fila], origenes[fila + 1]);
        Cambio();
    }
}

// Changes the whole list without calling Cambio: each caller decides whether the result counts as
// modified.
void CotizacionAbierta::PonLista(cotizacion::Cotizacion otra) {
    // A removed line is put back as it was in the list it left.
    quitadas.clear();
    lista = std::move(otra);
    origenes.assign(lista.Cantidad(), {});
}

// Keeps the tie to the book, unlike the methods that open or start a quote, so the next save is
// still offered as a revision.
void CotizacionAbierta::Reemplaza(cotizacion::Cotizacion misma) {
    PonLista(std::move(misma));
    Cambio();
}

Resultado CotizacionAbierta::FijaDatos(cotizacion::DatosCotizacion datos) {
    // Refused data return before Cambio, so they don't mark the quote as modified.
    if (auto fijados = lista.FijaDatos(std::move(datos)); !fijados) {
        return fijados;
    }
    Cambio();
    return {};
}

CotizacionAbierta::Cliente CotizacionAbierta::ClienteDe(const cotizacion::DatosCotizacion& datos) {
    return {datos.cliente, datos.identificacionFiscal};
}

void CotizacionAbierta::Nueva(std::chrono::year_month_day hoy) {
    // The new quote inherits the weight unit of the one it replaces.
    cotizacion::Cotizacion nueva(lista.UnidadPeso());
    nueva.FijaDatos(Fechados({}, hoy));
    PonLista(std::move(nueva));
    delLibro.reset();
    clienteDelLibro.reset();
    modificada = false;
}

void CotizacionAbierta::AbreArchivo(cotizacion::Cotizacion leida, std::chrono::year_month_day hoy) {
    leida.FijaDatos(Fechados(leida.Datos(), hoy));
    PonLista(std::move(leida));
    delLibro.reset();
    clienteDelLibro.reset();
    // Taken after PonLista, so that it refers to the data of the quote just opened.
    const cotizacion::DatosCotizacion& datos = lista.Datos();
    if (libro && !datos.numero.empty()) {
        // A file saved from a quote of the book is that quote, as the revision it names.
        const auto revisiones = libro->Revisiones(datos.numero);
        if (const auto* delNumero = std::get_if<std::vector<libro::Revision>>(&revisiones);
            delNumero && !delNumero->empty()) {
            // A failed reading or a number the book doesn't have leaves delLibro empty, and the
            // quote will be saved as a new one by default.
            delLibro = EnLibro{datos.numero, datos.revision};
            clienteDelLibro = ClienteDe(datos);
        }
    }
    modificada = false;
}

void CotizacionAbierta::AbreDelLibro(const libro::Abierta& abierta, std::u16string numero) {
    cotizacion::Cotizacion leida = abierta.cotizacion;
    cotizacion::DatosCotizacion datos = leida.Datos();
    // The number and revision the book was asked for win over those inside the stored quote. The
    // number is copied here because it is moved into delLibro below.
    datos.numero = numero;
    datos.revision = abierta.revision;
    leida.FijaDatos(std::move(datos));
    PonLista(std::move(leida));
    delLibro = EnLibro{std::move(numero), abierta.revision};
    clienteDelLibro = ClienteDe(lista.Datos());
    modificada = false;
}

void CotizacionAbierta::Duplica(cotizacion::Cotizacion copia, std::chrono::year_month_day hoy) {
    cotizacion::DatosCotizacion datos = copia.Datos();
    datos.numero.clear();
    datos.revision = 0;
    datos.fecha = hoy;
    copia.FijaDatos(std::move(datos));
    PonLista(std::move(copia));
    delLibro.reset();
    clienteDelLibro.reset();
    // A copy exists nowhere yet, so it starts out as changed, unlike a quote just opened.
    Cambio();
}

ComoGuardar CotizacionAbierta::GuardadoPorOmision() const {
    return delLibro ? ComoGuardar::Revision : ComoGuardar::Nueva;
}

// Finds out what the user should be asked before saving over a quote of the book; a Consulta left
// as built means nothing. The client is compared first, which needs no access to the book.
libro::Resultado<Consulta> CotizacionAbierta::ConsultaAntesDeGuardar() {
    Consulta consulta;
    if (!libro || !delLibro) {
        return consulta;
    }
    consulta.numero = delLibro->numero;
    // Filling in the client of a quote that had neither name nor tax number is not a change of
    // client.
    if (clienteDelLibro && *clienteDelLibro != ClienteDe(lista.Datos()) &&
        !(clienteDelLibro->nombre.empty() && clienteDelLibro->identificacionFiscal.empty())) {
        consulta.tipo = Consulta::Tipo::OtroCliente;
        consulta.clienteAnterior = clienteDelLibro->nombre;
        return consulta;
    }
    auto revisiones = libro->Revisiones(delLibro->numero);
    if (auto* falla = std::get_if<libro::Falla>(&revisiones)) {
        return std::move(*falla);
    }
    const auto& delNumero = std::get<std::vector<libro::Revision>>(revisiones);
    const auto ultima = std::max_element(
        delNumero.begin(), delNumero.end(),
        [](const auto& una, const auto& otra) { return una.revision < otra.revision; });
    // A quote opened at revision 2 when the book's latest is 3 gives RevisionMasNueva with
    // revision 3; one that carries revision 0 gives NumeroDelArchivo. An empty list of revisions
    // raises no question.
    if (ultima != delNumero.end() && ultima->revision != delLibro->revision) {
        consulta.tipo = delLibro->revision == 0 ? Consulta::Tipo::NumeroDelArchivo
                                                : Consulta::Tipo::RevisionMasNueva;
        consulta.ultimaDelLibro = *ultima;
    }
    return consulta;
}

libro::Resultado<libro::Guardada> CotizacionAbierta::Guarda(ComoGuardar como,
                                                            std::chrono::year_month_day hoy,
                                                            const std::u16string& momento) {
    if (!libro) {
        return libro::Falla{libro::Falla::Tipo::Escritura,
                            u"El programa no tiene libro de cotizaciones."};
    }
    std::optional<std::u16string> numero;
    // Asking for a revision of a quote that isn't tied to the book saves it as a new one.
    if (como == ComoGuardar::Revision && delLibro) {
        numero = delLibro->numero;
    }
    // A save whose outcome was unknown is tried again with its key, so that the book finds it
    // rather than keeping it twice.
    if (!guardadoIncierto) {
        // The value of cambios is noted with the key, to tell later whether the quote was edited
        // between the attempts.
        guardadoIncierto = Intento{libro::NuevaClaveDeGuardado(), cambios};
    }
    auto guardada = libro->Guarda(lista, numero, hoy, momento, guardadoIncierto->clave);
    const auto* falla = std::get_if<libro::Falla>(&guardada);
    // The attempt is kept, so the next call repeats it with the same key.
    if (falla && falla->tipo == libro::Falla::Tipo::Incierta) {
        return guardada;
    }
    // Read before the attempt is dropped. Any definite outcome, a failure included, ends the key's
    // use, and the next save draws a new one.
    const std::uint64_t cambiosAlIntentar = guardadoIncierto->cambios;
    guardadoIncierto.reset();
    if (falla) {
        return guardada;
    }
    const libro::Guardada hecha = std::get<libro::Guardada>(guardada);
    cotizacion::DatosCotizacion datos = lista.Datos();
    datos.numero = hecha.numero;
    datos.revision = hecha.revision;
    // Goes straight to the list, not through this class's FijaDatos, because taking the number the
    // book gave is not an edit and must not look like one below.
    lista.FijaDatos(std::move(datos));
    delLibro = EnLibro{hecha.numero, hecha.revision};
    clienteDelLibro = ClienteDe(lista.Datos());
    libroResponde = true;
    // If the uncertain attempt noted 7 and edits have since brought cambios to 9, the book holds
    // the state at 7. The second call has a new key, the number just set in delLibro and the
    // current count, so it saves the edits. If it fails, the quote stays marked as modified.
    if (hecha.yaGuardada && cambios != cambiosAlIntentar) {
        // The book kept the quote as it was when the save whose outcome was unknown was tried;
        // what changed since goes in as its next revision.
        return Guarda(ComoGuardar::Revision, hoy, momento);
    }
    modificada = false;
    return guardada;
}

}  // namespace edicion
