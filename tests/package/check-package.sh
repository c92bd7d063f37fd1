#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: check-package.sh PACKAGE_TEST_DIR SOURCE_DIR CMAKE BUILD_DIR [PEER_BUILD_DIR]
# Installs BUILD_DIR (and PEER_BUILD_DIR, a build of the other Qt flavour)
# into one prefix, checks what each library exports and records, and builds
# and runs a host per flavour with CMake and with pkg-config. With both
# flavours installed it also checks that a host on one Qt cannot pick up the
# library built with the other.
set -eu
here=$1
source_dir=$2
cmake=$3
build=$4
peer=${5:-}
T=${STYLEDESK_TEST_ROOT:?run me through run-isolated.sh}
prefix=$T/prefix
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

qt_of() { sed -n 's/^STYLEDESK_QT_MAJOR:[A-Z]*=//p' "$1/CMakeCache.txt"; }
package_of() { [ "$1" = 6 ] && echo StyleDeskQt6 || echo StyleDesk; }
pc_of() { [ "$1" = 6 ] && echo styledesk-qt6 || echo styledesk; }
other_of() { [ "$1" = 6 ] && echo 5 || echo 6; }

builds=$build
[ -n "$peer" ] && builds="$builds $peer"
flavours=""
mkdir -p "$T/run/a/b"

# the program and the data of each flavour, checked right after its install
# (both flavours install the same program name; the last one wins)
check_program() { # QT BUILD_DIR
    "$prefix/bin/styledesk" --list-types > "$T/types.txt" 2>&1 && grep -q QPushButton "$T/types.txt" \
        && pass "Qt $1: installed styledesk runs" || fail "Qt $1: installed styledesk does not run"
    ldd "$prefix/bin/styledesk" | grep -q "=> $prefix/bin/../lib/lib$(package_of "$1").so.1" \
        && pass "Qt $1: installed styledesk uses the installed library" \
        || fail "Qt $1: installed styledesk does not use $libdir/lib$(package_of "$1").so.1"
    ver=$("$prefix/bin/styledesk" --version 2>&1 | head -n 1)
    [ "$ver" = "styledesk $(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$2/CMakeCache.txt")" ] \
        && pass "Qt $1: --version says '$ver'" || fail "Qt $1: --version says '$ver'"
    desktop=$prefix/share/applications/styledesk.desktop
    if grep -qx 'Exec=styledesk %f' "$desktop" && grep -qx 'Icon=styledesk' "$desktop" \
        && [ -s "$prefix/share/icons/hicolor/48x48/apps/styledesk.png" ] \
        && [ -s "$prefix/share/icons/hicolor/256x256/apps/styledesk.png" ]; then
        pass "Qt $1: desktop entry and its icon installed"
    else
        fail "Qt $1: desktop entry or icon missing"
    fi
    if command -v help2man > /dev/null; then
        man=$prefix/share/man/man1/styledesk.1
        grep -q 'styledesk \\- edit a Qt style sheet' "$man" 2>/dev/null && grep -q 'show the program' "$man" \
            && pass "Qt $1: man page installed" || fail "Qt $1: no man page at $man"
    fi
    home=$T/home-$1
    mkdir -p "$home"
    if (cd "$T/run" && env -u DISPLAY -u QT_QPA_PLATFORM HOME="$home" XDG_DATA_HOME= \
            "$prefix/bin/styledesk" --class QLabel --screenshot "$T/installed-$1.png" > /dev/null 2>&1) \
        && cmp -s "$home/.local/share/styledesk/data/model/wordlist.txt" \
                  "$prefix/share/styledesk/data/model/wordlist.txt"; then
        pass "Qt $1: installed styledesk seeds its data from the installed copy"
    else
        fail "Qt $1: installed styledesk did not seed its data"
    fi
}

for b in $builds; do
    qt=$(qt_of "$b")
    flavours="$flavours $qt"
    "$cmake" --install "$b" --prefix "$prefix" > "$T/install-$qt.log" \
        || { fail "Qt $qt: install failed"; cat "$T/install-$qt.log"; continue; }
    lib=$(find "$prefix" -name "lib$(package_of "$qt").so" | head -n 1)
    [ -n "$lib" ] || { echo "FAIL: lib$(package_of "$qt").so not installed"; cat "$T/install-$qt.log"; exit 1; }
    libdir=$(dirname "$lib")
    check_program "$qt" "$b"
