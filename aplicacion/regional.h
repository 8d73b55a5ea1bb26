// The user's regional settings as the calculator reads them.
#pragma once

namespace aplicacion {

// The decimal separator of the current regional settings, read afresh on every call so that a
// change of the settings takes effect at once; "." when the settings give none.
char16_t SeparadorDecimal();

// The thousands separator of the current regional settings, read afresh on every call; 0 when
// the settings group no thousands.
char16_t SeparadorDeMiles();

}  // namespace aplicacion
