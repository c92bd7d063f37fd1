// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CLineIndenter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Shifts whole lines right or left by editing only their leading whitespace. Both entry points
// turn the caret or selection into a range of text blocks, change each block through a separate
// cursor, and then put a selection back over the same lines. Line numbers, not positions, carry
// the range across the edit, because the edits move positions but never add or remove a line.
constexpr int kIndent = 4;

struct LineRange
{
    QTextBlock first;
    QTextBlock last;
};

LineRange selectedLines(const QTextCursor &cursor)
{
    const QTextDocument *document = cursor.document();
    const int start = cursor.selectionStart();
    int end = cursor.selectionEnd();
    const QTextBlock first = document->findBlock(start);
    QTextBlock last = document->findBlock(end);
    // a selection that ends at the start of a line does not take that line
    if (cursor.hasSelection() && last != first && end == last.position())
        last = last.previous();
    return {first, last};
}

void selectLines(QPlainTextEdit *edit, const QTextCursor &before, int firstLine, int lastLine)
{
    const QTextDocument *document = edit->document();
    const QTextBlock first = document->findBlockByNumber(firstLine);
    const QTextBlock last = document->findBlockByNumber(lastLine);
    if (!first.isValid() || !last.isValid())
        return;
    const int start = first.position();
    // A block's length counts its separator, so one is taken off to stop after the last character:
    // "abc" at position 10 has length 4 and ends at 13.
    const int end = last.position() + last.length() - 1;
    QTextCursor cursor(edit->document());
    // Keeps the direction of the old selection, so that extending it with Shift moves the same end
    // as before.
    const bool backwards = before.anchor() > before.position();
    cursor.setPosition(backwards ? end : start);
    cursor.setPosition(backwards ? start : end, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

bool CLineIndenter::indent(QPlainTextEdit *edit)
{
    if (!edit)
        return false;
    const QTextCursor current = edit->textCursor();
    if (!current.hasSelection())
        return false;
    const LineRange lines = selectedLines(current);
    const int firstLine = lines.first.blockNumber();
    const int lastLine = lines.last.blockNumber();

    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    for (QTextBlock block = lines.first; block.isValid() && block.blockNumber() <= lastLine;
         block = block.next()) {
        cursor.setPosition(block.position());
        cursor.insertText(QString(kIndent, QLatin1Char(' ')));
    }
    cursor.endEditBlock();
    selectLines(edit, current, firstLine, lastLine);
    return true;
}

void CLineIndenter::unindent(QPlainTextEdit *edit)
{
    if (!edit)
        return;
    const QTextCursor current = edit->textCursor();
    const LineRange lines = selectedLines(current);
    const int firstLine = lines.first.blockNumber();
    const int lastLine = lines.last.blockNumber();

    QTextCursor cursor(edit->document());
    bool editing = false;
    for (QTextBlock block = lines.first; block.isValid() && block.blockNumber() <= lastLine;
         block = block.next()) {
        const QString text = block.text();
        int count = 0;
        if (text.startsWith(QLatin1Char('\t'))) {
            count = 1;
        } else {
            // Stops at the first character that is not a space: "  x" loses two, and "  \tx" also
            // loses two and keeps its tab.
            while (count < kIndent && count < text.size() && text.at(count) == QLatin1Char(' '))
                ++count;
        }
        if (count == 0)
            continue;
        // The edit block opens at the first line that has something to remove, so a call that
        // changes nothing adds no undo step and leaves the selection as it was.
        if (!editing) {
            cursor.beginEditBlock();
            editing = true;
        }
        cursor.setPosition(block.position());
        cursor.setPosition(block.position() + count, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    }
    if (!editing)
        return;
    cursor.endEditBlock();
    if (current.hasSelection()) {
        selectLines(edit, current, firstLine, lastLine);
    }
}
