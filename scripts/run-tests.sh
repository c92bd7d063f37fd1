#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# Builds StyleDesk and runs every test under CTest (offscreen, isolated),
# then each fuzz target for a bounded time (scripts/run-fuzz.sh; FUZZ_SECONDS=0 skips it).
set -eu
cd "$(dirname "$0")/.."

scripts/ensure-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${JOBS:-$(nproc)}"
ctest --test-dir build --output-on-failure -j "${JOBS:-$(nproc)}"
if [ "${FUZZ_SECONDS:-30}" != 0 ]; then
    scripts/run-fuzz.sh
fi
