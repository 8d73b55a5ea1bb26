# 64-bit Windows (x86_64-w64-mingw32).
set(TARELMO_MINGW_ARQUITECTURA x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
