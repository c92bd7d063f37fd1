// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CProgramCompleter.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// how far up the typing assistance looks for the comment that a line may begin in
constexpr int kMaxLinesUp = 500;

// QTextDocument::characterAt() reports a block end as a paragraph separator, not as "\n", so the
// separators have to count as line breaks too.
bool isLineBreak(QChar ch)
{
    return ch == QLatin1Char('\n') || ch == QChar::ParagraphSeparator || ch == QChar::LineSeparator;
}

// The kind is that of the typed opener itself. A quote is paired only where it opens a string, so
// the quote that ends a string does not get a third one.
bool allowsPairing(QChar open, CQssTextContext::Kind kind)
{
    switch (open.unicode()) {
    case '(':
        return kind == CQssTextContext::Code || kind == CQssTextContext::UrlOpening;
    case '"':
        return kind == CQssTextContext::StringOpening;
    default:
        return kind == CQssTextContext::Code;
    }
}

} // namespace

CProgramCompleter::CProgramCompleter()
    : QObject(nullptr)
    , plainTextEdit(nullptr)
{
}

void CProgramCompleter::setTextEdit(QPlainTextEdit *textEdit)
{
    plainTextEdit = textEdit;
    // The stored cursors belong to the previous edit's document and mean nothing in the new one.
    m_pairs.clear();
    if (!plainTextEdit)
        return;
    // QPlainTextEdit declares neither signal, so they are connected by name and looked up in the
    // actual object at run time.
    connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
    connect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));
    // a plain QPlainTextEdit has no such signal: then closers are never typed over
    if (plainTextEdit->metaObject()->indexOfSignal("aboutToType(QString,bool*)") != -1)
        connect(plainTextEdit, SIGNAL(aboutToType(QString,bool*)), this, SLOT(typeOver(QString,bool*)));
    connect(plainTextEdit, SIGNAL(cursorPositionChanged()), this, SLOT(forgetLeftPairs()));
}

// Each step looks at the character before the caret, and at most one acts: after "{" the caret
// ends up behind four spaces, which none of the later steps match.
void CProgramCompleter::complete()
{
    if (!plainTextEdit)
        return;
    setHalfRoundBrackets();
    setRoundBrackets();
    setSquareBrackets();
    setQuotes();
    setNormalComment();
}

void CProgramCompleter::indent()
{
    if (!plainTextEdit)
        return;
    setIndent();
}

void CProgramCompleter::forgetLeftPairs()
{
    if (m_pairs.isEmpty() || !plainTextEdit)
        return;
    // With "(" at 10 and ")" at 11, caret 11 keeps the pair, while 10 and 12 drop it. A pair also
    // goes once either of its characters is no longer at its cursor.
    const int caret = plainTextEdit->textCursor().position();
    // Runs from the end so that a removal does not shift the entries still to be checked.
    for (int i = m_pairs.size() - 1; i >= 0; --i) {
        const Pair &pair = m_pairs.at(i);
        const int open = pair.open.position();
        const int close = pair.close.position();
        if (caret <= open || caret > close || charAt(open) != pair.opener || charAt(close) != pair.closer)
            m_pairs.remove(i);
    }
}

// Typing the closer that the assistance put in right after the caret steps
// over it instead of adding a second one: the text stays as typed, and
// nothing goes into the undo history.
void CProgramCompleter::typeOver(const QString &text, bool *taken)
{
    if (!plainTextEdit || !taken || *taken || m_pairs.isEmpty() || text.size() != 1)
        return;
    QTextCursor caret = plainTextEdit->textCursor();
    // Typing over a selection replaces it, so there is no closer to step over.
    if (caret.hasSelection())
        return;
    const QChar typed = text.at(0);
    const int position = caret.position();
    for (int i = m_pairs.size() - 1; i >= 0; --i) {
        const Pair &pair = m_pairs.at(i);
        if (pair.closer != typed || pair.close.position() != position || charAt(position) != typed)
            continue;
        // The pair is removed before the caret moves, because setTextCursor() emits
        // cursorPositionChanged() and forgetLeftPairs() then edits the same list. Entries after
        // this one were opened later, inside it, and go with it.
        m_pairs.remove(i, m_pairs.size() - i);
        caret.movePosition(QTextCursor::NextCharacter);
        plainTextEdit->setTextCursor(caret);
        *taken = true;
        return;
    }
}

