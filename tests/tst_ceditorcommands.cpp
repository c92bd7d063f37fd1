// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CEditorCommands.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"
#include "modalanswer.h"

#include <QInputDialog>
#include <QTextBlock>
#include <QtTest>

namespace {

// the room the gutter takes left of the text
int gutterOnScreen(CQssTextEdit* edit)
{
    // Both rectangles are in the editor's own coordinates and contentsRect() already leaves out
    // the frame, so the difference is the left viewport margin alone, 0 when none is set.
    return edit->viewport()->geometry().left() - edit->contentsRect().left();
}

// Lines and columns count from 0. The anchor lands on the start and the caret on the end; equal
// ends leave a bare caret. Columns must lie within their line, since a larger one runs on into the
// next block.
void select(CQssTextEdit* edit, int startLine, int startColumn, int endLine, int endColumn)
{
    QTextCursor cursor(edit->document()->findBlockByNumber(startLine));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, startColumn);
    const QTextBlock end = edit->document()->findBlockByNumber(endLine);
    cursor.setPosition(end.position() + endColumn, QTextCursor::KeepAnchor);
    edit->setTextCursor(cursor);
}

} // namespace

// Qt Test calls init() before and cleanup() after each test function and each data row, so no row
// sees the text, font or undo history of another.
class tst_CEditorCommands : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once for each row
    // added there. Renaming one of the two breaks the pairing.
    void commentToggle_data();
    void commentToggle();
    void commentToggleIsOneUndoStep();
    void goToLine_data();
    void goToLine();
    void zoomChangesFontAndGutter();
    void ctrlTabLeavesTheEditor();
    void currentLineAndMatchingBracketHighlighted_data();
    void currentLineAndMatchingBracketHighlighted();

private:
    // Owned by the fixture: created in init(), deleted in cleanup().
    CQssTextEdit* m_edit = nullptr;
};

void tst_CEditorCommands::init()
{
    m_edit = new CQssTextEdit;
    // The pointer is not kept, because the tests reach the commands through key and wheel events
    // sent to the editor.
    new CEditorCommands(m_edit);
    m_edit->resize(400, 300);
    m_edit->show();
    // Gutter geometry and keyboard focus need a window that is really on screen. A failure here
    // makes Qt Test skip the test function.
    QVERIFY(QTest::qWaitForWindowExposed(m_edit));
    m_edit->setFocus();
}

void tst_CEditorCommands::cleanup()
{
    delete m_edit;
    m_edit = nullptr;
}

void tst_CEditorCommands::commentToggle_data()
{
    QTest::addColumn<QString>("text");
    // selection: start line, column, end line, column (a caret when equal)
    QTest::addColumn<QList<int>>("selection");
    QTest::addColumn<QString>("toggled");
    // True when a second toggle must give back the exact text. A comment written without spaces
    // cannot: toggling puts spaces inside the markers, so the original spelling is lost.
    QTest::addColumn<bool>("roundTrip");

    const QString rule = QStringLiteral("QLabel{\n    color:red;\n    font: 12px;\n}");
    // Column 3 lies inside the indentation, yet the marker goes after all four spaces: the line
    // counts, not the caret's column.
    QTest::newRow("caret line") << rule << QList<int>{ 1, 3, 1, 3 }
                                << "QLabel{\n    /* color:red; */\n    font: 12px;\n}" << true;
    QTest::newRow("selected lines") << rule << QList<int>{ 0, 2, 2, 5 }
                                    << "/* QLabel{ */\n    /* color:red; */\n    /* font: 12px; */\n}" << true;
    QTest::newRow("a selection ending at a line start leaves that line")
        << rule << QList<int>{ 1, 0, 2, 0 } << "QLabel{\n    /* color:red; */\n    font: 12px;\n}" << true;
    QTest::newRow("blank lines stay blank")
        << "a;\n\n   \nb;" << QList<int>{ 0, 0, 3, 2 } << "/* a; */\n\n   \n/* b; */" << true;
    QTest::newRow("trailing spaces stay outside the comment")
        << "a;  " << QList<int>{ 0, 0, 0, 0 } << "/* a; */  " << true;
    QTest::newRow("a commented line uncomments")
        << "    /* color:red; */" << QList<int>{ 0, 0, 0, 0 } << "    color:red;" << true;
    QTest::newRow("a comment written without spaces")
        << "/*color:red;*/" << QList<int>{ 0, 0, 0, 0 } << "color:red;" << false;
    // One plain line in the selection is enough to choose commenting, and the line already
    // commented is left as it is.
    QTest::newRow("mixed lines: the plain ones get commented")
        << "/* a; */\nb;" << QList<int>{ 0, 0, 1, 2 } << "/* a; */\n/* b; */" << false;
    // Comments do not nest: a wrapper around the first line would end at the inner end marker, so
    // that line stays unchanged.
    QTest::newRow("a line holding a comment is not nested")
        << "a; /* why */\nb;" << QList<int>{ 0, 0, 1, 1 } << "a; /* why */\n/* b; */" << false;
    QTest::newRow("a comment marker inside a string is text")
        << "image: url(\"a*/b\");" << QList<int>{ 0, 0, 0, 0 } << "/* image: url(\"a*/b\"); */" << false;
}

