// One line of a quote: what the calculation was given and the weight it gave, kept as they were
// when the line was added. Numbers typed by the user are kept as typed, with "." as the decimal
// separator whatever the user's is, so that a line reads alike under every regional setting.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "calculo/calculo.h"
#include "calculo/perfiles.h"
#include "catalogos/canios.h"
#include "catalogos/materiales.h"

namespace cotizacion {

// The material's catalogue row.
struct Material {
    std::u16string nombre;
    std::u16string uns;
    std::u16string wnr;
    double pesoEspecifico = 0;  // g/cm3
    bool operator==(const Material&) const = default;
};

// A standard pipe: the labels its lists showed and its catalogue row.
struct Canio {
    std::u16string nominal;
    std::u16string cedula;
    double diametroExterior = 0;  // mm
    double espesor = 0;           // mm
    bool operator==(const Canio&) const = default;
};

// A profile's own fields. Its h and b are the line's first two dimensions and its length the
// third; a kind whose width is its height keeps "0" as b.
struct Perfil {
    calculo::TipoPerfil tipo = calculo::TipoPerfil::CuadradoEnFrio;
    std::u16string designacion;  // the catalogue's size; empty for a typed one
    std::array<std::u16string, 2> espesores{u"0", u"0"};  // s and t as typed; t "0" where none
    std::array<int, 2> unidadesEspesores{};               // their length-unit rows
    std::array<double, 3> radios{};  // r1, r2, r3 in mm, as the weight used them; 0 where none
    bool operator==(const Perfil&) const = default;
};

// What a line's price is per: a unit of the list's weight unit, a piece, or a metre of length.
enum class Base { Peso, Pieza, Metro };

struct LineaCotizacion {
    Material material;
    int forma = calculo::FormaBarraRedonda;
    std::array<std::u16string, 3> medidas{u"0", u"0", u"0"};  // every slot, used or not
    std::array<int, 3> unidades{};                            // length-unit rows
    std::optional<Canio> canio;                               // standard pipe only
    std::optional<Perfil> perfil;                             // a profile; `forma` is then unused
    std::u16string piezas = u"1";
    double gramos = 0;      // the weight the calculation gave
    std::u16string precio;  // per `base`, with the currency's decimals; empty: no price
    Base base = Base::Peso;
    std::u16string cortes = u"0";     // saw cuts, a whole number
    std::u16string precioCorte;       // per cut, with the currency's decimals; empty: none
    std::u16string descuento = u"0";  // percent
    std::u16string nota;              // printed under the line's description
    bool operator==(const LineaCotizacion&) const = default;
};

// The name of the line's shape, or of its profile's kind.
std::u16string_view NombreForma(const LineaCotizacion& linea);

// Whether the line has a length, its third dimension, that a price per metre can go by: a
// profile, and the shapes whose third dimension is the length.
bool TieneLargo(const LineaCotizacion& linea);

// The bases a line's price can have: per weight and per piece, and per metre where its shape
// has a length.
std::vector<Base> BasesDe(const LineaCotizacion& linea);
// Whether `base` is one of them.
bool OfreceBase(const LineaCotizacion& linea, Base base);

// The size of the line's cross-section, what a price goes with besides the material and shape:
// a profile's catalogue size ("UPN 100") or its typed h x b x s x t, a pipe's nominal size and
// schedule, and otherwise the dimensions other than the length, in mm ("40 x 2 mm").
std::u16string MedidaDeSeccion(const LineaCotizacion& linea);

// The metres of the line's pieces: the length as typed, converted from its unit, times the
// pieces; nothing for a shape without a length.
std::optional<long double> Metros(const LineaCotizacion& linea);

// A number as typed with `separador`, kept with "."; and back. A text that LeeNumero reads with
// `separador` holds no other "." or `separador`, so the two are each other's inverse there.
std::u16string ConPunto(std::u16string texto, char16_t separador);
std::u16string ConSeparador(std::u16string texto, char16_t separador);

// The line of a calculation that weighed `peso`: the material's and the pipe's rows of the
// catalogues at the positions `datos` names, with the values the calculation read from them, and
// the numbers typed kept with ".". `datos` must be a calculation that weighed.
LineaCotizacion LineaDeCalculo(const calculo::DatosCalculo& datos, const calculo::Peso& peso,
                               const catalogos::TablasMateriales& materiales,
                               const catalogos::TablasCanios& canios);

// The calculation's inputs for a line with `piezas` pieces in place of its own; the line's
// numbers read with ".". With the line's own pieces it weighs what LineaDeCalculo was given.
calculo::DatosCalculo DatosDeLinea(const LineaCotizacion& linea, const std::u16string& piezas);

// The line of a profile that weighed `peso`, of `material`, whose size is the catalogue's
// `designacion` (empty for a typed size); the numbers typed kept with ".".
LineaCotizacion LineaDePerfil(const calculo::DatosPerfil& datos, const calculo::PesoPerfil& peso,
                              Material material, std::u16string designacion);

// A profile line's calculation with `piezas` pieces, its radii given in mm; with the line's own
// pieces it weighs what LineaDePerfil was given.
calculo::DatosPerfil DatosPerfilDeLinea(const LineaCotizacion& linea, const std::u16string& piezas);

// The line weighed again with `piezas` pieces, in grams: a profile as profiles are, any other
// line by the calculate action. Nothing when it does not weigh.
std::optional<calculo::Peso> PesoDeLinea(const LineaCotizacion& linea,
                                         const std::u16string& piezas);

}  // namespace cotizacion
