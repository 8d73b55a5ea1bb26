// The profiles window over catalogue files written in each test's own folder: a catalogue size
// fills the dimensions and weighs what the core weighs, a typed size shows and weighs the
// standard's radii, typing over a size makes it "A medida", each kind shows its own rows with
// access keys that do not clash and keep to their rows, the unit lists' names for screen
// readers, faults are named in the window and read out, a damaged
// catalogue leaves typed sizes working, the line handed to the quote, the length for a weight,
// the keys, and the decimal comma.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <variant>

#include "calculo/perfiles.h"
#include "cotizacion/linea.h"
#include "numeros/unidades.h"
#include "ventanalargo/dialogolargo.h"
#include "ventanaperfiles/ventanaperfiles.h"

using calculo::TipoPerfil;
using ventanaperfiles::VentanaPerfiles;

namespace {

// Two sections of cold-formed squares and a tee and a channel, in the ANSI code page, with the
// designations and figures of their standards' tables.
const QByteArray Cabecera =
    "Designaci\xF3n\th (mm)\tb (mm)\ts (mm)\tt (mm)\tr1 (mm)\tr2 (mm)\tr3 (mm)\tkg/m (acero "
    "7850)\r\n";
const QByteArray Catalogo = Cabecera +
                            "[Tubo cuadrado, conformado en fr\xEDo]\tFuente: EN 10219-2, tabla "
                            "de prueba\r\n"
                            "40x40x3\t40\t40\t3\t\t6\t3\t\t3.30\r\n"
                            "100x100x8\t100\t100\t8\t\t20\t12\t\t21.4\r\n"
                            "\r\n"
                            "[Perfil T]\tFuente: EN 10055\r\n"
                            "T 50\t50\t50\t6\t6\t6\t3\t1.5\t4.44\r\n"
                            "[Perfil U (UPN)]\tFuente: DIN 1026-1\r\n"
                            "UPN 80\t80\t45\t6\t8\t8\t4\t\t8.64\r\n"
                            "UPN 100\t100\t50\t6\t8.5\t8.5\t4.5\t\t10.6\r\n";
// A flange written with a comma on its fourth line.
const QByteArray CatalogoConComa = Cabecera +
                                   "[Perfil U (UPN)]\tFuente: DIN 1026-1\r\n"
                                   "UPN 80\t80\t45\t6\t8\t8\t4\t\t8.64\r\n"
                                   "UPN 100\t100\t50\t6\t8,5\t8.5\t4.5\t\t10.6\r\n";
// The material catalogue given as the profile catalogue.
const QByteArray CatalogoAjeno =
    "Material\tPeso espec\xED"
    "fico (kg/m3)\tUNS\tW.Nr.\r\nAcero\t7850\t\t\r\n";

catalogos::TablasMateriales Materiales() {
    catalogos::TablasMateriales materiales;
    materiales.MatNombre = {u"Aluminio 6061", u"Acero al Carbono 1020"};
    materiales.MatPesoEsp = {2.7, 7.87};
    materiales.MatUNS = {u"A96061", u"G10200"};
    materiales.MatWNr = {u"3.3211", u"1.0402"};
    return materiales;
}
constexpr int Acero = 1;

// The rows of the dimensions, by calculo::MedidaPerfil.
const std::array<QString, calculo::CantMedidasPerfil> Filas{"H",  "B",  "S",  "T",
                                                            "R1", "R2", "R3", "Largo"};

// The weight and the area the core gives the inputs, as the window shows them.
struct Pesado {
    QString peso;
    calculo::PesoPerfil perfil;
};
Pesado DelNucleo(const calculo::DatosPerfil& datos) {
    const auto pesado = calculo::CalculaPesoPerfil(datos);
    if (!std::holds_alternative<calculo::PesoPerfil>(pesado)) {
        qFatal("The test's profile does not weigh");
    }
    const auto& perfil = std::get<calculo::PesoPerfil>(pesado);
    return {QString::fromStdU16String(
                calculo::MuestraPesoConUnidad(perfil.peso, datos.unidadPeso, datos.separador)),
            perfil};
}

// A profile of `tipo` with the section's texts H to R3 in mm, the length in metres.
calculo::DatosPerfil Perfil(TipoPerfil tipo, const QStringList& seccion, const QString& largo,
                            const QString& piezas, QChar separador) {
    calculo::DatosPerfil datos;
    datos.tipo = tipo;
    for (int medida = 0; medida < seccion.size(); ++medida) {
        datos.medidas[static_cast<std::size_t>(medida)] = seccion[medida].toStdU16String();
    }
    datos.medidas[calculo::Largo] = largo.toStdU16String();
    datos.unidades[calculo::Largo] = 2;
    datos.cantidad = piezas.toStdU16String();
    datos.pesoEspecifico = 7.87;
    datos.unidadPeso = 0;
    datos.separador = separador.unicode();
    return datos;
}

// The access keys of the texts shown: "Pi&ezas:" has "e".
QStringList TeclasDeAcceso(const QWidget& ventana) {
    QStringList teclas;
    const QRegularExpression tecla(QStringLiteral("&([^&])"));
    QStringList textos;
    for (const QLabel* etiqueta : ventana.findChildren<QLabel*>()) {
        if (etiqueta->isVisibleTo(&ventana)) {
            textos.append(etiqueta->text());
        }
    }
    for (const QPushButton* boton : ventana.findChildren<QPushButton*>()) {
        textos.append(boton->text());
    }
    for (const QString& texto : textos) {
        const auto encontrada = tecla.match(texto);
        if (encontrada.hasMatch()) {
            teclas.append(encontrada.captured(1).toLower());
        }
    }
    return teclas;
}

// The access key of a caption or a button, lowercase: "e" for "Pi&ezas:"; none without one.
QChar TeclaDe(const QString& texto) {
    const qsizetype marca = texto.indexOf(u'&');
    return marca >= 0 && marca + 1 < texto.size() ? texto[marca + 1].toLower() : QChar();
}

}  // namespace

