// The book's upkeep: reaching it, its version and upgrade, its backup, and the messages for
// what the database said.
#include <chrono>
#include <filesystem>

#include "libro/esquema.h"
#include "libro/filas.h"
#include "libro/libro.h"
#include "libro/texto.h"
#include "libro/uso.h"

namespace libro {
namespace {

// Messages from libpq end in a newline, which would break the sentence this text is set into. Line
// ends and spaces are cut from the end only, so "timeout \n" becomes "timeout", and a text made
// only of them comes back empty.
std::u16string Detalle(const ErrorBase& error) {
    std::u16string detalle = DeUtf8(error.what());
    while (!detalle.empty() && (detalle.back() == u'\n' || detalle.back() == u' ')) {
        detalle.pop_back();
    }
    return detalle;
}

// "17/12/2026" for a file's time.
std::u16string DiaDe(std::filesystem::file_time_type momento) {
    // The file clock may count from another epoch than the system clock, so the time is carried
    // over as a distance from now: a file written two hours ago gives minus two hours, added to
    // the system's present time. The two clocks are read one after the other, a difference too
    // small to matter for a day.
    const auto enSistema = std::chrono::system_clock::now() +
                           std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               momento - std::filesystem::file_time_type::clock::now());
    // Flooring to whole days gives the calendar day in UTC, not in the desk's time zone.
    const std::chrono::year_month_day dia{std::chrono::floor<std::chrono::days>(enSistema)};
    // Pads to two digits: 7 gets one '0' in front and gives "07", while 12 gets none and stays
    // "12".
    const auto dos = [](unsigned numero) {
        return DeUtf8(std::string(numero < 10 ? 1 : 0, '0').append(std::to_string(numero)));
    };
    return dos(static_cast<unsigned>(dia.day())) + u'/' + dos(static_cast<unsigned>(dia.month())) +
           u'/' + DeUtf8(std::to_string(static_cast<int>(dia.year())));
}

}  // namespace

// Nothing is opened here. The first call that goes through Conecta opens the book, so a wrong path
// or an absent server shows up as a Falla there and not while constructing.
Libro::Libro(Ubicacion ubicacion, Opciones opciones)
    : ubicacion(std::move(ubicacion)), opciones(opciones) {}

Libro::~Libro() = default;

std::u16string Libro::Descripcion() const {
    if (EnServidor()) {
        return u"PostgreSQL: " + DeUtf8(CadenaSinClave(ubicacion.servidor));
    }
    return u"SQLite: " + ubicacion.archivo.u16string();
}

// Gives the closing advice for the messages about a damaged or emptied book. It names the newest
// copy found on disk or, if there is none, the file names to look for. The disk is read anew at
// each call, through the overloads that take an error code, so a folder that can't be read is
// passed over instead of throwing while another failure is being told.
std::u16string Libro::DondeHayCopia() const {
    namespace fs = std::filesystem;
    const std::u16string nombre = ubicacion.archivo.stem().u16string();
    const std::u16string extension = ubicacion.archivo.extension().u16string();
    std::optional<fs::path> ultima;
    fs::file_time_type cuando;
    // Keeps the newest candidate seen so far. A path that is missing, is not a regular file or has
    // zero bytes is skipped, since it could restore nothing. On equal times the first one found
    // stays. The value of cuando means something only once ultima is set.
    const auto considera = [&](const fs::path& ruta) {
        std::error_code error;
        const auto momento = fs::last_write_time(ruta, error);
        if (!error && fs::is_regular_file(ruta, error) && fs::file_size(ruta, error) > 0 &&
            !error && (!ultima || momento > cuando)) {
            ultima = ruta;
            cuando = momento;
        }
    };
    if (!ultimaCopia.empty()) {
        considera(ultimaCopia);
    }
    // The upgrades' copies ("libro.version-3.sqlite") and the book window's backups
    // ("libro-2026-12-17.sqlite"), beside the book and beside the last backup of this run.
    for (const fs::path& carpeta : {ubicacion.archivo.parent_path(), ultimaCopia.parent_path()}) {
        std::error_code error;
        // A book given by a bare file name has an empty parent path, which the iterator would not
        // open, so "." stands for it.
        for (fs::directory_iterator entrada(carpeta.empty() ? fs::path(".") : carpeta, error), fin;
             !error && entrada != fin; entrada.increment(error)) {
            const std::u16string otro = entrada->path().filename().u16string();
            // Only the start and the end of the name are compared, not the date or number between
            // them. For "libro.sqlite", an unfinished "libro-2026-12-17.sqlite.tmp" fails the test
            // on its ending and is not offered as a copy.
            if ((otro.starts_with(nombre + u".version-") || otro.starts_with(nombre + u"-")) &&
                otro.ends_with(extension)) {
                considera(entrada->path());
            }
        }
        // Without a backup in this run the second folder is empty and would be read as ".", so the
        // current directory would be searched though it may have nothing to do with the book.
        if (ultimaCopia.empty()) {
            break;
        }
    }
    if (ultima) {
        return u"La última copia que se conoce es «" + ultima->u16string() + u"», del " +
               DiaDe(cuando) + u": póngala en su lugar, o una más reciente si la tiene.";
    }
    return u"Ponga en su lugar la última copia de seguridad del libro: el archivo «" + nombre +
           u"-AAAA-MM-DD" + extension +
           u"» que guardó «Copia de seguridad…» en la ventana del libro, o el «" + nombre +
           u".version-N" + extension + u"» que queda junto al libro al actualizarlo.";
}