void CProgramCompleter::setHalfRoundBrackets()
{
    // The offset 5 is the line break plus four spaces, which leaves the caret at the end of the
    // indented empty line.
    closePair(QLatin1Char('{'), QLatin1Char('}'), QStringLiteral("\n    \n}"), 5);
}

void CProgramCompleter::setRoundBrackets()
{
    closePair(QLatin1Char('('), QLatin1Char(')'), QStringLiteral(")"), 0);
}

void CProgramCompleter::setSquareBrackets()
{
    closePair(QLatin1Char('['), QLatin1Char(']'), QStringLiteral("]"), 0);
}

void CProgramCompleter::setQuotes()
{
    closePair(QLatin1Char('"'), QLatin1Char('"'), QStringLiteral("\""), 0);
}

bool CProgramCompleter::pairsAt(QChar open, int position) const
{
    return allowsPairing(open, kindAt(position));
}

// Works after the opener has been typed: it must stand right before the caret, and a closer
// already standing after the caret is not doubled. caretOffset counts from the caret's place
// before the insertion.
void CProgramCompleter::closePair(QChar open, QChar close, const QString &insert, int caretOffset)
{
    const int currentPosition = plainTextEdit->textCursor().anchor();
    bool isConnect = true;

    if (charAt(currentPosition - 1) == open && charAt(currentPosition) != close
        && pairsAt(open, currentPosition - 1)) {
        // Cut off during the insertion so that complete() cannot be entered again through this
        // signal.
        disconnect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
        isConnect = false;
        plainTextEdit->insertPlainText(insert);
        setCursorPosition(currentPosition + caretOffset);

        // Recorded only once the caret is back in place: right after the insertion it stands
        // behind the closer, and forgetLeftPairs() would drop the pair at once.
        Pair pair;
        pair.open = QTextCursor(plainTextEdit->document());
        pair.open.setPosition(currentPosition - 1);
        pair.close = QTextCursor(plainTextEdit->document());
        // The closer is the last character inserted. With "{" at 10 the caret was at 11 and seven
        // characters went in, so "}" is at 11 + 7 - 1 = 17.
        pair.close.setPosition(currentPosition + int(insert.size()) - 1);
        pair.opener = open;
        pair.closer = close;
        m_pairs.append(pair);
    }

    if (!isConnect)
        connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
}

void CProgramCompleter::setNormalComment()
{
    const int currentPosition = plainTextEdit->textCursor().anchor();
    // A document counts one final paragraph separator that is not part of the text.
    const int length = plainTextEdit->document()->characterCount() - 1;
    bool isConnect = true;

    if (currentPosition < 2)
        return;

    // "//" in a string, a url(...) or a comment is text, not a comment marker
    if (charAt(currentPosition - 2) == QLatin1Char('/') && charAt(currentPosition - 1) == QLatin1Char('/')
        && currentPosition != length && kindAt(currentPosition - 2) == CQssTextContext::Code
        && kindAt(currentPosition - 1) == CQssTextContext::Code) {
        disconnect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
        isConnect = false;

        // the span ends within the line: a line break ends the block
        const QTextBlock block = plainTextEdit->document()->findBlock(currentPosition);
        const QString line = block.text();
        int endOfLinePosition = currentPosition;
        for (int i = currentPosition - block.position(); i < line.size(); ++i, ++endOfLinePosition) {
            const QChar ch = line.at(i);
            if (isLineBreak(ch) || ch == QLatin1Char(')') || ch == QLatin1Char('}')
                || ch == QLatin1Char(']') || ch == QLatin1Char('"'))
                break;
        }

        // The end marker goes in first, as it lies behind currentPosition and leaves that position
        // valid for the second step.
        setCursorPosition(endOfLinePosition);
        plainTextEdit->insertPlainText(QStringLiteral("*/"));

        setCursorPosition(currentPosition);
        QTextCursor cursor = plainTextEdit->textCursor();
        // Swaps the second "/" for "*", so the caret ends where it was.
        cursor.deletePreviousChar();
        plainTextEdit->setTextCursor(cursor);
        plainTextEdit->insertPlainText(QStringLiteral("*"));
    }

    if (!isConnect)
        connect(plainTextEdit, SIGNAL(makeSignCompletion()), this, SLOT(complete()));
}

