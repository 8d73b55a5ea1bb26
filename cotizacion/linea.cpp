/*
 * Turns a finished calculation into a quote line and back, and derives the texts, metres and price
 * bases a line offers. LineaDeCalculo and LineaDePerfil store typed numbers with a point as
 * decimal separator; DatosDeLinea and DatosPerfilDeLinea rebuild the calculation's input from the
 * line alone, and PesoDeLinea picks between them to weigh it. A line that holds perfil is a
 * profile whatever its forma says, so perfil is tested first. Where there is a length, it sits in
 * the third dimension slot, which MedidaDeSeccion and Metros rely on.
 */
#include "cotizacion/linea.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "calculo/tablas.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// The only nominal-size group a line's own pipe table has starts at its only row.
constexpr std::int32_t GrupoDeUnaFila[] = {0};
constexpr int FilaGramos = 1;  // "g" in the weight-unit table

// Millimetres as a text the calculation reads back as that very double: 21 significant figures
// lie closer to it than the extended type's own rounding, so reading does not round twice.
std::u16string MilimetrosExactos(double milimetros) {
    // Forty characters are enough for 21 digits with sign, point and exponent, so the error code
    // is not looked at. The output has a point in every locale, matching the separator
    // DatosPerfilDeLinea sets.
    std::array<char, 40> cifras{};
    const auto fin = std::to_chars(cifras.data(), cifras.data() + cifras.size(), milimetros,
                                   std::chars_format::general, 21)
                         .ptr;
    return {cifras.data(), fin};
}

// A dimension typed in a unit, in mm with at most three decimals ("25.399").
std::u16string EnMilimetros(const std::u16string& numero, int unidad) {
    const sistema::PrecisionExtendida precision;
    const auto valor = numeros::LeeNumero(numero, u'.');
    if (!valor) {
        // A text that does not read as a number is shown as it stands, without conversion.
        return numero;
    }
    std::u16string texto = numeros::MuestraNumero(
        *valor * numeros::FactorUnidad[static_cast<std::size_t>(unidad)], 0, 3, u'.');
    // Zeros are dropped only from the end, and the loop stops at the point: 50.800 becomes 50.8,
    // and 40.000 becomes "40." and then 40, keeping the zero of its whole part.
    while (texto.back() == u'0') {
        texto.pop_back();
    }
    if (texto.back() == u'.') {
        texto.pop_back();
    }
    return texto;
}

// Dimensions in mm joined as a size is written: "40 x 2 mm".
std::u16string Medida(const std::vector<std::u16string>& milimetros) {
    std::u16string texto;
    for (const std::u16string& valor : milimetros) {
        texto.append(texto.empty() ? u"" : u" x ").append(valor);
    }
    return texto + u" mm";
}

}  // namespace

// LineaDePerfil leaves forma at its default, so for a profile the name has to come from the
// profile's own type.
std::u16string_view NombreForma(const LineaCotizacion& linea) {
    if (linea.perfil) {
        return calculo::NombresPerfil[static_cast<std::size_t>(linea.perfil->tipo)];
    }
    return calculo::FormasNombre[static_cast<std::size_t>(linea.forma)];
}

// For the other shapes, the caption of the third dimension decides: only where it reads "Largo" is
// that slot a length.
bool TieneLargo(const LineaCotizacion& linea) {
    return linea.perfil ||
           calculo::FormasMedida3[static_cast<std::size_t>(linea.forma)] == u"Largo";
}

// A designation or a pipe's nominal size and schedule names the section by itself and is returned
// as stored; otherwise the dimensions the shape uses are converted to millimetres and joined.
std::u16string MedidaDeSeccion(const LineaCotizacion& linea) {
    std::vector<std::u16string> milimetros;
    if (linea.perfil) {
        const Perfil& perfil = *linea.perfil;
        if (!perfil.designacion.empty()) {
            return perfil.designacion;
        }
        using enum calculo::MedidaPerfil;
        const std::array<std::pair<calculo::MedidaPerfil, std::u16string>, 4> lados{{
            {H, EnMilimetros(linea.medidas[0], linea.unidades[0])},
            {B, EnMilimetros(linea.medidas[1], linea.unidades[1])},
            {S, EnMilimetros(perfil.espesores[0], perfil.unidadesEspesores[0])},
            {T, EnMilimetros(perfil.espesores[1], perfil.unidadesEspesores[1])},
        }};
        for (const auto& [medida, valor] : lados) {
            // Sides this type of profile lacks are held as "0" by LineaDePerfil and would
            // otherwise show up in the size.
            if (calculo::UsaMedida(perfil.tipo, medida)) {
                milimetros.push_back(valor);
            }
        }
        return Medida(milimetros);
    }
    if (linea.canio) {
        return linea.canio->nominal + u' ' + linea.canio->cedula;
    }
    // The length is what the pieces are cut to, not the section: a shape that has one leaves it
    // out; a ring, a disc or a sphere is sized by every dimension it has.
    const auto leyendas = calculo::LeyendasMedida(linea.forma);
    const std::size_t ranuras = TieneLargo(linea) ? 2 : 3;
    for (std::size_t ranura = 0; ranura < ranuras; ++ranura) {
        // An empty caption marks a slot the shape does not use.
        if (!leyendas[ranura].empty()) {
            milimetros.push_back(EnMilimetros(linea.medidas[ranura], linea.unidades[ranura]));
        }
    }
    return Medida(milimetros);
}

