#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: check-package.sh BUILD_DIR PACKAGE_TEST_DIR CMAKE
set -eu
build=$1
here=$2
cmake=$3
T=${STYLEDESK_TEST_ROOT:?run me through run-isolated.sh}
prefix=$T/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

"$cmake" --install "$build" --prefix "$prefix" > "$T/install.log"

lib=$(find "$prefix" -name 'libStyleDesk.so' | head -n 1)
[ -n "$lib" ] || { echo "FAIL: libStyleDesk.so not installed"; cat "$T/install.log"; exit 1; }
libdir=$(dirname "$lib")

# versioned shared object
soname=$(objdump -p "$lib" | awk '$1 == "SONAME" { print $2 }')
[ "$soname" = "libStyleDesk.so.1" ] && pass "SONAME $soname" || fail "SONAME is '$soname'"
[ -L "$lib" ] && [ -e "$libdir/libStyleDesk.so.1" ] && pass "versioned file names" || fail "libStyleDesk.so is not a link to a versioned file"

# only CStyleDesk is exported
nm -DC --defined-only "$lib" | sed 's/^[0-9a-f]* [A-Za-z] //' > "$T/exports.txt"
grep -q '^CStyleDesk::CStyleDesk(QWidget\*, int, QString const&)$' "$T/exports.txt" \
    && pass "constructor exported" || fail "constructor not exported"
grep -q '^CStyleDesk::staticMetaObject$' "$T/exports.txt" \
    && pass "meta-object exported" || fail "meta-object not exported"
grep -v -e '^CStyleDesk::' -e '^typeinfo for CStyleDesk$' -e '^typeinfo name for CStyleDesk$' \
        -e '^vtable for CStyleDesk$' "$T/exports.txt" > "$T/others.txt" || true
if [ -s "$T/others.txt" ]; then
    fail "symbols other than CStyleDesk exported:"; head -n 20 "$T/others.txt"
else
    pass "nothing but CStyleDesk exported ($(wc -l < "$T/exports.txt") symbols)"
fi

# public headers only
headers=$(cd "$prefix/include" && find . -type f | sort | tr '\n' ' ')
[ "$headers" = "./StyleDesk/CStyleDesk.h ./StyleDesk/styledesk_global.h " ] \
    && pass "installed headers: $headers" || fail "installed headers: $headers"

# the CMake package
mkdir -p "$T/run/a/b"
if "$cmake" -S "$here/consumer" -B "$T/cmake-host" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_BUILD_TYPE=Release \
        > "$T/cmake-host.log" 2>&1 \
    && "$cmake" --build "$T/cmake-host" >> "$T/cmake-host.log" 2>&1; then
    out=$(cd "$T/run/a/b" && "$T/cmake-host/consumer" 2>/dev/null) \
        && [ "$out" = "QLabel{ color:red; }" ] \
        && pass "CMake host built with find_package(StyleDesk) saved: $out" \
        || fail "CMake host printed '$out'"
    ldd "$T/cmake-host/consumer" | grep -q "$libdir/libStyleDesk.so.1" \
        && pass "CMake host uses the installed library" || fail "CMake host does not use $libdir"
else
    fail "CMake host did not build:"; tail -n 30 "$T/cmake-host.log"
fi

# the pkg-config file
export PKG_CONFIG_PATH="$libdir/pkgconfig"
if version=$(pkg-config --modversion styledesk) \
    && g++ -std=c++17 -fPIC "$here/consumer/main.cpp" -o "$T/pc-host" \
           $(pkg-config --cflags --libs styledesk) > "$T/pc-host.log" 2>&1; then
    out=$(cd "$T/run/a/b" && LD_LIBRARY_PATH="$libdir" "$T/pc-host" 2>/dev/null) \
        && [ "$out" = "QLabel{ color:red; }" ] \
        && pass "pkg-config host (styledesk $version) saved: $out" \
        || fail "pkg-config host printed '$out'"
else
    fail "pkg-config host did not build:"; cat "$T/pc-host.log"
fi

# the installed program finds its library and its shipped data
if "$prefix/bin/styledesk" --list-types > "$T/types.txt" && grep -q QPushButton "$T/types.txt"; then
    pass "installed styledesk runs"
else
    fail "installed styledesk does not run"
fi
if (cd "$T/run" && env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/styledesk" --class QLabel \
        --data-root "$T/root-none" --screenshot "$T/none.png" > /dev/null 2>&1); then
    fail "a missing data root was accepted"
fi
mkdir -p "$T/home-installed"
if (cd "$T/run" && env -u DISPLAY -u QT_QPA_PLATFORM HOME="$T/home-installed" XDG_DATA_HOME= \
        "$prefix/bin/styledesk" --class QLabel --screenshot "$T/installed.png" > /dev/null 2>&1) \
    && cmp -s "$T/home-installed/.local/share/styledesk/data/model/wordlist.txt" \
              "$prefix/share/styledesk/data/model/wordlist.txt"; then
    pass "installed styledesk seeds its data from the installed copy"
else
    fail "installed styledesk did not seed its data"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
