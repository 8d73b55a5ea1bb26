// The promotional banner of the main window: the vendor's fifteen lines and the step that the
// banner timer takes at each tick. Entry 0 is the blank shown between two lines.
#pragma once

#include <QStringView>
#include <array>

namespace avisos {

inline constexpr std::array<QStringView, 16> Propagandas = {
    u"",
    u"Titanio puro y aleado",
    u"Níquel y sus aleaciones",
    u"Materiales para Altas Temperaturas",
    u"Incoloy, Inconel, Kanthal",
    u"Materiales para Ambientes Corrosivos",
    u"Monel - Hastelloy - Aleaciones",
    u"Aceros Inoxidables Especiales",
    u"Tungsteno - Niobio - Tantalio",
    u"Bismuto - Indio - Molibdeno",
    u"Aleaciones Fusibles",
    u"Cobre Berilio, Cobre Tungsteno",
    u"Materiales de Uso Quirúrgico",
    u"Peek y UHMWPE Grado Médico",
    u"Materiales para fundición",
    u"Consulte por otros materiales",
};

// The banner's state after one tick. A positive index k shows line k; zero or -k is the blank
// after line k. A shown line goes blank; a blank goes on to the next line, back to line 1 once
// the next would reach `cantidad` (the entries counted with entry 0, at most Propagandas.size()).
int SiguientePropaganda(int indice, int cantidad);

// The banner text for a state: line k for a positive k, the blank otherwise.
QStringView TextoPropaganda(int indice);

}  // namespace avisos
