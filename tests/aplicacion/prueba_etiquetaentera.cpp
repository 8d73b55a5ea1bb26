// The label that always shows its whole text: a result box 162 px wide in a bold 19 px font.
#include <QFontMetrics>
#include <QImage>
#include <QTest>
#include <memory>

#include "aplicacion/etiquetaentera.h"
#include "aplicacion/letras.h"

class PruebaEtiquetaEntera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void letraVisible_data();
    void letraVisible();
    void pintaElTextoEntero();

private:
    std::unique_ptr<aplicacion::EtiquetaEntera> etiqueta;
};

// The faces the program draws with, wherever the test runs.
void PruebaEtiquetaEntera::initTestCase() {
    aplicacion::SustituyeLetrasFaltantes();
}

void PruebaEtiquetaEntera::init() {
    etiqueta = std::make_unique<aplicacion::EtiquetaEntera>();
    etiqueta->setGeometry(0, 0, 162, 23);
    QFont letra(QStringLiteral("MS Sans Serif"));
    letra.setBold(true);
    letra.setPixelSize(19);
    etiqueta->setFont(letra);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette colores = etiqueta->palette();
    colores.setColor(QPalette::Window, Qt::white);
    colores.setColor(QPalette::WindowText, Qt::black);
    etiqueta->setPalette(colores);
    etiqueta->setAutoFillBackground(true);
}

void PruebaEtiquetaEntera::letraVisible_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<bool>("reducida");
    QTest::newRow("vacía") << QString() << false;
    QTest::newRow("cero") << QStringLiteral("     0.000") << false;
    QTest::newRow("doce cifras") << QStringLiteral("  1234.567") << false;
    QTest::newRow("barra de 1000 m") << QStringLiteral("6181083545937.918") << true;
    QTest::newRow("exponente") << QStringLiteral("-8.50000000000000059E297") << true;
}

// The text shows whole in the label's own font when it fits, otherwise in the largest pixel
// size that fits.
void PruebaEtiquetaEntera::letraVisible() {
    QFETCH(QString, texto);
    QFETCH(bool, reducida);
    etiqueta->setText(texto);
    const QFont letra = etiqueta->LetraVisible();

    QCOMPARE(etiqueta->text(), texto);
    QCOMPARE(letra != etiqueta->font(), reducida);
    QVERIFY(QFontMetrics(letra).horizontalAdvance(texto) <= etiqueta->width());
    if (reducida) {
        QFont mayor = letra;
        mayor.setPixelSize(letra.pixelSize() + 1);
        QVERIFY(QFontMetrics(mayor).horizontalAdvance(texto) > etiqueta->width());
        QCOMPARE(letra.bold(), true);
        QCOMPARE(letra.family(), etiqueta->font().family());
    }
}

// On screen the longest result keeps white on both sides: no digit is cut at the left edge.
void PruebaEtiquetaEntera::pintaElTextoEntero() {
    etiqueta->setText(QStringLiteral("-8.50000000000000059E297"));
    const QImage imagen = etiqueta->grab().toImage();
    const auto columnaConTinta = [&imagen](int x) {
        for (int y = 0; y < imagen.height(); ++y) {
            if (qGray(imagen.pixel(x, y)) < 128) {
                return true;
            }
        }
        return false;
    };
    QVERIFY(!columnaConTinta(0));
    QVERIFY(!columnaConTinta(imagen.width() - 1));
    int tinta = 0;
    for (int x = 0; x < imagen.width(); ++x) {
        tinta += columnaConTinta(x) ? 1 : 0;
    }
    QVERIFY(tinta > imagen.width() / 2);
}

QTEST_MAIN(PruebaEtiquetaEntera)
#include "prueba_etiquetaentera.moc"
