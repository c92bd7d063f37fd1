// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>
#include <QtWidgets>

#include "CProgramCompleter.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

// In the "keys" column '\r' stands for the main Return key, '\x03' for the
// keypad Enter key, '\x04' for End, '\x11' for Left and '\x12' for Right;
// every other character is typed as itself.
class tst_CProgramCompleter : public QObject
{
    Q_OBJECT

private:
    // Editor and typing assistance wired together with the caret at a chosen place, so that a test
    // is a start state, some keys and a comparison. `edit` is declared before `assistance`, which
    // holds a pointer to it; members are destroyed in reverse order, so the editor outlives its
    // user.
    struct Fixture
    {
        CQssTextEdit edit{nullptr};
        CProgramCompleter assistance;

        // `position` must lie within 0 and the text's length, because QTextCursor::setPosition()
        // leaves the cursor where it was for anything else. Text and caret are set before
        // setTextEdit(), so the assistance does not take the start text for typing.
        Fixture(const QString &text, int position)
        {
            edit.setPlainText(text);
            // textCursor() hands out a copy, so moving it changes nothing in the editor until
            // setTextCursor() puts it back.
            QTextCursor cursor = edit.textCursor();
            cursor.setPosition(position);
            edit.setTextCursor(cursor);
            assistance.setTextEdit(&edit);
            edit.resize(400, 300);
            edit.show();
            edit.activateWindow();
            edit.setFocus();
        }
        // Clicks the keys one after another, with the modifiers held for each. A key's events are
        // delivered before keyClick() returns, so the next key meets the text and caret the last
        // one left. Characters go through toLatin1(), so the strings must keep to Latin-1.
        void type(const QString &keys, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            for (QChar ch : keys) {
                if (ch == QLatin1Char('\r'))
                    QTest::keyClick(&edit, Qt::Key_Return, modifiers);
                else if (ch == QLatin1Char('\x03'))
                    QTest::keyClick(&edit, Qt::Key_Enter, modifiers | Qt::KeypadModifier);
                else if (ch == QLatin1Char('\x04'))
                    QTest::keyClick(&edit, Qt::Key_End, modifiers);
                else if (ch == QLatin1Char('\x11'))
                    QTest::keyClick(&edit, Qt::Key_Left, modifiers);
                else if (ch == QLatin1Char('\x12'))
                    QTest::keyClick(&edit, Qt::Key_Right, modifiers);
                else
                    QTest::keyClick(&edit, ch.toLatin1(), modifiers);
            }
        }
        // toPlainText() gives each block break as one '\n', so caret() can be used as an index
        // into this string.
        QString text() const { return edit.toPlainText(); }
        int caret() const { return edit.textCursor().position(); }
    };

private slots:
    void typing_data();
    void typing();
    void returnIndents_data();
    void returnIndents();
    void controlWithSignAtStartChangesNothing();
    void pairingRunsBeforeCompletionPopup();
    void returnTakenByPopupDoesNotIndent();
    void seededBlockThenDeclaration();
    void dialogAssistsTyping();
    void declarationsComeOutAsTyped_data();
    void declarationsComeOutAsTyped();
    void undoAfterTypingOverShowsOnlyTypedStates();
};

