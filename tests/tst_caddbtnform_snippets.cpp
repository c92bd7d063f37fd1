// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "addbtnform_fixture.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QImageReader>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

// Drives the toolbar of a CAddBtnForm by triggering its menu entries and compares the text that
// lands in the editor. Qt Test runs the private slots in turn, and a slot with a matching _data
// method runs once per row. Most tests put text with a caret mark "|" into a ToolBarFixture,
// trigger one entry and read the text back with the caret marked, so caret position is checked
// along with content. Entries that open a dialog need answerModal set up before the trigger,
// because the result is checked as soon as trigger() returns.
class TestCAddBtnFormSnippets : public QObject
{
    Q_OBJECT

private slots:
    void borderEntries_data();
    void borderEntries();
    void declarationPlacement_data();
    void declarationPlacement();
    void declarationReplacesSelection();
    void insertionIsUndoableAndNotified();
    void oneUndoTakesBackADeclaration_data();
    void oneUndoTakesBackADeclaration();
    void noEditorInsertsNothing();

    void colorEntries_data();
    void colorEntries();
    void colorValue_data();
    void colorValue();
    void cancelledDialogsLeaveEditorUntouched_data();
    void cancelledDialogsLeaveEditorUntouched();

    void fontDeclarations_data();
    void fontDeclarations();
    void fontDialogStartsWithItsDefault();

    void imageEntries_data();
    void imageEntries();
    void imageUrlWithSpecialCharactersIsQuoted_data();
    void imageUrlWithSpecialCharactersIsQuoted();
    void fileDialogSetup();
    void absoluteImagePathsOfferEveryFormat();

    void stateRuleHead_data();
    void stateRuleHead();
    void stateRulePlacement_data();
    void stateRulePlacement();
    void stateEntries();
    void stateDeletesSelectionFirst();

private:
    QString triggerColor(ToolBarFixture &f, const QString &entry, const QColor &color);
};

// Pairs a menu text with the exact declaration it inserts. The declaration also names the test
// row, so a failing entry can be recognised by its ASCII text. The menu texts are UTF-8 bytes and
// have to go through QString::fromUtf8 before they are compared with action texts.
static const char *const kBorderTexts[][2] = {
    {"无边框", "border: none;"},
    {"点状边框", "border: 2px dotted;"},
    {"虚线边框", "border: 2px dashed;"},
    {"实线边框", "border: 2px solid;"},
    {"双线边框", "border: 3px double;"},
    {"边框圆角", "border-radius: 5px;"},
    {"左上边框圆角", "border-top-left-radius: 5px;"},
    {"右上边框圆角", "border-top-right-radius: 5px;"},
    {"左下边框圆角", "border-bottom-left-radius: 5px;"},
    {"右下边框圆角", "border-bottom-right-radius: 5px;"},
};

// These are the visible texts of the toolbar actions. noEditorInsertsNothing compares them with
// QAction::text(), so a renamed or translated button has to be changed here too.
static const QString kBorderTool = QStringLiteral("添加边框");
static const QString kColorTool = QStringLiteral("添加颜色");
static const QString kImageTool = QStringLiteral("添加图片");
static const QString kStateTool = QStringLiteral("添加状态");

void TestCAddBtnFormSnippets::borderEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("declaration");
    for (const auto &row : kBorderTexts)
        QTest::newRow(row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// The caret stands on a line of exactly four spaces, so the declaration goes in place and the
// indentation before it is kept. The caret must end up behind the semicolon, ready for the next
// entry.
void TestCAddBtnFormSnippets::borderEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, declaration);
    ToolBarFixture f;
    f.setText(QStringLiteral("QWidget{\n    |\n}"));
    QAction *action = f.entry(kBorderTool, entry);
    // Stops the test with a readable failure when an entry is missing, before the pointer is used.
    QVERIFY(action);
    action->trigger();
    QCOMPARE(f.textWithCaret(), QStringLiteral("QWidget{\n    %1|\n}").arg(declaration));
}

