// The control word is read and written with the x87 instructions themselves: g++ and MinGW-w64
// take the same inline assembly, and the C runtimes' own calls differ (Windows x64 refuses to
// change the precision through _controlfp).
#include "sistema/precision.h"

#if !defined(__x86_64__) && !defined(__i386__)
#error "The calculator's extended precision is the x87 unit's: build it for x86 or x86-64."
#endif

namespace sistema {
namespace {

constexpr std::uint16_t MascaraPrecision = 0x300;

std::uint16_t LeePalabraDeControl() {
    std::uint16_t palabra = 0;
    asm volatile("fnstcw %0" : "=m"(palabra));
    return palabra;
}

void EscribePalabraDeControl(std::uint16_t palabra) {
    asm volatile("fldcw %0" : : "m"(palabra));
}

}  // namespace

PrecisionX87 LeePrecisionX87() {
    return static_cast<PrecisionX87>(LeePalabraDeControl() & MascaraPrecision);
}

void FijaPrecisionX87(PrecisionX87 precision) {
    const std::uint16_t palabra = LeePalabraDeControl();
    EscribePalabraDeControl(static_cast<std::uint16_t>((palabra & ~MascaraPrecision) |
                                                       static_cast<std::uint16_t>(precision)));
}

PrecisionExtendida::PrecisionExtendida() : anterior(LeePrecisionX87()) {
    if (anterior != PrecisionX87::Extendida) {
        FijaPrecisionX87(PrecisionX87::Extendida);
    }
}

PrecisionExtendida::~PrecisionExtendida() {
    if (anterior != PrecisionX87::Extendida) {
        FijaPrecisionX87(anterior);
    }
}

}  // namespace sistema