using Radios = std::array<double, 3>;
Q_DECLARE_METATYPE(TipoPerfil)
Q_DECLARE_METATYPE(Radios)

class PruebaVentanaPerfiles : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(carpeta.isValid()); }

    void cleanup() {
        QLocale::setDefault(QLocale::c());
        ventana.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // A size from the catalogue fills each dimension of its kind, in mm with the user's
    // separator, says where its figures come from, and weighs what the core weighs those texts.
    void unaMedidaDelCatalogo_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<TipoPerfil>("tipo");
        QTest::addColumn<QString>("designacion");
        QTest::addColumn<QStringList>("seccion");  // H to R3; "-" where the kind has no row
        QTest::addColumn<QString>("pista");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("porMetro");
        // 2·3·(40 + 40 − 6) − (4 − π)(6² − 3²) = 420.823 mm², 3.312 kg/m at 7.87 g/cm³.
        QTest::newRow("square, point")
            << "C" << TipoPerfil::CuadradoEnFrio << "40x40x3"
            << QStringList{"40", "-", "3", "-", "6", "3", "-"}
            << "Fuente: EN 10219-2, tabla de prueba\nSegún la tabla: 3.30 kg/m en acero (7850 "
               "kg/m³)"
            << "420.82 mm²"
            << "3.312 kg/m";
        QTest::newRow("channel, comma")
            << "es_AR" << TipoPerfil::U << "UPN 100"
            << QStringList{"100", "50", "6", "8,5", "8,5", "4,5", "-"}
            << "Fuente: DIN 1026-1\nSegún la tabla: 10,6 kg/m en acero (7850 kg/m³)"
            << "1345,36 mm²"
            << "10,588 kg/m";
        QTest::newRow("tee, its three radii")
            << "C" << TipoPerfil::Te << "T 50" << QStringList{"50", "50", "6", "6", "6", "3", "1.5"}
            << "Fuente: EN 10055\nSegún la tabla: 4.44 kg/m en acero (7850 kg/m³)"
            << "566.72 mm²"
            << "4.460 kg/m";
    }

    void unaMedidaDelCatalogo() {
        QFETCH(QString, regional);
        QFETCH(TipoPerfil, tipo);
        QFETCH(QString, designacion);
        QFETCH(QStringList, seccion);
        QFETCH(QString, pista);
        QFETCH(QString, area);
        QFETCH(QString, porMetro);
        QLocale::setDefault(QLocale(regional));
        Abre();
        EligeTipo(tipo);
        auto& medida = Hijo<QComboBox>("comboMedida");
        Elige(medida, designacion);
        QCOMPARE(medida.itemData(medida.currentIndex(), Qt::ToolTipRole).toString(), pista);
        QCOMPARE(medida.toolTip(), pista);
        for (int fila = 0; fila < seccion.size(); ++fila) {
            const QString& esperada = seccion[fila];
            QCOMPARE(Entrada(fila).isVisibleTo(ventana.get()), esperada != u'-');
            if (esperada != u'-') {
                QCOMPARE(Entrada(fila).text(), esperada);
                QCOMPARE(Unidad(fila).currentText(), QStringLiteral("mm"));
            }
        }
        const QChar separador = QLocale().decimalPoint().front();
        Escribe(Entrada(calculo::Largo), QStringLiteral("6"));
        Escribe(Hijo<QLineEdit>("editPiezas"), QStringLiteral("2"));
        Pulsa("botCalcular");

        seccion.replaceInStrings(QStringLiteral("-"), QString());
        const Pesado esperado = DelNucleo(Perfil(tipo, seccion, "6", "2", separador));
        QCOMPARE(Texto("resultado"), esperado.peso);
        QCOMPARE(Texto("seccion"), area);
        QCOMPARE(Texto("porMetro"), porMetro);
        QCOMPARE(medida.currentText(), designacion);
    }

    // A typed size leaves its radii empty, each showing greyed the standard's radius for the
    // section typed, in its own unit; and it weighs with those radii.
    void unaMedidaTecleada_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<TipoPerfil>("tipo");
        QTest::addColumn<QStringList>("seccion");  // H to T; "-" where the kind has no row
        QTest::addColumn<int>("unidadRadios");
        QTest::addColumn<QStringList>("deNorma");  // R1 to R3
        const int mm = 0, cm = 1, pulg = 3;
        QTest::newRow("cold-formed, wall to 6 mm")
            << "C" << TipoPerfil::CuadradoEnFrio << QStringList{"40", "-", "3", "-"} << mm
            << QStringList{"6 (norma)", "3 (norma)", "-"};
        QTest::newRow("cold-formed, wall above 6 mm")
            << "C" << TipoPerfil::RectangularEnFrio << QStringList{"120", "80", "8", "-"} << mm
            << QStringList{"20 (norma)", "12 (norma)", "-"};
        QTest::newRow("hot-finished, comma")
            << "es_AR" << TipoPerfil::CuadradoEnCaliente << QStringList{"50", "-", "6,3", "-"} << mm
            << QStringList{"9,45 (norma)", "6,3 (norma)", "-"};
        QTest::newRow("radii in cm")
            << "C" << TipoPerfil::CuadradoEnFrio << QStringList{"40", "-", "3", "-"} << cm
            << QStringList{"0.6 (norma)", "0.3 (norma)", "-"};
        QTest::newRow("radii in inches, three decimals")
            << "C" << TipoPerfil::CuadradoEnFrio << QStringList{"40", "-", "3", "-"} << pulg
            << QStringList{"0.236 (norma)", "0.118 (norma)", "-"};
        QTest::newRow("unequal angle, the nearest pair of legs")
            << "C" << TipoPerfil::AnguloDesigual << QStringList{"62", "41", "5", "-"} << mm
            << QStringList{"6 (norma)", "3 (norma)", "-"};
        QTest::newRow("tee") << "C" << TipoPerfil::Te << QStringList{"50", "50", "6", "6"} << mm
                             << QStringList{"6 (norma)", "3 (norma)", "1.5 (norma)"};
        QTest::newRow("channel") << "C" << TipoPerfil::U << QStringList{"100", "50", "6", "8.5"}
                                 << mm << QStringList{"8.5 (norma)", "4.5 (norma)", "-"};
    }

    void unaMedidaTecleada() {
        QFETCH(QString, regional);
        QFETCH(TipoPerfil, tipo);
        QFETCH(QStringList, seccion);
        QFETCH(int, unidadRadios);
        QFETCH(QStringList, deNorma);
        QLocale::setDefault(QLocale(regional));
        Abre();
        EligeTipo(tipo);
        for (int fila = 0; fila < seccion.size(); ++fila) {
            if (seccion[fila] != u'-') {
                Escribe(Entrada(fila), seccion[fila]);
            }
        }
        for (int radio = 0; radio < deNorma.size(); ++radio) {
            const int fila = calculo::R1 + radio;
            QCOMPARE(Entrada(fila).isVisibleTo(ventana.get()), deNorma[radio] != u'-');
            if (deNorma[radio] != u'-') {
                Elige(Unidad(fila), numeros::Unidades[static_cast<std::size_t>(unidadRadios)]);
                QCOMPARE(Entrada(fila).text(), QString());
                QCOMPARE(Entrada(fila).placeholderText(), deNorma[radio]);
            }
        }
        QCOMPARE(Hijo<QComboBox>("comboMedida").currentText(), QStringLiteral("A medida"));
        Escribe(Entrada(calculo::Largo), QStringLiteral("3"));
        Pulsa("botCalcular");
        seccion.replaceInStrings(QStringLiteral("-"), QString());
        QCOMPARE(Texto("resultado"),
                 DelNucleo(Perfil(tipo, seccion, "3", "1", QLocale().decimalPoint().front())).peso);
    }

    // Until the section reads, an empty radius only says it is the standard's; the value comes
    // as the section is typed, and follows it.
    void elRadioDeNormaSigueALaSeccion() {
        Abre();
        QCOMPARE(Entrada(calculo::R1).placeholderText(), QStringLiteral("(norma)"));
        Escribe(Entrada(calculo::H), QStringLiteral("80"));
        QCOMPARE(Entrada(calculo::R1).placeholderText(), QStringLiteral("(norma)"));
        Escribe(Entrada(calculo::S), QStringLiteral("4"));
        QCOMPARE(Entrada(calculo::R1).placeholderText(), QStringLiteral("8 (norma)"));
        Escribe(Entrada(calculo::S), QStringLiteral("10"));
        QCOMPARE(Entrada(calculo::R1).placeholderText(), QStringLiteral("25 (norma)"));
        Elige(Unidad(calculo::S), QStringLiteral("cm"));
        QCOMPARE(Entrada(calculo::R1).placeholderText(), QStringLiteral("300 (norma)"));
    }

    // Changing a dimension of the section of a chosen size makes it a typed size: the list says
    // "A medida" and the radii that came with the size go, those the user typed stay. The length
    // and the pieces are not the size's.
    void cambiarUnaMedidaDelCatalogo_data() {
        QTest::addColumn<int>("fila");
        QTest::addColumn<QString>("tecleado");  // empty: the row's unit goes to cm
        QTest::addColumn<bool>("aMedida");
        QTest::newRow("side typed over") << int{calculo::H} << "50" << true;
        QTest::newRow("wall typed over") << int{calculo::S} << "4" << true;
        QTest::newRow("wall's unit") << int{calculo::S} << "" << true;
        QTest::newRow("length typed") << int{calculo::Largo} << "6" << false;
    }

    void cambiarUnaMedidaDelCatalogo() {
        QFETCH(int, fila);
        QFETCH(QString, tecleado);
        QFETCH(bool, aMedida);
        Abre();
        Elige(Hijo<QComboBox>("comboMedida"), QStringLiteral("100x100x8"));
        Escribe(Entrada(calculo::R1), QStringLiteral("16"));
        if (tecleado.isEmpty()) {
            Elige(Unidad(fila), QStringLiteral("cm"));
        } else {
            Escribe(Entrada(fila), tecleado);
        }
        QCOMPARE(Hijo<QComboBox>("comboMedida").currentText(),
                 aMedida ? QStringLiteral("A medida") : QStringLiteral("100x100x8"));
        QCOMPARE(Entrada(calculo::R1).text(), QStringLiteral("16"));
        QCOMPARE(Entrada(calculo::R2).text(), aMedida ? QString() : QStringLiteral("12"));
        QCOMPARE(Entrada(calculo::H).text(), fila == calculo::H ? tecleado : QStringLiteral("100"));
    }

    // Each kind shows the rows of its dimensions, captioned, and hides the others.
    void cadaTipoSusFilas_data() {
        QTest::addColumn<TipoPerfil>("tipo");
        QTest::addColumn<QStringList>("leyendas");  // H to Largo; empty where hidden
        QTest::newRow("square") << TipoPerfil::CuadradoEnCaliente
                                << QStringList{"Lado (h)",
                                               "",
                                               "Pared (T)",
                                               "",
                                               "Radio exterior (ro)",
                                               "Radio interior (ri)",
                                               "",
                                               "Largo"};
        QTest::newRow("unequal angle") << TipoPerfil::AnguloDesigual
                                       << QStringList{"Ala mayor (a)",
                                                      "Ala menor (b)",
                                                      "Espesor (t)",
                                                      "",
                                                      "Radio de raíz (r1)",
                                                      "Radio de borde (r2)",
                                                      "",
                                                      "Largo"};
        QTest::newRow("tee") << TipoPerfil::Te
                             << QStringList{"Alto (h)",
                                            "Ancho (b)",
                                            "Alma (s)",
                                            "Ala (t)",
                                            "Radio de raíz (r1)",
                                            "Radio de borde del ala (r2)",
                                            "Radio de borde del alma (r3)",
                                            "Largo"};
    }

    void cadaTipoSusFilas() {
        QFETCH(TipoPerfil, tipo);
        QFETCH(QStringList, leyendas);
        Abre();
        EligeTipo(tipo);
        for (int fila = 0; fila < leyendas.size(); ++fila) {
            auto& leyenda = Hijo<QLabel>(qPrintable(QStringLiteral("leyenda") + Filas[fila]));
            const bool visible = !leyendas[fila].isEmpty();
            QCOMPARE(leyenda.isVisibleTo(ventana.get()), visible);
            QCOMPARE(Entrada(fila).isVisibleTo(ventana.get()), visible);
            QCOMPARE(Unidad(fila).isVisibleTo(ventana.get()), visible);
            if (visible) {
                QCOMPARE(leyenda.text().remove(u'&'), leyendas[fila]);
                QCOMPARE(leyenda.buddy(), &Entrada(fila));
                QCOMPARE(Entrada(fila).accessibleName(), leyendas[fila]);
            }
        }
    }

    // Whatever the kind, every caption and button shown has an access key of its own.
    void teclasDeAccesoSinRepetir_data() {
        QTest::addColumn<TipoPerfil>("tipo");
        for (int tipo = 0; tipo < calculo::CantTiposPerfil; ++tipo) {
            QTest::newRow(qPrintable(QString::fromStdU16String(
                std::u16string(calculo::NombresPerfil[static_cast<std::size_t>(tipo)]))))
                << static_cast<TipoPerfil>(tipo);
        }
    }

    void teclasDeAccesoSinRepetir() {
        QFETCH(TipoPerfil, tipo);
        Abre();
        EligeTipo(tipo);
        const QStringList teclas = TeclasDeAcceso(*ventana);
        QCOMPARE(QSet<QString>(teclas.begin(), teclas.end()).size(), teclas.size());
        // Material, kind, size, the visible dimensions, pieces, weight unit and four buttons.
        const auto leyendas = calculo::LeyendasPerfil(tipo);
        const auto filas =
            std::count_if(leyendas.begin(), leyendas.end(),
                          [](std::u16string_view leyenda) { return !leyenda.empty(); });
        QCOMPARE(static_cast<long>(teclas.size()), static_cast<long>(3 + filas + 2 + 4));
    }

    // An access key reaches the same control whatever the kind: the key of each row's caption
    // its entry, in every kind that shows the row, and in the others that entry or nothing,
    // never another row's or the pieces'. Alt+I is the second radius's and the pieces' own key
    // theirs in every kind.
    void teclasDeAccesoDeCadaFila() {
        Abre();
        ventana->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ventana.get()));
        const QChar piezas = TeclaDe(Hijo<QLabel>("etiquetaPiezas").text());
        QVERIFY(!piezas.isNull());
        // Each kind's captions: the key of each reaches its row's entry, and no key is two rows'.
        QHash<QChar, QString> destinos;
        for (int tipo = 0; tipo < calculo::CantTiposPerfil; ++tipo) {
            EligeTipo(static_cast<TipoPerfil>(tipo));
            for (int fila = 0; fila < static_cast<int>(Filas.size()); ++fila) {
                const auto& leyenda =
                    Hijo<QLabel>(qPrintable(QStringLiteral("leyenda") + Filas[fila]));
                if (!leyenda.isVisibleTo(ventana.get())) {
                    continue;
                }
                const QChar tecla = TeclaDe(leyenda.text());
                const QString entrada = Entrada(fila).objectName();
                QVERIFY2(!tecla.isNull(), qPrintable(leyenda.text()));
                QCOMPARE(Alcanza(tecla), entrada);
                QCOMPARE(destinos.value(tecla, entrada), entrada);
                destinos.insert(tecla, entrada);
            }
        }
        QVERIFY(!destinos.contains(piezas));
        // Every row's key in every kind: its row's entry or nothing, and nothing where the kind
        // hides the row.
        for (int tipo = 0; tipo < calculo::CantTiposPerfil; ++tipo) {
            EligeTipo(static_cast<TipoPerfil>(tipo));
            for (auto destino = destinos.cbegin(); destino != destinos.cend(); ++destino) {
                const QString alcanzado = Alcanza(destino.key());
                QVERIFY2(alcanzado.isEmpty() || alcanzado == destino.value(),
                         qPrintable(QStringLiteral("Alt+%1 in kind %2 reaches %3")
                                        .arg(destino.key())
                                        .arg(tipo)
                                        .arg(alcanzado)));
                if (!Hijo<QLineEdit>(qPrintable(destino.value())).isVisibleTo(ventana.get())) {
                    QCOMPARE(alcanzado, QString());
                }
            }
            QCOMPARE(Alcanza(u'i'), QStringLiteral("editR2"));
            QCOMPARE(Alcanza(piezas), QStringLiteral("editPiezas"));
        }
    }

    // Each unit list is named after its row's caption as the kind has it, and a screen reader
    // gets that name as the list's label, from a label the window does not show.
    void nombresDeLasUnidades_data() {
        QTest::addColumn<TipoPerfil>("tipo");
        QTest::addColumn<QStringList>("nombres");  // H to Largo; empty where hidden
        QTest::newRow("rectangular") << TipoPerfil::RectangularEnFrio
                                     << QStringList{"Unidad del alto (h)",
                                                    "Unidad del ancho (b)",
                                                    "Unidad de la pared (T)",
                                                    "",
                                                    "Unidad del radio exterior (ro)",
                                                    "Unidad del radio interior (ri)",
                                                    "",
                                                    "Unidad del largo"};
        QTest::newRow("tee") << TipoPerfil::Te
                             << QStringList{"Unidad del alto (h)",
                                            "Unidad del ancho (b)",
                                            "Unidad del alma (s)",
                                            "Unidad del ala (t)",
                                            "Unidad del radio de raíz (r1)",
                                            "Unidad del radio de borde del ala (r2)",
                                            "Unidad del radio de borde del alma (r3)",
                                            "Unidad del largo"};
    }

    void nombresDeLasUnidades() {
        QFETCH(TipoPerfil, tipo);
        QFETCH(QStringList, nombres);
        Abre();
        EligeTipo(TipoPerfil::AnguloIgual);
        EligeTipo(tipo);
        for (int fila = 0; fila < nombres.size(); ++fila) {
            QCOMPARE(Unidad(fila).isVisibleTo(ventana.get()), !nombres[fila].isEmpty());
            if (nombres[fila].isEmpty()) {
                continue;
            }
            QAccessibleInterface* lista = QAccessible::queryAccessibleInterface(&Unidad(fila));
            QVERIFY(lista);
            QCOMPARE(lista->role(), QAccessible::ComboBox);
            // Qt gives a list its accessible name as its name, but on Linux, where the name is
            // the list's text and screen readers take the label from its relations.
            QCOMPARE(Unidad(fila).accessibleName(), nombres[fila]);
#ifndef Q_OS_UNIX
            QCOMPARE(lista->text(QAccessible::Name), nombres[fila]);
#endif
            QCOMPARE(lista->text(QAccessible::Value), fila == calculo::Largo ? "m" : "mm");
            const auto etiquetas = lista->relations(QAccessible::Label);
            QVERIFY(!etiquetas.isEmpty());
            QAccessibleInterface* etiqueta = etiquetas.first().first;
            QCOMPARE(etiqueta->role(), QAccessible::StaticText);
            QCOMPARE(etiqueta->text(QAccessible::Name), nombres[fila]);
            QVERIFY(etiqueta->state().invisible);
        }
    }

    // Tab goes down the profile's controls, skipping the rows its kind hides, then to the
    // pieces, the weight and the buttons.
    void ordenDeTabulacion() {
        Abre();
        ventana->AlAgregar([](cotizacion::LineaCotizacion) { return QString(); });
        EligeTipo(TipoPerfil::AnguloIgual);
        QWidget* foco = &Hijo<QComboBox>("comboMaterial");
        foco->setFocus();
        QStringList recorrido{foco->objectName()};
        for (int paso = 0; paso < 18; ++paso) {
            QTest::keyClick(foco, Qt::Key_Tab);
            foco = QApplication::focusWidget();
            recorrido.append(foco->objectName());
        }
        QCOMPARE(recorrido,
                 (QStringList{"comboMaterial", "comboTipo", "comboMedida", "editH", "unidadH",
                              "editS", "unidadS", "editR1", "unidadR1", "editR2", "unidadR2",
                              "editLargo", "unidadLargo", "editPiezas", "comboUnidadPeso",
                              "botCalcular", "botLargo", "botAgregar", "botCerrar"}));
    }

    // Each fault is a red message in the window, as a screen reader reads it, and no weight.
    void fallasEnLaVentana_data() {
        QTest::addColumn<TipoPerfil>("tipo");
        QTest::addColumn<QStringList>("seccion");  // H to R1 or R2
        QTest::addColumn<QString>("largo");
        QTest::addColumn<QString>("piezas");
        QTest::addColumn<QString>("mensaje");
        const auto cuadrado = TipoPerfil::CuadradoEnFrio;
        QTest::newRow("wall not a number")
            << cuadrado << QStringList{"40", "", "tres", "", ""} << "6"
            << "1"
            << "«Pared (T)» no es un número.";
        QTest::newRow("no length") << cuadrado << QStringList{"40", "", "3", "", ""} << ""
                                   << "1"
                                   << "«Largo» no es un número.";
        QTest::newRow("typed radius not a number")
            << cuadrado << QStringList{"40", "", "3", "", "6 mm"} << "6"
            << "1"
            << "«Radio exterior (ro)» no es un número.";
        QTest::newRow("pieces not a number")
            << cuadrado << QStringList{"40", "", "3", "", ""} << "6"
            << "dos"
            << "«Piezas» no es un número.";
        QTest::newRow("wall not fitting the sides")
            << cuadrado << QStringList{"40", "", "20", "", ""} << "6"
            << "1"
            << "«Pared (T)» no cabe en los lados del tubo: debe ser menor que la mitad del lado "
               "menor.";
        QTest::newRow("angle's thickness not fitting")
            << TipoPerfil::AnguloIgual << QStringList{"40", "", "40", "", ""} << "6"
            << "1"
            << "«Espesor (t)» no cabe en las alas: debe ser menor que el ala menor.";
        QTest::newRow("channel's flanges not fitting")
            << TipoPerfil::U << QStringList{"100", "50", "6", "50", ""} << "6"
            << "1"
            << "«Alma (s)» o «Ala (t)» no caben en «Alto (h)» y «Ancho (b)».";
        QTest::newRow("radius too large") << cuadrado << QStringList{"40", "", "3", "", "30"} << "6"
                                          << "1"
                                          << "Los radios son más grandes de lo que la sección "
                                             "permite.";
        QTest::newRow("inner radius above the outer")
            << cuadrado << QStringList{"40", "", "2", "", "4", "10"} << "6"
            << "1"
            << "Los radios son más grandes de lo que la sección permite.";
        QTest::newRow("side zero") << cuadrado << QStringList{"0", "", "3", "", ""} << "6"
                                   << "1"
                                   << "Las medidas deben ser mayores que 0, y los radios, 0 o "
                                      "más.";
        QTest::newRow("radius below zero")
            << cuadrado << QStringList{"40", "", "3", "", "-1"} << "6"
            << "1"
            << "Las medidas deben ser mayores que 0, y los "
               "radios, 0 o más.";
        QTest::newRow("side beyond a double")
            << cuadrado << QStringList{"1e400", "", "3", "", ""} << "6"
            << "1"
            << "«Lado (h)» es un número demasiado grande.";
        QTest::newRow("weight beyond a double")
            << cuadrado << QStringList{"1e150", "", "1e149", "", ""} << "1e200"
            << "1"
            << "El peso o la cantidad de piezas es un número demasiado grande.";
    }

    void fallasEnLaVentana() {
        QFETCH(TipoPerfil, tipo);
        QFETCH(QStringList, seccion);
        QFETCH(QString, largo);
        QFETCH(QString, piezas);
        QFETCH(QString, mensaje);
        Abre();
        EligeTipo(tipo);
        for (int fila = 0; fila < seccion.size(); ++fila) {
            if (Entrada(fila).isVisibleTo(ventana.get())) {
                Escribe(Entrada(fila), seccion[fila]);
            }
        }
        Escribe(Entrada(calculo::Largo), largo);
        Escribe(Hijo<QLineEdit>("editPiezas"), piezas);
        Pulsa("botCalcular");

        auto& etiqueta = Hijo<QLabel>("mensaje");
        QVERIFY(etiqueta.isVisible());
        QCOMPARE(etiqueta.text(), mensaje);
        QCOMPARE(etiqueta.palette().color(etiqueta.foregroundRole()), QColor(0xb0, 0x00, 0x00));
        // A screen reader reads the message itself.
        QCOMPARE(QAccessible::queryAccessibleInterface(&etiqueta)->text(QAccessible::Name),
                 mensaje);
        QCOMPARE(Texto("resultado"), QString());
        QVERIFY(QApplication::activeModalWidget() == nullptr);
    }

    // A catalogue that cannot be used is named with its line in the window; the size list holds
    // only "A medida", and typed sizes weigh.
    void unCatalogoQueNoSirve_data() {
        QTest::addColumn<QByteArray>("contenido");  // empty: no file
        QTest::addColumn<QString>("aviso");
        QTest::newRow("comma in a size")
            << CatalogoConComa
            << "Perfiles.txt, línea 4: t «8,5» no es un número. Solo se pueden teclear medidas.";
        QTest::newRow("the material catalogue")
            << CatalogoAjeno
            << "Perfiles.txt, línea 1: no es un catálogo de perfiles: su primera línea no "
               "empieza con «Designación». Solo se pueden teclear medidas.";
        QTest::newRow("no file") << QByteArray()
                                 << "Perfiles.txt: no se puede leer. Solo se pueden teclear "
                                    "medidas.";
    }

    void unCatalogoQueNoSirve() {
        QFETCH(QByteArray, contenido);
        QFETCH(QString, aviso);
        Abre(contenido);
        auto& etiqueta = Hijo<QLabel>("avisoCatalogo");
        QVERIFY(etiqueta.isVisible());
        QCOMPARE(etiqueta.text(), aviso);
        QCOMPARE(etiqueta.palette().color(etiqueta.foregroundRole()), QColor(0xb0, 0x00, 0x00));
        auto& medida = Hijo<QComboBox>("comboMedida");
        for (const TipoPerfil tipo : {TipoPerfil::CuadradoEnFrio, TipoPerfil::U}) {
            EligeTipo(tipo);
            QCOMPARE(medida.count(), 1);
            QCOMPARE(medida.currentText(), QStringLiteral("A medida"));
        }
        const QStringList upn{"100", "50", "6", "8.5", "8.5", "4.5"};
        for (int fila = 0; fila < upn.size(); ++fila) {
            Escribe(Entrada(fila), upn[fila]);
        }
        Escribe(Entrada(calculo::Largo), QStringLiteral("6"));
        Pulsa("botCalcular");
        QCOMPARE(Texto("resultado"), DelNucleo(Perfil(TipoPerfil::U, upn, "6", "1", u'.')).peso);
        QVERIFY(!Hijo<QLabel>("mensaje").isVisible());
    }

    // "Agregar a la cotización" weighs first when it must, and hands over the profile's line:
    // its kind and designation, its dimensions as typed with ".", the radii it was weighed with,
    // and its grams.
    void agregaLaLinea_data() {
        QTest::addColumn<QString>("regional");
        QTest::addColumn<QString>("designacion");    // empty: a typed size
        QTest::addColumn<QStringList>("tecleadas");  // H to T, "-" for a hidden row
        QTest::addColumn<QStringList>("medidas");
        QTest::addColumn<QStringList>("espesores");
        QTest::addColumn<Radios>("radios");
        QTest::newRow("catalogue channel")
            << "C"
            << "UPN 100" << QStringList() << QStringList{"100", "50", "1.5"}
            << QStringList{"6", "8.5"} << Radios{8.5, 4.5, 0};
        QTest::newRow("typed channel, comma")
            << "es_AR"
            << "" << QStringList{"100", "50", "6", "8,5"} << QStringList{"100", "50", "1.5"}
            << QStringList{"6", "8.5"} << Radios{8.5, 4.5, 0};
    }

    void agregaLaLinea() {
        QFETCH(QString, regional);
        QFETCH(QString, designacion);
        QFETCH(QStringList, tecleadas);
        QFETCH(QStringList, medidas);
        QFETCH(QStringList, espesores);
        QFETCH(Radios, radios);
        QLocale::setDefault(QLocale(regional));
        Abre();
        std::optional<cotizacion::LineaCotizacion> agregada;
        ventana->AlAgregar([&](cotizacion::LineaCotizacion linea) {
            agregada = std::move(linea);
            return QString();
        });
        EligeTipo(TipoPerfil::U);
        if (designacion.isEmpty()) {
            for (int fila = 0; fila < tecleadas.size(); ++fila) {
                Escribe(Entrada(fila), tecleadas[fila]);
            }
        } else {
            Elige(Hijo<QComboBox>("comboMedida"), designacion);
        }
        Escribe(Entrada(calculo::Largo), u'1' + QLocale().decimalPoint() + u'5');
        Escribe(Hijo<QLineEdit>("editPiezas"), QStringLiteral("4"));
        Pulsa("botAgregar");

        QVERIFY(agregada.has_value());
        QVERIFY(agregada->perfil.has_value());
        QCOMPARE(agregada->perfil->tipo, TipoPerfil::U);
        QCOMPARE(QString::fromStdU16String(agregada->perfil->designacion), designacion);
        for (int medida = 0; medida < 3; ++medida) {
            QCOMPARE(QString::fromStdU16String(agregada->medidas[static_cast<std::size_t>(medida)]),
                     medidas[medida]);
        }
        QCOMPARE(agregada->unidades, (std::array<int, 3>{0, 0, 2}));
        QCOMPARE(QString::fromStdU16String(agregada->perfil->espesores[0]), espesores[0]);
        QCOMPARE(QString::fromStdU16String(agregada->perfil->espesores[1]), espesores[1]);
        QCOMPARE(agregada->perfil->radios, radios);
        QCOMPARE(agregada->piezas, std::u16string(u"4"));
        QCOMPARE(agregada->material.nombre, std::u16string(u"Acero al Carbono 1020"));
        QCOMPARE(agregada->material.pesoEspecifico, 7.87);
        const QStringList seccion{"100", "50", "6", "8.5", "8.5", "4.5"};
        const calculo::Peso peso =
            DelNucleo(Perfil(TipoPerfil::U, seccion, "1.5", "4", u'.')).perfil.peso;
        QCOMPARE(agregada->gramos, peso.gramos);
        // The weight added is the one shown, and the window says it was added.
        QCOMPARE(Texto("resultado"), QString::fromStdU16String(calculo::MuestraPesoConUnidad(
                                         peso, 0, QLocale().decimalPoint().front().unicode())));
        auto& etiqueta = Hijo<QLabel>("mensaje");
        QCOMPARE(etiqueta.text(), QStringLiteral("Línea agregada a la cotización."));
        QVERIFY(etiqueta.palette().color(etiqueta.foregroundRole()) != QColor(0xb0, 0x00, 0x00));
    }

    // Why the quote did not take the line is said in red in the window; a profile that does
    // not weigh is not handed over, and its fault is named.
    void unaLineaQueNoSeAgrega() {
        Abre();
        int llamadas = 0;
        ventana->AlAgregar([&](cotizacion::LineaCotizacion) {
            ++llamadas;
            return QStringLiteral("No se agregó la línea a la cotización. La lista está llena.");
        });
        Elige(Hijo<QComboBox>("comboMedida"), QStringLiteral("40x40x3"));
        Pulsa("botAgregar");
        auto& etiqueta = Hijo<QLabel>("mensaje");
        QCOMPARE(llamadas, 0);
        QCOMPARE(etiqueta.text(), QStringLiteral("«Largo» no es un número."));
        Escribe(Entrada(calculo::Largo), QStringLiteral("6"));
        Pulsa("botAgregar");
        QCOMPARE(llamadas, 1);
        QCOMPARE(etiqueta.text(),
                 QStringLiteral("No se agregó la línea a la cotización. La lista está llena."));
        QCOMPARE(etiqueta.palette().color(etiqueta.foregroundRole()), QColor(0xb0, 0x00, 0x00));
    }

    // Without an action to add with, the button is disabled.
    void sinAccionNoSeAgrega() {
        Abre();
        QVERIFY(!Hijo<QPushButton>("botAgregar").isEnabled());
    }

    // Any change of an input takes the result away.
    void unCambioBorraElResultado_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("pieces") << "editPiezas";
        QTest::newRow("length") << "editLargo";
        QTest::newRow("typed radius") << "editR1";
        QTest::newRow("radius's unit") << "unidadR2";
        QTest::newRow("weight unit") << "comboUnidadPeso";
        QTest::newRow("material") << "comboMaterial";
    }

    void unCambioBorraElResultado() {
        QFETCH(QString, control);
        Abre();
        Elige(Hijo<QComboBox>("comboMedida"), QStringLiteral("40x40x3"));
        Escribe(Entrada(calculo::Largo), QStringLiteral("6"));
        Pulsa("botCalcular");
        QVERIFY(!Texto("resultado").isEmpty());
        QWidget& cambiado = Hijo<QWidget>(qPrintable(control));
        if (auto* lista = qobject_cast<QComboBox*>(&cambiado)) {
            lista->setFocus();
            QTest::keyClick(lista, lista->currentIndex() == 0 ? Qt::Key_Down : Qt::Key_Up);
        } else {
            QTest::keyClicks(&cambiado, QStringLiteral("1"));
        }
        for (const char* resultado : {"resultado", "seccion", "porMetro"}) {
            QCOMPARE(Texto(resultado), QString());
        }
    }

    // Enter in an entry or a list calculates, on a button presses it; Escape closes.
    void teclas_data() {
        QTest::addColumn<QString>("foco");
        QTest::addColumn<Qt::Key>("tecla");
        QTest::addColumn<bool>("calcula");
        QTest::addColumn<bool>("abierta");
        QTest::newRow("Enter in an entry") << "editLargo" << Qt::Key_Return << true << true;
        QTest::newRow("keypad Enter in a list") << "comboMedida" << Qt::Key_Enter << true << true;
        QTest::newRow("Enter on Cerrar") << "botCerrar" << Qt::Key_Return << false << false;
        QTest::newRow("Escape") << "editLargo" << Qt::Key_Escape << false << false;
    }

    void teclas() {
        QFETCH(QString, foco);
        QFETCH(Qt::Key, tecla);
        QFETCH(bool, calcula);
        QFETCH(bool, abierta);
        Abre();
        Elige(Hijo<QComboBox>("comboMedida"), QStringLiteral("40x40x3"));
        Escribe(Entrada(calculo::Largo), QStringLiteral("6"));
        QWidget& enfocado = Hijo<QWidget>(qPrintable(foco));
        enfocado.setFocus();
        QTest::keyClick(&enfocado, tecla);
        QCOMPARE(!Texto("resultado").isEmpty(), calcula);
        QCOMPARE(ventana->isVisible(), abierta);
    }

    // "Largo para un peso" asks for the profile as the window holds it; the length it answers,
    // when used, goes to the length entry and is weighed.
    void largoParaUnPeso() {
        Abre();
        EligeTipo(TipoPerfil::U);
        Elige(Hijo<QComboBox>("comboMedida"), QStringLiteral("UPN 100"));
        Escribe(Hijo<QLineEdit>("editPiezas"), QStringLiteral("2"));
        QString respondido;
        QTimer::singleShot(0, this, [&] {
            auto* dialogo =
                qobject_cast<ventanalargo::DialogoLargo*>(QApplication::activeModalWidget());
            if (!dialogo) {
                return;
            }
            QTest::keyClicks(dialogo->findChild<QLineEdit*>(QStringLiteral("editPeso")),
                             QStringLiteral("100"));
            respondido = dialogo->Largo();
            dialogo->findChild<QPushButton*>(QStringLiteral("botUsar"))->click();
        });
        Pulsa("botLargo");
        QVERIFY(!respondido.isEmpty());
        QCOMPARE(Entrada(calculo::Largo).text(), respondido);
        const QStringList seccion{"100", "50", "6", "8.5", "8.5", "4.5"};
        QCOMPARE(Texto("resultado"),
                 DelNucleo(Perfil(TipoPerfil::U, seccion, respondido, "2", u'.')).peso);
    }

    // The material's specific weight as the catalogue gives it, with the user's separator.
    void elPesoEspecifico() {
        QLocale::setDefault(QLocale(QStringLiteral("es_AR")));
        Abre();
        QCOMPARE(Hijo<QComboBox>("comboMaterial").currentText(),
                 QStringLiteral("Acero al Carbono 1020"));
        QCOMPARE(Texto("pesoEspecifico"), QStringLiteral("7,87 g/cm³"));
        Elige(Hijo<QComboBox>("comboMaterial"), QStringLiteral("Aluminio 6061"));
        QCOMPARE(Texto("pesoEspecifico"), QStringLiteral("2,7 g/cm³"));
    }

