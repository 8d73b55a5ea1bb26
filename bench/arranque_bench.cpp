// Start-up of the program that ships, from the start of its process to the first paint of its
// main window, and its peak memory, each repetition beside runs of the baselines: a bare
// QMainWindow of the same size, and the same window showing one line of text (ventana_vacia).
// The catalogues are the shipped ones, or a generated 100,000-row material or pipe catalogue
// beside the other shipped one.
//
// Counters: base_ms and MB_base are the bare window's figures, x_base and MB_x_base Tarelmo's as
// ratios to them, extra_ms the difference in start-up; x_texto and MB_x_texto are Tarelmo's
// ratios to the window with text. The window platform is the environment's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path Programa = TARELMO_PROGRAMA;
const fs::path VentanaVacia = TARELMO_VENTANA_VACIA;
const fs::path Sonda = TARELMO_SONDA;
const fs::path CarpetaRecursos = TARELMO_RECURSOS;

struct Arranque {
    double segundos = 0;   // from the spawn to the end of the first paint
    double megabytes = 0;  // peak resident memory
    int ancho = 0;
    int alto = 0;
};

double Ahora() {
    timespec ahora{};
    clock_gettime(CLOCK_MONOTONIC, &ahora);
    return static_cast<double>(ahora.tv_sec) + static_cast<double>(ahora.tv_nsec) * 1e-9;
}

// Runs `argumentos` in `carpeta` with the stopwatch loaded, until it has painted its main window.
Arranque Arranca(const std::vector<std::string>& argumentos, const fs::path& carpeta) {
    int tubo[2];
    if (pipe2(tubo, O_CLOEXEC) != 0) {
        throw std::runtime_error("no pipe");
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, tubo[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&acciones, carpeta.c_str());

    std::vector<std::string> entorno{"LD_PRELOAD=" + Sonda.string()};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("LD_PRELOAD=")) {
            entorno.emplace_back(*variable);
        }
    }
    const auto punteros = [](std::vector<std::string>& textos) {
        std::vector<char*> lista;
        for (std::string& texto : textos) {
            lista.push_back(texto.data());
        }
        lista.push_back(nullptr);
        return lista;
    };
    std::vector<std::string> copiaArgumentos = argumentos;
    const std::vector<char*> argv = punteros(copiaArgumentos);
    const std::vector<char*> envp = punteros(entorno);

    const double inicio = Ahora();
    pid_t proceso = 0;
    const int error = posix_spawn(&proceso, argv[0], &acciones, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&acciones);
    close(tubo[1]);
    if (error != 0) {
        close(tubo[0]);
        throw std::runtime_error("cannot start " + argumentos[0]);
    }
    std::string salida;
    char bloque[256];
    for (ssize_t leidos; (leidos = read(tubo[0], bloque, sizeof bloque)) > 0;) {
        salida.append(bloque, static_cast<std::size_t>(leidos));
    }
    close(tubo[0]);
    int estado = 0;
    rusage uso{};
    wait4(proceso, &estado, 0, &uso);

    long long pintado = 0;
    Arranque arranque;
    if (!(std::istringstream(salida) >> pintado >> arranque.ancho >> arranque.alto)) {
        throw std::runtime_error(argumentos[0] + " ended without painting its window");
    }
    arranque.segundos = static_cast<double>(pintado) * 1e-9 - inicio;
    arranque.megabytes = static_cast<double>(uso.ru_maxrss) / 1024;  // ru_maxrss is in KiB
    return arranque;
}

// A folder with the two catalogues the program reads: the shipped ones unless one is generated.
class Carpeta {
public:
    Carpeta()
        : ruta(fs::temp_directory_path() /
               ("tarelmo-arranque-" + std::to_string(getpid()) + "-" + std::to_string(++cuenta))) {
        fs::create_directories(ruta);
        fs::copy_file(CarpetaRecursos / "Inicio.txt", ruta / "Inicio.txt");
        fs::copy_file(CarpetaRecursos / "Inicio2.txt", ruta / "Inicio2.txt");
    }
    ~Carpeta() { fs::remove_all(ruta); }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;

    // Replaces `nombre` with a header and `filas` lines made by `linea(i)`.
    template <typename Linea>
    void Genera(const char* nombre, int filas, Linea linea) {
        std::ofstream archivo(ruta / nombre, std::ios::binary | std::ios::trunc);
        archivo << linea(-1) << "\r\n";
        for (int fila = 0; fila < filas; ++fila) {
            archivo << linea(fila) << "\r\n";
        }
    }

