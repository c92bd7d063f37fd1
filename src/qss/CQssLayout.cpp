// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssLayout.h"

#include "CQssTokenizer.h"

#include <QVector>

#include <algorithm>

namespace {

// What a character of the text is to the transforms: free text may be split
// and squeezed, the rest is kept as it is.
enum CharClass : char {
    Free = 0,
    Kept = 1,     // inside a string or url(), or an escaped character
    InComment = 2
};

// @p openEnds, when given, marks where nothing may be appended: the end of
// every string, url() or comment that is not closed, and of a lone backslash
QByteArray classify(const QString& text, QByteArray* openEnds = nullptr)
{
    QByteArray classes(text.size(), Free);
    char* c = classes.data();
    if (openEnds)
        *openEnds = QByteArray(text.size() + 1, 0);
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    for (const CQssToken& t : tokens) {
        if (t.unterminated && openEnds)
            (*openEnds)[t.end()] = 1;
        switch (t.type) {
        case CQssToken::Comment:
            std::fill(c + t.start, c + t.end(), char(InComment));
            break;
        case CQssToken::String:
        case CQssToken::Url:
            std::fill(c + t.start, c + t.end(), char(Kept));
            break;
        case CQssToken::Ident:
        case CQssToken::Hash:
        case CQssToken::AtKeyword:
        case CQssToken::Number:
            // a backslash inside a name always starts an escape ("a\}b", "a\ b")
            for (int i = t.start; i < t.end(); ++i) {
                if (text.at(i) == QLatin1Char('\\') && i + 1 < t.end()) {
                    c[i] = c[i + 1] = Kept;
                    ++i;
                }
            }
            break;
        case CQssToken::Delim:
            // a lone backslash: a line break after it stays, or the two would
            // become an escape, and so would a ";" put right after it
            if (text.at(t.start) == QLatin1Char('\\')) {
                if (t.end() < text.size())
                    c[t.end()] = Kept;
                if (openEnds)
                    (*openEnds)[t.end()] = 1;
            }
            break;
        default:
            break;
        }
    }
    return classes;
}

inline bool isLineBreak(QChar ch)
{
    switch (ch.unicode()) {
    case '\n': case '\r': case '\f': case '\v': case 0x85: case 0x2028: case 0x2029:
        return true;
    default:
        return false;
    }
}

struct Range
{
    int begin = 0;
    int end = 0;
    bool isEmpty() const { return begin >= end; }
};

class Layouter
{
public:
    explicit Layouter(const QString& text) : s(text), classes(classify(text, &openEnds)) {}

    QString run()
    {
        analyAllStyleText({ 0, int(s.size()) });
        return out;
    }

private:
    bool freeAt(int i) const { return classes.at(i) == Free; }
    bool trimmableAt(int i) const { return freeAt(i) && s.at(i).isSpace(); }

    Range leftTrimmed(Range r) const
    {
        while (r.begin < r.end && trimmableAt(r.begin))
            ++r.begin;
        return r;
    }
    Range trimmed(Range r) const
    {
        r = leftTrimmed(r);
        while (r.end > r.begin && trimmableAt(r.end - 1))
            --r.end;
        return r;
    }
    QString str(Range r) const { return s.mid(r.begin, r.end - r.begin); }

    // a split that keeps empty parts, at free occurrences of @p sep only
    QVector<Range> split(Range r, QChar sep) const
    {
        QVector<Range> parts;
        int start = r.begin;
        for (int i = r.begin; i < r.end; ++i) {
            if (s.at(i) == sep && freeAt(i)) {
                parts.append({ start, i });
                start = i + 1;
            }
        }
        parts.append({ start, r.end });
        return parts;
    }

    // nothing but comments (and the white space around them)
    bool onlyComments(Range r) const
    {
        bool comment = false;
        for (int i = r.begin; i < r.end; ++i) {
            if (classes.at(i) == InComment)
                comment = true;
            else if (!trimmableAt(i))
                return false;
        }
        return comment;
    }