void tst_CProgramCompleter::typing_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");

    // Traced: the brace lands at 6, the line break at 7 and four spaces at 8 to 11, which leaves
    // the caret at 12, on the empty indented line. The second line break and the closing brace
    // follow it.
    QTest::newRow("brace after class opens indented block") << "QLabel" << 6 << "{" << "QLabel{\n    \n}" << 12;
    QTest::newRow("brace before closing brace inserts only brace") << "QLabel}" << 6 << "{" << "QLabel{}" << 7;
    QTest::newRow("brace at end of empty text") << "" << 0 << "{" << "{\n    \n}" << 6;
    QTest::newRow("paren closes itself") << "rgb" << 3 << "(" << "rgb()" << 4;
    QTest::newRow("inserted closing paren is typed over") << "rgb" << 3 << "()" << "rgb()" << 5;
    // Typing over depends on who put the parenthesis there. "(" goes in alone because ")" already
    // follows, giving "a()" with the caret at 2; as that ")" was in the text from the start,
    // typing ")" adds another one.
    QTest::newRow("closing paren already in the text is not typed over") << "a)" << 1 << "()" << "a())" << 3;
    // After "(" the caret is at 4, inside the pair. Left takes it to 3, outside, and that ends the
    // typing over for good: Right brings it back to 4, but ")" is now inserted.
    QTest::newRow("caret left the pair: no typing over") << "rgb" << 3 << "(\x11\x12)" << "rgb())" << 5;
    // The counterpart: Left goes from 5 to 4, still behind the "(", so the pair stays known and
    // ")" steps over. In such key strings a \x escape must not be followed by a hex digit, which
    // C++ would read as part of the escape.
    QTest::newRow("caret moved inside the pair: typed over") << "rgb" << 3 << "(1\x11\x12)" << "rgb(1)" << 6;
    QTest::newRow("nested pairs typed over one by one") << "" << 0 << "a(b(c))" << "a(b(c))" << 7;
    QTest::newRow("typed over only by the same character") << "" << 0 << "(]" << "(])" << 2;
    // The block leaves the caret at 7, before the second line break. Right moves it to 8, directly
    // before the inserted brace, and "}" steps over that to 9.
    QTest::newRow("inserted brace is typed over right before it") << "a" << 1 << "{\x12}" << "a{\n    \n}" << 9;
    QTest::newRow("paren before paren inserts only one") << "a)" << 1 << "(" << "a()" << 2;
    QTest::newRow("arguments between parens") << "rgb" << 3 << "(1,2" << "rgb(1,2)" << 7;
    QTest::newRow("square bracket closes itself") << "a" << 1 << "[" << "a[]" << 2;
    QTest::newRow("square bracket before bracket") << "]" << 0 << "[" << "[]" << 1;
    QTest::newRow("quote closes itself") << "url(" << 4 << "\"" << "url(\"\"" << 5;
    QTest::newRow("quote before quote inserts one") << "\"" << 0 << "\"" << "\"\"" << 1;
    QTest::newRow("second quote of a pair types over") << "" << 0 << "\"\"" << "\"\"" << 2;
    // The caret stands inside an open string here, so the quote ends it and gets no partner.
    QTest::newRow("closing quote of a string is not paired") << "\"ab" << 3 << "\"" << "\"ab\"" << 4;
    QTest::newRow("plain key does nothing more") << "ab" << 1 << "x" << "axb" << 2;
    QTest::newRow("slashes before declaration") << "color: red;" << 0 << "//" << "/*color: red;*/" << 2;
    QTest::newRow("comment ends at closing paren") << "a) b" << 0 << "//" << "/*a*/) b" << 2;
    QTest::newRow("comment ends at closing brace") << "x:1; }" << 0 << "//" << "/*x:1; */}" << 2;
    QTest::newRow("comment ends at closing bracket") << "x]" << 0 << "//" << "/*x*/]" << 2;
    QTest::newRow("comment ends at quote") << "x\"y" << 0 << "//" << "/*x*/\"y" << 2;
    QTest::newRow("comment ends at line break") << "a\nb" << 0 << "//" << "/*a*/\nb" << 2;
    // An empty span before a line break still becomes a comment, while the next row shows that
    // with no text after the caret the slashes stay as typed.
    QTest::newRow("slashes right before line break") << "\nx" << 0 << "//" << "/**/\nx" << 2;
    QTest::newRow("slashes at end of text change nothing") << "x" << 1 << "//" << "x//" << 3;
    QTest::newRow("slashes inside a block") << "QLabel{\n    color: red;\n}" << 12 << "//"
                                           << "QLabel{\n    /*color: red;*/\n}" << 14;
    QTest::newRow("one slash stays") << "abc" << 0 << "/" << "/abc" << 1;
    QTest::newRow("non-ascii span") << QString::fromUtf8("字体;") << 0 << "//" << QString::fromUtf8("/*字体;*/")
                                    << 2;
    QTest::newRow("brace then paren inside block") << "a" << 1 << "{rgb(" << "a{\n    rgb()\n}" << 11;
    // The assistance edits the text itself while handling a key. The End key and one more pair
    // after that edit show that it still reacts to typing.
    QTest::newRow("assistance still connected after a comment") << "a" << 0 << "//\x04(" << "/*a*/()" << 6;
    QTest::newRow("assistance still connected after a quote") << "" << 0 << "\"\"[" << "\"\"[]" << 3;
    // In these rows the caret is inside a string, an unquoted url or a comment, where "//" is
    // ordinary text. For a comment opened on an earlier line, the caret's own line is not enough
    // to tell.
    QTest::newRow("slashes in a quoted url") << "url(\"file:x\")" << 10 << "//" << "url(\"file://x\")" << 12;
    QTest::newRow("slashes in an unquoted url") << "url(http:x)" << 9 << "//" << "url(http://x)" << 11;
    QTest::newRow("slashes in a string") << "\"a b\"" << 2 << "//" << "\"a// b\"" << 4;
    QTest::newRow("slashes in a comment") << "/* a b */" << 4 << "//" << "/* a// b */" << 6;
    QTest::newRow("slashes in a comment begun lines above") << "/*\nx\n a b */" << 7 << "//"
                                                            << "/*\nx\n a// b */" << 9;
    QTest::newRow("slashes after a comment that ended") << "/* x */\na" << 8 << "//" << "/* x */\n/*a*/" << 10;
    QTest::newRow("comment opener in a string above is no comment") << "\"/*\"\n" << 5 << "(" << "\"/*\"\n()" << 6;
    QTest::newRow("no pairing inside a string") << "\"\"" << 1 << "([{" << "\"([{\"" << 4;
    QTest::newRow("no pairing inside a comment") << "/**/" << 2 << "([{\"" << "/*([{\"*/" << 6;
    QTest::newRow("no pairing inside a comment begun lines above") << "/*\n\n*/" << 3 << "(" << "/*\n(\n*/" << 4;
    QTest::newRow("no quote pairing inside an unquoted url") << "url(a)" << 5 << "\"" << "url(a\")" << 6;
    // The caret is not yet inside the url when its "(" is typed, so this one pairs, unlike the
    // quote typed between the parentheses above.
    QTest::newRow("url paren pairs") << "url" << 3 << "(" << "url()" << 4;
    QTest::newRow("double quote inside a single-quoted string") << "''" << 1 << "\"" << "'\"'" << 2;
}

