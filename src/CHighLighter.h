// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CHIGHLIGHTER_H
#define CHIGHLIGHTER_H

#include "CLiteralMatcher.h"

#include <QHash>
#include <QRegExp>
#include <QStringList>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

class QTextBlock;
class QTextDocument;

/*!
    Colours QSS text by ordered lists of patterns, each list in one colour;
    a later pattern overwrites the colour of an earlier one, and block
    comments, which may span lines, are painted last.

    The colours are read from the settings of "Corvel" / "Corvel Style Desk",
    group "Highlighter". Patterns that are plain text are all found in one
    pass over the line; only real expressions run through QRegExp.
*/
class CHighlighter : public QSyntaxHighlighter
{
    Q_OBJECT

public:
    explicit CHighlighter(QTextDocument *parent);
    //! As above, with \a fontFamilies in place of the installed font families.
    CHighlighter(QTextDocument *parent, const QStringList &fontFamilies);
    ~CHighlighter() override;

    /*!
        In reference mode every rule runs its own QRegExp search over the
        line, one after the other. It gives the same colours as the normal
        mode, only much slower; it exists to check the normal mode against.
        Changing the mode re-highlights the document.
    */
    void setReferenceMode(bool on);
    bool referenceMode() const { return m_referenceMode; }

    //! The number of single-line rules in force (depends on the installed fonts).
    int ruleCount() const;

    /*!
        The rules are compiled once per process and shared by every
        highlighter built with the same colours and font families; a change
        of either builds them anew. Returns how many times they were built.
    */
    static int rulesBuilt();

    /*!
        Room to lay out after single characters of a block: pairs of the
        character's offset in the block and extra pixels after it. The room
        is letter spacing in the block's layout, never text of the document;
        the editor paints colour swatches in it.
    */
    using SpacingSource = std::function<QVector<QPair<int, int>>(const QTextBlock &)>;
    void setSpacingSource(SpacingSource source) { m_spacingSource = std::move(source); }

protected:
    void highlightBlock(const QString &text) override;

private:
    struct HighlightingRule
    {
        QRegExp pattern;
        QTextCharFormat format;
    };

    struct Expression
    {
        QRegExp pattern;
        int rule;
        int probe;        // index of a string every match contains; -1 = none known
        bool probeAtStart; // every match begins with that string
    };

    struct Rules;
    static std::shared_ptr<const Rules> rulesFor(const QStringList &fontFamilies);
    void highlightReference(const QString &text);
    void highlightFast(const QString &text);
    void applySpacing();

    SpacingSource m_spacingSource;
    std::shared_ptr<const Rules> m_rules;
    bool m_referenceMode = false;
    // own copies: a QRegExp keeps the state of its last match
    std::vector<Expression> m_expressions;
    QRegExp commentStartExpression;
    QRegExp commentEndExpression;

    // per-line scratch
    unsigned m_line = 0;
    std::vector<unsigned> m_groupLine;
    std::vector<int> m_groupEnd;
    std::vector<unsigned> m_probeLine;
    std::vector<std::vector<int>> m_probeStarts;
    std::vector<int> m_owner;           // character -> last rule painting it, -1 = none

    struct CachedLine
    {
        std::vector<int> runs; // start, length, index into the formats; ...
        int state = 0;
    };
    enum { MaxCachedLineLength = 400, MaxCachedLines = 4096 };
    QHash<QString, CachedLine> m_lineCache[2]; // by text; [1]: the line begins inside a comment
};

#endif // CHIGHLIGHTER_H