void tst_CEditorCommands::commentToggle()
{
    QFETCH(QString, text);
    QFETCH(QList<int>, selection);
    QFETCH(QString, toggled);
    QFETCH(bool, roundTrip);

    m_edit->setPlainText(text);
    select(m_edit, selection.at(0), selection.at(1), selection.at(2), selection.at(3));
    QTest::keyClick(m_edit, Qt::Key_Slash, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), toggled);
    // The second press works on whatever selection the first one left, so this also checks that it
    // still covers the same lines.
    if (roundTrip) {
        QTest::keyClick(m_edit, Qt::Key_Slash, Qt::ControlModifier);
        QCOMPARE(m_edit->toPlainText(), text);
    }
}

void tst_CEditorCommands::commentToggleIsOneUndoStep()
{
    m_edit->setPlainText(QStringLiteral("a;\nb;\nc;"));
    QTest::keyClick(m_edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Slash, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("/* a; */\n/* b; */\n/* c; */"));
    // One undo has to restore all three lines. If each line were a step of its own, two would
    // still be commented here.
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QStringLiteral("a;\nb;\nc;"));
    // on an empty line there is nothing to comment
    m_edit->setPlainText(QString());
    QTest::keyClick(m_edit, Qt::Key_Slash, Qt::ControlModifier);
    QCOMPARE(m_edit->toPlainText(), QString());
}

// The answer counts lines from 1 as a user does, the expected block number from 0, so answer 4
// means block 3.
void tst_CEditorCommands::goToLine_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("line");

    QTest::newRow("line 4") << 4 << true << 3;
    QTest::newRow("last line") << 30 << true << 29;
    // Thirty lines end at block 29. The row does not tell whether the dialog's range or the
    // command does the clamping.
    QTest::newRow("past the end clamps") << 99 << true << 29;
    QTest::newRow("cancel stays") << 4 << false << 1;
}

