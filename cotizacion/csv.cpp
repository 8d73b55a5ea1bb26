#include "cotizacion/csv.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "calculo/tablas.h"
#include "cotizacion/textos.h"
#include "numeros/exacto.h"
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

// The header row with the weight unit named `unidad`.
std::array<std::u16string, CantCampos> Encabezados(std::u16string_view unidad) {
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
        Encabezado(Columna::Peso, unidad),
        Encabezado(Columna::Precio, unidad),
        u"Importe",
        u"Peso exacto (g)",
    };
}

char16_t SeparadorDeCampos(char16_t separadorDecimal) {
    return separadorDecimal == u',' ? u';' : u',';
}

using numeros::Exacto;
using numeros::IgualesEnQuinceCifras;
using numeros::LeeExacto;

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

// "la medida 1 «diez» no es un número": a field's name, its text and what is wrong with it.
std::u16string Falla(std::u16string_view campo, std::u16string_view texto,
                     std::u16string_view porque) {
    return std::u16string(campo).append(u" «").append(texto).append(u"» ").append(porque);
}

// A line of the file, or why it cannot stand in the quote.
using LineaOMotivo = std::variant<LineaCotizacion, std::u16string>;

// A number typed by the user, read with the file's separator and kept with ".".
std::optional<std::u16string> Tecleado(const std::u16string& texto, char16_t separadorDecimal) {
    if (!numeros::LeeNumero(texto, separadorDecimal)) {
        return std::nullopt;
    }
    return ConPunto(texto, separadorDecimal);
}

// The material, the shape, the dimensions and the pipe.
std::optional<std::u16string> LeeMedidas(const std::vector<std::u16string>& campos,
                                         char16_t separadorDecimal, LineaCotizacion& linea) {
    const std::u16string_view noEsNumero = u"no es un número";
    linea.material = {DeTexto(campos[Nombre]), DeTexto(campos[Uns]), DeTexto(campos[Wnr])};
    const auto pesoEspecifico = LeeExacto(campos[PesoEspecifico], separadorDecimal);
    if (!pesoEspecifico) {
        return Falla(u"el peso específico", campos[PesoEspecifico], noEsNumero);
    }
    linea.material.pesoEspecifico = *pesoEspecifico;
    const auto forma = Posicion(calculo::FormasNombre, campos[Forma]);
    if (!forma) {
        return Falla(u"la forma", campos[Forma], u"no es una de las del programa");
    }
    linea.forma = *forma;
    for (std::size_t ranura = 0; ranura < 3; ++ranura) {
        const std::u16string numero(1, static_cast<char16_t>(u'1' + ranura));
        const std::u16string& textoMedida = campos[Medida1 + 2 * ranura];
        const std::u16string& textoUnidad = campos[Unidad1 + 2 * ranura];
        const auto medida = Tecleado(textoMedida, separadorDecimal);
        if (!medida) {
            return Falla(u"la medida " + numero, textoMedida, noEsNumero);
        }
        const auto unidad = Posicion(numeros::Unidades, textoUnidad);
        if (!unidad) {
            return Falla(u"la unidad " + numero, textoUnidad, u"no es una de las del programa");
        }
        linea.medidas[ranura] = *medida;
        linea.unidades[ranura] = *unidad;
    }
    const std::array pipa{Nominal, Cedula, DiametroExterior, Espesor};
    if (linea.forma == calculo::FormaCanio) {
        const auto diametro = LeeExacto(campos[DiametroExterior], separadorDecimal);
        if (!diametro) {
            return Falla(u"el diámetro exterior del caño", campos[DiametroExterior], noEsNumero);
        }
        const auto espesor = LeeExacto(campos[Espesor], separadorDecimal);
        if (!espesor) {
            return Falla(u"el espesor del caño", campos[Espesor], noEsNumero);
        }
        linea.canio = Canio{DeTexto(campos[Nominal]), DeTexto(campos[Cedula]), *diametro, *espesor};
    } else if (std::any_of(pipa.begin(), pipa.end(),
                           [&campos](Campo campo) { return !campos[campo].empty(); })) {
        return std::u16string(u"tiene medidas de caño y su forma no es «") +
               std::u16string(calculo::FormasNombre[calculo::FormaCanio]) + u"»";
    }
    return std::nullopt;
}

// A line of the file with its weight worked out again from its dimensions and pieces; the
// file's exact weight must agree with it in fifteen figures.
LineaOMotivo LeeLinea(const std::vector<std::u16string>& campos, char16_t separadorDecimal) {
    LineaCotizacion linea;
    if (auto motivo = LeeMedidas(campos, separadorDecimal, linea)) {
        return std::move(*motivo);
    }
    const auto piezas = LeePiezas(campos[Piezas], separadorDecimal);
    if (const auto* rechazo = std::get_if<Rechazo>(&piezas)) {
        return Explicacion(*rechazo, campos[Piezas]);
    }
    linea.piezas = std::get<std::u16string>(piezas);
    if (!campos[Precio].empty()) {
        const auto precio = LeePrecio(campos[Precio], separadorDecimal);
        if (const auto* rechazo = std::get_if<Rechazo>(&precio)) {
            return Explicacion(*rechazo, campos[Precio]);
        }
        linea.precio = std::get<std::u16string>(precio);
    }
    const auto gramos = LeeExacto(campos[Gramos], separadorDecimal);
    if (!gramos) {
        return Falla(u"el peso exacto", campos[Gramos], u"no es un número");
    }
    const auto peso = calculo::CalculaPesoExacto(DatosDeLinea(linea, linea.piezas), {});
    if (!peso) {
        return u"el peso de sus medidas no cabe en un número";
    }
    if (!IgualesEnQuinceCifras(peso->gramos, *gramos)) {
        return u"el peso no corresponde a sus medidas";
    }
    linea.gramos = peso->gramos;
    if (const auto rechazo = RevisaGramos(linea.gramos)) {
        return Explicacion(*rechazo,
                           numeros::MuestraNumero(linea.gramos, 0, 3, separadorDecimal) + u" g");
    }
    return linea;
}

