#include "calculo/perfiles.h"

#include <algorithm>
#include <cmath>

#include "calculo/formulas.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace calculo {
namespace {

constexpr long double Pi = 3.1415926535897932385L;

// The arctangent of a slope of at most 0.1 by its series, so that both platforms compute it with
// the same operations: the terms left out are below 10^-25.
long double ArcoTangente(long double pendiente) {
    const long double cuadrado = pendiente * pendiente;
    long double potencia = pendiente;
    long double suma = 0;
    for (int termino = 0; termino < 12; ++termino) {
        const long double sumando = potencia / (2 * termino + 1);
        suma = termino % 2 == 0 ? suma + sumando : suma - sumando;
        potencia = potencia * cuadrado;
    }
    return suma;
}

// The area a fillet of radius 1 fills in a corner whose faces meet at a right angle opened by
// the slope `pendiente` (90° plus its angle): cot(θ/2) − (π − θ)/2. With no slope, 1 − π/4.
long double FactorDeRedondeo(long double pendiente) {
    const long double tangenteMitad = pendiente / (1 + std::sqrt(1 + pendiente * pendiente));
    return (1 - tangenteMitad) / (1 + tangenteMitad) - Pi / 4 + ArcoTangente(pendiente) / 2;
}

// EN 10055: the slope of a tee's flange underside and web sides.
constexpr long double PendienteTe = 0.02L;

// DIN 1026-1: the inner faces of a UPN's flanges slope 8 % up to a height of 300 mm, 5 % above.
long double PendienteU(long double h) {
    return h <= 300 ? 0.08L : 0.05L;
}

// Where DIN 1026-1 measures a UPN's flange thickness t: up to 300 mm at half the width from the
// web's back, above at half the flange from the web's face, which is the flange's middle. The
// flange's area is its width from the web times its thickness at its middle.
long double AlaMediaU(long double h, long double s, long double t) {
    return h <= 300 ? t - PendienteU(h) * s / 2 : t;
}

// EN 10219-2's outer corner radius for the calculation of a cold-formed section's properties.
long double RadioExteriorEnFrio(long double pared) {
    if (pared <= 6) {
        return 2 * pared;
    }
    if (pared <= 10) {
        return 2.5L * pared;
    }
    return 3 * pared;
}

// EN 10056-1's root radius of an equal angle by its leg: each row's radius holds from its leg
// up to the next row's.
struct RaizAnguloIgual {
    double ala;
    double raiz;
};
constexpr std::array<RaizAnguloIgual, 14> RaicesAnguloIgual{{
    {0, 3.5},
    {30, 5},
    {40, 6},
    {45, 7},
    {60, 8},
    {65, 9},
    {80, 10},
    {90, 11},
    {100, 12},
    {120, 13},
    {130, 14},
    {150, 16},
    {160, 17},
    {180, 18},
}};

// EN 10056-1's root radius of an unequal angle by its pair of legs; a typed pair takes the
// radius of the nearest pair of the series.
struct RaizAnguloDesigual {
    double alaMayor;
    double alaMenor;
    double raiz;
};
constexpr std::array<RaizAnguloDesigual, 19> RaicesAnguloDesigual{{
    {30, 20, 4},   {40, 20, 4},   {40, 25, 4},   {45, 30, 4.5},  {50, 30, 5},
    {60, 30, 5},   {60, 40, 6},   {65, 50, 6},   {70, 50, 7},    {75, 50, 7},
    {80, 40, 7},   {80, 60, 8},   {100, 50, 8},  {100, 65, 10},  {100, 75, 10},
    {125, 75, 11}, {150, 75, 12}, {150, 90, 12}, {200, 100, 15},
}};

double RaizDeAnguloIgual(double ala) {
    const auto fila = std::find_if(RaicesAnguloIgual.rbegin(), RaicesAnguloIgual.rend(),
                                   [ala](const RaizAnguloIgual& raiz) { return raiz.ala <= ala; });
    return fila == RaicesAnguloIgual.rend() ? RaicesAnguloIgual.front().raiz : fila->raiz;
}

double RaizDeAnguloDesigual(double alaMayor, double alaMenor) {
    const auto distancia = [&](const RaizAnguloDesigual& fila) {
        return std::abs(fila.alaMayor - alaMayor) + std::abs(fila.alaMenor - alaMenor);
    };
    return std::ranges::min(RaicesAnguloDesigual, {}, distancia).raiz;
}

// DIN 1026-1's toe radius of a UPN, and EN 10055's of a tee's flange: half the flange, rounded
// up to half a millimetre.
double BordeDeAla(double ala) {
    return std::ceil(ala) / 2;
}

// EN 10055's radius of a tee web's toes: a quarter of the flange, to the nearest half
// millimetre, and a quarter that lies halfway to the whole millimetre (1.25 to 1, 1.75 to 2).
double BordeDeAlma(double ala) {
    return std::nearbyint(ala / 2) / 2;
}

// A kind without a width of its own has its height as its width.
Seccion ConAncho(TipoPerfil tipo, Seccion seccion) {
    if (!UsaMedida(tipo, B)) {
        seccion[B] = seccion[H];
    }
    return seccion;
}

// Where the underside of a tee's flange meets a side of its web: x from the web's axis, y from
// the web's toe. The flange's underside and the web's sides slope 2 %, thicker towards the
// joint; t is measured a quarter of the width from the toe, s at half the height.
struct UnionDeTe {
    long double x;
    long double y;
};
UnionDeTe UneTe(long double h, long double b, long double s, long double t) {
    const long double p = PendienteTe;
    const long double x = (s / 2 + p * (h / 2 - t - p * b / 4)) / (1 - p * p);
    return {x, h - t - p * (b / 4 - x)};
}

// The checks of a section's dimensions, in the order the window reports them. A fillet takes
// its radius along each face it meets (its corner opens at 90° or a little more, where it takes
// a little less), and the fillets that share a face fit in its length, reaching at most to the
// face's far end.
std::optional<FallaSeccion> Revisa(TipoPerfil tipo, const Seccion& m) {
    for (std::size_t medida = H; medida < CantMedidasSeccion; ++medida) {
        if (!UsaMedida(tipo, static_cast<MedidaPerfil>(medida))) {
            continue;
        }
        const bool radio = medida >= R1;
        if (!std::isfinite(m[medida]) || (radio ? m[medida] < 0 : m[medida] <= 0)) {
            return FallaSeccion::MedidaNoPositiva;
        }
    }
    const long double h = m[H], b = m[B], s = m[S], t = m[T];
    const long double r1 = m[R1], r2 = m[R2], r3 = m[R3];
    bool espesorCabe = true;
    bool radiosCaben = true;
    switch (tipo) {
        case TipoPerfil::CuadradoEnFrio:
        case TipoPerfil::CuadradoEnCaliente:
        case TipoPerfil::RectangularEnFrio:
        case TipoPerfil::RectangularEnCaliente: {
            const long double lado = std::min(h, b);
            espesorCabe = 2 * s < lado;
            // Each corner's arc fits in the smaller side, outside, and in the hollow's, inside;
            // the inner corner is no rounder than the outer, and the wall across the corner,
            // √2·T − (ro − ri)(√2 − 1), does not go below 0.
            radiosCaben = 2 * r1 <= lado && 2 * r2 <= lado - 2 * s && r2 <= r1 &&
                          (r1 - r2) * (std::sqrt(2.0L) - 1) <= s * std::sqrt(2.0L);
            break;
        }
        case TipoPerfil::AnguloIgual:
        case TipoPerfil::AnguloDesigual:
            espesorCabe = s < std::min(h, b);
            // A toe rounds a leg's end, as long as the thickness; each leg's inner face, the leg
            // less the thickness, holds the root and a toe.
            radiosCaben = r2 <= s && r1 + r2 <= std::min(h, b) - s;
            break;
        case TipoPerfil::Te: {
            // The sloped web and flange keep some thickness at their toes, and meet inside the
            // flange's width and above the web's toe.
            const UnionDeTe junta = UneTe(h, b, s, t);
            const long double alaEnElBorde = t - PendienteTe * b / 4;
            const long double medioAlmaEnElBorde = s / 2 - PendienteTe * h / 2;
            espesorCabe = s < b && t < h && medioAlmaEnElBorde > 0 && alaEnElBorde > 0 &&
                          junta.x < b / 2 && junta.y > 0;
            // A flange's end holds its toe; the flange's underside, from its end to the web, the
            // root and that toe; the web's end its two toes; a side of the web, from its toe to
            // the flange, the root and the web's toe.
            radiosCaben = r2 <= alaEnElBorde && r1 + r2 <= b / 2 - junta.x &&
                          r3 <= medioAlmaEnElBorde && r1 + r3 <= junta.y;
            break;
        }
        case TipoPerfil::U: {
            // The sloped flanges keep some thickness at their toes, and leave some web between
            // them at its face.
            const long double media = AlaMediaU(h, s, t);
            const long double alaEnElBorde = media - PendienteU(h) * (b - s) / 2;
            const long double alaEnElAlma = media + PendienteU(h) * (b - s) / 2;
            espesorCabe = s < b && 2 * t < h && alaEnElBorde > 0 && 2 * alaEnElAlma < h;
            // A flange's end holds its toe; the flange's inner face, the flange less s, the root
            // and the toe; the web's face between the flanges the two roots.
            radiosCaben = r2 <= alaEnElBorde && r1 + r2 <= b - s && 2 * r1 <= h - 2 * alaEnElAlma;
            break;
        }
    }
    if (!espesorCabe) {
        return FallaSeccion::EspesorNoCabe;
    }
    if (!radiosCaben) {
        return FallaSeccion::RadioNoCabe;
    }
    return std::nullopt;
}

long double Area(TipoPerfil tipo, const Seccion& m) {
    const long double h = m[H], b = m[B], s = m[S], t = m[T];
    const long double r1 = m[R1], r2 = m[R2], r3 = m[R3];
    const long double recto = FactorDeRedondeo(0);
    switch (tipo) {
        case TipoPerfil::CuadradoEnFrio:
        case TipoPerfil::CuadradoEnCaliente:
        case TipoPerfil::RectangularEnFrio:
        case TipoPerfil::RectangularEnCaliente:
            // EN 10210-2 and EN 10219-2: A = 2T(B + H − 2T) − (4 − π)(ro² − ri²).
            return 2 * s * (h + b - 2 * s) - 4 * recto * (r1 * r1 - r2 * r2);
        case TipoPerfil::AnguloIgual:
        case TipoPerfil::AnguloDesigual:
            // EN 10056-1: A = t(a + b − t) + (1 − π/4)(r1² − 2 r2²).
            return s * (h + b - s) + recto * (r1 * r1 - 2 * r2 * r2);
        case TipoPerfil::Te: {
            // EN 10055: the outline with its sloped underside and web sides, to their joint.
            const long double p = PendienteTe;
            const auto [xi, yi] = UneTe(h, b, s, t);
            const long double sinRedondeos = b * t + s * yi + p * yi * (yi - h) - p * xi * xi;
            // The root opens by both slopes, each toe by one.
            const long double raiz = FactorDeRedondeo(2 * p / (1 - p * p));
            const long double borde = FactorDeRedondeo(p);
            return sinRedondeos + 2 * raiz * r1 * r1 - 2 * borde * (r2 * r2 + r3 * r3);
        }
        case TipoPerfil::U: {
            // The flanges' inner faces slope, so the root and toe corners open beyond a right
            // angle.
            const long double ala = (b - s) * AlaMediaU(h, s, t);
            return h * s + 2 * ala + 2 * FactorDeRedondeo(PendienteU(h)) * (r1 * r1 - r2 * r2);
        }
    }
    return 0;
}

// Ends the calculation with the reason it has no weight.
struct Falla {
    FallaPerfil falla;
};

double Lee(const DatosPerfil& datos, std::size_t medida) {
    const auto numero = numeros::LeeNumero(datos.medidas[medida], datos.separador);
    const auto unidad = datos.unidades[medida];
    if (!numero || unidad < 0 || unidad >= numeros::CantUnidades) {
        throw Falla{{FallaPerfil::Motivo::NoEsNumero, static_cast<MedidaPerfil>(medida)}};
    }
    try {
        return numeros::GuardaDouble(*numero * numeros::FactorUnidad[unidad]);
    } catch (const numeros::ErrorDeCalculo&) {
        throw Falla{{FallaPerfil::Motivo::Desborde, static_cast<MedidaPerfil>(medida)}};
    }
}

// The section's typed h, b, s and t in mm, with the radii the standard gives them.
Seccion LeeLadosConRadiosDeNorma(const DatosPerfil& datos) {
    Seccion seccion{};
    for (const std::size_t medida : {H, B, S, T}) {
        if (UsaMedida(datos.tipo, static_cast<MedidaPerfil>(medida))) {
            seccion[medida] = Lee(datos, medida);
        }
    }
    return ConRadiosDeNorma(datos.tipo, ConAncho(datos.tipo, seccion));
}

// The section the window describes, in mm: its typed dimensions, and its radii as typed or,
// where left empty, as the standard gives them.
Seccion LeeSeccion(const DatosPerfil& datos) {
    Seccion seccion = LeeLadosConRadiosDeNorma(datos);
    for (const std::size_t radio : {R1, R2, R3}) {
        const bool vacio = datos.medidas[radio].find_first_not_of(u' ') == std::u16string::npos;
        if (UsaMedida(datos.tipo, static_cast<MedidaPerfil>(radio)) && !vacio) {
            seccion[radio] = Lee(datos, radio);
        }
    }
    return seccion;
}

}  // namespace

