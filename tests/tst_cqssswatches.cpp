// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CHighLighter.h"
#include "CPreviewForm.h"
#include "CQssSwatches.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"
#include "modalanswer.h"
#include "pixelcheck.h"
#include "qtgradientdialog.h"
#include "qtgradientutils.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

#include <memory>

namespace {

// An editor as the dialog builds it: with the highlighter that lays out the
// room for the swatches.
struct Editor
{
    // The highlighter is attached before the text is set, so the first highlighting already makes
    // room for the swatches. Tests that look at pixels or positions must wait for exposed()
    // afterwards.
    explicit Editor(const QString& text, const QSize& size = QSize(520, 320))
    {
        edit.resize(size);
        highlighter = new CHighlighter(edit.document());
        edit.swatches()->attachHighlighter(highlighter);
        edit.setPlainText(text);
        edit.show();
        edit.activateWindow();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(&edit); }

    // "C:#fff" / "G:qlineargradient(...)" per swatch, in document order
    QStringList values()
    {
        QStringList out;
        for (const CQssSwatches::Swatch& s : edit.swatches()->allSwatches())
            out << QLatin1String(s.kind == CQssSwatches::Color ? "C:" : "G:") + text(s);
        return out;
    }
    // "end" is one past the last character, so the difference is the length. A gradient that spans
    // lines comes back with its line breaks.
    QString text(const CQssSwatches::Swatch& s) const
    {
        return edit.toPlainText().mid(s.start, s.end - s.start);
    }
    // Gives the first swatch in document order whose text is exactly "value". Without a match the
    // result is a default swatch, so a test that clicks on it should check "valid" first.
    CQssSwatches::Swatch swatchOf(const QString& value)
    {
        for (const CQssSwatches::Swatch& s : edit.swatches()->allSwatches()) {
            if (text(s) == value)
                return s;
        }
        return CQssSwatches::Swatch();
    }
    // The viewport is grabbed rather than the whole editor, so that image pixels and the
    // rectangles from swatchRect() and cursorRect() share one origin.
    QImage grab() { return edit.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Measures with a cursor of its own, so the visible caret stays where it is. The left edge of
    // the result is where the character at "position" begins.
    QRect valueRect(int position)
    {
        QTextCursor c(edit.document());
        c.setPosition(position);
        return edit.cursorRect(c);
    }

    CQssTextEdit edit;
    CHighlighter* highlighter = nullptr;
};

// The area is clipped to the image, as pixel() must not be called outside it. If nothing is left,
// the loops do not run and the count is 0.
int countPixels(const QImage& image, const QRect& area, QRgb color, int tolerance = 1)
{
    int n = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x)
            n += sameColor(image.pixel(x, y), color, tolerance) ? 1 : 0;
    }
    return n;
}

const QString sample = QStringLiteral(
    "QPushButton {\n"
    "    color: #00ff7f;\n"
    "    /* color: #00ff7f; */\n"
    "    qproperty-text: \"#00ff7f\";\n"
    "    border: 1px solid rgb(0, 255, 127);\n"
    "}\n");

} // namespace

// Tests the swatches from three sides: which values get one, judged by text; where they are
// painted, judged by pixels and caret positions; and what a click does, with the colour or
// gradient dialog answered by the test.
class tst_CQssSwatches : public QObject
{
    Q_OBJECT

private slots:
    void whereSwatchesAre_data();
    void whereSwatchesAre();
    void valuesGetSwatchesCommentsAndStringsDoNot();
    void documentUntouched();
    void swatchStandsBeforeItsValue();
    void followsScrolling();
    void followsZoom();
    void editsMoveAndMakeSwatches();
    void incrementalEqualsFresh();
    void colorPicker_data();
    void colorPicker();
    void colorPickerCancelChangesNothing();
    void gradientPicker();
    void gradientPickerCancelChangesNothing();
    void noHighlighterStillShowsSwatches();
    void dialogPickerRestylesPreviewOnce();
};

