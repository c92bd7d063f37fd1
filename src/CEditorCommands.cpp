// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CEditorCommands.h"

#include "CQssTextEdit.h"
#include "qss/CQssTokenizer.h"

#include <QInputDialog>
#include <QKeyEvent>

#include <functional>
#include <QPointer>
#include <QTextBlock>
#include <QWheelEvent>

namespace {

// Gives a QSS editor comment toggling, go to line, font zoom, a way out by keyboard, and
// highlights for the current line and matching brackets. Key and wheel events arrive through an
// event filter on the editor and its viewport; handleKey() maps a key to a command and can also
// just report whether there is one. The highlights follow the caret and go into separate selection
// layers, so updating one leaves the other alone. Zooming is held between these two sizes.
constexpr qreal MinPointSize = 4;
constexpr qreal MaxPointSize = 72;
// matching brackets means tokenizing the whole text on every caret move
constexpr int MaxBracketTextLength = 400000;

// The one comment token of a line that holds nothing else, or -1.
int wholeLineComment(const QVector<CQssToken>& tokens)
{
    int comment = -1;
    for (int i = 0; i < tokens.size(); ++i) {
        const CQssToken& t = tokens.at(i);
        if (t.type == CQssToken::Whitespace)
            continue;
        // A comment still open at the line's end has no closing mark here to remove, and with two
        // comments there is no single pair, so neither counts as a whole-line comment.
        if (t.type != CQssToken::Comment || t.unterminated || comment >= 0)
            return -1;
        comment = i;
    }
    return comment;
}

bool holdsComment(const QVector<CQssToken>& tokens)
{
    for (const CQssToken& t : tokens) {
        if (t.type == CQssToken::Comment)
            return true;
    }
    return false;
}

} // namespace

// The font size at this moment is the one resetZoom() returns to, so set the editor's font before
// creating this object. Keys reach the editor and wheel events its viewport, hence the two
// filters. The direct calls at the end draw the first highlights, before any signal comes.
CEditorCommands::CEditorCommands(CQssTextEdit* editor)
    : QObject(editor)
    , m_editor(editor)
    , m_basePointSize(editor->font().pointSizeF())
{
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CEditorCommands::highlightCurrentLine);
    connect(editor, &QPlainTextEdit::cursorPositionChanged, this, &CEditorCommands::highlightBrackets);
    // an edit can make or break a pair without moving the caret
    connect(editor, &QPlainTextEdit::textChanged, this, &CEditorCommands::highlightBrackets);
    highlightCurrentLine();
    highlightBrackets();
}

CEditorCommands::~CEditorCommands() = default;

// Works in two passes. The first collects the lines that are not blank and finds out whether each
// is a whole-line comment; only then are the marks removed, otherwise they are added. One
// uncommented line is thus enough to make the command comment. The result is false when no line
// was changed.
bool CEditorCommands::toggleComment(QPlainTextEdit* editor)
{
    QTextDocument* doc = editor->document();
    const QTextCursor caret = editor->textCursor();
    QTextBlock first = doc->findBlock(caret.selectionStart());
    QTextBlock last = doc->findBlock(caret.selectionEnd());
    // a selection that ends at a line's start does not take that line
    if (caret.hasSelection() && last != first && caret.selectionEnd() == last.position())
        last = last.previous();

    struct Line
    {
        QTextBlock block;
        QVector<CQssToken> tokens;
        int comment;
    };
    QList<Line> lines;
    bool allCommented = true;
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        if (!b.text().trimmed().isEmpty()) {
            // Each line is tokenized by itself, so token positions count from the start of the
            // line and need the block's position added before they can be used in the document.
            Line line{ b, CQssTokenizer::tokenize(b.text()), -1 };
            line.comment = wholeLineComment(line.tokens);
            allCommented = allCommented && line.comment >= 0;
            lines << line;
        }
        if (b == last)
            break;
    }
    if (lines.isEmpty())
        return false;

    QTextCursor edit(doc);
    edit.beginEditBlock();
    bool changed = false;
    for (const Line& line : lines) {
        const QString text = line.block.text();
        // Read anew for each line, because the edits to earlier lines have shifted this block.
        const int base = line.block.position();
        if (allCommented) {
            const CQssToken& c = line.tokens.at(line.comment);
            int open = c.start;
            int openLength = 2;
            if (c.length > 4 && text.at(open + 2) == QLatin1Char(' '))
                ++openLength;
            int close = c.end() - 2;
            int closeLength = 2;
            if (close - 1 >= open + openLength && text.at(close - 1) == QLatin1Char(' ')) {
                --close;
                ++closeLength;
            }
            // The closing mark goes first; removing the opening one first would shift the closing
            // position.
            edit.setPosition(base + close);
            edit.setPosition(base + close + closeLength, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            edit.setPosition(base + open);
            edit.setPosition(base + open + openLength, QTextCursor::KeepAnchor);
            edit.removeSelectedText();
            changed = true;
        } else {
            // QSS comments do not nest: a line with one is left as it is
            if (holdsComment(line.tokens))
                continue;
            int begin = 0;
            while (begin < text.size() && text.at(begin).isSpace())
                ++begin;
            int end = text.size();
            while (end > begin && text.at(end - 1).isSpace())
                --end;
            // Marks go around the text, inside the indentation and before trailing spaces. The end
            // is written first so that begin stays valid.
            edit.setPosition(base + end);
            edit.insertText(QStringLiteral(" */"));
            edit.setPosition(base + begin);
            edit.insertText(QStringLiteral("/* "));
            changed = true;
        }
    }
    edit.endEditBlock();
    return changed;
}