done
if [ "$(echo $flavours | wc -w)" -eq 2 ] && [ "$(echo $flavours | tr ' ' '\n' | sort -u | wc -l)" -ne 2 ]; then
    fail "the peer build is the same Qt flavour:$flavours"
fi
export PKG_CONFIG_PATH="$libdir/pkgconfig"

# nothing installed points back at the machine that built it
for b in $builds; do
    for path in "$source_dir" "$(cd "$b" && pwd)"; do
        hits=$(grep -rlF "$path" "$prefix" || true)
        [ -z "$hits" ] && pass "no installed file names $path" || fail "installed files name $path: $hits"
    done
done

for qt in $flavours; do
    name=$(package_of "$qt")
    pc=$(pc_of "$qt")
    other=$(other_of "$qt")
    lib=$libdir/lib$name.so

    # versioned shared object of its own name, linked to its own Qt only
    soname=$(objdump -p "$lib" | awk '$1 == "SONAME" { print $2 }')
    [ "$soname" = "lib$name.so.1" ] && pass "Qt $qt: SONAME $soname" || fail "Qt $qt: SONAME is '$soname'"
    [ -L "$lib" ] && [ -e "$libdir/lib$name.so.1" ] && pass "Qt $qt: versioned file names" \
        || fail "Qt $qt: lib$name.so is not a link to a versioned file"
    objdump -p "$lib" | awk '$1 == "NEEDED" { print $2 }' > "$T/needed-$qt.txt"
    grep -q "^libQt${qt}Widgets" "$T/needed-$qt.txt" && ! grep -q "^libQt${other}" "$T/needed-$qt.txt" \
        && pass "Qt $qt: links Qt $qt only" || fail "Qt $qt: links $(tr '\n' ' ' < "$T/needed-$qt.txt")"

    # only CStyleDesk is exported
    nm -DC --defined-only "$lib" | sed 's/^[0-9a-f]* [A-Za-z] //' > "$T/exports.txt"
    grep -q '^CStyleDesk::CStyleDesk(QWidget\*, int, QString const&)$' "$T/exports.txt" \
        && pass "Qt $qt: constructor exported" || fail "Qt $qt: constructor not exported"
    grep -q '^CStyleDesk::staticMetaObject$' "$T/exports.txt" \
        && pass "Qt $qt: meta-object exported" || fail "Qt $qt: meta-object not exported"
    grep -v -e '^CStyleDesk::' -e '^typeinfo for CStyleDesk$' -e '^typeinfo name for CStyleDesk$' \
            -e '^vtable for CStyleDesk$' "$T/exports.txt" > "$T/others.txt" || true
    if [ -s "$T/others.txt" ]; then
        fail "Qt $qt: symbols other than CStyleDesk exported:"; head -n 20 "$T/others.txt"
    else
        pass "Qt $qt: nothing but CStyleDesk exported ($(wc -l < "$T/exports.txt") symbols)"
    fi

    # public headers only, in a directory of the flavour's own
    headers=$(cd "$prefix/include/$name" && find . -type f | sort | tr '\n' ' ')
    [ "$headers" = "./CStyleDesk.h ./styledesk_global.h " ] \
        && pass "Qt $qt: installed headers include/$name: $headers" || fail "Qt $qt: installed headers: $headers"

    # the CMake package, in a host that finds its own Qt first
    if "$cmake" -S "$here/consumer" -B "$T/cmake-host-$qt" -DCMAKE_PREFIX_PATH="$prefix" \
            -DCMAKE_BUILD_TYPE=Release -DCONSUMER_QT="$qt" -DCONSUMER_PACKAGE="$name" \
            > "$T/cmake-host-$qt.log" 2>&1 \
        && "$cmake" --build "$T/cmake-host-$qt" >> "$T/cmake-host-$qt.log" 2>&1; then
        out=$(cd "$T/run/a/b" && "$T/cmake-host-$qt/consumer" 2>/dev/null | tr '\n' '|') || true
        case "$out" in
            "QLabel{ color:red; }|Qt $qt."*) pass "Qt $qt: CMake host with find_package($name) saved: $out" ;;
            *) fail "Qt $qt: CMake host printed '$out'" ;;
        esac
        ldd "$T/cmake-host-$qt/consumer" > "$T/ldd.txt"
        grep -q "$libdir/lib$name.so.1" "$T/ldd.txt" && ! grep -q "libQt${other}" "$T/ldd.txt" \
            && pass "Qt $qt: CMake host uses the installed library and one Qt" \
            || fail "Qt $qt: CMake host loads: $(grep -e StyleDesk -e libQt "$T/ldd.txt" | tr '\n' ' ')"
    else
        fail "Qt $qt: CMake host did not build:"; tail -n 30 "$T/cmake-host-$qt.log"
    fi

    # the pkg-config file
    [ "$(pkg-config --variable=qt_major "$pc")" = "$qt" ] \
        && pass "Qt $qt: $pc.pc records qt_major=$qt" || fail "Qt $qt: $pc.pc does not record qt_major=$qt"
    if version=$(pkg-config --modversion "$pc") \
        && g++ -std=c++17 -fPIC "$here/consumer/main.cpp" -o "$T/pc-host-$qt" \
               $(pkg-config --cflags --libs "$pc") > "$T/pc-host-$qt.log" 2>&1; then
        out=$(cd "$T/run/a/b" && LD_LIBRARY_PATH="$libdir" "$T/pc-host-$qt" 2>/dev/null | tr '\n' '|') || true
        case "$out" in
            "QLabel{ color:red; }|Qt $qt."*) pass "Qt $qt: pkg-config host ($pc $version) saved: $out" ;;
            *) fail "Qt $qt: pkg-config host printed '$out'" ;;
        esac
    else
        fail "Qt $qt: pkg-config host did not build:"; cat "$T/pc-host-$qt.log"
    fi

    # the public header leaves Qt's keywords alone
    g++ -std=c++17 -fPIC -fsyntax-only -DQT_NO_KEYWORDS "$here/consumer/keywords.cpp" \
            $(pkg-config --cflags "$pc") > "$T/keywords-$qt.log" 2>&1 \
        && pass "Qt $qt: public header compiles with QT_NO_KEYWORDS" \
        || { fail "Qt $qt: public header fails with QT_NO_KEYWORDS:"; cat "$T/keywords-$qt.log"; }