// Each row gives the text before and after, with "|" as the caret. The rows pin down when a
// declaration stays on the caret's line and when it gets a new line indented by four spaces. An
// empty line counts as ready to use and gets no indentation added.
void TestCAddBtnFormSnippets::declarationPlacement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty document") << "|" << "border: 2px solid;|";
    QTest::newRow("empty line") << "QWidget{\n|\n}" << "QWidget{\nborder: 2px solid;|\n}";
    QTest::newRow("four spaces: in place")
        << "QWidget{\n    |\n}" << "QWidget{\n    border: 2px solid;|\n}";
    // The caret splits "abcd", yet the word must stay whole. It is closed with a semicolon and the
    // new declaration follows on its own line, so "ab|cd" gives "abcd;" and then "    border: 2px
    // solid;".
    QTest::newRow("inside a property name: after its declaration")
        << "QWidget{\nab|cd\n}" << "QWidget{\nabcd;\n    border: 2px solid;|\n}";
    // This is the other side of the limit set by the row above: four spaces are used in place,
    // while a fifth makes the line count as occupied. The five spaces stay behind on their line.
    QTest::newRow("five characters: new line")
        << "QWidget{\n     |\n}" << "QWidget{\n     \n    border: 2px solid;|\n}";
    QTest::newRow("selector line: new indented line")
        << "QWidget{|" << "QWidget{\n    border: 2px solid;|";
    // What follows the caret stays behind the new declaration on the same line. Only the part
    // before the caret is separated by a line break, and no second break is added after the
    // insertion.
    QTest::newRow("caret mid-line splits the line")
        << "    color: red;|    margin: 0;"
        << "    color: red;\n    border: 2px solid;|    margin: 0;";
    // A declaration in front of the first selector would belong to no rule, so it moves behind the
    // opening brace. The result equals that of the "selector line" row, although the caret starts
    // at the other end.
    QTest::newRow("caret before every rule: into the first rule")
        << "|QWidget{" << "QWidget{\n    border: 2px solid;|";
}

void TestCAddBtnFormSnippets::declarationPlacement()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    ToolBarFixture f;
    f.setText(before);
    f.entry(kBorderTool, QStringLiteral("实线边框"))->trigger();
    QCOMPARE(f.textWithCaret(), after);
}

void TestCAddBtnFormSnippets::declarationReplacesSelection()
{
    ToolBarFixture f;
    f.setText(QStringLiteral("QWidget{\n    border: none;\n}"));
    QTextCursor c = f.edit->textCursor();
    // "QWidget{" and its line break take positions 0 to 8 and the indentation takes 9 to 12, so
    // the declaration starts at 13. Its 13 characters end at 26. The comparison of selectedText()
    // below guards these numbers against a change of the text.
    c.setPosition(13);
    c.setPosition(26, QTextCursor::KeepAnchor);
    f.edit->setTextCursor(c);
    QCOMPARE(c.selectedText(), QStringLiteral("border: none;"));
    f.entry(kBorderTool, QStringLiteral("边框圆角"))->trigger();
    // a whole declaration selected: the new one takes its place
    QCOMPARE(f.textWithCaret(), QStringLiteral("QWidget{\n    border-radius: 5px;|\n}"));
}

void TestCAddBtnFormSnippets::insertionIsUndoableAndNotified()
{
    ToolBarFixture f;
    const QString before = QStringLiteral("QWidget{");
    // No caret mark is needed here. With the caret at the start or at the end of "QWidget{", the
    // declaration goes to the same place, as two rows of declarationPlacement show.
    f.setText(before);
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.entry(kBorderTool, QStringLiteral("无边框"))->trigger();
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("QWidget{\n    border: none;"));
    QVERIFY(changed.count() >= 1);
    // Undoes until nothing is left, so this test accepts an insertion made of several undo steps.
    // The stricter demand for a single step is in oneUndoTakesBackADeclaration.
    while (f.edit->document()->isUndoAvailable())
        f.edit->undo();
    QCOMPARE(f.edit->toPlainText(), before);
}

// The rows cover the ways an insertion can be put together: line break plus indentation, a split
// line, and plain text in place. The first two add more than the declaration itself, and all of it
// has to belong to one undo step.
void TestCAddBtnFormSnippets::oneUndoTakesBackADeclaration_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("on a new indented line") << "QWidget{|";
    QTest::newRow("mid-line, split off") << "    color: red;|    margin: 0;";
    QTest::newRow("in place") << "QWidget{\n    |\n}";
}

