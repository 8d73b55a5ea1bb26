// Cutting the TAB-separated fields off a catalogue line, one after the other, and storing
// their numbers.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "numeros/numeros.h"

namespace catalogos {

// The text up to the next TAB, which `resto` then starts after; nothing when there is no TAB.
inline std::optional<std::u16string_view> CortaHastaTab(std::u16string_view& resto) {
    const std::size_t tab = resto.find(u'\t');
    if (tab == std::u16string_view::npos) {
        return std::nullopt;
    }
    const std::u16string_view campo = resto.substr(0, tab);
    resto.remove_prefix(tab + 1);
    return campo;
}

// The text up to the next TAB, or all of it when there is none (`resto` is then empty).
inline std::u16string_view CortaCampo(std::u16string_view& resto) {
    if (const auto campo = CortaHastaTab(resto)) {
        return *campo;
    }
    return std::exchange(resto, std::u16string_view{});
}

// A catalogue value stored as a double; nothing when it is too large for one, so that such a
// value fails the load instead of reaching the calculation as an infinity.
inline std::optional<double> GuardaValor(long double valor) {
    try {
        return numeros::GuardaDouble(valor);
    } catch (const numeros::ErrorDeCalculo&) {
        return std::nullopt;
    }
}

}  // namespace catalogos
