#!/usr/bin/env bash
# Builds, once per machine, the static libraries for 64-bit and 32-bit Windows that the Windows core
# links with: SQLite and libpq for the quote book's database, and GMP's integers for the exact
# decimal arithmetic of amounts (numeros/decimal.h). Debian's own sqlite3, postgresql-15 and gmp
# source packages, of the same versions as the Linux libsqlite3-dev, libpq-dev and libgmp-dev,
# cross-built with the MinGW-w64 -posix compilers of the project's toolchain files. The result
# stays in a cache folder outside the clone, keyed by the three versions, the toolchain and the
# options. Prints that folder, which holds
# x86_64/include, x86_64/lib, i686/include and i686/lib, on standard output, all else on standard
# error. With --si-esta it builds nothing, and prints the folder only if they are already built.
#
# A program linking libpq.a links after it libpgcommon.a, libpgport.a and the Windows libraries
# named in <arch>/lib/libpq-enlazar.txt, in that order; libsqlite3.a and libgmp.a need nothing
# more.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
exec 3>&1 1>&2

# tcl's tclsh and the machine's own compiler (setup.sh's g++) write SQLite's single-file source.
"$raiz/scripts/setup.sh" g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix \
    libsqlite3-dev libpq-dev libgmp-dev tcl make

version_sqlite=$(dpkg-query -W -f='${source:Version}' libsqlite3-dev)
version_pq=$(dpkg-query -W -f='${source:Version}' libpq-dev)
version_gmp=$(dpkg-query -W -f='${source:Version}' libgmp-dev)
arquitecturas=(x86_64 i686)
# SQLite as Debian's debian/rules builds it, less the extensions the program does not use (FTS,
# R-Tree, sessions, loadable extensions, column metadata): thread-safe, serialized by default, and
# the same SQL, limits and secure delete, so a statement that works on Linux works on Windows.
# DELETE and UPDATE with LIMIT are a matter of the parser, made when the single file is written.
opciones_sqlite=(
    -O2 -fno-strict-aliasing -DSQLITE_THREADSAFE=1 -DSQLITE_SECURE_DELETE
    -DSQLITE_ENABLE_MATH_FUNCTIONS -DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1
    -DSQLITE_ALLOW_ROWID_IN_VIEW -DSQLITE_LIKE_DOESNT_MATCH_BLOBS -DSQLITE_USE_URI=1
    -DSQLITE_MAX_SCHEMA_RETRY=25 -DSQLITE_MAX_VARIABLE_NUMBER=250000
)
# libpq alone, without the libraries Debian's links to. No TLS: PostgreSQL 15's libpq does TLS
# only through OpenSSL, which Debian does not package for MinGW, and cross-building Debian's openssl
# source too is a project of its own; the program says that this build has no TLS, and libpq
# refuses sslmode=require. A server's scram-sha-256 or md5 method keeps the password itself off
# the network; queries and results cross it in clear.
opciones_pq=(
    --without-readline --without-zlib --without-icu --without-openssl --without-gssapi
    --without-ldap
)
# GMP's integers through mini-gmp, the single C file of its integer functions that GMP's authors
# ship in its source (mini-gmp/), as libgmp.a with its header as gmp.h: the amounts' numbers have
# a few dozen digits and use only functions mini-gmp has, and an integer result is the same
# whichever code computes it. It builds in seconds, where the whole library takes a quarter of
# an hour of a busy machine for each architecture.
opciones_gmp=(-O2)
# libpq's own stand-in for POSIX threads on Windows (pthread-win32.c) defines pthread_mutex_lock
# and its kin, as the -posix compilers' winpthreads does: a static program with both fails to link
# ("multiple definition of `pthread_mutex_lock'"). Renamed in libpq alone, whose own they are.
renombres=()
for funcion in pthread_self pthread_setspecific pthread_getspecific \
    pthread_mutex_init pthread_mutex_lock pthread_mutex_unlock; do
    renombres+=("-D$funcion=pq_$funcion")
done
# What libpq.a calls in Windows, after libpgcommon.a and libpgport.a: sockets (ws2_32), Windows'
# own authentication, SSPI (secur32), the user's application-data folder, where pgpass.conf is
# (shell32), and the user's name (advapi32). Found in the imports of a program linked with them.
sistema_pq=(ws2_32 secur32 shell32 advapi32)
huella=$( (cat "$raiz"/toolchains/mingw-w64*.cmake
    for arquitectura in "${arquitecturas[@]}"; do "$arquitectura-w64-mingw32-gcc-posix" --version; done
    echo "${opciones_sqlite[*]}" "${opciones_pq[*]}" "${renombres[*]}" "${sistema_pq[*]}"
    echo "mini-gmp ${opciones_gmp[*]}"
    ) | sha256sum | cut -c1-12)
nombre="sqlite3-$version_sqlite-libpq-$version_pq-gmp-$version_gmp-mingw-w64-$huella"
cache="${XDG_CACHE_HOME:-$HOME/.cache}/tarelmo/${nombre//[^A-Za-z0-9.+-]/_}"
prefijo="$cache/instalado"
if [ -f "$prefijo/.completo" ]; then
    echo "$prefijo" >&3
    exit 0
elif [ "${1:-}" = --si-esta ]; then
    exit 0
fi

"$raiz/scripts/fuentes-debian.sh"

