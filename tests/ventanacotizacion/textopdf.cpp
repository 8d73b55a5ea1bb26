/*
 * Runs the external pdftotext on a PDF and cuts its output into pages at form feeds; Pie then
 * takes the foot from one such page.
 */
#include "textopdf.h"

#include <QProcess>

QStringList PaginasDelPdf(const QString& ruta, bool enBloques) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {enBloques ? QStringLiteral("-raw") : QStringLiteral("-layout"), ruta,
                     QStringLiteral("-")});
    // A missing program also ends here, since waitForFinished gives false for a process that never
    // started.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) {
        qWarning("pdftotext (poppler-utils) did not read %s", qPrintable(ruta));
        return {};
    }
    QStringList paginas = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f');
    paginas.removeLast();  // what follows the last page's form feed
    return paginas;
}

QString Pie(const QString& pagina) {
    return pagina.trimmed().split(u'\n').last().trimmed();
}
