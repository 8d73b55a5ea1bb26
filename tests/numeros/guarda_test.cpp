// Storing extended values as doubles: what fits is kept, what does not fails.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "numeros/numeros.h"

namespace numeros {
namespace {

TEST(GuardaDouble, GuardaLoQueCabeEnUnDouble) {
    EXPECT_EQ(GuardaDouble(DBL_MAX), DBL_MAX);
    EXPECT_EQ(GuardaDouble(-static_cast<long double>(DBL_MAX)), -DBL_MAX);
    EXPECT_EQ(GuardaDouble(0.1L), 0.1);
    EXPECT_EQ(GuardaDouble(1e-320L), 1e-320);  // a subnormal double loses precision quietly
    EXPECT_EQ(GuardaDouble(1e-400L), 0.0);
}

TEST(GuardaDouble, FallaFueraDelRangoDeUnDouble) {
    EXPECT_THROW(GuardaDouble(std::nextafter(static_cast<long double>(DBL_MAX), 1e400L)),
                 ErrorDeCalculo);
    EXPECT_THROW(GuardaDouble(-1e400L), ErrorDeCalculo);
    EXPECT_THROW(GuardaDouble(std::numeric_limits<long double>::infinity()), ErrorDeCalculo);
    EXPECT_THROW(GuardaDouble(std::numeric_limits<long double>::quiet_NaN()), ErrorDeCalculo);
}

}  // namespace
}  // namespace numeros