void tst_CProgramCompleter::typing()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, expected);
    QFETCH(int, caret);

    Fixture f(text, position);
    f.type(keys);
    QCOMPARE(f.text(), expected);
    QCOMPARE(f.caret(), caret);
    // A selection left behind by the assistance would be replaced by the user's next key.
    QVERIFY(!f.edit.textCursor().hasSelection());
}

// The rows together fix the rule for Return: the nearest "{", ";" or "}" decides, looking back
// from the character just after the caret and skipping comments. "{" and ";" give an indent of
// four spaces, while "}" or none of them gives no indent.
void tst_CProgramCompleter::returnIndents_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("expected");

    QTest::newRow("after declaration inside block") << "QLabel{\n    color: red;\n}" << 23 << "\r"
                                                    << "QLabel{\n    color: red;\n    \n}";
    QTest::newRow("after opening brace") << "a{" << 2 << "\r" << "a{\n    ";
    QTest::newRow("after closing brace") << "a{\n}" << 4 << "\r" << "a{\n}\n";
    QTest::newRow("empty document") << "" << 0 << "\r" << "\n";
    QTest::newRow("plain word without brace") << "QLabel" << 6 << "\r" << "QLabel\n";
    // The character at the caret, 9, is "}", and it decides before the ";" at 8 is seen, so the
    // brace moves to the new line without an indent.
    QTest::newRow("right before closing brace") << "a{\n    b;}" << 9 << "\r" << "a{\n    b;\n}";
    // Looking back from the caret alone would find "}" and give no indent; the "{" right after it
    // wins.
    QTest::newRow("brace just after the caret counts") << "a{}{" << 3 << "\r" << "a{}\n    {";
    QTest::newRow("comment end just after the caret is not looked at") << "a{*/" << 2 << "\r" << "a{\n    */";
    QTest::newRow("brace inside comment") << "/* a { */" << 9 << "\r" << "/* a { */\n";
    QTest::newRow("closing brace inside comment is skipped") << "a{ /* } */" << 10 << "\r"
                                                            << "a{ /* } */\n    ";
    QTest::newRow("semicolon inside comment is skipped") << "a{}/* ; */" << 10 << "\r" << "a{}/* ; */\n";
    // Style sheets have no "//" comments, so the brace after the slashes counts and stops the
    // indent.
    QTest::newRow("double slash is no comment") << "a{ // }" << 7 << "\r" << "a{ // }\n";
    QTest::newRow("indent does not grow with nesting") << "a{\n    b{" << 9 << "\r" << "a{\n    b{\n    ";
    QTest::newRow("indent is not copied") << "a;\n        x" << 12 << "\r" << "a;\n        x\n    ";
    QTest::newRow("repeated returns indent once each") << "a{" << 2 << "\r\r" << "a{\n    \n    ";
    QTest::newRow("keypad enter does not indent") << "a{" << 2 << "\x03" << "a{\n";
    // The caret is not compared in this test; this row shows through the text that it ends up
    // behind the indent.
    QTest::newRow("return then typing") << "a{" << 2 << "\rb;\rc" << "a{\n    b;\n    c";
}

