// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CDECLARATIONINSERTER_H
#define CDECLARATIONINSERTER_H

#include <QString>

class QPlainTextEdit;

/**
 * Puts the tool bar's declarations into the editor where they belong (see
 * CQssDeclarationPlacer) and reads the declaration under the caret, from
 * which the colour and font dialogs start.
 */
class CDeclarationInserter
{
public:
    /// Inserts @p declaration as one edit and leaves the caret right after it.
    /// A selection of whole declarations in one rule is replaced; any other
    /// selection stays in the text. @p selector names the rule to make when
    /// the text has none.
    static void insert(QPlainTextEdit *edit, const QString &declaration, const QString &selector);

    /// The property and value of the declaration under the caret; false when there is none.
    static bool declarationUnderCaret(const QPlainTextEdit *edit, QString *property, QString *value);
};

#endif // CDECLARATIONINSERTER_H
