// A TCP proxy between the book and a PostgreSQL server, for the tests of a connection lost at the
// worst moment: it passes the bytes both ways, one client at a time, and once told to, drops both
// sockets right after it passed the client's COMMIT to the server, so that the server keeps the
// transaction and the client never hears of it.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace pruebas {

class Intermediario {
public:
    // Listens on a free port of 127.0.0.1, for the server at `servidor`:`puerto`.
    Intermediario(const std::string& servidor, int puerto);
    ~Intermediario();
    Intermediario(const Intermediario&) = delete;
    Intermediario& operator=(const Intermediario&) = delete;

    int Puerto() const { return puertoPropio; }
    // The next COMMIT passed drops the connection.
    void CortaTrasCommit() { cortar = true; }
    // Whether a connection was dropped after a COMMIT.
    bool Corto() const { return corto; }

private:
    void Atiende();
    // Passes the bytes between `cliente` and `destino` until either closes, or a COMMIT passes
    // while `cortar` is set; false when it closed `cliente` itself.
    bool Pasa(std::intptr_t cliente, std::intptr_t destino);

    std::string servidor;
    int puerto;
    int puertoPropio = 0;
    std::intptr_t escucha;
    std::atomic<bool> cortar = false;
    std::atomic<bool> corto = false;
    std::atomic<bool> terminar = false;
    std::thread hilo;
};

}  // namespace pruebas
