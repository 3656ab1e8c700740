#!/usr/bin/env bash
# A project of its own builds against an install of the package into a
# temporary prefix (find_package(Casement), Casement::casement), and the
# program it makes runs; so does the same program built with pkg-config,
# linked with the shared library and with the static ones.
set -euo pipefail
: "${BIN_DIR:?the build folder}" "${SRC_DIR:?the source folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$BIN_DIR" --prefix "$work/prefix" >"$work/install.log"
for f in include/casement/kz.h include/casement/kzdata.h include/casement/forms.h include/casement/headless.h \
         lib*/libcasement.a lib*/libcasement_platform.a lib*/cmake/Casement/CasementConfig.cmake \
         lib*/libcasement.so lib*/libcasement.so.2 lib*/pkgconfig/casement.pc; do
  compgen -G "$work/prefix/$f" >/dev/null || { echo "FAIL: not installed: $f" >&2; exit 1; }
done

# The headless screen's header is plain C too.
printf '#include "headless.h"\nint main(void) { return UseHeadlessScreen(25, 1); }\n' >"$work/c_user.c"
if ! ${CC:-cc} -std=c11 -Wall -Wextra -Werror -pedantic -fsyntax-only -I"$work/prefix/include/casement" \
       "$work/c_user.c" 2>"$work/c.log"; then
  cat "$work/c.log" >&2
  echo "FAIL: headless.h does not compile as C" >&2
  exit 1
fi

# A sanitized build installs sanitized libraries: the project links them
# the same way.
flags=""
[ "${SANITIZE:-OFF}" = ON ] && flags="-fsanitize=address,undefined"
if ! cmake -S "$SRC_DIR/tests/package/app" -B "$work/build" -DCMAKE_PREFIX_PATH="$work/prefix" \
       ${CXX:+-DCMAKE_CXX_COMPILER="$CXX"} -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
       >"$work/configure.log" 2>&1 ||
   ! cmake --build "$work/build" >"$work/build.log" 2>&1; then
  cat "$work"/*.log >&2
  echo "FAIL: the outside project does not build" >&2
  exit 1
fi

want="-107 Error opening resource file missing.FRM for read"
runs() {  # runs() what program: it prints what a missing form gives
  local out
  out=$(cd "$work" && "$2" missing)
  [ "$out" = "$want" ] || { echo "FAIL: $1: got '$out', want '$want'" >&2; exit 1; }
}
runs "the CMake project" ./build/app

# The shared library names its major version, and a program linked with
# it needs that name.
lib=$(dirname "$(compgen -G "$work/prefix/lib*/libcasement.so.2")")
soname=$(readelf -d "$lib/libcasement.so" | sed -n 's/.*(SONAME).*\[\(.*\)\]/\1/p')
[ "$soname" = libcasement.so.2 ] || { echo "FAIL: the shared library's SONAME is '$soname'" >&2; exit 1; }
export PKG_CONFIG_PATH="$lib/pkgconfig"
build_pc() {  # build_pc() output, then the link options
  local out=$1
  shift
  if ! ${CXX:-c++} -std=c++20 $flags "$SRC_DIR/tests/package/app/main.cpp" -o "$work/$out" \
         $(pkg-config --cflags casement) "$@" 2>"$work/$out.log"; then
    cat "$work/$out.log" >&2
    echo "FAIL: pkg-config does not build the program ($out)" >&2
    exit 1
  fi
}
build_pc app_shared $(pkg-config --libs casement)
build_pc app_static -Wl,-Bstatic $(pkg-config --static --libs casement) -Wl,-Bdynamic
readelf -d "$work/app_shared" | grep -q 'NEEDED.*\[libcasement.so.2\]' ||
  { echo "FAIL: the program built with pkg-config is not linked with libcasement.so.2" >&2; exit 1; }
! readelf -d "$work/app_static" | grep -q 'libcasement' ||
  { echo "FAIL: the program linked statically needs the shared library" >&2; exit 1; }
LD_LIBRARY_PATH="$lib" runs "pkg-config, shared" ./app_shared
runs "pkg-config, static" ./app_static
echo "PASS package_install"
