// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssTextEdit.h"

#include "CLineIndenter.h"
#include "CLineNumberArea.h"
#include "CQssDocumentLayout.h"
#include "CQssSwatches.h"
#include "CSharedIcons.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

// Extends the plain text editor with a gutter of line numbers, colour swatches painted over the
// text, and a completion popup driven by the keyboard. The gutter is a child widget laid over the
// left viewport margin, so block count, font, size and scrolling feed back into its width or
// position. Key presses pass through popup handling, line indenting, the aboutToType() hook and
// the base class in that order, and only then update the completion prefix. The completer is
// optional, and its choice comes back through insertCompletion().
CQssTextEdit::CQssTextEdit(QWidget* parent)
    : QPlainTextEdit(parent)
    , c(nullptr)
{
    // a document whose layout repaints only the lines that changed
    auto* doc = new QTextDocument(this);
    // setDocument() refuses a document whose layout is not a QPlainTextDocumentLayout, so the
    // layout has to be installed first.
    doc->setDocumentLayout(new CQssDocumentLayout(doc));
    setDocument(doc);

    // Created before the connections below, because updateLineNumberArea() uses the gutter without
    // a null check.
    lineNumberArea = new CLineNumberArea(this);
    m_swatches = new CQssSwatches(this);

    connect(this, SIGNAL(blockCountChanged(int)), this, SLOT(updateLineNumberAreaWidth(int)));
    connect(this, SIGNAL(updateRequest(QRect,int)), this, SLOT(updateLineNumberArea(QRect,int)));

    // m_gutterWidth starts at -1, so this first call always sets the margin.
    updateLineNumberAreaWidth(0);
}

CQssTextEdit::~CQssTextEdit() = default;

// Null switches completion off. The completer is only referenced here and never deleted by the
// editor.
void CQssTextEdit::setCompleter(QCompleter* completer)
{
    // Without this, a replaced completer would still insert its choices, measured against the new
    // completer's prefix.
    if (c)
        QObject::disconnect(c, nullptr, this, nullptr);

    c = completer;
    if (!c)
        return;

    c->setWidget(this);
    connect(c, SIGNAL(activated(QString)), this, SLOT(insertCompletion(QString)));
}

QCompleter* CQssTextEdit::completer() const
{
    return c;
}

// setExtraSelections() replaces the whole list, so each change to one layer joins all layers again
// in enum order.
void CQssTextEdit::setExtraSelectionLayer(SelectionLayer layer,
                                          const QList<QTextEdit::ExtraSelection>& selections)
{
    if (layer < 0 || layer >= SelectionLayerCount)
        return;
    m_selectionLayers[layer] = selections;
    QList<QTextEdit::ExtraSelection> all;
    for (const auto& one : m_selectionLayers)
        all += one;
    setExtraSelections(all);
}

QList<QTextEdit::ExtraSelection> CQssTextEdit::extraSelectionLayer(SelectionLayer layer) const
{
    if (layer < 0 || layer >= SelectionLayerCount)
        return {};
    return m_selectionLayers[layer];
}

