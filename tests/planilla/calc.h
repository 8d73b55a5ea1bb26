// Workbooks read back by LibreOffice Calc, as a desk would open them: each converted by a
// headless Calc of its own to a flat OpenDocument spreadsheet (carpeta/leidos/NAME.fods), whose
// cells say their type, value, formula and the text Calc shows for them. Under Wine the Linux
// machine's Calc is started from the Windows program, so that the workbooks the Windows program
// writes are read alike.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace pruebas {

struct CeldaCalc {
    std::string tipo;     // "float", "string", "date"; empty for an empty cell
    std::string valor;    // a number's or a date's value as Calc keeps it
    std::string formula;  // as Calc writes it, "of:=SUM([.F7:.F9])"
    std::string texto;    // what Calc shows, in UTF-8
};
struct HojaCalc {
    std::vector<std::vector<CeldaCalc>> filas;  // rows of cells, from A1
    std::vector<double> anchos;                 // the columns' widths, in pixels at 96 an inch
};

// How Calc opens the workbooks: its regional setting ("en-US", "es-AR") and whether it works the
// formulas out again or shows the results the workbook holds.
struct AjustesCalc {
    std::string region;
    bool recalcula = true;
};

// The first sheet of each workbook as Calc reads it, all read by one Calc run in `carpeta`;
// nothing where LibreOffice Calc is not installed (or, under Windows itself, not reachable),
// with the reason in `motivo`.
std::optional<std::vector<HojaCalc>> LeeConCalc(const std::vector<std::filesystem::path>& libros,
                                                const AjustesCalc& ajustes,
                                                const std::filesystem::path& carpeta,
                                                std::string& motivo);

}  // namespace pruebas
