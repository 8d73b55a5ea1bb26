// What the profiles window writes beside the core's numbers: why a profile has no weight, why the
// catalogue was refused, where a size's figures come from, a radius the standard gives, a
// dimension's caption with its access key and the name of its unit list. Standard C++, with the
// user's separator passed in.
#pragma once

#include <string>
#include <string_view>

#include "calculo/perfiles.h"
#include "catalogos/perfiles.h"

namespace ventanaperfiles {

// Why `tipo` has no weight, naming the caption of the dimension at fault: "«Pared (T)» no es un
// número.".
std::u16string TextoFalla(const calculo::FallaPerfil& falla, calculo::TipoPerfil tipo);

// The catalogue `archivo` refused: "Perfiles.txt, línea 12: …. Solo se pueden teclear medidas.";
// line 0 is a file that cannot be read.
std::u16string TextoErrorCatalogo(const catalogos::ErrorPerfiles& error,
                                  std::u16string_view archivo);

// A size's mass as its source's table prints it: "Según la tabla: 2,42 kg/m en acero (7850
// kg/m³)".
std::u16string TextoMasaDeTabla(const catalogos::TamanoPerfil& tamano, char16_t separador);

// A catalogue value in mm as an entry takes it: the shortest text that reads back as it.
std::u16string TextoMedida(double milimetros, char16_t separador);

// The radius the standard gives, `milimetros`, in length unit row `unidad`, to three decimals at
// most: "4 (norma)", "0,295 (norma)".
std::u16string TextoRadioDeNorma(double milimetros, int unidad, char16_t separador);

// A dimension's caption with its row's access key, by calculo::MedidaPerfil: "L&ado (h)", "&Ala
// (a)", "Radio &interior (ri)". A row has the same key in every kind that shows it, and no key of
// a row is another row's or another control's of the window; an empty caption stays empty.
std::u16string ConTeclaDeAcceso(calculo::MedidaPerfil medida, std::u16string_view leyenda);

}  // namespace ventanaperfiles
