// The x87 precision guard: extended inside, the caller's setting back afterwards.
#include "sistema/precision.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace sistema {

// The text serves both failure messages and the suite's name generator, so each result must be
// distinct and made only of letters and digits, as GoogleTest requires of test names.
const char* Nombre(PrecisionX87 precision) {
    switch (precision) {
        case PrecisionX87::Simple:
            return "Simple";
        case PrecisionX87::Doble:
            return "Doble";
        case PrecisionX87::Extendida:
            return "Extendida";
    }
    return "Otra";
}

// GoogleTest finds this through the argument's namespace, so it stays outside the unnamed one.
void PrintTo(PrecisionX87 precision, std::ostream* salida) {
    *salida << Nombre(precision);
}

namespace {

class GuardaDePrecision : public testing::TestWithParam<PrecisionX87> {
protected:
    // Saved before each case because the tests change the setting; TearDown puts it back even
    // after a failed check.
    void SetUp() override { original = LeePrecisionX87(); }
    void TearDown() override { FijaPrecisionX87(original); }

private:
    PrecisionX87 original{};
};

TEST_P(GuardaDePrecision, ExtiendeMientrasViveYDevuelveLaDelLlamador) {
    FijaPrecisionX87(GetParam());
    {
        const PrecisionExtendida guarda;
        EXPECT_EQ(LeePrecisionX87(), PrecisionX87::Extendida);
        {
            // The inner guard starts from Extendida, so its end must leave Extendida, not the
            // setting from before the outer guard.
            const PrecisionExtendida anidada;
            EXPECT_EQ(LeePrecisionX87(), PrecisionX87::Extendida);
        }
        EXPECT_EQ(LeePrecisionX87(), PrecisionX87::Extendida);
    }
    EXPECT_EQ(LeePrecisionX87(), GetParam());
}

TEST_P(GuardaDePrecision, LasCuentasDentroUsanLos64Bits) {
    // 1 + 2^-60 needs more than a double's 53 bits and fits the extended 64.
    volatile long double uno = 1.0L;
    // Being volatile, the operands are read at run time, so the sum cannot be folded while
    // compiling, where the setting has no effect.
    volatile long double pequenio = 0x1p-60L;
    FijaPrecisionX87(GetParam());
    const PrecisionExtendida guarda;
    // Just above 1, 64-bit values are 2^-63 apart, so 2^-60 is eight steps; at 53 bits the step is
    // 2^-52 and the sum would round to 1.
    const long double suma = uno + pequenio;
    EXPECT_NE(suma, 1.0L);
}

INSTANTIATE_TEST_SUITE_P(Precisiones, GuardaDePrecision,
                         testing::Values(PrecisionX87::Simple, PrecisionX87::Doble,
                                         PrecisionX87::Extendida),
                         [](const auto& info) { return std::string(Nombre(info.param)); });

}  // namespace
}  // namespace sistema
