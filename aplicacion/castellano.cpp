#include "aplicacion/castellano.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>
#include <cstring>

namespace aplicacion {
namespace {

// Qt's Spanish translation but for the names of keys, which it gives as "Control" and
// "Mayúsculas" where Spanish keyboards, Windows' menus and the program's own texts say "Ctrl"
// and "Shift": left untranslated, they keep Qt's English names.
class TraduccionDeQt : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* contexto, const char* texto, const char* desambiguacion,
                      int cantidad) const override {
        if (contexto && std::strcmp(contexto, "QShortcut") == 0) {
            return {};
        }
        return QTranslator::translate(contexto, texto, desambiguacion, cantidad);
    }
};

// Built into the program on Windows, where Qt is linked in without its translations; Qt's own
// folder of translations elsewhere.
QString CarpetaDeLaTraduccion() {
#ifdef TARELMO_TRADUCCION_QT_INCLUIDA
    return QStringLiteral(TARELMO_TRADUCCION_QT_INCLUIDA);
#else
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

}  // namespace

bool DialogosEnCastellano() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    auto* traduccion = new TraduccionDeQt(QCoreApplication::instance());
    if (!traduccion->load(QStringLiteral("qtbase_es"), CarpetaDeLaTraduccion())) {
        delete traduccion;
        return false;
    }
    return QCoreApplication::installTranslator(traduccion);
}

}  // namespace aplicacion
