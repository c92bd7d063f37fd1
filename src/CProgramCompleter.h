// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPROGRAMCOMPLETER_H
#define CPROGRAMCOMPLETER_H

#include "CQssTextContext.h"

#include <QObject>
#include <QTextCursor>
#include <QVector>

class QPlainTextEdit;
class QTextBlock;

// Typing assistance for the code text edit: closes brackets and quotes,
// opens indented blocks, indents new lines and turns "//" into a block
// comment. Answers the edit's makeSignCompletion() and makeIndent().
// Strings, url(...) and comments are left as typed; a closer that the
// assistance put in is typed over while the caret stays inside its pair
// (the edit's aboutToType()).
class CProgramCompleter : public QObject
{
    Q_OBJECT

public:
    CProgramCompleter();

    void setTextEdit(QPlainTextEdit *textEdit);

protected slots:
    void complete();
    void indent();

private slots:
    void typeOver(const QString &text, bool *taken);
    void forgetLeftPairs();

private:
    void setHalfRoundBrackets();
    void setRoundBrackets();
    void setSquareBrackets();
    void setQuotes();
    void setNormalComment();
    void setIndent();

    void closePair(QChar open, QChar close, const QString &insert, int caretOffset);
    bool pairsAt(QChar open, int position) const;
    void setCursorPosition(int position);
    QChar charAt(int position) const;
    CQssTextContext::Kind kindAt(int position) const;
    CQssTokenizer::State stateAtStart(const QTextBlock &block) const;

    // a closer put in by the assistance, and the opener it belongs to
    struct Pair
    {
        QTextCursor open;
        QTextCursor close;
        QChar opener;
        QChar closer;
    };

    QPlainTextEdit *plainTextEdit;
    QVector<Pair> m_pairs;
    // the comment state at the start of one line, while the text is unchanged
    mutable int m_stateRevision = -1;
    mutable int m_stateBlock = -1;
    mutable CQssTokenizer::State m_state = CQssTokenizer::Normal;
};

#endif // CPROGRAMCOMPLETER_H
