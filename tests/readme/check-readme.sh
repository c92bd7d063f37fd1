#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: check-readme.sh SOURCE_DIR
# Runs the README's install and host commands as written: each fenced block
# after a "<!-- readme-test: NAME -->" line, in a copy of the source tree,
# with /opt/styledesk moved into the test's own directory.
set -eu
src=$1
here=$src/tests/readme
T=${STYLEDESK_TEST_ROOT:?run me through run-isolated.sh}
opt=$T/opt/styledesk
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "PASS: $*"; }

if ! pkg-config --exists Qt5Widgets Qt6Widgets Qt6Core5Compat; then
    echo "SKIP: the README's commands need both Qt 5 and Qt 6"
    exit 77
fi

# block NAME: the fenced block after the marker, /opt/styledesk replaced
block() {
    awk -v name="$1" '
        $0 == "<!-- readme-test: " name " -->" { want = 1; next }
        want && /^```/ { if (inside) exit; inside = 1; next }
        inside { print }
    ' "$src/README.md" | sed "s|/opt/styledesk|$opt|g"
}
for name in install cmake-qt5 cmake-qt6 pkg-config translations; do
    [ -n "$(block "$name")" ] || fail "README has no block '$name'"
done

# the source tree as a user has it
tree=$T/styledesk
mkdir -p "$tree"
if git -C "$src" rev-parse --git-dir > /dev/null 2>&1; then
    (cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree")
else
    (cd "$src" && tar -cf - --exclude='./build*' .) | (cd "$tree" && tar -xf -)
fi

block install > "$T/install.sh"
if (cd "$tree" && sh -eux "$T/install.sh") > "$T/install.log" 2>&1; then
    pass "install block ($(grep -c . "$T/install.sh") commands)"
else
    fail "install block:"; tail -n 30 "$T/install.log"
fi

export QT_QPA_PLATFORM=offscreen
mkdir -p "$T/run/a/b"
for qt in 5 6; do
    dir=$T/cmake-qt$qt
    mkdir -p "$dir"
    cp "$src/tests/package/consumer/main.cpp" "$dir/host.cpp"
    {
        echo "cmake_minimum_required(VERSION 3.16)"
        echo "project(myhost LANGUAGES CXX)"
        echo "set(CMAKE_CXX_STANDARD 17)"
        echo "add_executable(myhost host.cpp)"
        block "cmake-qt$qt"
    } > "$dir/CMakeLists.txt"
    if cmake -S "$dir" -B "$dir/build" -DCMAKE_PREFIX_PATH="$opt" > "$dir/log" 2>&1 \
        && cmake --build "$dir/build" >> "$dir/log" 2>&1 \
        && out=$(cd "$T/run/a/b" && "$dir/build/myhost" 2>/dev/null | tr '\n' '|') \
        && case "$out" in "QLabel{ color:red; }|Qt $qt."*) true ;; *) false ;; esac; then
        pass "cmake-qt$qt block: the host runs on Qt $qt"
    else
        fail "cmake-qt$qt block:"; tail -n 20 "$dir/log"
    fi
done

dir=$T/pkg-config
mkdir -p "$dir"
cp "$src/tests/package/consumer/main.cpp" "$dir/host.cpp"
block pkg-config > "$dir/commands.sh"
if out=$(cd "$dir" && sh -eu commands.sh 2>"$dir/log") \
    && [ "$(echo "$out" | grep -c '^QLabel{ color:red; }$')" -eq 2 ] \
    && echo "$out" | grep -q '^Qt 5\.' && echo "$out" | grep -q '^Qt 6\.'; then
    pass "pkg-config block: both hosts run"
else
    fail "pkg-config block printed '$out':"; cat "$dir/log"
fi

# the translation snippet in a host of its own, on an English locale
dir=$T/translations
mkdir -p "$dir"
{
    cat <<'END'
#include <CStyleDesk.h>
#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <cstdio>
int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
END
    block translations
    cat <<'END'
    CStyleDesk dialog(nullptr, 77, QString());
    std::printf("%s\n", qPrintable(dialog.windowTitle()));
}
END
} > "$dir/host.cpp"
if PKG_CONFIG_PATH=$opt/lib/pkgconfig g++ -std=c++17 -fPIC "$dir/host.cpp" -o "$dir/host" \
        $(PKG_CONFIG_PATH=$opt/lib/pkgconfig pkg-config --cflags --libs styledesk) > "$dir/log" 2>&1 \
    && out=$(cd "$T/run/a/b" && LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8 LD_LIBRARY_PATH=$opt/lib "$dir/host" 2>/dev/null) \
    && [ "$out" = "Style Editor" ]; then
    pass "translations block: the dialog speaks English"
else
    fail "translations block printed '${out:-}':"; cat "$dir/log"
fi

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