void tst_CQssSwatches::whereSwatchesAre_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("values");

    QTest::newRow("every notation") << "a { color: #f00; color: #80ff0000; color: rgb(1, 2, 3);"
        " color: rgba(1,2,3,0.5); color: hsv(1,2,3); color: hsva(1,2,3,4); color: hsl(1,2,3);"
        " color: hsla(1,2,3,4); color: red; }"
        << QStringList{ "C:#f00", "C:#80ff0000", "C:rgb(1, 2, 3)", "C:rgba(1,2,3,0.5)", "C:hsv(1,2,3)",
                        "C:hsva(1,2,3,4)", "C:hsl(1,2,3)", "C:hsla(1,2,3,4)", "C:red" };
    QTest::newRow("comments and strings have none") << "a { /* color: red; #fff */ qproperty-text: \"#fff red\"; }"
        << QStringList{};
    // A hash name before the brace is an id even if it reads as a valid colour; the same "#abc"
    // after the colon is a value.
    QTest::newRow("an id in a selector is no colour") << "QLabel#fff, #abc { color: #abc; }"
        << QStringList{ "C:#abc" };
    // "red" follows a font weight in one place and is part of a file name in the other. Only
    // "navy" stands where a colour is allowed.
    QTest::newRow("names only where a colour goes") << "a { font: bold red; border: 2px solid navy; image: url(red.png); }"
        << QStringList{ "C:navy" };
    // The hash form needs no known colour property, unlike the names in the row before.
    QTest::newRow("hex in any property") << "a { qproperty-color: #123456; }" << QStringList{ "C:#123456" };
    QTest::newRow("declarations without a rule") << "color: red; background: #fff"
        << QStringList{ "C:red", "C:#fff" };
    QTest::newRow("pseudo-state is no declaration") << "QPushButton:hover { color: blue }"
        << QStringList{ "C:blue" };
    // Swatches are ordered by where they start, so the gradient comes before the stop colours it
    // contains.
    QTest::newRow("gradient and its stop colours")
        << "a { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 rgba(0,0,0,128)); }"
        << QStringList{ "G:qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 white, stop:1 rgba(0,0,0,128))",
                        "C:white", "C:rgba(0,0,0,128)" };
    // Each line is a block of its own in the document, so the gradient's range reaches over three
    // blocks and its text includes the line breaks.
    QTest::newRow("gradient over three lines")
        << "a {\n  background: qradialgradient(cx:0.5, cy:0.5, radius:0.5,\n    fx:0.5, fy:0.5,\n    stop:0 #fff, stop:1 #000);\n}"
        << QStringList{ "G:qradialgradient(cx:0.5, cy:0.5, radius:0.5,\n    fx:0.5, fy:0.5,\n    stop:0 #fff, stop:1 #000)",
                        "C:#fff", "C:#000" };
    // The stop colours are judged apart from the gradient around them: they keep their swatches
    // when the gradient has none, here because of "0px" and in the next row because the
    // parenthesis is not closed.
    QTest::newRow("a gradient that does not parse has none")
        << "a { background: qlineargradient(x1:0px, stop:0 #fff, stop:1 #000); }"
        << QStringList{ "C:#fff", "C:#000" };
    QTest::newRow("an unclosed gradient has none")
        << "a { background: qlineargradient(x1:0, stop:0 #fff; color: red }"
        << QStringList{ "C:#fff", "C:red" };
    QTest::newRow("names that are no colours") << "a { color: solid; border: 1px dashed; }" << QStringList{};
    // Five or four hex digits, two components instead of three, and a function name in capitals
    // each fail to make a colour.
    QTest::newRow("invalid values") << "a { color: #12345; color: rgb(1,2); color: RGB(1,2,3); color: #8f00; }"
        << QStringList{};
    // The comment state has to carry over from line to line, or "red" and "#fff" in its second
    // line would get swatches.
    QTest::newRow("a comment across lines") << "a { /* color:\n red; #fff\n */ color: lime; }"
        << QStringList{ "C:lime" };
}

// Does not wait for the window, since the list of swatches comes from the text and not from
// painting.
void tst_CQssSwatches::whereSwatchesAre()
{
    QFETCH(QString, text);
    QFETCH(QStringList, values);
    Editor e(text);
    QCOMPARE(e.values(), values);
}

