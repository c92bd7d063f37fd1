// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssChecker.h"

#include "CQssColor.h"
#include "CQssNames.h"
#include "CQssQtReader.h"
#include "CQssTokenizer.h"

#include <QColor>

#include <algorithm>

namespace {

using F = CQssFinding;

const QStringList& functionNames()
{
    // The three gradients come first, in the order gradientKeys() numbers them: function() uses
    // the index of a match here as the gradient's number, so an entry put before them would check
    // qlineargradient against the wrong keys. The whole list also supplies spelling suggestions.
    static const QStringList names = {
        QStringLiteral("qlineargradient"), QStringLiteral("qradialgradient"),
        QStringLiteral("qconicalgradient"), QStringLiteral("rgb"), QStringLiteral("rgba"),
        QStringLiteral("hsv"), QStringLiteral("hsva"), QStringLiteral("hsl"), QStringLiteral("hsla"),
        QStringLiteral("palette"), QStringLiteral("url")
    };
    return names;
}

// The number is an index into functionNames(): 0 is linear, 1 radial, anything else conical.
const QStringList& gradientKeys(int gradient)
{
    static const QStringList linear = { QStringLiteral("x1"), QStringLiteral("y1"), QStringLiteral("x2"),
                                        QStringLiteral("y2"), QStringLiteral("stop"), QStringLiteral("spread") };
    static const QStringList radial = { QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("radius"),
                                        QStringLiteral("fx"), QStringLiteral("fy"), QStringLiteral("stop"),
                                        QStringLiteral("spread") };
    static const QStringList conical = { QStringLiteral("cx"), QStringLiteral("cy"), QStringLiteral("angle"),
                                         QStringLiteral("stop"), QStringLiteral("spread") };
    return gradient == 0 ? linear : gradient == 1 ? radial : conical;
}

const QStringList& units()
{
    // The percent sign is absent because unit() accepts it before it looks here.
    static const QStringList list = { QStringLiteral("px"), QStringLiteral("pt"), QStringLiteral("em"),
                                      QStringLiteral("ex") };
    return list;
}

// Compares whole names without regard to case, so "border" does not match "border-color".
bool isOneOf(QStringView name, std::initializer_list<const char*> list)
{
    for (const char* one : list) {
        if (name.compare(QLatin1String(one), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// the background shorthand takes anything and keeps what it knows, so only
// pure colour properties and the border shorthands have their names checked
enum class ValueKind { Other, Color, Border };

// Decides how strictly value() reads names. By its suffix "border-top-color" takes colours alone,
// while "border-top" may also hold line styles.
ValueKind valueKind(QStringView property)
{
    if (property.endsWith(QLatin1String("color"), Qt::CaseInsensitive))
        return ValueKind::Color; // color, background-color, border-*-color, gridline-color, ...
    if (isOneOf(property, { "border", "border-top", "border-right", "border-bottom", "border-left", "outline" }))
        return ValueKind::Border;
    return ValueKind::Other;
}

// Walks the tokens and appends what it finds to the caller's list. The constructor reports
// unclosed comments and strings and builds m_sig, the indexes of the tokens that are not trivia;
// run() splits that sequence into blocks and hands each piece to selector() or declaration().
// Positions named i, s or e are indexes into m_sig, with e exclusive, while a finding's start is
// an offset in the text. Neither the text nor the findings list is owned, so both must outlive the
// object.
class Analysis
{
public:
    Analysis(QStringView text, const QVector<CQssToken>& tokens, QVector<CQssFinding>* out)
        : m_text(text)
        , m_tk(tokens)
        , m_out(*out)
    {
        m_sig.reserve(tokens.size() / 2 + 1);
        bool braces = false;
        for (int k = 0; k < tokens.size(); ++k) {
            const CQssToken& t = tokens[k];
            if (t.type == CQssToken::Comment && t.unterminated) {
                // Marks just the two characters of the opener, since the comment itself runs to
                // the end of the text.
                add(F::Error, F::UnclosedComment, t.start, 2);
                m_unclosed = true;
            } else if (t.type == CQssToken::String && t.unterminated) {
                add(F::Error, F::UnterminatedString, t.start, t.length);
                m_unclosed = true;
            }
            if (t.isTrivia())
                continue;
            braces = braces || t.type == CQssToken::LeftBrace;
            m_sig.append(k);
        }
        // Qt reads the last character of an unclosed comment: "/* ... }" still closes the rule
        if (!tokens.isEmpty() && tokens.last().type == CQssToken::Comment && tokens.last().unterminated
            && tokens.last().length > 2) {
            const int last = tokens.last().end() - 1;
            const QVector<CQssToken> tail = CQssTokenizer::tokenize(text.mid(last, 1));
            if (!tail.isEmpty() && !tail.first().isTrivia()) {
                m_tail = tail.first();
                m_tail.start = last;
                m_tk.append(m_tail);
                m_sig.append(m_tk.size() - 1);
            }
        }
        // Counts only braces that are tokens of their own: a "{" read from the end of an unclosed
        // comment does not turn bare declarations into a sheet.
        m_sheet = braces;
    }

    // Makes one pass with a stack of open blocks; an empty stack is the top level. segStart is the
    // first token of the piece being read, segColon its first colon outside parentheses or -1.
    // Each branch that ends a piece has to move segStart on, or the next piece would include
    // tokens already checked.
    void run()
    {
        struct Block
        {
            enum Kind { Rules, Declarations, Skip } kind;
            int open; // sig index of its "{", -1 for a text of bare declarations
        };
        QVector<Block> stack;
        // A text such as "color: red" gets a block without a brace, so its declarations are
        // checked like those of a rule.
        if (!m_sheet)
            stack.append({ Block::Declarations, -1 });
        const int n = m_sig.size();
        int segStart = 0;
        int segColon = -1;
        int lastDeclEnd = 0;
        int pendingSemicolon = -1; // finding index of a missing ";" just before segStart
        QVector<int> parens;

        auto inDeclarations = [&] { return !stack.isEmpty() && stack.last().kind == Block::Declarations; };

        for (int i = 0; i < n; ++i) {
            const CQssToken& t = T(i);
            // The content of an unknown at-rule is not checked, but its braces are still counted
            // so that the right "}" ends it.
            if (!stack.isEmpty() && stack.last().kind == Block::Skip) {
                if (t.type == CQssToken::LeftBrace)
                    stack.append({ Block::Skip, i });
                else if (t.type == CQssToken::RightBrace)
                    stack.removeLast();
                segStart = i + 1;
                continue;
            }
            if (inDeclarations()) {
                if (t.type == CQssToken::LeftParen) {
                    parens.append(i);
                    continue;
                }
                if (t.type == CQssToken::RightParen) {
                    if (parens.isEmpty())
                        add(F::Error, F::StrayParen, t.start, 1);
                    else
                        parens.removeLast();
                    continue;
                }
                // Inside parentheses ":" and ";" split nothing: "qlineargradient(x1:0, y1:0)"
                // stays one value. A brace cannot belong to the value, so it ends the wait for
                // ")": the outermost open parenthesis is reported and the brace is then handled as
                // usual.
                if (!parens.isEmpty()) {
                    if (t.type != CQssToken::LeftBrace && t.type != CQssToken::RightBrace)
                        continue;
                    add(F::Error, F::UnclosedParen, T(parens.first()).start, 1);
                    parens.clear();
                }
                switch (t.type) {
                case CQssToken::Colon:
                    // In "color: red width: 3" the second colon is token 4. Token 3 is a name and
                    // lies beyond the first value token, 2, so tokens 0 to 2 are checked as one
                    // declaration and the next one starts at 3. In "color: red:" the name is
                    // itself the first value token, and nothing is split.
                    if (segColon < 0) {
                        segColon = i;
                    } else if (i - 1 > segColon + 1 && T(i - 1).type == CQssToken::Ident) {
                        // a second "name:" in one declaration: the ";" before it is missing
                        pendingSemicolon = m_out.size();
                        // A finding of length 0 marks the place for the ";". It is provisional: if
                        // a "{" follows, the name began a selector such as "QLabel:hover", and the
                        // LeftBrace case removes the finding by the index kept here.
                        add(F::Error, F::MissingSemicolon, T(i - 2).end(), 0);
                        declaration(segStart, i - 1, segColon);
                        segStart = i - 1;
                        segColon = i;
                    }
                    continue;
                case CQssToken::Semicolon:
                    declaration(segStart, i, segColon);
                    segStart = i + 1;
                    segColon = -1;
                    pendingSemicolon = -1;
                    lastDeclEnd = t.end();
                    continue;
                case CQssToken::RightBrace:
                    // The last declaration of a block may lack its ";", so it is checked here too.
                    declaration(segStart, i, segColon);
                    if (stack.last().open < 0)
                        add(F::Error, F::ExtraBrace, t.start, 1);
                    else
                        stack.removeLast();
                    segStart = i + 1;
                    segColon = -1;
                    pendingSemicolon = -1;
                    lastDeclEnd = t.end();
                    continue;
                case CQssToken::LeftBrace: {
                    // Qt has no nested rules: the rule before this one was not closed
                    const Block open = stack.last();
                    // The new rule's selector is taken to be the run of tokens on the same line as
                    // the "{". Tokens of the segment on earlier lines belong to the declaration
                    // that was left unfinished.
                    int selectorStart = i - 1;
                    while (selectorStart - 1 >= segStart && sameLine(selectorStart - 1, selectorStart))
                        --selectorStart;
                    // The missing "}" is placed after the last finished declaration unless a
                    // closer point is known. For "color: red QLabel:hover {" that point is the end
                    // of "red", where a missing ";" was reported; that finding is dropped so that
                    // one mistake is not reported twice. For "color: red" with "QLabel {" on the
                    // next line, the unfinished declaration is checked first and its end is used.
                    int at = lastDeclEnd;
                    if (pendingSemicolon >= 0 && m_out[pendingSemicolon].start == T(segStart - 1).end()) {
                        at = m_out[pendingSemicolon].start;
                        m_out.remove(pendingSemicolon);
                    } else if (segColon >= 0 && segColon < selectorStart && selectorStart > segStart) {
                        declaration(segStart, selectorStart, segColon);
                        at = T(selectorStart - 1).end();
                    }
                    // bare declarations have no "{" to close; this one can be
                    // the last character of an unclosed comment
                    if (open.open >= 0)
                        add(F::Error, F::MissingBrace, at, 0, QString::number(lineOf(T(open.open).start)));
                    // The new block replaces the unclosed one instead of nesting in it. The next
                    // "}" then balances the stack, and the same missing brace is not reported
                    // again at the end of the text.
                    stack.removeLast();
                    stack.append({ Block::Declarations, i });
                    segStart = i + 1;
                    segColon = -1;
                    pendingSemicolon = -1;
                    lastDeclEnd = t.end();
                    continue;
                }
                default:
                    continue;
                }
            }
            // between rules, at the top or in @media
            switch (t.type) {
            case CQssToken::LeftBrace: {
                Block::Kind kind = Block::Declarations;
                // An at-rule is told by the first token of the piece. @media holds further rules,
                // @page holds declarations, and any other at-rule is skipped whole; without an
                // at-keyword the piece is a selector.
                if (segStart < i && T(segStart).type == CQssToken::AtKeyword) {
                    const QStringView at = textOf(segStart);
                    kind = at.compare(QLatin1String("@media"), Qt::CaseInsensitive) == 0 ? Block::Rules
                        : at.compare(QLatin1String("@page"), Qt::CaseInsensitive) == 0 ? Block::Declarations
                                                                                          : Block::Skip;
                } else {
                    selector(segStart, i);
                }
                stack.append({ kind, i });
                segStart = i + 1;
                segColon = -1;
                lastDeclEnd = t.end();
                break;
            }
            case CQssToken::RightBrace:
                if (stack.isEmpty())
                    add(F::Error, F::ExtraBrace, t.start, 1);
                else
                    stack.removeLast();
                segStart = i + 1;
                break;
            // Ends a statement without a block, such as an @import, so that its tokens do not
            // become part of the next selector.
            case CQssToken::Semicolon:
                segStart = i + 1;
                break;
            default:
                break;
            }
        }

        // The text may end in the middle of a declaration; what there is of it is still checked.
        if (inDeclarations())
            declaration(segStart, n, segColon);
        if (!parens.isEmpty())
            add(F::Error, F::UnclosedParen, T(parens.first()).start, 1);
        const int end = n > 0 ? T(n - 1).end() : 0;
        // Each block still open lacks a "}" of its own, and the finding carries the line of its
        // "{". After an unclosed comment or string none is reported, because the brace may be
        // hidden in it.
        for (const Block& b : stack) {
            if (b.open >= 0 && !m_unclosed)
                add(F::Error, F::MissingBrace, end, 0, QString::number(lineOf(T(b.open).start)));
        }
    }

    int lineOf(int pos)
    {
        if (m_lineStarts.isEmpty()) {
            m_lineStarts.append(0);
            for (int i = 0; i < m_text.size(); ++i) {
                if (m_text[i] == QLatin1Char('\n'))
                    m_lineStarts.append(i + 1);
            }
        }
        const auto it = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), pos);
        return int(it - m_lineStarts.cbegin());
    }

    // Takes a number from lineOf(), which must have run before, as it fills the table.
    int lineStart(int line) const { return m_lineStarts[line - 1]; }

private:
    const CQssToken& T(int i) const { return m_tk[m_sig[i]]; }
    QStringView textOf(int i) const { return m_text.mid(T(i).start, T(i).length); }
    bool is(int i, CQssToken::Type type) const { return i < m_sig.size() && T(i).type == type; }
    bool adjacent(int i) const { return i + 1 < m_sig.size() && T(i + 1).start == T(i).end(); }
    // The parenthesis must touch the name: "rgb (" is a name followed by a parenthesis, not a
    // call.
    bool isCall(int i) const { return is(i, CQssToken::Ident) && is(i + 1, CQssToken::LeftParen) && adjacent(i); }

    // Looks at the raw text between the two tokens, so a line break inside a comment there counts
    // as well.
    bool sameLine(int a, int b) const
    {
        for (int p = T(a).end(); p < T(b).start; ++p) {
            if (m_text[p] == QLatin1Char('\n'))
                return false;
        }
        return true;
    }

    void add(F::Severity severity, F::Message id, int start, int length, const QString& subject = QString(),
             const QString& suggestion = QString())
    {
        F f;
        f.severity = severity;
        f.id = id;
        f.start = start;
        f.length = length;
        f.subject = subject;
        f.suggestion = suggestion;
        m_out.append(f);
    }

    void warn(F::Message id, int i, const QString& suggestion = QString())
    {
        add(F::Warning, id, T(i).start, T(i).length, textOf(i).toString(), suggestion);
    }

    // the sig index of the ")" closing the "(" at open, or end
    int closing(int open, int end) const
    {
        // The depth becomes 1 at open itself, so the token there has to be a "(".
        int depth = 0;
        for (int i = open; i < end; ++i) {
            if (T(i).type == CQssToken::LeftParen)
                ++depth;
            else if (T(i).type == CQssToken::RightParen && --depth == 0)
                return i;
        }
        return end;
    }

    // Checks just the names after colons, as in "QLabel:hover", "QLabel:!hover" and
    // "QComboBox::drop-down". Type names, classes and ids are not looked up, and colons inside an
    // attribute's brackets are passed over.
    void selector(int s, int e)
    {
        int brackets = 0;
        for (int i = s; i < e; ++i) {
            const CQssToken& t = T(i);
            if (t.type == CQssToken::LeftBracket) {
                ++brackets;
                continue;
            }
            if (t.type == CQssToken::RightBracket) {
                brackets = std::max(0, brackets - 1);
                continue;
            }
            if (brackets || t.type != CQssToken::Colon)
                continue;
            int j = i + 1;
            const bool two = is(j, CQssToken::Colon) && j < e;
            if (two)
                ++j;
            if (j < e && T(j).type == CQssToken::Delim && m_text[T(j).start] == QLatin1Char('!'))
                ++j;
            // A colon without a plain name after it is left alone. Going back to j - 1 makes the
            // loop's own step land on token j, which may be a bracket that has to be counted.
            if (j >= e || !is(j, CQssToken::Ident) || isCall(j)) {
                i = j - 1;
                continue;
            }
            const QStringView name = textOf(j);
            // A name known to either list passes, whatever the number of colons. The number
            // decides which message is given and which list is searched first for a suggestion.
            if (!CQssNames::isPseudoState(name) && !CQssNames::isSubControl(name)) {
                const QStringList& first = two ? CQssNames::subControls() : CQssNames::pseudoStates();
                const QStringList& second = two ? CQssNames::pseudoStates() : CQssNames::subControls();
                QString near = CQssNames::nearest(name, first);
                if (near.isEmpty())
                    near = CQssNames::nearest(name, second);
                warn(two ? F::UnknownSubControl : F::UnknownPseudoState, j, near);
            }
            i = j;
        }
    }

    // Checks the tokens from s up to e as "name: value"; an empty range is fine, as between two
    // semicolons. The colon is found by run() and has to be the second token, so both "color red"
    // and "color red: blue" are reported as lacking one after the name.
    void declaration(int s, int e, int colon)
    {
        if (s >= e)
            return;
        if (!is(s, CQssToken::Ident) || isCall(s)) {
            add(F::Error, F::ExpectedProperty, T(s).start, T(s).length);
            return;
        }
        if (colon < s || colon >= e || colon != s + 1) {
            add(F::Warning, F::MissingColon, T(s).start, T(e - 1).end() - T(s).start);
            return;
        }
        const QStringView property = textOf(s);
        if (!CQssNames::isProperty(property)) {
            QString near = CQssNames::nearest(property, CQssNames::properties());
            if (near.isEmpty())
                near = CQssNames::nearest(property, CQssNames::styleHints());
            warn(F::UnknownProperty, s, near);
        }
        // The value is checked even when the property is unknown, so both mistakes show up at
        // once.
        value(property, colon + 1, e);
    }

    void value(QStringView property, int s, int e)
    {
        // A closing "!important" is cut off first, or a colour property would report "important"
        // as a bad colour name.
        if (e - s >= 2 && is(e - 1, CQssToken::Ident) && textOf(e - 1).compare(QLatin1String("important"), Qt::CaseInsensitive) == 0
            && T(e - 2).type == CQssToken::Delim && m_text[T(e - 2).start] == QLatin1Char('!'))
            e -= 2;
        // A qproperty- value may be meant for a property of any type, so its numbers and plain
        // names are not judged. Hash colours and calls still are.
        const bool qproperty = property.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive);
        const ValueKind kind = qproperty ? ValueKind::Other : valueKind(property);
        for (int i = s; i < e; ++i) {
            const CQssToken& t = T(i);
            switch (t.type) {
            case CQssToken::Number:
                if (!qproperty)
                    unit(i);
                break;
            case CQssToken::Hash:
                if (!CQssColor::parse(textOf(i)).isValid())
                    badColor(i);
                break;
            case CQssToken::Ident:
                if (isCall(i)) {
                    // Jumps to the closing parenthesis, so the arguments are not read again as
                    // plain values. For an unclosed call the index becomes e and the loop ends.
                    i = function(i, e, kind);
                    break;
                }
                if (kind == ValueKind::Color && !isColorIdent(textOf(i)))
                    badColor(i);
                else if (kind == ValueKind::Border && !isColorIdent(textOf(i))
                         && !isOneOf(textOf(i), { "none", "solid", "dashed", "dotted", "double", "groove",
                                                 "ridge", "inset", "outset", "dot-dash", "dot-dot-dash",
                                                 "hidden" }))
                    badColor(i);
                break;
            default:
                if (kind == ValueKind::Color && t.type == CQssToken::String)
                    badColor(i);
                break;
            }
            if (kind == ValueKind::Color && t.type == CQssToken::Number)
                badColor(i);
        }
    }

    // the swatches read colours too: one answer for both
    static bool isColorIdent(QStringView name)
    {
        return CQssColor::parse(name).notation() == CQssColor::Name;
    }

    void badColor(int i)
    {
        // Stays empty when there is nothing to propose. A number is tried with "#" in front: "123"
        // leads to "#123", while "12px" gives no colour and so no suggestion.
        QString near;
        if (T(i).type == CQssToken::Ident)
            near = CQssNames::nearest(textOf(i), CQssNames::colorNames());
        else if (T(i).type == CQssToken::Number && QColor::isValidColor(QLatin1Char('#') + textOf(i).toString()))
            near = QLatin1Char('#') + textOf(i).toString(); // "000000" lacks its "#"
        warn(F::BadColor, i, near);
    }

    void unit(int i)
    {
        // Splits the token after its sign, digits and dots: "10xp" leaves "xp", which is reported,
        // and "50%" leaves "%", which passes. "3em" also starts with an e after the digits, but
        // the "m" keeps it out of the exponent test, and it is then found in units().
        const QStringView number = textOf(i);
        int u = 0;
        while (u < number.size() && (number[u] == QLatin1Char('+') || number[u] == QLatin1Char('-')
                                     || number[u] == QLatin1Char('.') || (number[u] >= QLatin1Char('0') && number[u] <= QLatin1Char('9'))))
            ++u;
        const QStringView unitText = number.mid(u);
        if (unitText.isEmpty() || unitText == QLatin1String("%"))
            return;
        // "1e3": Qt reads a length without a unit it knows as a plain number
        if (unitText.size() > 1 && (unitText[0] == QLatin1Char('e') || unitText[0] == QLatin1Char('E'))
            && std::all_of(unitText.begin() + 1, unitText.end(),
                           [](QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }))
            return;
        for (const QString& known : units()) {
            if (unitText.compare(known, Qt::CaseInsensitive) == 0)
                return;
        }
        warn(F::BadUnit, i, CQssNames::nearest(unitText, units()));
    }

    // checks a call; returns the sig index of its ")"
    int function(int i, int e, ValueKind kind)
    {
        // The name is at i and its "(" at i + 1, which isCall() has established, so the arguments
        // start at i + 2.
        const int close = closing(i + 1, e);
        if (close >= e)
            return close; // the unclosed "(" is the mistake
        const QStringView name = textOf(i);
        if (name.compare(QLatin1String("url"), Qt::CaseInsensitive) == 0)
            return close;
        for (int g = 0; g < 3; ++g) {
            if (name.compare(functionNames().at(g), Qt::CaseInsensitive) == 0) {
                gradient(g, i + 2, close);
                return close;
            }
        }
        if (isOneOf(name, { "rgb", "rgba", "hsv", "hsva", "hsl", "hsla" })) {
            // as Qt reads it: lower-case name, three or four numbers in range
            const QStringView call = m_text.mid(T(i).start, T(close).end() - T(i).start);
            // The name matched without regard to case, but the parser wants lower case, so "RGB(1,
            // 2, 3)" is reported although its numbers are in range. The finding covers the whole
            // call.
            if (!CQssColor::parse(call).isValid())
                add(F::Warning, F::BadColor, T(i).start, T(close).end() - T(i).start, call.toString());
            return close;
        }
        if (name.compare(QLatin1String("palette"), Qt::CaseInsensitive) == 0)
            return close;
        // An unfamiliar name is reported if it resembles a known one or stands where a colour is
        // required. Elsewhere it passes without a finding.
        const QString near = CQssNames::nearest(name, functionNames());
        if (!near.isEmpty() || kind == ValueKind::Color)
            warn(F::UnknownFunction, i, near);
        return close;
    }

    // Qt's scanner reads a sign as a token of its own
    bool negativeNumber(int i, int e) const
    {
        // The sign and the number have to touch. "-0" does not count as negative, and neither does
        // a number with a unit, since its text does not convert as a whole.
        if (i + 1 >= e || !is(i, CQssToken::Delim) || textOf(i) != QLatin1String("-") || !adjacent(i)
            || !is(i + 1, CQssToken::Number))
            return false;
        bool ok = false;
        const double value = textOf(i + 1).toString().toDouble(&ok);
        return ok && value != 0;
    }

    // Checks the arguments between the parentheses of a gradient call; g selects its keys. Nested
    // calls are passed over by depth, so the numbers in "stop:0 rgba(1, 2, 3, 4)" are not taken
    // for arguments of the gradient.
    void gradient(int g, int s, int e)
    {
        int depth = 0;
        for (int i = s; i < e; ++i) {
            const CQssToken& t = T(i);
            if (t.type == CQssToken::LeftParen)
                ++depth;
            else if (t.type == CQssToken::RightParen)
                --depth;
            if (depth)
                continue;
            if (t.type == CQssToken::Number) {
                unit(i);
                continue;
            }
            if (t.type != CQssToken::Ident || !is(i + 1, CQssToken::Colon) || i + 1 >= e)
                continue;
            const QStringView key = textOf(i);
            if (!gradientKeys(g).contains(key.toString(), Qt::CaseInsensitive)) {
                warn(F::UnknownGradientKey, i, CQssNames::nearest(key, gradientKeys(g)));
                continue;
            }
            if (g == 1 && key == QLatin1String("radius") && negativeNumber(i + 2, e)) {
                // The finding spans the sign and the number, two tokens, so that its text reads
                // "-5" and not just "-".
                const int from = T(i + 2).start;
                const int length = T(i + 3).end() - from;
                add(F::Warning, F::NegativeRadius, from, length, m_text.mid(from, length).toString(), QString());
                continue;
            }
            if (key.compare(QLatin1String("stop"), Qt::CaseInsensitive) != 0)
                continue;
            // "stop: position colour"
            const int colour = i + 3;
            // With "stop" at i, the colon is at i + 1, the position at i + 2 and the colour at i +
            // 3. In "stop:0 red" that is "red". Without a number for the position the colour's
            // place is not certain, and nothing is checked.
            if (colour >= e || !is(i + 2, CQssToken::Number))
                continue;
            if (is(colour, CQssToken::Hash)) {
                if (!CQssColor::parse(textOf(colour)).isValid())
                    badColor(colour);
            } else if (is(colour, CQssToken::Ident) && !isCall(colour)) {
                if (!isColorIdent(textOf(colour)))
                    badColor(colour);
            }
        }
    }

    QStringView m_text;
    QVector<CQssToken> m_tk;
    CQssToken m_tail;
    QVector<CQssFinding>& m_out;
    bool m_unclosed = false; // an unclosed comment or string hides whatever followed it
    QVector<int> m_sig;
    // Filled by the first lineOf() call; empty until then.
    QVector<int> m_lineStarts;
    bool m_sheet = false;
};

} // namespace

CQssChecker::CQssChecker(const QString& text)
{
    // The same tokens serve the analysis, the crash search and the acceptance test, so all three
    // judge one reading of the text.
    const QVector<CQssToken> tokens =
        CQssTokenizer::tokenize(text, CQssTokenizer::Normal, nullptr, CQssTokenizer::QtScanner);
    Analysis analysis(text, tokens, &m_findings);
    analysis.run();

    // These stay errors whether or not the text is accepted, which is why crashesQt() is asked
    // before a finding is downgraded or counted as the reason for a rejection.
    const QVector<CQssQtReader::Crash> crashes = CQssQtReader::gradientCrashes(text, tokens);
    for (const CQssQtReader::Crash& c : crashes) {
        F f;
        f.severity = F::Error;
        f.id = c.stopWithoutColor ? F::GradientStopWithoutColor : F::GradientKeyWithoutValue;
        f.start = c.start;
        f.length = c.length;
        f.subject = c.key;
        m_findings.append(f);
    }
    m_crashes = !crashes.isEmpty();

    int failAt = -1;
    m_rejected = !CQssQtReader::accepts(text, tokens, &failAt);
    if (!m_rejected) {
        // Qt reads the text after all (it recovers, or takes it as bare
        // declarations): what would be an error is only something it ignores
        for (F& f : m_findings) {
            if (!f.crashesQt())
                f.severity = F::Warning;
        }
    } else if (std::none_of(m_findings.cbegin(), m_findings.cend(),
                            [](const F& f) { return f.isError() && !f.crashesQt(); })) {
        F f;
        f.severity = F::Error;
        f.id = F::Unreadable;
        // The analysis found no reason for the rejection, so the reader's own position is used. It
        // is clamped into the text, which also turns the initial -1 into 0.
        f.start = std::max(0, std::min(failAt, int(text.size())));
        const int k = CQssTokenizer::indexAt(tokens, f.start);
        // Marks the rest of the token at that place, but at most 40 characters, and nothing when
        // no token is there.
        f.length = k >= 0 ? std::min(tokens[k].end() - f.start, 40) : 0;
        m_findings.append(f);
    }

    // Findings arrive in order of discovery, with comments and strings first and crashes last. The
    // stable sort brings them into text order and keeps the order of discovery for those that
    // start at the same place.
    std::stable_sort(m_findings.begin(), m_findings.end(),
                     [](const F& a, const F& b) { return a.start < b.start; });
    for (F& f : m_findings) {
        f.line = analysis.lineOf(f.start);
        f.column = f.start - analysis.lineStart(f.line) + 1;
    }
}

int CQssChecker::errorCount() const
{
    return int(std::count_if(m_findings.cbegin(), m_findings.cend(), [](const F& f) { return f.isError(); }));
}

int CQssChecker::warningCount() const
{
    // Whatever is not an error counts as a warning.
    return int(m_findings.size()) - errorCount();
}