// For damage found by RevisaIntegridad, which knows what SQLite reported and quotes it. FallaDe
// has its own text for Causa::Danado, where the file may not be a book at all.
Falla Libro::FallaDanado(const std::u16string& detalle) const {
    return {Falla::Tipo::Danado, u"El libro «" + ubicacion.archivo.u16string() +
                                     u"» está dañado (SQLite dice: «" + detalle +
                                     u"»); no se escribió nada en él. " + DondeHayCopia()};
}

// Turns a database error into the message the user reads. The flag guardando changes only the text
// for Incierta. The switch has no default: Datos leaves it for the last return, and so would a
// cause added later without a case of its own.
Falla Libro::FallaDe(const ErrorBase& error, bool guardando) const {
    const std::u16string donde = EnServidor()
                                     ? u"el libro del servidor"
                                     : u"el libro «" + ubicacion.archivo.u16string() + u"»";
    switch (error.causa) {
        case Causa::Conexion:
            return {Falla::Tipo::Conexion,
                    u"No se pudo conectar con el servidor del libro: " + Detalle(error)};
        case Causa::Ocupado:
            return {Falla::Tipo::Ocupado,
                    u"Otro puesto estuvo guardando en " + donde +
                        u" más tiempo del que se espera; no se guardó nada. Pruebe de nuevo."};
        case Causa::Danado:
            return {Falla::Tipo::Danado, u"El archivo «" + ubicacion.archivo.u16string() +
                                             u"» no es un libro de cotizaciones o está dañado; "
                                             u"no se modificó. " +
                                             DondeHayCopia()};
        case Causa::Escritura:
            return {Falla::Tipo::Escritura,
                    u"No se pudo escribir en " + donde + u": " + Detalle(error)};
        case Causa::SinTls:
            return {Falla::Tipo::SinTls,
                    u"La conexión con el servidor pide TLS (sslmode), y esta versión del "
                    u"programa se hizo sin TLS: use una conexión sin sslmode=require o la "
                    u"versión para Linux."};
        // The commit may or may not have been kept, so the text can't say that nothing was saved.
        // With guardando it promises that saving again makes no duplicate, so only a caller whose
        // save can be repeated without doubling may pass true.
        case Causa::Incierta: {
            const std::u16string como =
                (EnServidor() ? u"se perdió la conexión con el servidor del libro"
                              : u"falló la escritura de " + donde) +
                u" mientras se confirmaba (" + Detalle(error) + u").";
            if (guardando) {
                return {Falla::Tipo::Incierta,
                        u"No se sabe si la cotización quedó guardada: " + como +
                            u" Guárdela de nuevo cuando el libro responda: si ya había quedado "
                            u"guardada, no se guarda dos veces."};
            }
            return {Falla::Tipo::Incierta, u"No se sabe si el cambio quedó en el libro: " + como +
                                               u" Vuelva a hacerlo cuando el libro responda."};
        }
        case Causa::Datos:
            break;
    }
    return {Falla::Tipo::Datos, u"El libro no tomó o no pudo leer un dato: " + Detalle(error)};
}

