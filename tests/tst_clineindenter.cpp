// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>
#include <QtWidgets>

#include "CProgramCompleter.h"
#include "CQssTextEdit.h"

// Tab and Shift+Tab in the code editor, typed as a person does. In the text
// columns "[" marks the selection's anchor and "|" the caret; afterwards the
// touched lines are selected whole.
class tst_CLineIndenter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two by name: tabKeys() runs once for each row that tabKeys_data() adds.
    void tabKeys_data();
    void tabKeys();
    void tabWithSelectionKeepsEveryLine();
};

namespace {

// The text must hold a "|"; "[" is optional and may stand on either side of it.
void setMarkedText(QPlainTextEdit &edit, QString text)
{
    int anchor = text.indexOf(QLatin1Char('['));
    if (anchor != -1)
        text.remove(anchor, 1);
    const int caret = text.indexOf(QLatin1Char('|'));
    text.remove(caret, 1);
    // Removing "|" shifts an anchor behind it by one. For "|a\nb[" the anchor is found at 4 and
    // the caret at 0, so the anchor ends at 3, the end of "a\nb". An anchor in front was cut out
    // before the caret was looked up, so it needs no correction.
    if (anchor == -1)
        anchor = caret;
    else if (anchor > caret)
        --anchor;
    edit.setPlainText(text);
    // textCursor() returns a copy, so the selection takes effect only once it is set back.
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(caret, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

QString markedText(const QPlainTextEdit &edit)
{
    QString text = edit.toPlainText();
    const QTextCursor cursor = edit.textCursor();
    const int anchor = cursor.anchor();
    const int caret = cursor.position();
    if (anchor == caret) {
        text.insert(caret, QLatin1Char('|'));
    } else if (anchor < caret) {
        // The later position goes in first, so that the earlier index still holds for the second
        // insert.
        text.insert(caret, QLatin1Char('|'));
        text.insert(anchor, QLatin1Char('['));
    } else {
        text.insert(anchor, QLatin1Char('['));
        text.insert(caret, QLatin1Char('|'));
    }
    return text;
}

} // namespace

void tst_CLineIndenter::tabKeys_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("after");

    // Without a selection Tab puts in a real tab character; the rows with a selection expect four
    // spaces instead.
    QTest::newRow("tab without selection inserts a tab") << "a|b" << false << "a\t|b";
    QTest::newRow("tab indents every selected line")
        << "QLabel{\n[color: red;\nmargin: 0;|\n}" << false << "QLabel{\n[    color: red;\n    margin: 0;|\n}";
    QTest::newRow("tab on part of one line indents that line") << "ab[c|d" << false << "[    abcd|";
    QTest::newRow("selection ending at a line start leaves that line")
        << "[a\nb\n|c" << false << "[    a\n    b|\nc";
    QTest::newRow("backwards selection stays backwards") << "|a\nb[" << false << "|    a\n    b[";
    QTest::newRow("empty lines are indented too") << "[a\n\nb|" << false << "[    a\n    \n    b|";
    QTest::newRow("shift+tab takes four spaces off each line")
        << "[    a\n        b|" << true << "[a\n    b|";
    // The lines lose two, none and four of the six spaces, each counted on its own.
    QTest::newRow("shift+tab takes fewer where there are fewer") << "[  a\nb\n      c|" << true << "[a\nb\n  c|";
    QTest::newRow("shift+tab takes one tab") << "[\t\ta\n    b|" << true << "[\ta\nb|";
    QTest::newRow("shift+tab without selection works on the caret's line")
        << "a\n      b|c\nd" << true << "a\n  b|c\nd";
    QTest::newRow("shift+tab with nothing to take changes nothing") << "[a\nb|" << true << "[a\nb|";
}

void tst_CLineIndenter::tabKeys()
{
    QFETCH(QString, before);
    QFETCH(bool, shift);
    QFETCH(QString, after);

    CQssTextEdit edit;
    CProgramCompleter assistance;
    // Locals are destroyed in reverse order, so the completer goes before the editor it points to.
    assistance.setTextEdit(&edit);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    setMarkedText(edit, before);
    const QString original = edit.toPlainText();

    // Qt reports Shift+Tab as Key_Backtab, not as Key_Tab with a modifier.
    if (shift)
        QTest::keyClick(&edit, Qt::Key_Backtab, Qt::ShiftModifier);
    else
        QTest::keyClick(&edit, Qt::Key_Tab);
    QCOMPARE(markedText(edit), after);

    // one undo step takes it back
    if (edit.toPlainText() != original) {
        edit.undo();
        QCOMPARE(edit.toPlainText(), original);
    }
    // An undo step left here means the key press made more than one, or made one without changing
    // the text.
    QVERIFY(!edit.document()->isUndoAvailable());
}

// the fault: the selected lines were replaced by one tab
void tst_CLineIndenter::tabWithSelectionKeepsEveryLine()
{
    CQssTextEdit edit;
    edit.setPlainText(QStringLiteral("QLabel{\n    color: red;\n    margin: 0;\n}"));
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Tab);
    QCOMPARE(edit.toPlainText(), QStringLiteral("    QLabel{\n        color: red;\n        margin: 0;\n    }"));
    // The selection must outlast each key press. The inner lines go from eight spaces to four to
    // none, while the outer ones are bare after the first press and must stay as they are.
    QTest::keyClick(&edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(edit.toPlainText(), QStringLiteral("QLabel{\ncolor: red;\nmargin: 0;\n}"));
}

QTEST_MAIN(tst_CLineIndenter)
#include "tst_clineindenter.moc"
