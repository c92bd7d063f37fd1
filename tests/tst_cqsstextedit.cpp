// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CHighLighter.h"
#include "CQssTextEdit.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QCompleter>
#include <QContextMenuEvent>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBlock>
#include <QTimer>
#include <QtTest>

#include <functional>

// Drives a live CQssTextEdit with synthetic keys, completer signals and context menu events, then
// checks its text, caret, popup, signals, line number strip and repainting. Each test, and each
// row of a data-driven test, gets a new shown editor and completer from init(), and cleanup()
// destroys them, so nothing carries over except the application's clipboard. Keys sent through
// type() and typeText() go to the completer's popup while it is open and to the editor otherwise.
// The menu tests hand openContextMenu() a callback that inspects or clicks the open menu.
class tst_CQssTextEdit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void gutterWidthGrowsWithDigits();
    void gutterPaintsNumbersFromOne();
    void highlightedKeystrokeRepaintsOnlyItsLine();
    void editedViewLooksLikeFreshOne();

    void popupOpensOnFirstLetterAndFollowsTyping();
    void popupClosesOnWordEndingCharacter_data();
    void popupClosesOnWordEndingCharacter();
    void wordEndingCharacterBeforeWordOpensNoPopup();
    void popupClosesOnOtherModifier();
    void ctrlEOpensPopupForEmptyWord();
    void ctrlEInsertsNothing();
    void returnWithPopupInsertsCompletionWithoutIndent();
    void activationCompletesWordInPlace();
    void replacedCompleterNoLongerInserts();

    void signCompletionAfterCharacterIsInDocument_data();
    void signCompletionAfterCharacterIsInDocument();
    void returnAndKeypadEnter_data();
    void returnAndKeypadEnter();
    void withoutCompleterKeysStillWork();

    void contextMenuIconsAndEnabledEntries();
    void contextMenuCutWithoutSelectionDoesNothing();

private:
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void typeText(const QString& text);
    // Looks at the completer made in init(), even after a test has given the editor another one.
    bool popupVisible() const { return m_completer->popup()->isVisible(); }
    void openContextMenu(const std::function<void(QMenu*)>& answer);

    CQssTextEdit* m_edit = nullptr;
    // A child of m_edit, so it is deleted with the editor and must not be used after cleanup().
    QCompleter* m_completer = nullptr;
};

void tst_CQssTextEdit::init()
{
    m_edit = new CQssTextEdit(nullptr);
    m_edit->resize(400, 300);
    m_completer = new QCompleter(m_edit);
    // The expected match counts in the tests depend on this list: "b" matches 4 words, "bor" 2,
    // "col" 1 and an empty prefix all 5. Changing a word means checking those numbers.
    m_completer->setModel(new QStringListModel(
        { "background", "background-color", "border", "border-radius", "color" }, m_completer));
    m_completer->setModelSorting(QCompleter::UnsortedModel);
    m_completer->setCaseSensitivity(Qt::CaseSensitive);
    m_completer->setCompletionMode(QCompleter::PopupCompletion);
    m_edit->setCompleter(m_completer);
    m_edit->show();
    m_edit->activateWindow();
    // A window that is never exposed fails here, and Qt Test then skips the test function instead
    // of running it on an editor that cannot paint.
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    m_edit->setFocus();
}

void tst_CQssTextEdit::cleanup()
{
    // Takes the completer and its model along, as they are its children, hence both pointers are
    // cleared.
    delete m_edit;
    m_edit = nullptr;
    m_completer = nullptr;
}

// Keys go where a user's keystrokes go: to the popup while it is open (the
// completer forwards them to the editor), else to the editor.
void tst_CQssTextEdit::type(int key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = popupVisible() ? m_completer->popup() : static_cast<QWidget*>(m_edit);
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

void tst_CQssTextEdit::typeText(const QString& text)
{
    for (const QChar ch : text) {
        // Chosen anew for every character, because one character can open or close the popup. In
        // "bor" the "b" goes to the editor, and the following letters go to the popup once it is
        // open.
        QWidget* target = popupVisible() ? m_completer->popup() : static_cast<QWidget*>(m_edit);
        QTest::keyClicks(target, QString(ch));
    }
}

namespace {

// the part of a widget that paint events covered
struct PaintedArea : QObject
{
    // Grows by the region of each paint event and is never reset, so a new object is needed for
    // each measurement.
    QRegion region;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        // Returning false passes the event on, so the watched widget still paints itself.
        return false;
    }
};

// Four lines per rule and no line break at the end: rule n starts at block 4 * n, and its "color"
// line is block 4 * n + 1.
QString sheetLines(int rules)
{
    QStringList lines;
    for (int i = 0; i < rules; ++i)
        lines << "QLabel:hover {" << "    color: red;" << "    border: 1px solid #00ff00;" << "}";
    return lines.join('\n');
}

} // namespace

