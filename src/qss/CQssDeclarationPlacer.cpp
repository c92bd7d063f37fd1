// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssDeclarationPlacer.h"

#include "CQssTokenizer.h"

#include <QVector>

#include <algorithm>

namespace {

using Declaration = CQssDeclarationPlacer::Declaration;
using Placement = CQssDeclarationPlacer::Placement;

// Works out the offset at which a new declaration can go into a style sheet and the text that has
// to surround it. Both public functions start with parse(), which makes one pass over the tokens
// and records blocks, their declarations and the statements outside them as offsets into the text.
// place() then chooses a target: inBody() handles a caret in a rule or among bare declarations,
// endOfRule() a caret elsewhere, and both can end in afterDeclaration(). The text itself is not
// changed and nothing is kept between calls, so a result fits only the text it was computed from.
const QString kIndent = QStringLiteral("    ");

struct Statement
{
    Declaration declaration;
    bool atRule = false; // "@import ...;" and the like
};

struct Block
{
    int open = -1;
    int close = -1;       // the "}", or the text's length when it is missing
    bool rule = true;     // false for "@media ... { }" and other at-rule blocks
    int lastContent = -1; // end of the last token of the body other than white space
    QVector<Declaration> declarations;
};

struct Sheet
{
    QVector<CQssToken> tokens;
    QVector<Block> blocks; // in the order of their "{"
    QVector<Statement> topLevel;
};

bool hasLineBreak(QStringView text, const CQssToken &token)
{
    const QStringView part = text.mid(token.start, token.length);
    return part.contains(QLatin1Char('\n')) || part.contains(QLatin1Char('\r'))
           || part.contains(QLatin1Char('\f'));
}

Sheet parse(QStringView text)
{
    Sheet sheet;
    sheet.tokens = CQssTokenizer::tokenize(text);
    QVector<int> open;

    // The statement being read. segmentStart is -1 until a token other than white space or a
    // comment comes, and segmentEnd follows the last such token. In "a: b ;" start is 0, colon 1
    // and segmentEnd 4, while the finished declaration ends at 6, after its ";".
    int segmentStart = -1;
    int segmentEnd = -1;
    int segmentColon = -1;
    CQssToken::Type segmentFirst = CQssToken::Delim;
    const auto reset = [&] {
        segmentStart = segmentEnd = segmentColon = -1;
    };
    const auto touch = [&](int end) {
        if (!open.isEmpty())
            sheet.blocks[open.last()].lastContent = end;
    };
    // Files the statement under the innermost open block, so at a "}" it has to run before that
    // block is taken off the stack.
    const auto addStatement = [&](int end, bool terminated) {
        Declaration declaration;
        declaration.start = segmentStart;
        declaration.end = end;
        declaration.terminated = terminated;
        declaration.colon = segmentColon;
        if (open.isEmpty())
            sheet.topLevel.append({declaration, segmentFirst == CQssToken::AtKeyword});
        else
            sheet.blocks[open.last()].declarations.append(declaration);
    };

    for (const CQssToken &token : qAsConst(sheet.tokens)) {
        switch (token.type) {
        case CQssToken::Whitespace:
            break;
        case CQssToken::Comment:
            touch(token.end());
            break;
        case CQssToken::LeftBrace: {
            touch(token.end());
            Block block;
            block.open = token.start;
            block.lastContent = token.end();
            // reset() leaves segmentFirst alone, so its value counts only while segmentStart is
            // set. A "{" with nothing before it opens an ordinary rule.
            block.rule = !(segmentStart >= 0 && segmentFirst == CQssToken::AtKeyword);
            sheet.blocks.append(block);
            open.append(sheet.blocks.size() - 1);
            reset();
            break;
        }
        case CQssToken::RightBrace:
            if (open.isEmpty()) { // a stray "}" ends whatever stood before it
                reset();
                break;
            }
            if (segmentStart >= 0)
                addStatement(segmentEnd, false);
            sheet.blocks[open.last()].close = token.start;
            open.removeLast();
            // After removeLast() this reaches the enclosing block, whose content now extends past
            // the nested "}".
            touch(token.end());
            reset();
            break;
        case CQssToken::Semicolon:
            if (segmentStart >= 0)
                addStatement(token.end(), true);
            touch(token.end());
            reset();
            break;
        default:
            if (segmentStart < 0) {
                segmentStart = token.start;
                segmentFirst = token.type;
            }
            // Only the first colon separates property and value; later ones belong to the value.
            if (token.type == CQssToken::Colon && segmentColon < 0)
                segmentColon = token.start;
            segmentEnd = token.end();
            touch(token.end());
            break;
        }
    }
    if (segmentStart >= 0)
        addStatement(segmentEnd, false);
    // A real "}" lies at text.size() - 1 at most, so a close equal to the length marks a missing
    // brace. place() relies on this.
    for (int index : qAsConst(open))
        sheet.blocks[index].close = int(text.size());
    return sheet;
}

int lineStart(QStringView text, int position)
{
    while (position > 0 && text.at(position - 1) != QLatin1Char('\n'))
        --position;
    return position;
}

int lineEnd(QStringView text, int position)
{
    while (position < text.size() && text.at(position) != QLatin1Char('\n'))
        ++position;
    return position;
}

// the white space that a line begins with, when @p position is the first
// thing on its line
QString leadingSpace(QStringView text, int position)
{
    const int start = lineStart(text, position);
    const QStringView lead = text.mid(start, position - start);
    for (const QChar ch : lead) {
        if (ch != QLatin1Char(' ') && ch != QLatin1Char('\t'))
            return QString();
    }
    return lead.toString();
}

// An empty lead means either that the declaration starts its line without indentation or that
// other text precedes it, as in "a{b:c". Both get the default indent.
QString indentFor(QStringView text, int declarationStart)
{
    const QString lead = leadingSpace(text, declarationStart);
    return lead.isEmpty() ? kIndent : lead;
}

// As the tool bar always did: on a line holding more than four characters
// the declaration starts a new indented line.
QString lineBreakFor(QStringView text, int position)
{
    return lineEnd(text, position) - lineStart(text, position) > 4 ? QStringLiteral("\n") + kIndent
                                                                   : QString();
}

// Without a ";" the new text starts with one, directly behind the last token of @p d; otherwise
// the two declarations would run together.
Placement afterDeclaration(const Sheet &sheet, QStringView text, const Declaration &d,
                           CQssDeclarationPlacer::Kind kind, int ruleOpen)
{
    Placement placement;
    placement.kind = kind;
    placement.ruleOpen = ruleOpen;
    placement.position = d.end;
    if (!d.terminated) {
        placement.before = QStringLiteral(";");
    } else {
        // a comment after the declaration on its line stays with it
        int i = int(std::lower_bound(sheet.tokens.cbegin(), sheet.tokens.cend(), d.end,
                                     [](const CQssToken &t, int p) { return t.start < p; })
                    - sheet.tokens.cbegin());
        // Stays -1 until a comment is found; with several comments on the line the last one
        // counts.
        int commentEnd = -1;
        for (; i < sheet.tokens.size(); ++i) {
            const CQssToken &t = sheet.tokens.at(i);
            if (t.type == CQssToken::Whitespace && !hasLineBreak(text, t))
                continue;
            if (t.type == CQssToken::Comment && !t.unterminated && !hasLineBreak(text, t)) {
                commentEnd = t.end();
                continue;
            }
            break;
        }
        const bool lineEnds = i == sheet.tokens.size() || sheet.tokens.at(i).type == CQssToken::Whitespace;
        if (lineEnds && commentEnd >= 0)
            placement.position = commentEnd;
    }
    placement.before += QStringLiteral("\n") + indentFor(text, d.start);
    return placement;
}

// a body (or the top level of a sheet of bare declarations) that holds the caret
Placement inBody(const Sheet &sheet, QStringView text, const QVector<Declaration> &declarations,
                 int bodyEnd, int caret, int ruleOpen)
{
    for (const Declaration &d : declarations) {
        // The start is excluded, so a caret right before a declaration inserts in front of it. A
        // caret right after a ";" is free, but without a ";" the declaration reaches to the end of
        // the body, since text added there would continue its value.
        const bool inside = d.start < caret && (caret < d.end || (!d.terminated && caret <= bodyEnd));
        if (inside)
            return afterDeclaration(sheet, text, d, CQssDeclarationPlacer::AfterDeclaration, ruleOpen);
    }
    Placement placement;
    placement.kind = CQssDeclarationPlacer::AtCaret;
    placement.ruleOpen = ruleOpen;
    placement.position = caret;
    const int index = CQssTokenizer::indexAt(sheet.tokens, caret);
    if (index >= 0) {
        const CQssToken &t = sheet.tokens.at(index);
        // A caret at the token's first character stays in front of it; further in, the position
        // moves behind the token so that it is not split.
        if (t.isOpaque() && t.start < caret)
            placement.position = t.end();
    }
    placement.before = lineBreakFor(text, placement.position);
    // at the start of a line's text the declaration takes the line, and the text moves down
    const QString lead = leadingSpace(text, placement.position);
    // With "    c:d" and the caret at 4, a break before would leave a line of blanks behind.
    // Instead the new declaration uses the existing indentation, and "\n    " after it restores
    // the indentation for c:d.
    if (!placement.before.isEmpty() && !lead.isEmpty()
        && placement.position < lineEnd(text, placement.position)) {
        placement.before.clear();
        placement.after = QStringLiteral("\n") + lead;
    }
    return placement;
}

Placement endOfRule(const Sheet &sheet, QStringView text, const Block &block)
{
    if (!block.declarations.isEmpty()) {
        const Declaration &last = block.declarations.last();
        // When a comment or a nested block follows a terminated last declaration, the new one goes
        // behind that content instead. An unterminated one is handled here in either case because
        // it needs its ";" first.
        if (!last.terminated || last.end >= block.lastContent)
            return afterDeclaration(sheet, text, last, CQssDeclarationPlacer::EndOfRule, block.open);
    }
    Placement placement;
    placement.kind = CQssDeclarationPlacer::EndOfRule;
    placement.ruleOpen = block.open;
    placement.position = block.lastContent;
    // white space up to the "}"; an empty line in it (as a new rule has) takes the declaration
    const QStringView space = text.mid(block.lastContent, block.close - block.lastContent);
    const int first = int(space.indexOf(QLatin1Char('\n')));
    const int second = first >= 0 ? int(space.indexOf(QLatin1Char('\n'), first + 1)) : -1;
    // For "a{\n\n}" first is 0 and second 1, so the position is 3 and four spaces are added.
    // Blanks already on the line are counted: two of them leave two to add. The limit also keeps
    // that count from going negative.
    if (second >= 0 && second - first - 1 <= kIndent.size()) {
        const int blankLength = second - first - 1;
        placement.position = block.lastContent + second;
        placement.before = QString(kIndent.size() - blankLength, QLatin1Char(' '));
        return placement;
    }
    QString lead;
    // leadingSpace() would give nothing here, as the selector usually stands between the
    // indentation and the "{". A rule indented by two spaces gets its declaration at six.
    const int headStart = lineStart(text, block.open);
    for (int i = headStart; i < block.open && (text.at(i) == QLatin1Char(' ') || text.at(i) == QLatin1Char('\t')); ++i)
        lead += text.at(i);
    placement.before = QStringLiteral("\n") + lead + kIndent;
    return placement;
}

} // namespace