    // one line, or several, as a paragraph appended to a plain text editor
    void append(const QString& unit)
    {
        if (out.isEmpty()) {
            out = unit;
        } else {
            out += QLatin1Char('\n');
            out += unit;
        }
    }

    void analyAllStyleText(Range all)
    {
        const QVector<Range> parts = split(all, QLatin1Char('}'));
        if (parts.size() == 1) {
            analyKeyValue(all);
            return;
        }

        for (int i = 0; i + 1 < parts.size(); ++i) {
            const Range part = leftTrimmed(parts.at(i));
            // "}}" closes a nested block (@media); the brace stays
            if (part.isEmpty())
                append(QStringLiteral("}"));
            else
                analyOneWidget(part);
        }

        // what follows the last rule is kept once, as it stands
        const Range tail = trimmed(parts.last());
        if (!tail.isEmpty())
            append(str(tail));
    }

    // @p rule starts with its selector and ends before its closing brace
    void analyOneWidget(Range rule)
    {
        const QVector<Range> parts = split(rule, QLatin1Char('{'));
        if (parts.size() == 1) {
            append(str(rule) + QLatin1Char('}'));
            return;
        }

        bool header = false;
        for (int i = 0; i + 1 < parts.size(); ++i) {
            if (parts.at(i).isEmpty())
                continue;
            const Range selector = leftTrimmed(parts.at(i));
            // an empty selector gives no header line; "{ {" would lose its
            // braces one saving at a time, so they go at once
            if (!header && selector.isEmpty())
                continue;
            append(str(selector) + QLatin1Char('{'));
            header = true;
        }

        const Range body = trimmed(parts.last());
        if (!body.isEmpty())
            analyKeyValue(body);
        append(QStringLiteral("}"));
    }

    void analyKeyValue(Range declarations)
    {
        const QVector<Range> parts = split(declarations, QLatin1Char(';'));
        QString text;

        for (int i = 0; i < parts.size(); ++i) {
            const Range part = parts.at(i);
            if (part.isEmpty())
                continue;
            const Range t = trimmed(part);
            // white space before the first ";"s is gone once saved; skipping
            // it now makes the second opening lay out like the first
            if (text.isEmpty() && t.isEmpty() && parts.size() > 1)
                continue;

            text += QLatin1String("    ");
            text += str(t);
            if (parts.size() == 1)
                break;
            if (i + 1 < parts.size() && parts.at(i + 1).isEmpty()) {
                text += QLatin1Char(';');
            } else if (i + 1 == parts.size() && (onlyComments(t) || openEnds.at(t.end))) {
                // a comment closing the block needs no ";" of its own, and
                // an unclosed string or comment would swallow it
            } else {
                text += QLatin1String(";\n");
            }
        }

        append(text);
    }

    const QString& s;
    QByteArray openEnds;
    const QByteArray classes;
    QString out;
};

} // namespace

QString CQssLayout::layOut(const QString& style)
{
    return Layouter(style).run();
}

QString CQssLayout::flatten(const QString& text)
{
    const QByteArray classes = classify(text);
    const int n = int(text.size());
    QString out;
    out.reserve(n);
    bool pendingSpace = false;

    int i = 0;
    while (i < n) {
        const QChar ch = text.at(i);
        const char cls = classes.at(i);
        if (cls == Free && ch.isSpace()) {
            pendingSpace = !out.isEmpty();
            ++i;
            continue;
        }
        if (pendingSpace) {
            out += QLatin1Char(' ');
            pendingSpace = false;
        }
        if (cls == InComment && ch.isSpace()) {
            // a comment keeps its spacing, but not its line breaks
            int j = i;
            bool breaks = false;
            while (j < n && classes.at(j) == InComment && text.at(j).isSpace()) {
                breaks = breaks || isLineBreak(text.at(j));
                ++j;
            }
            if (breaks)
                out += QLatin1Char(' ');
            else
                out += QStringView(text).mid(i, j - i);
            i = j;
            continue;
        }
        out += ch;
        ++i;
    }
    return out;
}
