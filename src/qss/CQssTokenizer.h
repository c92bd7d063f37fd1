// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSTOKENIZER_H
#define CQSSTOKENIZER_H

#include <QString>
#include <QStringView>
#include <QVector>

/// One lexical token of QSS text: a type and a range of the text.
struct CQssToken
{
    enum Type : quint8 {
        Whitespace,   ///< spaces, tabs, line breaks
        Comment,      ///< "/* ... */"
        String,       ///< "..." or '...', quotes included, backslash escapes kept
        Url,          ///< "url(...)" whole, from "url" to ")"
        Ident,        ///< a name: letters, digits, "-", "_", non-ASCII, escapes ("a\}b")
        AtKeyword,    ///< "@media"
        Hash,         ///< "#ff0000", "#objectName"
        Number,       ///< "12", "-1.5", with its unit or "%" ("1px", "50%", "1xp")
        Colon,
        Semicolon,
        Comma,
        LeftBrace,
        RightBrace,
        LeftParen,
        RightParen,
        LeftBracket,
        RightBracket,
        Delim         ///< any other single character: "!", ">", "*", ".", "=", ...
    };

    Type type = Delim;
    /// A comment, string or url() that the text ends (or, for strings and
    /// url(), a line break ends) before it is closed.
    bool unterminated = false;
    int start = 0;
    int length = 0;

    int end() const { return start + length; }
    /// Comments, strings and url() hold text that splits nothing.
    bool isOpaque() const { return type == Comment || type == String || type == Url; }
    bool isTrivia() const { return type == Whitespace || type == Comment; }
};

/**
 * The one QSS tokenizer of the style editor. It never fails: every
 * character of the input belongs to exactly one token, in order, so the
 * tokens put back together give the text unchanged.
 *
 * Strings follow Qt's scanner: a backslash escapes the next character
 * (a line break too), and an unescaped line break ends an unterminated
 * string. An unquoted url() runs to its ")" but never past a line break.
 */
class CQssTokenizer
{
public:
    /// What is still open at a point of the text, for line-by-line use.
    enum State { Normal = 0, InComment = 1 };

    /// Whose reading of the text: the editor's, or that of Qt 5.15's own
    /// scanner, which has no url token ("url(" is a name and a parenthesis,
    /// followed by ordinary tokens), starts a name with at most one "-" and
    /// gives a number's sign a token of its own.
    enum Dialect { StyleEditor, QtScanner };

    static QVector<CQssToken> tokenize(QStringView text, State initial = Normal,
                                       State* endState = nullptr, Dialect dialect = StyleEditor);
    static QVector<CQssToken> tokenize(const QString& text, State initial = Normal,
                                       State* endState = nullptr, Dialect dialect = StyleEditor)
    {
        return tokenize(QStringView(text), initial, endState, dialect);
    }

    /// The index of the token that covers @p pos (start <= pos < end), or -1.
    static int indexAt(const QVector<CQssToken>& tokens, int pos);

    /// The name of a token type, for messages and tests.
    static const char* typeName(CQssToken::Type type);
};

#endif // CQSSTOKENIZER_H