void tst_CQssTextEdit::highlightedKeystrokeRepaintsOnlyItsLine()
{
    new CHighlighter(m_edit->document());
    m_edit->setPlainText(sheetLines(20));
    // Block 5 is the "color" line of the second rule, with plenty of lines around it that must
    // stay untouched.
    QTextCursor cursor(m_edit->document()->findBlockByNumber(5));
    cursor.movePosition(QTextCursor::EndOfBlock);
    m_edit->setTextCursor(cursor);
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    // Paints still pending from setPlainText and the caret move are handled before the filter goes
    // in, otherwise they would count as part of the keystroke.
    QCoreApplication::processEvents();

    PaintedArea painted;
    m_edit->viewport()->installEventFilter(&painted);
    // No word in the completer's list begins with "k", so there is no completion to offer over the
    // text.
    type(Qt::Key_K);
    QCOMPARE(m_edit->document()->findBlockByNumber(5).text(), QString("    color: red;k"));
    // Waits until a paint has arrived. An empty region has height 0 and would pass the height
    // check below without proving anything.
    QTRY_VERIFY(!painted.region.isEmpty());
    QCoreApplication::processEvents();
    // the line's colours were applied again, yet the other lines stay as they are
    const int line = m_edit->fontMetrics().height();
    // The bounding box also covers the gaps between separate painted areas, so a repaint of a
    // distant line exceeds two line heights as well.
    QVERIFY2(painted.region.boundingRect().height() <= 2 * line,
             qPrintable(QString::number(painted.region.boundingRect().height())));
    m_edit->viewport()->removeEventFilter(&painted);
}

// Compares a view changed by many small edits with one that got the same final text at once. A
// line that was not coloured or painted again after an edit shows up as a difference between the
// images.
void tst_CQssTextEdit::editedViewLooksLikeFreshOne()
{
    new CHighlighter(m_edit->document());
    // The two editors have their carets in different places, and a caret may blink, so neither
    // view may draw one.
    m_edit->setCursorWidth(0);
    m_edit->setPlainText(sheetLines(12));
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));

    // a letter, a line break, a comment opened on the first line (every line
    // after it changes colour), a word inside the comment, then closed again
    const auto at = [this](int block, bool end) {
        QTextCursor cursor(m_edit->document()->findBlockByNumber(block));
        if (end)
            cursor.movePosition(QTextCursor::EndOfBlock);
        m_edit->setTextCursor(cursor);
    };
    at(1, true);
    type(Qt::Key_K);
    // Splits the line, so every later block number goes up by one: the first rule's "border" line
    // moves from block 2 to block 3.
    type(Qt::Key_Return);
    at(0, false);
    QTest::keyClicks(m_edit, "/*");
    QCoreApplication::processEvents();
    // Block 6 is now the "color" line of the second rule, and it lies inside the comment because
    // nothing has closed it yet.
    at(6, true);
    QTest::keyClicks(m_edit, " blue");
    QCoreApplication::processEvents();
    // Closing the comment after block 3 takes all later lines out of it, including block 6, so
    // their colours have to change back.
    at(3, true);
    QTest::keyClicks(m_edit, "*/");
    QCoreApplication::processEvents();
    m_completer->popup()->hide();

    CQssTextEdit fresh;
    fresh.setCursorWidth(0);
    fresh.resize(m_edit->size());
    new CHighlighter(fresh.document());
    // Set after the size and the highlighter, so the text is laid out and coloured in one go.
    fresh.setPlainText(m_edit->toPlainText());
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    // Typing further down may have scrolled the edited view, and both images must start at the
    // same line.
    m_edit->verticalScrollBar()->setValue(0);
    fresh.verticalScrollBar()->setValue(0);
    // The grabs are repeated until they match or the time runs out, which leaves room for updates
    // still on their way.
    QTRY_COMPARE(m_edit->viewport()->grab().toImage(), fresh.viewport()->grab().toImage());
}