std::array<std::u16string_view, CantMedidasPerfil> LeyendasPerfil(TipoPerfil tipo) {
    switch (tipo) {
        case TipoPerfil::CuadradoEnFrio:
        case TipoPerfil::CuadradoEnCaliente:
            return {u"Lado (h)",
                    u"",
                    u"Pared (T)",
                    u"",
                    u"Radio exterior (ro)",
                    u"Radio interior (ri)",
                    u"",
                    u"Largo"};
        case TipoPerfil::RectangularEnFrio:
        case TipoPerfil::RectangularEnCaliente:
            return {u"Alto (h)",
                    u"Ancho (b)",
                    u"Pared (T)",
                    u"",
                    u"Radio exterior (ro)",
                    u"Radio interior (ri)",
                    u"",
                    u"Largo"};
        case TipoPerfil::AnguloIgual:
            return {u"Ala (a)",
                    u"",
                    u"Espesor (t)",
                    u"",
                    u"Radio de raíz (r1)",
                    u"Radio de borde (r2)",
                    u"",
                    u"Largo"};
        case TipoPerfil::AnguloDesigual:
            return {u"Ala mayor (a)",
                    u"Ala menor (b)",
                    u"Espesor (t)",
                    u"",
                    u"Radio de raíz (r1)",
                    u"Radio de borde (r2)",
                    u"",
                    u"Largo"};
        case TipoPerfil::Te:
            return {u"Alto (h)",
                    u"Ancho (b)",
                    u"Alma (s)",
                    u"Ala (t)",
                    u"Radio de raíz (r1)",
                    u"Radio de borde del ala (r2)",
                    u"Radio de borde del alma (r3)",
                    u"Largo"};
        case TipoPerfil::U:
            return {u"Alto (h)",           u"Ancho (b)",           u"Alma (s)", u"Ala (t)",
                    u"Radio de raíz (r1)", u"Radio de borde (r2)", u"",         u"Largo"};
    }
    return {};
}