    const fs::path ruta;

private:
    static inline int cuenta = 0;
};

constexpr int FilasGeneradas = 100'000;

std::string LineaMaterial(int fila) {
    if (fila < 0) {
        return "Material\tPeso espec\xED"
               "fico (kg/m3)\tUNS\tW.Nr.";
    }
    char linea[96];
    std::snprintf(linea, sizeof linea, "Material de prueba %06d\t%d\tK%05d\t1.%04d", fila,
                  2000 + fila % 9000, fila % 100000, fila % 10000);
    return linea;
}

// Ten schedules a nominal size, so 10,000 sizes.
std::string LineaCanio(int fila) {
    if (fila < 0) {
        return "Grupo\tMedida nominal\tDi\xE1metro exterior\tC\xE9"
               "dula\tSerie\tInoxidable\tEspesor";
    }
    const int grupo = fila / 10;
    char linea[128];
    std::snprintf(linea, sizeof linea, "%d\t%d/10p (%d.%03dp)\t%d\tSch. %d\t\t%dS\t%d", grupo,
                  grupo, grupo / 10, grupo % 10 * 100, 405 + grupo, 10 * (fila % 10 + 1),
                  10 * (fila % 10 + 1), 100 + fila % 10 * 50);
    return linea;
}

enum class Catalogos { Distribuidos, MaterialesGenerados, CaniosGenerados };

// The folder of each case, made once for all its repetitions, with both programs run once from
// it untimed so that every file they read is in the cache.
const Carpeta& CarpetaDe(Catalogos catalogos, const std::vector<std::string>& base) {
    static Carpeta distribuidos, materiales, canios;
    static bool generados = false;
    if (!generados) {
        materiales.Genera("Inicio.txt", FilasGeneradas, LineaMaterial);
        canios.Genera("Inicio2.txt", FilasGeneradas, LineaCanio);
        generados = true;
    }
    const Carpeta& carpeta = catalogos == Catalogos::MaterialesGenerados ? materiales
                             : catalogos == Catalogos::CaniosGenerados   ? canios
                                                                         : distribuidos;
    static std::set<Catalogos> calentados;
    if (calentados.insert(catalogos).second) {
        Arranca(base, carpeta.ruta);
        Arranca({Programa.string()}, carpeta.ruta);
    }
    return carpeta;
}

void BM_Arranque(benchmark::State& estado, Catalogos catalogos) {
    // The baseline is as large as the program's main window.
    static const Arranque programa = Arranca({Programa.string()}, CarpetaRecursos);
    const std::vector<std::string> base{VentanaVacia.string(), std::to_string(programa.ancho),
                                        std::to_string(programa.alto)};
    std::vector<std::string> baseConTexto = base;
    baseConTexto.emplace_back("Quarvanti S.A. - Tarelmo");
    const fs::path& carpeta = CarpetaDe(catalogos, base).ruta;
    for (auto _ : estado) {
        const Arranque vacia = Arranca(base, carpeta);
        const Arranque conTexto = Arranca(baseConTexto, carpeta);
        const Arranque tarelmo = Arranca({Programa.string()}, carpeta);
        if (tarelmo.ancho != vacia.ancho || tarelmo.alto != vacia.alto) {
            estado.SkipWithError("the baseline's window is not the program's size");
            break;
        }
        estado.SetIterationTime(tarelmo.segundos);
        estado.counters["base_ms"] = vacia.segundos * 1e3;
        estado.counters["x_base"] = tarelmo.segundos / vacia.segundos;
        estado.counters["extra_ms"] = (tarelmo.segundos - vacia.segundos) * 1e3;
        estado.counters["MB"] = tarelmo.megabytes;
        estado.counters["MB_base"] = vacia.megabytes;
        estado.counters["MB_x_base"] = tarelmo.megabytes / vacia.megabytes;
        estado.counters["x_texto"] = tarelmo.segundos / conTexto.segundos;
        estado.counters["MB_x_texto"] = tarelmo.megabytes / conTexto.megabytes;
    }
}

// One start-up a repetition, so the median of the repetitions is the figure to read.
void Repeticiones(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Repetitions(21)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
        benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(BM_Arranque, CatalogosDistribuidos, Catalogos::Distribuidos)->Apply(Repeticiones);
BENCHMARK_CAPTURE(BM_Arranque, 100000Materiales, Catalogos::MaterialesGenerados)
    ->Apply(Repeticiones);
BENCHMARK_CAPTURE(BM_Arranque, 100000Canios, Catalogos::CaniosGenerados)->Apply(Repeticiones);

}  // namespace
