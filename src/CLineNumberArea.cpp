// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CLineNumberArea.h"

#include "CQssTextEdit.h"

// A child widget of the editor that holds no line number logic itself: it asks the editor for its
// width and hands it each paint event.
CLineNumberArea::CLineNumberArea(CQssTextEdit* editor)
    : QWidget(editor)
    , codeEditor(editor)
{
}

QSize CLineNumberArea::sizeHint() const
{
    return QSize(codeEditor->lineNumberAreaWidth(), 0);
}

void CLineNumberArea::paintEvent(QPaintEvent* event)
{
    codeEditor->lineNumberAreaPaintEvent(event);
}
