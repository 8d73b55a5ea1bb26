// Reading the book: the list searched and sorted, a quote and its revisions, the customers and
// the prices.
#include "cotizacion/campos.h"
#include "libro/filas.h"
#include "libro/libro.h"
#include "libro/texto.h"
#include "libro/uso.h"

namespace libro {

using cotizacion::Cotizacion;
using cotizacion::DatosCotizacion;

// Builds one statement from the filter and the order, then reads a page of rows. What the user
// typed travels as bound values; the pieces joined into the SQL are the program's own texts. With
// no book yet the answer is an empty list, not a failure.
Resultado<std::vector<Resumen>> Libro::Busca(const Filtro& filtro, Orden orden, bool descendente,
                                             Pagina pagina, std::chrono::year_month_day hoy) {
    return ConLibro<std::vector<
        Resumen>>(std::vector<Resumen>(), [&](Conexion& base) -> Resultado<std::vector<Resumen>> {
        // Today's date must stay the first value, because the expiry condition names $1 directly.
        std::vector<Valor> valores{TextoFecha(hoy)};
        // Stores a value and returns its marker: with the date already in place, the first call
        // gives "$2". The marker carries its own value's number, so the pairing holds even when
        // two calls in one expression run in either order.
        const auto valor = [&valores](Valor nuevo) {
            valores.push_back(std::move(nuevo));
            std::string marca = "$";
            return marca += std::to_string(valores.size());
        };
        // Expiry is worked out at query time for drafts and sent quotes; accepted and rejected
        // ones keep their state. The comparison is strict: a quote valid until the 10th still
        // shows as sent on the 10th and as expired on the 11th.
        const std::string vencida = "(c.estado IN ('Borrador', 'Enviada') AND r.valida_hasta < $1)";
        const std::string estadoMostrado =
            "CASE WHEN " + vencida + " THEN 'Vencida' ELSE c.estado END";
        std::string sql =
            "SELECT c.numero, r.fecha, r.cliente, r.referencia, r.lineas, r.peso, r.unidad_peso, "
            "r.total, r.moneda, " +
            estadoMostrado +
            ", c.revision FROM cotizaciones c JOIN revisiones r ON r.cotizacion = c.id AND "
            "r.revision = c.revision WHERE 1 = 1";
        if (!filtro.texto.empty()) {
            // The parenthesis opened here holds the OR added below; without it the OR would escape
            // the date and state conditions joined with AND.
            sql += " AND (r.busqueda LIKE " + valor(Patron(filtro.texto)) + " ESCAPE '\\'";
            // A tax number typed with or without its dashes, dots or spaces.
            if (const std::string fiscal = ClaveFiscal(filtro.texto); !fiscal.empty()) {
                // ClaveFiscal gives UTF-8 and Patron takes UTF-16, hence the conversion. The empty
                // test above matters: a search for "-" would otherwise become "%%", which matches
                // whatever tax key is there.
                sql += " OR r.identificacion_clave LIKE " + valor(Patron(DeUtf8(fiscal))) +
                       " ESCAPE '\\'";
            }
            sql += ")";
        }
        if (filtro.desde) {
            sql += " AND r.fecha >= " + valor(TextoFecha(*filtro.desde));
        }
        if (filtro.hasta) {
            sql += " AND r.fecha <= " + valor(TextoFecha(*filtro.hasta));
        }
        if (filtro.estado) {
            // Filters on the state shown, not the one kept, so asking for sent quotes leaves out
            // those that have expired, and asking for expired ones works though no row holds that
            // word.
            sql += " AND " + estadoMostrado + " = " + valor(TextoEstado(*filtro.estado));
        }
        const std::string sentido = descendente ? " DESC" : " ASC";
        // Sorts by year and sequence as separate columns rather than by the number's text, in
        // which "2026-10000" would come before "2026-9999".
        const std::string numero = "c.anio" + sentido + ", c.secuencia" + sentido;
        // The column chosen first, then the number, which tells every two quotes apart.
        const std::string columna = [&]() -> std::string {
            switch (orden) {
                case Orden::Numero:
                    return {};
                case Orden::Fecha:
                    return "r.fecha";
                case Orden::Cliente:
                    return PorBytes(base, "r.cliente_clave");
                case Orden::Referencia:
                    return PorBytes(base, "r.referencia_clave");
                case Orden::Lineas:
                    return "r.lineas";
                case Orden::Peso:
                    // The weight shown is in the quote's own unit, so ordering goes by grams to
                    // compare quotes kept in different units.
                    return "r.gramos";
                case Orden::Total:
                    return "r.total";
                case Orden::Moneda:
                    return PorBytes(base, "r.moneda");
                case Orden::Estado:
                    return PorBytes(base, estadoMostrado);
            }
            return {};
        }();
        // Ending on the number makes the order total. Without it, quotes with equal totals could
        // change places between two queries, and a page could repeat one and miss another.
        sql += " ORDER BY " + (columna.empty() ? numero : columna + sentido + ", " + numero);
        sql += " LIMIT " + valor(static_cast<std::int64_t>(pagina.cantidad)) + " OFFSET " +
               valor(static_cast<std::int64_t>(pagina.desde));
        std::vector<Resumen> resumenes;
        for (const Fila& fila : base.Ejecuta(sql, valores)) {
            Resumen resumen;
            resumen.numero = Texto(fila.at(0));
            resumen.fecha = Fecha(fila.at(1));
            resumen.cliente = Texto(fila.at(2));
            resumen.referencia = Texto(fila.at(3));
            resumen.lineas = Entero(fila.at(4));
            resumen.peso = Real(fila.at(5));
            resumen.unidadPeso = UnidadDeSimbolo(Texto(fila.at(6)));
            resumen.total = Entero(fila.at(7));
            resumen.moneda = Texto(fila.at(8));
            const std::string estado = fila.at(9).value_or("");
            // "Vencida" is tested first because LeeEstado does not know it. A text that is none of
            // the known states is shown as a draft instead of failing the whole list.
            resumen.estado = estado == "Vencida" ? Estado::Vencida
                                                 : LeeEstado(estado).value_or(Estado::Borrador);
            resumen.revision = Entero(fila.at(10));
            resumenes.push_back(std::move(resumen));
        }
        return resumenes;
    });
}

// Opens one revision, the current one if none is asked for, by rebuilding the quote through the
// same checks that FijaDatos and Agrega apply. A missing book, number or revision gives the same
// NoEsta failure; a row those checks refuse gives Datos with the reason.
Resultado<Abierta> Libro::Lee(const std::u16string& numero, std::optional<std::int64_t> revision) {
    const Falla noEsta{Falla::Tipo::NoEsta, u"El libro no tiene la cotización " + numero +
                                                (revision ? u" en esa revisión." : u".")};
    return ConLibro<Abierta>(noEsta, [&](Conexion& base) -> Resultado<Abierta> {
        const auto cotizaciones = base.Ejecuta(
            "SELECT c.id, c.revision, c.estado, (SELECT count(*) FROM revisiones r "
            "WHERE r.cotizacion = c.id) FROM cotizaciones c WHERE c.numero = $1",
            {Utf8(numero)});
        if (cotizaciones.empty()) {
            return noEsta;
        }
        const Fila& fila = cotizaciones[0];
        // The argument of value_or is evaluated even when a revision was asked for, so an
        // unreadable current revision throws in both cases.
        const std::int64_t cual = revision.value_or(Entero(fila.at(1)));
        const auto cabeceras = base.Ejecuta(
            "SELECT id, fecha, validez, cliente, identificacion_fiscal, atencion, referencia, "
            "moneda, iva, condicion_pago, entrega, observaciones, unidad_peso, lineas, correo "
            "FROM revisiones WHERE cotizacion = $1 AND revision = $2",
            {Entero(fila.at(0)), cual});
        if (cabeceras.empty()) {
            return noEsta;
        }
        const Fila& cabecera = cabeceras[0];
        const auto danada = [&](const std::u16string& motivo) {
            return Falla{Falla::Tipo::Datos, u"La cotización " + numero +
                                                 u" del libro no se puede leer: " + motivo + u"."};
        };
        DatosCotizacion datos;
        datos.numero = numero;
        datos.fecha = Fecha(cabecera.at(1));
        datos.validezDias = static_cast<int>(Entero(cabecera.at(2)));
        datos.cliente = Texto(cabecera.at(3));
        datos.identificacionFiscal = Texto(cabecera.at(4));
        datos.atencion = Texto(cabecera.at(5));
        datos.referenciaCliente = Texto(cabecera.at(6));
        // The mail address sits last in the SELECT, at index 14, after the line count at 13; the
        // indexes follow the query and not the order of these assignments.
        datos.correo = Texto(cabecera.at(14));
        datos.moneda = Texto(cabecera.at(7));
        datos.iva = Texto(cabecera.at(8));
        datos.condicionPago = Texto(cabecera.at(9));
        datos.entrega = Texto(cabecera.at(10));
        datos.observaciones = Texto(cabecera.at(11));
        // The state belongs to the quote and not to a revision, so an old revision opens with the
        // state the quote has now. The third value is how many revisions there are.
        Abierta abierta{Cotizacion(UnidadDeSimbolo(Texto(cabecera.at(12)))), cual,
                        Entero(fila.at(3)),
                        LeeEstado(fila.at(2).value_or("")).value_or(Estado::Borrador)};
        Cotizacion& leida = abierta.cotizacion;
        // The header goes in before the lines because each line is then read with this quote's
        // weight unit and decimals.
        if (const auto tomados = leida.FijaDatos(datos); !tomados) {
            return danada(cotizacion::Explicacion(*tomados.rechazo, u""));
        }
        // lineas.revision holds the id of the row in revisiones, not the revision's number;
        // passing cual here would fetch another quote's lines.
        const auto lineas = base.Ejecuta("SELECT " + std::string(ColumnasLinea) +
                                             " FROM lineas WHERE revision = $1 ORDER BY orden",
                                         {Entero(cabecera.at(0))});
        // A quote is saved whole with its lines; one that lacks some is damaged.
        if (lineas.empty() || Entero(cabecera.at(13)) != static_cast<std::int64_t>(lineas.size())) {
            return danada(u"le faltan líneas");
        }
        for (std::size_t orden = 0; orden < lineas.size(); ++orden) {
            // The point is fixed as the decimal mark of texts in the book, whatever the user's own
            // mark is. A text in place of a line is the reason it was refused.
            auto linea = cotizacion::LineaDeCampos(CamposDeFila(lineas[orden]), u'.',
                                                   leida.UnidadPeso(), leida.Decimales());
            const std::u16string enLinea = u"línea " + DeUtf8(std::to_string(orden + 1)) + u": ";
            if (const auto* motivo = std::get_if<std::u16string>(&linea)) {
                return danada(enLinea + *motivo);
            }
            // Copied before the line is moved into Agrega, since the explanation of a refusal
            // still needs the price.
            const std::u16string precio = std::get<cotizacion::LineaCotizacion>(linea).precio;
            if (const auto agregada =
                    leida.Agrega(std::move(std::get<cotizacion::LineaCotizacion>(linea)));
                !agregada) {
                return danada(enLinea + cotizacion::Explicacion(*agregada.rechazo, precio));
            }
        }
        return abierta;
    });
}

// Lists revisions from oldest to newest. An unknown number gives an empty list, the same answer as
// having no book.
Resultado<std::vector<Revision>> Libro::Revisiones(const std::u16string& numero) {
    return ConLibro<std::vector<Revision>>(
        std::vector<Revision>(), [&](Conexion& base) -> Resultado<std::vector<Revision>> {
            std::vector<Revision> revisiones;
            for (const Fila& fila : base.Ejecuta(
                     "SELECT r.revision, r.guardada, r.lineas, r.total, r.moneda FROM revisiones r "
                     "JOIN cotizaciones c ON c.id = r.cotizacion WHERE c.numero = $1 "
                     "ORDER BY r.revision",
                     {Utf8(numero)})) {
                revisiones.push_back({Entero(fila.at(0)), Texto(fila.at(1)), Entero(fila.at(2)),
                                      Entero(fila.at(3)), Texto(fila.at(4))});
            }
            return revisiones;
        });
}

Resultado<std::vector<Cliente>> Libro::Clientes() {
    return ConLibro<std::vector<Cliente>>(
        std::vector<Cliente>(), [&](Conexion& base) -> Resultado<std::vector<Cliente>> {
            std::vector<Cliente> clientes;
            // Ordered by the folded key first, so case does not split the list, then by the name
            // itself to settle customers whose keys are equal.
            for (const Fila& fila :
                 base.Ejecuta("SELECT nombre, identificacion_fiscal, atencion, correo FROM "
                              "clientes ORDER BY " +
                              PorBytes(base, "clave") + ", " + PorBytes(base, "nombre"))) {
                clientes.push_back(
                    {Texto(fila.at(0)), Texto(fila.at(1)), Texto(fila.at(2)), Texto(fila.at(3))});
            }
            return clientes;
        });
}

// Looks for the newest price in two steps: first of the size asked for, then of whatever size.
// With 10 mm priced yesterday and 12 mm today, asking for 10 mm gives yesterday's price, and
// asking for 15 mm gives today's.
Resultado<std::optional<PrecioRegistrado>> Libro::UltimoPrecio(const std::u16string& material,
                                                               const std::u16string& forma,
                                                               const std::u16string& medida,
                                                               const std::u16string& base,
                                                               const std::u16string& moneda) {
    return ConLibro<std::optional<PrecioRegistrado>>(
        Resultado<std::optional<PrecioRegistrado>>(std::in_place_index<0>),
        [&](Conexion& conectada) -> Resultado<std::optional<PrecioRegistrado>> {
            const std::string columnas =
                "SELECT material, forma, medida, base, moneda, precio, fecha, numero FROM precios "
                "WHERE material = $1 AND forma = $2 AND base = $3 AND moneda = $4";
            // Several prices can share a date; the highest id then decides.
            const std::string ultimo = " ORDER BY fecha DESC, id DESC LIMIT 1";
            // The same size first; a price kept without one is of another size.
            if (!medida.empty()) {
                const auto filas = conectada.Ejecuta(
                    columnas + " AND medida = $5" + ultimo,
                    {Utf8(material), Utf8(forma), Utf8(base), Utf8(moneda), Utf8(medida)});
                if (!filas.empty()) {
                    return std::optional(PrecioDeFila(filas[0]));
                }
            }
            const auto filas = conectada.Ejecuta(
                columnas + ultimo, {Utf8(material), Utf8(forma), Utf8(base), Utf8(moneda)});
            if (filas.empty()) {
                return std::optional<PrecioRegistrado>();
            }
            return std::optional(PrecioDeFila(filas[0]));
        });
}

// The empty size skips the first step, so this gives the newest price across sizes.
Resultado<std::optional<PrecioRegistrado>> Libro::UltimoPrecio(const std::u16string& material,
                                                               const std::u16string& forma,
                                                               const std::u16string& base,
                                                               const std::u16string& moneda) {
    return UltimoPrecio(material, forma, {}, base, moneda);
}

// Gives the newest price for each combination of material, shape, size, basis and currency. The
// inner query picks the id of the latest row of the combination, and the outer one keeps a row
// when that id is its own.
Resultado<std::vector<PrecioRegistrado>> Libro::ListaDePrecios(const std::u16string& texto) {
    return ConLibro<std::vector<PrecioRegistrado>>(
        std::vector<PrecioRegistrado>(),
        [&](Conexion& base) -> Resultado<std::vector<PrecioRegistrado>> {
            const std::string buscado = Pliega(texto);
            std::vector<PrecioRegistrado> precios;
            std::string orden;
            for (const char* columna :
                 {"p.material", "p.forma", "p.medida", "p.base", "p.moneda"}) {
                // The first column opens the clause and the rest follow a comma. Each goes through
                // PorBytes on its own, because a collation applies to one expression and not to
                // the whole list.
                orden += (orden.empty() ? " ORDER BY " : ", ") + PorBytes(base, columna);
            }
            for (const Fila& fila : base.Ejecuta(
                     "SELECT p.material, p.forma, p.medida, p.base, p.moneda, p.precio, p.fecha, "
                     "p.numero FROM precios p WHERE p.id = (SELECT q.id FROM precios q WHERE "
                     "q.material = p.material AND q.forma = p.forma AND q.medida = p.medida AND "
                     "q.base = p.base AND q.moneda = p.moneda ORDER BY q.fecha DESC, q.id DESC "
                     "LIMIT 1)" +
                     orden)) {
                PrecioRegistrado precio = PrecioDeFila(fila);
                // The material is matched here because the query selects it unfolded. An empty
                // folded search is found at position 0 of every material, so it keeps the whole
                // list.
                if (Pliega(precio.material).find(buscado) != std::string::npos) {
                    precios.push_back(std::move(precio));
                }
            }
            return precios;
        });
}

}  // namespace libro
