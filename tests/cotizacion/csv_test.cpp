// The quote saved as CSV: the text written for each regional setting, every list read back
// exactly whichever setting wrote it, and files the program did not write or that were damaged
// refused at their first unreadable line.
#include "cotizacion/csv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

// Every kind of line: a pipe, texts with the separators, quotes and a formula sign, numbers
// with exponents, every unit, negative pieces, a price and none.
Cotizacion Variada(int unidadPeso) {
    Cotizacion cotizacion(unidadPeso);
    cotizacion.Agrega(LineaDeCanio(Acero304, u"6"));
    Material raro{u"Aleación; \"especial\", 70/30", u"=C71500", u"'2.0882", 8.94};
    cotizacion.Agrega(Linea(raro, Tubo, {u"2", u"0.125", u"1e1"}, {pulg, pulg, pie}, u"-3"));
    cotizacion.Agrega(Linea(Cobre, Esfera, {u".5", u"0", u"0"}, {m, cm, yarda}, u"2.5E-1"));
    cotizacion.Agrega(Linea(Cobre, Chapa, {u"3", u"1250", u"2500"}));
    cotizacion.FijaPrecio(0, u"4.5", u'.');
    cotizacion.FijaPrecio(1, u"-1e2", u'.');
    cotizacion.FijaPrecio(3, u"12.345", u'.');
    return cotizacion;
}

void EsperaIguales(const Cotizacion& leida, const Cotizacion& escrita) {
    EXPECT_EQ(leida.UnidadPeso(), escrita.UnidadPeso());
    ASSERT_EQ(leida.Cantidad(), escrita.Cantidad());
    for (std::size_t fila = 0; fila < escrita.Cantidad(); ++fila) {
        EXPECT_EQ(leida.Linea(fila), escrita.Linea(fila)) << "line " << fila + 1;
        EXPECT_EQ(leida.Peso(fila), escrita.Peso(fila)) << "line " << fila + 1;
        EXPECT_EQ(leida.Centesimos(fila), escrita.Centesimos(fila)) << "line " << fila + 1;
    }
}

struct IdaYVuelta {
    const char* nombre;
    int unidadPeso;
    char16_t separadorDecimal;
};

void PrintTo(const IdaYVuelta& fila, std::ostream* salida) {
    *salida << fila.nombre;
}

class CsvIdaYVuelta : public testing::TestWithParam<IdaYVuelta> {};

TEST_P(CsvIdaYVuelta, SeLeeTalCualSeGuardo) {
    const Cotizacion escrita = Variada(GetParam().unidadPeso);
    const auto leida = LeeCsv(EscribeCsv(escrita, GetParam().separadorDecimal));
    ASSERT_TRUE(std::holds_alternative<Cotizacion>(leida))
        << "line " << std::get<LineaIlegible>(leida).numero;
    EsperaIguales(std::get<Cotizacion>(leida), escrita);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CsvIdaYVuelta,
                         testing::Values(IdaYVuelta{"KilosConPunto", Kg, u'.'},
                                         IdaYVuelta{"KilosConComa", Kg, u','},
                                         IdaYVuelta{"GramosConComa", g, u','},
                                         IdaYVuelta{"LibrasConPunto", Libras, u'.'}),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(EscribeCsv, EscribeParaLaPlanillaDeLaConfiguracionRegional) {
    Cotizacion cotizacion(Kg);
    Material conPuntoYComa = Acero304;
    conPuntoYComa.nombre = u"Acero; inoxidable";
    cotizacion.Agrega(Linea(conPuntoYComa, BarraRedonda, {u"10.5", u"0", u"1"}, {mm, mm, m}));
    cotizacion.FijaPrecio(0, u"3.5", u'.');
    const std::u16string encabezado =
        u"Nº;Material;UNS;W.Nr.;Peso específico (g/cm3);Forma;Medida 1;Unidad 1;Medida 2;"
        u"Unidad 2;Medida 3;Unidad 3;Medida nominal;Cédula;Diámetro exterior (mm);Espesor (mm);"
        u"Piezas;Peso (Kg);Precio por Kg;Importe;Peso exacto (g)\r\n";
    EXPECT_EQ(EscribeCsv(cotizacion, u','),
              encabezado +
                  u"1;\"Acero; inoxidable\";S30400;1.4301;7,85;Barra Redonda;10,5;mm;0;mm;1;m;"
                  u";;;;1;0,680;3,5;2,38;679,732657989364\r\n");
    std::u16string conComas = encabezado;
    std::replace(conComas.begin(), conComas.end(), u';', u',');
    EXPECT_EQ(EscribeCsv(cotizacion, u'.'),
              conComas +
                  u"1,Acero; inoxidable,S30400,1.4301,7.85,Barra Redonda,10.5,mm,0,mm,1,"
                  u"m,,,,,1,0.680,3.5,2.38,679.732657989364\r\n");
}

TEST(LeeCsv, LaUltimaLineaPuedeNoTerminarYUnaListaVaciaSeLee) {
    const std::u16string texto = EscribeCsv(Variada(Kg), u',');
    const auto sinFinal = LeeCsv(std::u16string_view(texto).substr(0, texto.size() - 2));
    ASSERT_TRUE(std::holds_alternative<Cotizacion>(sinFinal));
    EXPECT_EQ(std::get<Cotizacion>(sinFinal).Cantidad(), 4u);
    const auto vacia = LeeCsv(EscribeCsv(Cotizacion(Libras), u'.'));
    ASSERT_TRUE(std::holds_alternative<Cotizacion>(vacia));
    EXPECT_EQ(std::get<Cotizacion>(vacia).Cantidad(), 0u);
    EXPECT_EQ(std::get<Cotizacion>(vacia).UnidadPeso(), Libras);
}

TEST(LeeCsv, LasLineasNuevasTomanElUltimoPrecioLeidoDeSuMaterial) {
    auto leida = std::get<Cotizacion>(LeeCsv(EscribeCsv(Variada(Kg), u'.')));
    leida.Agrega(LineaDeGramos(1000, Cobre));
    EXPECT_EQ(leida.Linea(4).precio, u"12.345");
}

// A file of the program's with one row replaced, and the line that must be refused.
struct Danado {
    const char* nombre;
    std::u16string texto;
    std::size_t linea;
};

void PrintTo(const Danado& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto) << " fails at line " << fila.linea;
}

