// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssQtReader.h"

#include <QColor>

#include <algorithm>

namespace {

// the token kinds of Qt's scanner, in its order
enum Tok : quint8 {
    NONE, S, CDO, CDC, INCLUDES, DASHMATCH, BEGINSWITH, ENDSWITH, CONTAINS,
    LBRACE, PLUS, GREATER, COMMA, TILDE, STRING, INVALID, IDENT, HASH,
    ATKEYWORD_SYM, EXCLAMATION_SYM, LENGTH, PERCENTAGE, NUMBER, FUNCTION,
    COLON, SEMICOLON, RBRACE, SLASH, MINUS, DOT, STAR, LBRACKET, RBRACKET,
    EQUAL, LPAREN, RPAREN, OR
};

struct Sym
{
    Tok tok;
    int start;
    int length;
};

// Characters Qt's scanner has no rule for: it stops there, and the rest of
// the text is never read. Latin-1 letters are among them; Qt's "non-ASCII"
// starts at U+0100.
inline bool stopsScanner(QChar c)
{
    const ushort u = c.unicode();
    if (u < 0x20)
        return !(u == '\t' || u == '\n' || u == '\r' || u == '\f');
    return u == 0x7f || (u >= 0x80 && u <= 0xff);
}

inline bool isHexDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
}

// A backslash before a digit, a lower-case hex letter or U+0000 is no escape
// Qt's scanner knows; it only meets one where replacing hex escapes left it
// (a code above U+FFFF, "\\41" becoming "\A", "\\0" a backslash and U+0000).
inline bool badEscapeAt(QStringView text, int i, int end)
{
    if (i + 1 >= end || text[i] != QLatin1Char('\\'))
        return false;
    const ushort u = text[i + 1].unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || u == 0;
}

// The first unescaped character in [start, end) that stops the scanner, or -1.
int firstStopper(QStringView text, int start, int end)
{
    for (int i = start; i < end; ++i) {
        if (text[i] == QLatin1Char('\\')) {
            if (badEscapeAt(text, i, end))
                return i;
            ++i;
            continue;
        }
        if (stopsScanner(text[i]))
            return i;
    }
    return -1;
}

class SymbolBuilder
{
public:
    SymbolBuilder(QStringView text, const QVector<CQssToken>& tokens)
        : m_text(text)
        , m_tokens(tokens)
    {
    }

    QVector<Sym> build()
    {
        m_out.reserve(m_tokens.size());
        for (int k = 0; k < m_tokens.size() && !m_stopped; ++k)
            k = one(k);
        return m_out;
    }

private:
    QChar at(int i) const { return i < m_text.size() ? m_text[i] : QChar(); }

    const CQssToken* token(int k) const { return k < m_tokens.size() ? &m_tokens[k] : nullptr; }

    bool delimAt(int k, char c, int pos) const
    {
        const CQssToken* t = token(k);
        return t && t->type == CQssToken::Delim && t->start == pos && m_text[pos] == QLatin1Char(c);
    }

    void push(Tok tok, int start, int length, bool wsMerges = false)
    {
        // Qt's "{", "+", ">", "," and "~" take the white space before them
        if (wsMerges && !m_out.isEmpty() && m_lastWasWhitespace && m_out.last().tok == S) {
            Sym& last = m_out.last();
            last.tok = tok;
            last.length = start + length - last.start;
        } else {
            m_out.append({ tok, start, length });
        }
        m_lastWasWhitespace = false;
    }

    void pushWhitespace(int start, int length)
    {
        m_out.append({ S, start, length });
        m_lastWasWhitespace = true;
    }

    // a name-like token, cut where the scanner would stop
    bool cut(const CQssToken& t, int from, int* end)
    {
        *end = t.end();
        const int stop = firstStopper(m_text, from, t.end());
        if (stop < 0)
            return false;
        *end = stop;
        m_stopped = true;
        return true;
    }