void tst_CProgramCompleter::returnIndents()
{
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(QString, keys);
    QFETCH(QString, expected);

    Fixture f(text, position);
    f.type(keys);
    QCOMPARE(f.text(), expected);
}

void tst_CProgramCompleter::controlWithSignAtStartChangesNothing()
{
    Fixture f(QString(), 0);
    // With Control held the editor inserts nothing, and at position 0 there is no character before
    // the caret to inspect. The assistance has to cope with a sign key that left no sign.
    for (char ch : {'(', '[', '{', '"', '/', ')'})
        f.type(QString(QLatin1Char(ch)), Qt::ControlModifier);
    QCOMPARE(f.text(), QString());
    QCOMPARE(f.caret(), 0);

    // the connections survive: plain typing is still assisted
    f.type(QStringLiteral("("));
    QCOMPARE(f.text(), QStringLiteral("()"));
}

// Pairing and word completion both react to the same key press, so this covers their order: the
// pair must be in the text and the popup gone by the time the key is done.
void tst_CProgramCompleter::pairingRunsBeforeCompletionPopup()
{
    Fixture f(QString(), 0);
    QCompleter completer(QStringList{"rgb", "rgba", "red"});
    completer.setCaseSensitivity(Qt::CaseSensitive);
    completer.setCompletionMode(QCompleter::PopupCompletion);
    f.edit.setCompleter(&completer);

    f.type(QStringLiteral("rg"));
    // Polled, as the popup need not be up at the moment keyClick() returns.
    QTRY_VERIFY(completer.popup()->isVisible());
    QCOMPARE(completer.completionPrefix(), QStringLiteral("rg"));

    // "(" is handled, then paired, then closes the popup
    QSignalSpy signSpy(&f.edit, &CQssTextEdit::makeSignCompletion);
    f.type(QStringLiteral("b("));
    // "b" and "(" were typed since the spy was set, and the signal came once, so a letter does not
    // count as a sign.
    QCOMPARE(signSpy.count(), 1);
    QCOMPARE(f.text(), QStringLiteral("rgb()"));
    QCOMPARE(f.caret(), 4);
    QVERIFY(!completer.popup()->isVisible());

    // The brace is typed before the inserted ")", which is no "}", so a full block opens between
    // the parentheses.
    f.type(QStringLiteral("{"));
    QCOMPARE(f.text(), QStringLiteral("rgb({\n    \n})"));
    QVERIFY(!completer.popup()->isVisible());
}