void tst_CQssTextEdit::gutterWidthGrowsWithDigits()
{
    // The expected width is 3 pixels plus one digit width per digit of the line count. With a
    // digit 8 pixels wide that is 11 for 9 lines, 19 for 10 and 27 for 101.
    const int digit = m_edit->fontMetrics().horizontalAdvance(QLatin1Char('9'));
    // Measures how far the viewport is really pushed to the right, since lineNumberAreaWidth()
    // could return the new value without the margin having followed.
    const auto gutterOnScreen = [this] {
        return m_edit->viewport()->geometry().left() - m_edit->contentsRect().left();
    };

    QCOMPARE(m_edit->lineNumberAreaWidth(), 3 + digit);

    m_edit->setPlainText(QString("x\n").repeated(8) + "x");
    QCOMPARE(m_edit->blockCount(), 9);
    QCOMPARE(m_edit->lineNumberAreaWidth(), 3 + digit);
    QCOMPARE(gutterOnScreen(), 3 + digit);

    QTextCursor cursor(m_edit->document());
    cursor.movePosition(QTextCursor::End);
    // Adds the tenth line through a cursor, so the margin must also follow an edit and not just a
    // newly set text.
    cursor.insertText("\nx");
    QCOMPARE(m_edit->blockCount(), 10);
    QCOMPARE(m_edit->lineNumberAreaWidth(), 3 + 2 * digit);
    QCOMPARE(gutterOnScreen(), 3 + 2 * digit);

    // A hundred line breaks give 101 blocks, because the empty line after the last break counts
    // too.
    m_edit->setPlainText(QString("x\n").repeated(100));
    QCOMPARE(m_edit->blockCount(), 101);
    QCOMPARE(m_edit->lineNumberAreaWidth(), 3 + 3 * digit);
}

// Returns the bounding box of all pixels with a grey value below 100, or an invalid rectangle if
// there are none. The strip's own grey of 231 is far above that limit, so what is found is the ink
// of the numbers. The area must lie inside the image.
static QRect darkPixels(const QImage& image, const QRect& area)
{
    QRect found;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                found |= QRect(x, y, 1, 1);
    return found;
}

void tst_CQssTextEdit::gutterPaintsNumbersFromOne()
{
    m_edit->setPlainText(QString());
    const int gutter = m_edit->lineNumberAreaWidth();
    const QPoint origin = m_edit->contentsRect().topLeft();
    const int lineHeight = m_edit->fontMetrics().height();

    // Grabs the whole editor and not its viewport, because the strip lies outside the viewport.
    // That is why positions are counted from the contents rectangle.
    QImage empty = m_edit->grab().toImage();
    // background of the strip, below the first number
    QCOMPARE(QColor(empty.pixel(origin.x() + 1, origin.y() + 3 * lineHeight)), QColor(231, 231, 231));
    const QRect firstLine(origin.x(), origin.y(), gutter, lineHeight + 4);
    const QRect one = darkPixels(empty, firstLine);
    QVERIFY2(one.isValid(), "an empty document still shows the number 1");
    // right aligned against the strip's right edge
    QVERIFY2(one.right() >= origin.x() + gutter - 3, qPrintable(QString::number(one.right())));

    m_edit->setPlainText("a\nb\nc");
    QImage three = m_edit->grab().toImage();
    for (int line = 0; line < 3; ++line) {
        // One pixel is left out at the top and bottom so that ink from a neighbouring line is not
        // taken for this line's number. With a line height of 16 the rows start 1, 17 and 33
        // pixels down.
        const QRect row(origin.x(), origin.y() + line * lineHeight + 1, gutter, lineHeight - 2);
        QVERIFY2(darkPixels(three, row).isValid(), qPrintable(QString("line %1").arg(line + 1)));
    }
    // The place where a fourth number would stand. It must be empty, so numbering stops at the
    // last block.
    const QRect afterLast(origin.x(), origin.y() + 3 * lineHeight + 2, gutter, lineHeight);
    QVERIFY(!darkPixels(three, afterLast).isValid());
}

void tst_CQssTextEdit::popupOpensOnFirstLetterAndFollowsTyping()
{
    typeText("b");
    QTRY_VERIFY(popupVisible());
    QCOMPARE(m_completer->completionPrefix(), QString("b"));
    // Both "background" words and both "border" words.
    QCOMPARE(m_completer->completionCount(), 4);
    QCOMPARE(m_completer->popup()->currentIndex().row(), 0);

    // The popup is open by now, so these letters reach the editor only because they are forwarded,
    // and the text must still end up as "bor".
    typeText("or");
    QVERIFY(popupVisible());
    QCOMPARE(m_completer->completionPrefix(), QString("bor"));
    QCOMPARE(m_completer->completionCount(), 2);
    QCOMPARE(m_edit->toPlainText(), QString("bor"));
}

