// A stand-in Simple MAPI provider for the Windows tests of EnviaCorreo: registered as Wine's
// default mail program, MAPI32.DLL hands it the message. It writes what it got into the file
// TARELMO_MAPI_REGISTRO names, as UTF-16 fields each ended by a NUL, and answers the code
// TARELMO_MAPI_RESPUESTA holds (0, SUCCESS_SUCCESS, by default).
#include <windows.h>
// windows.h first: mapi.h uses its types.
#include <mapi.h>

#include <cwchar>
#include <string>

namespace {

// Simple MAPI's wide-character structures, as Microsoft's MAPI.h declares them.
struct MapiRecipDescW {
    ULONG ulReserved;
    ULONG ulRecipClass;
    PWSTR lpszName;
    PWSTR lpszAddress;
    ULONG ulEIDSize;
    PVOID lpEntryID;
};

struct MapiFileDescW {
    ULONG ulReserved;
    ULONG flFlags;
    ULONG nPosition;
    PWSTR lpszPathName;
    PWSTR lpszFileName;
    PVOID lpFileType;
};

struct MapiMessageW {
    ULONG ulReserved;
    PWSTR lpszSubject;
    PWSTR lpszNoteText;
    PWSTR lpszMessageType;
    PWSTR lpszDateReceived;
    PWSTR lpszConversationID;
    FLAGS flFlags;
    MapiRecipDescW* lpOriginator;
    ULONG nRecipCount;
    MapiRecipDescW* lpRecips;
    ULONG nFileCount;
    MapiFileDescW* lpFiles;
};

std::wstring Variable(const wchar_t* nombre) {
    wchar_t valor[1024]{};
    const DWORD largo = GetEnvironmentVariableW(nombre, valor, 1024);
    return largo > 0 && largo < 1024 ? std::wstring(valor, largo) : std::wstring();
}

void Agrega(std::wstring& registro, const wchar_t* texto) {
    registro += texto == nullptr ? L"(nulo)" : texto;
    registro += L'\0';
}

void Agrega(std::wstring& registro, unsigned long long numero) {
    registro += std::to_wstring(numero);
    registro += L'\0';
}

}  // namespace

extern "C" __declspec(dllexport) ULONG WINAPI
    MAPISendMailW(LHANDLE sesion, ULONG_PTR ventana, MapiMessageW* mensaje, FLAGS opciones, ULONG) {
    std::wstring registro;
    Agrega(registro, sesion);
    Agrega(registro, ventana);
    Agrega(registro, opciones);
    Agrega(registro, mensaje->lpszSubject);
    Agrega(registro, mensaje->lpszNoteText);
    Agrega(registro, mensaje->nRecipCount);
    for (ULONG i = 0; i < mensaje->nRecipCount; ++i) {
        Agrega(registro, mensaje->lpRecips[i].ulRecipClass);
        Agrega(registro, mensaje->lpRecips[i].lpszName);
        Agrega(registro, mensaje->lpRecips[i].lpszAddress);
    }
    Agrega(registro, mensaje->nFileCount);
    for (ULONG i = 0; i < mensaje->nFileCount; ++i) {
        Agrega(registro, mensaje->lpFiles[i].lpszPathName);
        Agrega(registro, mensaje->lpFiles[i].lpszFileName);
        Agrega(registro, mensaje->lpFiles[i].nPosition);
    }
    const std::wstring ruta = Variable(L"TARELMO_MAPI_REGISTRO");
    HANDLE archivo = CreateFileW(ruta.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr);
    if (archivo != INVALID_HANDLE_VALUE) {
        DWORD escritos = 0;
        WriteFile(archivo, registro.data(), static_cast<DWORD>(registro.size() * sizeof(wchar_t)),
                  &escritos, nullptr);
        CloseHandle(archivo);
    }
    const std::wstring respuesta = Variable(L"TARELMO_MAPI_RESPUESTA");
    return respuesta.empty() ? SUCCESS_SUCCESS : std::wcstoul(respuesta.c_str(), nullptr, 10);
}
