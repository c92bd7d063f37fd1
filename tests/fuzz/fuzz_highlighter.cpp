// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The highlighter under edits: after any sequence of insertions and
// removals, every block is coloured, and left in the state, that a fresh
// reference highlighter gives the same text.

#include "FuzzSupport.h"

#include "CHighLighter.h"
#include "../blockformats.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

const char *const kPieces[] = {"/*", "*/", "{", "}", ":", ";", "\"", "'", "\\", "\n", " ",
                               "QPushButton", "::", "url(", ")", "color", "#ff0000", "//",
                               "qlineargradient(", "stop:0", "hover", "\t", "@", "é"};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 8192)
        return 0;
    FuzzInput in(data, size);
    QTextDocument document;
    // a document without a layout reports no changes, so nothing would be re-highlighted
    document.documentLayout();
    document.setPlainText(QString::fromUtf8(in.bytes(2000)));
    auto *highlighter = new CHighlighter(&document);
    // QSyntaxHighlighter ignores edits until its first, delayed highlighting
    // has run from the event loop, as it does in the dialog; an empty
    // document gets none, so highlight once by hand as well
    QCoreApplication::processEvents();
    highlighter->rehighlight();

    int steps = 0;
    while (!in.atEnd() && steps++ < 100) {
        QTextCursor cursor(&document);
        const int length = document.characterCount() - 1;
        cursor.setPosition(in.number(length + 1));
        switch (in.number(3)) {
        case 0:
            cursor.insertText(QString::fromUtf8(kPieces[in.number(int(sizeof kPieces / sizeof kPieces[0]))]));
            break;
        case 1:
            cursor.setPosition(qMin(length, cursor.position() + in.number(20)), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
            break;
        default:
            cursor.insertText(QString::fromUtf8(in.bytes(12)));
            break;
        }
    }

    QTextDocument fresh;
    fresh.setPlainText(document.toPlainText());
    auto *reference = new CHighlighter(&fresh);
    reference->setReferenceMode(true);
    reference->rehighlight();
    FUZZ_CHECK(fresh.blockCount() == document.blockCount(), "block counts differ");
    for (QTextBlock a = document.begin(), b = fresh.begin(); a.isValid(); a = a.next(), b = b.next()) {
        if (a.userState() != b.userState() || charFormats(a) != charFormats(b))
            std::fprintf(stderr, "block %d \"%s\": state %d, fresh %d\n", a.blockNumber(),
                         qPrintable(a.text()), a.userState(), b.userState());
        FUZZ_CHECK(a.userState() == b.userState(), "a block ends in another state than a fresh highlighting gives");
        FUZZ_CHECK(charFormats(a) == charFormats(b), "a block is coloured unlike a fresh highlighting");
    }
    return 0;
}