void tst_CQssTextEdit::popupClosesOnWordEndingCharacter_data()
{
    QTest::addColumn<QString>("character");
    // The hyphen is among them although "background-color" contains one: typing it ends the word
    // as the others do.
    for (const char* ch : { ";", "(", ":", "-", "{", ".", "#" })
        QTest::newRow(ch) << QString::fromLatin1(ch);
    QTest::newRow("space") << " ";
}

void tst_CQssTextEdit::popupClosesOnWordEndingCharacter()
{
    QFETCH(QString, character);
    typeText("bo");
    QTRY_VERIFY(popupVisible());
    typeText(character);
    // Checked without waiting: the popup must be gone by the time the key has been handled.
    QVERIFY(!popupVisible());
    QCOMPARE(m_edit->toPlainText(), "bo" + character);
    // closed by the character itself, before any new prefix was looked up
    QCOMPARE(m_completer->completionPrefix(), QString("bo"));
}

void tst_CQssTextEdit::wordEndingCharacterBeforeWordOpensNoPopup()
{
    // the word under the caret ("color") would match; the typed "-" still ends it
    m_edit->setPlainText("color");
    m_edit->moveCursor(QTextCursor::Start);
    typeText("-");
    QCOMPARE(m_edit->toPlainText(), QString("-color"));
    QVERIFY(!popupVisible());
}

void tst_CQssTextEdit::popupClosesOnOtherModifier()
{
    typeText("bo");
    QTRY_VERIFY(popupVisible());
    // A plain "r" would give "bor", which still has two matches and keeps the popup open, so it is
    // the Alt modifier that closes it.
    type(Qt::Key_R, Qt::AltModifier);
    QVERIFY(!popupVisible());
}

void tst_CQssTextEdit::ctrlEOpensPopupForEmptyWord()
{
    QVERIFY(!popupVisible());
    type(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(popupVisible());
    // With no word at the caret the prefix is empty, and an empty prefix matches all five words.
    QCOMPARE(m_completer->completionPrefix(), QString());
    QCOMPARE(m_completer->completionCount(), 5);

    type(Qt::Key_Escape);
    QVERIFY(!popupVisible());
    // With a word before the caret the same shortcut looks up that word, and "col" leaves "color"
    // alone.
    m_edit->setPlainText("col");
    m_edit->moveCursor(QTextCursor::End);
    type(Qt::Key_E, Qt::ControlModifier);
    QTRY_VERIFY(popupVisible());
    QCOMPARE(m_completer->completionPrefix(), QString("col"));
    QCOMPARE(m_completer->completionCount(), 1);
}

void tst_CQssTextEdit::ctrlEInsertsNothing()
{
    m_edit->setPlainText("abc");
    QTextCursor cursor = m_edit->textCursor();
    // In the middle of the word, so that an inserted character or a moved caret would both be
    // noticed.
    cursor.setPosition(1);
    m_edit->setTextCursor(cursor);
    type(Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QString("abc"));
    QCOMPARE(m_edit->textCursor().position(), 1);
}

void tst_CQssTextEdit::returnWithPopupInsertsCompletionWithoutIndent()
{
    QSignalSpy indent(m_edit, &CQssTextEdit::makeIndent);
    m_edit->setPlainText("QLabel{\n    ");
    m_edit->moveCursor(QTextCursor::End);
    typeText("bor");
    QTRY_VERIFY(popupVisible());
    // Goes to the popup, where the first match, "border", is current. The key is used up by the
    // completion: no line break, so still 2 blocks, and no makeIndent.
    type(Qt::Key_Return);
    QVERIFY(!popupVisible());
    QCOMPARE(m_edit->toPlainText(), QString("QLabel{\n    border"));
    QCOMPARE(m_edit->textCursor().position(), m_edit->toPlainText().length());
    QCOMPARE(indent.count(), 0);
    QCOMPARE(m_edit->blockCount(), 2);
}

void tst_CQssTextEdit::activationCompletesWordInPlace()
{
    // the caret inside the word: the rest goes after the word's end
    m_edit->setPlainText("bac x");
    QTextCursor cursor = m_edit->textCursor();
    cursor.setPosition(3);
    m_edit->setTextCursor(cursor);
    // No key was typed, so the prefix is set by hand to what typing would have left. It has 3
    // letters, so 7 of the 10 in "background" are still to be inserted, and the caret moves from 3
    // to 10, before the space.
    m_completer->setCompletionPrefix("bac");
    emit m_completer->activated(QString("background"));
    QCOMPARE(m_edit->toPlainText(), QString("background x"));
    QCOMPARE(m_edit->textCursor().position(), 10);
}

// After the replacement the old completer still exists and can still emit, but its signal must no
// longer reach the editor. The same signal from the new one must insert the word.
void tst_CQssTextEdit::replacedCompleterNoLongerInserts()
{
    // A child of the editor, so cleanup() deletes it too.
    auto* other = new QCompleter(QStringList { "margin" }, m_edit);
    m_edit->setCompleter(other);
    QCOMPARE(m_edit->completer(), other);

    m_edit->setPlainText("m");
    m_edit->moveCursor(QTextCursor::End);
    m_completer->setCompletionPrefix("m");
    emit m_completer->activated(QString("margin"));
    QCOMPARE(m_edit->toPlainText(), QString("m"));

    other->setCompletionPrefix("m");
    emit other->activated(QString("margin"));
    QCOMPARE(m_edit->toPlainText(), QString("margin"));
}

void tst_CQssTextEdit::signCompletionAfterCharacterIsInDocument_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("emits");
    // Brackets, braces, the double quote and the slash are announced. The three rows below the
    // loop are typed like any other text and must emit nothing.
    for (const char* ch : { "(", ")", "[", "]", "\"", "{", "}", "/" })
        QTest::newRow(ch) << QString::fromLatin1(ch) << true;
    QTest::newRow("letter") << "a" << false;
    QTest::newRow("semicolon") << ";" << false;
    QTest::newRow("colon") << ":" << false;
}

