// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>
#include <QtWidgets>

#include "CQssTextEdit.h"
#include "CSearchDialog.h"
#include "CStyleDesk.h"

// Drives the find and replace window through real key presses and clicks, then reads the result
// from the text edit it acts on. Most tests use a Fixture with a bare edit and dialog. The ones
// whose names start with dialog build a whole CStyleDesk, to check that its own find window is
// connected to its editor and preview.
class tst_CSearchDialog : public QObject
{
    Q_OBJECT

private:
    // One edit and one search dialog, connected to each other and shown. The host owns both, so
    // they are deleted with the fixture and the pointers must not outlive it.
    struct Fixture
    {
        QWidget host;
        CQssTextEdit *edit;
        CSearchDialog *dialog;
        QLineEdit *searchEdit;
        QLineEdit *replaceEdit;
        QPushButton *nextBtn;
        QPushButton *allReplaceBtn;
        QCheckBox *matchCase;

        // The controls are looked up by object name, and findChild() gives null for a name that is
        // gone. Renaming a control in the dialog therefore breaks these tests first.
        explicit Fixture(const QString &text, int position = 0)
        {
            edit = new CQssTextEdit(&host);
            edit->setPlainText(text);
            // Has to follow the creation of the edit and its text, since a caret position is valid
            // only within the text.
            setCaret(position);
            host.resize(400, 300);
            dialog = new CSearchDialog(&host);
            // Gives the dialog the edit to work on. replaceAllWithoutEditDoesNothing() covers a
            // dialog that never got one.
            dialog->setPlaintTextEdit(edit);
            searchEdit = dialog->findChild<QLineEdit *>(QStringLiteral("m_searchEdit"));
            replaceEdit = dialog->findChild<QLineEdit *>(QStringLiteral("m_replaceEdit"));
            nextBtn = dialog->findChild<QPushButton *>(QStringLiteral("m_nextBtn"));
            allReplaceBtn = dialog->findChild<QPushButton *>(QStringLiteral("m_allReplaceBtn"));
            matchCase = dialog->findChild<QCheckBox *>(QStringLiteral("m_matchCaseBox"));
            host.show();
            dialog->show();
        }
        // textCursor() returns a copy, so moving it has no effect until it is handed back with
        // setTextCursor(). Setting a plain position also drops any selection.
        void setCaret(int position)
        {
            QTextCursor cursor = edit->textCursor();
            cursor.setPosition(position);
            edit->setTextCursor(cursor);
        }
        // Replaces the content of a field the way a user would, by selecting everything, deleting
        // it and typing. With an empty text only the deletion happens, which leaves the field
        // empty.
        void enter(QLineEdit *line, const QString &text)
        {
            line->selectAll();
            QTest::keyClick(line, Qt::Key_Delete);
            // QTest types Latin-1 only; other text arrives as if pasted
            bool latin1 = true;
            // The bound is 0x80, so in practice only ASCII is typed. An accented Latin letter
            // takes the insert() path as well.
            for (QChar ch : text)
                latin1 = latin1 && ch.unicode() < 0x80;
            if (latin1)
                QTest::keyClicks(line, text);
            else
                line->insert(text);
        }
        void next() { QTest::mouseClick(nextBtn, Qt::LeftButton); }
        void replaceAll() { QTest::mouseClick(allReplaceBtn, Qt::LeftButton); }
    };

private slots:
    void form();
    void findNext_data();
    void findNext();
    void findNextWalksAndWraps();
    void replaceAll_data();
    void replaceAll();
    void replaceAllIsOneUndoStep();
    void replaceAllThatChangesNothingKeepsTextAndHistory_data();
    void replaceAllThatChangesNothingKeepsTextAndHistory();
    void replaceAllWithoutEditDoesNothing();
    void newControls_data();
    void newControls();
    void replaceIsOneUndoStep();
    void dialogOpensFindWindow_data();
    void dialogOpensFindWindow();
    void dialogReplaceAllRestylesPreviewOnce();
};

