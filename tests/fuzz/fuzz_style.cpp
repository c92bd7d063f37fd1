// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The layout and save of a style text: the dialog opened on any text and
// saved gives one line, and opening that line and saving again works.
// Not yet asserted: that the second save equals the first. Today's layout
// repeats the rules of some malformed texts on every round (a type 84 text
// with raw bytes in its selector doubles each time); set
// STYLEDESK_FUZZ_LAYOUT_IDEMPOTENT=1 to hunt for that.

#include "FuzzSupport.h"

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
    FUZZ_CHECK(!once.contains(QLatin1Char('\n')), "the saved text is not one line");
    const QString twice = openAndSave(type, once);
    static const bool strict = qEnvironmentVariableIntValue("STYLEDESK_FUZZ_LAYOUT_IDEMPOTENT") != 0;
    if (!strict)
        return 0;
    if (twice != once)
        std::fprintf(stderr, "type %d\ntext:  \"%s\"\nonce:  \"%s\"\ntwice: \"%s\"\n", type,
                     qPrintable(text), qPrintable(once), qPrintable(twice));
    FUZZ_CHECK(twice == once, "opening and saving a saved text changes it");
    return 0;
}
