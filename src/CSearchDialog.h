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

    /// Searches backwards from the caret, wrapping at the top (Shift+Enter).
    void findPrevious();
    /// Replaces the selected match, then finds the next one.
    void replace();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

protected slots:
    void findNext();
    void allReplace();

private:
    bool find(bool backward);
    bool selectionMatches() const;
    Qt::CaseSensitivity caseSensitivity() const;
    void showStatus(const QString &text);

    CQssTextEdit *plainTextEdit;
    Ui::SearchDialog *ui;
};

#endif // CSEARCHDIALOG_H
