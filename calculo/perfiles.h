// Profiles: square and rectangular hollow sections, angles, tees and channels. The exact area of
// a cross-section with its corner, root and toe radii, the radii the standards give a typed size,
// and the weight of a profile as the profiles window describes it, in the extended arithmetic of
// the other formulas.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calculo/calculo.h"

namespace calculo {

// A profile's kind. A hollow section's kind says how it was finished, which sets its radii.
enum class TipoPerfil {
    CuadradoEnFrio,
    CuadradoEnCaliente,
    RectangularEnFrio,
    RectangularEnCaliente,
    AnguloIgual,
    AnguloDesigual,
    Te,
    U,
};
inline constexpr int CantTiposPerfil = 8;

// The kinds as the profiles window lists them and a catalogue section or a quote line names them.
inline constexpr std::array<std::u16string_view, CantTiposPerfil> NombresPerfil{
    u"Tubo cuadrado, conformado en frío",
    u"Tubo cuadrado, acabado en caliente",
    u"Tubo rectangular, conformado en frío",
    u"Tubo rectangular, acabado en caliente",
    u"Ángulo de alas iguales",
    u"Ángulo de alas desiguales",
    u"Perfil T",
    u"Perfil U (UPN)",
};

// A cross-section's dimensions in the order the window shows them, then the profile's length.
// h is the height (a hollow section's larger side, an angle's longer leg), b the width, s the
// wall, an angle's thickness or a web, t a flange; r1 the outer corner or the root, r2 the inner
// corner or the flanges' toes, r3 the toes of a tee's web.
enum MedidaPerfil : std::size_t { H, B, S, T, R1, R2, R3, Largo };
inline constexpr std::size_t CantMedidasSeccion = 7;
inline constexpr std::size_t CantMedidasPerfil = 8;

// Millimetres, indexed by MedidaPerfil up to R3.
using Seccion = std::array<double, CantMedidasSeccion>;

// The captions of a kind's dimensions, by MedidaPerfil; empty where the kind does not use one
// (a square's or an equal angle's width is its height).
std::array<std::u16string_view, CantMedidasPerfil> LeyendasPerfil(TipoPerfil tipo);
bool UsaMedida(TipoPerfil tipo, MedidaPerfil medida);

// The radii the kind's standard gives the section's h, b, s and t (in mm): EN 10219-2's and
// EN 10210-2's for the calculation of hollow sections, EN 10056-1's, EN 10055's and
// DIN 1026-1's series for angles, tees and channels.
Seccion ConRadiosDeNorma(TipoPerfil tipo, Seccion seccion);

// Why a section has no area.
enum class FallaSeccion {
    MedidaNoPositiva,  // a side, wall or flange is not above 0, or a radius is below 0
    EspesorNoCabe,     // a wall, thickness, web or flange leaves no room inside its sides
    RadioNoCabe,       // a radius is larger than the section leaves room for, or a hollow
                       // section's inner corner is rounder than its outer
};

// The cross-section's area in mm², with its radii as the standard's own area formula takes them.
// A kind without a width of its own takes its height as the width.
std::variant<long double, FallaSeccion> AreaSeccion(TipoPerfil tipo, Seccion seccion);

// What the profiles window holds: the texts of the dimensions with a length unit row each, an
// empty radius standing for the standard's, the piece count, the material's specific weight
// and the weight unit row.
struct DatosPerfil {
    TipoPerfil tipo = TipoPerfil::CuadradoEnFrio;
    std::array<std::u16string, CantMedidasPerfil> medidas;
    std::array<int, CantMedidasPerfil> unidades{};
    std::u16string cantidad = u"1";
    double pesoEspecifico = 0;  // g/cm3
    int unidadPeso = 0;
    char16_t separador = u'.';
};

// The section the window's h, b, s and t describe, in mm, with the radii its kind's standard
// gives it (ConRadiosDeNorma); nothing while one of them does not read as a number in its unit.
// The radii typed in `datos` are not read: this is what an empty radius stands for.
std::optional<Seccion> SeccionConRadiosDeNorma(const DatosPerfil& datos);

// Why a profile has no weight: a text that is not a number (in `medida`, or the piece count
// when `medida` is none), a value beyond a double, or a section with no area.
struct FallaPerfil {
    enum class Motivo { NoEsNumero, Desborde, Seccion } motivo;
    std::optional<MedidaPerfil> medida;
    FallaSeccion seccion{};
};

struct PesoPerfil {
    Peso peso;
    Seccion seccion;   // in mm, with the radii the weight was worked out with
    long double area;  // mm²
};

// The weight of the profile's pieces: the section's area times the length, the pieces and the
// specific weight, in grams and in the chosen unit. Never throws.
std::variant<PesoPerfil, FallaPerfil> CalculaPesoPerfil(const DatosPerfil& datos);

}  // namespace calculo
