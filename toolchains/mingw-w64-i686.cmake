# 32-bit Windows (i686-w64-mingw32).
set(TARELMO_MINGW_ARQUITECTURA i686)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-w64.cmake)
