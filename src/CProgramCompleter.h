// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPROGRAMCOMPLETER_H
#define CPROGRAMCOMPLETER_H

#include <QObject>

class QPlainTextEdit;

// Typing assistance for the code text edit: closes brackets and quotes,
// opens indented blocks, indents new lines and turns "//" into a block
// comment. Answers the edit's makeSignCompletion() and makeIndent().
class CProgramCompleter : public QObject
{
    Q_OBJECT

public:
    CProgramCompleter();

    void setTextEdit(QPlainTextEdit *textEdit);

protected slots:
    void complete();
    void indent();

private:
    void setHalfRoundBrackets();
    void setRoundBrackets();
    void setSquareBrackets();
    void setQuotes();
    void setNormalComment();
    void setIndent();

    void closePair(QChar open, QChar close, const QString &insert, int caretOffset);
    void setCursorPosition(int position);

    QPlainTextEdit *plainTextEdit;
};

#endif // CPROGRAMCOMPLETER_H