// Fixes what other code or style sheets may rely on: object names, captions, layout cells and the
// slots.
void tst_CSearchDialog::form()
{
    // The braces are needed: with round brackets this line would declare a function instead of a
    // fixture.
    Fixture f{QString()};
    QCOMPARE(f.dialog->objectName(), QStringLiteral("SearchDialog"));
    QCOMPARE(f.dialog->windowTitle(), QString::fromUtf8("查找和替换"));
    // The help button is switched off in the title bar, and the window must not block the editor
    // behind it.
    QVERIFY(!(f.dialog->windowFlags() & Qt::WindowContextHelpButtonHint));
    QVERIFY(!f.dialog->isModal());
    QVERIFY(f.searchEdit && f.replaceEdit && f.nextBtn && f.allReplaceBtn);
    QCOMPARE(f.dialog->findChild<QLabel *>(QStringLiteral("label"))->text(), QString::fromUtf8("查找目标"));
    QCOMPARE(f.dialog->findChild<QLabel *>(QStringLiteral("label_2"))->text(), QString::fromUtf8("替换为"));
    QCOMPARE(f.nextBtn->text(), QString::fromUtf8("下一个"));
    QCOMPARE(f.allReplaceBtn->text(), QString::fromUtf8("全部替换"));
    // A dynamic property. If it were not set, property() would return an invalid QVariant and the
    // comparison would fail.
    QCOMPARE(f.nextBtn->property("normal"), QVariant(true));
    QVERIFY(f.searchEdit->placeholderText().isEmpty());

    auto *grid = qobject_cast<QGridLayout *>(f.dialog->layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 3);
    QCOMPARE(grid->contentsMargins(), QMargins(3, 3, 3, 3));
    // The arguments are row and column: the search field sits in row 0, column 1, the button for
    // replacing everything in row 1, column 2.
    QCOMPARE(grid->itemAtPosition(0, 1)->widget(), f.searchEdit);
    QCOMPARE(grid->itemAtPosition(1, 2)->widget(), f.allReplaceBtn);

    // methodOffset() is the index of the first method declared in the dialog's own class, so the
    // difference leaves out what is inherited. A new signal, slot or invokable method, or another
    // order of the two, makes these checks fail.
    const QMetaObject *mo = f.dialog->metaObject();
    QCOMPARE(mo->methodCount() - mo->methodOffset(), 2);
    QCOMPARE(mo->method(mo->methodOffset()).methodSignature(), QByteArray("findNext()"));
    QCOMPARE(mo->method(mo->methodOffset() + 1).methodSignature(), QByteArray("allReplace()"));
}

// Positions count characters from 0, and the end is exclusive. In the sample the first color fills
// 7 to 12. The line break is at 18, QPushButton starts at 19, and the second color fills 31 to 36.
void tst_CSearchDialog::findNext_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("search");
    QTest::addColumn<int>("selectionStart"); // -1: nothing selected, caret at the start
    QTest::addColumn<int>("selectionEnd");

    const QString css = QStringLiteral("QLabel{color:red;}\nQPushButton{color:blue;}");
    QTest::newRow("next after caret") << css << 0 << "color" << 7 << 12;
    // Position 8 lies inside the first color, so that match has already begun before the caret and
    // the second one is taken.
    QTest::newRow("skips match before caret") << css << 8 << "color" << 31 << 36;
    // No color follows position 40, so the search starts again at the top and finds the one at 7.
    QTest::newRow("wraps to the top") << css << 40 << "color" << 7 << 12;
    QTest::newRow("wraps from the end of the text") << css << css.size() << "QLabel" << 0 << 6;
    QTest::newRow("case-sensitive") << css << 0 << "Color" << -1 << -1;
    QTest::newRow("upper case found") << css << 0 << "Push" << 20 << 24;
    // A search without a result moves the caret from 20 to the start. The empty search text in the
    // next row does the same.
    QTest::newRow("missing text") << css << 20 << "green" << -1 << -1;
    QTest::newRow("empty search text") << css << 20 << "" << -1 << -1;
    QTest::newRow("empty document") << "" << 0 << "a" << -1 << -1;
    QTest::newRow("not whole words") << css << 0 << "olo" << 8 << 11;
    // Each Chinese character counts as one position: the quote is at 14, the font name fills 15 to
    // 19, and its second half starts at 17.
    QTest::newRow("non-ascii") << QString::fromUtf8("a{font-family:\"微软雅黑\";}") << 0
                               << QString::fromUtf8("雅黑") << 17 << 19;
}

