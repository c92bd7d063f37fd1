#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# Builds StyleDesk and runs every test under CTest (offscreen, isolated), in
# both Qt flavours when both are installed: Qt 6 in build-qt6/, Qt 5 in
# build/. The Qt 5 build's package test installs both side by side. Then
# each fuzz target runs for a bounded time (scripts/run-fuzz.sh, with clang;
# FUZZ_SECONDS=0 skips it), from a fixed seed so that the result repeats
# (FUZZ_SEED= empty tries new inputs instead).
set -eu
cd "$(dirname "$0")/.."

scripts/ensure-deps.sh
jobs=${JOBS:-$(nproc)}

have_qt5=no; have_qt6=no
pkg-config --exists Qt5Widgets && have_qt5=yes
pkg-config --exists Qt6Widgets Qt6Core5Compat && have_qt6=yes
[ "$have_qt5$have_qt6" != nono ] || { echo "neither Qt 5 nor Qt 6 is installed" >&2; exit 1; }

elapsed() { echo $(( $(date +%s) - $1 )); }
summary=""

if [ "$have_qt6" = yes ]; then
    start=$(date +%s)
    cmake -S . -B build-qt6 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTYLEDESK_QT_MAJOR=6
    cmake --build build-qt6 -j "$jobs"
    [ "$have_qt5" = yes ] || ctest --test-dir build-qt6 --output-on-failure -j "$jobs"
    summary="$summary Qt 6 build: $(elapsed "$start") s;"
else
    echo "Qt 6 (qt6-base-dev qt6-base-dev-tools qt6-5compat-dev) is not installed: Qt 5 only"
fi

peer=""
[ "$have_qt6" = yes ] && peer=$(pwd)/build-qt6
if [ "$have_qt5" = yes ]; then
    start=$(date +%s)
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSTYLEDESK_PACKAGE_PEER="$peer"
    cmake --build build -j "$jobs"
    summary="$summary Qt 5 build: $(elapsed "$start") s;"
else
    echo "Qt 5 (qtbase5-dev) is not installed: Qt 6 only"
fi

# both test runs, even when the first one fails
status=0
if [ "$have_qt6" = yes ] && [ "$have_qt5" = yes ]; then
    start=$(date +%s)
    ctest --test-dir build-qt6 --output-on-failure -j "$jobs" || status=1
    summary="$summary Qt 6 tests: $(elapsed "$start") s;"
fi
if [ "$have_qt5" = yes ]; then
    start=$(date +%s)
    ctest --test-dir build --output-on-failure -j "$jobs" || status=1
    summary="$summary Qt 5 tests: $(elapsed "$start") s;"
fi
if [ "${FUZZ_SECONDS:-30}" != 0 ]; then
    start=$(date +%s)
    FUZZ_SEED=${FUZZ_SEED-20261226} scripts/run-fuzz.sh || status=1
    summary="$summary fuzzing: $(elapsed "$start") s;"
fi
echo "run-tests:$summary"
exit $status
