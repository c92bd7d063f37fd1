// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssSwatches.h"

#include <QAbstractScrollArea>

#include "CHighLighter.h"
#include "CQssColor.h"
#include "CQssTextEdit.h"
#include "CQssTokenizer.h"
#include "qtgradientdialog.h"
#include "qtgradientutils.h"

#include <QAbstractTextDocumentLayout>
#include <QColorDialog>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QtMath>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace {

enum Phase : quint8 { StatementStart, AfterIdent, InSelector, InValue };

// a function left open this many lines is taken as unclosed
const int MaxFunctionLines = 100;
// lines scanned on after a one-line edit before the rest is dropped
const int MaxConvergeLines = 50;
// values read, remembered by their text
const int MaxResolvedValues = 4096;

bool isGradientName(QStringView name)
{
    return name.compare(QLatin1String("qlineargradient"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("qradialgradient"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("qconicalgradient"), Qt::CaseInsensitive) == 0;
}

// The text between two document positions, line breaks as "\n". Read from
// the blocks, not through a QTextCursor, which lays out every block it
// visits.
QString documentText(QTextDocument* document, int start, int end)
{
    QString out;
    // With lines "ab" and "cd", the range 1 to 4 gives "b", a line break and "c"; the break takes
    // up one position, so "cd" starts at 3.
    for (QTextBlock b = document->findBlock(start); b.isValid() && b.position() < end; b = b.next()) {
        const QString text = b.text();
        const int from = qMax(0, start - b.position());
        const int to = qMin(int(text.size()), end - b.position());
        if (to > from)
            out += QStringView(text).mid(from, to - from);
        if (end > b.position() + text.size() && b.next().isValid())
            out += QLatin1Char('\n');
    }
    return out;
}

bool stopHasAlpha(const QGradient& gradient)
{
    for (const QGradientStop& stop : gradient.stops()) {
        if (stop.second.alpha() != 255)
            return true;
    }
    return false;
}

} // namespace

CQssSwatches::CQssSwatches(CQssTextEdit* editor)
    : QObject(editor)
    , m_editor(editor)
{
    // Taken now so that the first edit already has a line count to be compared with.
    m_blockCount = editor->document()->blockCount();
    connect(editor->document(), &QTextDocument::contentsChange, this, &CQssSwatches::invalidate);
    editor->viewport()->installEventFilter(this);
    // Without tracking, the viewport gets no move events while no button is held, and the hand
    // cursor would never show.
    editor->viewport()->setMouseTracking(true);
}

CQssSwatches::~CQssSwatches() = default;

void CQssSwatches::attachHighlighter(CHighlighter* highlighter)
{
    m_highlighter = highlighter;
    if (!highlighter)
        return;
    // The highlighter keeps this function and may outlive the swatches; it then gets an empty
    // list.
    QPointer<CQssSwatches> self(this);
    highlighter->setSpacingSource([self](const QTextBlock& block) {
        return self ? self->spacingFor(block) : QVector<QPair<int, int>>();
    });
    // Lines highlighted earlier were laid out without the gaps.
    highlighter->rehighlight();
}

int CQssSwatches::swatchSize() const
{
    // A font height of 20 gives a square of 14 and, with the 4 added by gapWidth(), a gap of 18.
    return qMax(6, qRound(m_editor->fontMetrics().height() * 0.7));
}

int CQssSwatches::gapWidth() const
{
    return swatchSize() + 4;
}

void CQssSwatches::invalidate(int position, int charsRemoved, int charsAdded)
{
    // preparePaint() is re-applying formats, which also signals a change although the text is the
    // same.
    if (m_syncing)
        return;
    QTextDocument* document = m_editor->document();
    // the highlighter marks lines dirty for new formats: the text is the same
    const int revision = document->revision();
    if (revision == m_revision && charsRemoved == charsAdded)
        return;
    m_revision = revision;
    const int blockCount = document->blockCount();
    const bool sameLines = blockCount == m_blockCount;
    m_blockCount = blockCount;

    // A line that was not scanned yet needs no work here, since ensureScanned() reads it when it
    // is asked for.
    const QTextBlock block = document->findBlock(position);
    int from = block.isValid() ? block.blockNumber() : 0;
    if (from < m_blocks.size()) {
        // The short way needs a line that starts with no function open, an edit that ends on that
        // same line, and a scanned line after it to compare with.
        const bool oneLine = sameLines && m_blocks.at(from).start.pending.isEmpty()
            && document->findBlock(position + charsAdded) == block && from + 1 < m_blocks.size();
        // a function still open at the changed line is scanned again from its start
        for (const Pending& p : m_blocks.at(from).start.pending)
            from = qMin(from, p.block);
        if (oneLine) {
            // An edit within one line leaves the lines after it as they
            // were, moved, once a line ends in the state it ended in before.
            // An edit that changes the state a line ends in ("{", a new
            // statement) mostly changes a line or two: scan on until the
            // state is again the one found there before.
            State state = scanBlock(block, m_blocks.at(from).start, from);
            int next = from + 1;
            QTextBlock nextBlock = block.next();
            bool same = false;
            // m_blocks.at(next).start is still the state from before the edit here, as scanBlock()
            // replaces it only in the following step.
            while (next < m_blocks.size() && nextBlock.isValid() && next - from <= MaxConvergeLines) {
                // A function still open rules out a match: the lines kept are not scanned again,
                // so nothing would ever close it.
                if (state.pending.isEmpty() && state == m_blocks.at(next).start) {
                    same = true;
                    break;
                }
                state = scanBlock(nextBlock, state, next);
                ++next;
                nextBlock = nextBlock.next();
            }
            if (same) {
                // Swatches hold document positions, so the kept ones move by the net length:
                // replacing 3 characters by 7 shifts them by 4. An end of -1 marks an open
                // function and stays.
                const int shift = charsAdded - charsRemoved;
                for (int b = next; b < m_blocks.size(); ++b) {
                    for (Swatch& swatch : m_blocks[b].swatches) {
                        swatch.start += shift;
                        if (swatch.end >= 0)
                            swatch.end += shift;
                    }
                }
            } else {
                // No match was found, so the lines from here on are dropped, and a later scan
                // carries on from this state.
                m_blocks.resize(next);
                m_endState = state;
            }
        } else {
            // The state has to be read before the resize removes its line.
            m_endState = m_blocks.at(from).start;
            m_blocks.resize(from);
        }
    }
    // only the lines from the rescan to the change: the next paint lays out
    // again, and so repaints, any other line on screen whose swatches moved;
    // a whole-view update here would repaint every line on each keystroke
    const QTextBlock first = document->findBlockByNumber(from);
    const QTextBlock last = document->findBlock(position + charsAdded);
    if (!first.isValid() || !last.isValid()) {
        m_editor->viewport()->update();
        return;
    }
    const QPointF offset = m_editor->contentOffset();
    const qreal top = m_editor->blockBoundingGeometry(first).translated(offset).top();
    const qreal bottom = m_editor->blockBoundingGeometry(last).translated(offset).bottom();
    // Rounds outwards: from 10.5 to 30.2 the rectangle starts at 10 and is 20 + 1 high, which
    // covers the fraction at both ends.
    m_editor->viewport()->update(QRect(0, qFloor(top), m_editor->viewport()->width(), qCeil(bottom - top) + 1));
}

// Scans the lines up to lastBlock that are still missing. Calling it again costs little, as it
// returns at once when they are there and no function is left open.
void CQssSwatches::ensureScanned(int lastBlock)
{
    QTextDocument* document = m_editor->document();
    lastBlock = qMin(lastBlock, document->blockCount() - 1);
    if (m_blocks.size() > lastBlock && m_endState.pending.isEmpty())
        return;
    QTextBlock block = document->findBlockByNumber(m_blocks.size());
    for (; block.isValid() && m_blocks.size() <= lastBlock; block = block.next())
        m_endState = scanBlock(block, m_blocks.isEmpty() ? State() : m_endState, int(m_blocks.size()));
    // a swatch on screen may wait for a function that closes further down
    const int limit = qMin(document->blockCount() - 1, lastBlock + MaxFunctionLines);
    for (; block.isValid() && !m_endState.pending.isEmpty() && m_blocks.size() <= limit; block = block.next())
        m_endState = scanBlock(block, m_endState, int(m_blocks.size()));
}

// Reads one line from the given start state, stores its swatches under its number and returns the
// state it ends in. The number must be that of a scanned line or the next one after them. The
// state comes by value because callers pass the start of the very entry that is replaced here.
CQssSwatches::State CQssSwatches::scanBlock(const QTextBlock& block, State state, int number)
{
    BlockScan scan;
    scan.start = state;
    if (number == m_blocks.size())
        m_blocks.append(scan);
    else
        m_blocks[number] = scan;

    const QString text = block.text();
    if (state.inComment && !text.contains(QLatin1String("*/"))) {
        // a line inside a comment: nothing on it, nothing changes
        return state;
    }
    const int base = block.position();
    CQssTokenizer::State end = CQssTokenizer::Normal;
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(
        text, state.inComment ? CQssTokenizer::InComment : CQssTokenizer::Normal, &end);
    state.inComment = end == CQssTokenizer::InComment;

    // The oldest open function comes first, so its line alone decides whether to give up waiting.
    if (!state.pending.isEmpty() && state.pending.first().block < number - MaxFunctionLines)
        state.pending.clear();

    // A length of -1 records a function whose end is not known yet; its index lets the closing
    // bracket find it again. A value of known length is read at once and left out if it cannot be
    // read.
    auto addSwatch = [&](Kind kind, int start, int length) {
        Swatch swatch;
        swatch.kind = kind;
        swatch.start = base + start;
        if (length >= 0) {
            swatch.end = swatch.start + length;
            resolve(&swatch);
            if (!swatch.valid)
                return -1;
        }
        m_blocks[number].swatches.append(swatch);
        return int(m_blocks[number].swatches.size()) - 1;
    };
    // Run at "{", "}" and ";". Only the brace depth and the comment state outlive a statement. An
    // open function may have begun on an earlier line, hence the lookup by block and index.
    auto endStatement = [this, &state] {
        state.phase = StatementStart;
        // a function the statement never closed has no swatch
        for (const Pending& p : qAsConst(state.pending)) {
            Swatch& open = m_blocks[p.block].swatches[p.index];
            open.valid = false;
            open.end = -1;
        }
        state.pending.clear();
        state.parenDepth = 0;
        state.stopPhase = 0;
        // nothing of the statement is left, so states compare equal after it
        state.colorProperty = false;
        state.statementIsProperty = false;
    };

    for (int k = 0; k < tokens.size(); ++k) {
        const CQssToken& t = tokens.at(k);
        // Skipped tokens do not reach the reset of stopPhase at the end of the loop, so spaces
        // within "stop: 0 red" do not break the sequence.
        if (t.isTrivia() || t.type == CQssToken::String || t.type == CQssToken::Url) {
            if (t.type != CQssToken::Whitespace && t.type != CQssToken::Comment && state.phase == StatementStart)
                state.phase = InSelector;
            continue;
        }
        const QStringView word = QStringView(text).mid(t.start, t.length);

        // Braces and semicolons are handled before the phases, so they end a statement wherever it
        // stands, even inside an unclosed bracket.
        if (t.type == CQssToken::LeftBrace) {
            ++state.depth;
            endStatement();
            continue;
        }
        if (t.type == CQssToken::RightBrace) {
            // A surplus "}" leaves the depth at 0 instead of spoiling the count for the rules that
            // follow.
            state.depth = qMax(0, state.depth - 1);
            endStatement();
            continue;
        }
        if (t.type == CQssToken::Semicolon) {
            endStatement();
            continue;
        }

        switch (state.phase) {
        case StatementStart:
            if (t.type == CQssToken::Ident) {
                state.phase = AfterIdent;
                state.colorProperty = CQssColor::isColorProperty(word);
                // outside braces "QLabel:hover" is a selector; only a property takes a value
                state.statementIsProperty = state.depth > 0 || state.colorProperty
                    || word.startsWith(QLatin1String("qproperty-"), Qt::CaseInsensitive);
            } else {
                state.phase = InSelector;
            }
            continue;
        case AfterIdent:
            // In "color: red" the colon starts the value. After "QLabel" outside braces it belongs
            // to the selector, and the rest is ignored up to the next brace or semicolon.
            if (t.type == CQssToken::Colon && state.statementIsProperty) {
                state.phase = InValue;
                state.parenDepth = 0;
                state.stopPhase = 0;
                state.pending.clear();
            } else {
                state.phase = InSelector;
            }
            continue;
        case InSelector:
            continue;
        default:
            break;
        }

        // in a value
        const bool inGradient = !state.pending.isEmpty() && state.pending.last().kind == Gradient
            && state.parenDepth == state.pending.last().openDepth + 1;
        if (t.type == CQssToken::LeftParen) {
            ++state.parenDepth;
            continue;
        }
        if (t.type == CQssToken::RightParen) {
            state.parenDepth = qMax(0, state.parenDepth - 1);
            // Back at the depth where the innermost open function began, this bracket is its end.
            // In "rgb(1, 2, 3)" the depth goes from 0 to 1 and back to 0. Only now is the whole
            // text known and can be read.
            if (!state.pending.isEmpty() && state.parenDepth == state.pending.last().openDepth) {
                const Pending p = state.pending.takeLast();
                Swatch& swatch = m_blocks[p.block].swatches[p.index];
                swatch.end = base + t.end();
                resolve(&swatch);
                state.stopPhase = 0;
            }
            continue;
        }
        // The bracket must follow the name directly, without a space.
        const bool isFunction = t.type == CQssToken::Ident && k + 1 < tokens.size()
            && tokens.at(k + 1).type == CQssToken::LeftParen && tokens.at(k + 1).start == t.end();
        if (isFunction) {
            Kind kind = Color;
            bool take = false;
            // A gradient counts only when no recorded function is open, a colour function also
            // directly within a gradient. Other functions get no swatch, but their brackets still
            // raise the depth, which keeps plain names inside them from being taken as colours.
            if (isGradientName(word) && state.pending.isEmpty()) {
                kind = Gradient;
                take = true;
            } else if (CQssColor::isColorFunctionName(word)
                       && (state.pending.isEmpty() || state.pending.last().kind == Gradient)) {
                take = true;
            }
            if (take) {
                Pending p;
                p.kind = kind;
                p.block = number;
                p.index = addSwatch(kind, t.start, -1);
                // The "(" is the next token, so the depth does not include it yet.
                p.openDepth = state.parenDepth;
                state.pending.append(p);
            }
            state.stopPhase = 0;
            continue;
        }
        // Follows "stop", ":" and a number as steps 1, 2 and 3; the name after them is a colour.
        // In "stop:0.5 red" that is "red", while the "x1" of "x1:0" never gets there.
        if (inGradient) {
            if (t.type == CQssToken::Ident && word.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0) {
                state.stopPhase = 1;
                continue;
            }
            if (t.type == CQssToken::Colon && state.stopPhase == 1) {
                state.stopPhase = 2;
                continue;
            }
            if (t.type == CQssToken::Number && state.stopPhase == 2) {
                state.stopPhase = 3;
                continue;
            }
        }
        // Inside a colour function the arguments belong to its own swatch and get none themselves.
        const bool colourAllowed = state.pending.isEmpty() || state.pending.last().kind == Gradient;
        if (t.type == CQssToken::Hash && colourAllowed) {
            addSwatch(Color, t.start, t.length);
        } else if (t.type == CQssToken::Ident) {
            // a bare name is a colour only where a colour is expected
            const bool nameAllowed = (state.pending.isEmpty() && state.parenDepth == 0 && state.colorProperty)
                || (inGradient && state.stopPhase == 3);
            if (nameAllowed)
                addSwatch(Color, t.start, t.length);
        }
        // Any other token breaks the stop sequence, including the colour that completed it.
        state.stopPhase = 0;
    }
    return state;
}

// Reads the swatch's text into a colour or a gradient and sets valid by the result. A swatch
// without an end is invalid.
void CQssSwatches::resolve(Swatch* swatch)
{
    swatch->valid = false;
    if (swatch->end <= swatch->start)
        return;
    const QString text = documentText(m_editor->document(), swatch->start, swatch->end);
    // style sheets repeat their values: read each text once
    QHash<QString, Swatch>& cache = m_resolved[swatch->kind == Color ? 0 : 1];
    const auto hit = cache.constFind(text);
    if (hit != cache.constEnd()) {
        // Only the result is copied: the cached entry still has the positions of the place where
        // the text was first read. Failed reads are remembered too.
        swatch->valid = hit->valid;
        swatch->color = hit->color;
        swatch->gradient = hit->gradient;
        return;
    }
    if (swatch->kind == Color) {
        const CQssColor color = CQssColor::parse(text);
        swatch->valid = color.isValid();
        swatch->color = color.color();
    } else {
        bool ok = false;
        swatch->gradient = QtGradientUtils::gradientFromStyleSheetCode(text, &ok);
        swatch->valid = ok;
    }
    // A full cache is emptied as a whole; the values still in use are simply read again.
    if (cache.size() >= MaxResolvedValues)
        cache.clear();
    cache.insert(text, *swatch);
}

// Returns copies of the readable swatches on these lines, both ends included, after scanning as
// far as needed. Line numbers outside the document are cut to its range.
QVector<CQssSwatches::Swatch> CQssSwatches::swatches(int firstBlock, int lastBlock)
{
    QVector<Swatch> out;
    if (lastBlock < firstBlock)
        return out;
    ensureScanned(lastBlock);
    lastBlock = qMin(lastBlock, int(m_blocks.size()) - 1);
    for (int b = qMax(0, firstBlock); b <= lastBlock; ++b) {
        for (const Swatch& s : m_blocks.at(b).swatches) {
            if (s.valid)
                out.append(s);
        }
    }
    return out;
}

QVector<CQssSwatches::Swatch> CQssSwatches::allSwatches()
{
    // Makes the scan cover the whole document.
    return swatches(0, m_editor->document()->blockCount() - 1);
}

// Lists the character before each swatch with the extra spacing it needs, since letter spacing
// adds its room after a character. In "color: red" the value is at offset 7, so the space at 6 is
// widened. A value at the very start of a line has no character before it and gets no gap.
QVector<QPair<int, int>> CQssSwatches::spacingFor(const QTextBlock& block)
{
    QVector<QPair<int, int>> out;
    if (!block.isValid() || block.document() != m_editor->document())
        return out;
    const int gap = gapWidth();
    for (const Swatch& s : swatches(block.blockNumber(), block.blockNumber())) {
        const int offset = s.start - block.position();
        if (offset > 0)
            out.append(qMakePair(offset - 1, gap));
    }
    return out;
}

void CQssSwatches::preparePaint()
{
    if (!m_highlighter)
        return;
    // the room laid out must match the swatches: a change on one line can
    // move swatches on lines the highlighter did not visit, and zoom changes
    // their size
    QTextBlock block = m_editor->firstVisibleBlock();
    if (!block.isValid())
        return;
    const qreal bottom = m_editor->viewport()->height();
    // blockBoundingGeometry() walks from the top line each time: go down by heights
    QAbstractTextDocumentLayout* layout = m_editor->document()->documentLayout();
    qreal top = m_editor->blockBoundingGeometry(block).translated(m_editor->contentOffset()).top();
    // Collected first and highlighted after the walk, because new spacing can change line heights
    // while they are being added up.
    QVector<QTextBlock> stale;
    while (block.isValid()) {
        if (top > bottom)
            break;
        top += layout->blockBoundingRect(block).height();
        QVector<QPair<int, int>> laidOut;
        if (QTextLayout* layout = block.layout()) {
            // Picks out the gaps among the line's formats: absolute letter spacing on exactly one
            // character, the form that spacingFor() describes.
            for (const QTextLayout::FormatRange& range : layout->formats()) {
                if (range.format.hasProperty(QTextFormat::FontLetterSpacing)
                    && range.format.fontLetterSpacingType() == QFont::AbsoluteSpacing && range.length == 1)
                    laidOut.append(qMakePair(range.start, qRound(range.format.fontLetterSpacing())));
            }
        }
        if (laidOut != spacingFor(block))
            stale.append(block);
        block = block.next();
    }
    if (stale.isEmpty())
        return;
    // Highlighting again signals contentsChange; with the flag set, invalidate() leaves the
    // scanned lines alone.
    m_syncing = true;
    for (const QTextBlock& b : qAsConst(stale))
        m_highlighter->rehighlightBlock(b);
    m_syncing = false;
}

QRect CQssSwatches::swatchRect(const Swatch& swatch) const
{
    const QTextBlock block = m_editor->document()->findBlock(swatch.start);
    if (!block.isValid())
        return QRect();
    return swatchRect(swatch, block, m_editor->blockBoundingGeometry(block).translated(m_editor->contentOffset()).top());
}

// The caller passes the line's top so that a walk over many lines need not work it out each time.
// Hidden lines and lines without a layout give an empty rectangle.
QRect CQssSwatches::swatchRect(const Swatch& swatch, const QTextBlock& block, qreal blockTop) const
{
    if (!block.isVisible() || !block.layout())
        return QRect();
    const int offset = swatch.start - block.position();
    const QTextLine line = block.layout()->lineForTextPosition(offset);
    if (!line.isValid())
        return QRect();
    const qreal x = line.cursorToX(offset) + m_editor->contentOffset().x();
    const qreal top = blockTop + line.y();
    const int size = swatchSize();
    // With a size of 14 and a gap of 18 the square runs from x - 17 up to x - 3, leaving 1 pixel
    // before it and 3 between it and the value. It is centred on the wrapped line that holds the
    // value.
    return QRect(qRound(x) - gapWidth() + 1, qRound(top + (line.height() - size) / 2), size, size);
}

// Calls visit for the readable swatches on visible lines that touch the area, until it returns
// false. The rectangle passed may be empty. visit must not change the text or the scan, as the
// loop holds references into m_blocks.
void CQssSwatches::forVisibleSwatches(const QRect& area, const std::function<bool(const Swatch&, const QRect&)>& visit)
{
    const QTextBlock first = m_editor->firstVisibleBlock();
    if (!first.isValid())
        return;
    const QTextBlock last = m_editor->cursorForPosition(QPoint(0, m_editor->viewport()->height())).block();
    const int lastNumber = last.blockNumber();
    ensureScanned(lastNumber);
    // line by line, going down by heights: blockBoundingGeometry() walks from the top line each time
    QAbstractTextDocumentLayout* layout = m_editor->document()->documentLayout();
    qreal top = m_editor->blockBoundingGeometry(first).translated(m_editor->contentOffset()).top();
    QTextBlock block = first;
    for (int b = first.blockNumber(); block.isValid() && b <= lastNumber && b < m_blocks.size();
         ++b, block = block.next()) {
        const qreal blockTop = top;
        top += layout->blockBoundingRect(block).height();
        // QRect::bottom() is the last row inside the rectangle, hence the added 1.
        if (top < area.top() || blockTop > area.bottom() + 1)
            continue;
        for (const Swatch& s : m_blocks.at(b).swatches) {
            if (s.valid && !visit(s, swatchRect(s, block, blockTop)))
                return;
        }
    }
}

bool CQssSwatches::swatchAt(const QPoint& viewportPos, Swatch* found)
{
    bool hit = false;
    forVisibleSwatches(QRect(viewportPos, QSize(1, 1)).adjusted(0, -1, 0, 1), [&](const Swatch& s, const QRect& r) {
        // One pixel around the square counts as a hit, and the area searched is enlarged up and
        // down to match.
        if (!r.adjusted(-1, -1, 1, 1).contains(viewportPos))
            return true;
        // A copy, so it stays usable after an edit has replaced the scanned lines.
        if (found)
            *found = s;
        hit = true;
        return false;
    });
    return hit;
}

void CQssSwatches::paint(QPainter* painter, const QRect& clip)
{
    // The tile scales with the swatch, but is never smaller than 2.
    const QPixmap checker = QtGradientUtils::checkerTile(qMax(2, swatchSize() / 4), Qt::white, QColor(0xbf, 0xbf, 0xbf));
    forVisibleSwatches(clip, [&](const Swatch& s, const QRect& r) {
        paintSwatch(painter, s, r, clip, checker);
        return true;
    });
}

void CQssSwatches::paintSwatch(QPainter* painter, const Swatch& s, const QRect& r, const QRect& clip,
                               const QPixmap& checker) const
{
    if (r.isEmpty() || !r.intersects(clip))
        return;
    painter->save();
    const bool translucent = s.kind == Color ? s.color.alpha() != 255 : stopHasAlpha(s.gradient);
    if (translucent) {
        // Starts the checker pattern at the square's own corner, so it looks the same wherever the
        // text is scrolled.
        painter->setBrushOrigin(r.topLeft());
        painter->fillRect(r, QBrush(checker));
    }
    if (s.kind == Color) {
        painter->fillRect(r, s.color);
    } else {
        QGradient g = s.gradient;
        // Takes the gradient's coordinates as fractions of the square, so that 0 to 1 spans its
        // whole width or height.
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        painter->fillRect(r, g);
    }
    painter->setPen(QColor(0, 0, 0, 140));
    painter->setBrush(Qt::NoBrush);
    // An outline drawn with a one-pixel pen reaches one pixel past the rectangle on the right and
    // at the bottom, so it is drawn one smaller.
    painter->drawRect(r.adjusted(0, 0, -1, -1));
    painter->restore();
}

bool CQssSwatches::eventFilter(QObject* watched, QEvent* event)
{
    // while the editor is being destroyed its viewport still sends events,
    // and the editor is no scroll area any more: viewport() is not to be called
    if (!qobject_cast<QAbstractScrollArea*>(m_editor) || watched != m_editor->viewport())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        auto* me = static_cast<QMouseEvent*>(event);
        Swatch swatch;
        if (me->button() == Qt::LeftButton && swatchAt(me->pos(), &swatch)) {
            // Only the first press opens the dialog. The double click is swallowed as well, and so
            // is a press in a read-only editor, so the editor does not handle clicks on a swatch.
            if (event->type() == QEvent::MouseButtonPress && !m_editor->isReadOnly())
                edit(swatch);
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto* me = static_cast<QMouseEvent*>(event);
        // With a button held the user may be selecting text, so the hand is not shown then.
        const bool over = me->buttons() == Qt::NoButton && swatchAt(me->pos(), nullptr);
        if (over != m_handCursor) {
            m_handCursor = over;
            m_editor->viewport()->setCursor(over ? Qt::PointingHandCursor : Qt::IBeamCursor);
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Lets the user pick a new value and replaces the old text with it. Returns true only if the text
// was changed; a cancelled dialog or an unreadable value leaves it as it was.
bool CQssSwatches::edit(const Swatch& swatch)
{
    if (!swatch.valid || swatch.end <= swatch.start)
        return false;
    QTextDocument* document = m_editor->document();
    // Read from the document now, and kept to check after the dialog that the range still holds
    // the same text.
    const QString oldText = documentText(document, swatch.start, swatch.end);
    QString newText;
    if (swatch.kind == Color) {
        const CQssColor color = CQssColor::parse(oldText);
        if (!color.isValid())
            return false;
        // alpha shown before the colour is set, or the dialog drops the alpha
        QColorDialog dialog(m_editor);
        dialog.setOption(QColorDialog::ShowAlphaChannel);
        dialog.setCurrentColor(color.color());
        dialog.setWindowTitle(tr("选择颜色"));
        if (dialog.exec() != QDialog::Accepted)
            return false;
        // The new colour is written through the CQssColor read from the old text, which the swatch
        // itself does not keep.
        newText = color.format(dialog.selectedColor());
    } else {
        bool ok = false;
        const QGradient gradient = QtGradientUtils::gradientFromStyleSheetCode(oldText, &ok);
        if (!ok)
            return false;
        const QGradient result = QtGradientDialog::getGradient(&ok, gradient, m_editor);
        if (!ok)
            return false;
        newText = QtGradientUtils::styleSheetCode(result);
    }
    // An unchanged value would only add an empty step to the undo history.
    if (newText.isEmpty() || newText == oldText)
        return false;
    // the dialog was modal, yet check that the value is still the one clicked
    if (documentText(document, swatch.start, swatch.end) != oldText)
        return false;
    QTextCursor cursor(document);
    cursor.setPosition(swatch.start);
    cursor.setPosition(swatch.end, QTextCursor::KeepAnchor);
    // Removing the old value and inserting the new one become a single undo step.
    cursor.beginEditBlock();
    cursor.insertText(newText);
    cursor.endEditBlock();
    m_editor->restyleNow();
    return true;
}