void tst_CEditorCommands::goToLine()
{
    QFETCH(int, answer);
    QFETCH(bool, accept);
    QFETCH(int, line);

    QStringList lines;
    for (int i = 0; i < 30; ++i)
        lines << QStringLiteral("line%1;").arg(i + 1);
    m_edit->setPlainText(lines.join(QLatin1Char('\n')));
    // The caret starts on block 1, column 3, so a cancelled dialog can be told from a jump, and a
    // jump has a column to reset.
    select(m_edit, 1, 3, 1, 3);

    ModalAnswer modal;
    int shownValue = 0;
    // Registered before the key press, because a modal dialog holds up the code that opened it
    // until something answers it.
    modal.when<QInputDialog>([&](QInputDialog* dialog) {
        // Read before setIntValue() overwrites the value the dialog opened with.
        shownValue = dialog->intValue();
        dialog->setIntValue(answer);
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    QTest::keyClick(m_edit, Qt::Key_G, Qt::ControlModifier);
    // Without this the cancel row would pass even if no dialog had opened, as the caret stays on
    // block 1 either way.
    QVERIFY(modal.seen());
    QCOMPARE(shownValue, 2); // it offers the caret's line
    QCOMPARE(m_edit->textCursor().blockNumber(), line);
    if (accept)
        QCOMPARE(m_edit->textCursor().positionInBlock(), 0);
}

void tst_CEditorCommands::zoomChangesFontAndGutter()
{
    m_edit->setPlainText(QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk"));
    const qreal size = m_edit->font().pointSizeF();
    const int width = gutterOnScreen(m_edit);
    // pointSizeF() is -1 for a font sized in pixels, which would make the sums below meaningless.
    QVERIFY(size > 0);

    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_edit, Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(m_edit->font().pointSizeF(), size + 4);
    QVERIFY2(gutterOnScreen(m_edit) > width,
             qPrintable(QStringLiteral("%1 -> %2").arg(width).arg(gutterOnScreen(m_edit))));
    QCOMPARE(gutterOnScreen(m_edit), m_edit->lineNumberAreaWidth());

    QTest::keyClick(m_edit, Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(m_edit->font().pointSizeF(), size + 3);

    QTest::keyClick(m_edit, Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(m_edit->font().pointSizeF(), size);
    QCOMPARE(gutterOnScreen(m_edit), width);

    // Ctrl+wheel: one notch, one point; a plain wheel does not zoom
    const QPoint at = m_edit->viewport()->rect().center();
    // An angle delta of 120 is one notch of a usual wheel, in eighths of a degree.
    QWheelEvent up(at, m_edit->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                   Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_edit->viewport(), &up);
    QCOMPARE(m_edit->font().pointSizeF(), size + 1);
    QWheelEvent plain(at, m_edit->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_edit->viewport(), &plain);
    QCOMPARE(m_edit->font().pointSizeF(), size + 1);

    // over the gutter too: the gutter ignores the wheel, and Qt hands a real
    // one on to the editor, which a sent event only imitates
    const QPoint onGutter(m_edit->contentsRect().left() + 1, m_edit->contentsRect().top() + 2);
    // Makes sure the point hits a child other than the viewport; otherwise the next event would
    // only repeat the viewport case.
    QVERIFY(m_edit->childAt(onGutter) && m_edit->childAt(onGutter) != m_edit->viewport());
    QWheelEvent overGutter(onGutter, m_edit->mapToGlobal(onGutter), QPoint(), QPoint(0, 120), Qt::NoButton,
                           Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_edit, &overGutter);
    QCOMPARE(m_edit->font().pointSizeF(), size + 2);

    // zooming out stops at a readable size
    for (int i = 0; i < 100; ++i)
        QTest::keyClick(m_edit, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(m_edit->font().pointSizeF() >= 4);
}

void tst_CEditorCommands::ctrlTabLeavesTheEditor()
{
    // A whole dialog is needed here, since the bare editor of init() has no neighbour to hand the
    // focus to.
    CStyleDesk desk(nullptr, 73, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QApplication::setActiveWindow(&desk);
    auto* edit = desk.findChild<CQssTextEdit*>();
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    const QString before = edit->toPlainText();
    QTest::keyClick(edit, Qt::Key_Tab, Qt::ControlModifier);
    QTRY_VERIFY(!edit->hasFocus());
    QVERIFY(QApplication::focusWidget());
    // Focus has to move to another widget of the same dialog, not vanish or go to the editor
    // window that init() left open.
    QCOMPARE(QApplication::focusWidget()->window(), &desk);
    QCOMPARE(edit->toPlainText(), before);

    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    // Qt reports Tab with Shift held as Key_Backtab.
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_VERIFY(!edit->hasFocus());
    QCOMPARE(edit->toPlainText(), before);
}

void tst_CEditorCommands::currentLineAndMatchingBracketHighlighted_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QList<int>>("brackets");

    // The brace at 6 is found to the right of the caret. In the next row the caret at 18 finds the
    // one at 17 on its left.
    QTest::newRow("before an opening brace") << "QLabel{color:red;}" << 6 << QList<int>{ 6, 17 };
    QTest::newRow("after a closing brace") << "QLabel{color:red;}" << 18 << QList<int>{ 6, 17 };
    QTest::newRow("nested parentheses")
        << "a{b:rgb(1,(2),3);}" << 7 << QList<int>{ 7, 15 };
    // The braces at 5, in the comment, and 13, in the string, are skipped, so the one at 1 pairs
    // with 16.
    QTest::newRow("braces in comments and strings do not count")
        << "a{/* } */ b:\"}\";}" << 1 << QList<int>{ 1, 16 };
    QTest::newRow("unmatched marks the one") << "a{b:c;" << 1 << QList<int>{ 1 };
    QTest::newRow("no bracket, no mark") << "a{b:c;}" << 4 << QList<int>{};
}

void tst_CEditorCommands::currentLineAndMatchingBracketHighlighted()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QList<int>, brackets);

    // The extra first line makes document positions differ from columns and gives the caret a line
    // to move up to.
    m_edit->setPlainText(QStringLiteral("first line\n") + text);
    QTextCursor cursor(m_edit->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, caret);
    m_edit->setTextCursor(cursor);

    const QList<QTextEdit::ExtraSelection> line = m_edit->extraSelectionLayer(CQssTextEdit::CurrentLine);
    QCOMPARE(line.size(), 1);
    QCOMPARE(line.first().cursor.blockNumber(), 1);
    QVERIFY(line.first().format.property(QTextFormat::FullWidthSelection).toBool());

    // Selections hold document positions and the rows hold columns. Here base is 11, ten
    // characters and the line break, so a mark at 17 becomes column 6.
    const int base = m_edit->document()->findBlockByNumber(1).position();
    QList<int> marked;
    for (const QTextEdit::ExtraSelection& s : m_edit->extraSelectionLayer(CQssTextEdit::Brackets)) {
        QCOMPARE(s.cursor.selectionEnd() - s.cursor.selectionStart(), 1);
        marked << s.cursor.selectionStart() - base;
    }
    // The order of marks within the layer does not matter, so both lists are compared in ascending
    // order.
    std::sort(marked.begin(), marked.end());
    QCOMPARE(marked, brackets);
    // both layers reach the editor
    QCOMPARE(m_edit->extraSelections().size(), 1 + brackets.size());

    // moving the caret to the first line moves the highlight
    QTest::keyClick(m_edit, Qt::Key_Up);
    QCOMPARE(m_edit->extraSelectionLayer(CQssTextEdit::CurrentLine).first().cursor.blockNumber(), 0);
}

QTEST_MAIN(tst_CEditorCommands)
#include "tst_ceditorcommands.moc"