private:
    // The window over the profile catalogue `contenido` (none when empty), shown.
    void Abre(const QByteArray& contenido = Catalogo) {
        const QString archivo = carpeta.filePath(QStringLiteral("Perfiles.txt"));
        QFile::remove(archivo);
        if (!contenido.isEmpty()) {
            QFile escrito(archivo);
            QVERIFY(escrito.open(QIODevice::WriteOnly));
            escrito.write(contenido);
        }
        ventana = std::make_unique<VentanaPerfiles>(
            materiales, Acero, std::filesystem::path(archivo.toStdU16String()));
        ventana->show();
        QVERIFY(QTest::qWaitForWindowExposed(ventana.get()));
        QCOMPARE(ventana->windowTitle(), QStringLiteral("Perfiles"));
    }

    template <typename Control>
    Control& Hijo(const char* nombre) {
        auto* control = ventana->findChild<Control*>(QString::fromLatin1(nombre));
        if (!control) {
            qFatal("The window has no control %s", nombre);
        }
        return *control;
    }

    QLineEdit& Entrada(int fila) {
        return Hijo<QLineEdit>(qPrintable(QStringLiteral("edit") + Filas[fila]));
    }
    QComboBox& Unidad(int fila) {
        return Hijo<QComboBox>(qPrintable(QStringLiteral("unidad") + Filas[fila]));
    }
    QString Texto(const char* etiqueta) {
        return Hijo<QLabel>(etiqueta).text();
    }

    // Picks `texto` in `lista` as a user does, with the keys of the closed list.
    static void Elige(QComboBox& lista, const QString& texto) {
        const int fila = lista.findText(texto);
        QVERIFY2(fila >= 0, qPrintable(texto));
        lista.setFocus();
        QTest::keyClick(&lista, Qt::Key_Home);
        for (int paso = 0; paso < fila; ++paso) {
            QTest::keyClick(&lista, Qt::Key_Down);
        }
        QCOMPARE(lista.currentIndex(), fila);
    }
    static void Elige(QComboBox& lista, std::u16string_view texto) {
        Elige(lista, QString::fromStdU16String(std::u16string(texto)));
    }
    void EligeTipo(TipoPerfil tipo) {
        Elige(Hijo<QComboBox>("comboTipo"), calculo::NombresPerfil[static_cast<std::size_t>(tipo)]);
    }

    // Types `texto` over what the entry holds.
    static void Escribe(QLineEdit& entrada, const QString& texto) {
        entrada.setFocus();
        entrada.selectAll();
        QTest::keyClick(&entrada, Qt::Key_Backspace);
        QTest::keyClicks(&entrada, texto);
    }

    // The entry Alt+`tecla` puts the focus in, from the kind's list; empty when it stays there.
    QString Alcanza(QChar tecla) {
        auto& tipo = Hijo<QComboBox>("comboTipo");
        tipo.setFocus();
        QTest::keyClick(&tipo, tecla.toLatin1(), Qt::AltModifier);
        QWidget* foco = QApplication::focusWidget();
        return foco == &tipo || !foco ? QString() : foco->objectName();
    }

    void Pulsa(const char* boton) {
        QTest::mouseClick(&Hijo<QPushButton>(boton), Qt::LeftButton);
    }

    QTemporaryDir carpeta;
    const catalogos::TablasMateriales materiales = Materiales();
    std::unique_ptr<VentanaPerfiles> ventana;
};

QTEST_MAIN(PruebaVentanaPerfiles)
#include "prueba_ventana.moc"
