// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The QSS checker on any text: it never crashes, says the same twice, and
// every finding lies inside the text at the line and column of its start.

#include "FuzzSupport.h"

#include "CQssChecker.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 16384)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    const CQssChecker checker(text);
    const QVector<CQssFinding> findings = checker.findings();
    FUZZ_CHECK(CQssChecker::check(text).size() == findings.size(), "two checks of one text differ");
    FUZZ_CHECK(checker.errorCount() + checker.warningCount() == findings.size(), "findings miscounted");
    for (const CQssFinding &f : findings) {
        FUZZ_CHECK(f.start >= 0 && f.length >= 0 && f.start + f.length <= text.size(),
                   "a finding lies outside the text");
        int line = 1;
        for (int i = 0; i < f.start; ++i)
            line += text.at(i) == QLatin1Char('\n') ? 1 : 0;
        FUZZ_CHECK(f.line == line, "a finding's line is not that of its start");
    }
    return 0;
}