void tst_CSearchDialog::findNext()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, search);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);

    Fixture f(text, position);
    // this table is the case-sensitive search; newControls() has the default
    f.matchCase->setChecked(true);
    // Created after the fixture has set its text, so the count starts at 0 and shows that
    // searching does not edit the document.
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.enter(f.searchEdit, search);
    f.next();

    const QTextCursor cursor = f.edit->textCursor();
    // No match leaves no selection and the caret at 0, whatever position the row started from.
    if (selectionStart < 0) {
        QVERIFY(!cursor.hasSelection());
        QCOMPARE(cursor.position(), 0);
    } else {
        QCOMPARE(cursor.selectionStart(), selectionStart);
        QCOMPARE(cursor.selectionEnd(), selectionEnd);
        QCOMPARE(cursor.selectedText(), search);
    }
    QCOMPARE(f.edit->toPlainText(), text);
    QCOMPARE(changed.count(), 0);
}

// The matches start at 0, 4 and 8. The fourth step has to wrap to 0, and the fifth shows that the
// walk continues normally from there.
void tst_CSearchDialog::findNextWalksAndWraps()
{
    Fixture f(QStringLiteral("red\nred red\nblue"), 0);
    f.enter(f.searchEdit, QStringLiteral("red"));
    QList<int> starts;
    for (int i = 0; i < 5; ++i) {
        f.next();
        QVERIFY(f.edit->textCursor().hasSelection());
        starts << f.edit->textCursor().selectionStart();
    }
    // The extra brackets keep the commas of the list from being read as further macro arguments.
    QCOMPARE(starts, (QList<int>{0, 4, 8, 0, 4}));
}

// Each row changes the text at least once, since the test expects one change signal. Searches that
// change nothing have a table of their own further down.
void tst_CSearchDialog::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("every occurrence, inside words too")
        << "a{color:red;}\nb{color:darkred;}" << "red" << "blue" << "a{color:blue;}\nb{color:darkblue;}";
    QTest::newRow("case-sensitive") << "Red red RED" << "red" << "x" << "Red x RED";
    QTest::newRow("empty replacement deletes") << "a;b;c" << ";" << "" << "abc";
    // The first two letters are replaced and the third is left over, which gives ba. Searching
    // from the right would give ab.
    QTest::newRow("left to right, no overlap") << "aaa" << "aa" << "b" << "ba";
    // The search goes on behind the inserted text. Looking at it again would find a new a each
    // time and never end.
    QTest::newRow("replacement contains search") << "ab" << "a" << "aa" << "aab";
    QTest::newRow("across lines") << "x\nx\n\nx" << "x" << "yy" << "yy\nyy\n\nyy";
    QTest::newRow("non-ascii") << QString::fromUtf8("字体 字体") << QString::fromUtf8("字体") << "font"
                               << "font font";
    QTest::newRow("whole text") << "abc" << "abc" << "" << "";
    // A plain-text round trip would turn the no-break space into a space and the line separator
    // into a line break, so the replacement has to edit the document in place.
    QTest::newRow("keeps no-break spaces and line separators")
        << QString::fromUtf8("a\u00a0b\u2028red") << "red" << "x" << QString::fromUtf8("a\u00a0b\u2028x");
}

void tst_CSearchDialog::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, search);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);

    // The caret starts at the end, so finding it at 0 afterwards shows that the replacement moved
    // it.
    Fixture f(text, text.size());
    f.matchCase->setChecked(true);
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.enter(f.searchEdit, search);
    f.enter(f.replaceEdit, replacement);
    f.replaceAll();

    // toPlainText() would hide the special characters this test looks for. The raw text keeps them
    // but separates paragraphs with U+2029, which is changed to a line break to match the table.
    QString raw = f.edit->document()->toRawText();
    raw.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QCOMPARE(raw, expected);
    // However many matches there were, the edit may report one change only. Anything listening to
    // textChanged would otherwise run once for each match.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(f.edit->textCursor().position(), 0);
    QVERIFY(!f.edit->textCursor().hasSelection());
    QCOMPARE(f.searchEdit->text(), search);
    QCOMPARE(f.replaceEdit->text(), replacement);
}

