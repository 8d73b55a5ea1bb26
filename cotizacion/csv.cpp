#include "cotizacion/csv.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "calculo/tablas.h"
#include "cotizacion/textos.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"

namespace cotizacion {
namespace {

enum Campo : std::size_t {
    Numero,
    Nombre,
    Uns,
    Wnr,
    PesoEspecifico,
    Forma,
    Medida1,
    Unidad1,
    Medida2,
    Unidad2,
    Medida3,
    Unidad3,
    Nominal,
    Cedula,
    DiametroExterior,
    Espesor,
    Piezas,
    Peso,
    Precio,
    Importe,
    Gramos,
    CantCampos,
};

std::array<std::u16string, CantCampos> Encabezados(int unidadPeso) {
    return {
        u"Nº",
        u"Material",
        u"UNS",
        u"W.Nr.",
        u"Peso específico (g/cm3)",
        u"Forma",
        u"Medida 1",
        u"Unidad 1",
        u"Medida 2",
        u"Unidad 2",
        u"Medida 3",
        u"Unidad 3",
        u"Medida nominal",
        u"Cédula",
        u"Diámetro exterior (mm)",
        u"Espesor (mm)",
        u"Piezas",
        Encabezado(Columna::Peso, unidadPeso),
        Encabezado(Columna::Precio, unidadPeso),
        u"Importe",
        u"Peso exacto (g)",
    };
}

char16_t SeparadorDeCampos(char16_t separadorDecimal) {
    return separadorDecimal == u',' ? u';' : u',';
}

// A double as the shortest text that reads back as exactly it.
std::u16string Exacto(double valor, char16_t separadorDecimal) {
    std::array<char, 32> cifras{};
    const auto fin = std::to_chars(cifras.data(), cifras.data() + cifras.size(), valor).ptr;
    return ConSeparador(std::u16string(cifras.data(), fin), separadorDecimal);
}

// The finite double an Exacto text stands for.
std::optional<double> LeeExacto(std::u16string_view texto, char16_t separadorDecimal) {
    std::string ascii;
    for (const char16_t letra : ConPunto(std::u16string(texto), separadorDecimal)) {
        if (letra > 0x7F) {
            return std::nullopt;
        }
        ascii += static_cast<char>(letra);
    }
    double valor = 0;
    const auto [fin, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), valor);
    if (error != std::errc{} || fin != ascii.data() + ascii.size() || !std::isfinite(valor)) {
        return std::nullopt;
    }
    return valor;
}

std::u16string Entrecomillado(const std::u16string& campo, char16_t separador) {
    if (campo.find_first_of(std::u16string{separador, u'"', u'\r', u'\n'}) ==
        std::u16string::npos) {
        return campo;
    }
    std::u16string texto = u"\"";
    for (const char16_t letra : campo) {
        texto += letra == u'"' ? u"\"\"" : std::u16string(1, letra);
    }
    return texto + u'"';
}

// The fields of one row: plain, or between double quotes with each quote inside doubled.
std::optional<std::vector<std::u16string>> Campos(std::u16string_view fila, char16_t separador) {
    std::vector<std::u16string> campos;
    std::size_t posicion = 0;
    while (true) {
        std::u16string campo;
        if (posicion < fila.size() && fila[posicion] == u'"') {
            for (++posicion;; ++posicion) {
                if (posicion >= fila.size()) {
                    return std::nullopt;  // no closing quote
                }
                if (fila[posicion] == u'"') {
                    if (posicion + 1 < fila.size() && fila[posicion + 1] == u'"') {
                        campo += u'"';
                        ++posicion;
                    } else {
                        ++posicion;
                        break;
                    }
                } else {
                    campo += fila[posicion];
                }
            }
            if (posicion < fila.size() && fila[posicion] != separador) {
                return std::nullopt;  // text after the closing quote
            }
        } else {
            const std::size_t fin = std::min(fila.find(separador, posicion), fila.size());
            campo = fila.substr(posicion, fin - posicion);
            if (campo.find(u'"') != std::u16string::npos) {
                return std::nullopt;
            }
            posicion = fin;
        }
        campos.push_back(std::move(campo));
        if (posicion >= fila.size()) {
            return campos;
        }
        ++posicion;  // the separator
    }
}

// A catalogue text as ComoTexto wrote it.
std::u16string DeTexto(std::u16string texto) {
    if (!texto.empty() && texto.front() == u'\'') {
        texto.erase(0, 1);
    }
    return texto;
}

template <std::size_t N>
std::optional<int> Posicion(const std::array<std::u16string_view, N>& tabla,
                            std::u16string_view texto) {
    const auto encontrado = std::find(tabla.begin(), tabla.end(), texto);
    if (encontrado == tabla.end()) {
        return std::nullopt;
    }
    return static_cast<int>(encontrado - tabla.begin());
}

// A number typed by the user, read with the file's separator and kept with ".".
std::optional<std::u16string> Tecleado(const std::u16string& texto, char16_t separadorDecimal) {
    if (!numeros::LeeNumero(texto, separadorDecimal)) {
        return std::nullopt;
    }
    return ConPunto(texto, separadorDecimal);
}

std::optional<LineaCotizacion> LeeLinea(const std::vector<std::u16string>& campos,
                                        char16_t separadorDecimal) {
    if (campos.size() != CantCampos) {
        return std::nullopt;
    }
    LineaCotizacion linea;
    linea.material = {DeTexto(campos[Nombre]), DeTexto(campos[Uns]), DeTexto(campos[Wnr])};
    const auto pesoEspecifico = LeeExacto(campos[PesoEspecifico], separadorDecimal);
    const auto forma = Posicion(calculo::FormasNombre, campos[Forma]);
    if (!pesoEspecifico || !forma) {
        return std::nullopt;
    }
    linea.material.pesoEspecifico = *pesoEspecifico;
    linea.forma = *forma;
    for (std::size_t ranura = 0; ranura < 3; ++ranura) {
        const auto medida = Tecleado(campos[Medida1 + 2 * ranura], separadorDecimal);
        const auto unidad = Posicion(numeros::Unidades, campos[Unidad1 + 2 * ranura]);
        if (!medida || !unidad) {
            return std::nullopt;
        }
        linea.medidas[ranura] = *medida;
        linea.unidades[ranura] = *unidad;
    }
    const std::array pipa{Nominal, Cedula, DiametroExterior, Espesor};
    if (linea.forma == calculo::FormaCanio) {
        const auto diametro = LeeExacto(campos[DiametroExterior], separadorDecimal);
        const auto espesor = LeeExacto(campos[Espesor], separadorDecimal);
        if (!diametro || !espesor) {
            return std::nullopt;
        }
        linea.canio = Canio{DeTexto(campos[Nominal]), DeTexto(campos[Cedula]), *diametro, *espesor};
    } else if (std::any_of(pipa.begin(), pipa.end(),
                           [&campos](Campo campo) { return !campos[campo].empty(); })) {
        return std::nullopt;
    }
    const auto piezas = Tecleado(campos[Piezas], separadorDecimal);
    const auto gramos = LeeExacto(campos[Gramos], separadorDecimal);
    if (!piezas || !gramos) {
        return std::nullopt;
    }
    linea.piezas = *piezas;
    linea.gramos = *gramos;
    if (!campos[Precio].empty()) {
        const auto precio = Tecleado(campos[Precio], separadorDecimal);
        if (!precio) {
            return std::nullopt;
        }
        linea.precio = *precio;
    }
    // The weight the line's own inputs give, to the last bit: anything else is a damaged line.
    const auto peso = calculo::CalculaPesoExacto(DatosDeLinea(linea, linea.piezas), {});
    if (!peso || peso->gramos != linea.gramos) {
        return std::nullopt;
    }
    return linea;
}

}  // namespace

