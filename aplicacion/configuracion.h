// The settings files an office's IT places for the program, each by its name ("libro.ini",
// "vendedor.ini"): in the user's own settings folder (%LOCALAPPDATA%\Tarelmo,
// ~/.config/Tarelmo), beside the program, for every user of the machine (the MSI's folder), and
// on Linux in /etc/tarelmo; looked at in that order, the user's own first.
#pragma once

#include <QString>
#include <QStringList>

namespace aplicacion {

// The places a settings file of `nombre` is looked for, in order, whether it is there or not.
QStringList ArchivosDeConfiguracion(const QString& nombre);

// The user's own settings file of `nombre`, the one the program writes.
QString ArchivoDeConfiguracionDelUsuario(const QString& nombre);

}  // namespace aplicacion
