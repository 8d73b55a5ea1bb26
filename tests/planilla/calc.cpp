/*
 * Has LibreOffice Calc convert workbooks to flat OpenDocument XML and reads the first sheet of
 * each back as column widths and cells. LeeConCalc writes a Calc profile and a shell script into
 * the caller's folder, EjecutaScript runs the script and polls for a marker file, and LeeHoja then
 * takes the converted files apart. The XML is searched as plain text rather than parsed, so the
 * reading depends on the tags and attribute order-free shapes Calc writes. A machine that cannot
 * run Calc gives an empty result with a reason in motivo, while a conversion that takes too long
 * throws.
 */
#include "calc.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#endif

namespace pruebas {
namespace {

// The path as the Linux machine names it; under Wine, through Wine's own conversion.
std::optional<std::string> RutaLinux(const std::filesystem::path& ruta) {
#ifdef _WIN32
    using Convierte = char*(CDECL*)(const wchar_t*);
    // Wine's kernel32 exports this function and Windows' own does not, so a null pointer tells the
    // two apart. The step through void* avoids the compiler's warning about casting between unlike
    // function types.
    const auto convierte = reinterpret_cast<Convierte>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (convierte == nullptr) {
        return std::nullopt;
    }
    char* enLinux = convierte(std::filesystem::absolute(ruta).wstring().c_str());
    if (enLinux == nullptr) {
        return std::nullopt;
    }
    std::string resultado(enLinux);
    // Wine allocates the returned string on the process heap and leaves it to the caller, so it is
    // freed here, after the copy.
    HeapFree(GetProcessHeap(), 0, enLinux);
    return resultado;
#else
    return std::filesystem::absolute(ruta).string();
#endif
}

// Runs the shell script at `script` (a Linux path), which ends by creating the file `hecho`, and
// waits for that file: from under Wine the script runs as a Linux process Wine starts, whose end
// cannot be waited for. False where the script cannot be started.
bool EjecutaScript(const std::string& script, const std::filesystem::path& hecho) {
#ifdef _WIN32
    std::wstring orden = L"Z:\\bin\\sh \"";
    for (const char byte : script) {
        // Each byte becomes one wide character. Going through unsigned char keeps a byte such as
        // 0xC3 at 0x00C3 instead of sign-extending it to 0xFFC3.
        orden += static_cast<wchar_t>(static_cast<unsigned char>(byte));
    }
    orden += L'"';
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    PROCESS_INFORMATION proceso{};
    // CreateProcessW may write into its command line, which is why it gets the string's own buffer
    // and not a constant.
    if (!CreateProcessW(nullptr, orden.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &inicio, &proceso)) {
        return false;
    }
    // Closing the handles does not end the process; it just releases what this side holds.
    CloseHandle(proceso.hProcess);
    CloseHandle(proceso.hThread);
#else
    if (std::system(("sh '" + script + "'").c_str()) == -1) {
        return false;
    }
#endif
    // The limit covers the whole batch of workbooks, and the steady clock keeps it unaffected by
    // changes to the system time. A marker left from an earlier run would end the wait at once, so
    // the caller's folder must not hold one.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    while (!std::filesystem::exists(hecho)) {
        if (std::chrono::steady_clock::now() > limite) {
            throw std::runtime_error("LibreOffice Calc did not finish within five minutes");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return true;
}

std::string Lee(const std::filesystem::path& ruta) {
    std::ifstream archivo(ruta, std::ios::binary);
    // A file that cannot be opened reads as an empty string; LeeHoja then finds no table in it and
    // its substr throws std::out_of_range.
    return {std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>()};
}

// The value of the attribute `nombre` in an element's opening tag.
std::string Atributo(std::string_view etiqueta, std::string_view nombre) {
    // The leading space and the closing =" make the name match whole, so that office:value does
    // not match office:value-type. An absent attribute gives an empty string.
    std::string buscado = " ";
    buscado.append(nombre).append("=\"");
    const auto inicio = etiqueta.find(buscado);
    if (inicio == std::string_view::npos) {
        return {};
    }
    const auto desde = inicio + buscado.size();
    return std::string(etiqueta.substr(desde, etiqueta.find('"', desde) - desde));
}

// A cell's shown text: its paragraphs' characters without their markup, entities decoded.
std::string Texto(std::string_view contenido) {
    std::string texto;
    for (auto parrafo = contenido.find("<text:p"); parrafo != std::string_view::npos;
         parrafo = contenido.find("<text:p", parrafo + 1)) {
        if (!texto.empty()) {
            texto += '\n';
        }
        const auto desde = contenido.find('>', parrafo) + 1;
        const std::string_view interior =
            contenido.substr(desde, contenido.find("</text:p>", desde) - desde);
        bool enEtiqueta = false;
        for (std::size_t i = 0; i < interior.size(); ++i) {
            if (interior[i] == '<') {
                // A space written as an element, where Calc keeps more than one in a row.
                if (interior.substr(i).starts_with("<text:s")) {
                    texto += ' ';
                }
                enEtiqueta = true;
            } else if (interior[i] == '>') {
                enEtiqueta = false;
            } else if (!enEtiqueta) {
                texto += interior[i];
            }
        }
    }
    // The ampersand is decoded last: "&amp;lt;" stands for the text "&lt;", and decoding it first
    // would turn that into "<". Searching on from donde + 1 likewise keeps a decoded "&" from
    // being decoded again.
    for (const auto& [entidad, caracter] : {std::pair{"&lt;", "<"},
                                            {"&gt;", ">"},
                                            {"&quot;", "\""},
                                            {"&apos;", "'"},
                                            {"&amp;", "&"}}) {
        for (auto donde = texto.find(entidad); donde != std::string::npos;
             donde = texto.find(entidad, donde + 1)) {
            texto.replace(donde, std::string_view(entidad).size(), caracter);
        }
    }
    return texto;
}

// How many times a row or cell stands, where it stands for few; a repeat that runs to the end
// of the sheet stands for nothing.
std::size_t Veces(std::string_view etiqueta, std::string_view atributo) {
    const std::string repetida = Atributo(etiqueta, atributo);
    const std::size_t veces = repetida.empty() ? 1 : std::stoul(repetida);
    // With 0 the caller inserts no copies, which drops the empty tail of a sheet instead of
    // storing it. A repeat of exactly 1000 is still kept.
    return veces > 1000 ? 0 : veces;
}

// A length such as "2.108cm" or "0.889in" in pixels at 96 an inch.
double Pixeles(const std::string& medida) {
    // The number is read up to its unit, so "2.54cm" gives 2.54 and then 96 pixels. Text without a
    // leading number makes std::stod throw.
    const double valor = std::stod(medida);
    if (medida.ends_with("in")) {
        return valor * 96;
    }
    if (medida.ends_with("cm")) {
        return valor / 2.54 * 96;
    }
    if (medida.ends_with("mm")) {
        return valor / 25.4 * 96;
    }
    return valor / 72 * 96;  // points
}

// The first sheet of a flat OpenDocument spreadsheet: its columns' widths from their styles,
// and its rows.
HojaCalc LeeHoja(std::string_view documento) {
    HojaCalc hoja;
    // The space after the name keeps table:table-column and table:table-row from matching.
    const auto inicioTabla = documento.find("<table:table ");
    const std::string_view xml =
        documento.substr(inicioTabla, documento.find("</table:table>") - inicioTabla);
    // Column definitions are looked for before the first row, where they stand in the sheet.
    const std::string_view columnas = xml.substr(0, xml.find("<table:table-row"));
    for (auto columna = columnas.find("<table:table-column"); columna != std::string_view::npos;
         columna = columnas.find("<table:table-column", columna + 1)) {
        const std::string_view etiqueta =
            columnas.substr(columna, columnas.find('>', columna) - columna);
        // A column names its style and the width stands in that style's definition, so the
        // definition is looked up in the whole document and not just in the table.
        const std::string estilo = "style:name=\"" + Atributo(etiqueta, "table:style-name") + "\"";
        const auto definicion = documento.find(estilo);
        const auto propiedades =
            documento.substr(definicion, documento.find("</style:style>", definicion) - definicion);
        hoja.anchos.insert(hoja.anchos.end(), Veces(etiqueta, "table:number-columns-repeated"),
                           Pixeles(Atributo(propiedades, "style:column-width")));
    }
    for (auto fila = xml.find("<table:table-row"); fila != std::string_view::npos;
         fila = xml.find("<table:table-row", fila + 1)) {
        const auto finFila = xml.find("</table:table-row>", fila);
        const std::string_view filaXml = xml.substr(fila, finFila - fila);
        std::vector<CeldaCalc> celdas;
        // The search starts at 1 to step over the row's own opening tag.
        for (auto celda = filaXml.find("<table:", 1); celda != std::string_view::npos;
             celda = filaXml.find("<table:", celda + 1)) {
            const auto finEtiqueta = filaXml.find('>', celda);
            const std::string_view etiqueta = filaXml.substr(celda, finEtiqueta - celda);
            CeldaCalc leida;
            leida.tipo = Atributo(etiqueta, "office:value-type");
            // A date keeps its value in an attribute of its own; other types without office:value,
            // such as text, leave valor empty.
            leida.valor = leida.tipo == "date" ? Atributo(etiqueta, "office:date-value")
                                               : Atributo(etiqueta, "office:value");
            leida.formula = Atributo(etiqueta, "table:formula");
            // The tag was cut before its ">", so a final "/" marks a cell with no content and no
            // closing tag to look for.
            if (!etiqueta.ends_with("/")) {
                const auto fin = filaXml.find("</table:table-cell>", finEtiqueta);
                leida.texto = Texto(filaXml.substr(finEtiqueta + 1, fin - finEtiqueta - 1));
                // Moves on to the closing tag so that nothing inside the cell is taken for another
                // cell.
                celda = fin;
            }
            celdas.insert(celdas.end(), Veces(etiqueta, "table:number-columns-repeated"), leida);
        }
        const std::size_t veces =
            Veces(filaXml.substr(0, filaXml.find('>')), "table:number-rows-repeated");
        hoja.filas.insert(hoja.filas.end(), veces, celdas);
    }
    return hoja;
}

}  // namespace

std::optional<std::vector<HojaCalc>> LeeConCalc(const std::vector<std::filesystem::path>& libros,
                                                const AjustesCalc& ajustes,
                                                const std::filesystem::path& carpeta,
                                                std::string& motivo) {
    // A profile of its own, with the regional setting and the recalculation of workbooks from
    // Excel set before Calc first starts.
    const auto perfil = carpeta / "perfil";
    // Opening an ofstream does not create missing folders, so they have to exist before the
    // settings are written. The temporary stream closes at the end of its statement, well before
    // Calc starts.
    std::filesystem::create_directories(perfil / "user");
    std::ofstream(perfil / "user" / "registrymodifications.xcu")
        << R"(<?xml version="1.0" encoding="UTF-8"?>
<oor:items xmlns:oor="http://openoffice.org/2001/registry" xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
<item oor:path="/org.openoffice.Setup/L10N"><prop oor:name="ooSetupSystemLocale" oor:op="fuse"><value>)"
        << ajustes.region << R"(</value></prop></item>
<item oor:path="/org.openoffice.Office.Calc/Formula/Load"><prop oor:name="OOXMLRecalcMode" oor:op="fuse"><value>)"
        << (ajustes.recalcula ? 0 : 1) << R"(</value></prop></item>
</oor:items>
)";
    const auto salida = carpeta / "leidos";
    const auto script = carpeta / "calc.sh";
    const auto perfilLinux = RutaLinux(perfil);
    const auto salidaLinux = RutaLinux(salida);
    const auto scriptLinux = RutaLinux(script);
    if (!perfilLinux || !salidaLinux || !scriptLinux) {
        motivo = "LibreOffice Calc runs on Linux, and this is Windows itself";
        return std::nullopt;
    }
    {
        // The block closes the stream so that the script is complete on disk before it runs.
        // Binary mode keeps bare line feeds under Windows, as a carriage return would become part
        // of the shell's commands.
        std::ofstream orden(script, std::ios::binary);
        // Without soffice the script creates the .sin-soffice marker before .hecho, so whoever
        // sees .hecho can rely on the first. The last touch runs whether or not the conversion
        // succeeded, which spares a failed one the five-minute wait.
        orden << "export PATH=/usr/local/bin:/usr/bin:/bin HOME='" << *perfilLinux
              << "' LC_ALL=C.UTF-8\n"
              << "command -v soffice >/dev/null || { touch '" << *salidaLinux << ".sin-soffice' '"
              << *salidaLinux << ".hecho'; exit; }\n"
              << "soffice -env:UserInstallation='file://" << *perfilLinux
              << "' --headless --convert-to fods --outdir '" << *salidaLinux << "'";
        for (const auto& libro : libros) {
            orden << " '" << RutaLinux(libro).value_or("") << "'";
        }
        orden << " >/dev/null 2>&1\n"
              << "touch '" << *salidaLinux << ".hecho'\n";
    }
    if (!EjecutaScript(*scriptLinux, salida.string() + ".hecho")) {
        motivo = "no Linux shell to start LibreOffice Calc from";
        return std::nullopt;
    }
    // This can be checked only after the wait, since the script itself looks for soffice.
    if (std::filesystem::exists(salida.string() + ".sin-soffice")) {
        motivo = "LibreOffice Calc (soffice, Debian's libreoffice-calc-nogui) is not installed";
        return std::nullopt;
    }
    std::vector<HojaCalc> hojas;
    for (const auto& libro : libros) {
        // Calc names its output after the workbook, so libro.xlsx is read from leidos/libro.fods.
        // Workbooks of one call therefore need names that differ before the extension. The sheets
        // come back in the order of libros.
        auto leido = salida / libro.filename();
        leido.replace_extension(".fods");
        hojas.push_back(LeeHoja(Lee(leido)));
    }
    return hojas;
}

}  // namespace pruebas
