// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CDeclarationInserter.h"

#include "CQssDeclarationPlacer.h"

#include <QPlainTextEdit>
#include <QTextCursor>

// Inserts a declaration at the place CQssDeclarationPlacer picks, and reads back the declaration
// under the caret. Insertion first decides whether the selection may be replaced, then works out
// the placement on a plain string copy, and only then edits the document. The removal made in the
// copy must match the one made in the document, or the computed position would point at the wrong
// character.
void CDeclarationInserter::insert(QPlainTextEdit *edit, const QString &declaration, const QString &selector)
{
    if (!edit)
        return;
    QTextCursor cursor = edit->textCursor();
    QString text = edit->toPlainText();
    int caret = cursor.position();

    bool replace = false;
    if (cursor.hasSelection()) {
        const int start = cursor.selectionStart();
        const int end = cursor.selectionEnd();
        const auto from = CQssDeclarationPlacer::place(text, start, selector);
        const auto to = CQssDeclarationPlacer::place(text, end, selector);
        const QStringView selected = QStringView(text).mid(start, end - start);
        // Both ends must already be places where a declaration could go unmoved, and in the same
        // rule; a selection holding a brace is kept.
        replace = from.kind == CQssDeclarationPlacer::AtCaret && to.kind == CQssDeclarationPlacer::AtCaret
                  && from.position == start && to.position == end && from.ruleOpen == to.ruleOpen
                  && !selected.contains(QLatin1Char('{')) && !selected.contains(QLatin1Char('}'));
        if (replace) {
            text.remove(start, end - start);
            caret = start;
        }
    }
    const CQssDeclarationPlacer::Placement placement = CQssDeclarationPlacer::place(text, caret, selector);

    // one edit block: one Undo takes the whole declaration back, one restyle
    cursor.beginEditBlock();
    if (replace)
        cursor.removeSelectedText();
    cursor.clearSelection();
    cursor.setPosition(placement.position);
    cursor.insertText(placement.before + declaration);
    const int end = cursor.position();
    // The end was noted before this trailing text goes in, so the caret lands between the two.
    if (!placement.after.isEmpty())
        cursor.insertText(placement.after);
    cursor.endEditBlock();
    cursor.setPosition(end);
    edit->setTextCursor(cursor);
}

bool CDeclarationInserter::declarationUnderCaret(const QPlainTextEdit *edit, QString *property, QString *value)
{
    if (!edit)
        return false;
    const QString text = edit->toPlainText();
    const CQssDeclarationPlacer::Declaration d =
        CQssDeclarationPlacer::declarationAt(text, edit->textCursor().position());
    if (!d.isValid() || d.colon < 0)
        return false;
    // A terminated declaration's end lies past its semicolon: "color: red;" has colon 5 and end
    // 11, so the value is cut at 10 and trimmed to "red".
    const int valueEnd = d.terminated ? d.end - 1 : d.end;
    if (property)
        *property = text.mid(d.start, d.colon - d.start).trimmed();
    if (value)
        *value = text.mid(d.colon + 1, valueEnd - d.colon - 1).trimmed();
    return true;
}
