// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CProgramCompleter.h"

#include <QPlainTextEdit>
#include <QTextCursor>

namespace {

// a position outside the text holds no character
QChar charAt(const QString &text, int position)
{
    if (position < 0 || position >= text.size())
        return QChar();
    return text.at(position);
}

} // namespace

CProgramCompleter::CProgramCompleter()
    : QObject(nullptr)
    , plainTextEdit(nullptr)
{
}

void CProgramCompleter::setTextEdit(QPlainTextEdit *textEdit)
{
    plainTextEdit = textEdit;
    if (!plainTextEdit)
        return;
    connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
    connect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));
}

void CProgramCompleter::complete()
{
    if (!plainTextEdit)
        return;
    setHalfRoundBrackets();
    setRoundBrackets();
    setSquareBrackets();
    setQuotes();
    setNormalComment();
}

void CProgramCompleter::indent()
{
    if (!plainTextEdit)
        return;
    setIndent();
}

void CProgramCompleter::setHalfRoundBrackets()
{
    closePair(QLatin1Char('{'), QLatin1Char('}'), QStringLiteral("\n    \n}"), 5);
}

void CProgramCompleter::setRoundBrackets()
{
    closePair(QLatin1Char('('), QLatin1Char(')'), QStringLiteral(")"), 0);
}

void CProgramCompleter::setSquareBrackets()
{
    closePair(QLatin1Char('['), QLatin1Char(']'), QStringLiteral("]"), 0);
}

void CProgramCompleter::setQuotes()
{
    closePair(QLatin1Char('"'), QLatin1Char('"'), QStringLiteral("\""), 0);
}

void CProgramCompleter::closePair(QChar open, QChar close, const QString &insert, int caretOffset)
{
    const QString text = plainTextEdit->toPlainText();
    const int currentPosition = plainTextEdit->textCursor().anchor();
    bool isConnect = true;

    if (charAt(text, currentPosition - 1) == open && charAt(text, currentPosition) != close) {
        disconnect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
        isConnect = false;
        plainTextEdit->insertPlainText(insert);
        setCursorPosition(currentPosition + caretOffset);
    }

    if (!isConnect)
        connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
}

void CProgramCompleter::setNormalComment()
{
    const QString text = plainTextEdit->toPlainText();
    const int currentPosition = plainTextEdit->textCursor().anchor();
    bool isConnect = true;

    if (currentPosition < 2)
        return;

    if (charAt(text, currentPosition - 2) == QLatin1Char('/') && charAt(text, currentPosition - 1) == QLatin1Char('/')
        && currentPosition != text.size()) {
        disconnect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
        isConnect = false;

        int endOfLinePosition = currentPosition;
        while (endOfLinePosition < text.size()) {
            const QChar ch = text.at(endOfLinePosition);
            if (ch == QLatin1Char('\n') || ch == QLatin1Char(')') || ch == QLatin1Char('}')
                || ch == QLatin1Char(']') || ch == QLatin1Char('"'))
                break;
            ++endOfLinePosition;
        }

        setCursorPosition(endOfLinePosition);
        plainTextEdit->insertPlainText(QStringLiteral("*/"));

        setCursorPosition(currentPosition);
        QTextCursor cursor = plainTextEdit->textCursor();
        cursor.deletePreviousChar();
        plainTextEdit->setTextCursor(cursor);
        plainTextEdit->insertPlainText(QStringLiteral("*"));
    }

    if (!isConnect)
        connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
}

void CProgramCompleter::setIndent()
{
    disconnect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));

    const QString text = plainTextEdit->toPlainText();
    const int position = plainTextEdit->textCursor().position();
    bool isClass = false;
    bool isComment = false;

    for (int a = position; a >= 0; --a) {
        const QChar ch = charAt(text, a);
        if (a != position) {
            const QChar next = charAt(text, a + 1);
            if (ch == QLatin1Char('*') && next == QLatin1Char('/'))
                isComment = true;
            else if (ch == QLatin1Char('/') && next == QLatin1Char('*'))
                isComment = false;
        }
        if (ch == QLatin1Char('}') && !isComment) {
            isClass = true;
            break;
        }
        if ((ch == QLatin1Char(';') || ch == QLatin1Char('{')) && !isComment) {
            isClass = false;
            break;
        }
        if (a == 0)
            isClass = true;
    }

    if (!isClass)
        plainTextEdit->insertPlainText(QStringLiteral("    "));

    connect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));
}

void CProgramCompleter::setCursorPosition(int position)
{
    QTextCursor cursor = plainTextEdit->textCursor();
    cursor.setPosition(position);
    plainTextEdit->setTextCursor(cursor);
}
