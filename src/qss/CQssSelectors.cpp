// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssSelectors.h"

#include "CQssTokenizer.h"

namespace {

// Calls @p selector for every selector text of every rule header: its tokens
// from @p first to @p last (exclusive), trivia at both ends included.
template <typename F>
void forEachSelector(const QVector<CQssToken>& tokens, F selector)
{
    // Depth counts open braces, so only text outside a body is read as a header. For "A, B { }"
    // the tokens are A, comma, space, B, space, brace, and the callback gets (0, 1) and then (2,
    // 5). Header text after the last separator that no "{" follows is not reported.
    int depth = 0;
    int start = 0;
    for (int i = 0; i < tokens.size(); ++i) {
        const CQssToken& t = tokens.at(i);
        switch (t.type) {
        case CQssToken::LeftBrace:
            if (depth++ == 0)
                selector(start, i);
            break;
        case CQssToken::RightBrace:
            // The test on depth comes first so that a stray "}" outside a rule cannot make it
            // negative. Otherwise the next "{" would no longer be seen at depth 0 and its selector
            // would be lost.
            if (depth > 0 && --depth == 0)
                start = i + 1;
            break;
        case CQssToken::Comma:
            if (depth == 0) {
                selector(start, i);
                start = i + 1;
            }
            break;
        case CQssToken::Semicolon:
            // a stray declaration outside any rule is no selector
            if (depth == 0)
                start = i + 1;
            break;
        default:
            break;
        }
    }
}

QStringView tokenText(const QString& text, const CQssToken& t)
{
    // The result is a view into the caller's string, so it must not outlive that string or survive
    // a change to it.
    return QStringView(text).mid(t.start, t.length);
}

bool isFocus(const QString& text, const CQssToken& t)
{
    return t.type == CQssToken::Ident && tokenText(text, t).compare(QLatin1String("focus"), Qt::CaseInsensitive) == 0;
}

} // namespace

QString CQssSelectors::forceFocus(const QString& text)
{
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    struct Insertion
    {
        // Offset in the original text, not in the growing result.
        int position;
        QString text;
    };
    QList<Insertion> insertions;

    // "QLineEdit:focus { }" becomes "QLineEdit:focus , QLineEdit:!focus { }": the copy gathers the
    // selector with its colon swapped for ":!" and goes in just before the comma or brace that
    // ends it.
    forEachSelector(tokens, [&](int first, int last) {
        bool hasFocus = false;
        QString copy;
        QString never;
        for (int i = first; i < last; ++i) {
            const CQssToken& t = tokens.at(i);
            const bool pseudo = t.type == CQssToken::Colon && i + 1 < last;
            // A second colon in front means "::focus", which names a sub-control and is left
            // alone.
            if (pseudo && isFocus(text, tokens.at(i + 1))
                && !(i > first && tokens.at(i - 1).type == CQssToken::Colon)) {
                hasFocus = true;
                copy += QLatin1String(":!");
                // The name itself is copied by the next pass of the loop, which keeps its original
                // spelling.
                continue;
            }
            if (pseudo && i + 2 < last && tokens.at(i + 1).type == CQssToken::Delim
                && tokenText(text, tokens.at(i + 1)) == QLatin1String("!") && isFocus(text, tokens.at(i + 2))) {
                // "not focused" is never true while every sample is focused
                insertions << Insertion{ tokens.at(i + 2).end(), QStringLiteral(":focus") };
            }
            // Comments stay in the original selector and are not repeated in the copy.
            if (t.type != CQssToken::Comment)
                copy += tokenText(text, t);
        }
        if (hasFocus)
            insertions << Insertion{ last < tokens.size() ? tokens.at(last).start : int(text.size()),
                                     QLatin1String(", ") + copy.trimmed() + QLatin1Char(' ') };
    });

    QString result = text;
    // Working from the back keeps the earlier offsets valid. When two insertions share a position,
    // as for "A:focus:!focus{", it also puts ":focus" ahead of the comma and the copy.
    for (int i = insertions.size() - 1; i >= 0; --i)
        result.insert(insertions.at(i).position, insertions.at(i).text);
    return result;
}

QStringList CQssSelectors::typeSelectors(const QString& text)
{
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    QStringList names;
    forEachSelector(tokens, [&](int first, int last) {
        // Names inside "[...]" are attribute names or values, so they are passed over until the
        // bracket count is back at zero.
        int bracket = 0;
        for (int i = first; i < last; ++i) {
            const CQssToken& t = tokens.at(i);
            if (t.type == CQssToken::LeftBracket)
                ++bracket;
            else if (t.type == CQssToken::RightBracket && bracket > 0)
                --bracket;
            if (t.type != CQssToken::Ident || bracket > 0)
                continue;
            // after ":" or "::" a name is a state or sub-control, after "." a class too
            const CQssToken* before = i > first ? &tokens.at(i - 1) : nullptr;
            // A name after "." is not skipped: ".QPushButton" yields "QPushButton". An "#id" needs
            // no test, since the tokenizer makes it a Hash and not an Ident.
            if (before && before->type == CQssToken::Colon)
                continue;
            if (before && before->type == CQssToken::Delim && tokenText(text, *before) == QLatin1String("!"))
                continue;
            if (before && before->type == CQssToken::AtKeyword)
                continue;
            const QString name = tokenText(text, t).toString();
            // The comparison is case-sensitive, so two spellings of a name that differ in case are
            // both listed.
            if (!names.contains(name))
                names << name;
        }
    });
    return names;
}