std::vector<Base> BasesDe(const LineaCotizacion& linea) {
    std::vector<Base> bases{Base::Peso, Base::Pieza};
    if (TieneLargo(linea)) {
        bases.push_back(Base::Metro);
    }
    return bases;
}

// Asks BasesDe, so the bases listed and the bases accepted cannot drift apart.
bool OfreceBase(const LineaCotizacion& linea, Base base) {
    const std::vector<Base> bases = BasesDe(linea);
    return std::find(bases.begin(), bases.end(), base) != bases.end();
}

// Gives nothing for a shape without a length, or when the length or the pieces do not read as
// numbers, so callers must test the result.
std::optional<long double> Metros(const LineaCotizacion& linea) {
    if (!TieneLargo(linea)) {
        return std::nullopt;
    }
    const sistema::PrecisionExtendida precision;
    const auto largo = numeros::LeeNumero(linea.medidas[2], u'.');
    const auto piezas = numeros::LeeNumero(linea.piezas, u'.');
    if (!largo || !piezas) {
        return std::nullopt;
    }
    const long double milimetros =
        *largo * numeros::FactorUnidad[static_cast<std::size_t>(linea.unidades[2])];
    // Three pieces of 2500 mm give 2500 / 1000 * 3 = 7.5 metres.
    return milimetros / 1000 * *piezas;
}

// Replaces every occurrence and checks nothing else; ConSeparador is the reverse step, for showing
// a stored number.
std::u16string ConPunto(std::u16string texto, char16_t separador) {
    std::replace(texto.begin(), texto.end(), separador, u'.');
    return texto;
}

std::u16string ConSeparador(std::u16string texto, char16_t separador) {
    std::replace(texto.begin(), texto.end(), u'.', separador);
    return texto;
}

// The weight is taken from peso and not worked out again, so it must be the result for these same
// datos. Material and pipe values are copied out of the tables by index, which lets DatosDeLinea
// rebuild the calculation later without the catalogue.
LineaCotizacion LineaDeCalculo(const calculo::DatosCalculo& datos, const calculo::Peso& peso,
                               const catalogos::TablasMateriales& materiales,
                               const catalogos::TablasCanios& canios) {
    const auto material = static_cast<std::size_t>(datos.material);
    LineaCotizacion linea;
    linea.material = {materiales.MatNombre[material], materiales.MatUNS[material],
                      materiales.MatWNr[material], datos.pesosEspecificos[material]};
    linea.forma = datos.forma;
    for (std::size_t ranura = 0; ranura < linea.medidas.size(); ++ranura) {
        linea.medidas[ranura] = ConPunto(datos.medidas[ranura], datos.separador);
    }
    linea.unidades = datos.unidades;
    if (datos.forma == calculo::FormaCanio) {
        // value() throws when no pipe row is chosen, so a pipe must come with a valid nominal size
        // and schedule.
        const std::size_t fila = calculo::FilaCanio(datos).value();
        linea.canio =
            Canio{canios.GrupoNombre[static_cast<std::size_t>(datos.nominal)],
                  canios.CanioCedula[fila], datos.diametrosExteriores[fila], datos.espesores[fila]};
    }
    linea.piezas = ConPunto(datos.cantidad, datos.separador);
    linea.gramos = peso.gramos;
    return linea;
}

