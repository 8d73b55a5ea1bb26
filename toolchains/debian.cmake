# The flags Debian builds its own packages with, hardening included, as dpkg-buildflags (from
# dpkg-dev) gives them on this machine; the Debian package is built with them.
set(ENV{DEB_BUILD_MAINT_OPTIONS} hardening=+all)
foreach(variable CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND dpkg-buildflags --get ${variable}
        OUTPUT_VARIABLE debian_${variable} OUTPUT_STRIP_TRAILING_WHITESPACE
        COMMAND_ERROR_IS_FATAL ANY)
endforeach()
set(CMAKE_CXX_FLAGS_INIT "${debian_CPPFLAGS} ${debian_CXXFLAGS}")
foreach(tipo EXE SHARED MODULE)
    set(CMAKE_${tipo}_LINKER_FLAGS_INIT "${debian_LDFLAGS}")
endforeach()