void tst_CQssSwatches::valuesGetSwatchesCommentsAndStringsDoNot()
{
    Editor e(sample);
    QVERIFY(e.exposed());
    const QImage image = e.grab();
    // Left in the temporary directory for a look by eye; the test does not depend on whether it
    // could be written.
    image.save(QDir::temp().filePath(QStringLiteral("tst_cqssswatches-sample.png")));
    const QRgb green = qRgb(0x00, 0xff, 0x7f);
    // The side of the painted square, which is 4 pixels less than the room made for it. The checks
    // below ask for the inner part without a border pixel on each side: a room of 16 gives a side
    // of 12 and at least 10 * 10 green pixels.
    const int size = e.edit.swatches()->gapWidth() - 4;
    QTextBlock block = e.edit.document()->firstBlock();
    QVector<int> counts;
    for (; block.isValid(); block = block.next()) {
        // The cursor at the block's start gives top and height of its line, and the strip across
        // the whole width is searched for green. This relies on each line of the sample fitting
        // without a wrap.
        const QRect r = e.edit.cursorRect(QTextCursor(block));
        counts << countPixels(image, QRect(0, r.top(), image.width(), r.height()), green);
    }
    // the value lines hold a filled square of the colour, the others none of it
    QVERIFY2(counts.at(1) >= (size - 2) * (size - 2), qPrintable(QString::number(counts.at(1))));
    // Zero is exact, so the highlighter must not paint comments or strings in this green either.
    QCOMPARE(counts.at(2), 0);
    QCOMPARE(counts.at(3), 0);
    QVERIFY2(counts.at(4) >= (size - 2) * (size - 2), qPrintable(QString::number(counts.at(4))));
    QCOMPARE(counts.at(0), 0);
}

void tst_CQssSwatches::documentUntouched()
{
    Editor e(sample);
    QVERIFY(e.exposed());
    // Forces painting now, so the checks below would notice if painting had changed the document.
    e.edit.viewport()->repaint();
    QCOMPARE(e.edit.toPlainText(), sample);
    // QTextDocument counts the closing paragraph separator as well, hence one more than the text.
    QCOMPARE(e.edit.document()->characterCount(), sample.size() + 1);
    // Room made by editing or formatting the document would leave an undo step or the modified
    // flag behind.
    QVERIFY(!e.edit.document()->isUndoAvailable());
    QVERIFY(!e.edit.document()->isModified());
    // the caret walks the text one character at a time, as without swatches
    QTextCursor c(e.edit.document());
    int steps = 0;
    while (c.movePosition(QTextCursor::NextCharacter))
        ++steps;
    QCOMPARE(steps, sample.size());
    // and the room is layout only: no character of the document has a format
    for (QTextBlock b = e.edit.document()->firstBlock(); b.isValid(); b = b.next()) {
        // Fragments report the formats stored in the document, not those a highlighter adds to the
        // layout. A letter spacing found here would therefore be part of the text's own format and
        // would take part in undo.
        for (QTextBlock::iterator it = b.begin(); !it.atEnd(); ++it)
            QVERIFY(!it.fragment().charFormat().hasProperty(QTextFormat::FontLetterSpacing));
    }
}

void tst_CQssSwatches::swatchStandsBeforeItsValue()
{
    Editor e(sample);
    QVERIFY(e.exposed());
    // The first of three occurrences, the one that is a value. swatchOf() finds the same one,
    // because those in the comment and in the string have no swatch.
    const int position = sample.indexOf(QLatin1String("#00ff7f"));
    const CQssSwatches::Swatch s = e.swatchOf(QStringLiteral("#00ff7f"));
    QCOMPARE(s.start, position);
    const QRect swatch = e.edit.swatches()->swatchRect(s);
    const QRect caret = e.valueRect(position);
    // right before the value, on its line, clear of the colon before it
    QVERIFY2(swatch.right() < caret.left() && caret.left() - swatch.right() <= 4,
             qPrintable(QStringLiteral("swatch %1..%2, value at %3").arg(swatch.left()).arg(swatch.right()).arg(caret.left())));
    // Two pixels of play allow for rounding when the square is centred on the line.
    QVERIFY(qAbs(swatch.center().y() - caret.center().y()) <= 2);
    const QRect colon = e.valueRect(position - 1); // the space after the colon starts here
    QVERIFY(swatch.left() >= colon.left());
    const QImage image = e.grab();
    QVERIFY(sameColor(image.pixel(swatch.center()), qRgb(0x00, 0xff, 0x7f)));
}