const std::u16string Encabezado =
    u"Nº,Material,UNS,W.Nr.,Peso específico (g/cm3),Forma,Medida 1,Unidad 1,Medida 2,Unidad 2,"
    u"Medida 3,Unidad 3,Medida nominal,Cédula,Diámetro exterior (mm),Espesor (mm),Piezas,"
    u"Peso (Kg),Precio por Kg,Importe,Peso exacto (g)\r\n";
const std::u16string Buena =
    u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,616.5375582669969\r\n";

const Danado Danados[] = {
    {"Vacio", u"", 1},
    {"OtroArchivo", u"Material\tPeso\r\nAcero\t7850\r\n", 1},
    {"EncabezadoDeOtraUnidad", u"Nº,Material,Peso (Toneladas)\r\n", 1},
    {"CampoDeMenos", Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1\r\n", 2},
    {"FormaDesconocida",
     Encabezado + u"1,Acero,,,7.85,Barra Triangular,10,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     2},
    {"UnidadDesconocida",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,km,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     2},
    {"MedidaQueNoEsNumero",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,diez,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     2},
    {"PesoQueNoCorrespondeALasMedidas",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,616.5\r\n", 2},
    {"PrecioQueNoEsNumero",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,tres,,"
                  u"616.5375582669969\r\n",
     2},
    {"ComaDecimalEnArchivoConPunto",
     Encabezado + u"1,Acero,,,\"7,85\",Barra Redonda,10,mm,0,mm,1,m,,,,,"
                  u"1,0.617,,,616.5375582669969\r\n",
     2},
    {"DatosDeCanioEnOtraForma",
     Encabezado + u"1,Acero,,,7.85,Barra Redonda,10,mm,0,mm,1,m,1/2\",40,,,1,"
                  u"0.617,,,616.5375582669969\r\n",
     2},
    {"CanioSinSusMedidas",
     Encabezado + u"1,Acero,,,7.85,Caño Estandard,0,mm,0,mm,1,m,1/2\",40,,,1,0.617,"
                  u",,616.5375582669969\r\n",
     2},
    {"ComillaSinCerrar", Encabezado + u"1,\"Acero,,,7.85\r\n", 2},
    {"TextoTrasLaComilla", Encabezado + u"1,\"Acero\"x,,,7.85\r\n", 2},
    {"PesoInfinito",
     Encabezado + u"1,Acero,,,inf,Barra Redonda,10,mm,0,mm,1,m,,,,,1,0.617,,,"
                  u"616.5375582669969\r\n",
     2},
    {"LineaEnBlanco", Encabezado + Buena + u"\r\n" + Buena, 3},
    {"SegundaLineaDanada", Encabezado + Buena + u"2,Acero\r\n", 3},
};

class CsvDanado : public testing::TestWithParam<Danado> {};

TEST_P(CsvDanado, NombraLaPrimeraLineaIlegible) {
    const auto leida = LeeCsv(GetParam().texto);
    ASSERT_TRUE(std::holds_alternative<LineaIlegible>(leida));
    EXPECT_EQ(std::get<LineaIlegible>(leida).numero, GetParam().linea);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CsvDanado, testing::ValuesIn(Danados),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(LeeCsv, LaLineaBuenaDeLosDanadosSeLee) {
    const auto leida = LeeCsv(Encabezado + Buena);
    ASSERT_TRUE(std::holds_alternative<Cotizacion>(leida));
    EXPECT_EQ(std::get<Cotizacion>(leida).Linea(0).gramos, 616.5375582669969);
}

}  // namespace
}  // namespace cotizacion
