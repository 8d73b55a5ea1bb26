// Reads the pipe catalogue into its row tables and its nominal-size groups.
#include "catalogos/canios.h"

#include <algorithm>
#include <string_view>

#include "catalogos/campos.h"
#include "catalogos/lineas.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace catalogos {

namespace {

// The run of consecutive rows with the same group number that is being read.
struct Grupo {
    std::int32_t numero = 0;
    std::int32_t inicio = 0;
    std::int32_t filas = 0;
    std::u16string nombre;  // nominal label of the run's latest row
};

int ValorCifra(char16_t letra) {
    if (letra >= u'0' && letra <= u'9') {
        return letra - u'0';
    }
    if (letra >= u'a' && letra <= u'f') {
        return letra - u'a' + 10;
    }
    if (letra >= u'A' && letra <= u'F') {
        return letra - u'A' + 10;
    }
    return -1;
}

// A 32-bit whole number: blanks and one sign before it, decimal digits or hexadecimal ones
// after "$" or "0x", and nothing at all after it.
std::optional<std::int32_t> LeeNumeroGrupo(std::u16string_view texto) {
    texto.remove_prefix(std::min(texto.find_first_not_of(u' '), texto.size()));
    const bool negativo = texto.starts_with(u'-');
    if (negativo || texto.starts_with(u'+')) {
        texto.remove_prefix(1);
    }
    int base = 10;
    if (texto.starts_with(u'$')) {
        base = 16;
        texto.remove_prefix(1);
    } else if (texto.starts_with(u"0x") || texto.starts_with(u"0X")) {
        base = 16;
        texto.remove_prefix(2);
    }
    if (texto.empty()) {
        return std::nullopt;
    }
    constexpr std::int64_t limite = std::int64_t{1} << 31;  // fits only with a minus sign
    std::int64_t valor = 0;
    for (const char16_t letra : texto) {
        const int cifra = ValorCifra(letra);
        if (cifra < 0 || cifra >= base) {
            return std::nullopt;
        }
        valor = valor * base + cifra;
        if (valor > limite) {
            return std::nullopt;
        }
    }
    if (!negativo && valor == limite) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(negativo ? -valor : valor);
}

// Writes the run that ends here into the group tables; false when its number is not a row.
bool CierraGrupo(const Grupo& grupo, TablasCanios& tablas) {
    if (grupo.numero < 0 || static_cast<std::size_t>(grupo.numero) >= tablas.GrupoInicio.size()) {
        return false;
    }
    tablas.GrupoCantidad[grupo.numero] = grupo.filas;
    tablas.GrupoInicio[grupo.numero] = grupo.inicio;
    tablas.GrupoNombre[grupo.numero] = grupo.nombre;
    return true;
}

// The inch mark in place of the first two lowercase "p"; false when there are fewer.
bool MarcaPulgadas(std::u16string& texto) {
    for (int marca = 0; marca < 2; ++marca) {
        const std::size_t letra = texto.find(u'p');
        if (letra == std::u16string::npos) {
            return false;
        }
        texto[letra] = u'"';
    }
    return true;
}

// A designation part followed by one blank, without its leading blanks and control
// characters: an empty or blank part gives nothing.
std::u16string ParteDesignacion(std::u16string_view parte) {
    std::u16string texto = std::u16string(parte) + u' ';
    texto.erase(texto.begin(), std::find_if(texto.begin(), texto.end(),
                                            [](char16_t letra) { return letra > 32; }));
    return texto;
}

// "Sch. 40 STD [ 2.77mm]": parts 1 and 2 with a blank each, part 3 as it is, the wall in mm.
std::u16string Cedula(std::u16string_view parte1, std::u16string_view parte2,
                      std::u16string_view parte3, double espesor, char16_t separador) {
    std::u16string cedula = ParteDesignacion(parte1) + ParteDesignacion(parte2);
    cedula += parte3;
    cedula += u" [";
    cedula += numeros::MuestraNumero(espesor, 5, 2, separador);
    cedula += u"mm]";
    return cedula;
}

// Row `fila` from one data line of seven TAB-separated fields, following the group run.
// The tables take each value as soon as it is read, so a failed row keeps what came before.
bool LeeCanio(std::u16string_view linea, char16_t separador, std::size_t fila, Grupo& grupo,
              TablasCanios& tablas) {
    const std::size_t tab = linea.find(u'\t');
    if (tab == std::u16string_view::npos) {
        return false;
    }
    const auto numero = LeeNumeroGrupo(linea.substr(0, tab));
    if (!numero) {
        return false;
    }
    if (*numero != grupo.numero) {
        if (!CierraGrupo(grupo, tablas)) {
            return false;
        }
        grupo.numero = *numero;
        grupo.inicio = static_cast<std::int32_t>(fila);
        grupo.filas = 0;
    }
    ++grupo.filas;

    std::u16string texto(linea.substr(tab + 1));
    if (!MarcaPulgadas(texto)) {
        return false;
    }
    std::u16string_view resto = texto;
    const auto nominal = CortaHastaTab(resto);
    if (!nominal) {
        return false;
    }
    grupo.nombre = *nominal;
    const auto diametro = CortaHastaTab(resto);
    const auto milesimasPulgada =
        diametro ? numeros::LeeNumero(*diametro, separador) : std::nullopt;
    if (!milesimasPulgada) {
        return false;
    }
    const long double milimetrosPorPulgada = numeros::FactorUnidad[numeros::UnidadPulgada];
    const auto diametroExterior = GuardaValor(*milesimasPulgada / 1000 * milimetrosPorPulgada);
    if (!diametroExterior) {
        return false;
    }
    tablas.CanioDiamExt[fila] = *diametroExterior;
    const auto parte1 = CortaHastaTab(resto);
    const auto parte2 = CortaHastaTab(resto);
    const auto parte3 = CortaHastaTab(resto);
    if (!parte1 || !parte2 || !parte3) {
        return false;
    }
    const auto centesimasMilimetro = numeros::LeeNumero(resto, separador);
    const auto espesor =
        centesimasMilimetro ? GuardaValor(*centesimasMilimetro / 100) : std::nullopt;
    if (!espesor) {
        return false;
    }
    tablas.CanioEspesor[fila] = *espesor;
    tablas.CanioCedula[fila] =
        Cedula(*parte1, *parte2, *parte3, tablas.CanioEspesor[fila], separador);
    return true;
}

}  // namespace

