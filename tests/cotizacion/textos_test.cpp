// How a quote reads: column titles in the list's unit, each line's cells with the user's
// decimal separator and prices with two decimals, the totals, and the whole list copied as
// tab-separated text.
#include "cotizacion/textos.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "impresion.h"
#include "lineas.h"

namespace cotizacion {
namespace {

using pruebas::Entrecomillado;

TEST(Encabezado, ElPesoYElPrecioNombranLaUnidadDeLaLista) {
    EXPECT_EQ(Encabezado(Columna::Peso, Kg), u"Peso (Kg)");
    EXPECT_EQ(Encabezado(Columna::Precio, Kg), u"Precio por Kg");
    EXPECT_EQ(Encabezado(Columna::Peso, Libras), u"Peso (Lb)");
    EXPECT_EQ(Encabezado(Columna::Precio, Libras), u"Precio por Lb");
    EXPECT_EQ(Encabezado(Columna::Precio, g), u"Precio por g");
}

struct Medidas {
    const char* nombre;
    LineaCotizacion linea;
    char16_t separador;
    std::u16string texto;
};

void PrintTo(const Medidas& fila, std::ostream* salida) {
    *salida << fila.nombre << ": " << Entrecomillado(fila.texto);
}

const Medidas MedidasDeLinea[] = {
    {"BarraRedonda", Linea(Acero304, BarraRedonda, {u"10", u"0", u"1"}, {mm, mm, m}), u'.',
     u"Diámetro: 10 mm; Largo: 1 m"},
    {"ConElSeparadorDelUsuario", Linea(Acero304, Chapa, {u"3.5", u"1000", u"2"}, {mm, mm, m}), u',',
     u"Espesor: 3,5 mm; Ancho: 1000 mm; Largo: 2 m"},
    {"EsferaSoloDiametro", Linea(Cobre, Esfera, {u"2", u"0", u"0"}, {pulg, mm, mm}), u'.',
     u"Diámetro: 2 pulg"},
    {"TuboConSusTresMedidas", Linea(Cobre, Tubo, {u"1e1", u"1", u"3"}, {mm, mm, pie}), u'.',
     u"Diámetro Exterior: 1e1 mm; Pared: 1 mm; Largo: 3 pie"},
    {"CanioConMedidaNominalYCedula", LineaDeCanio(Acero304, u"6"), u'.',
     u"Diámetro Nominal: 1/2\" (0.840\"); Cédula (Sch.): 40 - STD (2.77 mm); Largo: 6 m"},
};

class CeldaDeMedidas : public testing::TestWithParam<Medidas> {};

TEST_P(CeldaDeMedidas, NombraLasMedidasDeLaFormaComoSeEscribieron) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(GetParam().linea);
    EXPECT_EQ(Celda(cotizacion, 0, Columna::Medidas, GetParam().separador), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Tabla, CeldaDeMedidas, testing::ValuesIn(MedidasDeLinea),
                         [](const auto& info) { return std::string(info.param.nombre); });

TEST(Celda, MuestraCadaColumnaDeUnaLinea) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(Linea(Acero304, BarraRedonda, {u"10", u"0", u"1000"}, {mm, mm, mm}, u"3"));
    cotizacion.Agrega(Linea(Cobre, BarraRedonda, {u"10", u"0", u"1000"}));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"12,345", u','));
    const auto celda = [&](std::size_t fila, Columna columna) {
        return Celda(cotizacion, fila, columna, u',');
    };
    EXPECT_EQ(celda(0, Columna::Numero), u"1");
    EXPECT_EQ(celda(1, Columna::Numero), u"2");
    EXPECT_EQ(celda(0, Columna::Material), u"Acero Inoxidable 304 (S30400)");
    EXPECT_EQ(celda(1, Columna::Material), u"Cobre");
    EXPECT_EQ(celda(0, Columna::Forma), u"Barra Redonda");
    EXPECT_EQ(celda(0, Columna::Piezas), u"3");
    // 10 x 10 x pi / 4 x 1000 x 3 / 1000 x 7.85 g: 1.8496 kg, at 12.35 a kilo.
    EXPECT_EQ(celda(0, Columna::Peso), u"1,850");
    EXPECT_EQ(celda(0, Columna::Precio), u"12,35");
    EXPECT_EQ(celda(0, Columna::Importe), u"22,84");
    EXPECT_EQ(celda(1, Columna::Precio), u"");
    EXPECT_EQ(celda(1, Columna::Importe), u"");
}

TEST(CeldaTotal, SumaYCuentaLasLineasSinPrecio) {
    const Totales totales{2.5L, 123456, 2};
    EXPECT_EQ(CeldaTotal(totales, Columna::Material, u','), u"Total");
    EXPECT_EQ(CeldaTotal(totales, Columna::Peso, u','), u"2,500");
    EXPECT_EQ(CeldaTotal(totales, Columna::Precio, u','), u"2 líneas sin precio");
    EXPECT_EQ(CeldaTotal(totales, Columna::Importe, u','), u"1234,56");
    EXPECT_EQ(CeldaTotal({1, 0, 1}, Columna::Precio, u'.'), u"1 línea sin precio");
    EXPECT_EQ(CeldaTotal({1, 0, 0}, Columna::Precio, u'.'), u"");
    EXPECT_EQ(CeldaTotal({1, 0, 0}, Columna::Numero, u'.'), u"");
}

TEST(TablaConTabuladores, CopiaLaListaConEncabezadoYTotales) {
    Cotizacion cotizacion(Kg);
    cotizacion.Agrega(LineaDeGramos(2500));
    ASSERT_TRUE(cotizacion.FijaPrecio(0, u"3", u'.'));
    Material formula = Cobre;
    formula.nombre = u"=1+1";
    cotizacion.Agrega(Linea(formula, Esfera, {u"10", u"0", u"0"}));
    EXPECT_EQ(TablaConTabuladores(cotizacion, u'.'),
              u"Nº\tMaterial\tForma\tMedidas\tPiezas\tPeso (Kg)\tPrecio por Kg\tImporte\r\n"
              u"1\tAcero Inoxidable 304 (S30400)\tBarra Redonda\tDiámetro: 0 mm; Largo: 0 mm\t"
              u"1\t2.500\t3.00\t7.50\r\n"
              u"2\t'=1+1\tEsfera\tDiámetro: 10 mm\t1\t0.005\t\t\r\n"
              u"\tTotal\t\t\t\t2.505\t1 línea sin precio\t7.50\r\n");
}

TEST(ComoTexto, LoQueUnaPlanillaTomariaPorFormulaVaComoTexto) {
    EXPECT_EQ(ComoTexto(u"=SUMA(A1)"), u"'=SUMA(A1)");
    EXPECT_EQ(ComoTexto(u"+1"), u"'+1");
    EXPECT_EQ(ComoTexto(u"-1"), u"'-1");
    EXPECT_EQ(ComoTexto(u"@A1"), u"'@A1");
    EXPECT_EQ(ComoTexto(u"'texto"), u"''texto");
    EXPECT_EQ(ComoTexto(u"Acero"), u"Acero");
    EXPECT_EQ(ComoTexto(u""), u"");
}

}  // namespace
}  // namespace cotizacion
