// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPREVIEWFORM_H
#define CPREVIEWFORM_H

#include <QWidget>

class QPlainTextEdit;
class QVBoxLayout;

namespace Ui {
class PreviewForm;
}

// Live preview: sample widgets of the styled class, restyled with the
// editor's whole text.
class CPreviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewForm(QWidget *parent = nullptr);
    ~CPreviewForm() override;

    void setTextEdit(QPlainTextEdit *textEdit);
    void setStyleSheets(const QString &qss);

private slots:
    void slot_newWidget(const QString &text);

private:
    Ui::PreviewForm *ui;
    QPlainTextEdit *m_plainTextEdit;
    QVBoxLayout *m_layout;
};

#endif // CPREVIEWFORM_H
