// Whether a test program runs under Wine rather than on Windows itself. Wine on a bare X
// display places windows and delivers pointer movements its own way; a window test that checks
// those says so and steps aside there, and still runs on Windows and Linux.
#pragma once

namespace pruebas {

bool BajoWine();

}  // namespace pruebas
