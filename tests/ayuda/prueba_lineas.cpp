/*
 * Checks the two lines of text that the about dialog builds from plain values, the system version
 * and the amount of memory. Each table lists inputs with the exact text expected, and the test of
 * the same name feeds a row to the formatting function. No window is opened and nothing is read
 * from the machine, so systems and memory sizes that differ from the current ones can be covered.
 */
#include <QTest>

#include "ayuda/ayuda.h"

class PruebaLineas : public QObject {
    Q_OBJECT

private slots:
    void lineaSistema_data();
    void lineaSistema();
    void lineaMemoria_data();
    void lineaMemoria();
};

void PruebaLineas::lineaSistema_data() {
    QTest::addColumn<int>("plataforma");
    QTest::addColumn<int>("mayor");
    QTest::addColumn<int>("menor");
    QTest::addColumn<int>("compilacion");
    QTest::addColumn<QString>("servicePack");
    QTest::addColumn<QString>("nombre");
    QTest::addColumn<QString>("linea");
    // The low 16 bits of 0x040A08AE are 0x08AE, or 2222. The high half, 0x040A, repeats version
    // 4.10 and must not reach the text.
    QTest::newRow("95 family keeps the low 16 bits of the build")
        << 1 << 4 << 10 << 0x040A08AE << ""
        << ""
        << "Windows 95 4.10 (Build 2222)";
    // 0x0457 is 1111. The service pack text is added after a colon and a blank just as it comes,
    // so its own leading blank makes two.
    QTest::newRow("95 family with a service pack text") << 1 << 4 << 0 << 0x04000457 << " B"
                                                        << ""
                                                        << "Windows 95 4.0 (Build 1111:  B)";
    QTest::newRow("NT without service pack ends at the bracket") << 2 << 5 << 1 << 2600 << ""
                                                                 << ""
                                                                 << "Windows NT 5.1 (Build 2600)";
    QTest::newRow("NT with a service pack after a colon")
        << 2 << 5 << 1 << 2600 << "Service Pack 3"
        << ""
        << "Windows NT 5.1 (Build 2600: Service Pack 3)";
    // 0x12345 is 74565. Masking it to 16 bits, as for platform 1, would give 0x2345, or 9029.
    QTest::newRow("NT keeps the whole build") << 2 << 10 << 0 << 0x12345 << ""
                                              << ""
                                              << "Windows NT 10.0 (Build 74565)";
    // The build and the service pack are filled in here to show that they are left out for this
    // platform.
    QTest::newRow("platform 0 shows no build nor service pack") << 0 << 3 << 10 << 1234 << "X"
                                                                << ""
                                                                << "Windows 3.10";
    QTest::newRow("platform 3 shows no build") << 3 << 4 << 21 << 0 << ""
                                               << ""
                                               << "Windows 4.21";
    QTest::newRow("failed reading gives zeros") << 0 << 0 << 0 << 0 << ""
                                                << ""
                                                << "Windows 0.0";
    // A name that is not empty takes the place of "Windows"; in the other rows it is empty and the
    // platform decides the wording.
    QTest::newRow("Linux record shows its own name") << 0 << 6 << 1 << 0 << ""
                                                     << "Linux"
                                                     << "Linux 6.1";
}

void PruebaLineas::lineaSistema() {
    QFETCH(int, plataforma);
    QFETCH(int, mayor);
    QFETCH(int, menor);
    QFETCH(int, compilacion);
    QFETCH(QString, servicePack);
    QFETCH(QString, nombre);
    QFETCH(QString, linea);
    // The values are given by position, so their order has to follow the order of the fields in
    // VersionSistema.
    const sistema::VersionSistema version{plataforma,
                                          mayor,
                                          menor,
                                          compilacion,
                                          servicePack.toStdU16String(),
                                          nombre.toStdU16String()};
    QCOMPARE(ayuda::LineaSistema(version), linea);
}

void PruebaLineas::lineaMemoria_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<QString>("regional");
    QTest::addColumn<QString>("linea");
    // A count of zero shows no digit at all, but the blank and the unit remain.
    QTest::newRow("zero leaves only KB") << quint64(0) << "de_DE"
                                         << " KB";
    // 1023 / 1024 is 0 in whole numbers, so this ends up like the row above.
    QTest::newRow("under a kilobyte is zero") << quint64(1023) << "de_DE"
                                              << " KB";
    // 1536 bytes are 1.5 KB; the half is cut off, not rounded up.
    QTest::newRow("remainder dropped") << quint64(1536) << "de_DE"
                                       << "1 KB";
    QTest::newRow("three digits, no separator") << quint64(999 * 1024) << "de_DE"
                                                << "999 KB";
    QTest::newRow("four digits, full stop") << quint64(1000 * 1024) << "de_DE"
                                            << "1.000 KB";
    // The cast comes before the multiplication: 2097152 times 1024 is 2 to the 31st, one more than
    // a 32-bit int can hold.
    QTest::newRow("2 GB, full stops") << quint64(2097152) * 1024 << "de_DE"
                                      << "2.097.152 KB";
    QTest::newRow("2 GB, commas") << quint64(2097152) * 1024 << "en_US"
                                  << "2,097,152 KB";
    // 8 GB needs more than 32 bits, so the byte count must stay in 64 bits up to the division.
    QTest::newRow("above 4 GB in full") << (quint64(8) << 30) << "de_DE"
                                        << "8.388.608 KB";
    // Hindi conventions would group this as 1,23,45,678. The separator comes from the locale, but
    // the groups stay at three digits.
    QTest::newRow("groups of three in every locale") << quint64(12345678) * 1024 << "hi_IN"
                                                     << "12,345,678 KB";
    // 2 to the 64th less one, divided by 1024, leaves 2 to the 54th less one.
    QTest::newRow("largest count") << ~quint64(0) << "en_US"
                                   << "18,014,398,509,481,983 KB";
}

void PruebaLineas::lineaMemoria() {
    QFETCH(quint64, bytes);
    QFETCH(QString, regional);
    QFETCH(QString, linea);
    // The locale is passed in explicitly, so the result does not depend on the settings of the
    // machine running the test.
    QCOMPARE(ayuda::LineaMemoria(bytes, QLocale(regional)), linea);
}

QTEST_MAIN(PruebaLineas)
#include "prueba_lineas.moc"
