#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# Builds the fuzz targets of tests/fuzz with clang (libFuzzer, ASan, UBSan)
# in build-fuzz and runs each for FUZZ_SECONDS (30) on a copy of its seed
# corpus. A finding is kept in build-fuzz/findings/<target>/; minimise it
# (the target's -minimize_crash=1) and add it to tests/fuzz/regressions/<name>/,
# which every ordinary build replays. Without clang it does nothing.
#
# With FUZZ_SEED set, a run is repeatable: each target starts from that seed,
# with Qt's hash seed fixed, and stops after a set number of inputs (about
# FUZZ_SECONDS' worth) rather than after a time, so that the test command
# judges every change on the same inputs. Without it each run tries new ones.
set -eu
cd "$(dirname "$0")/.."

if ! command -v clang++ >/dev/null 2>&1; then
    echo "run-fuzz: clang++ is not installed; no fuzzing"
    exit 0
fi
seconds=${FUZZ_SECONDS:-30}
seed=${FUZZ_SEED:-}

# inputs a target gets through in about 30 s of a parallel run
runs_in_30s() {
    case "$1" in
        gradientparser) echo 500000 ;;
        qsschecker) echo 20000 ;;
        stopsmodel) echo 10000 ;;
        gradientwidgets) echo 5000 ;;
        highlighter) echo 4000 ;;
        library) echo 1500 ;;
        style|typing) echo 600 ;;
        *) echo 300 ;;
    esac
}
jobs=${JOBS:-$(nproc)}

targets=""
for src in tests/fuzz/fuzz_*.cpp; do
    targets="$targets $(basename "$src" .cpp)"
done

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DSTYLEDESK_FUZZ=ON -DBUILD_TESTING=OFF -DSTYLEDESK_BUILD_BENCH=OFF -DSTYLEDESK_BUILD_TOOLS=OFF
# shellcheck disable=SC2086
cmake --build build-fuzz -j "$jobs" --target $targets

root=$(pwd)
out="$root/build-fuzz/runs"
rm -rf "$out"
mkdir -p "$out" "$root/build-fuzz/findings"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8
[ -z "$seed" ] || export QT_HASH_SEED=0

for target in $targets; do
    name=${target#fuzz_}
    mkdir -p "$out/$name/corpus" "$out/$name/artifacts"
    cp -R "tests/fuzz/corpus/$name/." "$out/$name/corpus/"
    # past findings run first, under the sanitizers
    if [ -d "tests/fuzz/regressions/$name" ]; then
        cp -R "tests/fuzz/regressions/$name/." "$out/$name/corpus/"
    fi
    if [ -n "$seed" ]; then
        # the time is only a guard against a slow machine
        limits="-seed=$seed -runs=$(( $(runs_in_30s "$name") * seconds / 30 )) -max_total_time=$((seconds * 4))"
    else
        limits="-max_total_time=$seconds"
    fi
    # each in its own isolated tree, all at once
    # shellcheck disable=SC2086
    ( if sh tests/run-isolated.sh "$root/data/model" "$root/build-fuzz/tests/fuzz/$target" \
            $limits -timeout=30 -rss_limit_mb=4096 -print_final_stats=1 \
            -artifact_prefix="$out/$name/artifacts/" "$out/$name/corpus" >"$out/$name/log" 2>&1
      then echo 0; else echo $?; fi >"$out/$name/status" ) &
done
wait

passed=0
failed=0
for target in $targets; do
    name=${target#fuzz_}
    status=$(cat "$out/$name/status")
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$out/$name/log" | grep -o '[0-9]*$' || true)
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
        echo "fuzz $name: no finding in ${runs:-?} runs"
    else
        failed=$((failed + 1))
        mkdir -p "build-fuzz/findings/$name"
        cp "$out/$name/artifacts/"* "build-fuzz/findings/$name/" 2>/dev/null || true
        echo "fuzz $name: FINDING (exit $status); inputs in build-fuzz/findings/$name; log:"
        tail -n 60 "$out/$name/log"
    fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