void TestCAddBtnFormSnippets::oneUndoTakesBackADeclaration()
{
    QFETCH(QString, before);
    ToolBarFixture f;
    f.setText(before);
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.entry(kBorderTool, QStringLiteral("实线边框"))->trigger();
    QVERIFY(f.edit->toPlainText().contains(QStringLiteral("border: 2px solid;")));
    // The count is taken before undo(), because undoing changes the text as well and would raise
    // textChanged again.
    const int notices = changed.count();
    f.edit->undo();
    QCOMPARE(f.textWithCaret(), before);
    // An empty undo stack after one undo() shows two things: the insertion was a single step, and
    // setText left no step of its own behind.
    QVERIFY(!f.edit->document()->isUndoAvailable());
    // one edit: the preview is restyled once, not once per half
    QCOMPARE(notices, 1);
}

void TestCAddBtnFormSnippets::noEditorInsertsNothing()
{
    // before setTextEdit the entries must be harmless, afterwards they work
    CAddBtnForm form;
    // The menus are looked up by hand from a bare form, since ToolBarFixture already comes with an
    // editor. They stay null if a tool is not found, which the check after the loop catches before
    // they are used.
    QMenu *borders = nullptr;
    QMenu *states = nullptr;
    const QList<QAction *> tools = form.findChild<QToolBar *>()->actions();
    for (QAction *tool : tools) {
        if (tool->text() == kBorderTool)
            borders = tool->menu();
        if (tool->text() == kStateTool)
            states = tool->menu();
    }
    QVERIFY(borders && states);
    borders->actions().first()->trigger();
    states->actions().first()->trigger();

    QPlainTextEdit edit;
    form.setTextEdit(&edit);
    borders->actions().first()->trigger();
    // The new editor is empty, so the declaration goes in place without line break or indentation.
    // An exact match also shows that the clicks made before setTextEdit were dropped and not
    // carried out later.
    QCOMPARE(edit.toPlainText(), QStringLiteral("border: none;"));
}

// Picks a colour through the dialog and returns the editor text with its caret. QVERIFY and
// QCOMPARE leave the function with a plain return, which does not compile in one that returns a
// QString. Failures are therefore returned as texts in angle brackets, which cannot equal an
// expected style sheet and show up in the caller's QCOMPARE message.
QString TestCAddBtnFormSnippets::triggerColor(ToolBarFixture &f, const QString &entry,
                                              const QColor &color)
{
    bool answered = false;
    QString title;
    bool alpha = false;
    answerModal<QColorDialog>(
        [&](QColorDialog *d) {
            title = d->windowTitle();
            alpha = d->testOption(QColorDialog::ShowAlphaChannel);
            d->setCurrentColor(color);
            d->accept();
        },
        &answered);
    f.entry(kColorTool, entry)->trigger();
    if (!answered)
        return QStringLiteral("<no colour dialog>");
    // A missing alpha option gives this text as well, even when the title is right. Without the
    // alpha channel the user could not choose the translucent values that colorValue checks.
    if (title != QStringLiteral("选择颜色") || !alpha)
        return QStringLiteral("<wrong dialog: %1>").arg(title);
    return f.textWithCaret();
}

void TestCAddBtnFormSnippets::colorEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("property");
    const char *const rows[][2] = {
        {"颜色", "color"},
        {"背景颜色", "background-color"},
        {"间隔背景颜色", "alternate-background-color"},
        {"边框颜色", "border-color"},
        {"上边框颜色", "border-top-color"},
        {"右边框颜色", "border-right-color"},
        {"下边框颜色", "border-bottom-color"},
        {"左边框颜色", "border-left-color"},
        {"网格颜色", "gridline-color"},
        {"选中颜色", "selection-color"},
        {"选中背景颜色", "selection-background-color"},
    };
    for (const auto &row : rows)
        QTest::newRow(row[1]) << QString::fromUtf8(row[0]) << QString::fromUtf8(row[1]);
}

// The same opaque colour is used for all rows, so a failure points at the property name and not at
// the number format. Colour declarations have no space after the colon, unlike the border texts.
void TestCAddBtnFormSnippets::colorEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, property);
    ToolBarFixture f;
    f.setText(QStringLiteral("QLabel{|"));
    QCOMPARE(triggerColor(f, entry, QColor(12, 34, 56)),
             QStringLiteral("QLabel{\n    %1:rgb(12, 34, 56);|").arg(property));
}