void CEditorCommands::goToLine()
{
    const int lines = m_editor->blockCount();
    bool ok = false;
    const int line = QInputDialog::getInt(m_editor, tr("转到行"), tr("行号 (1 - %1):").arg(lines),
                                          m_editor->textCursor().blockNumber() + 1, 1, lines, 1, &ok);
    if (!ok)
        return;
    // The user counts lines from 1, blocks from 0: entering 12 selects block 11. The caret goes to
    // the start of that line.
    const QTextBlock block = m_editor->document()->findBlockByNumber(qBound(0, line - 1, lines - 1));
    QTextCursor cursor(block);
    m_editor->setTextCursor(cursor);
    m_editor->centerCursor();
    m_editor->setFocus();
}

// Changes the font by one point per step. A font set in pixels reports a point size of -1 and is
// left alone. At a limit the size stays equal, so setFont() is not called for nothing.
void CEditorCommands::zoom(int steps)
{
    QFont font = m_editor->font();
    if (font.pointSizeF() <= 0)
        return;
    const qreal size = qBound(MinPointSize, font.pointSizeF() + steps, MaxPointSize);
    if (qFuzzyCompare(size, font.pointSizeF()))
        return;
    font.setPointSizeF(size);
    m_editor->setFont(font);
}

void CEditorCommands::resetZoom()
{
    QFont font = m_editor->font();
    if (m_basePointSize <= 0 || qFuzzyCompare(font.pointSizeF(), m_basePointSize))
        return;
    font.setPointSizeF(m_basePointSize);
    m_editor->setFont(font);
}

// Builds the action first and runs it only when dryRun is false, so the answer to "is this key
// ours?" comes from the same table as the command itself. The keypad flag is masked out, which
// lets the keypad's plus and minus work too.
bool CEditorCommands::handleKey(QKeyEvent* event, bool dryRun)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods == Qt::ControlModifier;
    const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (!ctrl && !ctrlShift)
        return false;

    std::function<void()> action;
    switch (event->key()) {
    case Qt::Key_Slash:
        if (ctrl)
            action = [this] { toggleComment(m_editor); };
        break;
    case Qt::Key_G:
        if (ctrl)
            action = [this] { goToLine(); };
        break;
    case Qt::Key_Equal:
    // Accepted with or without Shift, since many keyboard layouts need Shift to type a plus.
    case Qt::Key_Plus:
        action = [this] { zoom(1); };
        break;
    case Qt::Key_Minus:
        if (ctrl)
            action = [this] { zoom(-1); };
        break;
    case Qt::Key_0:
        if (ctrl)
            action = [this] { resetZoom(); };
        break;
    case Qt::Key_Tab:
        if (ctrl)
            action = [this] { leaveEditor(true); };
        break;
    case Qt::Key_Backtab:
        if (ctrlShift)
            action = [this] { leaveEditor(false); };
        break;
    default:
        break;
    }
    if (!action)
        return false;
    if (!dryRun)
        action();
    return true;
}

// Walks the focus chain to the next widget that is visible, enabled, accepts Tab focus and lies in
// the same window. The editor's own children are passed over, or focus would stay inside it.
// Coming back round to the editor ends the loop, and focus then stays where it is.
void CEditorCommands::leaveEditor(bool forward)
{
    QWidget* w = m_editor;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
    } while (w && w != m_editor
             && !(w->window() == m_editor->window() && w->isVisible() && w->isEnabled()
                  && (w->focusPolicy() & Qt::TabFocus) && !m_editor->isAncestorOf(w)));
    if (w && w != m_editor)
        w->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

