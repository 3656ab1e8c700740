#!/usr/bin/env bash
# A project of its own builds against an install of the package into a
# temporary prefix (find_package(Casement), Casement::casement), and the
# program it makes runs.
set -euo pipefail
: "${BIN_DIR:?the build folder}" "${SRC_DIR:?the source folder}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$BIN_DIR" --prefix "$work/prefix" >"$work/install.log"
for f in include/casement/kz.h include/casement/kzdata.h include/casement/forms.h include/casement/headless.h \
         lib*/libcasement.a lib*/libcasement_platform.a lib*/cmake/Casement/CasementConfig.cmake; do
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

out=$(cd "$work" && ./build/app missing)
want="-107 Error opening resource file missing.FRM for read"
[ "$out" = "$want" ] || { echo "FAIL: got '$out', want '$want'" >&2; exit 1; }
echo "PASS package_install"
