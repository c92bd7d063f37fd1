// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CSearchDialog.h"
#include "ui_CSearchDialog.h"

#include "CQssTextEdit.h"
#include "CSharedIcons.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

// Finds and replaces text in the editor given to setPlaintTextEdit; without one, searching and
// replacing return at once. Buttons and Enter keys lead to find, which moves the editor's own
// caret and selection, so a search goes on from the last match. replace changes the selection if
// it is a match and then searches on, while allReplace rewrites a copy of the whole text and puts
// it back as one edit. Results are shown in one status label.
CSearchDialog::CSearchDialog(QWidget *parent)
    : QDialog(parent)
    , plainTextEdit(nullptr)
    , ui(new Ui::SearchDialog)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowIcon(CSharedIcons::icon(QStringLiteral(":/icos/find.png")));
    connect(ui->m_nextBtn, SIGNAL(clicked()), this, SLOT(findNext()));
    connect(ui->m_allReplaceBtn, SIGNAL(clicked()), this, SLOT(allReplace()));
    connect(ui->m_prevBtn, &QPushButton::clicked, this, &CSearchDialog::findPrevious);
    connect(ui->m_replaceBtn, &QPushButton::clicked, this, &CSearchDialog::replace);
    // an old verdict must not stand beside a new question
    connect(ui->m_searchEdit, &QLineEdit::textChanged, this, [this] { showStatus(QString()); });
    connect(ui->m_matchCaseBox, &QCheckBox::toggled, this, [this] { showStatus(QString()); });
    ui->m_searchEdit->installEventFilter(this);
    ui->m_replaceEdit->installEventFilter(this);
}

bool CSearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // Enter on the numeric keypad carries KeypadModifier; without it both Enter keys
            // compare alike.
            const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
            // Shift+Enter works in both fields, plain Enter just in the search field. Returning
            // true keeps the key from the dialog, where Enter would click the default button.
            if (mods == Qt::ShiftModifier) {
                findPrevious();
                return true;
            }
            if (mods == Qt::NoModifier && watched == ui->m_searchEdit) {
                findNext();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Shared by find(), selectionMatches() and allReplace(), so that they agree on what a match is.
Qt::CaseSensitivity CSearchDialog::caseSensitivity() const
{
    return ui->m_matchCaseBox->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
}

void CSearchDialog::showStatus(const QString &text)
{
    ui->m_statusLabel->setText(text);
}

bool CSearchDialog::find(bool backward)
{
    if (!plainTextEdit)
        return false;
    const QString target = ui->m_searchEdit->text();
    QTextDocument::FindFlags flags;
    if (caseSensitivity() == Qt::CaseSensitive)
        flags |= QTextDocument::FindCaseSensitively;
    if (backward)
        flags |= QTextDocument::FindBackward;
    // The first pass runs from the caret to the end of the text in the search direction; if it
    // fails, a second starts at the opposite end. In "a b a" with the caret at 5, a forward search
    // for "b" fails, restarts at 0 and selects position 2. An empty target counts as not found.
    bool found = !target.isEmpty() && plainTextEdit->find(target, flags);
    if (!found) {
        plainTextEdit->moveCursor(backward ? QTextCursor::End : QTextCursor::Start, QTextCursor::MoveAnchor);
        found = !target.isEmpty() && plainTextEdit->find(target, flags);
    }
    showStatus(found ? QString() : tr("未找到"));
    return found;
}

void CSearchDialog::findPrevious()
{
    find(true);
}

// Uses plainTextEdit unchecked, so the caller must have tested it. The whole selection has to
// equal the target: with "color" sought and case ignored, "Color" matches but "Colors" does not.
bool CSearchDialog::selectionMatches() const
{
    const QTextCursor cursor = plainTextEdit->textCursor();
    const QString target = ui->m_searchEdit->text();
    return cursor.hasSelection() && !target.isEmpty()
        && cursor.selectedText().compare(target, caseSensitivity()) == 0;
}

void CSearchDialog::replace()
{
    if (!plainTextEdit)
        return;
    // With no match selected, the first call just finds one, and the next call replaces it.
    if (selectionMatches()) {
        QTextCursor cursor = plainTextEdit->textCursor();
        // textCursor() returns a copy, so it is set back after the edit. The caret then stands
        // behind the inserted text, and the search below does not start inside it: replacing "a"
        // with "aa" does not match the new letters next.
        cursor.insertText(ui->m_replaceEdit->text());
        plainTextEdit->setTextCursor(cursor);
        plainTextEdit->restyleNow();
    }
    find(false);
}

CSearchDialog::~CSearchDialog()
{
    delete ui;
}

void CSearchDialog::setPlaintTextEdit(CQssTextEdit *textEdit)
{
    // Borrowed: the destructor does not delete it, so the editor must live as long as this dialog
    // may use it.
    plainTextEdit = textEdit;
}

void CSearchDialog::findNext()
{
    find(false);
}

void CSearchDialog::allReplace()
{
    if (!plainTextEdit)
        return;
    const QString target = ui->m_searchEdit->text();
    const QString replacement = ui->m_replaceEdit->text();
    const Qt::CaseSensitivity cs = caseSensitivity();
    // an empty pattern would put the replacement between every two characters
    if (target.isEmpty() || target == replacement) {
        showStatus(QString());
        return;
    }

    // toPlainText() would turn no-break spaces and line separators into
    // plain ones, and the whole text is written back below
    QString text = plainTextEdit->document()->toRawText();
    // Raw text parts its blocks with U+2029; one character replaces one character, so the length
    // stays.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    // counted as QString::replace goes: left to right, without overlaps
    int count = 0;
    // In "aaa" the target "aa" counts once: found at 0, then sought from 2 without success.
    for (int at = text.indexOf(target, 0, cs); at >= 0; at = text.indexOf(target, at + target.size(), cs))
        ++count;
    if (count == 0) {
        showStatus(tr("未找到"));
        return;
    }
    showStatus(tr("已替换 %n 处", nullptr, count));
    // Text can stay equal though matches were counted: with case ignored, replacing "Color" by
    // "color" in "color" counts 1 and alters nothing.
    const QString original = text;
    text.replace(target, replacement, cs);
    // nothing changes: no empty undo step, the caret stays
    if (text == original)
        return;

    // one edit block, so a single Undo brings the old text back
    QTextCursor cursor(plainTextEdit->document());
    cursor.beginEditBlock();
    // Inserting over a full selection keeps the undo history, which setPlainText() would clear.
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    plainTextEdit->restyleNow();

    // insertText() leaves the cursor at the end; from the start, the next forward search covers
    // the whole text.
    cursor.movePosition(QTextCursor::Start);
    plainTextEdit->setTextCursor(cursor);
}