// The text is typed and not set, because setPlainText() clears the undo history and this test
// needs an older step below the replacement.
void tst_CSearchDialog::replaceAllIsOneUndoStep()
{
    Fixture f{QString()};
    f.edit->setFocus();
    QTest::keyClicks(f.edit, QStringLiteral("a{color:red;}"));
    // Makes sure that the editor added nothing of its own while typing, such as a second brace or
    // a completion.
    const QString typed = f.edit->toPlainText();
    QCOMPARE(typed, QStringLiteral("a{color:red;}"));

    f.enter(f.searchEdit, QStringLiteral("red"));
    f.enter(f.replaceEdit, QStringLiteral("blue"));
    f.replaceAll();
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("a{color:blue;}"));
    QVERIFY(f.edit->document()->isUndoAvailable());

    // A new spy, so only the undo is counted. It has to restore the text in a single change, as
    // the replacement made it.
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.edit->setFocus();
    QTest::keyClick(f.edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(f.edit->toPlainText(), typed);
    QCOMPARE(changed.count(), 1);

    // the typing before stays undoable, and redo brings the replacement back
    QVERIFY(f.edit->document()->isUndoAvailable());
    f.edit->redo();
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("a{color:blue;}"));
}

// Three ways to end up with the same text: nothing to look for, a replacement equal to the search
// text, and no match.
void tst_CSearchDialog::replaceAllThatChangesNothingKeepsTextAndHistory_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("replacement");

    // an empty pattern would put the replacement between every two characters
    QTest::newRow("empty search") << "abcd" << 2 << "" << "x";
    QTest::newRow("identical texts") << "red" << 3 << "red" << "red";
    QTest::newRow("no match") << "blue" << 1 << "red" << "green";
}

void tst_CSearchDialog::replaceAllThatChangesNothingKeepsTextAndHistory()
{
    QFETCH(QString, typed);
    QFETCH(int, caret);
    QFETCH(QString, search);
    QFETCH(QString, replacement);

    Fixture f{QString()};
    f.edit->setFocus();
    QTest::keyClicks(f.edit, typed);
    QCOMPARE(f.edit->toPlainText(), typed);
    f.setCaret(caret);
    // Starts counting after the typing, so any signal from here on would come from the
    // replacement.
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);

    f.enter(f.searchEdit, search);
    f.enter(f.replaceEdit, replacement);
    f.replaceAll();
    QCOMPARE(f.edit->toPlainText(), typed);
    QCOMPARE(changed.count(), 0);
    // Unlike a replacement that changed something, which ends at 0, this one leaves the caret
    // where the row put it.
    QCOMPARE(f.edit->textCursor().position(), caret);

    // no empty undo step: the typing is what Undo takes back
    f.edit->undo();
    QCOMPARE(f.edit->toPlainText(), QString());
}

// Built without the fixture, which would connect an edit. Both buttons get a click with a search
// text present, so the dialog cannot return early for an empty one and has to cope with the
// missing edit.
void tst_CSearchDialog::replaceAllWithoutEditDoesNothing()
{
    CSearchDialog dialog(nullptr);
    auto *next = dialog.findChild<QPushButton *>(QStringLiteral("m_nextBtn"));
    auto *all = dialog.findChild<QPushButton *>(QStringLiteral("m_allReplaceBtn"));
    dialog.findChild<QLineEdit *>(QStringLiteral("m_searchEdit"))->setText(QStringLiteral("a"));
    dialog.show();
    QTest::mouseClick(next, Qt::LeftButton);
    QTest::mouseClick(all, Qt::LeftButton);
    QVERIFY(dialog.isVisible());
}

void tst_CSearchDialog::dialogOpensFindWindow_data()
{
    QTest::addColumn<bool>("byShortcut");
    QTest::newRow("find button") << false;
    QTest::newRow("Ctrl+F") << true;
}