int CQssTextEdit::lineNumberAreaWidth()
{
    // Counts decimal digits: 250 lines go 250, 25, 2, which gives three digits and a width of 3
    // pixels plus three nines.
    int digits = 1;
    int max = qMax(1, blockCount());
    while (max > 9) {
        max /= 10;
        ++digits;
    }
    return 3 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

// The width comes from blockCount(), not the argument, so callers may pass 0. Going from 99 to 100
// lines changes it; from 100 to 101 does not.
void CQssTextEdit::updateLineNumberAreaWidth(int /*newBlockCount*/)
{
    // new margins relayout the viewport: only when the digits need it
    const int width = lineNumberAreaWidth();
    if (width == m_gutterWidth)
        return;
    m_gutterWidth = width;
    setViewportMargins(width, 0, 0, 0);
}

void CQssTextEdit::restyleNow()
{
    emit restyleNowRequested();
}

void CQssTextEdit::updateLineNumberArea(const QRect& rect, int dy)
{
    // A non-zero dy means the viewport scrolled, so the gutter's pixels move along; otherwise only
    // the matching vertical strip is repainted.
    if (dy)
        lineNumberArea->scroll(0, dy);
    else
        lineNumberArea->update(0, rect.y(), lineNumberArea->width(), rect.height());

    if (rect.contains(viewport()->rect()))
        updateLineNumberAreaWidth(0);
}

void CQssTextEdit::changeEvent(QEvent* e)
{
    QPlainTextEdit::changeEvent(e);
    // a zoomed font changes the digits' width
    if (e->type() == QEvent::FontChange) {
        updateLineNumberAreaWidth(0);
        // A font change need not resize the editor, so the gutter is placed here as well as in
        // resizeEvent().
        const QRect cr = contentsRect();
        lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
        lineNumberArea->update();
    }
}

void CQssTextEdit::resizeEvent(QResizeEvent* e)
{
    QPlainTextEdit::resizeEvent(e);

    const QRect cr = contentsRect();
    lineNumberArea->setGeometry(QRect(cr.left(), cr.top(), lineNumberAreaWidth(), cr.height()));
}

void CQssTextEdit::lineNumberAreaPaintEvent(QPaintEvent* event)
{
    QPainter painter(lineNumberArea);
    painter.fillRect(event->rect(), QColor(231, 231, 231, 255));

    QTextBlock block = firstVisibleBlock();
    int blockNumber = block.blockNumber();
    // contentOffset() turns document coordinates into viewport ones, which the gutter shares
    // vertically because the top margin is 0.
    int top = static_cast<int>(blockBoundingGeometry(block).translated(contentOffset()).top());
    int bottom = top + static_cast<int>(blockBoundingRect(block).height());

    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible() && bottom >= event->rect().top()) {
            painter.setPen(Qt::black);
            // The rectangle is one text line high, so a wrapped block gets a single number, beside
            // its first line. Block numbers count from 0, hence the + 1.
            painter.drawText(0, top, lineNumberArea->width(), fontMetrics().height(),
                             Qt::AlignRight, QString::number(blockNumber + 1));
        }
        block = block.next();
        top = bottom;
        bottom = top + static_cast<int>(blockBoundingRect(block).height());
        ++blockNumber;
    }
}

void CQssTextEdit::paintEvent(QPaintEvent* e)
{
    // The swatches get their turn before the text is laid down and again after it. The second
    // painter opens only once the base class has finished with its own on the same viewport.
    m_swatches->preparePaint();
    QPlainTextEdit::paintEvent(e);
    QPainter painter(viewport());
    m_swatches->paint(&painter, e->rect());
}

void CQssTextEdit::focusInEvent(QFocusEvent* e)
{
    // Lets several editors share one completer: the focused one claims it, and insertCompletion()
    // checks that claim.
    if (c)
        c->setWidget(this);
    QPlainTextEdit::focusInEvent(e);
}

QString CQssTextEdit::textUnderCursor() const
{
    // Works on a copy of the cursor, so selecting the word does not alter the visible selection.
    QTextCursor tc = textCursor();
    tc.select(QTextCursor::WordUnderCursor);
    return tc.selectedText();
}

void CQssTextEdit::insertCompletion(const QString& completion)
{
    // A shared completer signals every connected editor; only the one it currently serves may
    // insert.
    if (c->widget() != this)
        return;

    // never negative: QString::right() would hand back the whole word
    const int extra = qMax(0, completion.length() - c->completionPrefix().length());
    QTextCursor tc = textCursor();
    // Stepping left first puts the cursor back inside the word just typed, so EndOfWord finds that
    // word's end and not the next one's.
    tc.movePosition(QTextCursor::Left);
    tc.movePosition(QTextCursor::EndOfWord);
    // Only the missing tail goes in: prefix "col" and completion "color" leave 2 characters, "or".
    tc.insertText(completion.right(extra));
    setTextCursor(tc);
}