bool CEditorCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor) {
        // Qt sends this before it looks for a matching shortcut. Accepting it makes the key arrive
        // as an ordinary key press, where the command runs; the dry run here keeps it from running
        // twice.
        if (event->type() == QEvent::ShortcutOverride && handleKey(static_cast<QKeyEvent*>(event), true)) {
            event->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && handleKey(static_cast<QKeyEvent*>(event), false))
            return true;
    }
    // the gutter passes its wheel events on to the editor itself; the type
    // first: while the editor is being destroyed its viewport still sends
    // events, and the editor is no scroll area any more
    if (event->type() == QEvent::Wheel && (watched == m_editor || watched == m_editor->viewport())) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            // touch pads send small deltas: zoom a point per whole notch
            m_wheelDelta += wheel->angleDelta().y();
            // Division drops the remainder, which is carried over: deltas of 50, 50 and 50 add up
            // to 150, giving one step and leaving 30. It works the same way for negative deltas.
            const int steps = m_wheelDelta / 120;
            m_wheelDelta -= steps * 120;
            if (steps)
                zoom(steps);
            // Taken even when no whole step was reached, so the text does not scroll while Ctrl is
            // held.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CEditorCommands::highlightCurrentLine()
{
    QTextEdit::ExtraSelection line;
    line.format.setBackground(QColor(232, 242, 254));
    line.format.setProperty(QTextFormat::FullWidthSelection, true);
    line.cursor = m_editor->textCursor();
    // Without this the colour would cover each line of a selection instead of just the caret's
    // line.
    line.cursor.clearSelection();
    m_editor->setExtraSelectionLayer(CQssTextEdit::CurrentLine, { line });
}

// Marks the bracket beside the caret and its partner in green, or the bracket alone in red when it
// has no partner. Each way out leaves the layer up to date, so marks from an earlier caret
// position do not stay behind.
void CEditorCommands::highlightBrackets()
{
    QList<QTextEdit::ExtraSelection> marks;
    const int pos = m_editor->textCursor().position();
    // no bracket character beside the caret, so no bracket token: the common
    // case while typing needs neither the whole text nor its tokens
    const auto isBracket = [this](int at) {
        const QChar c = m_editor->document()->characterAt(at);
        return c == QLatin1Char('{') || c == QLatin1Char('}') || c == QLatin1Char('(')
            || c == QLatin1Char(')') || c == QLatin1Char('[') || c == QLatin1Char(']');
    };
    if (!isBracket(pos) && (pos == 0 || !isBracket(pos - 1))) {
        // Most caret moves end here; the layer is set only if there is something to clear.
        if (!m_editor->extraSelectionLayer(CQssTextEdit::Brackets).isEmpty())
            m_editor->setExtraSelectionLayer(CQssTextEdit::Brackets, marks);
        return;
    }
    const QString text = m_editor->toPlainText();
    if (text.size() > MaxBracketTextLength) {
        m_editor->setExtraSelectionLayer(CQssTextEdit::Brackets, marks);
        return;
    }
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    const auto opener = [](CQssToken::Type t) {
        return t == CQssToken::LeftBrace || t == CQssToken::LeftParen || t == CQssToken::LeftBracket;
    };
    const auto partner = [](CQssToken::Type t) {
        switch (t) {
        case CQssToken::LeftBrace: return CQssToken::RightBrace;
        case CQssToken::RightBrace: return CQssToken::LeftBrace;
        case CQssToken::LeftParen: return CQssToken::RightParen;
        case CQssToken::RightParen: return CQssToken::LeftParen;
        case CQssToken::LeftBracket: return CQssToken::RightBracket;
        case CQssToken::RightBracket: return CQssToken::LeftBracket;
        default: return CQssToken::Delim;
        }
    };
    // the bracket after the caret, else the one before it
    int index = -1;
    for (int candidate : { pos, pos - 1 }) {
        const int i = candidate >= 0 ? CQssTokenizer::indexAt(tokens, candidate) : -1;
        // Delim stands for "not a bracket". A brace inside a comment or string belongs to that
        // token, so it is not taken for a bracket and gets no mark.
        if (i >= 0 && partner(tokens.at(i).type) != CQssToken::Delim) {
            index = i;
            break;
        }
    }
    if (index >= 0) {
        const CQssToken::Type type = tokens.at(index).type;
        const CQssToken::Type other = partner(type);
        const int step = opener(type) ? 1 : -1;
        int depth = 0;
        int match = -1;
        // Searches forward from an opening bracket and backward from a closing one, counting only
        // brackets of the same kind. In "{ { } }" from the first brace, the second raises the
        // depth to 1, the first closing brace lowers it to 0, and the next one is the match.
        for (int i = index + step; i >= 0 && i < tokens.size(); i += step) {
            if (tokens.at(i).type == type) {
                ++depth;
            } else if (tokens.at(i).type == other) {
                if (depth == 0) {
                    match = i;
                    break;
                }
                --depth;
            }
        }
        const auto mark = [this](int position, const QColor& colour) {
            QTextEdit::ExtraSelection s;
            s.cursor = QTextCursor(m_editor->document());
            s.cursor.setPosition(position);
            s.cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
            s.format.setBackground(colour);
            return s;
        };
        if (match >= 0) {
            marks << mark(tokens.at(index).start, QColor(180, 238, 180));
            marks << mark(tokens.at(match).start, QColor(180, 238, 180));
        } else {
            // The search ran off the end of the text without finding a partner.
            marks << mark(tokens.at(index).start, QColor(255, 200, 200));
        }
    }
    m_editor->setExtraSelectionLayer(CQssTextEdit::Brackets, marks);
}
