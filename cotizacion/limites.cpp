/*
 * Checks the texts of a quote's header or of one of its lines against their maximum lengths and
 * words the refusal. Each RevisaLargos lays its fields out as a table of name, text and limit;
 * PrimeroLargo walks it in order and stops at the first one RevisaLargo refuses. Lengths are
 * counted by Caracteres, not by the string's size.
 */
#include "cotizacion/limites.h"

#include <initializer_list>

namespace cotizacion {
namespace {

// A text of the quote with its name as a sentence says it, and whether that name is plural.
struct Campo {
    std::u16string_view nombre;
    // Points into the quote or line being checked, so the table must not outlive it; it is
    // dereferenced without a test and must not be null.
    const std::u16string* texto;
    std::size_t maximo;
    bool plural = false;
};

// "6.000": a count with a point between thousands, as the program's Spanish messages write it.
std::u16string ConMiles(std::size_t numero) {
    std::u16string cifras;
    // Digits go in from the right: 6000 puts in three zeros, then the point when cifra is 3, then
    // the 6. The test for cifra 0 lets a count of zero still give "0".
    for (int cifra = 0; cifra == 0 || numero > 0; ++cifra) {
        if (cifra > 0 && cifra % 3 == 0) {
            cifras.insert(cifras.begin(), u'.');
        }
        cifras.insert(cifras.begin(), static_cast<char16_t>(u'0' + numero % 10));
        numero /= 10;
    }
    return cifras;
}

std::optional<std::u16string> PrimeroLargo(std::initializer_list<Campo> campos) {
    for (const Campo& campo : campos) {
        if (auto largo = RevisaLargo(campo.nombre, *campo.texto, campo.maximo, campo.plural)) {
            return largo;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::u16string> RevisaLargo(std::u16string_view nombre, std::u16string_view texto,
                                          std::size_t maximo, bool plural) {
    const std::size_t largo = Caracteres(texto);
    if (largo <= maximo) {
        return std::nullopt;
    }
    return std::u16string(nombre) + (plural ? u" tienen " : u" tiene ") + ConMiles(largo) +
           (plural ? u" caracteres, y admiten hasta " : u" caracteres, y admite hasta ") +
           ConMiles(maximo);
}

std::size_t Caracteres(std::u16string_view texto) {
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // A high half followed by a low half is skipped over as one character, while a half
        // without its partner counts as one by itself.
        const bool primeraMitad = texto[i] >= 0xD800 && texto[i] <= 0xDBFF;
        if (primeraMitad && i + 1 < texto.size() && texto[i + 1] >= 0xDC00 &&
            texto[i + 1] <= 0xDFFF) {
            ++i;
        }
        ++caracteres;
    }
    return caracteres;
}

// The order of the rows decides which field is named when several are too long.
std::optional<std::u16string> RevisaLargos(const DatosCotizacion& datos) {
    return PrimeroLargo({
        {u"el número", &datos.numero, LargoNumero},
        {u"el cliente", &datos.cliente, LargoCliente},
        {u"el CUIT / NIF / RFC", &datos.identificacionFiscal, LargoIdentificacionFiscal},
        {u"la atención", &datos.atencion, LargoAtencion},
        {u"el correo electrónico", &datos.correo, LargoCorreo},
        {u"la referencia del cliente", &datos.referenciaCliente, LargoReferencia},
        {u"el IVA", &datos.iva, LargoIva},
        {u"la condición de pago", &datos.condicionPago, LargoCondicionPago},
        {u"la entrega", &datos.entrega, LargoEntrega},
        {u"las observaciones", &datos.observaciones, LargoObservaciones, true},
    });
}

std::optional<std::u16string> RevisaLargos(const LineaCotizacion& linea) {
    // Stands in for the texts of a pipe or profile the line does not have: its length of zero
    // passes every limit, and PrimeroLargo still gets a valid pointer.
    static const std::u16string ninguno;
    const auto& canio = linea.canio;
    const auto& perfil = linea.perfil;
    return PrimeroLargo({
        {u"el material", &linea.material.nombre, LargoMaterial},
        {u"el UNS", &linea.material.uns, LargoUns},
        {u"el W.Nr.", &linea.material.wnr, LargoUns},
        {u"la medida 1", &linea.medidas[0], LargoMedidaTecleada},
        {u"la medida 2", &linea.medidas[1], LargoMedidaTecleada},
        {u"la medida 3", &linea.medidas[2], LargoMedidaTecleada},
        {u"la medida nominal", canio ? &canio->nominal : &ninguno, LargoDesignacion},
        {u"la cédula", canio ? &canio->cedula : &ninguno, LargoDesignacion},
        {u"la designación del perfil", perfil ? &perfil->designacion : &ninguno, LargoDesignacion},
        {u"la medida 4", perfil ? &perfil->espesores[0] : &ninguno, LargoMedidaTecleada},
        {u"la medida 5", perfil ? &perfil->espesores[1] : &ninguno, LargoMedidaTecleada},
        {u"la nota", &linea.nota, LargoNota},
    });
}

}  // namespace cotizacion
