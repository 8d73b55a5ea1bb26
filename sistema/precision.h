// The x87 unit's precision control. Some Windows components and drivers leave it at 53 bits,
// which would round every extended-precision step of the calculator to a double's width.
#pragma once

#include <cstdint>

namespace sistema {

// The precision-control field of the x87 control word (bits 8 and 9).
enum class PrecisionX87 : std::uint16_t {
    Simple = 0x000,     // 24-bit significand
    Doble = 0x200,      // 53-bit significand
    Extendida = 0x300,  // 64-bit significand
};

PrecisionX87 LeePrecisionX87();
void FijaPrecisionX87(PrecisionX87 precision);

// While it lives, the x87 unit computes with its 64-bit significand; the caller's precision
// comes back when it goes, whatever it was.
class PrecisionExtendida {
public:
    PrecisionExtendida();
    ~PrecisionExtendida();
    PrecisionExtendida(const PrecisionExtendida&) = delete;
    PrecisionExtendida& operator=(const PrecisionExtendida&) = delete;

private:
    PrecisionX87 anterior;
};

}  // namespace sistema