    int one(int k)
    {
        const CQssToken& t = m_tokens[k];
        switch (t.type) {
        case CQssToken::Whitespace:
            pushWhitespace(t.start, t.length);
            return k;
        case CQssToken::Comment:
            if (t.unterminated && t.length > 2) {
                // the scanner skips to the last character and reads that one
                push(S, t.start, t.length - 1);
                const QVector<CQssToken> last = CQssTokenizer::tokenize(
                    m_text.mid(t.end() - 1, 1), CQssTokenizer::Normal, nullptr,
                    CQssTokenizer::QtScanner);
                if (!last.isEmpty()) {
                    QVector<CQssToken> shifted{ last.first() };
                    shifted.first().start = t.end() - 1;
                    SymbolBuilder tail(m_text, shifted);
                    tail.m_out.reserve(1);
                    tail.one(0);
                    for (const Sym& s : tail.m_out)
                        m_out.append(s);
                    m_stopped = m_stopped || tail.m_stopped;
                }
            } else {
                push(S, t.start, t.length);
            }
            return k;
        case CQssToken::String:
            for (int i = t.start + 1; i < t.end(); ++i) {
                if (badEscapeAt(m_text, i, t.end()) || m_text[i].unicode() == 0) {
                    push(INVALID, t.start, i - t.start);
                    m_stopped = true;
                    return k;
                }
                if (m_text[i] == QLatin1Char('\\'))
                    ++i;
            }
            push(t.unterminated ? INVALID : STRING, t.start, t.length);
            return k;
        case CQssToken::Url:
            // not produced in QtScanner mode; read as an opaque term
            push(t.unterminated ? INVALID : FUNCTION, t.start, t.length);
            return k;
        case CQssToken::Ident:
            return ident(k, t.start);
        case CQssToken::AtKeyword:
        case CQssToken::Hash: {
            int end;
            const bool stopped = cut(t, t.start + 1, &end);
            if (end - t.start >= 2)
                push(t.type == CQssToken::Hash ? HASH : ATKEYWORD_SYM, t.start, end - t.start);
            if (!stopped && end - t.start < 2)
                m_stopped = true;
            return k;
        }
        case CQssToken::Number: {
            int digitsEnd = t.start;
            while (digitsEnd < t.end()
                   && ((m_text[digitsEnd] >= QLatin1Char('0') && m_text[digitsEnd] <= QLatin1Char('9'))
                       || m_text[digitsEnd] == QLatin1Char('.')))
                ++digitsEnd;
            int end;
            if (cut(t, digitsEnd, &end)) {
                // a unit that is itself cut short still makes a length
                const bool unit = end > digitsEnd
                    && !(end - digitsEnd == 1 && m_text[digitsEnd] == QLatin1Char('-'));
                push(unit ? LENGTH : NUMBER, t.start, (unit ? end : digitsEnd) - t.start);
                return k;
            }
            if (m_text[t.end() - 1] == QLatin1Char('%'))
                push(PERCENTAGE, t.start, t.length);
            else if (t.end() > digitsEnd)
                push(LENGTH, t.start, t.length);
            else
                push(NUMBER, t.start, t.length);
            return k;
        }
        case CQssToken::Colon: push(COLON, t.start, 1); return k;
        case CQssToken::Semicolon: push(SEMICOLON, t.start, 1); return k;
        case CQssToken::Comma: push(COMMA, t.start, 1, true); return k;
        case CQssToken::LeftBrace: push(LBRACE, t.start, 1, true); return k;
        case CQssToken::RightBrace: push(RBRACE, t.start, 1); return k;
        case CQssToken::LeftParen: push(LPAREN, t.start, 1); return k;
        case CQssToken::RightParen: push(RPAREN, t.start, 1); return k;
        case CQssToken::LeftBracket: push(LBRACKET, t.start, 1); return k;
        case CQssToken::RightBracket: push(RBRACKET, t.start, 1); return k;
        case CQssToken::Delim:
            return delim(k);
        }
        return k;
    }

    // a name from start (after a "<!--" that took its first "-") to the token's end
    int ident(int k, int start)
    {
        const CQssToken& t = m_tokens[k];
        int end;
        if (cut(t, start, &end)) {
            if (end - start == 1 && m_text[start] == QLatin1Char('-'))
                push(MINUS, start, 1);
            else if (end > start)
                push(IDENT, start, end - start);
            return k;
        }
        const CQssToken* next = token(k + 1);
        if (next && next->type == CQssToken::LeftParen && next->start == t.end()) {
            push(FUNCTION, start, next->end() - start);
            return k + 1;
        }
        push(IDENT, start, end - start);
        return k;
    }

