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
for f in bin/radizo bin/scrivo bin/scrivo-form; do
  [ -x "$work/prefix/$f" ] || { echo "FAIL: not installed: $f" >&2; exit 1; }
done
for f in qx.hlp demo.frm; do
  cmp -s "$SRC_DIR/data/$f" "$work/prefix/share/scrivo/$f" ||
    { echo "FAIL: not installed: share/scrivo/$f" >&2; exit 1; }
done

# The headless screen's header is plain C too.
printf '#include "headless.h"\nint main(void) { return UseHeadlessScreen(25, 1); }\n' >"$work/c_user.c"
if ! ${CC:-cc} -std=c11 -Wall -Wextra -Werror -pedantic -fsyntax-only -I"$work/prefix/include/casement" \
       "$work/c_user.c" 2>"$work/c.log"; then
  cat "$work/c.log" >&2
  echo "FAIL: headless.h does not compile as C" >&2
  exit 1
fi

# So are kz.h and kzdata.h: their C view.
if ! ${CC:-cc} -std=c11 -Wall -Wextra -Werror -pedantic -fsyntax-only -I"$work/prefix/include/casement" \
       "$SRC_DIR/tests/package/listing/c_view.c" 2>"$work/c.log"; then
  cat "$work/c.log" >&2
  echo "FAIL: kz.h and kzdata.h do not compile as C" >&2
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
# Every call of the C view is one of the library's with C linkage.
if ! ${CC:-gcc} -std=c11 $flags "$SRC_DIR/tests/package/listing/c_view.c" -o "$work/c_view" \
       $(pkg-config --cflags --libs casement) 2>"$work/c_view.log"; then
  cat "$work/c_view.log" >&2
  echo "FAIL: the C view's calls do not link" >&2
  exit 1
fi
out=$(cd "$work" && LD_LIBRARY_PATH="$lib" ./c_view 2>&1) || { echo "FAIL: the C view's calls: $out" >&2; exit 1; }
# Linked with the static libraries, a C program names the C++ run-time
# after them, as the guide says.
if ! ${CC:-gcc} -std=c11 $flags "$SRC_DIR/tests/package/listing/c_view.c" -o "$work/c_view_static" \
       $(pkg-config --cflags casement) -Wl,-Bstatic $(pkg-config --static --libs casement) -Wl,-Bdynamic \
       -lstdc++ -lm 2>"$work/c_view_static.log"; then
  cat "$work/c_view_static.log" >&2
  echo "FAIL: the C view's calls do not link with the static libraries" >&2
  exit 1
fi
out=$(cd "$work" && ./c_view_static 2>&1) || { echo "FAIL: the C view's calls, static: $out" >&2; exit 1; }

# The demonstration's listing builds against the package as it is listed:
# as C with gcc, and as C++ with int main(). Each runs demo.frm with no
# terminal, the harness typing a customer into it.
listing="$SRC_DIR/examples/sample_listing.c"
harness="$SRC_DIR/tests/package/listing/listing_headless.c"
sed 's/^void main(/int main(/' "$listing" >"$work/listing.cpp"
grep -q '^int main()$' "$work/listing.cpp" || { echo "FAIL: the listing has no main to make int" >&2; exit 1; }
cp "$SRC_DIR/data/demo.frm" "$work/"
want="CustName=Ada Lovelace City=London ZipCode=1234 DatePurch=01/02/92 UpgradeFlag=1 MemSize=640 FloppyType=3 MemVer=4.49"
build_listing() {  # build_listing() output compiler source-language
  if ! $2 $flags -Wall -Werror -x "$3" -c "$harness" -o "$work/harness.o" $(pkg-config --cflags casement) \
         2>"$work/$1.log" ||
     ! $2 $flags -Dmain=listing_main -x "$3" "$4" -x none "$work/harness.o" -o "$work/$1" \
         $(pkg-config --cflags casement) $(pkg-config --libs casement) 2>>"$work/$1.log"; then
    cat "$work/$1.log" >&2
    echo "FAIL: the listing does not build as $3" >&2
    exit 1
  fi
  local out
  out=$(cd "$work" && LD_LIBRARY_PATH="$lib" timeout 60 setsid -w "./$1" </dev/null 2>&1) ||
    { echo "FAIL: the listing as $3 ended with $?: $out" >&2; exit 1; }
  [ "$out" = "$want" ] || { echo "FAIL: the listing as $3 printed: $out" >&2; exit 1; }
}
build_listing listing_c "${CC:-gcc} -std=c11" c "$listing"
build_listing listing_cpp "${CXX:-c++} -std=c++20" c++ "$work/listing.cpp"
# The installed designer, started by its bare name from PATH in another
# folder, finds its help file in share/scrivo.
source "$SRC_DIR/tests/e2e/lib.sh"
trap 'e2e_cleanup; rm -rf "$work"' EXIT
mkdir "$work/elsewhere"
start_app "cd '$work/elsewhere' && PATH='$work/prefix/bin':\$PATH radizo"
designer_to_editor
field_help
designer_quit
echo "PASS package_install"
