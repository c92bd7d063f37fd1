#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# Builds StyleDesk and opens the example style sheet in the host program.
# Without a display it renders the dialog offscreen into build/styledesk-screenshot.png.
set -eu
cd "$(dirname "$0")/.."

scripts/ensure-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "${JOBS:-$(nproc)}"

# edit a copy (kept between runs): the source tree stays as it is
mkdir -p build/example
[ -e build/example/pushbutton.qss ] || cp examples/pushbutton.qss build/example/pushbutton.qss

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec build/app/styledesk --class QPushButton build/example/pushbutton.qss
else
    echo "No display: rendering the dialog offscreen."
    exec build/app/styledesk --class QPushButton --screenshot build/styledesk-screenshot.png \
        build/example/pushbutton.qss
fi