bool UsaMedida(TipoPerfil tipo, MedidaPerfil medida) {
    return !LeyendasPerfil(tipo).at(medida).empty();
}

Seccion ConRadiosDeNorma(TipoPerfil tipo, Seccion seccion) {
    const sistema::PrecisionExtendida precision;
    const double s = seccion[S];
    const double t = seccion[T];
    switch (tipo) {
        case TipoPerfil::CuadradoEnFrio:
        case TipoPerfil::RectangularEnFrio: {
            const long double exterior = RadioExteriorEnFrio(s);
            seccion[R1] = static_cast<double>(exterior);
            seccion[R2] = static_cast<double>(exterior - s);
            break;
        }
        case TipoPerfil::CuadradoEnCaliente:
        case TipoPerfil::RectangularEnCaliente:
            seccion[R1] = static_cast<double>(1.5L * s);
            seccion[R2] = s;
            break;
        case TipoPerfil::AnguloIgual:
            seccion[R1] = RaizDeAnguloIgual(seccion[H]);
            seccion[R2] = seccion[R1] / 2;
            break;
        case TipoPerfil::AnguloDesigual:
            seccion[R1] = RaizDeAnguloDesigual(std::max(seccion[H], seccion[B]),
                                               std::min(seccion[H], seccion[B]));
            seccion[R2] = seccion[R1] / 2;
            break;
        case TipoPerfil::Te:
            seccion[R1] = t;
            seccion[R2] = BordeDeAla(t);
            seccion[R3] = BordeDeAlma(t);
            break;
        case TipoPerfil::U:
            seccion[R1] = t;
            seccion[R2] = BordeDeAla(t);
            break;
    }
    return seccion;
}

