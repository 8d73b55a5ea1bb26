/*
 * Relays TCP bytes between one client and a PostgreSQL server from a background thread, and can
 * cut the client off right after a COMMIT. The constructor opens a listening socket and starts the
 * thread on Atiende, which accepts a client, connects to the server and hands both sockets to Pasa
 * until that connection ends. Pasa gives each block from the client to a Mensajes, which follows
 * the message boundaries across blocks and says where a COMMIT ends. The caller's thread and the
 * relay's share only atomic flags once the thread runs, and each select waits at most 100 ms so
 * that `terminar` is noticed soon.
 */
#include "intermediario.h"

#include <chrono>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace pruebas {
namespace {

#ifdef _WIN32
using Socket = SOCKET;
const Socket SinSocket = INVALID_SOCKET;
void Cierra(Socket socket) {
    closesocket(socket);
}
#else
using Socket = int;
constexpr Socket SinSocket = -1;
void Cierra(Socket socket) {
    close(socket);
}
#endif

Socket DeEntero(std::intptr_t socket) {
    return static_cast<Socket>(socket);
}

sockaddr_in Direccion(const std::string& anfitrion, int puerto) {
    sockaddr_in direccion{};
    direccion.sin_family = AF_INET;
    direccion.sin_port = htons(static_cast<std::uint16_t>(puerto));
    inet_pton(AF_INET, anfitrion.c_str(), &direccion.sin_addr);
    return direccion;
}

// One send may take only part of the bytes, so it goes on from where the last one stopped; false
// as soon as a send fails.
bool EnviaTodo(Socket socket, const char* datos, std::size_t cantidad) {
    while (cantidad > 0) {
        const auto enviados = send(socket, datos, static_cast<int>(cantidad), 0);
        if (enviados <= 0) {
            return false;
        }
        datos += enviados;
        cantidad -= static_cast<std::size_t>(enviados);
    }
    return true;
}

// Where the messages of a client's stream end (PostgreSQL's frontend protocol): first ones
// without a type (the SSL or GSS request, then the startup message), then a type byte and a
// length each. Tells where a COMMIT ends, as a simple query ('Q') or a prepared one ('P').
class Mensajes {
public:
    // Takes `datos`; the end, in them, of the first COMMIT that completes there, if any.
    std::optional<std::size_t> Toma(std::string_view datos) {
        std::optional<std::size_t> finCommit;
        // Bytes kept from earlier calls. An end found in `pendiente` less this is an end in
        // `datos`: with 10 bytes kept, a message that ends at 30 ends at byte 20 of the new block.
        const std::size_t antes = pendiente.size();
        pendiente.append(datos);
        std::size_t hecho = 0;
        while (true) {
            // The bytes needed before the length can be read: the four of the length, after the
            // type byte if there is one.
            const std::size_t cabecera = tipado ? 5 : 4;
            if (pendiente.size() - hecho < cabecera) {
                break;
            }
            std::uint32_t largo = 0;
            std::memcpy(&largo, pendiente.data() + hecho + (tipado ? 1 : 0), 4);
            largo = ntohl(largo);
            // The length counts its own four bytes but not the type: a 'Q' with "COMMIT" and its
            // closing zero says 11 and takes 12 bytes.
            const std::size_t total = (tipado ? 1 : 0) + largo;
            if (pendiente.size() - hecho < total) {
                break;
            }
            const std::string_view mensaje(pendiente.data() + hecho, total);
            if (!tipado) {
                std::uint32_t codigo = 0;
                std::memcpy(&codigo, mensaje.data() + 4, 4);
                codigo = ntohl(codigo);
                // 80877103 and 80877104 ask for SSL or GSS; the startup message comes next.
                tipado = codigo != 80877103 && codigo != 80877104;
            } else if ((mensaje[0] == 'Q' || mensaje[0] == 'P') &&
                       mensaje.find("COMMIT") != std::string_view::npos && !finCommit) {
                // Never below zero: a message that was complete in an earlier call was erased
                // then, so this one ends inside the new block.
                finCommit = hecho + total - antes;
            }
            hecho += total;
        }
        // What stays is the start of an unfinished message, so a COMMIT split between two blocks
        // is still found.
        pendiente.erase(0, hecho);
        return finCommit;
    }

private:
    std::string pendiente;
    bool tipado = false;
};

// Ends the sending side of `socket` and reads what is left until the other side closes it, for
// two seconds at most.
void Drena(Socket socket) {
#ifdef _WIN32
    shutdown(socket, SD_SEND);
#else
    // Only the sending side ends: the server reads the end of the stream after the COMMIT, and its
    // answer can still be received here.
    shutdown(socket, SHUT_WR);
#endif
    char bloque[4096];
    const auto hasta = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < hasta) {
        fd_set listos;
        FD_ZERO(&listos);
        FD_SET(socket, &listos);
        timeval espera{0, 100'000};
        if (select(static_cast<int>(socket) + 1, &listos, nullptr, nullptr, &espera) > 0 &&
            recv(socket, bloque, sizeof bloque, 0) <= 0) {
            return;
        }
    }
}

}  // namespace

