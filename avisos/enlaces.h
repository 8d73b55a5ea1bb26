// The links to the vendor: the system's browser or mail program opens the vendor's addresses,
// and a picture or a label can be made to answer a click. Failures stay silent.
#pragma once

#include <functional>

class QWidget;

namespace avisos {

// Opens the vendor's web address.
void IrAWeb();

// Opens a new e-mail to the vendor ("mailto:" and the vendor's address).
void IrAMail();

// Makes a left click on the control (press and release on it) call `accion`; the control keeps
// the link for as long as it lives.
void AlHacerClic(QWidget* control, std::function<void()> accion);

}  // namespace avisos