    int delim(int k)
    {
        const CQssToken& t = m_tokens[k];
        const ushort c = m_text[t.start].unicode();
        const bool equalsNext = delimAt(k + 1, '=', t.end());
        switch (c) {
        case '!': push(EXCLAMATION_SYM, t.start, 1); return k;
        case '=': push(EQUAL, t.start, 1); return k;
        case '.': push(DOT, t.start, 1); return k;
        case '/': push(SLASH, t.start, 1); return k;
        case '+': push(PLUS, t.start, 1, true); return k;
        case '>': push(GREATER, t.start, 1, true); return k;
        case '-':
            if (delimAt(k + 1, '-', t.start + 1) && delimAt(k + 2, '>', t.start + 2)) {
                push(CDC, t.start, 3);
                return k + 2;
            }
            push(MINUS, t.start, 1);
            return k;
        case '*':
            if (equalsNext) {
                push(CONTAINS, t.start, 2);
                return k + 1;
            }
            push(STAR, t.start, 1);
            return k;
        case '~':
            if (equalsNext) {
                push(INCLUDES, t.start, 2);
                return k + 1;
            }
            push(TILDE, t.start, 1, true);
            return k;
        case '|':
            if (equalsNext) {
                push(DASHMATCH, t.start, 2);
                return k + 1;
            }
            push(OR, t.start, 1);
            return k;
        case '^':
        case '$':
            if (equalsNext) {
                push(c == '^' ? BEGINSWITH : ENDSWITH, t.start, 2);
                return k + 1;
            }
            break;
        case '<':
            if (delimAt(k + 1, '!', t.start + 1) && delimAt(k + 2, '-', t.start + 2)) {
                if (delimAt(k + 3, '-', t.start + 3)) {
                    push(CDO, t.start, 4);
                    return k + 3;
                }
                // "<!--x": the scanner here took "-x" for a name
                const CQssToken* name = token(k + 3);
                if (name && name->type == CQssToken::Ident && name->start == t.start + 3) {
                    push(CDO, t.start, 4);
                    return ident(k + 3, t.start + 4);
                }
            }
            break;
        default:
            break;
        }
        m_stopped = true;
        return k;
    }

    QStringView m_text;
    const QVector<CQssToken>& m_tokens;
    QVector<Sym> m_out;
    bool m_lastWasWhitespace = false;
    bool m_stopped = false;
};

// Qt's recursive-descent style sheet parser, step for step, on symbols only.
class Reader
{
public:
    Reader(QStringView text, const QVector<Sym>& symbols)
        : m_text(text)
        , sy(symbols)
    {
    }

    bool parse()
    {
        if (testTokenAndEndsWith(ATKEYWORD_SYM, "charset")) {
            skipSpaceAndMarkers();
            if (!next(STRING))
                return false;
            if (!next(SEMICOLON))
                return false;
        }
        skipSpaceAndMarkers();
        while (testTokenAndEndsWith(ATKEYWORD_SYM, "import")) {
            if (!parseImport())
                return false;
            skipSpaceAndMarkers();
        }
        do {
            if (testTokenAndEndsWith(ATKEYWORD_SYM, "media")) {
                if (!parseMedia())
                    return false;
            } else if (testTokenAndEndsWith(ATKEYWORD_SYM, "page")) {
                if (!parsePage())
                    return false;
            } else if (testSimpleSelector()) {
                if (!parseRuleset())
                    return false;
            } else if (test(ATKEYWORD_SYM)) {
                if (!until(RBRACE))
                    return false;
            } else if (hasNext()) {
                return false;
            }
            skipSpaceAndMarkers();
        } while (hasNext());
        return true;
    }

    // where the reader gave up
    int failPosition() const
    {
        int i = std::max(index, errorIndex);
        if (i > 0 && i > int(sy.size()) - 1)
            i = int(sy.size()) - 1;
        if (i >= 0 && i < int(sy.size())) {
            // " {" and the like start with the white space before them
            int p = sy[i].start;
            while (p + 1 < sy[i].start + sy[i].length && m_text[p].isSpace())
                ++p;
            return p;
        }
        return int(m_text.size());
    }