// Covers both ends of the alpha range. 255 is opaque and gives rgb() with three numbers, while 254
// is the first value that needs rgba(). Alpha 1 is the special case: 1/255 is about 0.0039 and is
// written as 0.004, which times 255 is 1.02 and so stands for 1 again. From 2 upwards the whole
// number is written.
void TestCAddBtnFormSnippets::colorValue_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("value");
    QTest::newRow("opaque: rgb") << QColor(255, 0, 128) << "rgb(255, 0, 128)";
    QTest::newRow("black") << QColor(0, 0, 0) << "rgb(0, 0, 0)";
    QTest::newRow("alpha 254: rgba") << QColor(1, 2, 3, 254) << "rgba(1, 2, 3, 254)";
    QTest::newRow("transparent") << QColor(10, 20, 30, 0) << "rgba(10, 20, 30, 0)";
    // Qt reads an alpha of 1 as the fraction 1.0, i.e. opaque
    QTest::newRow("alpha 1: a fraction Qt reads as 1") << QColor(10, 20, 30, 1) << "rgba(10, 20, 30, 0.004)";
    QTest::newRow("alpha 2") << QColor(10, 20, 30, 2) << "rgba(10, 20, 30, 2)";
}

void TestCAddBtnFormSnippets::colorValue()
{
    QFETCH(QColor, color);
    QFETCH(QString, value);
    ToolBarFixture f;
    f.setText(QStringLiteral("    |"));
    QCOMPARE(triggerColor(f, QStringLiteral("背景颜色"), color),
             QStringLiteral("    background-color:%1;|").arg(value));
}

void TestCAddBtnFormSnippets::cancelledDialogsLeaveEditorUntouched_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QString>("entry");
    QTest::newRow("colour") << kColorTool << QStringLiteral("颜色");
    QTest::newRow("image") << kImageTool << QStringLiteral("图片");
    // The font tool opens its dialog directly and has no menu, so its entry text is empty. The
    // test takes that as the sign to trigger the tool itself.
    QTest::newRow("font") << QStringLiteral("添加字体") << QString();
}

void TestCAddBtnFormSnippets::cancelledDialogsLeaveEditorUntouched()
{
    QFETCH(QString, tool);
    QFETCH(QString, entry);
    ToolBarFixture f;
    f.setText(QStringLiteral("QLabel{|\n}"));
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    bool answered = false;
    // QDialog is the common base of the colour, file and font dialogs, so one answer serves all
    // rows.
    answerModal<QDialog>([](QDialog *d) { d->reject(); }, &answered);
    if (entry.isEmpty())
        f.tool(tool)->trigger();
    else
        f.entry(tool, entry)->trigger();
    // Without this check the test would also pass if no dialog had opened, since the text would
    // then be unchanged too.
    QVERIFY(answered);
    QCOMPARE(f.textWithCaret(), QStringLiteral("QLabel{|\n}"));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!f.edit->document()->isUndoAvailable());
}

// The expected texts fix the order of the declarations: weight, style, size, family, decoration.
// Weight, style and decoration may be absent, while size and family appear in every row. Lines
// after the first carry their own four spaces, because only the first one uses the indentation
// already in the editor.
void TestCAddBtnFormSnippets::fontDeclarations_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("underline");
    QTest::addColumn<bool>("strikeOut");
    QTest::addColumn<QString>("declarations");

    // families that the test machine's font database offers with these styles
    QTest::newRow("Regular adds no weight or style")
        << "WenQuanYi Micro Hei" << "Regular" << 12 << false << false
        << "font-size:12pt;\n    font-family:WenQuanYi Micro Hei;";
    QTest::newRow("Italic adds only font-style")
        << "DejaVu Serif" << "Italic" << 9 << false << false
        << "font-style:italic;\n    font-size:9pt;\n    font-family:DejaVu Serif;";
    QTest::newRow("Bold adds only font-weight")
        << "DejaVu Serif" << "Bold" << 10 << false << false
        << "font-weight:bold;\n    font-size:10pt;\n    font-family:DejaVu Serif;";
    QTest::newRow("ExtraLight is written as a number Qt reads")
        << "DejaVu Sans" << "ExtraLight" << 10 << false << false
        << "font-weight:200;\n    font-size:10pt;\n    font-family:DejaVu Sans;";
    QTest::newRow("Bold Italic, underlined and struck out")
        << "DejaVu Serif" << "Bold Italic" << 10 << true << true
        << "font-weight:bold;\n    font-style:italic;\n    font-size:10pt;\n"
           "    font-family:DejaVu Serif;\n    text-decoration:underline line-through;";
    // Here the normal weight is written out, whereas the "Regular" rows leave it away. What counts
    // is the style name, not just whether the weight is normal.
    QTest::newRow("struck out only; Book is the normal weight")
        << "DejaVu Serif" << "Book" << 11 << false << true
        << "font-weight:normal;\n    font-size:11pt;\n    font-family:DejaVu Serif;\n"
           "    text-decoration:line-through;";
    QTest::newRow("underlined only")
        << "WenQuanYi Micro Hei" << "Regular" << 8 << true << false
        << "font-size:8pt;\n    font-family:WenQuanYi Micro Hei;\n"
           "    text-decoration:underline;";
}