// Everything learned about the open book is dropped together, because it holds for that connection
// only. With identidad gone, the next book opened is accepted as the book. Pointers handed out
// earlier by Conecta or Listo are dead after this. ultimaCopia stays, since it speaks of the disk.
void Libro::Cierra() {
    conexion.reset();
    comprobado = false;
    revisado = false;
    creado = false;
    identidad.reset();
    archivoAbierto.reset();
}

// Has three outcomes: a Falla, a null pointer when the SQLite file is absent and crea is false, or
// a connection that Libro still owns. It says nothing about what the book contains, which Version
// checks. An open connection is tested for replacement before it is handed out again.
Resultado<Conexion*> Libro::Conecta(bool crea) {
    // archivoAbierto is set only for SQLite, so a book on a server skips this test.
    if (conexion && archivoAbierto) {
        // A file deleted, moved or replaced under the program: the next use opens what is there.
        const auto ahora = IdentidadDe(ubicacion.archivo);
        if (ahora != archivoAbierto) {
            Cierra();
            const std::u16string libro = u"El libro «" + ubicacion.archivo.u16string() + u"» ";
            if (!ahora) {
                return Falla{Falla::Tipo::Cambiado,
                             libro +
                                 u"ya no está en su lugar: se borró o se movió mientras el "
                                 u"programa lo usaba, y no se escribió nada. Si lo movió, "
                                 u"vuelva a ponerlo en su lugar; si no, la próxima cotización "
                                 u"que guarde empieza allí un libro nuevo."};
            }
            return Falla{Falla::Tipo::Cambiado,
                         libro +
                             u"cambió en el disco: otro archivo tomó su lugar mientras el "
                             u"programa lo usaba. Se abrió el que está ahora, y no se escribió "
                             u"nada: vuelva a intentarlo; la numeración sigue la de ese "
                             u"archivo."};
        }
    }
    // Another book copied over the same file leaves the file's identity as it was, so the test
    // above passes. The mark inside the file tells them apart. Closing first makes the next use
    // open the book that is there now.
    if (conexion && identidad && OtroEnElArchivo()) {
        Cierra();
        return OtroLibro();
    }
    if (conexion) {
        return conexion.get();
    }
    try {
        if (EnServidor()) {
            conexion = AbrePostgres(ubicacion.servidor, opciones.espera);
        } else {
            // Only where there is no file is a new book made.
            const bool existe = std::filesystem::exists(ubicacion.archivo);
            // Reading must not leave an empty file behind. The null pointer reaches Version, which
            // answers 0, no book yet.
            if (!crea && !existe) {
                return nullptr;
            }
            conexion = AbreSqlite(ubicacion.archivo, crea, opciones.espera);
            // Opening with crea makes the file, so existe has to be asked before it. VersionDe
            // relies on creado to tell a new file without tables from an old one that lost them.
            creado = !existe;
            archivoAbierto = IdentidadDe(ubicacion.archivo);
        }
    } catch (const ErrorBase& error) {
        return FallaDe(error);
    }
    return conexion.get();
}