    // one term of a gradient's argument list; the reader's index moves as Qt's does
    bool term() { return parseTerm(); }
    bool hasNext() const { return index < sy.size(); }
    void skipSpace()
    {
        while (test(S)) {
        }
    }
    bool test(Tok t)
    {
        if (index >= sy.size())
            return false;
        if (sy[index].tok == t) {
            ++index;
            return true;
        }
        return false;
    }
    void advance() { ++index; }
    const Sym& symbol() const { return sy[index - 1]; }
    QStringView lexem() const { return m_text.mid(symbol().start, symbol().length); }

    int index = 0;

private:
    Tok lookup() const { return index - 1 < sy.size() && index > 0 ? sy[index - 1].tok : NONE; }
    Tok nextTok() { return sy[index++].tok; }
    void prev() { --index; }
    bool recordError()
    {
        errorIndex = index;
        return false;
    }
    bool next(Tok t)
    {
        if (hasNext() && nextTok() == t)
            return true;
        return recordError();
    }
    void skipSpaceAndMarkers()
    {
        while (test(S) || test(CDO) || test(CDC)) {
        }
    }
    bool testTokenAndEndsWith(Tok t, const char* suffix)
    {
        if (!test(t))
            return false;
        if (!lexem().endsWith(QLatin1String(suffix), Qt::CaseInsensitive)) {
            prev();
            return false;
        }
        return true;
    }

    bool until(Tok target, Tok target2 = NONE)
    {
        int braceCount = 0;
        int brackCount = 0;
        int parenCount = 0;
        if (index) {
            switch (sy[index - 1].tok) {
            case LBRACE: ++braceCount; break;
            case LBRACKET: ++brackCount; break;
            case FUNCTION:
            case LPAREN: ++parenCount; break;
            default: break;
            }
        }
        while (index < sy.size()) {
            const Tok t = sy[index++].tok;
            switch (t) {
            case LBRACE: ++braceCount; break;
            case RBRACE: --braceCount; break;
            case LBRACKET: ++brackCount; break;
            case RBRACKET: --brackCount; break;
            case FUNCTION:
            case LPAREN: ++parenCount; break;
            case RPAREN: --parenCount; break;
            default: break;
            }
            if ((t == target || (target2 != NONE && t == target2)) && braceCount <= 0
                && brackCount <= 0 && parenCount <= 0)
                return true;
            if (braceCount < 0 || brackCount < 0 || parenCount < 0) {
                --index;
                break;
            }
        }
        return false;
    }

    bool parseImport()
    {
        skipSpace();
        if (!test(STRING)) {
            if (!testAndParseUri())
                return false;
        }
        skipSpace();
        if (test(IDENT)) {
            skipSpace();
            while (test(COMMA)) {
                skipSpace();
                if (!test(IDENT))
                    return recordError();
                skipSpace();
            }
        }
        if (!next(SEMICOLON))
            return false;
        skipSpace();
        return true;
    }

    bool testAndParseUri()
    {
        const int rewind = index;
        if (!test(FUNCTION))
            return false;
        const QStringView name = lexem();
        if (!parseFunction()) {
            index = rewind;
            return false;
        }
        if (name.compare(QLatin1String("url("), Qt::CaseInsensitive) != 0) {
            index = rewind;
            return false;
        }
        return true;
    }

    bool parseMedia()
    {
        do {
            skipSpace();
            if (!test(IDENT))
                return recordError();
            skipSpace();
        } while (test(COMMA));
        if (!next(LBRACE))
            return false;
        skipSpace();
        while (testSimpleSelector()) {
            if (!parseRuleset())
                return false;
        }
        if (!next(RBRACE))
            return false;
        skipSpace();
        return true;
    }

    bool parsePage()
    {
        skipSpace();
        if (test(COLON)) {
            if (!next(IDENT))
                return false;
        }
        skipSpace();
        if (!next(LBRACE))
            return false;
        do {
            skipSpace();
            if (!parseNextDeclaration())
                return false;
        } while (test(SEMICOLON));
        if (!next(RBRACE))
            return false;
        skipSpace();
        return true;
    }

    bool testSimpleSelector()
    {
        return test(IDENT) || test(STAR) || test(HASH) || test(DOT) || test(LBRACKET) || test(COLON);
    }

