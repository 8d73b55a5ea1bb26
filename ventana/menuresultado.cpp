/*
 * Each entry is a single QAction shared by the window, where its shortcut works with no menu open,
 * and by the menu, which is built afresh for every opening. Right clicks on the result arrive
 * through its custom context-menu signal. The keyboard routes need a filter on the whole
 * application, because those events go to whichever control has the focus, not to the result.
 */
#include "ventana/menuresultado.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <tuple>
#include <utility>

namespace ventana {

MenuResultado::MenuResultado(QWidget& ventana, QLabel& resultado, Acciones acciones)
    : QObject(&ventana),
      ventana(ventana),
      resultado(resultado),
      copiar(QStringLiteral("Copiar")),
      agregar(QStringLiteral("Agregar a la cotización")),
      ver(QStringLiteral("Ver cotización")),
      nueva(QStringLiteral("Nueva cotización")),
      libro(QStringLiteral("Libro de cotizaciones")),
      largo(QStringLiteral("Largo para un peso")),
      perfiles(QStringLiteral("Perfiles")) {
    // Keys no control of the window takes: not its access keys, the entries' keys, Enter or
    // Escape.
    const std::tuple<QAction*, std::function<void()>, QKeySequence> entradas[] = {
        {&copiar, std::move(acciones.copiar), QKeySequence::Copy},
        {&agregar, std::move(acciones.agregar), QKeySequence(Qt::CTRL | Qt::Key_G)},
        {&ver, std::move(acciones.ver), QKeySequence(Qt::CTRL | Qt::Key_T)},
        {&nueva, std::move(acciones.nueva), QKeySequence::New},
        {&libro, std::move(acciones.libro), QKeySequence(Qt::CTRL | Qt::Key_B)},
        {&largo, std::move(acciones.largo), QKeySequence(Qt::CTRL | Qt::Key_L)},
        {&perfiles, std::move(acciones.perfiles), QKeySequence(Qt::CTRL | Qt::Key_P)},
    };
    for (auto& [accion, hace, tecla] : entradas) {
        accion->setShortcut(tecla);
        // The connection keeps its own copy of the function, so the local table may go when the
        // constructor ends.
        connect(accion, &QAction::triggered, this, hace);
        ventana.addAction(accion);
    }

    resultado.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&resultado, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& lugar) { Abre(this->resultado.mapToGlobal(lugar)); });
    qApp->installEventFilter(this);
}

MenuResultado::~MenuResultado() {
    qApp->removeEventFilter(this);
}

bool MenuResultado::eventFilter(QObject* objeto, QEvent* evento) {
    auto* control = qobject_cast<QWidget*>(objeto);
    // The filter sees the events of every object in the program; those outside this window pass
    // untouched.
    if (!control || control->window() != &ventana) {
        return false;
    }
    if (evento->type() == QEvent::ShortcutOverride) {
        // An entry claims Ctrl+C even with nothing selected; then the result is copied.
        auto* entrada = qobject_cast<QLineEdit*>(control);
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Returning true stops the event before the entry can accept it, so the key goes on to the
        // shortcut of `copiar`.
        return entrada && tecla->matches(QKeySequence::Copy) && !entrada->hasSelectedText();
    }
    if (evento->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent*>(evento)->reason() == QContextMenuEvent::Keyboard &&
        PunteroSobreElResultado()) {
        Abre(QCursor::pos());
        return true;
    }
    return false;
}

// Tests the pointer's place in the label's own coordinates; a hidden label still has a rectangle,
// hence the visibility test.
bool MenuResultado::PunteroSobreElResultado() const {
    return resultado.isVisible() &&
           resultado.rect().contains(resultado.mapFromGlobal(QCursor::pos()));
}

void MenuResultado::Abre(const QPoint& lugar) {
    QMenu menu(&ventana);
    // With an empty result there is nothing to copy, so the entry is greyed while the menu is
    // open.
    copiar.setEnabled(!resultado.text().isEmpty());
    menu.addActions({&copiar, &agregar, &ver, &nueva, &libro});
    menu.addSeparator();
    menu.addActions({&largo, &perfiles});
    menu.exec(lugar);
    // `exec` returns once the menu closes. A disabled action ignores its shortcut too, so without
    // this Ctrl+C would stay dead after a menu opened on an empty result.
    copiar.setEnabled(true);
}

}  // namespace ventana