void CQssTextEdit::keyPressEvent(QKeyEvent* e)
{
    if (c && c->popup()->isVisible()) {
        // the completer takes these itself
        switch (e->key()) {
        case Qt::Key_Enter:
        case Qt::Key_Return:
        case Qt::Key_Escape:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            e->ignore();
            return;
        default:
            break;
        }
    }

    // Tab on a selection and Shift+Tab work on whole lines
    if (e->key() == Qt::Key_Tab && !(e->modifiers() & ~Qt::KeypadModifier) && CLineIndenter::indent(this))
        return;
    // Backtab is consumed whatever unindent() does, whereas Tab falls through to normal typing
    // when indent() returns false.
    if (e->key() == Qt::Key_Backtab && !(e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier))) {
        CLineIndenter::unindent(this);
        return;
    }

    // With a completer set, Ctrl+E is kept from the base class and opens the popup even on an
    // empty prefix.
    const bool isShortcut = (e->modifiers() & Qt::ControlModifier) && e->key() == Qt::Key_E;
    bool taken = false;
    if (!c || !isShortcut) {
        // The receiver writes through a pointer to a local variable, so it must be connected
        // directly, not queued.
        if (!e->text().isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            emit aboutToType(e->text(), &taken);
        if (!taken)
            QPlainTextEdit::keyPressEvent(e);
    }

    // 0 matches no case, so a key the receiver has taken triggers no sign completion.
    switch (taken ? 0 : e->key()) {
    case Qt::Key_ParenLeft:
    case Qt::Key_ParenRight:
    case Qt::Key_BracketLeft:
    case Qt::Key_BracketRight:
    case Qt::Key_QuoteDbl:
    case Qt::Key_BraceLeft:
    case Qt::Key_BraceRight:
    case Qt::Key_Slash:
        emit makeSignCompletion();
        break;
    default:
        break;
    }

    if (e->key() == Qt::Key_Return)
        emit makeIndent();

    // Pressing Ctrl or Shift alone yields no text and leaves the popup as it is.
    const bool ctrlOrShift = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
    if (!c || (ctrlOrShift && e->text().isEmpty()))
        return;

    static const QString eow(QStringLiteral("~!@#$%^&*()_+{}|:\"<>?,./;'[]\\-="));
    const bool hasModifier = (e->modifiers() != Qt::NoModifier) && !ctrlOrShift;
    const QString completionPrefix = textUnderCursor();

    // Typing ";" after a word hides the popup, since the last typed character is in eow; so does a
    // key with only Alt held.
    if (!isShortcut && (hasModifier || e->text().isEmpty() || completionPrefix.length() < 1
                        || eow.contains(e->text().right(1)))) {
        c->popup()->hide();
        return;
    }

    // An unchanged prefix keeps the row the user has selected; a new one starts again at the first
    // match.
    if (completionPrefix != c->completionPrefix()) {
        c->setCompletionPrefix(completionPrefix);
        c->popup()->setCurrentIndex(c->completionModel()->index(0, 0));
    }

    QRect cr = cursorRect();
    cr.setWidth(c->popup()->sizeHintForColumn(0)
                + c->popup()->verticalScrollBar()->sizeHint().width());
    c->complete(cr);
}

void CQssTextEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createStandardContextMenu();

    // Positions index the standard menu's actions, where separators count too; 2 and 7 are
    // therefore left out.
    static const struct {
        int position;
        const char* icon;
    } entries[] = {
        { 0, ":/icos/Undo.png" },
        { 1, ":/icos/Redo.png" },
        { 3, ":/icos/Cut.png" },
        { 4, ":/icos/Copy.png" },
        { 5, ":/icos/insert.png" },
        { 6, ":/icos/remove.png" },
        { 8, ":/icos/select_all.png" },
    };

    const QList<QAction*> actions = menu->actions();
    for (const auto& entry : entries) {
        // A read-only editor's standard menu is shorter, and at() must not be given an index past
        // its end.
        if (entry.position >= actions.size())
            continue;
        QAction* action = actions.at(entry.position);
        action->setIcon(CSharedIcons::icon(QString::fromLatin1(entry.icon)));
        action->setEnabled(true);
    }

    menu->exec(event->globalPos());
    // createStandardContextMenu() leaves ownership with the caller, and exec() returns only once
    // the menu has closed.
    delete menu;
}