void tst_CQssSwatches::followsScrolling()
{
    QString text;
    for (int i = 0; i < 200; ++i)
        text += QStringLiteral("QLabel#l%1 { color: %2; }\n").arg(i).arg(i == 150 ? "#ff00ff" : "black");
    Editor e(text, QSize(400, 200));
    QVERIFY(e.exposed());
    const QString value = QStringLiteral("#ff00ff");
    const int position = text.indexOf(value);
    QTextCursor c(e.edit.document());
    c.setPosition(position);
    e.edit.setTextCursor(c);
    // Puts the line in the middle, so that the few lines scrolled below cannot push it out of
    // view.
    e.edit.centerCursor();
    QCoreApplication::processEvents();

    // The steps add up: the view stands at 0, then 3 lines further, then 2 lines before the start.
    // Both directions are tried, and the swatch is looked up again each time.
    for (int step : { 0, 3, -5 }) {
        e.edit.verticalScrollBar()->setValue(e.edit.verticalScrollBar()->value() + step);
        QCoreApplication::processEvents();
        const CQssSwatches::Swatch s = e.swatchOf(value);
        const QRect swatch = e.edit.swatches()->swatchRect(s);
        const QRect caret = e.valueRect(position);
        QVERIFY(swatch.right() < caret.left() && caret.left() - swatch.right() <= 4);
        QVERIFY(qAbs(swatch.center().y() - caret.center().y()) <= 2);
        const QImage image = e.grab();
        QVERIFY2(sameColor(image.pixel(swatch.center()), qRgb(0xff, 0x00, 0xff)),
                 qPrintable(describe(image.pixel(swatch.center()))));
    }
}

void tst_CQssSwatches::followsZoom()
{
    Editor e(sample);
    QVERIFY(e.exposed());
    // Taken before zooming, since the room follows the font size and the old value is gone
    // afterwards.
    const int before = e.edit.swatches()->gapWidth();
    e.edit.zoomIn(6);
    QCoreApplication::processEvents();
    // The larger font has to be laid out and painted before the positions are read.
    e.edit.viewport()->repaint();
    QVERIFY(e.edit.swatches()->gapWidth() > before);
    const int position = sample.indexOf(QLatin1String("#00ff7f"));
    const QRect swatch = e.edit.swatches()->swatchRect(e.swatchOf(QStringLiteral("#00ff7f")));
    const QRect caret = e.valueRect(position);
    // Ties the square to the room: it is 4 pixels narrower at this size too, not just at the
    // default one.
    QCOMPARE(swatch.width(), e.edit.swatches()->gapWidth() - 4);
    QVERIFY2(swatch.right() < caret.left() && caret.left() - swatch.right() <= 4,
             qPrintable(QStringLiteral("swatch %1..%2, value at %3").arg(swatch.left()).arg(swatch.right()).arg(caret.left())));
    // the room grew with it: the swatch does not cover the colon
    const QRect space = e.valueRect(position - 1);
    QVERIFY(swatch.left() >= space.left());
    const QImage image = e.grab();
    image.save(QDir::temp().filePath(QStringLiteral("tst_cqssswatches-zoom.png")));
    QVERIFY(sameColor(image.pixel(swatch.center()), qRgb(0x00, 0xff, 0x7f)));
}

void tst_CQssSwatches::editsMoveAndMakeSwatches()
{
    Editor e(QStringLiteral("a {\n  color: #0000ff;\n  background: qlineargradient(x1:0,\n    stop:0 red, stop:1 blue;\n}\n"));
    QVERIFY(e.exposed());
    // The gradient is still open, so only its stop colours count. The inner parentheses keep the
    // commas of the braced list from splitting the macro's arguments.
    QCOMPARE(e.values(), (QStringList{ "C:#0000ff", "C:red", "C:blue" }));

    // typing before a value carries its swatch along
    const int before = e.edit.swatches()->swatchRect(e.swatchOf(QStringLiteral("#0000ff"))).left();
    QTextCursor c(e.edit.document());
    c.setPosition(e.edit.toPlainText().indexOf(QLatin1String("color")));
    // Simulated keys go to the editor's own caret, so moving "c" is not enough; it has to be
    // handed over each time.
    e.edit.setTextCursor(c);
    // "color" becomes "selection-color", which still takes a colour. The list stays the same while
    // the value moves ten characters to the right.
    QTest::keyClicks(&e.edit, QStringLiteral("selection-"));
    QCOMPARE(e.values(), (QStringList{ "C:#0000ff", "C:red", "C:blue" }));
    e.edit.viewport()->repaint();
    QVERIFY(e.edit.swatches()->swatchRect(e.swatchOf(QStringLiteral("#0000ff"))).left() > before);

    // closing the gradient two lines below its start gives it a swatch
    c.setPosition(e.edit.toPlainText().indexOf(QLatin1String("blue;")) + 4);
    e.edit.setTextCursor(c);
    QTest::keyClick(&e.edit, Qt::Key_ParenRight);
    // The new swatch comes second: the gradient starts after "#0000ff" and before "red". The edit
    // is made below the line that gains the swatch, so updating just the edited line would not be
    // enough.
    QCOMPARE(e.values().size(), 4);
    QVERIFY(e.values().at(1).startsWith(QLatin1String("G:qlineargradient(")));

    // breaking a colour takes its swatch away, undo brings it back
    c.setPosition(e.edit.toPlainText().indexOf(QLatin1String("#0000ff")) + 1);
    e.edit.setTextCursor(c);
    // Typing after the hash gives "#x0000ff", which is no colour.
    QTest::keyClick(&e.edit, Qt::Key_X);
    QCOMPARE(e.values().size(), 3);
    e.edit.undo();
    QCOMPARE(e.values().size(), 4);

    // taking the closing parenthesis away again takes the gradient's swatch
    c.setPosition(e.edit.toPlainText().indexOf(QLatin1String("blue)")) + 4);
    // Deletes through the cursor instead of the keyboard, so a change made without key events has
    // to be noticed as well.
    c.deleteChar();
    QCOMPARE(e.values(), (QStringList{ "C:#0000ff", "C:red", "C:blue" }));
    e.edit.undo();
    QCOMPARE(e.values().size(), 4);

    // opening a comment above hides everything after it
    c.setPosition(0);
    e.edit.setTextCursor(c);
    QTest::keyClicks(&e.edit, QStringLiteral("/*"));
    // The comment is not closed, so it reaches to the end of the text and no value is left.
    QCOMPARE(e.values(), QStringList());
}