// Adds four spaces unless the caret is at the top level. Scanning back, the first "}" outside a
// comment means top level, while ";" or "{" means inside a block; reaching the start of the text
// without either also means top level.
void CProgramCompleter::setIndent()
{
    disconnect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));

    const int position = plainTextEdit->textCursor().position();
    bool isClass = false;
    bool isComment = false;

    // backwards, one line at a time; the line break after a line is part of it
    QTextBlock block = plainTextEdit->document()->findBlock(position);
    bool done = false;
    while (block.isValid() && !done) {
        QString text = block.text();
        if (block.next().isValid())
            text += QLatin1Char('\n');
        const int base = block.position();
        // The character at the caret is included, but the last line may have none there, and an
        // empty last line gives -1 and skips the loop.
        const int first = qMin(position - base, int(text.size()) - 1);
        for (int i = first; i >= 0; --i) {
            const int a = base + i;
            const QChar ch = text.at(i);
            if (a != position) {
                const QChar next = i + 1 < text.size() ? text.at(i + 1) : charAt(a + 1);
                if (ch == QLatin1Char('*') && next == QLatin1Char('/'))
                    isComment = true;
                else if (ch == QLatin1Char('/') && next == QLatin1Char('*'))
                    isComment = false;
            }
            if (ch == QLatin1Char('}') && !isComment) {
                isClass = true;
                done = true;
                break;
            }
            if ((ch == QLatin1Char(';') || ch == QLatin1Char('{')) && !isComment) {
                isClass = false;
                done = true;
                break;
            }
            if (a == 0)
                isClass = true;
        }
        block = block.previous();
    }
    // An empty document has no characters to loop over, so its start is handled here.
    if (!done && position == 0)
        isClass = true;

    if (!isClass)
        plainTextEdit->insertPlainText(QStringLiteral("    "));

    connect(plainTextEdit, SIGNAL(makeIndent()), this, SLOT(indent()));
}

void CProgramCompleter::setCursorPosition(int position)
{
    QTextCursor cursor = plainTextEdit->textCursor();
    cursor.setPosition(position);
    plainTextEdit->setTextCursor(cursor);
}

// a position outside the text holds no character; block ends read as "\n"
QChar CProgramCompleter::charAt(int position) const
{
    const QTextDocument *document = plainTextEdit->document();
    if (position < 0 || position >= document->characterCount() - 1)
        return QChar();
    const QChar ch = document->characterAt(position);
    return isLineBreak(ch) ? QChar(QLatin1Char('\n')) : ch;
}

CQssTextContext::Kind CProgramCompleter::kindAt(int position) const
{
    const QTextBlock block = plainTextEdit->document()->findBlock(position);
    if (!block.isValid())
        return CQssTextContext::Code;
    // what follows a character never changes what it belongs to
    const int offset = position - block.position();
    const QString line = block.text();
    // The line is cut right after the character, so the kind is judged only from the text up to
    // it.
    return CQssTextContext::kindAt(QStringView(line).left(offset + 1), offset, stateAtStart(block));
}

// Whether a line begins inside a comment depends on the lines above; most of
// them hold no comment marker and pass the state on unchanged, so the walk up
// stops at the first lines that settle it either way.
CQssTokenizer::State CProgramCompleter::stateAtStart(const QTextBlock &block) const
{
    // Several lookups on one line between two edits share a single walk up.
    const int revision = plainTextEdit->document()->revision();
    if (revision == m_stateRevision && block.blockNumber() == m_stateBlock)
        return m_state;
    // the state at the start of `block` if the walk's topmost line began
    // outside (fromNormal) or inside (fromComment) a comment
    CQssTokenizer::State fromNormal = CQssTokenizer::Normal;
    CQssTokenizer::State fromComment = CQssTokenizer::InComment;
    QTextBlock line = block.previous();
    for (int n = 0; line.isValid() && n < kMaxLinesUp; line = line.previous(), ++n) {
        const QString text = line.text();
        if (!text.contains(QLatin1String("/*")) && !text.contains(QLatin1String("*/")))
            continue;
        const CQssTokenizer::State endN = CQssTextContext::endState(text, CQssTokenizer::Normal);
        const CQssTokenizer::State endC = CQssTextContext::endState(text, CQssTokenizer::InComment);
        const CQssTokenizer::State newN = endN == CQssTokenizer::Normal ? fromNormal : fromComment;
        const CQssTokenizer::State newC = endC == CQssTokenizer::Normal ? fromNormal : fromComment;
        fromNormal = newN;
        fromComment = newC;
        if (fromNormal == fromComment)
            break;
    }
    m_stateRevision = revision;
    m_stateBlock = block.blockNumber();
    // If the walk ran out of lines or hit its limit undecided, the topmost line is taken to begin
    // outside a comment.
    m_state = fromNormal;
    return fromNormal;
}