// The pieces come as an argument and linea.piezas is not read, so the weight for another count can
// be asked without changing the line.
calculo::DatosCalculo DatosDeLinea(const LineaCotizacion& linea, const std::u16string& piezas) {
    calculo::DatosCalculo datos;
    datos.medidas = linea.medidas;
    datos.unidades = linea.unidades;
    datos.cantidad = piezas;
    datos.forma = linea.forma;
    datos.material = 0;
    // The line acts as a table of one material, hence index 0. This span and the pipe's two below
    // point into linea, which must outlive the returned data.
    datos.pesosEspecificos = std::span(&linea.material.pesoEspecifico, 1);
    if (linea.canio) {
        datos.nominal = 0;
        datos.cedula = 0;
        datos.grupoInicio = GrupoDeUnaFila;
        datos.diametrosExteriores = std::span(&linea.canio->diametroExterior, 1);
        datos.espesores = std::span(&linea.canio->espesor, 1);
    }
    datos.unidadPeso = FilaGramos;
    datos.separador = u'.';
    return datos;
}

LineaCotizacion LineaDePerfil(const calculo::DatosPerfil& datos, const calculo::PesoPerfil& peso,
                              Material material, std::u16string designacion) {
    using enum calculo::MedidaPerfil;
    LineaCotizacion linea;
    linea.material = std::move(material);
    const auto tecleada = [&](calculo::MedidaPerfil medida) {
        // A dimension the type does not use is stored as "0" whatever text its field held.
        return calculo::UsaMedida(datos.tipo, medida)
                   ? ConPunto(datos.medidas[medida], datos.separador)
                   : u"0";
    };
    linea.medidas = {tecleada(H), tecleada(B), ConPunto(datos.medidas[Largo], datos.separador)};
    linea.unidades = {datos.unidades[H], datos.unidades[B], datos.unidades[Largo]};
    Perfil perfil;
    perfil.tipo = datos.tipo;
    perfil.designacion = std::move(designacion);
    perfil.espesores = {tecleada(S), tecleada(T)};
    perfil.unidadesEspesores = {datos.unidades[S], datos.unidades[T]};
    for (std::size_t radio = 0; radio < perfil.radios.size(); ++radio) {
        const auto medida = static_cast<calculo::MedidaPerfil>(R1 + radio);
        // Radii come from the section the calculation worked with, not from the typed text; those
        // the type does not use are 0.
        perfil.radios[radio] = calculo::UsaMedida(datos.tipo, medida) ? peso.seccion[medida] : 0;
    }
    linea.perfil = std::move(perfil);
    linea.piezas = ConPunto(datos.cantidad, datos.separador);
    linea.gramos = peso.peso.gramos;
    return linea;
}

calculo::DatosPerfil DatosPerfilDeLinea(const LineaCotizacion& linea,
                                        const std::u16string& piezas) {
    using enum calculo::MedidaPerfil;
    // Throws when the line has no profile; PesoDeLinea tests for one before calling.
    const Perfil& perfil = linea.perfil.value();
    calculo::DatosPerfil datos;
    datos.tipo = perfil.tipo;
    // Undoes the slot layout of LineaDePerfil: H, B and the length are in the line, S and T in the
    // profile. Each unit must move with its dimension.
    datos.medidas[H] = linea.medidas[0];
    datos.medidas[B] = linea.medidas[1];
    datos.medidas[S] = perfil.espesores[0];
    datos.medidas[T] = perfil.espesores[1];
    datos.medidas[Largo] = linea.medidas[2];
    datos.unidades[H] = linea.unidades[0];
    datos.unidades[B] = linea.unidades[1];
    datos.unidades[S] = perfil.unidadesEspesores[0];
    datos.unidades[T] = perfil.unidadesEspesores[1];
    datos.unidades[Largo] = linea.unidades[2];
    for (std::size_t radio = 0; radio < perfil.radios.size(); ++radio) {
        // Radii are numbers in the line but texts in the calculation's input, so they are written
        // with enough digits to read back unchanged. Their units are not set here and keep the
        // default of DatosPerfil.
        datos.medidas[R1 + radio] = MilimetrosExactos(perfil.radios[radio]);
    }
    datos.cantidad = piezas;
    datos.pesoEspecifico = linea.material.pesoEspecifico;
    datos.unidadPeso = FilaGramos;
    datos.separador = u'.';
    return datos;
}

std::optional<calculo::Peso> PesoDeLinea(const LineaCotizacion& linea,
                                         const std::u16string& piezas) {
    if (!linea.perfil) {
        return calculo::CalculaPesoExacto(DatosDeLinea(linea, piezas), {});
    }
    const auto peso = calculo::CalculaPesoPerfil(DatosPerfilDeLinea(linea, piezas));
    // Any outcome other than a weight gives nothing; the calculation's reason is not passed on.
    if (const auto* pesado = std::get_if<calculo::PesoPerfil>(&peso)) {
        return pesado->peso;
    }
    return std::nullopt;
}

}  // namespace cotizacion
