// How long a quote's texts may be: each field at its limit is taken and one character more is
// refused with the field and the limit named, characters counted as the user sees them (an emoji
// is one); and a CSV file with a field too long is refused at its line.
#include "cotizacion/limites.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>

#include "cotizacion/csv.h"
#include "lineas.h"

namespace cotizacion {
namespace {

struct CampoLargo {
    const char* nombre;
    std::size_t maximo;
    std::function<void(DatosCotizacion&, LineaCotizacion&, std::u16string)> pon;
    std::u16string mensaje;  // for maximo + 1 characters
};

void PrintTo(const CampoLargo& campo, std::ostream* salida) {
    *salida << campo.nombre;
}

const CampoLargo Campos[] = {
    {"cliente", 200, [](auto& datos, auto&, auto texto) { datos.cliente = texto; },
     u"el cliente tiene 201 caracteres, y admite hasta 200"},
    {"correo", 254, [](auto& datos, auto&, auto texto) { datos.correo = texto; },
     u"el correo electrónico tiene 255 caracteres, y admite hasta 254"},
    {"observaciones", 2000, [](auto& datos, auto&, auto texto) { datos.observaciones = texto; },
     u"las observaciones tienen 2.001 caracteres, y admiten hasta 2.000"},
    {"material", 200, [](auto&, auto& linea, auto texto) { linea.material.nombre = texto; },
     u"el material tiene 201 caracteres, y admite hasta 200"},
    {"nota", 1000, [](auto&, auto& linea, auto texto) { linea.nota = texto; },
     u"la nota tiene 1.001 caracteres, y admite hasta 1.000"},
    {"cedula", 100, [](auto&, auto& linea, auto texto) { linea.canio->cedula = texto; },
     u"la cédula tiene 101 caracteres, y admite hasta 100"},
};

class Largos : public testing::TestWithParam<CampoLargo> {
protected:
    // What the header and a pipe line say about the field holding `texto`.
    std::optional<std::u16string> Revisa(const std::u16string& texto) {
        DatosCotizacion datos;
        LineaCotizacion linea = LineaDeCanio(Acero304, u"6");
        GetParam().pon(datos, linea, texto);
        const auto enDatos = RevisaLargos(datos);
        const auto enLinea = RevisaLargos(linea);
        EXPECT_FALSE(enDatos && enLinea);
        return enDatos ? enDatos : enLinea;
    }
};

TEST_P(Largos, HastaSuLimiteSeTomaYUnoMasSeRechazaNombrandolo) {
    const std::size_t maximo = GetParam().maximo;
    EXPECT_EQ(Revisa(std::u16string(maximo, u'ñ')), std::nullopt);
    // A character outside the BMP is one, though it takes two UTF-16 halves.
    std::u16string emojis;
    for (std::size_t cual = 0; cual < maximo; ++cual) {
        emojis += u"😀";
    }
    EXPECT_EQ(Revisa(emojis), std::nullopt);
    EXPECT_EQ(Revisa(std::u16string(maximo + 1, u'x')), GetParam().mensaje);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Largos, testing::ValuesIn(Campos),
                         [](const auto& campo) { return std::string(campo.param.nombre); });

TEST(LargosEnCsv, UnCampoDemasiadoLargoSeRechazaEnSuLinea) {
    Cotizacion cotizacion;
    ASSERT_TRUE(cotizacion.Agrega(Linea(Acero304, BarraRedonda, {u"20", u"0", u"500"})));
    const std::u16string csv = EscribeCsv(cotizacion, u'.');

    std::u16string cliente = csv;
    const std::size_t donde = cliente.find(u"Cliente,");
    ASSERT_NE(donde, std::u16string::npos);
    cliente.insert(donde + 8, std::u16string(6000, u'A'));
    const auto leidoCliente = LeeCsv(cliente);
    ASSERT_TRUE(std::holds_alternative<CsvRechazado>(leidoCliente));
    EXPECT_EQ(Descripcion(std::get<CsvRechazado>(leidoCliente)),
              u"línea 5: el cliente tiene 6.000 caracteres, y admite hasta 200");

    std::u16string material = csv;
    const std::size_t acero = material.find(u"Acero Inoxidable 304");
    ASSERT_NE(acero, std::u16string::npos);
    material.insert(acero, std::u16string(300, u'B'));
    const auto leidoMaterial = LeeCsv(material);
    ASSERT_TRUE(std::holds_alternative<CsvRechazado>(leidoMaterial));
    EXPECT_EQ(Descripcion(std::get<CsvRechazado>(leidoMaterial)),
              u"línea 17: el material tiene 320 caracteres, y admite hasta 200");
}

}  // namespace
}  // namespace cotizacion