void tst_CQssTextEdit::signCompletionAfterCharacterIsInDocument()
{
    QFETCH(QString, character);
    QFETCH(bool, emits);

    // Holds the whole text at the moment of each signal. A plain count would not show whether the
    // character was already there, as in "x(" rather than "x".
    QStringList seen;
    connect(m_edit, &CQssTextEdit::makeSignCompletion, this,
            [this, &seen] { seen << m_edit->toPlainText(); });
    m_edit->setPlainText("x");
    m_edit->moveCursor(QTextCursor::End);
    typeText(character);

    QCOMPARE(seen.size(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(seen.first(), "x" + character);
    QVERIFY(!popupVisible());
}

void tst_CQssTextEdit::returnAndKeypadEnter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("indents");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << 1;
    // Both keys break the line, but only Return asks for an indent.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 0;
}

void tst_CQssTextEdit::returnAndKeypadEnter()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, indents);

    QSignalSpy indent(m_edit, &CQssTextEdit::makeIndent);
    // Stays -1 if the signal never comes. A value of 2 shows that the new line already existed
    // when makeIndent was emitted, so a receiver can work on it.
    int blocksWhenSignalled = -1;
    connect(m_edit, &CQssTextEdit::makeIndent, this,
            [this, &blocksWhenSignalled] { blocksWhenSignalled = m_edit->blockCount(); });
    m_edit->setPlainText("QLabel{");
    m_edit->moveCursor(QTextCursor::End);
    type(key, Qt::KeyboardModifiers(modifiers));

    QCOMPARE(m_edit->toPlainText(), QString("QLabel{\n"));
    QCOMPARE(indent.count(), indents);
    if (indents)
        QCOMPARE(blocksWhenSignalled, 2);
}

