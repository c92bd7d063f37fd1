// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSEARCHDIALOG_H
#define CSEARCHDIALOG_H

#include <QDialog>

class CQssTextEdit;

namespace Ui {
class SearchDialog;
}

// Non-modal find and replace window over the code text edit.
class CSearchDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CSearchDialog(QWidget *parent = nullptr);
    ~CSearchDialog() override;

    void setPlaintTextEdit(CQssTextEdit *textEdit);

protected slots:
    void findNext();
    void allReplace();

private:
    CQssTextEdit *plainTextEdit;
    Ui::SearchDialog *ui;
};

#endif // CSEARCHDIALOG_H
