// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CEDITORCOMMANDS_H
#define CEDITORCOMMANDS_H

#include <QObject>

class CQssTextEdit;
class QKeyEvent;
class QPlainTextEdit;

/**
 * The editor's line and view commands: Ctrl+/ comments or uncomments lines,
 * Ctrl+G goes to a line, Ctrl+wheel, Ctrl+=, Ctrl+- and Ctrl+0 zoom,
 * Ctrl+Tab leaves the editor; and the caret's line and the bracket matching
 * the one at the caret are highlighted.
 */
class CEditorCommands : public QObject
{
    Q_OBJECT

public:
    /// Works on @p editor, which becomes its parent.
    explicit CEditorCommands(CQssTextEdit* editor);
    ~CEditorCommands() override;

    /**
     * Comments the selected lines (or the caret's line) with a QSS comment,
     * or uncomments them when every non-blank one is a comment. One undo
     * step; lines already holding a comment are not wrapped again. Returns
     * false when nothing changed.
     */
    static bool toggleComment(QPlainTextEdit* editor);

    /// Asks for a line number and moves the caret to that line's start.
    void goToLine();
    /// Changes the font by @p steps points; the gutter follows.
    void zoom(int steps);
    void resetZoom();
    qreal basePointSize() const { return m_basePointSize; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool handleKey(QKeyEvent* event, bool dryRun);
    void leaveEditor(bool forward);
    void highlightCurrentLine();
    void highlightBrackets();

    CQssTextEdit* m_editor;
    qreal m_basePointSize;
    int m_wheelDelta = 0;
};

#endif // CEDITORCOMMANDS_H
