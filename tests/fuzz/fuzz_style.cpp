// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The layout and save of a style text: the dialog opened on any text and
// saved gives one line, and opening that line and saving it again gives the
// same line.
#include "FuzzSupport.h"

#include "CQssTokenizer.h"
#include "CStyleDesk.h"

#include <QToolButton>

namespace {

QString openAndSave(int type, const QString &text)
{
    CStyleDesk desk(nullptr, type, text);
    QString saved;
    bool emitted = false;
    QObject::connect(&desk, &CStyleDesk::styleSheetText, [&](const QString &style) {
        saved = style;
        emitted = true;
    });
    auto *save = desk.findChild<QToolButton *>(QStringLiteral("m_saveBtn"));
    FUZZ_CHECK(save, "no save button");
    save->click();
    FUZZ_CHECK(emitted, "saving gave no text");
    return saved;
}

// A saved text is one line but for line breaks a backslash escapes: in a
// string they are its text, and outside one Qt reads them unlike a space.
bool breaksAreEscaped(const QString &saved)
{
    for (int i = 0; i < saved.size(); ++i) {
        if (saved.at(i) != QLatin1Char('\n') && saved.at(i) != QLatin1Char('\r'))
            continue;
        int at = i;
        if (saved.at(i) == QLatin1Char('\n') && at > 0 && saved.at(at - 1) == QLatin1Char('\r'))
            --at;
        int backslashes = 0;
        while (at - backslashes > 0 && saved.at(at - backslashes - 1) == QLatin1Char('\\'))
            ++backslashes;
        if (backslashes % 2 == 0)
            return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    fuzz::enterDataTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1 || size > 4096)
        return 0;
    fuzz::enterDataTree();
    // object types 72 to 89 have a preview; others none
    const int type = 70 + data[0] % 21;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data) + 1, int(size) - 1);
    const QString once = openAndSave(type, text);
    FUZZ_CHECK(breaksAreEscaped(once), "the saved text is not one line");
    const QString twice = openAndSave(type, once);
    // an empty text opens on the seeded rule, by design
    if (once.isEmpty())
        return 0;
    // a string or url() left open at a line break runs on to the next quote
    // once the text is one line, so such a text settles later (Qt rejects it
    // anyway); the open one may be in the text or only in the saved line
    for (const QString *round : { &text, &once }) {
        for (const CQssToken &token : CQssTokenizer::tokenize(*round)) {
            if (token.unterminated && token.type != CQssToken::Comment)
                return 0;
        }
    }
    if (twice != once) {
        int at = 0;
        while (at < once.size() && at < twice.size() && once.at(at) == twice.at(at))
            ++at;
        std::fprintf(stderr, "type %d, first difference at %d: U+%04X vs U+%04X\ntext:  \"%s\"\nonce:  \"%s\"\ntwice: \"%s\"\n",
                     type, at, at < once.size() ? once.at(at).unicode() : 0u,
                     at < twice.size() ? twice.at(at).unicode() : 0u,
                     qPrintable(text), qPrintable(once), qPrintable(twice));
    }
    FUZZ_CHECK(twice == once, "opening and saving a saved text changes it");
    return 0;
}