// after any edits the swatches are those of a fresh editor over the same text
void tst_CQssSwatches::incrementalEqualsFresh()
{
    // whole declarations to keep values coming, and the pieces that break them
    const QStringList pieces = { "color: #f00;\n", "  border: 1px solid rgba(1,2,3,4);\n", "color: red;", ";", "\n",
                                 "{", "}", "/* c\n */", "*/", "\"", "background: qlineargradient(x1:0,\n",
                                 "stop:0 red, stop:1 navy);\n", ")", "(", "a { ", "background:", "#0f0 " };
    Editor e(sample + QStringLiteral("QFrame {\n  background: qlineargradient(x1:0, y1:0,\n    x2:1, y2:0,\n"
                                     "    stop:0 #fff,\n    stop:1 navy);\n  color: red;\n}\n"));
    // A fixed seed makes the run of edits, and so any failure, repeatable.
    QRandomGenerator rng(42);
    int checkedWithSwatches = 0;
    for (int round = 0; round < 300; ++round) {
        QTextCursor c(e.edit.document());
        // The count includes the final separator, so one less is the last position a cursor can
        // take. Positions from 0 up to and including it are drawn.
        const int length = e.edit.document()->characterCount() - 1;
        c.setPosition(int(rng.bounded(length + 1)));
        if (rng.bounded(4) == 0 && length > 0) {
            // Selects one to three characters, cut off at the end of the text. About one round in
            // four deletes, the others insert a piece, so the text tends to grow.
            c.setPosition(qMin(length, c.position() + 1 + int(rng.bounded(3))), QTextCursor::KeepAnchor);
            c.removeSelectedText();
        } else {
            c.insertText(pieces.at(int(rng.bounded(pieces.size()))));
        }
        // look at the swatches now and then, as painting does
        if (round % 7 == 0)
            e.edit.swatches()->swatches(0, int(rng.bounded(e.edit.document()->blockCount())));
        if (round % 20 == 19) {
            // An editor that starts with the text as it is now has no earlier state, so its list
            // is the reference.
            Editor fresh(e.edit.toPlainText());
            QCOMPARE(e.values(), fresh.values());
            if (!fresh.values().isEmpty())
                ++checkedWithSwatches;
        }
    }
    // Of the 15 comparisons at least 5 must have had swatches, since comparing two empty lists
    // proves little.
    QVERIFY2(checkedWithSwatches >= 5, qPrintable(QString::number(checkedWithSwatches)));

    // typing and deleting single characters within lines, as a user does:
    // the lines after an edit are kept, moved, when it changes nothing for them
    QString longer;
    // Eight copies give enough lines after an edit for their kept results to matter.
    for (int i = 0; i < 8; ++i)
        longer += sample;
    Editor typed(longer);
    checkedWithSwatches = 0;
    // "/" and "*" rarely, or a comment soon swallows the text
    static const char keys[] = "ab:;#f0(){}\" ,ab:;#f0(){}\" ,ab:;#f0(){}\" ,/*";
    for (int round = 0; round < 200; ++round) {
        QTextCursor c(typed.edit.document());
        const int length = typed.edit.document()->characterCount() - 1;
        c.setPosition(int(rng.bounded(length + 1)));
        // A line break is not deleted, and the keys do not contain one, so the number of lines
        // stays the same. At such a place the round inserts a character instead.
        if (rng.bounded(4) == 0 && c.position() < length && typed.edit.document()->characterAt(c.position()) != QChar::ParagraphSeparator)
            c.deleteChar();
        else
            c.insertText(QString(QLatin1Char(keys[rng.bounded(int(sizeof(keys) - 1))])));
        // Reading the whole list every third round leaves up to three edits to catch up with at
        // once.
        if (round % 3 == 0)
            typed.edit.swatches()->allSwatches();
        if (round % 20 == 19) {
            Editor fresh(typed.edit.toPlainText());
            QCOMPARE(typed.values(), fresh.values());
            if (!fresh.values().isEmpty())
                ++checkedWithSwatches;
        }
    }
    // Ten comparisons are made in this part, and half of them must have seen swatches.
    QVERIFY2(checkedWithSwatches >= 5, qPrintable(QString::number(checkedWithSwatches)));
}