// Both ways of opening must lead to the same window, which exists from the start as a hidden child
// of the dialog and is only shown.
void tst_CSearchDialog::dialogOpensFindWindow()
{
    QFETCH(bool, byShortcut);

    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto *search = desk.findChild<CSearchDialog *>();
    QVERIFY(search);
    QCOMPARE(search->parent(), &desk);
    QVERIFY(!search->isVisible());

    auto *edit = desk.findChild<CQssTextEdit *>();
    if (byShortcut) {
        // Qt delivers shortcuts only in the active window, so the key press has to wait until the
        // window is active and the editor has the focus.
        QApplication::setActiveWindow(&desk);
        QVERIFY(QTest::qWaitForWindowActive(&desk));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F, Qt::ControlModifier);
    } else {
        QTest::mouseClick(desk.findChild<QToolButton *>(QStringLiteral("m_findBtn")), Qt::LeftButton);
    }
    // Keeps the event loop running until the window appears, since a shortcut need not have taken
    // effect when keyClick() returns.
    QTRY_VERIFY(search->isVisible());
    QVERIFY(!search->isModal());
    // The dialog was given an empty text and starts with this rule. Comparing it shows that
    // neither the click nor the shortcut typed anything into the editor.
    QCOMPARE(edit->toPlainText(), QStringLiteral("\nQLabel{\n    \n}"));

    // a search from the window acts on the dialog's text edit
    auto *searchEdit = search->findChild<QLineEdit *>(QStringLiteral("m_searchEdit"));
    QTest::keyClicks(searchEdit, QStringLiteral("QLabel"));
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("m_nextBtn")), Qt::LeftButton);
    QCOMPARE(edit->textCursor().selectedText(), QStringLiteral("QLabel"));
}

// Follows a replacement through the whole dialog: editor, change signal, preview. The preview has
// to carry exactly the text of the editor, before and after an undo.
void tst_CSearchDialog::dialogReplaceAllRestylesPreviewOnce()
{
    CStyleDesk desk(nullptr, 77, QStringLiteral("QLabel{color:red;}"));
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto *edit = desk.findChild<CQssTextEdit *>();
    auto *search = desk.findChild<CSearchDialog *>();
    QWidget *preview = desk.findChild<QWidget *>(QStringLiteral("PreviewForm"));
    QVERIFY(edit && search && preview);
    // Created after the dialog has loaded its text, so only the replacement is counted.
    QSignalSpy changed(edit, &QPlainTextEdit::textChanged);

    QTest::mouseClick(desk.findChild<QToolButton *>(QStringLiteral("m_findBtn")), Qt::LeftButton);
    QTest::keyClicks(search->findChild<QLineEdit *>(QStringLiteral("m_searchEdit")), QStringLiteral("red"));
    QTest::keyClicks(search->findChild<QLineEdit *>(QStringLiteral("m_replaceEdit")), QStringLiteral("blue"));
    QTest::mouseClick(search->findChild<QPushButton *>(QStringLiteral("m_allReplaceBtn")), Qt::LeftButton);

    // One change signal stands for one new style sheet in the preview, which is costly to apply
    // for each match separately.
    QCOMPARE(changed.count(), 1);
    QVERIFY(edit->toPlainText().contains(QStringLiteral("color:blue;")));
    QVERIFY(!edit->toPlainText().contains(QStringLiteral("red")));
    // Compared without waiting: the preview must already be up to date once the click has been
    // handled.
    QCOMPARE(preview->styleSheet(), edit->toPlainText());

    edit->undo();
    QVERIFY(edit->toPlainText().contains(QStringLiteral("color:red;")));
    // After an undo the preview may follow a little later, so this comparison is repeated until it
    // holds or times out.
    QTRY_COMPARE(preview->styleSheet(), edit->toPlainText());
}

