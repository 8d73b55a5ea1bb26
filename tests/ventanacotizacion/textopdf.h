// What a PDF written by the quote window says, as pdftotext (poppler-utils) reads it.
#pragma once

#include <QString>
#include <QStringList>

// The text of each page of the PDF at `ruta`, laid out as on the page, or with `enBloques` each
// block of text (a cell, a paragraph) whole in reading order; empty, with a warning, when
// pdftotext cannot read it.
QStringList PaginasDelPdf(const QString& ruta, bool enBloques = false);

// The last line of a page's text, where its foot is: "Página 2 de 5".
QString Pie(const QString& pagina);
