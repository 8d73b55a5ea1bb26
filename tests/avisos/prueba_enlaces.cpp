/*
 * Checks that the web and mail actions open the seller's addresses, and that an action attached to
 * a label runs for a left click pressed and released on it. A new Navegador stands ready before
 * each test and is dropped after it; the tests trigger an action and then read the opened
 * addresses back from its list.
 */
#include <QLabel>
#include <QTest>
#include <QUrl>
#include <memory>

#include "avisos/enlaces.h"
#include "navegador.h"
#include "recursos/ajustes.h"

class PruebaEnlaces : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void webAbreLaDireccionDelVendedor();
    void mailAbreUnCorreoAlVendedor();
    void clicEnEtiquetaLlamaALaAccion();
    void soloElClicIzquierdoDentroCuenta();

private:
    std::unique_ptr<prueba::Navegador> navegador;
};

void PruebaEnlaces::init() {
    navegador = std::make_unique<prueba::Navegador>();
}

void PruebaEnlaces::cleanup() {
    navegador.reset();
}

void PruebaEnlaces::webAbreLaDireccionDelVendedor() {
    avisos::IrAWeb();
    QCOMPARE(navegador->abiertas.size(), 1);
    QCOMPARE(navegador->abiertas[0].toString(), QString::fromUtf8(ajustes::DireccionWeb));
}

void PruebaEnlaces::mailAbreUnCorreoAlVendedor() {
    avisos::IrAMail();
    QCOMPARE(navegador->abiertas.size(), 1);
    QCOMPARE(navegador->abiertas[0].toString(),
             "mailto:" + QString::fromUtf8(ajustes::DireccionCorreo));
}

void PruebaEnlaces::clicEnEtiquetaLlamaALaAccion() {
    QLabel etiqueta("www");
    etiqueta.resize(100, 20);
    avisos::AlHacerClic(&etiqueta, avisos::IrAWeb);
    etiqueta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&etiqueta));
    // x = 90 is near the right edge of the 100 pixel wide label, well past its short text, so the
    // whole label has to react.
    QTest::mouseClick(&etiqueta, Qt::LeftButton, {}, QPoint(90, 10));
    QCOMPARE(navegador->abiertas.size(), 1);
    QCOMPARE(navegador->abiertas[0].toString(), QString::fromUtf8(ajustes::DireccionWeb));
}

void PruebaEnlaces::soloElClicIzquierdoDentroCuenta() {
    QLabel etiqueta("www");
    etiqueta.resize(100, 20);
    int clics = 0;
    avisos::AlHacerClic(&etiqueta, [&clics] { ++clics; });
    etiqueta.show();
    QVERIFY(QTest::qWaitForWindowExposed(&etiqueta));
    QTest::mouseClick(&etiqueta, Qt::RightButton, {}, QPoint(10, 10));
    QCOMPARE(clics, 0);
    // Pressed on the label but released beside it: no click.
    QTest::mousePress(&etiqueta, Qt::LeftButton, {}, QPoint(10, 10));
    // x = 150 is beyond the label's width of 100, yet the release is still delivered to the label,
    // as in a real drag.
    QTest::mouseRelease(&etiqueta, Qt::LeftButton, {}, QPoint(150, 10));
    QCOMPARE(clics, 0);
    // A complete left click must still count, which shows that the zeros above don't come from a
    // missing connection.
    QTest::mouseClick(&etiqueta, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(clics, 1);
}

QTEST_MAIN(PruebaEnlaces)
#include "prueba_enlaces.moc"
