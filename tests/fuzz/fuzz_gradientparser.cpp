// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient parser on any text: it never crashes, and what it reads,
// written as QSS and read again, is written the same way a second time.

#include "FuzzSupport.h"

#include "qtgradientutils.h"

#include <QRegularExpression>

// Qt's reader pulls a focal point on or outside the circle inside it,
// a little further each time: numbers compare to nine digits
static QString rounded(const QString &code)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+(\\.[0-9]+)?"));
    QString result;
    int last = 0;
    QRegularExpressionMatchIterator it = number.globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        result += code.mid(last, m.capturedStart() - last);
        result += QString::number(m.captured().toDouble(), 'g', 9);
        last = m.capturedEnd();
    }
    return result + code.mid(last);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), int(size));
    bool ok = false;
    const QGradient first = QtGradientUtils::gradientFromStyleSheetCode(text, &ok);
    if (!ok)
        return 0;
    const QString code = QtGradientUtils::styleSheetCode(first);
    bool again = false;
    const QGradient second = QtGradientUtils::gradientFromStyleSheetCode(code, &again);
    if (!again)
        std::fprintf(stderr, "text: %s\ncode: %s\n", qPrintable(text), qPrintable(code));
    FUZZ_CHECK(again, "the parser rejects the code written for what it read");
    const QString recode = QtGradientUtils::styleSheetCode(second);
    if (rounded(recode) != rounded(code))
        std::fprintf(stderr, "text: %s\ncode: %s\nthen: %s\n", qPrintable(text), qPrintable(code),
                     qPrintable(recode));
    FUZZ_CHECK(rounded(recode) == rounded(code), "writing what was read back changes the code");
    return 0;
}