void TestCAddBtnFormSnippets::fontDeclarations()
{
    QFETCH(QString, family);
    QFETCH(QString, style);
    QFETCH(int, pointSize);
    QFETCH(bool, underline);
    QFETCH(bool, strikeOut);
    QFETCH(QString, declarations);

    // The rows depend on installed fonts. A missing family or style skips the row, because the
    // font database would otherwise hand back a substitute and the comparison would fail for a
    // reason outside the toolbar.
    QFontDatabase db;
    if (!db.families().contains(family) || !db.styles(family).contains(style))
        QSKIP(qPrintable(QStringLiteral("font %1 %2 not installed").arg(family, style)));

    QFont font = db.font(family, style, pointSize);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    ToolBarFixture f;
    f.setText(QStringLiteral("QLabel{\n    |\n}"));
    bool answered = false;
    QString chosenStyle;
    answerModal<QFontDialog>(
        [&](QFontDialog *d) {
            d->setCurrentFont(font);
            // The style is read back from the dialog before it is accepted. If the dialog had
            // settled on another style, the check of chosenStyle fails first and shows that the
            // selection went wrong, not the generated text.
            chosenStyle = d->currentFont().styleName();
            d->accept();
        },
        &answered);
    f.tool(QStringLiteral("添加字体"))->trigger();
    QVERIFY(answered);
    QCOMPARE(chosenStyle, style);
    QCOMPARE(f.textWithCaret(), QStringLiteral("QLabel{\n    %1|\n}").arg(declarations));
}

void TestCAddBtnFormSnippets::fontDialogStartsWithItsDefault()
{
    ToolBarFixture f;
    bool answered = false;
    QFont initial;
    QFont reference;
    answerModal<QFontDialog>(
        [&](QFontDialog *d) {
            initial = d->currentFont();
            // The default font depends on the machine, so it is taken from a second, untouched
            // dialog and not written into the test. This dialog is never shown and serves only as
            // a reference.
            QFontDialog fresh;
            reference = fresh.currentFont();
            d->accept();
        },
        &answered);
    f.tool(QStringLiteral("添加字体"))->trigger();
    QVERIFY(answered);
    QCOMPARE(initial, reference);
    QVERIFY(f.edit->toPlainText().contains(
        QStringLiteral("font-family:%1;").arg(initial.family())));
}

void TestCAddBtnFormSnippets::imageEntries_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("property");
    QTest::newRow("background-image") << QStringLiteral("背景图片") << "background-image";
    QTest::newRow("border-image") << QStringLiteral("边框图片") << "border-image";
    QTest::newRow("image") << QStringLiteral("图片") << "image";
}

// The root of the temporary test tree comes from the environment. If the variable is not set, the
// result is empty, and the tests that write image files skip themselves.
static QString testRoot()
{
    return QString::fromLocal8Bit(qgetenv("STYLEDESK_TEST_ROOT"));
}

// Chooses `file` in the next file dialog; returns false if none appeared.
static bool chooseFile(ToolBarFixture &f, const QString &entry, const QString &file)
{
    bool answered = false;
    answerModal<QFileDialog>(
        [file](QFileDialog *d) {
            d->selectFile(file);
            // accept() is protected in QFileDialog but public in QDialog, hence the cast. The call
            // is virtual, so the file dialog's own handling of the selected file still runs.
            static_cast<QDialog *>(d)->accept(); // QFileDialog's own accept()
        },
        &answered);
    f.entry(kImageTool, entry)->trigger();
    return answered;
}