std::optional<Seccion> SeccionConRadiosDeNorma(const DatosPerfil& datos) {
    const sistema::PrecisionExtendida precision;
    try {
        return LeeLadosConRadiosDeNorma(datos);
    } catch (const Falla&) {
        return std::nullopt;
    }
}

std::variant<long double, FallaSeccion> AreaSeccion(TipoPerfil tipo, Seccion seccion) {
    const sistema::PrecisionExtendida precision;
    seccion = ConAncho(tipo, seccion);
    if (const auto falla = Revisa(tipo, seccion)) {
        return *falla;
    }
    return Area(tipo, seccion);
}

std::variant<PesoPerfil, FallaPerfil> CalculaPesoPerfil(const DatosPerfil& datos) {
    const sistema::PrecisionExtendida precision;
    try {
        const Seccion seccion = LeeSeccion(datos);
        const double largo = Lee(datos, Largo);
        const auto cantidad = numeros::LeeNumero(datos.cantidad, datos.separador);
        if (!cantidad) {
            return FallaPerfil{FallaPerfil::Motivo::NoEsNumero, std::nullopt};
        }
        const auto area = AreaSeccion(datos.tipo, seccion);
        if (const auto* falla = std::get_if<FallaSeccion>(&area)) {
            return FallaPerfil{FallaPerfil::Motivo::Seccion, std::nullopt, *falla};
        }
        const double gramos = PesoDeSeccion(std::get<long double>(area), largo,
                                            numeros::GuardaDouble(*cantidad), datos.pesoEspecifico);
        const auto enUnidad = GramosEnUnidad(gramos, datos.unidadPeso);
        if (!enUnidad) {
            return FallaPerfil{FallaPerfil::Motivo::Desborde, std::nullopt};
        }
        return PesoPerfil{{gramos, *enUnidad}, seccion, std::get<long double>(area)};
    } catch (const Falla& falla) {
        return falla.falla;
    } catch (const numeros::ErrorDeCalculo&) {
        return FallaPerfil{FallaPerfil::Motivo::Desborde, std::nullopt};
    }
}

}  // namespace calculo
