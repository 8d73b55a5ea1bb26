// A folder of its own for each test, holding files written byte for byte.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace pruebas {

class CarpetaTemporal {
public:
    CarpetaTemporal() {
        std::random_device azar;
        ruta_ = std::filesystem::temp_directory_path() /
                ("tarelmo-prueba-" + std::to_string(azar()) + "-" + std::to_string(azar()));
        std::filesystem::create_directories(ruta_);
    }
    ~CarpetaTemporal() {
        std::error_code ignorado;
        std::filesystem::remove_all(ruta_, ignorado);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // Writes exactly `bytes` into the file `nombre` of the folder and returns its path.
    std::filesystem::path Escribe(const std::string& nombre, std::string_view bytes) const {
        const auto archivo = ruta_ / nombre;
        std::ofstream(archivo, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return archivo;
    }

    const std::filesystem::path& Ruta() const { return ruta_; }

private:
    std::filesystem::path ruta_;
};

}  // namespace pruebas