void TestCAddBtnFormSnippets::imageEntries()
{
    QFETCH(QString, entry);
    QFETCH(QString, property);
    const QString root = testRoot();
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    // two levels above the working directory $T/work/run lies $T
    QVERIFY(QDir(root).mkpath(QStringLiteral("images")));
    // The file has to exist before the dialog is accepted. The expected url is relative to the
    // working directory, two steps up and then into images, so this test relies on the current
    // directory being the one the test was started in.
    const QString file = root + QStringLiteral("/images/bg.png");
    QImage(4, 4, QImage::Format_ARGB32).save(file);

    ToolBarFixture f;
    f.setText(QStringLiteral("QLabel{|"));
    QVERIFY(chooseFile(f, entry, file));
    QCOMPARE(f.textWithCaret(),
             QStringLiteral("QLabel{\n    %1:url(../../images/bg.png);|").arg(property));
}

// Each row gives a path below the test root and the url expected for it. Spaces, parentheses and
// quotes force double quotes around the url; inside them a double quote or backslash gets a
// backslash in front. For example, back\slash.png becomes back\\slash.png. Letters, digits,
// hyphen, underscore, dot and slash need no quoting.
void TestCAddBtnFormSnippets::imageUrlWithSpecialCharactersIsQuoted_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("url");
    QTest::newRow("space in folder") << "my images/bg.png" << "url(\"../../my images/bg.png\")";
    QTest::newRow("parenthesis") << "img(1).png" << "url(\"../../img(1).png\")";
    QTest::newRow("single quote") << "it's.png" << "url(\"../../it's.png\")";
    // in a folder name: the dialog's line edit would split a file name at quotes
    QTest::newRow("double quote escaped") << "say\"hi\"/bg.png" << "url(\"../../say\\\"hi\\\"/bg.png\")";
    QTest::newRow("backslash escaped") << "back\\slash.png" << "url(\"../../back\\\\slash.png\")";
    QTest::newRow("plain path stays unquoted") << "plain-name_1.png" << "url(../../plain-name_1.png)";
}

// Qt takes a plain function as message handler, which cannot capture local variables, so the
// warnings are gathered in a file-level list. The test empties it before each use.
static QStringList g_warnings;

static void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtWarningMsg)
        g_warnings << message;
}