    bool parseRuleset()
    {
        if (!parseSelector())
            return false;
        while (test(COMMA)) {
            skipSpace();
            if (!testSimpleSelector())
                return recordError();
            if (!parseSelector())
                return false;
        }
        skipSpace();
        if (!next(LBRACE))
            return false;
        const int declarationStart = index;
        // where the rule ends depends on its start alone: Qt looks for it
        // again after each broken declaration, which is quadratic
        int ruleEnd = -1;
        bool ruleClosed = false;
        do {
            skipSpace();
            const int rewind = index;
            if (!parseNextDeclaration()) {
                index = rewind;
                const bool foundSemicolon = until(SEMICOLON);
                const int semicolonIndex = index;
                if (ruleEnd < 0) {
                    index = declarationStart;
                    ruleClosed = until(RBRACE);
                    ruleEnd = index;
                }
                index = ruleEnd;
                const bool foundRBrace = ruleClosed;
                if (foundSemicolon && semicolonIndex < index) {
                    index = semicolonIndex - 1;
                } else {
                    skipSpace();
                    return foundRBrace;
                }
            }
        } while (test(SEMICOLON));
        if (!next(RBRACE))
            return false;
        skipSpace();
        return true;
    }

    bool parseSelector()
    {
        if (!parseSimpleSelector())
            return false;
        while (test(PLUS) || test(GREATER) || test(TILDE) || test(S)) {
            // the combinator
            if (lookup() == S)
                skipSpace();
            else
                prev();
            if (!test(PLUS) && !test(GREATER))
                (void)test(TILDE);
            skipSpace();
            if (!testSimpleSelector())
                break;
            if (!parseSimpleSelector())
                return false;
        }
        return true;
    }

    bool parseSimpleSelector()
    {
        int minCount = 0;
        if (lookup() == IDENT || lookup() == STAR) {
            // the element name
        } else {
            prev();
            minCount = 1;
        }
        bool onceMore;
        int count = 0;
        do {
            onceMore = false;
            if (test(HASH)) {
                onceMore = true;
            } else if (test(DOT)) {
                onceMore = true;
                if (!next(IDENT))
                    return false;
            } else if (test(LBRACKET)) {
                onceMore = true;
                if (!parseAttrib())
                    return false;
            } else if (test(COLON)) {
                onceMore = true;
                if (!parsePseudo())
                    return false;
            }
            if (onceMore)
                ++count;
        } while (onceMore);
        return count >= minCount;
    }

    bool parseAttrib()
    {
        skipSpace();
        if (!next(IDENT))
            return false;
        skipSpace();
        if (!(test(EQUAL) || test(INCLUDES) || test(DASHMATCH) || test(BEGINSWITH) || test(ENDSWITH)
              || test(CONTAINS)))
            return next(RBRACKET);
        skipSpace();
        if (!test(IDENT) && !test(STRING))
            return false;
        skipSpace();
        return next(RBRACKET);
    }

    bool parsePseudo()
    {
        (void)test(COLON);
        (void)test(EXCLAMATION_SYM);
        if (test(IDENT))
            return true;
        if (!next(FUNCTION))
            return false;
        skipSpace();
        if (!test(IDENT))
            return false;
        skipSpace();
        return next(RPAREN);
    }

    bool parseNextDeclaration()
    {
        if (!test(IDENT))
            return true; // not an error: an empty declaration
        skipSpace();
        if (!next(COLON))
            return false;
        skipSpace();
        if (!testTerm())
            return recordError();
        if (!parseExpr())
            return false;
        if (testPrio())
            skipSpace();
        return true;
    }

    bool testPrio()
    {
        const int rewind = index;
        if (!test(EXCLAMATION_SYM))
            return false;
        skipSpace();
        if (!test(IDENT)) {
            index = rewind;
            return false;
        }
        if (lexem().compare(QLatin1String("important"), Qt::CaseInsensitive) != 0) {
            index = rewind;
            return false;
        }
        return true;
    }

    bool testTerm()
    {
        return test(PLUS) || test(MINUS) || test(NUMBER) || test(PERCENTAGE) || test(LENGTH)
            || test(STRING) || test(IDENT) || test(HASH) || test(FUNCTION);
    }

    bool parseExpr()
    {
        if (!parseTerm())
            return false;
        bool onceMore;
        do {
            onceMore = false;
            // the operator
            if (hasNext()) {
                const Tok t = nextTok();
                if (t == SLASH || t == COMMA)
                    skipSpace();
                else
                    prev();
            }
            if (testTerm()) {
                onceMore = true;
                if (!parseTerm())
                    return false;
            }
        } while (onceMore);
        return true;
    }

