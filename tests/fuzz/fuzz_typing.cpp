// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Typing into the editor, with its typing assistance and completer: any
// sequence of keys, and undoing all of it gives back the text it started with.

#include "FuzzSupport.h"

#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QKeyEvent>
#include <QTextDocument>

namespace {

// no Escape: it reaches the dialog, which then asks whether to close
struct Key
{
    int key;
    const char *text;
};

const Key kKeys[] = {
    {Qt::Key_BraceLeft, "{"}, {Qt::Key_BraceRight, "}"}, {Qt::Key_ParenLeft, "("},
    {Qt::Key_ParenRight, ")"}, {Qt::Key_BracketLeft, "["}, {Qt::Key_QuoteDbl, "\""},
    {Qt::Key_Apostrophe, "'"}, {Qt::Key_Colon, ":"}, {Qt::Key_Semicolon, ";"},
    {Qt::Key_Slash, "/"}, {Qt::Key_Asterisk, "*"}, {Qt::Key_Backslash, "\\"},
    {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"}, {Qt::Key_Tab, "\t"}, {Qt::Key_Backspace, ""},
    {Qt::Key_Delete, ""}, {Qt::Key_Left, ""}, {Qt::Key_Right, ""}, {Qt::Key_Up, ""},
    {Qt::Key_Down, ""}, {Qt::Key_Home, ""}, {Qt::Key_End, ""},
    {Qt::Key_Space, " "}, {Qt::Key_A, "a"}, {Qt::Key_C, "c"}, {Qt::Key_Q, "Q"},
    {Qt::Key_Minus, "-"}, {Qt::Key_NumberSign, "#"}, {Qt::Key_0, "0"},
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    fuzz::enterDataTree();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    fuzz::enterDataTree();
    FuzzInput in(data, size);
    static CStyleDesk *desk = nullptr;
    if (!desk) {
        desk = new CStyleDesk(nullptr, 73, QString());
        desk->show();
    }
    auto *edit = desk->findChild<CQssTextEdit *>(QStringLiteral("m_plainTextEdit"));
    FUZZ_CHECK(edit, "no editor");
    edit->setPlainText(QString::fromUtf8(in.bytes(400)));
    // the document's own form of it (line ends, separators)
    const QString start = edit->toPlainText();
    edit->document()->clearUndoRedoStacks();
    QTextCursor cursor = edit->textCursor();
    cursor.setPosition(in.number(start.size() + 1) % (edit->document()->characterCount()));
    edit->setTextCursor(cursor);

    int steps = 0;
    while (!in.atEnd() && steps++ < 150) {
        const Key &k = kKeys[in.number(int(sizeof kKeys / sizeof kKeys[0]))];
        const Qt::KeyboardModifiers mods = in.number(8) == 0 ? Qt::ShiftModifier : Qt::NoModifier;
        QKeyEvent press(QEvent::KeyPress, k.key, mods, QString::fromLatin1(k.text));
        QCoreApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, k.key, mods, QString::fromLatin1(k.text));
        QCoreApplication::sendEvent(edit, &release);
        if (steps % 25 == 0)
            QCoreApplication::processEvents();
    }
    int undos = 0;
    while (edit->document()->isUndoAvailable() && undos++ < 10000)
        edit->document()->undo();
    FUZZ_CHECK(edit->toPlainText() == start, "undoing every key does not give back the text");
    return 0;
}
