// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssTokenizer.h"

#include <algorithm>

namespace {

inline bool isSpace(QChar c)
{
    // Other Unicode spaces, such as the no-break space, are not in this set and count as name
    // characters instead.
    const ushort u = c.unicode();
    return u == ' ' || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

inline bool isLineBreak(QChar c)
{
    const ushort u = c.unicode();
    return u == '\n' || u == '\r' || u == '\f';
}

inline bool isDigit(QChar c)
{
    const ushort u = c.unicode();
    return u >= '0' && u <= '9';
}

inline bool isNameStart(QChar c)
{
    const ushort u = c.unicode();
    // Everything from 0x80 up is accepted, surrogate halves included, so a character stored as two
    // QChars is not split out of a name.
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u >= 0x80;
}

inline bool isNameChar(QChar c)
{
    return isNameStart(c) || isDigit(c) || c.unicode() == '-';
}

// Stateless helpers over a borrowed view. The "...At" methods test whether something begins at an
// index, and the "skip..." methods return the index just after it, relying on the caller to have
// made the matching test first.
class Scanner
{
public:
    Scanner(QStringView text, bool qt) : s(text), n(int(text.size())), qtScanner(qt) {}

    // Past the end this gives a null QChar, which matches none of the characters tested for, so
    // callers can look ahead without a bounds check. A negative index is not caught.
    QChar at(int i) const { return i < n ? s[i] : QChar(); }

    // an escape is a backslash and the character after it, unless that is a line break
    bool escapeAt(int i) const { return i + 1 < n && s[i] == QLatin1Char('\\') && !isLineBreak(s[i + 1]); }

    bool nameStartAt(int i) const
    {
        if (i >= n)
            return false;
        if (isNameStart(s[i]) || escapeAt(i))
            return true;
        // A hyphen needs a name start or an escape behind it: "-qt-x" is a name, "-5" is not. A
        // double hyphen opens a name only outside the Qt dialect.
        if (s[i] == QLatin1Char('-'))
            return i + 1 < n
                && (isNameStart(s[i + 1]) || (!qtScanner && s[i + 1] == QLatin1Char('-')) || escapeAt(i + 1));
        return false;
    }

    int skipName(int i) const
    {
        while (i < n) {
            // An escape takes the following character along whatever it is, so "a\:b" is one name.
            // escapeAt() has checked that this character exists, so i cannot pass n.
            if (escapeAt(i))
                i += 2;
            else if (isNameChar(s[i]))
                ++i;
            else
                break;
        }
        return i;
    }

    // returns the end of the comment; sets closed
    int skipComment(int i, bool* closed) const
    {
        for (; i + 1 < n; ++i) {
            if (s[i] == QLatin1Char('*') && s[i + 1] == QLatin1Char('/')) {
                *closed = true;
                return i + 2;
            }
        }
        *closed = false;
        return n;
    }

    // i is at the opening quote
    int skipString(int i, bool* closed) const
    {
        // Only the same quote closes the string; the other kind is ordinary content.
        const QChar quote = s[i++];
        while (i < n) {
            const QChar c = s[i];
            if (c == quote) {
                *closed = true;
                return i + 1;
            }
            if (c == QLatin1Char('\\') && i + 1 < n) {
                // an escaped \r\n is one line continuation
                if (s[i + 1] == QLatin1Char('\r') && i + 2 < n && s[i + 2] == QLatin1Char('\n'))
                    i += 3;
                else
                    i += 2;
                continue;
            }
            // The break is left out of the string, so an unclosed quote spoils one line at most
            // and scanning goes on normally after it.
            if (isLineBreak(c))
                break;
            ++i;
        }
        *closed = false;
        return i;
    }

    bool urlAt(int i) const
    {
        if (i + 3 >= n)
            return false;
        // Setting bit 0x20 turns an ASCII capital into its small letter, so "URL(" matches too.
        // White space before the parenthesis does not.
        return (s[i].unicode() | 0x20) == 'u' && (s[i + 1].unicode() | 0x20) == 'r'
            && (s[i + 2].unicode() | 0x20) == 'l' && s[i + 3] == QLatin1Char('(');
    }

    // i is after "url("
    int skipUrl(int i, bool* closed) const
    {
        // A line break is not skipped, since it ends an unclosed url().
        while (i < n && isSpace(s[i]) && !isLineBreak(s[i]))
            ++i;
        if (i < n && (s[i] == QLatin1Char('"') || s[i] == QLatin1Char('\''))) {
            bool stringClosed = false;
            i = skipString(i, &stringClosed);
            if (!stringClosed) {
                *closed = false;
                return i;
            }
            while (i < n && isSpace(s[i]) && !isLineBreak(s[i]))
                ++i;
            if (i < n && s[i] == QLatin1Char(')')) {
                *closed = true;
                return i + 1;
            }
            *closed = false;
            // After a quoted string only ")" is accepted. In url("a" b) the token ends at offset
            // 8, before the b, and is marked unterminated.
            return i;
        }
        while (i < n) {
            const QChar c = s[i];
            if (c == QLatin1Char(')')) {
                *closed = true;
                return i + 1;
            }
            if (isLineBreak(c))
                break;
            // Stepping over an escape as a pair keeps "\)" from closing the url().
            i += escapeAt(i) ? 2 : 1;
        }
        *closed = false;
        return std::min(i, n);
    }

    bool numberAt(int i) const
    {
        if (i >= n)
            return false;
        QChar c = s[i];
        // In the Qt dialect a sign is never part of a number, so "-5" gives a Delim and then the
        // Number "5"; otherwise it is one Number.
        if (!qtScanner && (c == QLatin1Char('+') || c == QLatin1Char('-'))) {
            ++i;
            c = at(i);
        }
        if (isDigit(c))
            return true;
        return c == QLatin1Char('.') && isDigit(at(i + 1));
    }

    int skipNumber(int i) const
    {
        // No dialect test is needed here: numberAt() has already refused a leading sign for the Qt
        // dialect.
        if (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-'))
            ++i;
        while (i < n && isDigit(s[i]))
            ++i;
        // The point is taken only with a digit behind it, so "1." leaves its point as a Delim, and
        // "1.5.2" reads as "1.5" and ".2".
        if (i + 1 < n && s[i] == QLatin1Char('.') && isDigit(s[i + 1])) {
            ++i;
            while (i < n && isDigit(s[i]))
                ++i;
        }
        // the unit, a typo included, belongs to the number
        if (i < n && s[i] == QLatin1Char('%'))
            return i + 1;
        // "10px" is one token, and so is "1e3", whose "e3" is read as a unit. In "10-5" the hyphen
        // starts no name, so the number ends at "10".
        if (nameStartAt(i))
            i = skipName(i);
        return i;
    }

    QStringView s;
    int n;
    bool qtScanner;
};

CQssToken::Type punctuation(QChar c)
{
    switch (c.unicode()) {
    case ':': return CQssToken::Colon;
    case ';': return CQssToken::Semicolon;
    case ',': return CQssToken::Comma;
    case '{': return CQssToken::LeftBrace;
    case '}': return CQssToken::RightBrace;
    case '(': return CQssToken::LeftParen;
    case ')': return CQssToken::RightParen;
    case '[': return CQssToken::LeftBracket;
    case ']': return CQssToken::RightBracket;
    default: return CQssToken::Delim;
    }
}

} // namespace

QVector<CQssToken> CQssTokenizer::tokenize(QStringView text, State initial, State* endState,
                                           Dialect dialect)
{
    // The tokens come out in text order and without gaps, white space and comments included, so
    // callers can rebuild text from them and indexAt() can search them.
    const Scanner sc(text, dialect == QtScanner);
    const int n = sc.n;
    QVector<CQssToken> tokens;
    tokens.reserve(n / 4 + 1);
    // Only an open comment carries over to a following piece of text; an unclosed string or url()
    // does not.
    State state = Normal;

    auto push = [&tokens](CQssToken::Type type, int start, int end, bool unterminated = false) {
        CQssToken t;
        t.type = type;
        t.start = start;
        t.length = end - start;
        t.unterminated = unterminated;
        tokens.append(t);
    };

    int i = 0;
    if (initial == InComment) {
        bool closed = false;
        const int end = sc.skipComment(0, &closed);
        push(CQssToken::Comment, 0, end, !closed);
        if (!closed)
            state = InComment;
        i = end;
    }

    while (i < n) {
        const QChar c = text[i];
        const int start = i;
        if (isSpace(c)) {
            while (i < n && isSpace(text[i]))
                ++i;
            push(CQssToken::Whitespace, start, i);
        } else if (c == QLatin1Char('/') && sc.at(i + 1) == QLatin1Char('*')) {
            bool closed = false;
            i = sc.skipComment(i + 2, &closed);
            push(CQssToken::Comment, start, i, !closed);
            if (!closed)
                state = InComment;
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            bool closed = false;
            i = sc.skipString(i, &closed);
            push(CQssToken::String, start, i, !closed);
        } else if (dialect == StyleEditor && sc.urlAt(i) && (i == 0 || !isNameChar(text[i - 1]))) {
            bool closed = false;
            i = sc.skipUrl(i + 4, &closed);
            push(CQssToken::Url, start, i, !closed);
        } else if (sc.numberAt(i)) {
            i = sc.skipNumber(i);
            push(CQssToken::Number, start, i);
        } else if (sc.nameStartAt(i)) {
            i = sc.skipName(i);
            push(CQssToken::Ident, start, i);
        } else if (c == QLatin1Char('#') && (isNameChar(sc.at(i + 1)) || sc.escapeAt(i + 1))) {
            i = sc.skipName(i + 1);
            push(CQssToken::Hash, start, i);
        } else if (c == QLatin1Char('@') && sc.nameStartAt(i + 1)) {
            i = sc.skipName(i + 1);
            push(CQssToken::AtKeyword, start, i);
        } else {
            // a lone backslash before a line break, or any punctuation
            ++i;
            push(punctuation(c), start, i);
        }
    }

    if (endState)
        *endState = state;
    return tokens;
}

int CQssTokenizer::indexAt(const QVector<CQssToken>& tokens, int pos)
{
    // Finds the first token that starts after pos, then steps back one. With starts 0, 3 and 4,
    // position 3 finds index 2 and returns 1. The tokens must be sorted by start.
    auto it = std::upper_bound(tokens.cbegin(), tokens.cend(), pos,
                               [](int p, const CQssToken& t) { return p < t.start; });
    if (it == tokens.cbegin())
        return -1;
    --it;
    // Catches a position at or beyond the end of the last token, such as the text's length.
    if (pos >= it->end())
        return -1;
    return int(it - tokens.cbegin());
}

const char* CQssTokenizer::typeName(CQssToken::Type type)
{
    switch (type) {
    case CQssToken::Whitespace: return "Whitespace";
    case CQssToken::Comment: return "Comment";
    case CQssToken::String: return "String";
    case CQssToken::Url: return "Url";
    case CQssToken::Ident: return "Ident";
    case CQssToken::AtKeyword: return "AtKeyword";
    case CQssToken::Hash: return "Hash";
    case CQssToken::Number: return "Number";
    case CQssToken::Colon: return "Colon";
    case CQssToken::Semicolon: return "Semicolon";
    case CQssToken::Comma: return "Comma";
    case CQssToken::LeftBrace: return "LeftBrace";
    case CQssToken::RightBrace: return "RightBrace";
    case CQssToken::LeftParen: return "LeftParen";
    case CQssToken::RightParen: return "RightParen";
    case CQssToken::LeftBracket: return "LeftBracket";
    case CQssToken::RightBracket: return "RightBracket";
    case CQssToken::Delim: return "Delim";
    }
    // Reached only for a value outside the cases above; without a default label, compilers can
    // warn when a new type is not listed.
    return "Delim";
}