// Each row is a short script: the steps run in order on one fixture, and only the final text,
// selection and status are compared. The replacement text is blue throughout. With -1 only the
// selection is checked, not the caret position as in findNext().
void tst_CSearchDialog::newControls_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("search");
    QTest::addColumn<bool>("matchCase");
    // "next", "previous" (button), "enter", "shift+enter" (in the search field),
    // "replace", "all", "search:TEXT" (type a new search text)
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("selectionStart"); // -1: no selection
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<QString>("status");

    // A null string compares equal to an empty one, so this stands for an empty status label.
    const QString none;
    const QString notFound = QString::fromUtf8("未找到");
    QTest::newRow("case is ignored by default")
        << "Color color" << 0 << "COLOR" << false << QStringList{ "next" } << "Color color" << 0 << 5 << none;
    QTest::newRow("match case finds the exact one")
        << "Color color" << 0 << "color" << true << QStringList{ "next" } << "Color color" << 6 << 11 << none;
    QTest::newRow("match case and no exact one: not found")
        << "Color color" << 3 << "COLOR" << true << QStringList{ "next" } << "Color color" << -1 << -1 << notFound;
    QTest::newRow("previous from the caret")
        << "a b a b" << 7 << "a" << false << QStringList{ "previous" } << "a b a b" << 4 << 5 << none;
    QTest::newRow("previous wraps to the bottom")
        << "a b a b" << 0 << "b" << false << QStringList{ "previous" } << "a b a b" << 6 << 7 << none;
    // The second step has to start before the selected a at 4 to reach the one at 0. Starting from
    // the selection's end would find the same match again.
    QTest::newRow("previous twice walks back")
        << "a b a b" << 7 << "a" << false << QStringList{ "previous", "previous" } << "a b a b" << 0 << 1 << none;
    QTest::newRow("Shift+Enter finds previous")
        << "a b a b" << 7 << "a" << false << QStringList{ "shift+enter" } << "a b a b" << 4 << 5 << none;
    QTest::newRow("Enter finds next")
        << "a b a b" << 1 << "a" << false << QStringList{ "enter" } << "a b a b" << 4 << 5 << none;
    QTest::newRow("not found is shown")
        << "a b" << 0 << "zzz" << false << QStringList{ "next" } << "a b" << -1 << -1 << notFound;
    QTest::newRow("previous, not found")
        << "a b" << 2 << "zzz" << false << QStringList{ "previous" } << "a b" << -1 << -1 << notFound;
    // Typing alone clears the message. The b in the text stays unselected, because no search has
    // been started for it.
    QTest::newRow("a new search text clears the verdict")
        << "a b" << 0 << "zzz" << false << QStringList{ "next", "search:b" } << "a b" << -1 << -1 << none;
    // Next selects 0 to 3. Replacing it makes the text one character longer, so the following
    // match moves from 4 to 5 and is selected up to 8.
    QTest::newRow("replace: the current match, then the next is selected")
        << "red red red" << 0 << "red" << false << QStringList{ "next", "replace" } << "blue red red" << 5 << 8
        << none;
    // Nothing is selected yet, so the first click only shows what would be replaced and leaves the
    // text alone.
    QTest::newRow("replace without a current match only finds")
        << "red red" << 0 << "red" << false << QStringList{ "replace" } << "red red" << 0 << 3 << none;
    QTest::newRow("replace ignores case by default")
        << "RED red" << 0 << "red" << false << QStringList{ "next", "replace" } << "blue red" << 5 << 8 << none;
    // Next skips RED and selects 4 to 7, and the first replace changes it. No exact match remains,
    // so the second replace changes nothing and the status reports that.
    QTest::newRow("replace with match case leaves another case alone")
        << "RED red" << 0 << "red" << true << QStringList{ "next", "replace", "replace" } << "RED blue" << -1 << -1
        << notFound;
    // The match at 6 is the last one. After replacing it the search goes round to 0 to 3, and the
    // status stays empty because something was found.
    QTest::newRow("replacing the last match wraps to the first")
        << "red x red" << 4 << "red" << false << QStringList{ "next", "replace" } << "red x blue" << 0 << 3 << none;
    QTest::newRow("replace-all tells how many")
        << "red Red RED" << 0 << "red" << false << QStringList{ "all" } << "blue blue blue" << -1 << -1
        << QString::fromUtf8("已替换 3 处");
    QTest::newRow("replace-all with match case")
        << "red Red RED" << 0 << "red" << true << QStringList{ "all" } << "blue Red RED" << -1 << -1
        << QString::fromUtf8("已替换 1 处");
    // Four letters hold two separate pairs. Counting each possible start would give three.
    QTest::newRow("replace-all counts without overlaps")
        << "aaaa" << 0 << "aa" << false << QStringList{ "all" } << "blueblue" << -1 << -1
        << QString::fromUtf8("已替换 2 处");
    QTest::newRow("replace-all with nothing to replace")
        << "green" << 2 << "red" << false << QStringList{ "all" } << "green" << -1 << -1 << notFound;
}