// "expected" shows that a pick keeps the notation of the old value where that can express the new
// colour, and moves to a close one where it cannot.
void tst_CQssSwatches::colorPicker_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("chosen");
    QTest::addColumn<QString>("expected");

    // In decimal 18, 171 and 205, as the rgb() rows expect.
    const QColor opaque(0x12, 0xab, 0xcd);
    const QColor translucent(0x12, 0xab, 0xcd, 0x80);
    QTest::newRow("hex") << "#ff0000" << opaque << "#12abcd";
    // Alpha comes first in the eight digit form: 0x80 goes before 12abcd.
    QTest::newRow("hex, now translucent") << "#ff0000" << translucent << "#8012abcd";
    // A value that had alpha digits keeps them, even if the new colour is opaque.
    QTest::newRow("hex with alpha") << "#80ff0000" << opaque << "#ff12abcd";
    QTest::newRow("short hex") << "#f00" << opaque << "#12abcd";
    QTest::newRow("rgb") << "rgb(1, 2, 3)" << opaque << "rgb(18, 171, 205)";
    // rgb() has no room for alpha and becomes rgba(), with alpha as a whole number from 0 to 255.
    QTest::newRow("rgb, now translucent") << "rgb(1, 2, 3)" << translucent << "rgba(18, 171, 205, 128)";
    // The old alpha was a fraction, so the new one is too: 128 / 255 rounds to 0.502.
    QTest::newRow("rgba") << "rgba(1, 2, 3, 0.5)" << translucent << "rgba(18, 171, 205, 0.502)";
    // Cyan has hue 180; saturation and value are written on a scale up to 255.
    QTest::newRow("hsv") << "hsv(10, 20, 30)" << QColor(0, 255, 255) << "hsv(180, 255, 255)";
    // QColor reports hue -1 for a colour without one, and 0 is written in its place. White has the
    // full lightness of 255.
    QTest::newRow("hsla, grey has no hue") << "hsla(10, 20, 30, 40)" << QColor(255, 255, 255, 50) << "hsla(0, 0, 255, 50)";
    // A name is replaced by the hash form, since most colours have no name.
    QTest::newRow("name") << "red" << opaque << "#12abcd";
    QTest::newRow("stop colour inside a gradient") << "qlineargradient(x1:0, stop:0 navy, stop:1 #fff)"
        << opaque << "qlineargradient(x1:0, stop:0 #12abcd, stop:1 #fff)";
}