void tst_CQssTextEdit::withoutCompleterKeysStillWork()
{
    CQssTextEdit plain(nullptr);
    QCOMPARE(plain.completer(), nullptr);
    QSignalSpy signs(&plain, &CQssTextEdit::makeSignCompletion);
    // The bracket is the only one of the three characters that is announced, hence one signal. The
    // shortcut afterwards must neither insert anything nor need a completer.
    QTest::keyClicks(&plain, "a(b");
    QTest::keyClick(&plain, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(signs.count(), 1);
    QCOMPARE(plain.toPlainText(), QString("a(b"));
}

// Opens the editor's context menu as a right click does, lets @p answer act
// on it, then closes it if it is still open.
void tst_CQssTextEdit::openContextMenu(const std::function<void(QMenu*)>& answer)
{
    // Queued before the event is sent, because sendEvent() does not return while the menu runs its
    // own event loop, and the timer fires inside that loop. Callers use their results right after
    // this function, so they depend on that order. If no menu is open, the answer is never called,
    // and callers have to check for that.
    QTimer::singleShot(0, this, [answer] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        answer(menu);
        // A click made by the answer may already have closed the menu.
        if (menu->isVisible())
            menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            m_edit->viewport()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(m_edit->viewport(), &event);
}

// A copy of what a test needs from one menu action, so that it can be checked after the menu has
// closed.
struct MenuEntry
{
    QString text;
    bool separator;
    bool enabled;
    // A null image if the action has no icon.
    QImage icon;
};

static QList<MenuEntry> readMenu(QMenu* menu)
{
    QList<MenuEntry> entries;
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        // Rendered at the size of the icon files and converted to the one format used for them
        // too, so that comparing two images compares their pixels.
        const QImage icon = action->icon().isNull()
            ? QImage()
            : action->icon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32);
        entries.append({ action->text(), action->isSeparator(), action->isEnabled(), icon });
    }
    return entries;
}

void tst_CQssTextEdit::contextMenuIconsAndEnabledEntries()
{
    // nothing to undo, redo, cut, copy or delete: all the same enabled
    m_edit->setPlainText(QString());
    // Gives the paste entry something to paste. The other edit actions have nothing to work on,
    // yet must be enabled.
    QApplication::clipboard()->setText("clip");

    QList<MenuEntry> entries;
    openContextMenu([&entries](QMenu* menu) { entries = readMenu(menu); });
    QVERIFY2(!entries.isEmpty(), "the context menu did not open");
    QVERIFY(QApplication::activePopupWidget() == nullptr);

    // Entries up to index 8 are read below, and at() must not be given an index beyond the end.
    QVERIFY(entries.size() >= 9);
    QVERIFY(entries.at(2).separator);
    QVERIFY(entries.at(7).separator);

    // Position in the menu and name of the icon resource. Positions 2 and 7 are missing because
    // they are the separators.
    const QList<QPair<int, QString>> expected {
        { 0, "Undo" }, { 1, "Redo" }, { 3, "Cut" }, { 4, "Copy" },
        { 5, "insert" }, { 6, "remove" }, { 8, "select_all" },
    };
    for (const auto& item : expected) {
        const MenuEntry& entry = entries.at(item.first);
        const QString where = QString("%1 (%2)").arg(item.first).arg(entry.text);
        QVERIFY2(entry.enabled, qPrintable(where));
        QImage file(QString(":/icos/%1.png").arg(item.second));
        QVERIFY2(!file.isNull(), qPrintable(where));
        QCOMPARE(file.size(), QSize(48, 48));
        QVERIFY2(entry.icon == file.convertToFormat(QImage::Format_ARGB32), qPrintable(where));
    }
    QVERIFY(entries.at(0).text.contains("Undo"));
    // Only the first two letters, since Qt puts the shortcut marker "&" before the "t".
    QVERIFY(entries.at(3).text.contains("Cu"));
    QVERIFY(entries.at(8).text.contains("Select"));
}

void tst_CQssTextEdit::contextMenuCutWithoutSelectionDoesNothing()
{
    m_edit->setPlainText("QLabel{ color:red; }");
    m_edit->moveCursor(QTextCursor::End);
    // A known text, so that a cut which overwrites the clipboard with nothing is noticed.
    QApplication::clipboard()->setText("kept");

    bool clicked = false;
    openContextMenu([&clicked](QMenu* menu) {
        // Gives null instead of failing when the menu has fewer entries, and the test then stops
        // at the check of clicked.
        QAction* cut = menu->actions().value(3);
        if (cut && cut->isEnabled()) {
            // A real click at the entry's place in the menu, so the action runs the way it does
            // for a user.
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(cut).center());
            clicked = true;
        }
    });

    // Without this the two comparisons below would also pass if the entry had never been clicked.
    QVERIFY(clicked);
    QCOMPARE(m_edit->toPlainText(), QString("QLabel{ color:red; }"));
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

// Creates the QApplication that widgets, the clipboard and popups need.
QTEST_MAIN(tst_CQssTextEdit)
#include "tst_cqsstextedit.moc"
