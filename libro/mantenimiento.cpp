// The book's upkeep: reaching it, its version and upgrade, its backup, and the messages for
// what the database said.
#include <filesystem>

#include "libro/esquema.h"
#include "libro/filas.h"
#include "libro/libro.h"
#include "libro/texto.h"
#include "libro/uso.h"

namespace libro {
namespace {

std::u16string Detalle(const ErrorBase& error) {
    std::u16string detalle = DeUtf8(error.what());
    while (!detalle.empty() && (detalle.back() == u'\n' || detalle.back() == u' ')) {
        detalle.pop_back();
    }
    return detalle;
}

}  // namespace

Libro::Libro(Ubicacion ubicacion, Opciones opciones)
    : ubicacion(std::move(ubicacion)), opciones(opciones) {}

Libro::~Libro() = default;

std::u16string Libro::Descripcion() const {
    if (EnServidor()) {
        return u"PostgreSQL: " + DeUtf8(CadenaSinClave(ubicacion.servidor));
    }
    return u"SQLite: " + ubicacion.archivo.u16string();
}

Falla Libro::FallaDe(const ErrorBase& error) const {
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
                                             u"no se modificó."};
        case Causa::Escritura:
            return {Falla::Tipo::Escritura,
                    u"No se pudo escribir en " + donde + u": " + Detalle(error)};
        case Causa::SinTls:
            return {Falla::Tipo::SinTls,
                    u"La conexión con el servidor pide TLS (sslmode), y esta versión del "
                    u"programa se hizo sin TLS: use una conexión sin sslmode=require o la "
                    u"versión para Linux."};
        case Causa::Datos:
            break;
    }
    return {Falla::Tipo::Datos, u"El libro no tomó o no pudo leer un dato: " + Detalle(error)};
}

Resultado<Conexion*> Libro::Conecta(bool crea) {
    if (conexion) {
        return conexion.get();
    }
    try {
        if (EnServidor()) {
            conexion = AbrePostgres(ubicacion.servidor, opciones.espera);
        } else {
            if (!crea && !std::filesystem::exists(ubicacion.archivo)) {
                return nullptr;
            }
            conexion = AbreSqlite(ubicacion.archivo, crea, opciones.espera);
        }
    } catch (const ErrorBase& error) {
        return FallaDe(error);
    }
    return conexion.get();
}

Resultado<int> Libro::Version() {
    const auto conectado = Conecta(false);
    if (const auto* falla = std::get_if<Falla>(&conectado)) {
        return *falla;
    }
    Conexion* base = std::get<Conexion*>(conectado);
    if (base == nullptr) {
        return 0;
    }
    if (comprobado) {
        return VersionActual;
    }
    Resultado<int> version = 0;
    try {
        version = VersionDe(LeeContenido(*base));
    } catch (const ErrorBase& error) {
        version = FallaDe(error);
    }
    if (const auto* falla = std::get_if<Falla>(&version);
        falla && (falla->tipo == Falla::Tipo::Danado || falla->tipo == Falla::Tipo::NoEsLibro)) {
        // Opened again at the next use: the file may have been put right or replaced meanwhile.
        conexion.reset();
    }
    // A book of this version stays so for this program: another checks it no more. Saves check
    // it again inside their transaction.
    comprobado = std::holds_alternative<int>(version) && std::get<int>(version) == VersionActual;
    return version;
}

Resultado<int> Libro::VersionDe(const Contenido& contenido) const {
    const auto version = [](int numero) { return DeUtf8(std::to_string(numero)); };
    switch (contenido.tipo) {
        case Contenido::Vacio:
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

Resultado<Conexion*> Libro::Listo() {
    const auto version = Version();
    if (const auto* falla = std::get_if<Falla>(&version)) {
        return *falla;
    }
    return std::get<int>(version) == 0 ? nullptr : conexion.get();
}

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
        if (contenido.tipo != Contenido::Libro || contenido.version >= VersionActual) {
            const auto version = VersionDe(contenido);
            if (const auto* falla = std::get_if<Falla>(&version)) {
                return *falla;
            }
            return std::u16string();
        }
        std::u16string copia;
        if (!EnServidor()) {
            // The copy is made before the upgrade's transaction: a copy of the book as it is.
            auto archivo = ubicacion.archivo;
            archivo.replace_extension(".version-" + std::to_string(contenido.version) +
                                      ubicacion.archivo.extension().string());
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
        contenido = LeeContenido(*base);
        if (contenido.tipo == Contenido::Libro && contenido.version < VersionActual) {
            if (EnServidor()) {
                CopiaTablas(*base, contenido.version);
                copia = u"las tablas copia_v" + DeUtf8(std::to_string(contenido.version)) +
                        u"_… de la base de datos";
            }
            ActualizaEsquema(*base, contenido.version);
        }
        transaccion.Confirma();
        comprobado = false;
        return copia;
    } catch (const ErrorBase& error) {
        return FallaDe(error);
    }
}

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
    if (std::filesystem::equivalent(ubicacion.archivo, destino, ignorado)) {
        return Falla{Falla::Tipo::Escritura,
                     u"La copia de seguridad no puede ser el libro mismo: elija otro archivo."};
    }
    // The copy is written whole beside its place, then takes it: a file that was there, of any
    // kind, is replaced only by a finished copy.
    auto temporal = destino;
    temporal += ".tmp";
    try {
        std::filesystem::remove(temporal, ignorado);
        CopiaSqlite(*base, temporal);
        std::filesystem::rename(temporal, destino);
        return std::nullopt;
    } catch (const std::filesystem::filesystem_error& fallo) {
        std::filesystem::remove(temporal, ignorado);
        return Falla{Falla::Tipo::Escritura, u"No se pudo escribir la copia «" +
                                                 destino.u16string() + u"»: " +
                                                 DeUtf8(fallo.code().message())};
    } catch (const ErrorBase& error) {
        std::filesystem::remove(temporal, ignorado);
        const Falla falla = FallaDe(error);
        return Falla{falla.tipo, u"No se pudo escribir la copia «" + destino.u16string() + u"»: " +
                                     Detalle(error)};
    }
}

}  // namespace libro