void tst_CQssSwatches::colorPicker()
{
    QFETCH(QString, value);
    QFETCH(QColor, chosen);
    QFETCH(QString, expected);

    const QString text = QStringLiteral("QLabel {\n    background-color: %1;\n}\n").arg(value);
    Editor e(text);
    QVERIFY(e.exposed());
    // the colour to click: the value itself, or the first stop of the gradient
    const QString target = value.startsWith(QLatin1String("qlinear")) ? QStringLiteral("navy") : value;
    const CQssSwatches::Swatch s = e.swatchOf(target);
    QVERIFY(s.valid);
    const QRect r = e.edit.swatches()->swatchRect(s);
    // An empty rectangle would send the click to a place without a swatch.
    QVERIFY(!r.isEmpty());

    QSignalSpy restyles(&e.edit, &CQssTextEdit::restyleNowRequested);
    QColor initial;
    bool alpha = false;
    ModalAnswer answer;
    // Set up before the click, because mouseClick() does not return until the dialog has closed.
    // The captured variables keep what the dialog showed on opening, before the test picks its own
    // colour.
    answer.when<QColorDialog>([&](QColorDialog* d) {
        initial = d->currentColor();
        alpha = d->testOption(QColorDialog::ShowAlphaChannel);
        d->setCurrentColor(chosen);
        clickButton(d->findChild<QDialogButtonBox*>(), QDialogButtonBox::Ok);
    });
    const int caret = e.edit.textCursor().position();
    QTest::mouseClick(e.edit.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QVERIFY(answer.seen());
    // The dialog must open with the colour the swatch was parsed to, alpha included.
    QCOMPARE(initial.rgba(), s.color.rgba());
    QVERIFY(alpha);

    // replace() changes the string it is called on, so it works on a copy; "text" is still needed
    // to check the undo.
    const QString edited = QString(text).replace(value, expected);
    QCOMPARE(e.edit.toPlainText(), edited);
    // One signal for one pick: removing the old value and inserting the new one must not each ask
    // for a restyle.
    QCOMPARE(restyles.count(), 1);
    // the click went to the swatch, not to the caret
    QCOMPARE(e.edit.textCursor().position(), caret);
    // one undo step takes it all back
    e.edit.undo();
    QCOMPARE(e.edit.toPlainText(), text);
    // An empty undo stack after a single undo() proves that the replacement was one step.
    QVERIFY(!e.edit.document()->isUndoAvailable());
}

void tst_CQssSwatches::colorPickerCancelChangesNothing()
{
    Editor e(sample);
    QVERIFY(e.exposed());
    const QRect r = e.edit.swatches()->swatchRect(e.swatchOf(QStringLiteral("#00ff7f")));
    QSignalSpy restyles(&e.edit, &CQssTextEdit::restyleNowRequested);
    ModalAnswer answer;
    answer.when<QColorDialog>([](QColorDialog* d) {
        // A different colour is chosen before cancelling, so that a value taken over from the
        // dialog regardless of the button would show in the text.
        d->setCurrentColor(Qt::red);
        clickButton(d->findChild<QDialogButtonBox*>(), QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(e.edit.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QVERIFY(answer.seen());
    QCOMPARE(e.edit.toPlainText(), sample);
    QVERIFY(!e.edit.document()->isUndoAvailable());
    QCOMPARE(restyles.count(), 0);
}

void tst_CQssSwatches::gradientPicker()
{
    // Spans three lines, so the click has to replace a range that crosses blocks.
    const QString function = QStringLiteral("qradialgradient(spread:reflect,\n        cx:0.5, cy:0.5, radius:0.4, fx:0.5, fy:0.5,\n        stop:0 white, stop:1 #2c6ed5)");
    const QString text = QStringLiteral("QFrame {\n    background: %1;\n}\n").arg(function);
    Editor e(text);
    QVERIFY(e.exposed());
    const CQssSwatches::Swatch s = e.swatchOf(function);
    QVERIFY(s.valid);
    QCOMPARE(s.kind, CQssSwatches::Gradient);
    const QRect r = e.edit.swatches()->swatchRect(s);

    // Differs from the original in type, spread and stops, so nothing left over from the old
    // gradient can pass for the new one.
    QLinearGradient chosen(0, 0, 1, 1);
    // With this mode the coordinates run from 0 to 1 over the target, like those in the style
    // sheet's functions.
    chosen.setCoordinateMode(QGradient::StretchToDeviceMode);
    chosen.setSpread(QGradient::RepeatSpread);
    chosen.setColorAt(0, QColor(10, 20, 30));
    chosen.setColorAt(1, QColor(200, 100, 50, 128));

    QGradient initial;
    QSignalSpy restyles(&e.edit, &CQssTextEdit::restyleNowRequested);
    ModalAnswer answer;
    answer.when<QtGradientDialog>([&](QtGradientDialog* d) {
        initial = d->gradient();
        d->setGradient(chosen);
        clickButton(d->findChild<QDialogButtonBox*>(), QDialogButtonBox::Ok);
    });
    QTest::mouseClick(e.edit.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QVERIFY(answer.seen());
    // the dialog starts from the parsed gradient
    QCOMPARE(initial.type(), QGradient::RadialGradient);
    QCOMPARE(initial.spread(), QGradient::ReflectSpread);
    // Compares with the parser's result for the same code, so the stops are not spelled out a
    // second time here.
    QCOMPARE(initial.stops(), QtGradientUtils::gradientFromStyleSheetCode(function).stops());

    const QString edited = QString(text).replace(function, QtGradientUtils::styleSheetCode(chosen));
    QCOMPARE(e.edit.toPlainText(), edited);
    QCOMPARE(restyles.count(), 1);
    // The inserted code has to parse again as a gradient; the new text gets its own swatch without
    // a further edit.
    QCOMPARE(e.values().first(), QLatin1String("G:") + QtGradientUtils::styleSheetCode(chosen));
    e.edit.undo();
    QCOMPARE(e.edit.toPlainText(), text);
    QVERIFY(!e.edit.document()->isUndoAvailable());
}

void tst_CQssSwatches::gradientPickerCancelChangesNothing()
{
    const QString text = QStringLiteral("a { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); }");
    Editor e(text);
    QVERIFY(e.exposed());
    // The first swatch is the gradient's, because it starts before its stop colours.
    const QRect r = e.edit.swatches()->swatchRect(e.edit.swatches()->allSwatches().first());
    ModalAnswer answer;
    answer.when<QtGradientDialog>([](QtGradientDialog* d) {
        d->setGradient(QLinearGradient(0, 0, 0, 1));
        clickButton(d->findChild<QDialogButtonBox*>(), QDialogButtonBox::Cancel);
    });
    QTest::mouseClick(e.edit.viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QVERIFY(answer.seen());
    QCOMPARE(e.edit.toPlainText(), text);
    QVERIFY(!e.edit.document()->isUndoAvailable());
}

// Builds the editor by hand, since the Editor helper always attaches a highlighter. Nothing
// reserves room here, but the squares are still painted and can be located.
void tst_CQssSwatches::noHighlighterStillShowsSwatches()
{
    CQssTextEdit edit;
    edit.resize(400, 200);
    edit.setPlainText(sample);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Grabbed before the list is asked for, so painting has to find the swatches on its own.
    const QImage image = edit.viewport()->grab().toImage();
    QCOMPARE(edit.swatches()->allSwatches().size(), 2);
    const QRect r = edit.swatches()->swatchRect(edit.swatches()->allSwatches().first());
    QVERIFY(sameColor(image.pixel(r.center()), qRgb(0x00, 0xff, 0x7f)));
}

// in the dialog: swatches stand in its editor, and a pick shows in the
// preview at once, applied once
void tst_CQssSwatches::dialogPickerRestylesPreviewOnce()
{
    CStyleDesk desk(nullptr, 77, QStringLiteral("QPushButton{color:#ff0000;}"));
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* edit = desk.findChild<CQssTextEdit*>();
    auto* preview = desk.findChild<CPreviewForm*>();
    QVERIFY(edit && preview);
    // The preview may take over the style a little later, so this waits for it. It also makes sure
    // that this first restyle is over before the changes are counted.
    QTRY_COMPARE(preview->styleSheet(), edit->toPlainText());

    const QVector<CQssSwatches::Swatch> all = edit->swatches()->allSwatches();
    QCOMPARE(all.size(), 1);
    edit->viewport()->repaint();
    const QRect r = edit->swatches()->swatchRect(all.first());
    QVERIFY(sameColor(edit->viewport()->grab().toImage().pixel(r.center()), qRgb(255, 0, 0)));

    // Counts style changes on the preview and returns false, so that each event still reaches it.
    // It overrides a virtual function and declares no signals or slots, so a local struct without
    // Q_OBJECT will do.
    struct Counter : QObject
    {
        int styleChanges = 0;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++styleChanges;
            return false;
        }
    } counter;
    preview->installEventFilter(&counter);
    ModalAnswer answer;
    answer.when<QColorDialog>([](QColorDialog* d) {
        d->setCurrentColor(QColor(0, 0x80, 0));
        clickButton(d->findChild<QDialogButtonBox*>(), QDialogButtonBox::Ok);
    });
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QVERIFY(answer.seen());
    QVERIFY(edit->toPlainText().contains(QLatin1String("color:#008000;")));
    // Compared without waiting, unlike at the start: the new style must already be in place when
    // the click returns.
    QCOMPARE(preview->styleSheet(), edit->toPlainText());
    QCOMPARE(counter.styleChanges, 1);
    // and nothing is left to apply once typing would pause
    QVERIFY(!preview->restylePending());
    // Ends the counting before the local objects go; the counter was declared after the dialog and
    // is destroyed first.
    preview->removeEventFilter(&counter);
}

// Needs the full application object, as the tests show widgets and open dialogs.
QTEST_MAIN(tst_CQssSwatches)
#include "tst_cqssswatches.moc"