void TestCAddBtnFormSnippets::imageUrlWithSpecialCharactersIsQuoted()
{
    QFETCH(QString, relative);
    QFETCH(QString, url);
    const QString root = testRoot();
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    const QString file = root + QLatin1Char('/') + relative;
    // Some rows name a folder as well as a file, and saving an image does not create folders.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    QVERIFY(red.save(file, "PNG"));

    ToolBarFixture f;
    f.setText(QStringLiteral("|"));
    QVERIFY(chooseFile(f, QStringLiteral("背景图片"), file));
    const QString declaration = QStringLiteral("background-image:%1;").arg(url);
    QCOMPARE(f.edit->toPlainText(), declaration);

    // Qt accepts the sheet and finds the image: the sample turns red
    QLabel sample;
    sample.resize(16, 16);
    g_warnings.clear();
    // Qt reports a style sheet it cannot parse as a warning and not through a return value, so the
    // messages are collected while the sheet is set and drawn.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    sample.setStyleSheet(QStringLiteral("QLabel{%1}").arg(declaration));
    const QImage shot = sample.grab().toImage();
    // The previous handler goes back before the checks, because a failing check returns at once
    // and would leave the collecting handler in place for the tests that follow.
    qInstallMessageHandler(previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    // The background image is 4 by 4 pixels and repeats across the label, so the middle of the 16
    // by 16 label is red too.
    QCOMPARE(shot.pixelColor(8, 8), QColor(Qt::red));
}

void TestCAddBtnFormSnippets::fileDialogSetup()
{
    ToolBarFixture f;
    bool answered = false;
    QString title;
    QString directory;
    QStringList filters;
    answerModal<QFileDialog>(
        [&](QFileDialog *d) {
            title = d->windowTitle();
            directory = d->directory().absolutePath();
            filters = d->nameFilters();
            d->reject();
        },
        &answered);
    f.entry(kImageTool, QStringLiteral("图片"))->trigger();
    QVERIFY(answered);
    QCOMPARE(title, QStringLiteral("选择文件"));
    QCOMPARE(filters, QStringList{QStringLiteral("Image Files(*.png *.jpg)")});
    // A default QDir stands for the current directory. Going up twice gives the expected start
    // folder, which matches the "../../" in the urls of imageEntries.
    QDir up;
    up.cdUp();
    up.cdUp();
    QCOMPARE(directory, up.absolutePath());
}

void TestCAddBtnFormSnippets::absoluteImagePathsOfferEveryFormat()
{
    const QString root = testRoot();
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    const QString file = root + QStringLiteral("/elsewhere/my pictures/bg.bmp");
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QVERIFY(blue.save(file, "BMP"));

    ToolBarFixture f;
    // Relative paths are the default, so the mode has to be switched on before the entry is
    // triggered.
    QVERIFY(!f.form->absoluteImagePaths());
    f.form->setAbsoluteImagePaths(true);
    f.setText(QStringLiteral("QLabel{|"));

    bool answered = false;
    QStringList filters;
    answerModal<QFileDialog>(
        [&](QFileDialog *d) {
            filters = d->nameFilters();
            d->selectFile(file);
            static_cast<QDialog *>(d)->accept();
        },
        &answered);
    f.entry(kImageTool, QStringLiteral("背景图片"))->trigger();
    QVERIFY(answered);

    QCOMPARE(filters.size(), 2);
    // The list of formats is asked from Qt at run time, since it depends on the installed image
    // plugins. The file chosen here is a BMP, which the filter checked in fileDialogSetup does not
    // list.
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        QVERIFY2(filters.first().contains(QStringLiteral("*.") + QString::fromLatin1(format)), format.constData());
    QCOMPARE(filters.last(), QStringLiteral("所有文件 (*)"));

    const QString path = QFileInfo(file).absoluteFilePath();
    QCOMPARE(f.textWithCaret(),
             QStringLiteral("QLabel{\n    background-image:url(\"%1\");|").arg(path));

    // Qt finds the image from any working directory
    const QString cwd = QDir::currentPath();
    // An absolute url must not depend on the working directory, so the label is drawn from the
    // file system root. The old directory is restored before the comparison, because a failure
    // returns early and the other image tests need it for their relative paths.
    QDir::setCurrent(QDir::rootPath());
    QLabel sample;
    sample.resize(16, 16);
    sample.setStyleSheet(QStringLiteral("QLabel{background-image:url(\"%1\");}").arg(path));
    const QImage shot = sample.grab().toImage();
    QDir::setCurrent(cwd);
    QCOMPARE(shot.pixelColor(8, 8), QColor(Qt::blue));
}

// Each row gives a selector line and the part of it that starts the new rule. Parts after a single
// colon are states and are dropped; parts after a double colon are sub-controls and stay, even
// when a state stands before them. Thus "QPushButton:hover::menu-indicator{" leads to
// "QPushButton::menu-indicator:pressed{".
void TestCAddBtnFormSnippets::stateRuleHead_data()
{
    QTest::addColumn<QString>("selectorLine");
    QTest::addColumn<QString>("head");
    QTest::newRow("pseudo-state dropped") << "QPushButton:hover{" << "QPushButton";
    QTest::newRow("sub-control kept") << "QComboBox::drop-down:hover{" << "QComboBox::drop-down";
    QTest::newRow("two pseudo-states") << "QScrollBar::handle:vertical:hover{"
                                       << "QScrollBar::handle";
    QTest::newRow("state before sub-control")
        << "QPushButton:hover::menu-indicator{" << "QPushButton::menu-indicator";
    QTest::newRow("plain class") << "QLabel{" << "QLabel";
    QTest::newRow("space before brace kept") << "QComboBox::drop-down {"
                                             << "QComboBox::drop-down ";
    QTest::newRow("indentation kept") << "  QLabel:hover {" << "  QLabel";
    QTest::newRow("object name") << "QLabel#title:disabled{" << "QLabel#title";
    QTest::newRow("brace alone on its line: selector above") << "QSlider:hover\n{" << "QSlider";
    QTest::newRow("declaration after brace on same line")
        << "QLabel:focus{ color: red;" << "QLabel";
}

void TestCAddBtnFormSnippets::stateRuleHead()
{
    QFETCH(QString, selectorLine);
    QFETCH(QString, head);
    ToolBarFixture f;
    const QString rule = selectorLine + QStringLiteral("\n    |\n}");
    f.setText(rule);
    f.entry(kStateTool, QStringLiteral("pressed"))->trigger();
    // The old rule must survive unchanged, including its own state, and only loses the caret mark.
    // The new rule follows on the next line with the caret on its indented empty line.
    QString expected = rule;
    expected.remove(QLatin1Char('|'));
    expected += QStringLiteral("\n%1:pressed{\n    |\n}").arg(head);
    QCOMPARE(f.textWithCaret(), expected);
}

// Separates two questions: which rule gives the head, and where the new rule goes. The head comes
// from the last opening brace before the caret and is empty if there is none. The new rule goes to
// the end of the document wherever the caret stands, and starts with a line break even in an empty
// document.
void TestCAddBtnFormSnippets::stateRulePlacement_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("no brace: rule begins with colon")
        << "color: red;|" << "color: red;\n:hover{\n    |\n}";
    QTest::newRow("empty document") << "|" << "\n:hover{\n    |\n}";
    QTest::newRow("brace first in document") << "{|" << "{\n:hover{\n    |\n}";
    // no character precedes the brace: its own line, not the caret's, gives the head
    QTest::newRow("brace first in document, caret on a later line")
        << "{\nQLabel:focus|" << "{\nQLabel:focus\n:hover{\n    |\n}";
    QTest::newRow("cursor in first of two rules: appended at the end")
        << "QLabel{|\n}\nQSlider{\n}" << "QLabel{\n}\nQSlider{\n}\nQLabel:hover{\n    |\n}";
    QTest::newRow("cursor in second rule")
        << "QLabel{\n}\nQSlider::groove{\n|}" << "QLabel{\n}\nQSlider::groove{\n}\nQSlider::groove:hover{\n    |\n}";
}