// Whether a column the file has for the spreadsheet shows what the list shows for the line:
// both empty, or the same number in fifteen figures.
bool MuestraLoMismo(const std::u16string& enArchivo, char16_t separadorDecimal,
                    const std::u16string& enLista) {
    if (enArchivo.empty() || enLista.empty()) {
        return enArchivo.empty() && enLista.empty();
    }
    const auto archivo = numeros::LeeNumero(enArchivo, separadorDecimal);
    const auto lista = numeros::LeeNumero(enLista, u'.');
    return archivo && lista &&
           IgualesEnQuinceCifras(static_cast<double>(*archivo), static_cast<double>(*lista));
}

// The file's lines after the header, read with the field and decimal separators given.
std::variant<CsvLeido, CsvRechazado> LeeLineas(const std::vector<std::u16string_view>& lineas,
                                               char16_t separadorCampos, char16_t separadorDecimal,
                                               int unidadPeso) {
    CsvLeido leido{Cotizacion(unidadPeso), {}};
    for (std::size_t numero = 1; numero < lineas.size(); ++numero) {
        const auto campos = Campos(lineas[numero], separadorCampos);
        if (!campos) {
            return CsvRechazado{numero + 1,
                                u"sus campos no se pueden separar: una comilla no se "
                                u"cierra o le sigue texto"};
        }
        if (campos->size() != CantCampos) {
            return CsvRechazado{numero + 1, u"tiene " + Entero(campos->size()) +
                                                u" campos y una línea de cotización tiene " +
                                                Entero(CantCampos)};
        }
        auto linea = LeeLinea(*campos, separadorDecimal);
        if (auto* motivo = std::get_if<std::u16string>(&linea)) {
            return CsvRechazado{numero + 1, std::move(*motivo)};
        }
        const std::u16string precio = std::get<LineaCotizacion>(linea).precio;
        if (const auto agregada =
                leido.cotizacion.AgregaGuardada(std::move(std::get<LineaCotizacion>(linea)));
            !agregada) {
            // What is left to refuse is an amount too large for its column.
            return CsvRechazado{
                numero + 1, Explicacion(*agregada.rechazo, ConSeparador(precio, separadorDecimal))};
        }
        const std::size_t fila = leido.cotizacion.Cantidad() - 1;
        const auto enLista = [&](Columna columna) {
            return Celda(leido.cotizacion, fila, columna, u'.');
        };
        if (!MuestraLoMismo((*campos)[Peso], separadorDecimal, enLista(Columna::Peso)) ||
            !MuestraLoMismo((*campos)[Importe], separadorDecimal, enLista(Columna::Importe))) {
            leido.recalculadas.push_back(fila + 1);
        }
    }
    return leido;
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
    agregaFila(
        Encabezados(numeros::SimbolosPeso[static_cast<std::size_t>(cotizacion.UnidadPeso())]));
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

std::u16string Descripcion(const CsvRechazado& rechazado) {
    if (rechazado.linea == 0) {
        return rechazado.motivo;
    }
    return u"línea " + Entero(rechazado.linea) + u": " + rechazado.motivo;
}

std::variant<CsvLeido, CsvRechazado> LeeCsv(std::u16string_view texto) {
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
        return CsvRechazado{0, u"el archivo está vacío"};
    }

    // The header tells the field separator and the weight unit, named by its symbol or, in
    // files of earlier versions, by its name.
    std::optional<char16_t> separadorCampos;
    int unidadPeso = 0;
    for (const char16_t separador : {u',', u';', u'\t'}) {
        const auto campos = Campos(lineas[0], separador);
        for (int unidad = 0; campos && unidad < numeros::CantUnidadesPeso; ++unidad) {
            const auto fila = static_cast<std::size_t>(unidad);
            for (const auto nombre : {numeros::SimbolosPeso[fila], numeros::UnidadesPeso[fila]}) {
                const auto esperados = Encabezados(nombre);
                if (std::equal(campos->begin(), campos->end(), esperados.begin(),
                               esperados.end())) {
                    separadorCampos = separador;
                    unidadPeso = unidad;
                }
            }
        }
    }
    if (!separadorCampos) {
        return CsvRechazado{1, u"no es el encabezado de una cotización guardada por Tarelmo"};
    }
    if (lineas.size() == 1) {
        return CsvRechazado{0, u"el archivo no tiene líneas de cotización"};
    }

    // The decimal separator that goes with the field separator, unless a spreadsheet wrote the
    // other one; where neither reads the whole file, the one that read further tells why.
    const char16_t decimal = *separadorCampos == u';' ? u',' : u'.';
    auto leido = LeeLineas(lineas, *separadorCampos, decimal, unidadPeso);
    if (const auto* rechazado = std::get_if<CsvRechazado>(&leido)) {
        auto otro = LeeLineas(lineas, *separadorCampos, decimal == u',' ? u'.' : u',', unidadPeso);
        const auto* otroRechazado = std::get_if<CsvRechazado>(&otro);
        if (!otroRechazado || otroRechazado->linea > rechazado->linea) {
            return otro;
        }
    }
    return leido;
}

}  // namespace cotizacion
