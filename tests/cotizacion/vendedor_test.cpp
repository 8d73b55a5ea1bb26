// The seller's contact lines under the letterhead's name, and which texts pass for an e-mail.
#include "cotizacion/vendedor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cotizacion {
namespace {

using Lineas = std::vector<std::u16string>;

// The steps share one `vendedor` and each changes only some fields, so their order matters: what a
// step leaves alone still counts in the next.
TEST(LineasDeContacto, LasDadasYLaWebUnaSolaVez) {
    DatosVendedor vendedor;
    EXPECT_EQ(LineasDeContacto(vendedor), Lineas{});

    vendedor.telefono = u"Tel. (011) 4555-0150 - www.quarvanti.example";
    vendedor.correo = u"ventas@quarvanti.example";
    vendedor.web = u"https://www.quarvanti.example/";
    EXPECT_EQ(LineasDeContacto(vendedor), (Lineas{u"Tel. (011) 4555-0150 - www.quarvanti.example",
                                                  u"ventas@quarvanti.example"}));

    // Now nothing else gives the web address, so it gets the last line, without scheme or final
    // slash. The e-mail's domain does not count as having given it.
    vendedor.telefono = u"Tel. +54 341 421-0000";
    EXPECT_EQ(
        LineasDeContacto(vendedor),
        (Lineas{u"Tel. +54 341 421-0000", u"ventas@quarvanti.example", u"www.quarvanti.example"}));

    vendedor.telefono.clear();
    vendedor.correo.clear();
    vendedor.web = u"http://aceros.example";
    EXPECT_EQ(LineasDeContacto(vendedor), Lineas{u"aceros.example"});
}

// A text and whether it must pass for an e-mail address.
struct CasoCorreo {
    std::u16string texto;
    bool correo;
};

class PareceCorreoDe : public testing::TestWithParam<CasoCorreo> {};

TEST_P(PareceCorreoDe, Texto) {
    EXPECT_EQ(PareceCorreo(GetParam().texto), GetParam().correo);
}

// Letters outside ASCII are accepted on both sides of the at sign. There must be exactly one such
// sign with text on each side, and a domain with a dot but no empty part, so "ventas@quarvanti"
// and a doubled, leading or final dot fail. Nothing is trimmed first: a trailing space or line
// break is enough to refuse the text, as is a list or a name with the address in angle brackets.
INSTANTIATE_TEST_SUITE_P(Textos, PareceCorreoDe,
                         testing::Values(CasoCorreo{u"ventas@quarvanti.example", true},
                                         CasoCorreo{u"j.perez+cotizaciones@aceros.com.ar", true},
                                         CasoCorreo{u"núñez@metalúrgica.example", true},
                                         CasoCorreo{u"", false}, CasoCorreo{u"ventas", false},
                                         CasoCorreo{u"ventas@quarvanti", false},
                                         CasoCorreo{u"@quarvanti.example", false},
                                         CasoCorreo{u"ventas@", false},
                                         CasoCorreo{u"ventas@@quarvanti.example", false},
                                         CasoCorreo{u"a@b@quarvanti.example", false},
                                         CasoCorreo{u"ventas@quarvanti..example", false},
                                         CasoCorreo{u"ventas@.quarvanti.example", false},
                                         CasoCorreo{u"ventas@quarvanti.example.", false},
                                         CasoCorreo{u".ventas@quarvanti.example", false},
                                         CasoCorreo{u"juan perez@quarvanti.example", false},
                                         CasoCorreo{u"ventas@quarvanti.example ", false},
                                         CasoCorreo{u"a@x.example, b@x.example", false},
                                         CasoCorreo{u"Juan <juan@x.example>", false},
                                         CasoCorreo{u"ventas@quarvanti.example\n", false}));

}  // namespace
}  // namespace cotizacion
