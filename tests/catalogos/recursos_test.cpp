// The catalogues and the terms file that ship with the program load under either decimal
// separator, since every number in them is whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "catalogos/canios.h"
#include "catalogos/lineas.h"
#include "catalogos/materiales.h"

namespace catalogos {
namespace {

const std::filesystem::path CarpetaRecursos = TARELMO_RECURSOS;

class Recursos : public ::testing::TestWithParam<char16_t> {};

TEST_P(Recursos, InicioTieneLos40Materiales) {
    TablasMateriales tablas;
    ASSERT_TRUE(CargaMateriales(CarpetaRecursos / "Inicio.txt", GetParam(), tablas));
    EXPECT_EQ(tablas.MatNombre.size(), 40u);
    // Row 1 is the material the program opens with.
    EXPECT_EQ(tablas.MatNombre[1], u"Acero al Carbono 1045");
    EXPECT_EQ(tablas.MatPesoEsp[1], 7.87);
    EXPECT_EQ(tablas.MatUNS[1], u"G10450");
    EXPECT_EQ(tablas.MatWNr[1], u"1.0503");
    EXPECT_NE(std::find(tablas.MatNombre.begin(), tablas.MatNombre.end(), u"N\u00EDquel 200"),
              tablas.MatNombre.end());
}

TEST_P(Recursos, Inicio2TieneLasCedulasDe1_8A24Pulgadas) {
    TablasCanios tablas;
    ASSERT_TRUE(CargaCanios(CarpetaRecursos / "Inicio2.txt", GetParam(), tablas));
    EXPECT_EQ(tablas.CanioCedula.size(), 203u);  // every wall of ASME B36.10M and B36.19M
    ASSERT_EQ(tablas.CantGrupos, 24);
    EXPECT_EQ(tablas.GrupoNombre[0], u"1/8\" (0.405\")");
    EXPECT_EQ(tablas.GrupoNombre[23], u"24\" (24.000\")");

    // 2": group 8, its Sch. 40 row the fourth of seven walls.
    ASSERT_EQ(tablas.GrupoNombre[8], u"2\" (2.375\")");
    ASSERT_EQ(tablas.GrupoCantidad[8], 7);
    const std::size_t fila = static_cast<std::size_t>(tablas.GrupoInicio[8]) + 3;
    const std::u16string espesor = GetParam() == u'.' ? u"3.91" : u"3,91";
    EXPECT_EQ(tablas.CanioCedula[fila], u"Sch. 40 STD 40S [ " + espesor + u"mm]");
    EXPECT_EQ(tablas.CanioDiamExt[fila], 60.322625000000002);  // 2.375 x 25.399
    EXPECT_EQ(tablas.CanioEspesor[fila], 3.91);

    for (std::int32_t grupo = 1; grupo < tablas.CantGrupos; ++grupo) {
        EXPECT_EQ(tablas.GrupoInicio[grupo],
                  tablas.GrupoInicio[grupo - 1] + tablas.GrupoCantidad[grupo - 1]);
    }
}

// The shipped designations are laid out so that every schedule label reads with single blanks.
TEST_P(Recursos, Inicio2NoTieneDosBlancosSeguidosEnUnaCedula) {
    TablasCanios tablas;
    ASSERT_TRUE(CargaCanios(CarpetaRecursos / "Inicio2.txt", GetParam(), tablas));
    for (const std::u16string& cedula : tablas.CanioCedula) {
        EXPECT_EQ(cedula.find(u"  "), std::u16string::npos) << ::testing::PrintToString(cedula);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogos, Recursos, ::testing::Values(u'.', u','), [](const auto& info) {
    return std::string(info.param == u'.' ? "Punto" : "Coma");
});

TEST(Licencia, SeLeeEnteraConCRLF) {
    const auto texto = LeeTextoLicencia(CarpetaRecursos / "licencia.txt");
    ASSERT_TRUE(texto.has_value());
    EXPECT_TRUE(texto->starts_with(u"T\u00C9RMINOS DE USO DE TARELMO\r\n"));
    EXPECT_NE(texto->find(u"Quarvanti S.A."), std::u16string::npos);
}

}  // namespace
}  // namespace catalogos