std::u16string EscribeCsv(const Cotizacion& cotizacion, char16_t separadorDecimal) {
    const char16_t separador = SeparadorDeCampos(separadorDecimal);
    std::u16string texto;
    const auto agregaFila = [&](const std::array<std::u16string, CantCampos>& campos) {
        for (std::size_t campo = 0; campo < campos.size(); ++campo) {
            if (campo > 0) {
                texto += separador;
            }
            texto += Entrecomillado(campos[campo], separador);
        }
        texto += u"\r\n";
    };
    agregaFila(Encabezados(cotizacion.UnidadPeso()));
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        const LineaCotizacion& linea = cotizacion.Linea(fila);
        const auto celda = [&](Columna columna) {
            return Celda(cotizacion, fila, columna, separadorDecimal);
        };
        const auto medida = [&](std::size_t ranura) {
            return ConSeparador(linea.medidas[ranura], separadorDecimal);
        };
        const auto unidad = [&](std::size_t ranura) {
            return std::u16string(
                numeros::Unidades[static_cast<std::size_t>(linea.unidades[ranura])]);
        };
        const auto deCanio = [&](auto dato) {
            return linea.canio ? dato(*linea.canio) : std::u16string();
        };
        agregaFila({
            celda(Columna::Numero),
            ComoTexto(linea.material.nombre),
            ComoTexto(linea.material.uns),
            ComoTexto(linea.material.wnr),
            Exacto(linea.material.pesoEspecifico, separadorDecimal),
            celda(Columna::Forma),
            medida(0),
            unidad(0),
            medida(1),
            unidad(1),
            medida(2),
            unidad(2),
            deCanio([](const Canio& canio) { return ComoTexto(canio.nominal); }),
            deCanio([](const Canio& canio) { return ComoTexto(canio.cedula); }),
            deCanio([&](const Canio& canio) {
                return Exacto(canio.diametroExterior, separadorDecimal);
            }),
            deCanio([&](const Canio& canio) { return Exacto(canio.espesor, separadorDecimal); }),
            celda(Columna::Piezas),
            celda(Columna::Peso),
            celda(Columna::Precio),
            celda(Columna::Importe),
            Exacto(linea.gramos, separadorDecimal),
        });
    }
    return texto;
}