// The number returned is either 0, no book yet, or VersionActual, a book ready for use. Every
// other state, an older or newer book included, comes back as a Falla. Conecta runs first even for
// a book already checked, so a replaced file is still noticed.
Resultado<int> Libro::Version() {
    const auto conectado = Conecta(false);
    if (const auto* falla = std::get_if<Falla>(&conectado)) {
        return *falla;
    }
    Conexion* base = std::get<Conexion*>(conectado);
    if (base == nullptr) {
        return 0;
    }
    // Saves reading the contents again. Cierra and Actualiza clear the flag, so it does not
    // outlive the connection or the schema it was set for.
    if (comprobado) {
        return VersionActual;
    }
    Resultado<int> version = 0;
    try {
        const Contenido contenido = LeeContenido(*base);
        version = VersionDe(contenido);
        // The identity is compared only for contents already accepted, so a more exact failure
        // from VersionDe is not covered by Cambiado.
        if (std::holds_alternative<int>(version)) {
            if (auto falla = RevisaIdentidad(contenido)) {
                version = *falla;
            }
        }
    } catch (const ErrorBase& error) {
        version = FallaDe(error);
    }
    // Other failures keep the connection: after Antiguo, Actualiza can go on with it, and after
    // Ocupado the next call simply tries again.
    if (const auto* falla = std::get_if<Falla>(&version);
        falla && (falla->tipo == Falla::Tipo::Danado || falla->tipo == Falla::Tipo::NoEsLibro ||
                  falla->tipo == Falla::Tipo::Cambiado)) {
        // Opened again at the next use: the file may have been put right or replaced meanwhile.
        Cierra();
    }
    // A book of this version stays so for this program: another checks it no more. Writes check
    // it again inside their transaction.
    comprobado = std::holds_alternative<int>(version) && std::get<int>(version) == VersionActual;
    return version;
}

// Judges contents already read and changes nothing. Were VersionActual 4, a book of version 3
// would give Antiguo, one of 5 VersionNueva, and one of 4 would return 4.
Resultado<int> Libro::VersionDe(const Contenido& contenido) const {
    const auto version = [](int numero) { return DeUtf8(std::to_string(numero)); };
    switch (contenido.tipo) {
        case Contenido::Vacio:
            if (EnServidor()) {
                // A known identity means this program has already seen the book's tables here, so
                // their absence is a loss. Without one, an empty database is simply where a new
                // book will go.
                if (identidad) {
                    return Falla{Falla::Tipo::Danado,
                                 u"La base de datos del servidor ya no tiene las tablas del libro "
                                 u"que el programa abrió; no se escribió nada. Quien administra el "
                                 u"servidor puede restaurar su última copia (pg_restore)."};
                }
                return 0;
            }
            // An SQLite file without tables is a new book only when this program just made it:
            // an existing file emptied would otherwise start the numbering again.
            if (identidad || !creado) {
                return Falla{
                    Falla::Tipo::Danado,
                    u"El archivo del libro «" + ubicacion.archivo.u16string() + u"» está vacío" +
                        (identidad ? u": se vació mientras el programa lo usaba" : u"") +
                        u". No se escribió nada en él, para no empezar de nuevo la "
                        u"numeración. " +
                        DondeHayCopia() + u" Para empezar un libro nuevo, borre el archivo vacío."};
            }
            return 0;
        case Contenido::Ajeno:
            return Falla{Falla::Tipo::NoEsLibro,
                         EnServidor() ? u"La base de datos del servidor tiene otras tablas y no es "
                                        u"un libro de cotizaciones; no se modificó."
                                      : u"El archivo «" + ubicacion.archivo.u16string() +
                                            u"» no es un libro de cotizaciones; no se modificó."};
        case Contenido::Libro:
            break;
    }
    if (contenido.version < VersionActual) {
        return Falla{Falla::Tipo::Antiguo,
                     u"El libro es de la versión " + version(contenido.version) +
                         u" y este programa usa la versión " + version(VersionActual) +
                         u": hay que actualizarlo, después de guardar una copia."};
    }
    if (contenido.version > VersionActual) {
        return Falla{Falla::Tipo::VersionNueva,
                     u"El libro es de la versión " + version(contenido.version) +
                         u", de un programa más nuevo, y este programa usa la versión " +
                         version(VersionActual) + u"; no se modificó."};
    }
    return VersionActual;
}

// The first book seen on a connection sets the identity, and later reads are held against it.
// Contents that are not a book pass without setting it, as they have none to compare.
std::optional<Falla> Libro::RevisaIdentidad(const Contenido& contenido) {
    if (contenido.tipo != Contenido::Libro) {
        return std::nullopt;
    }
    if (!identidad) {
        identidad = contenido.identidad;
        return std::nullopt;
    }
    // SQLite answers from its cache for a file written over in place that looks unchanged to
    // it: the file's own header says which book it holds.
    if (*identidad == contenido.identidad && !OtroEnElArchivo()) {
        return std::nullopt;
    }
    return OtroLibro();
}

