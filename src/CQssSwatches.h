// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSSWATCHES_H
#define CQSSSWATCHES_H

#include <QColor>
#include <QGradient>
#include <QHash>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QVector>

#include <functional>

class CHighlighter;
class CQssTextEdit;
class QPainter;
class QTextBlock;

/**
 * The colour swatches of the code editor: a small square before every
 * colour value and every gradient function, a click on which opens a picker
 * on that value. They are painted over the viewport and never written into
 * the document. The room they stand in is letter spacing that the
 * highlighter lays out after the character before each value, so the text
 * stays readable; without a highlighter the swatches overlap that character.
 *
 * The values are found with CQssTokenizer, block by block, each block
 * resuming from the state the block before it ended in. The results are
 * cached; an edit drops them from the changed block on, and only the blocks
 * up to the last one on screen are scanned again.
 */
class CQssSwatches : public QObject
{
    Q_OBJECT

public:
    enum Kind : quint8 { Color, Gradient };

    struct Swatch
    {
        Kind kind = Color;
        int start = 0;   ///< document position of the value's first character
        int end = -1;    ///< one past its last; -1 while a function is still open
        bool valid = false;
        QColor color;
        QGradient gradient;
    };

    explicit CQssSwatches(CQssTextEdit* editor);
    ~CQssSwatches() override;

    /// Lets the highlighter lay out the room for the swatches.
    void attachHighlighter(CHighlighter* highlighter);

    /// The valid swatches of the blocks from @p first to @p last (numbers).
    QVector<Swatch> swatches(int firstBlock, int lastBlock);
    /// Every valid swatch of the document (scans it all; for tests and tools).
    QVector<Swatch> allSwatches();
    /// The swatch's square in viewport coordinates, or an empty rectangle.
    QRect swatchRect(const Swatch& swatch) const;
    /// The swatch under a viewport point, if any.
    bool swatchAt(const QPoint& viewportPos, Swatch* found);

    /// Opens the colour or gradient dialog on the swatch's value and, on OK,
    /// replaces the value's text in one undo step. Returns whether it did.
    bool edit(const Swatch& swatch);

    /// Called by the editor before and after the base class paints.
    void preparePaint();
    void paint(QPainter* painter, const QRect& clip);

    /// Room before a value on one line, in pixels (the square plus margins).
    int gapWidth() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void invalidate(int position, int charsRemoved, int charsAdded);

private:
    struct Pending
    {
        Kind kind = Color;
        int block = 0;
        int index = 0;
        int openDepth = 0;
        bool operator==(const Pending& o) const
        {
            return kind == o.kind && block == o.block && index == o.index && openDepth == o.openDepth;
        }
    };
    struct State
    {
        bool inComment = false;
        int depth = 0;
        quint8 phase = 0;
        bool colorProperty = false;
        bool statementIsProperty = false;
        int parenDepth = 0;
        quint8 stopPhase = 0;
        QVector<Pending> pending;
        bool operator==(const State& o) const
        {
            return inComment == o.inComment && depth == o.depth && phase == o.phase
                && colorProperty == o.colorProperty && statementIsProperty == o.statementIsProperty
                && parenDepth == o.parenDepth && stopPhase == o.stopPhase && pending == o.pending;
        }
    };
    struct BlockScan
    {
        State start;
        QVector<Swatch> swatches;
    };

    void ensureScanned(int lastBlock);
    /// swatchRect() for a swatch of @p block, whose top in the viewport is known
    QRect swatchRect(const Swatch& swatch, const QTextBlock& block, qreal blockTop) const;
    void paintSwatch(QPainter* painter, const Swatch& swatch, const QRect& rect, const QRect& clip,
                     const QPixmap& checker) const;
    /// Calls @p visit with every swatch on the lines on screen that touch
    /// @p area (viewport coordinates) and its square, until it returns false.
    void forVisibleSwatches(const QRect& area, const std::function<bool(const Swatch&, const QRect&)>& visit);
    /// Scans @p block into slot @p number (appended or replaced); returns
    /// the state it ends in.
    State scanBlock(const QTextBlock& block, State state, int number);
    void resolve(Swatch* swatch);
    QVector<QPair<int, int>> spacingFor(const QTextBlock& block);
    int swatchSize() const;

    CQssTextEdit* m_editor;
    QPointer<CHighlighter> m_highlighter;
    QVector<BlockScan> m_blocks;
    QHash<QString, Swatch> m_resolved[2];
    State m_endState;
    bool m_syncing = false;
    int m_revision = -1;
    int m_blockCount = 0;
    bool m_handCursor = false;
};

#endif // CQSSSWATCHES_H