Intermediario::Intermediario(const std::string& servidor, int puerto)
    : servidor(servidor), puerto(puerto) {
#ifdef _WIN32
    WSADATA datos;
    WSAStartup(MAKEWORD(2, 2), &datos);
#endif
    const Socket oye = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free one; getsockname below tells which it was.
    sockaddr_in direccion = Direccion("127.0.0.1", 0);
    socklen_t largo = sizeof direccion;
    if (oye == SinSocket || bind(oye, reinterpret_cast<sockaddr*>(&direccion), largo) != 0 ||
        listen(oye, 4) != 0 ||
        getsockname(oye, reinterpret_cast<sockaddr*>(&direccion), &largo) != 0) {
        throw std::runtime_error("the proxy cannot listen");
    }
    escucha = static_cast<std::intptr_t>(oye);
    puertoPropio = ntohs(direccion.sin_port);
    // Last, because Atiende reads `escucha` as soon as it runs.
    hilo = std::thread(&Intermediario::Atiende, this);
}

Intermediario::~Intermediario() {
    // The flag goes before the join, which would otherwise wait for a loop that never ends; the
    // listening socket is closed after it, when the thread no longer uses it.
    terminar = true;
    hilo.join();
    Cierra(DeEntero(escucha));
#ifdef _WIN32
    WSACleanup();
#endif
}

void Intermediario::Atiende() {
    const Socket oye = DeEntero(escucha);
    while (!terminar) {
        fd_set listos;
        FD_ZERO(&listos);
        FD_SET(oye, &listos);
        timeval espera{0, 100'000};
        if (select(static_cast<int>(oye) + 1, &listos, nullptr, nullptr, &espera) <= 0) {
            continue;
        }
        const Socket cliente = accept(oye, nullptr, nullptr);
        if (cliente == SinSocket) {
            continue;
        }
        const Socket destino = socket(AF_INET, SOCK_STREAM, 0);
        const sockaddr_in direccion = Direccion(servidor, puerto);
        // Pasa may have closed the client already. Closing it again could hit another socket that
        // was given the same number meanwhile.
        bool clienteAbierto = true;
        if (destino != SinSocket && connect(destino, reinterpret_cast<const sockaddr*>(&direccion),
                                            sizeof direccion) == 0) {
            clienteAbierto =
                Pasa(static_cast<std::intptr_t>(cliente), static_cast<std::intptr_t>(destino));
        }
        if (destino != SinSocket) {
            Cierra(destino);
        }
        if (clienteAbierto) {
            Cierra(cliente);
        }
    }
}

bool Intermediario::Pasa(std::intptr_t deCliente, std::intptr_t aDestino) {
    const Socket cliente = DeEntero(deCliente);
    const Socket destino = DeEntero(aDestino);
    Mensajes mensajes;
    // One buffer serves both directions, since each block is passed on before the next is read.
    std::vector<char> bloque(65536);
    while (!terminar) {
        fd_set listos;
        FD_ZERO(&listos);
        FD_SET(cliente, &listos);
        FD_SET(destino, &listos);
        timeval espera{0, 100'000};
        const int mayor = static_cast<int>(cliente > destino ? cliente : destino);
        if (select(mayor + 1, &listos, nullptr, nullptr, &espera) <= 0) {
            continue;
        }
        if (FD_ISSET(cliente, &listos)) {
            const auto leidos = recv(cliente, bloque.data(), static_cast<int>(bloque.size()), 0);
            if (leidos <= 0) {
                return true;
            }
            const std::string_view datos(bloque.data(), static_cast<std::size_t>(leidos));
            const auto finCommit = mensajes.Toma(datos);
            // Without `cortar` a COMMIT passes like any other message.
            if (finCommit && cortar) {
                // The COMMIT reaches the server whole; its answer never reaches the client, whose
                // socket closes first. The server's is closed once the server has answered and
                // seen the end of the stream, so that no reset overtakes the COMMIT.
                EnviaTodo(destino, datos.data(), *finCommit);
                // Both flags change before the client's socket closes: a caller that sees its
                // connection lost already reads Corto() as true, and its next connection is not
                // cut.
                cortar = false;
                corto = true;
                Cierra(cliente);
                Drena(destino);
                return false;
            }
            if (!EnviaTodo(destino, datos.data(), datos.size())) {
                return true;
            }
        }
        if (FD_ISSET(destino, &listos)) {
            const auto leidos = recv(destino, bloque.data(), static_cast<int>(bloque.size()), 0);
            if (leidos <= 0 ||
                !EnviaTodo(cliente, bloque.data(), static_cast<std::size_t>(leidos))) {
                return true;
            }
        }
    }
    return true;
}

}  // namespace pruebas
