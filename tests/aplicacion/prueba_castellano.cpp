// Qt's own texts in Spanish once the application shell has loaded them: Qt's file dialog, which
// the program then uses, shows its buttons and labels in Spanish, and the names of keys stay as
// keyboards print them.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <memory>

#include "aplicacion/castellano.h"

class PruebaCastellano : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(aplicacion::DialogosEnCastellano()); }

    void cleanup() { QVERIFY(QApplication::topLevelWidgets().isEmpty()); }

    void dialogoDeArchivos_data() {
        QTest::addColumn<bool>("guardar");
        QTest::addColumn<QString>("aceptar");
        QTest::newRow("save") << true << "&Guardar";
        QTest::newRow("open") << false << "&Abrir";
    }

    // Offscreen there is no native dialog either: the attribute is what keeps a desktop's own
    // out of the way on Linux and Windows.
    void dialogoDeArchivos() {
        QFETCH(bool, guardar);
        QFETCH(QString, aceptar);
        QVERIFY(QApplication::testAttribute(Qt::AA_DontUseNativeDialogs));
        QStringList botones;
        QStringList rotulos;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialogo = qobject_cast<QFileDialog*>(modal)) {
                const auto* caja = dialogo->findChild<QDialogButtonBox*>();
                for (const auto boton : {guardar ? QDialogButtonBox::Save : QDialogButtonBox::Open,
                                         QDialogButtonBox::Cancel}) {
                    botones << caja->button(boton)->text();
                }
                for (const char* rotulo : {"lookInLabel", "fileNameLabel", "fileTypeLabel"}) {
                    rotulos << dialogo->findChild<QLabel*>(QString::fromLatin1(rotulo))->text();
                }
            }
            if (modal) {
                modal->close();
            }
        });
        const QString titulo = QStringLiteral("Cotización");
        const QString filtro = QStringLiteral("Cotización CSV (*.csv)");
        const QString elegido = guardar ? QFileDialog::getSaveFileName(nullptr, titulo, {}, filtro)
                                        : QFileDialog::getOpenFileName(nullptr, titulo, {}, filtro);
        QCOMPARE(elegido, QString());
        QCOMPARE(botones, QStringList({aceptar, QStringLiteral("Cancelar")}));
        QCOMPARE(rotulos,
                 QStringList({QStringLiteral("Ver en:"), QStringLiteral("&Nombre de fichero:"),
                              QStringLiteral("Ficheros de tipo:")}));
    }

    // Qt's Spanish names are "Control" and "Mayúsculas"; menus keep "Ctrl+C" and the like.
    void nombresDeTeclas() {
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::Key_G).toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+G"));
        QCOMPARE(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z).toString(QKeySequence::NativeText),
                 QStringLiteral("Ctrl+Shift+Z"));
        QLineEdit entrada;
        entrada.setText(QStringLiteral("texto"));
        const std::unique_ptr<QMenu> menu(entrada.createStandardContextMenu());
        QCOMPARE(menu->actions().first()->text(), QStringLiteral("&Deshacer\tCtrl+Z"));
    }
};

QTEST_MAIN(PruebaCastellano)
#include "prueba_castellano.moc"
