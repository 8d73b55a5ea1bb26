#include "cotizacion/textos.h"

#include <string_view>

#include "calculo/tablas.h"
#include "numeros/numeros.h"
#include "numeros/unidades.h"
#include "sistema/precision.h"

namespace cotizacion {
namespace {

// The dimensions of the slots the shape uses, by their captions; for the pipe the nominal size
// and the schedule stand in the first two.
std::u16string Medidas(const LineaCotizacion& linea, char16_t separador) {
    const auto leyendas = calculo::LeyendasMedida(linea.forma);
    std::u16string texto;
    for (std::size_t ranura = 0; ranura < leyendas.size(); ++ranura) {
        if (leyendas[ranura].empty()) {
            continue;
        }
        std::u16string valor;
        if (linea.canio && ranura < 2) {
            valor = ranura == 0 ? linea.canio->nominal : linea.canio->cedula;
        } else {
            valor = ConSeparador(linea.medidas[ranura], separador) + u' ';
            valor.append(numeros::Unidades[static_cast<std::size_t>(linea.unidades[ranura])]);
        }
        if (!texto.empty()) {
            texto += u"; ";
        }
        texto.append(leyendas[ranura]).append(u": ").append(valor);
    }
    return texto;
}

std::u16string Importe(long double centesimos, char16_t separador) {
    const sistema::PrecisionExtendida precision;
    return numeros::MuestraNumero(centesimos / 100, 0, 2, separador);
}

}  // namespace

std::u16string Entero(std::size_t numero) {
    const std::string cifras = std::to_string(numero);
    return {cifras.begin(), cifras.end()};
}

std::u16string Encabezado(Columna columna, int unidadPeso) {
    return Encabezado(columna, numeros::SimbolosPeso[static_cast<std::size_t>(unidadPeso)]);
}

std::u16string Encabezado(Columna columna, std::u16string_view unidad) {
    switch (columna) {
        case Columna::Numero:
            return u"Nº";
        case Columna::Material:
            return u"Material";
        case Columna::Forma:
            return u"Forma";
        case Columna::Medidas:
            return u"Medidas";
        case Columna::Piezas:
            return u"Piezas";
        case Columna::Peso:
            return std::u16string(u"Peso (").append(unidad).append(u")");
        case Columna::Precio:
            return std::u16string(u"Precio por ").append(unidad);
        case Columna::Importe:
            return u"Importe";
    }
    return {};
}

std::u16string Celda(const Cotizacion& cotizacion, std::size_t fila, Columna columna,
                     char16_t separador) {
    const LineaCotizacion& linea = cotizacion.Linea(fila);
    switch (columna) {
        case Columna::Numero:
            return Entero(fila + 1);
        case Columna::Material:
            return linea.material.uns.empty()
                       ? linea.material.nombre
                       : linea.material.nombre + u" (" + linea.material.uns + u")";
        case Columna::Forma:
            return std::u16string(calculo::FormasNombre[static_cast<std::size_t>(linea.forma)]);
        case Columna::Medidas:
            return Medidas(linea, separador);
        case Columna::Piezas:
            return ConSeparador(linea.piezas, separador);
        case Columna::Peso:
            return numeros::MuestraNumero(cotizacion.Peso(fila), 0, 3, separador);
        case Columna::Precio:
            return ConSeparador(linea.precio, separador);
        case Columna::Importe: {
            const auto centesimos = cotizacion.Centesimos(fila);
            return centesimos ? Importe(*centesimos, separador) : u"";
        }
    }
    return {};
}

std::u16string CeldaTotal(const Totales& totales, Columna columna, char16_t separador) {
    switch (columna) {
        case Columna::Material:
            return u"Total";
        case Columna::Peso:
            return numeros::MuestraNumero(totales.peso, 0, 3, separador);
        case Columna::Precio:
            if (totales.sinPrecio == 0) {
                return {};
            }
            return Entero(totales.sinPrecio) +
                   (totales.sinPrecio == 1 ? u" línea sin precio" : u" líneas sin precio");
        case Columna::Importe:
            return Importe(totales.centesimos, separador);
        default:
            return {};
    }
}

std::u16string TablaConTabuladores(const Cotizacion& cotizacion, char16_t separador) {
    std::u16string tabla;
    const auto agregaFila = [&tabla](auto celda) {
        for (const Columna columna : Columnas) {
            // The material and the pipe labels come from the catalogues.
            const bool deCatalogo = columna == Columna::Material || columna == Columna::Medidas;
            if (columna != Columnas.front()) {
                tabla += u'\t';
            }
            tabla += deCatalogo ? ComoTexto(celda(columna)) : celda(columna);
        }
        tabla += u"\r\n";
    };
    agregaFila([&](Columna columna) { return Encabezado(columna, cotizacion.UnidadPeso()); });
    for (std::size_t fila = 0; fila < cotizacion.Cantidad(); ++fila) {
        agregaFila([&](Columna columna) { return Celda(cotizacion, fila, columna, separador); });
    }
    const Totales totales = cotizacion.Suma();
    agregaFila([&](Columna columna) { return CeldaTotal(totales, columna, separador); });
    return tabla;
}

std::u16string ComoTexto(std::u16string texto) {
    if (!texto.empty() &&
        std::u16string_view(u"=+-@'").find(texto.front()) != std::u16string_view::npos) {
        texto.insert(0, 1, u'\'');
    }
    return texto;
}

}  // namespace cotizacion
