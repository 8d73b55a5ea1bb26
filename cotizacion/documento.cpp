#include "cotizacion/documento.h"

#include <algorithm>
#include <array>

#include "calculo/perfiles.h"
#include "cotizacion/textos.h"
#include "numeros/decimal.h"
#include "numeros/numeros.h"

namespace cotizacion {
namespace {

// Which of a profile line's radii (r1, r2, r3) the document shows: none for a catalogue size;
// for a typed one those its kind uses that differ from the standard's for its section, or all
// of them should the section not read.
std::array<bool, 3> RadiosTecleados(const LineaCotizacion& linea) {
    std::array<bool, 3> tecleados{};
    if (!linea.perfil || !linea.perfil->designacion.empty()) {
        return tecleados;
    }
    const Perfil& perfil = *linea.perfil;
    const auto norma = calculo::SeccionConRadiosDeNorma(DatosPerfilDeLinea(linea, linea.piezas));
    for (std::size_t radio = 0; radio < tecleados.size(); ++radio) {
        const auto medida = static_cast<calculo::MedidaPerfil>(calculo::R1 + radio);
        tecleados[radio] = calculo::UsaMedida(perfil.tipo, medida) &&
                           (!norma || (*norma)[medida] != perfil.radios[radio]);
    }
    return tecleados;
}

// Spaces and dots trimmed off both ends, which Windows drops from a name or refuses.
std::u16string_view Recortado(std::u16string_view texto) {
    const auto sobra = [](char16_t letra) { return letra == u' ' || letra == u'.'; };
    while (!texto.empty() && sobra(texto.front())) {
        texto.remove_prefix(1);
    }
    while (!texto.empty() && sobra(texto.back())) {
        texto.remove_suffix(1);
    }
    return texto;
}

// A text as part of a file name: the separators of folders and of a drive ("/", "\", "|")
// become "-", quotes "'", the other characters Windows refuses (": * ? < >"), line ends, tabs
// and other control characters a space, runs of spaces one, both ends trimmed.
std::u16string ParaNombre(std::u16string_view texto) {
    std::u16string nombre;
    for (const char16_t letra : texto) {
        char16_t queda = letra;
        if (letra == u'/' || letra == u'\\' || letra == u'|') {
            queda = u'-';
        } else if (letra == u'"') {
            queda = u'\'';
        } else if (letra < 0x20 || letra == 0x7F || (letra >= 0x80 && letra < 0xA0) ||
                   std::u16string_view(u":*?<>").find(letra) != std::u16string_view::npos) {
            queda = u' ';
        }
        if (queda == u' ' && (nombre.empty() || nombre.back() == u' ')) {
            continue;
        }
        nombre += queda;
    }
    return std::u16string(Recortado(nombre));
}

// The names Windows keeps for its devices, with or without an extension: "CON", "LPT1".
bool EsNombreDeDispositivo(std::u16string_view nombre) {
    std::u16string mayusculas(nombre);
    std::ranges::transform(mayusculas, mayusculas.begin(), [](char16_t letra) {
        return letra >= u'a' && letra <= u'z' ? static_cast<char16_t>(letra - u'a' + u'A') : letra;
    });
    for (const std::u16string_view reservado : {u"CON", u"PRN", u"AUX", u"NUL"}) {
        if (mayusculas == reservado) {
            return true;
        }
    }
    return mayusculas.size() == 4 &&
           (mayusculas.starts_with(u"COM") || mayusculas.starts_with(u"LPT")) &&
           mayusculas[3] >= u'1' && mayusculas[3] <= u'9';
}

}  // namespace

std::u16string TextoMetros(long double metros, char16_t separador) {
    std::u16string texto = numeros::MuestraNumero(metros, 0, 3, separador);
    const auto ultima = texto.find_last_not_of(u'0');
    if (texto.find(separador) != std::u16string::npos && ultima != std::u16string::npos) {
        texto.erase(texto[ultima] == separador ? ultima : ultima + 1);
    }
    return texto;
}

std::u16string MetrosPorPrecio(const LineaCotizacion& linea, char16_t separador,
                               char16_t agrupador) {
    const auto metros = Metros(linea);
    if (linea.base != Base::Metro || linea.precio.empty() || !metros) {
        return {};
    }
    // The price keeps the currency's decimals as the line holds them.
    const std::size_t punto = linea.precio.find(u'.');
    const int decimales =
        punto == std::u16string::npos ? 0 : static_cast<int>(linea.precio.size() - punto - 1);
    const auto precio = numeros::Decimal::Lee(linea.precio, u'.');
    return TextoMetros(*metros, separador) + u" m × " +
           (precio ? precio->Texto(decimales, separador, agrupador)
                   : ConSeparador(linea.precio, separador));
}

std::u16string MedidasEnDocumento(const LineaCotizacion& linea, char16_t separador) {
    return TextoMedidas(linea, separador, RadiosTecleados(linea));
}

std::u16string NombreDeArchivo(const DatosCotizacion& datos, std::u16string_view extension) {
    if (extension.starts_with(u'.')) {
        extension.remove_prefix(1);
    }
    const std::u16string numero = ParaNombre(datos.numero);
    const std::u16string cliente = ParaNombre(datos.cliente);
    std::u16string nombre;
    if (cliente.empty()) {
        nombre = numero.empty() ? u"cotizacion" : numero;
    } else {
        nombre = (numero.empty() ? u"Cotización" : numero) + u' ' + cliente;
    }
    const std::size_t largo =
        LargoMaximoNombre - std::min(LargoMaximoNombre / 2, extension.size() + 1);
    if (nombre.size() > largo) {
        // Not between the two halves of a character beyond the first 65,536.
        const bool partido = nombre[largo] >= 0xDC00 && nombre[largo] < 0xE000;
        nombre.resize(partido ? largo - 1 : largo);
        nombre = Recortado(nombre);
    }
    if (EsNombreDeDispositivo(nombre)) {
        nombre = u"Cotización " + nombre;
    }
    return nombre.append(u".").append(extension);
}

std::u16string AsuntoDeCorreo(const DatosCotizacion& datos, const DatosVendedor& vendedor) {
    std::u16string asunto = u"Cotización";
    if (!datos.numero.empty()) {
        asunto.append(u" ").append(datos.numero);
    }
    if (!vendedor.empresa.empty()) {
        asunto.append(u" — ").append(vendedor.empresa);
    }
    return asunto;
}

std::u16string CuerpoDeCorreo(const DatosCotizacion& datos, const DatosVendedor& vendedor) {
    std::u16string cuerpo =
        datos.atencion.empty() ? u"Estimados:" : u"Estimado/a " + datos.atencion + u":";
    cuerpo.append(u"\n\nAdjuntamos la cotización");
    if (!datos.numero.empty()) {
        cuerpo.append(u" ").append(datos.numero);
    }
    if (!datos.referenciaCliente.empty()) {
        cuerpo.append(u" (su referencia: ").append(datos.referenciaCliente).append(u")");
    }
    if (datos.fecha.ok()) {
        cuerpo.append(u", válida hasta el ").append(FechaEnPalabras(datos.ValidaHasta()));
    }
    cuerpo.append(u".\n\nQuedamos a su disposición por cualquier consulta.\n\nSaludos cordiales,");
    for (const std::u16string* firma : {&vendedor.nombreVendedor, &vendedor.empresa}) {
        if (!firma->empty()) {
            cuerpo.append(u"\n").append(*firma);
        }
    }
    return cuerpo.append(u"\n");
}

}  // namespace cotizacion
