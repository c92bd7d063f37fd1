#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# Installs the Debian packages the build and the tests need, if any is missing.
# As root it runs apt-get; otherwise it prints the command to run and fails.
set -eu

# Qt 5 (with its private headers, the tests' style sheet parser oracle) and
# Qt 6 (with Core5Compat); the Qt 6 translation tools compile the .ts files;
# help2man writes the man page; clang builds the fuzzers.
packages="cmake g++ make pkg-config
    qtbase5-dev qtbase5-dev-tools qtbase5-private-dev
    qt6-base-dev qt6-base-dev-tools qt6-5compat-dev qt6-l10n-tools
    help2man clang libclang-rt-14-dev fonts-wqy-microhei"
missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done
[ -z "$missing" ] && exit 0

command="apt-get install -y --no-install-recommends$missing"
if [ "$(id -u)" -eq 0 ]; then
    echo "Installing:$missing"
    apt-get update
    DEBIAN_FRONTEND=noninteractive $command
else
    echo "Missing packages:$missing" >&2
    echo "Install them first with:" >&2
    echo "    sudo apt-get update && sudo $command" >&2
    exit 1
fi