// Compares the mark in the file with the one worked out from the known identity. It answers false
// when there is nothing to compare: a server, no identity yet, no connection or no mark found.
bool Libro::OtroEnElArchivo() const {
    if (EnServidor() || !identidad || !conexion) {
        return false;
    }
    const auto marca = MarcaEnElArchivo(*conexion);
    return marca && *marca != MarcaDeIdentidad(*identidad);
}

// Only builds the message and closes nothing. Conecta closes before calling it, and Version closes
// on seeing Cambiado. A new caller has to do the same, or the old connection stays in use.
Falla Libro::OtroLibro() const {
    return Falla{Falla::Tipo::Cambiado,
                 (EnServidor() ? u"El libro del servidor"
                               : u"El libro «" + ubicacion.archivo.u16string() + u"»") +
                     u" es ahora otro libro: se reemplazó mientras el programa lo usaba. Se "
                     u"abrió el que está ahora, y no se escribió nada: vuelva a intentarlo; la "
                     u"numeración sigue la de ese libro."};
}

// Runs at most one successful check per connection, as quick_check goes through the file and takes
// longer as the book grows. When damage is found the connection is closed, so base is dead and the
// caller must return without touching it.
std::optional<Falla> Libro::RevisaIntegridad(Conexion& base) {
    if (EnServidor() || revisado || creado) {
        return std::nullopt;
    }
    try {
        const auto filas = base.Ejecuta("PRAGMA quick_check");
        // A sound book answers with a single row, "ok". Otherwise the rows describe problems, and
        // only the first is quoted.
        if (filas.size() == 1 && filas[0].at(0) == "ok") {
            revisado = true;
            return std::nullopt;
        }
        const Falla falla =
            FallaDanado(filas.empty() ? std::u16string() : DeUtf8(filas[0].at(0).value_or("")));
        Cierra();
        return falla;
    } catch (const ErrorBase& error) {
        // A lock or a failed read proves no damage. The connection stays open and revisado stays
        // false, so the next call checks again.
        if (error.causa != Causa::Danado) {
            return FallaDe(error);
        }
        const Falla falla = FallaDanado(Detalle(error));
        Cierra();
        return falla;
    }
}

Resultado<Conexion*> Libro::Listo() {
    const auto version = Version();
    if (const auto* falla = std::get_if<Falla>(&version)) {
        return *falla;
    }
    // A version of 0 gives null even when a connection is open, as with an empty database on the
    // server: callers see a book that is not there yet.
    return std::get<int>(version) == 0 ? nullptr : conexion.get();
}

// Returns where the old book was kept, or an empty text when there was nothing to upgrade. The
// order matters: integrity, copy, transaction, second reading, upgrade. A failure before the
// commit is reported as a Falla.
Resultado<std::u16string> Libro::Actualiza() {
    const auto conectado = Conecta(false);
    if (const auto* falla = std::get_if<Falla>(&conectado)) {
        return *falla;
    }
    Conexion* base = std::get<Conexion*>(conectado);
    if (base == nullptr) {
        return std::u16string();
    }
    try {
        Contenido contenido = LeeContenido(*base);
        // Anything but an older book ends here. VersionDe supplies the failure for a foreign,
        // emptied or newer one, and a current one gives the empty text.
        if (contenido.tipo != Contenido::Libro || contenido.version >= VersionActual) {
            const auto version = VersionDe(contenido);
            if (const auto* falla = std::get_if<Falla>(&version)) {
                return *falla;
            }
            return std::u16string();
        }
        // Checked before copying, since a copy of a damaged book would be no way back from the
        // upgrade.
        if (auto falla = RevisaIntegridad(*base)) {
            return *falla;
        }
        std::u16string copia;
        if (!EnServidor()) {
            // The copy is made before the upgrade's transaction: a copy of the book as it is.
            auto archivo = ubicacion.archivo;
            // From "libro.sqlite" at version 3 this makes "libro.version-3.sqlite".
            archivo.replace_extension(".version-" + std::to_string(contenido.version) +
                                      ubicacion.archivo.extension().string());
            // A copy from an earlier attempt is kept: the names go on to
            // "libro.version-3-2.sqlite", then "libro.version-3-3.sqlite", until one is free.
            for (int otra = 2; std::filesystem::exists(archivo); ++otra) {
                archivo.replace_filename(ubicacion.archivo.stem().string() + ".version-" +
                                         std::to_string(contenido.version) + "-" +
                                         std::to_string(otra) +
                                         ubicacion.archivo.extension().string());
            }
            CopiaSqlite(*base, archivo);
            copia = archivo.u16string();
        }
        Transaccion transaccion(*base);
        // Another desk may have upgraded the book since the first reading. Only what is read
        // inside the transaction decides, so the same step is not applied twice.
        contenido = LeeContenido(*base);
        if (contenido.tipo == Contenido::Libro && contenido.version < VersionActual) {
            if (EnServidor()) {
                // On a server the copy is made of tables in the same transaction, so the copy and
                // the upgrade are kept together or not at all.
                CopiaTablas(*base, contenido.version);
                copia = u"las tablas copia_v" + DeUtf8(std::to_string(contenido.version)) +
                        u"_… de la base de datos";
            }
            ActualizaEsquema(*base, contenido.version);
        }
        transaccion.Confirma();
        // The book now has its identity, which the next check takes.
        comprobado = false;
        // An identity taken before the upgrade could differ from the book's present one and make
        // it look like another book.
        identidad.reset();
        return copia;
    } catch (const ErrorBase& error) {
        return FallaDe(error);
    }
}