echo "Building SQLite $version_sqlite, libpq $version_pq and GMP $version_gmp for Windows in $cache."
# Everything but the source is made again from scratch: about twelve minutes of processor time, so
# some eight minutes on two free cores.
inicio=$SECONDS
rm -rf "$cache/compilacion" "$prefijo"
mkdir -p "$cache/fuente" "$cache/compilacion/sqlite3" "$prefijo"
if [ ! -f "$cache/fuente/.completa" ]; then
    rm -rf "$cache/fuente" && mkdir -p "$cache/fuente"
    (cd "$cache/fuente" && apt-get source --only-source \
        "sqlite3=$version_sqlite" "postgresql-15=$version_pq" "gmp=$version_gmp")
    touch "$cache/fuente/.completa"
fi
fuente_sqlite=$(echo "$cache"/fuente/sqlite3-*/)
fuente_pq=$(echo "$cache"/fuente/postgresql-15-*/)
fuente_gmp=$(echo "$cache"/fuente/gmp-*/)

# SQLite's single-file source (the "amalgamation"), which Debian's source does not ship: written
# by its own tools, built for this machine. The configure script predates a Debian patch to
# Makefile.in, so the option it would fill in is given here.
(cd "$cache/compilacion/sqlite3" && "$fuente_sqlite/configure" --disable-tcl --disable-readline &&
    make -j2 sqlite3.c AMALGAMATION_LINE_MACROS=--linemacros=0 \
        OPTS=-DSQLITE_ENABLE_UPDATE_DELETE_LIMIT=1)

# One architecture's libraries and headers, into $prefijo/<architecture>.
construye() {
    local arquitectura=$1
    local cc=$arquitectura-w64-mingw32-gcc-posix ar=$arquitectura-w64-mingw32-ar
    local compilacion="$cache/compilacion/$arquitectura" destino="$prefijo/$arquitectura"
    mkdir -p "$compilacion/postgresql" "$destino/include" "$destino/lib"

    "$cc" "${opciones_sqlite[@]}" -c "$cache/compilacion/sqlite3/sqlite3.c" \
        -o "$compilacion/sqlite3.o"
    "$ar" crs "$destino/lib/libsqlite3.a" "$compilacion/sqlite3.o"
    cp "$cache"/compilacion/sqlite3/sqlite3.h "$cache"/compilacion/sqlite3/sqlite3ext.h \
        "$destino/include/"

    # Only the parts libpq is made of: src/port, src/common and src/interfaces/libpq, with the
    # headers they include that Perl writes. The source ships its generated parsers, so neither
    # Bison nor Flex is needed; dash runs configure a third faster than bash.
    cd "$compilacion/postgresql"
    CONFIG_SHELL=/bin/sh /bin/sh "$fuente_pq/configure" --host="$arquitectura-w64-mingw32" \
        CC="$cc" "${opciones_pq[@]}"
    make -s -j2 -C src/backend generated-headers
    make -s -j2 -C src/port libpgport.a
    make -s -j2 -C src/common libpgcommon.a
    # On Windows libpq's makefile makes libpq.a the DLL's import library: the static one is
    # put together here from the objects it names, without the DLL's version resource.
    local objetos
    # shellcheck disable=SC2016 # make's variables, not the shell's
    objetos=$(make -s --no-print-directory -C src/interfaces/libpq \
        --eval='objetos: ; @echo $(filter-out win32ver.o,$(OBJS))' objetos)
    # shellcheck disable=SC2086 # the list of objects is split into words on purpose
    make -s -j2 -C src/interfaces/libpq COPT="${renombres[*]}" $objetos
    # shellcheck disable=SC2086
    (cd src/interfaces/libpq && "$ar" crs "$destino/lib/libpq.a" $objetos)
    cp src/common/libpgcommon.a src/port/libpgport.a "$destino/lib/"
    cp "$fuente_pq"/src/interfaces/libpq/libpq-fe.h "$fuente_pq"/src/interfaces/libpq/libpq-events.h \
        "$fuente_pq"/src/include/postgres_ext.h src/include/pg_config_ext.h "$destino/include/"
    printf '%s\n' "${sistema_pq[@]}" >"$destino/lib/libpq-enlazar.txt"

    "$cc" "${opciones_gmp[@]}" -c "$fuente_gmp/mini-gmp/mini-gmp.c" -o "$compilacion/mini-gmp.o"
    "$ar" crs "$destino/lib/libgmp.a" "$compilacion/mini-gmp.o"
    cp "$fuente_gmp/mini-gmp/mini-gmp.h" "$destino/include/gmp.h"
}

# Both architectures at once, each into its own log: PostgreSQL's configure, a good part of the
# time, runs on one core.
trabajos=()
for arquitectura in "${arquitecturas[@]}"; do
    echo "Building for $arquitectura; the log is $cache/compilacion/$arquitectura.log."
    construye "$arquitectura" >"$cache/compilacion/$arquitectura.log" 2>&1 &
    trabajos+=($!)
done
fallo=0
for i in "${!arquitecturas[@]}"; do
    if ! wait "${trabajos[$i]}"; then
        registro="$cache/compilacion/${arquitecturas[$i]}.log"
        echo "Building for ${arquitecturas[$i]} failed; the end of $registro:"
        tail -n 40 "$registro"
        fallo=1
    fi
done
[ "$fallo" -eq 0 ]

rm -rf "$cache/compilacion"
touch "$prefijo/.completo"
echo "Built in $((SECONDS - inicio)) s."
echo "$prefijo" >&3