    bool parseTerm()
    {
        bool haveUnary = false;
        if (lookup() == MINUS || lookup() == PLUS) {
            haveUnary = true;
            if (!hasNext())
                return false;
            nextTok();
        }
        switch (lookup()) {
        case NUMBER:
        case PERCENTAGE:
        case LENGTH:
            break;
        case STRING:
        case IDENT:
            if (haveUnary)
                return false;
            break;
        default: {
            if (haveUnary)
                return false;
            prev();
            if (test(HASH)) {
                if (!QColor::isValidColor(lexem().toString()))
                    return false;
                skipSpace();
            } else if (test(FUNCTION)) {
                if (!parseFunction())
                    return false;
            } else {
                return recordError();
            }
            return true;
        }
        }
        skipSpace();
        return true;
    }

    bool parseFunction()
    {
        if (!until(RPAREN))
            return false;
        skipSpace();
        return true;
    }

    QStringView m_text;
    const QVector<Sym>& sy;
    int errorIndex = -1;
};

bool readerAccepts(QStringView text, const QVector<CQssToken>& tokens, int* failAt, bool* hasRules = nullptr)
{
    const QVector<Sym> symbols = SymbolBuilder(text, tokens).build();
    if (hasRules) {
        *hasRules = std::any_of(symbols.cbegin(), symbols.cend(), [](const Sym& s) { return s.tok == LBRACE; });
    }
    Reader reader(text, symbols);
    const bool ok = reader.parse();
    if (failAt)
        *failAt = ok ? -1 : reader.failPosition();
    return ok;
}

bool hasHexEscape(QStringView text)
{
    for (int i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('\\') && isHexDigit(text[i + 1]))
            return true;
    }
    return false;
}

// Qt replaces "\7d" and the like by the character before it scans anything,
// inside comments and strings too; origin maps each character back
QString replaceHexEscapes(QStringView text, QVector<int>* origin)
{
    QString out;
    out.reserve(text.size());
    origin->clear();
    int i = 0;
    while (i < text.size()) {
        if (text[i] != QLatin1Char('\\')) {
            out += text[i];
            origin->append(i);
            ++i;
            continue;
        }
        const int hexStart = i + 1;
        int hexCount = 0;
        while (hexStart + hexCount < text.size() && isHexDigit(text[hexStart + hexCount]) && hexCount < 7)
            ++hexCount;
        hexCount = std::min(hexCount, 6);
        bool ok = false;
        const ushort code = hexCount ? text.mid(hexStart, hexCount).toString().toUShort(&ok, 16) : 0;
        if (ok) {
            out += QChar(code);
            origin->append(i);
            i = hexStart + hexCount;
        } else {
            out += text[i];
            origin->append(i);
            ++i;
        }
    }
    origin->append(int(text.size()));
    return out;
}

bool readsAsQt(QStringView text, const QVector<CQssToken>& tokens, int* failAt)
{
    int first = -1;
    bool hasRules = false;
    if (readerAccepts(text, tokens, &first, &hasRules))
        return true;
    const QString wrapped = QLatin1String("* {") + text.toString() + QLatin1Char('}');
    const QVector<CQssToken> wrappedTokens = CQssTokenizer::tokenize(
        wrapped, CQssTokenizer::Normal, nullptr, CQssTokenizer::QtScanner);
    int second = -1;
    // Read as bare declarations, a text with rules loses every one of them
    // (the reader skips each "{...}" as a broken declaration): the sheet is
    // as good as dropped, so that counts as a rejection too.
    const bool declarations = readerAccepts(wrapped, wrappedTokens, &second);
    if (declarations && !hasRules)
        return true;
    if (failAt) {
        second = std::max(0, std::min(int(text.size()), second - 3));
        *failAt = hasRules || declarations ? first : second;
    }
    return false;
}