// Going through Listo means that only a book of the current version is copied: an older, foreign
// or replaced one returns its failure instead. No value means that the copy is in place.
std::optional<Falla> Libro::CopiaDeSeguridad(const std::filesystem::path& destino) {
    if (EnServidor()) {
        return Falla{Falla::Tipo::Datos,
                     u"Un libro en un servidor se respalda en el servidor (pg_dump); el "
                     u"programa copia solo libros en un archivo."};
    }
    const auto listo = Listo();
    if (const auto* falla = std::get_if<Falla>(&listo)) {
        return *falla;
    }
    Conexion* base = std::get<Conexion*>(listo);
    if (base == nullptr) {
        return Falla{Falla::Tipo::NoEsta,
                     u"Todavía no hay libro que copiar: se crea al guardar la primera "
                     u"cotización."};
    }
    std::error_code ignorado;
    // Compares the files themselves, so another spelling of the path or a link to the book is
    // caught too. A destination that does not exist yet gives an error, which is ignored, and
    // false.
    if (std::filesystem::equivalent(ubicacion.archivo, destino, ignorado)) {
        return Falla{Falla::Tipo::Escritura,
                     u"La copia de seguridad no puede ser el libro mismo: elija otro archivo."};
    }
    // The copy is written whole beside its place, then takes it: a file that was there, of any
    // kind, is replaced only by a finished copy.
    auto temporal = destino;
    // Adds to the whole name, as in "libro-2026-12-17.sqlite.tmp". The temporary file shares the
    // destination's folder, so the rename need not cross file systems, where it would fail.
    temporal += ".tmp";
    try {
        // Clears what an interrupted attempt may have left. Usually there is nothing to remove, so
        // the error is ignored.
        std::filesystem::remove(temporal, ignorado);
        CopiaSqlite(*base, temporal);
        std::filesystem::rename(temporal, destino);
        // Set only after the rename, so DondeHayCopia starts from a finished copy.
        ultimaCopia = destino;
        return std::nullopt;
    } catch (const std::filesystem::filesystem_error& fallo) {
        std::filesystem::remove(temporal, ignorado);
        return Falla{Falla::Tipo::Escritura, u"No se pudo escribir la copia «" +
                                                 destino.u16string() + u"»: " +
                                                 DeUtf8(fallo.code().message())};
    } catch (const ErrorBase& error) {
        std::filesystem::remove(temporal, ignorado);
        // Only the kind is taken from FallaDe: its text speaks of the book, while what failed here
        // is the copy.
        const Falla falla = FallaDe(error);
        return Falla{falla.tipo, u"No se pudo escribir la copia «" + destino.u16string() + u"»: " +
                                     Detalle(error)};
    }
}

}  // namespace libro