std::variant<Cotizacion, LineaIlegible> LeeCsv(std::u16string_view texto) {
    // The lines, each without its end; the text after the last line end is a line too, unless
    // it is empty.
    std::vector<std::u16string_view> lineas;
    for (std::size_t inicio = 0; inicio < texto.size();) {
        const std::size_t fin = std::min(texto.find(u'\n', inicio), texto.size());
        std::u16string_view linea = texto.substr(inicio, fin - inicio);
        if (!linea.empty() && linea.back() == u'\r') {
            linea.remove_suffix(1);
        }
        lineas.push_back(linea);
        inicio = fin + 1;
    }
    if (lineas.empty()) {
        return LineaIlegible{1};
    }

    // The header tells the separators and the weight unit.
    std::optional<char16_t> separadorDecimal;
    int unidadPeso = 0;
    for (const char16_t decimal : {u',', u'.'}) {
        const auto campos = Campos(lineas[0], SeparadorDeCampos(decimal));
        for (int unidad = 0; campos && unidad < numeros::CantUnidadesPeso; ++unidad) {
            const auto esperados = Encabezados(unidad);
            if (std::equal(campos->begin(), campos->end(), esperados.begin(), esperados.end())) {
                separadorDecimal = decimal;
                unidadPeso = unidad;
            }
        }
    }
    if (!separadorDecimal) {
        return LineaIlegible{1};
    }

    std::vector<LineaCotizacion> leidas;
    leidas.reserve(lineas.size() - 1);
    for (std::size_t numero = 1; numero < lineas.size(); ++numero) {
        const auto campos = Campos(lineas[numero], SeparadorDeCampos(*separadorDecimal));
        auto linea = campos ? LeeLinea(*campos, *separadorDecimal) : std::nullopt;
        if (!linea) {
            return LineaIlegible{numero + 1};
        }
        leidas.push_back(std::move(*linea));
    }
    return Cotizacion(unidadPeso, std::move(leidas));
}

}  // namespace cotizacion
