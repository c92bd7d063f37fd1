#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: check-spdx.sh SOURCE_DIR
# Every source file of the project names its licence in its first lines:
# C++, forms, resources, translations, CMake, shell and linker scripts, the
# desktop entry. The vendored themes in tests/data/ keep their own notices
# (THIRD-PARTY.md); data files without comments are covered by REUSE.toml.
set -eu
cd "$1"
if ! git rev-parse --git-dir > /dev/null 2>&1; then
    echo "SKIP: not a git checkout"
    exit 77
fi
missing=0
checked=0
files=$(git ls-files --cached --others --exclude-standard | grep -v '^tests/data/' || true)
for f in $files; do
    [ -f "$f" ] || continue
    case "$f" in
        *.cpp|*.h|*.ui|*.qrc|*.ts|*.cmake|*/CMakeLists.txt|CMakeLists.txt|*.sh|*.in|*.map|*.desktop|*.supp|*.py) ;;
        *)
            # scripts without a suffix
            head -c 2 "$f" | grep -q '^#!' || continue ;;
    esac
    checked=$((checked + 1))
    if ! head -n 6 "$f" | grep -q 'SPDX-License-Identifier: MIT'; then
        echo "no SPDX licence header: $f"
        missing=$((missing + 1))
    fi
done
echo "$checked source files checked"
[ "$checked" -gt 100 ] || { echo "suspiciously few source files found"; exit 1; }
[ "$missing" -eq 0 ]