void tst_CProgramCompleter::returnTakenByPopupDoesNotIndent()
{
    Fixture f(QStringLiteral("a{\n    "), 7);
    QCompleter completer(QStringList{"color", "colour"});
    completer.setCaseSensitivity(Qt::CaseSensitive);
    f.edit.setCompleter(&completer);

    f.type(QStringLiteral("co"));
    QTRY_VERIFY(completer.popup()->isVisible());
    QSignalSpy indentSpy(&f.edit, &CQssTextEdit::makeIndent);
    // Sent to the popup and not to the editor, since an open popup is what receives the user's
    // keys. Return then accepts the word, and neither a line break nor an indent may follow.
    QTest::keyClick(completer.popup(), Qt::Key_Return);
    QCOMPARE(indentSpy.count(), 0);
    QCOMPARE(f.text(), QStringLiteral("a{\n    color"));

    // With the popup out of the way, the same key reaches the editor again and indents once after
    // the ";".
    f.type(QStringLiteral(";\r"));
    QCOMPARE(indentSpy.count(), 1);
    QCOMPARE(f.text(), QStringLiteral("a{\n    color;\n    "));
}

void tst_CProgramCompleter::seededBlockThenDeclaration()
{
    // what a user does in a fresh dialog: class, brace, declaration, return
    Fixture f(QString(), 0);
    f.type(QStringLiteral("QLabel{color:red;\r//x"));
    QCOMPARE(f.text(), QStringLiteral("QLabel{\n    color:red;\n    /*x*/\n}"));
    QCOMPARE(f.caret(), f.text().indexOf(QLatin1Char('x')) + 1);
}

void tst_CProgramCompleter::dialogAssistsTyping()
{
    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto *edit = desk.findChild<CQssTextEdit *>();
    QVERIFY(edit);
    edit->setFocus();
    // Whatever text the dialog opens with is removed, so that the comparisons below can be exact.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->toPlainText(), QString());

    QTest::keyClicks(edit, QStringLiteral("QLabel{"));
    QCOMPARE(edit->toPlainText(), QStringLiteral("QLabel{\n    \n}"));
    QCOMPARE(edit->textCursor().position(), 12);

    QTest::keyClicks(edit, QStringLiteral("color:rgb("));
    QCOMPARE(edit->toPlainText(), QStringLiteral("QLabel{\n    color:rgb()\n}"));
    QTest::keyClicks(edit, QStringLiteral("1,2,3"));
    // End carries the caret past the ")" that was inserted with the "(", so the ";" falls behind
    // the call.
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClick(edit, ';');
    QTest::keyClick(edit, Qt::Key_Return);
    QCOMPARE(edit->toPlainText(), QStringLiteral("QLabel{\n    color:rgb(1,2,3);\n    \n}"));
    // Polled, because the preview may take over the text some time after the key.
    QTRY_COMPARE(desk.findChild<QWidget *>(QStringLiteral("PreviewForm"))->styleSheet(), edit->toPlainText());
}