void TestCAddBtnFormSnippets::stateRulePlacement()
{
    QFETCH(QString, before);
    QFETCH(QString, after);
    ToolBarFixture f;
    f.setText(before);
    f.entry(kStateTool, QStringLiteral("hover"))->trigger();
    QCOMPARE(f.textWithCaret(), after);
}

void TestCAddBtnFormSnippets::stateEntries()
{
    ToolBarFixture f;
    const QList<QAction *> entries = f.menu(kStateTool)->actions();
    QCOMPARE(entries.size(), 44);
    for (QAction *entry : entries) {
        // The text is set anew for each entry, otherwise the rules of earlier entries would pile
        // up in the document. The text of an entry is itself the state name that must appear after
        // the colon.
        f.setText(QStringLiteral("QTabBar::tab{\n    |\n}"));
        entry->trigger();
        QCOMPARE(f.textWithCaret(),
                 QStringLiteral("QTabBar::tab{\n    \n}\nQTabBar::tab:%1{\n    |\n}")
                     .arg(entry->text()));
    }
}

void TestCAddBtnFormSnippets::stateDeletesSelectionFirst()
{
    ToolBarFixture f;
    f.setText(QStringLiteral("QLabel{\n    color: red;\n}"));
    // select from inside the rule back over its brace: the selection goes
    // first, so no brace lies before the cursor any more
    QTextCursor c = f.edit->textCursor();
    c.setPosition(0);
    // "QLabel{" and its line break are 8 characters and the indentation is 4, so 0 to 12 covers
    // everything before "color". What remains has no opening brace, and the new rule therefore
    // starts with a bare colon.
    c.setPosition(12, QTextCursor::KeepAnchor);
    f.edit->setTextCursor(c);
    f.entry(kStateTool, QStringLiteral("checked"))->trigger();
    QCOMPARE(f.textWithCaret(), QStringLiteral("color: red;\n}\n:checked{\n    |\n}"));

    // one Undo brings back the selected text as well
    f.edit->undo();
    QCOMPARE(f.edit->toPlainText(), QStringLiteral("QLabel{\n    color: red;\n}"));
    // The removal of the selection and the added rule share one undo step, so nothing is left to
    // undo after the first.
    QVERIFY(!f.edit->document()->isUndoAvailable());
}

// The tests create widgets and therefore need the application object that this macro sets up. The
// class is declared in a .cpp file, so the moc output has to be included below it.
QTEST_MAIN(TestCAddBtnFormSnippets)
#include "tst_caddbtnform_snippets.moc"
