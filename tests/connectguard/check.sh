#!/bin/sh
# SPDX-FileCopyrightText: 2026 The StyleDesk developers
# SPDX-License-Identifier: MIT
# usage: check.sh PROGRAM
# The connection guard turns each broken connection into a failure of the test
# function that made it, and leaves a working connection passing.
set -u
out=$("$1" 2>&1)
status=$?
echo "$out"
failures=0
fail() { echo "CHECK FAILED: $*"; failures=$((failures + 1)); }

rows="no such signal|no such slot|incompatible arguments|parentheses expected|null receiver|disconnect no such signal"
IFS='|'
for row in $rows; do
    echo "$out" | grep -qF "FAIL!  : tst_BrokenConnection::brokenConnectionFails($row) broken signal/slot connection: QObject::" \
        || fail "row '$row' did not fail through the guard"
done
unset IFS
echo "$out" | grep -qF "PASS   : tst_BrokenConnection::workingConnectionPasses()" \
    || fail "the working connection did not pass"
[ "$status" -eq 6 ] || fail "exit status $status, expected 6 (one per broken row)"
[ "$failures" -eq 0 ] && echo "connection guard: every broken connection failed its test" || exit 1
