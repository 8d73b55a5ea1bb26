// What the fuzz targets share: the fuzzer's bytes as text, and the check that ends the run when
// a property fails, so that libFuzzer keeps the input as a finding.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Ends the run with the property's description when it does not hold.
inline void Exige(bool cumple, const char* propiedad) {
    if (!cumple) {
        std::fprintf(stderr, "Property failed: %s\n", propiedad);
        std::abort();
    }
}

// Each byte is the character of the same number, so that the dictionary's tokens stay whole;
// a byte 0xFF makes the next one a character beyond Latin-1 (U+0100 plus that byte), whose low
// byte looks like an ASCII one to a reader that cuts characters down to bytes.
inline std::u16string TextoDeBytes(std::string_view bytes) {
    std::u16string texto;
    texto.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == 0xFF && i + 1 < bytes.size()) {
            texto += static_cast<char16_t>(0x100 + static_cast<unsigned char>(bytes[++i]));
        } else {
            texto += static_cast<char16_t>(byte);
        }
    }
    return texto;
}

inline std::string_view Bytes(const unsigned char* datos, std::size_t tamanio) {
    return {reinterpret_cast<const char*>(datos), tamanio};
}

}  // namespace fuzz
