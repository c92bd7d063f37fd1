// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssDocumentLayout.h"

#include <QTextBlock>
#include <QTextDocument>

CQssDocumentLayout::CQssDocumentLayout(QTextDocument* document)
    : QPlainTextDocumentLayout(document)
{
}

void CQssDocumentLayout::documentChanged(int from, int charsRemoved, int charsAdded)
{
    QTextDocument* doc = document();
    const int blocks = doc->blockCount();
    const bool sameLineCount = blocks == m_blockCount;
    m_blockCount = blocks;
    if (sameLineCount) {
        // the new text [from, from + charsAdded) holds no line break here, so
        // what was removed held none either: one line changed
        const QTextBlock first = doc->findBlock(from);
        const QTextBlock last = doc->findBlock(from + qMax(charsAdded, 1) - 1);
        if (first.isValid() && first == last) {
            QPlainTextDocumentLayout::documentChanged(from, 0, charsAdded);
            return;
        }
    }
    QPlainTextDocumentLayout::documentChanged(from, charsRemoved, charsAdded);
}