done

# a host on one Qt never gets the library built with the other
if [ "$(echo $flavours | wc -w)" -eq 2 ]; then
    for qt in 5 6; do
        other=$(other_of "$qt")
        wrong=$(package_of "$other")
        wrong_pc=$(pc_of "$other")
        if "$cmake" -S "$here/consumer" -B "$T/cmake-wrong-$qt" -DCMAKE_PREFIX_PATH="$prefix" \
                -DCONSUMER_QT="$qt" -DCONSUMER_PACKAGE="$wrong" > "$T/cmake-wrong-$qt.log" 2>&1; then
            fail "Qt $qt: a Qt $qt host configured with find_package($wrong)"
        elif grep -q "built with Qt $other, but this project uses Qt $qt" "$T/cmake-wrong-$qt.log"; then
            pass "Qt $qt: find_package($wrong) refuses a Qt $qt host"
        else
            fail "Qt $qt: find_package($wrong) failed for another reason:"; tail -n 20 "$T/cmake-wrong-$qt.log"
        fi
        # one query or two, the host's own Qt first: the header notices the mismatch
        for query in "Qt${qt}Widgets $wrong_pc" "Qt${qt}Widgets|$wrong_pc"; do
            case "$query" in
                *"|"*) flags="$(pkg-config --cflags "Qt${qt}Widgets") $(pkg-config --cflags "$wrong_pc")" ;;
                *) flags=$(pkg-config --cflags $query) ;;
            esac
            if g++ -std=c++17 -fPIC -fsyntax-only "$here/consumer/main.cpp" $flags > "$T/header-wrong-$qt.log" 2>&1; then
                fail "Qt $qt: a Qt $qt host compiles against $wrong_pc's header ($query)"
            elif grep -q "built with Qt $other, the host with Qt $qt" "$T/header-wrong-$qt.log"; then
                pass "Qt $qt: the header of $wrong_pc refuses a Qt $qt host ($query)"
            else
                fail "Qt $qt: $wrong_pc's header failed for another reason:"; head -n 20 "$T/header-wrong-$qt.log"
            fi
        done
    done
else
    echo "SKIP: only the Qt$flavours flavour given; the cross-flavour checks need both"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
