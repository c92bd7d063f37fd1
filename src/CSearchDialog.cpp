// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CSearchDialog.h"
#include "ui_CSearchDialog.h"

#include "CQssTextEdit.h"

#include <QIcon>
#include <QTextCursor>
#include <QTextDocument>

CSearchDialog::CSearchDialog(QWidget *parent)
    : QDialog(parent)
    , plainTextEdit(nullptr)
    , ui(new Ui::SearchDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icos/find.png")));
    connect(ui->m_nextBtn, SIGNAL(clicked()), this, SLOT(findNext()));
    connect(ui->m_allReplaceBtn, SIGNAL(clicked()), this, SLOT(allReplace()));
}

CSearchDialog::~CSearchDialog()
{
    delete ui;
}

void CSearchDialog::setPlaintTextEdit(CQssTextEdit *textEdit)
{
    plainTextEdit = textEdit;
}

void CSearchDialog::findNext()
{
    if (!plainTextEdit)
        return;
    const QString target = ui->m_searchEdit->text();
    if (plainTextEdit->find(target, QTextDocument::FindCaseSensitively))
        return;
    plainTextEdit->moveCursor(QTextCursor::Start, QTextCursor::MoveAnchor);
    plainTextEdit->find(target, QTextDocument::FindCaseSensitively);
}

void CSearchDialog::allReplace()
{
    if (!plainTextEdit)
        return;
    const QString target = ui->m_searchEdit->text();
    const QString replacement = ui->m_replaceEdit->text();
    // an empty pattern would put the replacement between every two characters
    if (target == replacement || target.isEmpty())
        return;

    // toPlainText() would turn no-break spaces and line separators into
    // plain ones, and the whole text is written back below
    QString text = plainTextEdit->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // nothing to replace: no empty undo step, the caret stays
    if (!text.contains(target, Qt::CaseSensitive))
        return;
    text.replace(target, replacement, Qt::CaseSensitive);

    // one edit block, so a single Undo brings the old text back
    QTextCursor cursor(plainTextEdit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    plainTextEdit->restyleNow();

    cursor.movePosition(QTextCursor::Start);
    plainTextEdit->setTextCursor(cursor);
}
