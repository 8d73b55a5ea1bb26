#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "avisos/propaganda.h"

using avisos::Propagandas;
using avisos::SiguientePropaganda;
using avisos::TextoPropaganda;

class PruebaPropaganda : public QObject {
    Q_OBJECT

private slots:
    void lineas_data();
    void lineas();
    void primerosPasos();
    void cicloDeTreintaPasos();
    void sigueDuranteUnaCajaDeMensaje();
};

void PruebaPropaganda::lineas_data() {
    QTest::addColumn<int>("indice");
    QTest::addColumn<QString>("linea");
    QTest::newRow("0 is the blank between lines") << 0 << "";
    QTest::newRow("1") << 1 << "Titanio puro y aleado";
    QTest::newRow("2 with its accent") << 2 << "Níquel y sus aleaciones";
    QTest::newRow("3") << 3 << "Materiales para Altas Temperaturas";
    QTest::newRow("4") << 4 << "Incoloy, Inconel, Kanthal";
    QTest::newRow("5") << 5 << "Materiales para Ambientes Corrosivos";
    QTest::newRow("6") << 6 << "Monel - Hastelloy - Aleaciones";
    QTest::newRow("7") << 7 << "Aceros Inoxidables Especiales";
    QTest::newRow("8") << 8 << "Tungsteno - Niobio - Tantalio";
    QTest::newRow("9") << 9 << "Bismuto - Indio - Molibdeno";
    QTest::newRow("10") << 10 << "Aleaciones Fusibles";
    QTest::newRow("11") << 11 << "Cobre Berilio, Cobre Tungsteno";
    QTest::newRow("12 with its accent") << 12 << "Materiales de Uso Quirúrgico";
    QTest::newRow("13 with its accent") << 13 << "Peek y UHMWPE Grado Médico";
    QTest::newRow("14 with its accent") << 14 << "Materiales para fundición";
    QTest::newRow("15") << 15 << "Consulte por otros materiales";
}

void PruebaPropaganda::lineas() {
    QFETCH(int, indice);
    QFETCH(QString, linea);
    QCOMPARE(Propagandas[indice].toString(), linea);
    QCOMPARE(TextoPropaganda(indice).toString(), linea);
    // A negative index gives an empty text. In the row for 0, -0 is 0 again, whose text is empty
    // as well.
    QCOMPARE(TextoPropaganda(-indice).toString(), QString());
}

void PruebaPropaganda::primerosPasos() {
    // From the start value 0: line 1, blank, line 2, blank.
    int indice = 0;
    const int esperados[] = {1, -1, 2, -2, 3};
    for (int esperado : esperados) {
        // 16 counts the table's entries including the blank at 0, so the last line is 15.
        indice = SiguientePropaganda(indice, 16);
        QCOMPARE(indice, esperado);
    }
    // The last line also gets its blank, and the step after that goes to 1, not to 0: entry 0 is
    // just the starting value.
    QCOMPARE(SiguientePropaganda(15, 16), -15);
    QCOMPARE(SiguientePropaganda(-15, 16), 1);
}

void PruebaPropaganda::cicloDeTreintaPasos() {
    // Tick 2k - 1 shows line k, tick 2k is the blank after it; tick 31 starts again at line 1.
    int indice = 0;
    // Fifteen lines with a blank each make 30 ticks, so 60 ticks cover two full rounds.
    for (int tic = 1; tic <= 60; ++tic) {
        indice = SiguientePropaganda(indice, 16);
        const int linea = (tic - 1) % 30 / 2 + 1;
        QCOMPARE(indice, tic % 2 == 1 ? linea : -linea);
        QVERIFY(indice < 16);
    }
}

void PruebaPropaganda::sigueDuranteUnaCajaDeMensaje() {
    // The banner steps through whatever loop runs, a message box's included.
    QLabel banner;
    int indice = 0;
    int ticsConCaja = 0;
    QMessageBox caja(QMessageBox::NoIcon, "Prueba", "Prueba", QMessageBox::Ok);
    QTimer temporizador;
    temporizador.setInterval(5);
    connect(&temporizador, &QTimer::timeout, &banner, [&] {
        indice = SiguientePropaganda(indice, 16);
        banner.setText(TextoPropaganda(indice).toString());
        // Ticks count while the box is the active modal window; the third one closes it, which
        // ends exec() below.
        if (QApplication::activeModalWidget() == &caja && ++ticsConCaja == 3) {
            caja.accept();
        }
    });
    QTimer::singleShot(10000, &caja, &QMessageBox::accept);  // never hang if no tick comes
    temporizador.start();
    caja.exec();
    temporizador.stop();
    QCOMPARE(ticsConCaja, 3);
    // When the first three ticks are the ones counted, the index goes from 0 through 1 and -1 to
    // 2.
    QVERIFY(indice >= 2);
    QCOMPARE(banner.text(), TextoPropaganda(indice).toString());
}

QTEST_MAIN(PruebaPropaganda)
#include "prueba_propaganda.moc"