bool CargaCanios(const std::filesystem::path& archivo, char16_t separador, TablasCanios& tablas) {
    // The values are computed in extended precision whatever precision the thread was left at.
    const sistema::PrecisionExtendida precision;
    tablas.CantGrupos = 0;
    const auto texto = LeeTextoCatalogo(archivo);
    if (!texto) {
        return false;
    }
    const auto lineas = DatosCatalogo(*texto);
    // Every table is sized once, to the number of data lines, before the first row is read;
    // the group tables too, as a group number may be any row index.
    const std::size_t filas = lineas.size();
    tablas.CanioDiamExt.assign(filas, 0.0);
    tablas.CanioEspesor.assign(filas, 0.0);
    tablas.CanioCedula.assign(filas, {});
    tablas.GrupoInicio.assign(filas, 0);
    tablas.GrupoCantidad.assign(filas, 0);
    tablas.GrupoNombre.assign(filas, {});
    Grupo grupo;
    for (std::size_t fila = 0; fila < filas; ++fila) {
        if (!LeeCanio(lineas[fila], separador, fila, grupo, tablas)) {
            return false;
        }
    }
    if (!CierraGrupo(grupo, tablas)) {
        return false;
    }
    tablas.CantGrupos = grupo.numero + 1;
    return true;
}

}  // namespace catalogos