bool isGradientName(QStringView name)
{
    return name.compare(QLatin1String("qlineargradient"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("qradialgradient"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("qconicalgradient"), Qt::CaseInsensitive) == 0;
}

// Qt's reading of a gradient's arguments, which calls next() once too often
// when the list ends after "key:" or after a stop's position.
bool argumentsCrash(QStringView args, int offset, CQssQtReader::Crash* crash)
{
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(args, CQssTokenizer::Normal, nullptr,
                                                              CQssTokenizer::QtScanner);
    const QVector<Sym> symbols = SymbolBuilder(args, tokens).build();
    Reader p(args, symbols);
    while (p.hasNext()) {
        p.skipSpace();
        if (!p.test(IDENT))
            return false;
        const Sym key = p.symbol();
        p.skipSpace();
        if (!p.test(COLON))
            return false;
        p.skipSpace();
        const bool stop = args.mid(key.start, key.length).compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0;
        auto report = [&](bool stopWithoutColor) {
            crash->start = offset + key.start;
            crash->length = key.length;
            crash->stopWithoutColor = stopWithoutColor;
            crash->key = args.mid(key.start, key.length).toString();
            return true;
        };
        if (!p.hasNext())
            return report(false);
        p.advance();
        if (stop) {
            if (!p.term())
                return false;
            p.skipSpace();
            if (!p.hasNext())
                return report(true);
            p.advance();
            if (!p.term())
                return false;
        } else {
            (void)p.term();
        }
        p.skipSpace();
        (void)p.test(COMMA);
    }
    return false;
}

} // namespace

bool CQssQtReader::accepts(QStringView text, const QVector<CQssToken>& tokens, int* failAt)
{
    if (!hasHexEscape(text))
        return readsAsQt(text, tokens, failAt);
    QVector<int> origin;
    const QString replaced = replaceHexEscapes(text, &origin);
    const bool ok = readsAsQt(replaced, CQssTokenizer::tokenize(replaced, CQssTokenizer::Normal, nullptr,
                                                              CQssTokenizer::QtScanner),
                              failAt);
    if (failAt && *failAt >= 0)
        *failAt = origin.at(std::min(*failAt, int(origin.size()) - 1));
    return ok;
}

bool CQssQtReader::accepts(const QString& text)
{
    return accepts(text, CQssTokenizer::tokenize(text, CQssTokenizer::Normal, nullptr,
                                                 CQssTokenizer::QtScanner));
}

QVector<CQssQtReader::Crash> CQssQtReader::gradientCrashes(QStringView text,
                                                          const QVector<CQssToken>& tokens)
{
    QVector<Crash> crashes;
    const int n = tokens.size();
    for (int k = 0; k + 1 < n; ++k) {
        const CQssToken& name = tokens[k];
        if (name.type != CQssToken::Ident || tokens[k + 1].type != CQssToken::LeftParen
            || tokens[k + 1].start != name.end() || !isGradientName(text.mid(name.start, name.length)))
            continue;
        // the closing ")" as Qt finds it: braces and brackets count too
        int parens = 1, braces = 0, brackets = 0;
        int j = k + 2;
        bool matched = false;
        for (; j < n; ++j) {
            switch (tokens[j].type) {
            case CQssToken::LeftParen: ++parens; break;
            case CQssToken::RightParen: --parens; break;
            case CQssToken::LeftBrace: ++braces; break;
            case CQssToken::RightBrace: --braces; break;
            case CQssToken::LeftBracket: ++brackets; break;
            case CQssToken::RightBracket: --brackets; break;
            default: break;
            }
            if (parens == 0 && braces <= 0 && brackets <= 0 && tokens[j].type == CQssToken::RightParen) {
                matched = true;
                break;
            }
            if (parens < 0 || braces < 0 || brackets < 0)
                break; // Qt gives up on this call here
        }
        if (j >= n)
            break; // unclosed: nothing after it reaches Qt's gradient reader
        if (matched) {
            const int argsStart = tokens[k + 1].end();
            Crash crash;
            if (argumentsCrash(text.mid(argsStart, tokens[j].start - argsStart), argsStart, &crash))
                crashes << crash;
        }
        // a gradient inside the arguments is a plain term to Qt: go on after them
        k = j;
    }
    return crashes;
}

bool CQssQtReader::crashes(const QString& text)
{
    // most texts hold no gradient at all
    if (!text.contains(QLatin1String("gradient"), Qt::CaseInsensitive))
        return false;
    return !gradientCrashes(text, CQssTokenizer::tokenize(text, CQssTokenizer::Normal, nullptr,
                                                          CQssTokenizer::QtScanner))
                .isEmpty();
}
