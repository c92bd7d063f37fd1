// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CLINEINDENTER_H
#define CLINEINDENTER_H

class QPlainTextEdit;

/**
 * Tab and Shift+Tab on whole lines: indenting every line that a selection
 * touches by four spaces, or taking up to four leading spaces (or one tab)
 * off each. A selection that ends at the start of a line leaves that line
 * alone. Each call is one undo step and keeps the lines selected.
 */
class CLineIndenter
{
public:
    /// Indents the selected lines; does nothing and returns false without a selection.
    static bool indent(QPlainTextEdit *edit);
    /// Unindents the selected lines, or the caret's line without a selection.
    static void unindent(QPlainTextEdit *edit);
};

#endif // CLINEINDENTER_H
