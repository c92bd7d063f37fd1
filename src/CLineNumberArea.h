// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CLINENUMBERAREA_H
#define CLINENUMBERAREA_H

#include <QWidget>

// Declares the strip beside the text as a thin widget whose size hint and painting are both
// delegated to the editor given at construction.
class CQssTextEdit;

class CLineNumberArea : public QWidget
{
public:
    explicit CLineNumberArea(CQssTextEdit* editor);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CQssTextEdit* codeEditor;
};

#endif // CLINENUMBERAREA_H
