// Amounts that fall exactly on half of the currency's minor unit round up whatever unit they came
// through: every length unit per metre (the inch, foot and yard by the distributor's 25.399,
// 304.794 and 914.382 mm), every weight unit per weight (the pound by 0.0022048), per piece, with
// cuts and a discount, in pesos without decimals and dinars with three. The binary values of
// those factors, and of some weights, lie just below their decimals; the amount must not.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "cotizacion/cotizacion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

// A line's terms, the list's weight unit and currency, and the amount's exact tie and count.
struct Empate {
    const char* nombre;
    LineaCotizacion linea;
    int unidadPeso;
    std::u16string moneda;
    const char* exacto;  // the amount before rounding, for the reader
    long double cuenta;
};

void PrintTo(const Empate& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << fila.exacto;
}

// A steel bar of `largo` in length unit `unidad`, `piezas` pieces, at `precio` a metre.
LineaCotizacion PorMetro(std::u16string largo, Unidad unidad, std::u16string precio,
                         std::u16string piezas = u"1") {
    LineaCotizacion linea = Linea(Acero304, BarraRedonda, {u"10", u"0", std::move(largo)},
                                  {mm, mm, unidad}, std::move(piezas));
    linea.precio = std::move(precio);
    linea.base = Base::Metro;
    return linea;
}

// A line of `gramos` at `precio` per unit of the list's weight unit.
LineaCotizacion PorPeso(double gramos, std::u16string precio) {
    LineaCotizacion linea = LineaDeGramos(gramos);
    linea.precio = std::move(precio);
    return linea;
}

// `linea` with cuts at a price and a discount.
LineaCotizacion Con(LineaCotizacion linea, std::u16string cortes, std::u16string precioCorte,
                    std::u16string descuento = u"0") {
    linea.cortes = std::move(cortes);
    linea.precioCorte = std::move(precioCorte);
    linea.descuento = std::move(descuento);
    return linea;
}

const Empate Empates[] = {
    {"MetroDeMilimetros", PorMetro(u"0.5", mm, u"10"), Kg, u"USD", "0.005", 1},
    {"MetroDeCentimetros", PorMetro(u"2.5", cm, u"0.2"), Kg, u"USD", "0.005", 1},
    {"MetroDeMetros", PorMetro(u"0.25", m, u"0.02"), Kg, u"USD", "0.005", 1},
    {"MetroDePulgadas", PorMetro(u"5", pulg, u"1000"), Kg, u"USD", "126.995", 12700},
    {"MetroDePies", PorMetro(u"250", pie, u"10"), Kg, u"USD", "761.985", 76199},
    {"MetroDeYardas", PorMetro(u"250", yarda, u"10"), Kg, u"USD", "2285.955", 228596},
    {"MetroDePiesEnPiezas", PorMetro(u"125", pie, u"10", u"2"), Kg, u"USD", "761.985", 76199},
    {"PorKilo", PorPeso(300, u"0.05"), Kg, u"USD", "0.015", 2},
    {"PorGramo", PorPeso(0.5, u"0.01"), g, u"USD", "0.005", 1},
    {"PorLibra", PorPeso(3125, u"0.5"), Libras, u"USD", "6.89 lb x 0.50 = 3.445", 345},
    {"PorPiezaConDescuento",
     [] {
         LineaCotizacion linea = Con(LineaDeGramos(1000, Cobre), u"0", u"", u"50");
         linea.piezas = u"3";
         linea.precio = u"1.05";
         linea.base = Base::Pieza;
         return linea;
     }(),
     Kg, u"USD", "3.15 less 50 % = 1.575", 158},
    {"SoloCortesConDescuento", Con(PorPeso(1000, u"0"), u"7", u"0.15", u"50"), Kg, u"USD",
     "1.05 less 50 % = 0.525", 53},
    {"PiesConCortes", Con(PorMetro(u"250", pie, u"10"), u"2", u"1.5"), Kg, u"USD", "761.985 + 3.00",
     76499},
    {"PiesConDescuento", Con(PorMetro(u"250", pie, u"20"), u"0", u"", u"50"), Kg, u"USD",
     "1523.97 less 50 % = 761.985", 76199},
    {"PesosChilenosPorKilo", PorPeso(1387.5, u"920"), Kg, u"CLP", "1276.5", 1277},
    {"PesosChilenosPorLibra", PorPeso(3125, u"50"), Libras, u"CLP", "344.5", 345},
    {"DinaresPorMetroDePies", PorMetro(u"250", pie, u"1"), Kg, u"KWD", "76.1985", 76199},
    {"DinaresPorLibra", PorPeso(312.5, u"0.5"), Libras, u"KWD", "0.3445", 345},
};

class EmpateExacto : public testing::TestWithParam<Empate> {};

TEST_P(EmpateExacto, ElMedioSeRedondeaHaciaArriba) {
    const Empate& fila = GetParam();
    Cotizacion cotizacion(fila.unidadPeso);
    DatosCotizacion datos;
    datos.moneda = fila.moneda;
    ASSERT_TRUE(cotizacion.FijaDatos(datos));
    ASSERT_TRUE(cotizacion.Agrega(fila.linea));
    EXPECT_EQ(cotizacion.Importe(0), fila.cuenta);
}

INSTANTIATE_TEST_SUITE_P(Tabla, EmpateExacto, testing::ValuesIn(Empates),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EmpateExacto, UnPrecioConvertidoDeUnidadTambien) {
    // 1,562.50 a pound is 1,562.50 x 0.0022048 = 3.445 a gram; 156.250 dinars, 0.3445.
    for (const auto& [moneda, porLibra, porGramo] :
         {std::tuple{u"USD", u"1562.5", u"3.45"}, {u"KWD", u"156.25", u"0.345"}}) {
        Cotizacion enLibras(Libras);
        DatosCotizacion datos;
        datos.moneda = moneda;
        ASSERT_TRUE(enLibras.FijaDatos(datos));
        ASSERT_TRUE(enLibras.Agrega(PorPeso(1000, porLibra)));
        const auto enGramos = std::get<Cotizacion>(enLibras.EnUnidad(g, Precios::Convertir));
        EXPECT_EQ(enGramos.Linea(0).precio, porGramo);
    }
}

}  // namespace
}  // namespace cotizacion