CQssDeclarationPlacer::Placement CQssDeclarationPlacer::place(QStringView text, int caret,
                                                              const QString &selector)
{
    const int length = int(text.size());
    caret = qBound(0, caret, length);
    const Sheet sheet = parse(text);

    // the innermost block whose body holds the caret
    int inner = -1;
    // Blocks are in the order of their "{", so the last one that matches is the innermost. A caret
    // right after "{" or right before "}" counts as inside.
    for (int i = 0; i < sheet.blocks.size(); ++i) {
        const Block &b = sheet.blocks.at(i);
        if (b.open < caret && caret <= b.close)
            inner = i;
    }
    // A caret directly in an at-rule block such as "@media" is not in a rule, so it goes on to the
    // search for the nearest one.
    if (inner >= 0 && sheet.blocks.at(inner).rule) {
        const Block &b = sheet.blocks.at(inner);
        return inBody(sheet, text, b.declarations, b.close, caret, b.open);
    }

    // outside every rule: the nearest rule that ends before the caret, else the first
    int target = -1;
    int first = -1;
    for (int i = 0; i < sheet.blocks.size(); ++i) {
        const Block &b = sheet.blocks.at(i);
        if (!b.rule)
            continue;
        if (first < 0)
            first = i;
        // The rule has to be closed and its "}" has to lie wholly before the caret; the largest
        // close is then the nearest.
        if (b.close < length && b.close + 1 <= caret && (target < 0 || b.close > sheet.blocks.at(target).close))
            target = i;
    }
    if (target < 0)
        target = first;
    if (target >= 0)
        return endOfRule(sheet, text, sheet.blocks.at(target));

    // no rule: bare declarations are the widget's own, so the new one joins them
    QVector<Declaration> bare;
    // Statements such as "@import" are left out, so they are not taken for declarations to insert
    // after.
    for (const Statement &statement : sheet.topLevel) {
        if (!statement.atRule)
            bare.append(statement.declaration);
    }
    if (!bare.isEmpty() || selector.isEmpty())
        return inBody(sheet, text, bare, length, caret, -1);

    Placement placement;
    // ruleOpen keeps its -1, because the "{" of the new rule is not in the text yet.
    placement.kind = NewRule;
    const bool endsInComment = !sheet.tokens.isEmpty() && sheet.tokens.last().type == CQssToken::Comment
                               && sheet.tokens.last().unterminated;
    if (endsInComment) {
        // text after an unclosed comment would be comment too
        placement.position = 0;
        placement.before = selector + QStringLiteral("{\n") + kIndent;
        placement.after = QStringLiteral("\n}\n");
    } else {
        placement.position = length;
        // The line break is added only when the text is not empty and does not already end in one.
        placement.before = (length > 0 && text.at(length - 1) != QLatin1Char('\n') ? QStringLiteral("\n") : QString())
                           + selector + QStringLiteral("{\n") + kIndent;
        placement.after = QStringLiteral("\n}");
    }
    return placement;
}

// Unlike in inBody(), both ends count as inside. In "b:c;d:e" the caret 4 touches both
// declarations, and the first one is returned. If none holds the caret, the result has start -1
// and isValid() is false.
CQssDeclarationPlacer::Declaration CQssDeclarationPlacer::declarationAt(QStringView text, int caret)
{
    const Sheet sheet = parse(text);
    const auto holds = [caret](const Declaration &d) { return d.start <= caret && caret <= d.end; };
    for (const Block &b : sheet.blocks) {
        if (!b.rule || caret <= b.open || caret > b.close)
            continue;
        for (const Declaration &d : b.declarations) {
            if (holds(d))
                return d;
        }
    }
    for (const Statement &statement : sheet.topLevel) {
        if (!statement.atRule && holds(statement.declaration))
            return statement.declaration;
    }
    return Declaration();
}
