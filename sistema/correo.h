// Handing a message with a file attached to the user's own mail program, which opens it ready
// to be checked and sent: on Linux through xdg-email (xdg-utils), which finds the desktop's
// mail program; on Windows through Simple MAPI (MAPISendMailW in MAPI32.DLL), which the default
// mail program answers (Outlook, Thunderbird).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace sistema {

struct ResultadoCorreo {
    enum class Estado {
        Abierto,      // a mail program took the message; the user sends it from there
        Cancelado,    // the mail program showed it, and the user closed it without sending
        SinPrograma,  // no mail program took it: `motivo` says why, as the end of a sentence
    };
    Estado estado = Estado::SinPrograma;
    std::u16string motivo;  // "no hay ningún programa de correo configurado"
};

// How long a call waits for xdg-email's answer. A mail program started by it may keep it
// running until the program is closed (Thunderbird when it was not running yet): past this time
// the message is taken as opened, and the call returns.
inline constexpr std::chrono::seconds EsperaCorreo{5};

// Opens a new message to `para` (none when empty) with `asunto`, `cuerpo` and the file
// `adjunto` (an absolute path) attached in the user's mail program. `ventana` is the window the
// mail program's dialog belongs to on Windows (its HWND; 0 for none), unused elsewhere.
ResultadoCorreo EnviaCorreo(const std::filesystem::path& adjunto, const std::u16string& para,
                            const std::u16string& asunto, const std::u16string& cuerpo,
                            std::uintptr_t ventana = 0);

}  // namespace sistema