void tst_CSearchDialog::newControls()
{
    QFETCH(QString, text);
    QFETCH(int, caret);
    QFETCH(QString, search);
    QFETCH(bool, matchCase);
    QFETCH(QStringList, steps);
    QFETCH(QString, expectedText);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(QString, status);

    Fixture f(text, caret);
    QVERIFY(f.matchCase);
    // Case is ignored unless the user asks for it, which is why findNext() and replaceAll() tick
    // this box first.
    QVERIFY(!f.matchCase->isChecked());
    auto *previous = f.dialog->findChild<QPushButton *>(QStringLiteral("m_prevBtn"));
    auto *replace = f.dialog->findChild<QPushButton *>(QStringLiteral("m_replaceBtn"));
    auto *statusLabel = f.dialog->findChild<QLabel *>(QStringLiteral("m_statusLabel"));
    QVERIFY(previous && replace && statusLabel);
    QCOMPARE(previous->text(), QString::fromUtf8("上一个"));
    QCOMPARE(replace->text(), QString::fromUtf8("替换"));
    QCOMPARE(f.matchCase->text(), QString::fromUtf8("区分大小写"));

    f.matchCase->setChecked(matchCase);
    f.enter(f.searchEdit, search);
    f.enter(f.replaceEdit, QStringLiteral("blue"));
    // Next and previous are clicks, the enter steps are key presses in the search field. A search:
    // step carries its text behind seven characters, so search:b enters b. A new step name needs
    // its own branch here.
    for (const QString &step : steps) {
        if (step == QLatin1String("next"))
            f.next();
        else if (step == QLatin1String("previous"))
            QTest::mouseClick(previous, Qt::LeftButton);
        else if (step == QLatin1String("enter"))
            QTest::keyClick(f.searchEdit, Qt::Key_Return);
        else if (step == QLatin1String("shift+enter"))
            QTest::keyClick(f.searchEdit, Qt::Key_Return, Qt::ShiftModifier);
        else if (step == QLatin1String("replace"))
            QTest::mouseClick(replace, Qt::LeftButton);
        else if (step == QLatin1String("all"))
            f.replaceAll();
        else if (step.startsWith(QLatin1String("search:")))
            f.enter(f.searchEdit, step.mid(7));
    }

    QCOMPARE(f.edit->toPlainText(), expectedText);
    const QTextCursor cursor = f.edit->textCursor();
    if (selectionStart < 0) {
        QVERIFY(!cursor.hasSelection());
    } else {
        QCOMPARE(cursor.selectionStart(), selectionStart);
        QCOMPARE(cursor.selectionEnd(), selectionEnd);
    }
    QCOMPARE(statusLabel->text(), status);
    // The label stays visible even while it is empty, so a message appears in a space that is
    // already there.
    QVERIFY(statusLabel->isVisible());
}

// Replacing a selection removes and inserts text, and both have to be undone together. Next
// selects red at 2 to 5, one click changes it, and a single undo has to bring back the whole
// original and not a text with the word missing.
void tst_CSearchDialog::replaceIsOneUndoStep()
{
    Fixture f(QStringLiteral("a red b"), 0);
    f.enter(f.searchEdit, QStringLiteral("red"));
    f.enter(f.replaceEdit, QStringLiteral("blue"));
    f.next();
    QTest::mouseClick(f.dialog->findChild<QPushButton *>(QStringLiteral("m_replaceBtn")), Qt::LeftButton);
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("a blue b"));
    f.edit->undo();
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("a red b"));
}

// These tests use widgets, so they need the full application object that this macro creates.
QTEST_MAIN(tst_CSearchDialog)
#include "tst_csearchdialog.moc"
