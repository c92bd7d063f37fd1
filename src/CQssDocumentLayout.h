// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSDOCUMENTLAYOUT_H
#define CQSSDOCUMENTLAYOUT_H

#include <QPlainTextDocumentLayout>

/**
 * The code editor's document layout. Qt's plain-text layout takes a change
 * as reaching over its old and its new length added together, so a line
 * whose colours the highlighter re-applied (old and new length: the whole
 * line) seems to reach into the next lines, which are then laid out again,
 * and the whole view is repainted on every keystroke. Here a change whose
 * new text lies in one line, with the line count unchanged, is handled as a
 * change of that line alone; everything else goes the usual way.
 */
class CQssDocumentLayout : public QPlainTextDocumentLayout
{
    Q_OBJECT

public:
    explicit CQssDocumentLayout(QTextDocument* document);

protected:
    void documentChanged(int from, int charsRemoved, int charsAdded) override;

private:
    int m_blockCount = -1;
};

#endif // CQSSDOCUMENTLAYOUT_H