// Each row mixes signs that pair, step over or start a comment. In the first one, "(" and the
// quote bring their partners, "//" stays because it is inside the string, and the last quote and
// ")" step over those partners.
void tst_CProgramCompleter::declarationsComeOutAsTyped_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("quoted file url") << "background-image: url(\"file:///images/a.png\");";
    QTest::newRow("unquoted http url") << "image: url(http://example.com/a.png);";
    QTest::newRow("single-quoted url with space") << "border-image: url('a b.png') 4 4 4 4 stretch;";
    QTest::newRow("data url with slashes") << "image: url(data:image/png;base64,iVBOR//8=);";
    QTest::newRow("resource url") << "qproperty-icon: url(:/icons/a.png);";
    QTest::newRow("rgb") << "border: 1px solid rgb(1, 2, 3);";
    QTest::newRow("nested functions")
        << "background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 rgb(1,2,3), stop:1 rgba(4,5,6,7));";
    QTest::newRow("radial gradient")
        << "background: qradialgradient(cx:0.5, cy:0.5, radius:1, fx:0.5, fy:0.5, "
           "stop:0 rgba(255,255,255,255), stop:1 rgba(0,0,0,0));";
    QTest::newRow("unbalanced paren in a string") << "qproperty-text: \"a(b\";";
    QTest::newRow("braces in a string") << "qproperty-text: \"x{y}z\";";
    QTest::newRow("brackets in a string") << "font-family: \"Noto [x] Sans\";";
    // The typed text is "say \"hi\"" with real backslashes: an escaped quote neither ends the
    // string nor gets a partner.
    QTest::newRow("escaped quotes in a string") << "qproperty-text: \"say \\\"hi\\\"\";";
    QTest::newRow("double quote in single quotes") << "qproperty-text: 'it\"s';";
    QTest::newRow("slashes in a comment") << "color: red; /* see // here */";
    QTest::newRow("attribute selector") << "QLabel[text=\"a\"] QPushButton";
    QTest::newRow("url in a string") << "qproperty-text: \"url(a)\";";
}

// Typing a declaration key by key, as a person does, gives exactly that text.
void tst_CProgramCompleter::declarationsComeOutAsTyped()
{
    QFETCH(QString, typed);
    const QString before = QStringLiteral("QLabel{\n    ");
    const QString after = QStringLiteral("\n}");
    {
        Fixture f(before + after, before.size());
        QTest::keyClicks(&f.edit, typed);
        QCOMPARE(f.text(), before + typed + after);
        QCOMPARE(f.caret(), before.size() + typed.size());
    }
    {
        // the dialog adds the word completion popup, which takes keys first,
        // and the live preview, which here takes every intermediate text
        // (such as a gradient key without a value, "x1:)")
        CStyleDesk desk(nullptr, 77, QString());
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        auto *edit = desk.findChild<CQssTextEdit *>();
        QVERIFY(edit);
        edit->setFocus();
        // The expected text is built from what the dialog shows and where its caret is, so the
        // test does not depend on the wording of the start text.
        const QString seeded = edit->toPlainText();
        const int caret = edit->textCursor().position();
        for (QChar ch : typed) {
            QTest::keyClick(edit, ch.toLatin1());
            edit->restyleNow();
        }
        QString expected = seeded;
        expected.insert(caret, typed);
        QCOMPARE(edit->toPlainText(), expected);
    }
}

// Inserting a partner must belong to the same undo step as the key that caused it. After "(" the
// text is "image: url()"; an undo that stopped at "image: url(" would show a state the user never
// had, and that state is not in `seen`.
void tst_CProgramCompleter::undoAfterTypingOverShowsOnlyTypedStates()
{
    Fixture f(QString(), 0);
    QSet<QString> seen{QString()};
    for (QChar ch : QStringLiteral("image: url(\"a.png\");")) {
        QTest::keyClick(&f.edit, ch.toLatin1());
        seen << f.text();
    }
    QCOMPARE(f.text(), QStringLiteral("image: url(\"a.png\");"));
    int steps = 0;
    // The editor may merge several keys into one undo step, so each result is looked up in the set
    // and not matched with a certain key. Twenty keys are typed; the limit of 100 ends the loop if
    // undoing never runs out.
    while (f.edit.document()->isUndoAvailable() && steps < 100) {
        f.edit.undo();
        ++steps;
        QVERIFY2(seen.contains(f.text()), qPrintable(f.text()));
    }
    QCOMPARE(f.text(), QString());
}

// Widgets need a QApplication, which this macro creates. The moc include after it is required
// because the class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(tst_CProgramCompleter)
#include "tst_cprogramcompleter.moc"
