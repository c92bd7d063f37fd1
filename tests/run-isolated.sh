#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: run-isolated.sh DATA_DIR EXECUTABLE [ARGS...]
# Runs EXECUTABLE in a fresh temporary tree:
#   $T/config          XDG_CONFIG_HOME (settings store)
#   $T/home            HOME
#   $T/data/model/     a copy of DATA_DIR
#   $T/work/run/       working directory, so ../../data/model resolves to the copy
set -eu
data=$1; shift
T=$(mktemp -d "${TMPDIR:-/tmp}/styledesk-test.XXXXXX")
trap 'rm -rf "$T"' EXIT INT TERM
mkdir -p "$T/config" "$T/home" "$T/data/model" "$T/work/run" "$T/runtime"
chmod 700 "$T/runtime"
if [ -d "$data" ]; then cp -R "$data"/. "$T/data/model/"; fi
export XDG_CONFIG_HOME="$T/config" HOME="$T/home" XDG_RUNTIME_DIR="$T/runtime"
export STYLEDESK_TEST_ROOT="$T"
cd "$T/work/run"
"$@"
