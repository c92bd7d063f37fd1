// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CAddBtnForm.h"
#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"
#include "CQssTokenizer.h"

#include "modalanswer.h"
#include "qcssoracle.h"
#include "qssgenerator.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTextBlock>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Drives the CStyleDesk dialog through its signals, properties and named child widgets, and checks
// the text it lays out, previews, saves and asks about on closing. A test typically builds its own
// dialog from a numeric type code and a style text, reaches the text field through editor(), sends
// keys or clicks, and compares the result. Functions ending in _data feed rows to the test of the
// same name. The word list on disk is shared by the tests: initTestCase() keeps its bytes, some
// tests replace or remove it, and cleanup() writes it back before the next test builds a dialog.
QString wordListPath()
{
    // The path hangs on the working directory, so the test has to start two levels below the
    // directory that holds data/model.
    return QDir::current().absoluteFilePath("../../data/model/wordlist.txt");
}

// Splits at each line feed and keeps empty parts: an empty text gives one empty string, and "a\n"
// gives "a" and "". Expected lists have to count those empty lines.
QStringList lines(const QString& text)
{
    return text.split(QLatin1Char('\n'));
}

// Lives at namespace scope because a Qt message handler is a plain function without a context
// argument. It keeps growing until a test clears it.
QStringList parseWarnings;

QString corpusText(const QString& name)
{
    // The corpus directory macro has to expand to a string literal, since it is joined with
    // "/qss/" at compile time.
    QFile file(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss/") + name);
    // A file that cannot be opened gives a null string and no failure here. Tests that need real
    // content check that themselves, for instance by asking for a non-empty text or a minimum
    // number of lines.
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

const char largestTheme[] = "Alexhuszagh__BreezeStyleSheets__stylesheet.qss";

// Collects the exact source text of string and url tokens in order. Comparing the lists from
// before and after a save shows whether squeezing the white space has changed anything inside
// them.
QStringList stringsOf(const QString& text)
{
    QStringList out;
    for (const CQssToken& t : CQssTokenizer::tokenize(text)) {
        if (t.type == CQssToken::String || t.type == CQssToken::Url)
            out << text.mid(t.start, t.length);
    }
    return out;
}

// Stands in for the message handler while a style sheet is polished. Messages that do not match
// are dropped, not passed on, so it should stay installed only briefly.
void collectParseWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt reports a style sheet it cannot read as a warning with this phrase and goes on, so the
    // message is the sign to look for.
    if (type == QtWarningMsg && message.contains("Could not parse"))
        parseWarnings << message;
}

} // namespace

// Qt Test calls the private slots in the order they are declared and treats initTestCase, cleanup
// and names ending in _data specially. Apart from the saved word list the object holds no state,
// so the tests do not hand each other dialogs.
class tst_CStyleDesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void objectTypeCodes_data();
    void objectTypeCodes();
    void seededBlockPutsCaretAtEndOfIndentLine();
    void formTexts();

    void reformatting_data();
    void reformatting();
    void knownCodeReformatsGivenText();
    void whiteSpaceAfterLastBraceAddsNoClosingLines_data();
    void whiteSpaceAfterLastBraceAddsNoClosingLines();

    void previewShowsClassAndWholeText();
    void typingRestylesPreview();
    void findButtonShowsFindDialog();
    void toolBarLearnsTheClass_data();
    void toolBarLearnsTheClass();
    void previewRestyledOncePerEdit_data();
    void previewRestyledOncePerEdit();
    void hiddenPreviewTakesCurrentTextWhenShown();
    void saveAppliesTextToPreviewAtOnce();

    void saveEmitsSimplifiedTextAndStaysOpen();
    void saveShortcut();

    void openAndSaveKeepsWhatQtSees_data();
    void openAndSaveKeepsWhatQtSees();
    void openingIsNotUndoable_data();
    void openingIsNotUndoable();
    void longSheetOpensAtItsFirstLine();
    void textAsWrittenOpensUnchanged_data();
    void textAsWrittenOpensUnchanged();
    void modifiedFollowsEditsSavesAndUndo();

    void closeAsksToSaveChanges_data();
    void closeAsksToSaveChanges();
    void closeQuestionSwitchedOff();
    void failedSaveOnCloseKeepsDialogOpen();
    void destroyingNeverAsks();
    void exportedClassKeepsItsSize();

    void shippedWordListFeedsCompleter();
    void wordListLines();
    void missingWordListLeavesCompletionEmpty();
    void unreadableWordListLeavesCompletionEmpty();

private:
    // Finds the editor by object name, so renaming it in the form makes this return null. The
    // callers use the result without a check.
    static CQssTextEdit* editor(CStyleDesk* desk)
    {
        return desk->findChild<CQssTextEdit*>("m_plainTextEdit");
    }
    // Reads the words from the completer's model. A missing completer or a model of another type
    // gives the single entry "<no model>", so a test that expects an empty list cannot pass just
    // because nothing was set up.
    static QStringList completionWords(CStyleDesk* desk)
    {
        auto* completer = desk->findChild<QCompleter*>();
        auto* model = completer ? qobject_cast<QStringListModel*>(completer->model()) : nullptr;
        return model ? model->stringList() : QStringList { "<no model>" };
    }

    // Raw bytes and not text, so that the restored file keeps its encoding and line ends.
    QByteArray m_shippedWords;
};

// A failure here stops the run before the test functions, so cleanup() does not write an empty
// list over the shipped one.
void tst_CStyleDesk::initTestCase()
{
    QFile shipped(wordListPath());
    QVERIFY2(shipped.open(QFile::ReadOnly), qPrintable(wordListPath()));
    m_shippedWords = shipped.readAll();
}

// Runs after each test function and each data row, also after a failed one, because a failing
// QVERIFY merely returns from the test.
void tst_CStyleDesk::cleanup()
{
    // every test starts from the shipped word list
    QDir().rmpath(wordListPath());
    // Results are ignored here because there may be nothing to remove: the path can be a
    // directory, a file or missing. What counts is the checked open below.
    QFile::remove(wordListPath());
    QFile file(wordListPath());
    QVERIFY(file.open(QFile::WriteOnly));
    // The destructor of the file object flushes and closes it at the end of this function, before
    // the next test reads the list.
    file.write(m_shippedWords);
}

// Rows of type code and expected class name. An empty name stands for a code without a class.
void tst_CStyleDesk::objectTypeCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("className");

    // Besides the known codes the table holds the gap at 85 and 86, the neighbours 71 and 90 just
    // outside the range, zero, and -77, which must not be taken for 77.
    const QList<QPair<int, QString>> table {
        { 72, "QLineEdit" }, { 73, "QPushButton" }, { 74, "QComboBox" }, { 75, "QCheckBox" },
        { 76, "QRadioButton" }, { 77, "QLabel" }, { 78, "QListWidget" }, { 79, "QSlider" },
        { 80, "QScrollBar" }, { 81, "QDialogButtonBox" }, { 82, "QSpinBox" }, { 83, "QDateEdit" },
        { 84, "QTimeEdit" }, { 87, "QTreeWidget" }, { 88, "QTableWidget" }, { 89, "QTextEdit" },
        { 85, QString() }, { 86, QString() }, { 71, QString() }, { 90, QString() },
        { 0, QString() }, { -77, QString() },
    };
    for (const auto& row : table) {
        // Gives row names such as "72 QLineEdit" or "85 no class".
        const QByteArray name = QByteArray::number(row.first) + ' '
            + (row.second.isEmpty() ? QByteArray("no class") : row.second.toLatin1());
        QTest::newRow(name.constData()) << row.first << row.second;
    }
}

// Opens the dialog with a code and no style text, the case in which a known class gets a starter
// rule.
void tst_CStyleDesk::objectTypeCodes()
{
    QFETCH(int, code);
    QFETCH(QString, className);

    CStyleDesk desk(nullptr, code, QString());
    auto* preview = desk.findChild<QWidget*>("m_previewWidget");
    QVERIFY(preview);

    // The dialog is not shown here, so isVisible() would be false either way. isHidden() tells
    // whether the preview column itself was hidden.
    if (className.isEmpty()) {
        QVERIFY(preview->isHidden());
        QCOMPARE(editor(&desk)->toPlainText(), QString());
    } else {
        QVERIFY(!preview->isHidden());
        // For 77 the seed is an empty line, "QLabel{", a line of four spaces and "}", without a
        // line feed at the end.
        QCOMPARE(editor(&desk)->toPlainText(), "\n" + className + "{\n    \n}");
    }
}

// The caret has to wait where the first declaration belongs, so that a user can type without
// moving it first.
void tst_CStyleDesk::seededBlockPutsCaretAtEndOfIndentLine()
{
    CStyleDesk desk(nullptr, 77, QString());
    CQssTextEdit* edit = editor(&desk);
    QCOMPARE(lines(edit->toPlainText()), QStringList({ "", "QLabel{", "    ", "}" }));

    const QTextCursor cursor = edit->textCursor();
    QVERIFY(!cursor.hasSelection());
    // Blocks count from 0: the empty line is 0, "QLabel{" is 1 and the indent line is 2. Column 4
    // is just behind its four spaces.
    QCOMPARE(cursor.blockNumber(), 2);
    QCOMPARE(cursor.positionInBlock(), 4);

    // typing lands inside the rule
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QTest::keyClicks(edit, "color:red;");
    QCOMPARE(lines(edit->toPlainText()), QStringList({ "", "QLabel{", "    color:red;", "}" }));
}

// Pins what users and hosts can see or look up: title, object names, size, shortcuts, tool tips
// and icons. The literals are UTF-8, so they go through fromUtf8().
void tst_CStyleDesk::formTexts()
{
    CStyleDesk desk(nullptr, 77, QString());
    QCOMPARE(desk.windowTitle(), QString::fromUtf8("样式编辑器"));
    QCOMPARE(desk.objectName(), QString("StyleDesk"));
    QCOMPARE(desk.size(), QSize(700, 522));

    auto* save = desk.findChild<QToolButton*>("m_saveBtn");
    auto* find = desk.findChild<QToolButton*>("m_findBtn");
    QVERIFY(save && find);
    QCOMPARE(save->shortcut(), QKeySequence("Ctrl+S"));
    QCOMPARE(find->shortcut(), QKeySequence("Ctrl+F"));
    QVERIFY(save->text().isEmpty() && find->text().isEmpty());
    // icon-only buttons say what they do, to the pointer and to assistive tools
    QCOMPARE(save->toolTip(), QString::fromUtf8("保存 (Ctrl+S)"));
    QCOMPARE(save->accessibleName(), QString::fromUtf8("保存 (Ctrl+S)"));
    QCOMPARE(find->toolTip(), QString::fromUtf8("查找 (Ctrl+F)"));
    QCOMPARE(find->accessibleName(), QString::fromUtf8("查找 (Ctrl+F)"));
    // Equal minimum and maximum sizes keep the layout from stretching the button.
    QCOMPARE(save->minimumSize(), QSize(30, 30));
    QCOMPARE(save->maximumSize(), QSize(30, 30));

    // An image missing from the compiled-in resources would load as null, with size 0 by 0, so the
    // sizes also prove that the resources are linked.
    QCOMPARE(QImage(":/icos/save.png").size(), QSize(26, 26));
    QCOMPARE(QImage(":/icos/find.png").size(), QSize(128, 128));
    QVERIFY(!save->icon().isNull() && !find->icon().isNull());
    // 26 by 26 is the size of the image itself, so no scaling blurs the comparison. Both sides are
    // converted to one format because QImage also compares formats.
    QCOMPARE(save->icon().pixmap(26, 26).toImage().convertToFormat(QImage::Format_ARGB32),
             QImage(":/icos/save.png").convertToFormat(QImage::Format_ARGB32));

    // preview column left of the editor column; tool strip above the editor
    desk.show();
    // Positions are reliable only once the layout has run, which happens when the dialog is shown.
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* preview = desk.findChild<QWidget*>("m_previewWidget");
    auto* strip = desk.findChild<QWidget*>("m_btnWidget");
    // The editor's geometry is relative to its own parent, so its corner is mapped to dialog
    // coordinates before comparing.
    QVERIFY(preview->geometry().right() < editor(&desk)->mapTo(&desk, QPoint(0, 0)).x());
    QVERIFY(strip->mapTo(&desk, QPoint(0, 0)).y() < editor(&desk)->mapTo(&desk, QPoint(0, 0)).y());
    QCOMPARE(strip->height(), 30);
}

// Pairs a given text with the lines the editor should show. The rows fix the exact result for odd
// input too, so a change to the lay-out shows up here even where the style sheet would mean the
// same.
void tst_CStyleDesk::reformatting_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("saved one-line rule")
        << "QLabel{ color:red; font: 12px; }"
        << QStringList { "QLabel{", "    color:red;", "    font: 12px;", "}" };
    QTest::newRow("two rules, no blank line between")
        << "QPushButton{ color:red; } QPushButton:hover{ color:blue; }"
        << QStringList { "QPushButton{", "    color:red;", "}", "QPushButton:hover{", "    color:blue;", "}" };
    QTest::newRow("space before brace kept")
        << "QLabel {color:red;}" << QStringList { "QLabel {", "    color:red;", "}" };
    // With two declarations the last one gains a semicolon and an empty line before the brace. The
    // next row shows that a single declaration stays without one.
    QTest::newRow("last declaration without semicolon")
        << "QLabel{color:red;font:bold}"
        << QStringList { "QLabel{", "    color:red;", "    font:bold;", "", "}" };
    QTest::newRow("single declaration without semicolon")
        << "QLabel{color:red}" << QStringList { "QLabel{", "    color:red", "}" };
    QTest::newRow("empty rule") << "QLabel{}" << QStringList { "QLabel{", "}" };
    QTest::newRow("empty selector") << "{color:red;}" << QStringList { "    color:red;", "}" };
    // Two opening braces and one closing brace go in, and the same number come out: the lay-out
    // does not balance them.
    QTest::newRow("unbalanced braces") << "a{b{c;}" << QStringList { "a{", "b{", "    c;", "}" };
    QTest::newRow("inner selector loses its leading white space")
        << "a{\n  b {c;}" << QStringList { "a{", "b {", "    c;", "}" };
    QTest::newRow("declarations only")
        << "color:red;background:blue;" << QStringList { "    color:red;", "    background:blue;" };
    // The line feed behind the last semicolon counts as a further piece, so one declaration gives
    // three lines. White space behind a closing brace is treated differently, as
    // whiteSpaceAfterLastBraceAddsNoClosingLines() shows.
    QTest::newRow("declarations only, trailing line break")
        << "color:red;\n" << QStringList { "    color:red;", "    ;", "" };
    QTest::newRow("empty declaration between")
        << "a:1;;b:2;" << QStringList { "    a:1;    b:2;" };
    QTest::newRow("empty text") << "" << QStringList { "" };
    // Text that is already laid out comes back unchanged, so opening it repeatedly does not add
    // indents or lines.
    QTest::newRow("multi-line input laid out again")
        << "QLabel{\n    color:red;\n}" << QStringList { "QLabel{", "    color:red;", "}" };
    // The semicolon inside the comment must not end a declaration, so the comment and the
    // declaration after it share one line.
    QTest::newRow("comment splits nothing")
        << "QLabel{/* a; b */color:red;}"
        << QStringList { "QLabel{", "    /* a; b */color:red;", "}" };
    QTest::newRow("closing brace without opening is kept once")
        << "x}" << QStringList { "x}" };
}

void tst_CStyleDesk::reformatting()
{
    QFETCH(QString, style);
    QFETCH(QStringList, expected);

    // 85 maps to no class, so every text goes through the lay-out
    CStyleDesk desk(nullptr, 85, style);
    QCOMPARE(lines(editor(&desk)->toPlainText()), expected);
}

// A known class seeds its starter rule only when no text is given. Here the given text is laid out
// instead, and the preview column still shows.
void tst_CStyleDesk::knownCodeReformatsGivenText()
{
    CStyleDesk desk(nullptr, 73, "QPushButton{ color:red; }");
    QCOMPARE(lines(editor(&desk)->toPlainText()),
             QStringList({ "QPushButton{", "    color:red;", "}" }));
    QVERIFY(!desk.findChild<QWidget*>("m_previewWidget")->isHidden());
}

// The first three rows differ only in what follows the brace and share one expected result. The
// last also drops the blank line between two rules.
void tst_CStyleDesk::whiteSpaceAfterLastBraceAddsNoClosingLines_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("expected");

    const QStringList rule { "QLabel{", "    color:red;", "}" };
    QTest::newRow("line break") << "QLabel{color:red;}\n" << rule;
    QTest::newRow("CR LF and tabs") << "QLabel{color:red;}\r\n\t \r\n" << rule;
    QTest::newRow("spaces") << "QLabel{color:red;}   " << rule;
    QTest::newRow("between and after rules")
        << "QLabel{color:red;}\n\nQLabel:hover{color:blue;}\n"
        << QStringList { "QLabel{", "    color:red;", "}", "QLabel:hover{", "    color:blue;", "}" };
}

// Checks the laid-out lines first, then saves them and lets Qt parse the result on a real label.
void tst_CStyleDesk::whiteSpaceAfterLastBraceAddsNoClosingLines()
{
    QFETCH(QString, style);
    QFETCH(QStringList, expected);

    CStyleDesk desk(nullptr, 77, style);
    QCOMPARE(lines(editor(&desk)->toPlainText()), expected);

    // what the host gets back must still be a style sheet Qt can parse
    QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
    desk.findChild<QToolButton*>("m_saveBtn")->click();
    QCOMPARE(saved.count(), 1);

    // Warnings left from an earlier row would otherwise fail this one.
    parseWarnings.clear();
    // The handler is swapped only around the polishing and put back before the checks, because a
    // failing check returns at once and would leave it installed.
    const QtMessageHandler previous = qInstallMessageHandler(collectParseWarnings);
    QLabel label("x");
    label.setStyleSheet(saved.at(0).at(0).toString());
    // Setting a sheet on a label that is not shown does not style it yet. This forces the parsing
    // and styling without a window.
    label.ensurePolished();
    qInstallMessageHandler(previous);
    QVERIFY2(parseWarnings.isEmpty(), qPrintable(parseWarnings.join('\n')));
    // A sheet that parses but matches nothing raises no warning, so the colour proves that the
    // rule took effect. The hover rule of the last row plays no part, as the label is never shown.
    QCOMPARE(label.palette().color(QPalette::WindowText), QColor(Qt::red));
}

// Walks through four dialogs: a seeded class, a class with given text, no class with an unknown
// selector, and no class with a selector the preview knows.
void tst_CStyleDesk::previewShowsClassAndWholeText()
{
    CStyleDesk seeded(nullptr, 77, QString());
    auto* preview = seeded.findChild<CPreviewForm*>();
    QVERIFY(preview);
    QVERIFY(preview->isAncestorOf(preview->findChild<QLabel*>()));
    QCOMPARE(preview->findChild<QLabel*>()->text(), QString("QLabel"));
    // a dialog not shown yet does not style its samples; showing it does
    QVERIFY(preview->restylePending());
    seeded.show();
    // Showing the dialog styles the preview with a delay, so the comparison is repeated until it
    // holds or times out.
    QTRY_COMPARE(preview->styleSheet(), editor(&seeded)->toPlainText());
    QVERIFY(!preview->restylePending());

    // the laid-out text reaches the samples, which exist by then
    CStyleDesk loaded(nullptr, 73, "QPushButton{ color:red; }");
    preview = loaded.findChild<CPreviewForm*>();
    loaded.show();
    QTRY_COMPARE(preview->styleSheet(), QString("QPushButton{\n    color:red;\n}"));
    auto* button = preview->findChild<QPushButton*>();
    QVERIFY(button);
    button->ensurePolished();
    QCOMPARE(button->palette().color(QPalette::ButtonText), QColor(Qt::red));

    // no class, and the text names none the preview knows: no samples, the
    // preview column stays hidden
    CStyleDesk custom(nullptr, 86, "QMainWindow{color:red;} #name{color:blue;}");
    preview = custom.findChild<CPreviewForm*>();
    QVERIFY(preview);
    QVERIFY(preview->findChild<QFrame*>("frame"));
    // The layout of the frame holds the samples, so a count of 0 means none was made.
    QCOMPARE(preview->findChild<QFrame*>("frame")->layout()->count(), 0);
    QVERIFY(custom.findChild<QWidget*>("m_previewWidget")->isHidden());

    // no class, but the text names one: its sample shows, styled
    CStyleDesk named(nullptr, 86, "QLabel{color:red;}");
    preview = named.findChild<CPreviewForm*>();
    QVERIFY(!named.findChild<QWidget*>("m_previewWidget")->isHidden());
    auto* label = preview->findChild<QLabel*>();
    QVERIFY(label);
    named.show();
    QVERIFY(QTest::qWaitForWindowExposed(&named));
    QTRY_COMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The keys go to the caret that the seeded rule leaves on its indent line, so they form a valid
// declaration inside QLabel{}.
void tst_CStyleDesk::typingRestylesPreview()
{
    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* preview = desk.findChild<CPreviewForm*>();
    QTest::keyClicks(editor(&desk), "color:red;");
    QTRY_COMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    // The equality above would also hold for a seeded text that took no keys, so this makes sure
    // the typed declaration arrived.
    QVERIFY(preview->styleSheet().contains("color:red;"));
    auto* label = preview->findChild<QLabel*>();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::red));
}

// The find dialog exists as a hidden child from the start, and the button only shows it. It must
// not be modal, or the editor would be blocked while searching.
void tst_CStyleDesk::findButtonShowsFindDialog()
{
    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* find = desk.findChild<QDialog*>("SearchDialog");
    QVERIFY(find);
    QVERIFY(!find->isVisible());
    QTest::mouseClick(desk.findChild<QToolButton*>("m_findBtn"), Qt::LeftButton);
    QVERIFY(find->isVisible());
    QVERIFY(!find->isModal());
    QVERIFY(desk.isVisible());
}

// visible entries of every tool bar menu, one line per menu
static QStringList visibleMenuEntries(CAddBtnForm* form)
{
    QStringList menus;
    const QList<QAction*> tools = form->findChild<QToolBar*>()->actions();
    for (QAction* tool : tools) {
        // Plain tool buttons and separators have no menu and leave no line in the result.
        if (!tool->menu())
            continue;
        QStringList visible;
        const QList<QAction*> entries = tool->menu()->actions();
        for (QAction* entry : entries) {
            // This is the action's own visible flag, so the menu does not have to be open.
            if (entry->isVisible())
                visible << entry->text();
        }
        // A menu with no visible entry still adds its "title: " line, so two lists can be compared
        // menu by menu.
        menus << tool->text() + ": " + visible.join(',');
    }
    return menus;
}

// A null class name means the tool bar is told nothing. The row for 88 gives a text as well, to
// show that the class is passed on even when nothing is seeded.
void tst_CStyleDesk::toolBarLearnsTheClass_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("className");

    QTest::newRow("77 QLabel") << 77 << "QLabel";
    QTest::newRow("81 QDialogButtonBox") << 81 << "QDialogButtonBox";
    QTest::newRow("88 QTableWidget, text given") << 88 << "QTableWidget";
    QTest::newRow("85 no class") << 85 << QString();
    QTest::newRow("86 no class") << 86 << QString();
}

// Compares the dialog's tool bar with a separate form that is handed the class directly, so the
// test needs no list of expected entries.
void tst_CStyleDesk::toolBarLearnsTheClass()
{
    QFETCH(int, code);
    QFETCH(QString, className);

    CStyleDesk desk(nullptr, code, code == 88 ? QString("QTableWidget{color:red;}") : QString());
    auto* toolBar = desk.findChild<CAddBtnForm*>();
    QVERIFY(toolBar);

    // a form told the same class (or nothing at all) filters its menus alike
    CAddBtnForm reference;
    // For the codes without a class the reference stays as it was built.
    if (!className.isNull())
        reference.slot_recvWidgetType(className);
    QCOMPARE(visibleMenuEntries(toolBar), visibleMenuEntries(&reference));

    CAddBtnForm toldNothing;
    toldNothing.slot_recvWidgetType(QString());
    // Being told an empty class name filters the menus differently from not being told at all.
    // This shows that the dialog skips the call for 85 and 86 and does not pass an empty name.
    if (className.isNull())
        QVERIFY(visibleMenuEntries(toolBar) != visibleMenuEntries(&toldNothing));
}

// Covers previews with and without samples. Of the three rows without a class only the one with a
// QLabel selector gets a sample.
void tst_CStyleDesk::previewRestyledOncePerEdit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("style");

    QTest::newRow("seeded") << 77 << QString();
    QTest::newRow("loaded") << 77 << "QLabel{color:red;}";
    QTest::newRow("no class") << 85 << "QMainWindow{color:red;}";
    QTest::newRow("no class, a selector names one") << 85 << "QLabel{color:red;}";
    QTest::newRow("no class, empty text") << 86 << QString();
}

// Counts how often the preview is really styled: not at all while keys follow each other, once
// after the pause, and at once on request. Expected counts are 0 after "xyz", 1 after the pause, 2
// after "w" with restyleNow(), and still 2 after asking again.
void tst_CStyleDesk::previewRestyledOncePerEdit()
{
    QFETCH(int, code);
    QFETCH(QString, style);

    CStyleDesk desk(nullptr, code, style);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* preview = desk.findChild<CPreviewForm*>();
    QVERIFY(preview);
    // Later sheets are to be counted by the StyleChange event they cause, so the preview has to be
    // polished before the counter is attached.
    preview->ensurePolished();
    // The visible preview column is taken as the sign that samples exist, which decides the branch
    // below.
    const bool hasSamples = !desk.findChild<QWidget*>("m_previewWidget")->isHidden();
    const QString shown = preview->styleSheet();

    // each new style sheet on a polished widget sends it one StyleChange
    struct Counter : QObject
    {
        int styleChanges = 0;
        // Returning false lets the preview still handle the event, so counting does not alter what
        // it does.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::StyleChange)
                ++styleChanges;
            return false;
        }
    } counter;
    // Installed only now so that events from building and showing the dialog do not count.
    preview->installEventFilter(&counter);

    // keys in a row: nothing is applied while typing goes on ...
    QTest::keyClick(editor(&desk), Qt::Key_X);
    QTest::keyClick(editor(&desk), Qt::Key_Y);
    QTest::keyClick(editor(&desk), Qt::Key_Z);
    QVERIFY(editor(&desk)->toPlainText().contains("xyz"));
    // This relies on the three keys arriving within the pause that the editor waits before
    // restyling.
    QCOMPARE(counter.styleChanges, 0);
    QCOMPARE(preview->styleSheet(), shown);

    if (!hasSamples) {
        // ... and without samples nothing at all, even when asked at once
        editor(&desk)->restyleNow();
        QCOMPARE(counter.styleChanges, 0);
        QCOMPARE(preview->styleSheet(), QString());
        preview->removeEventFilter(&counter);
        return;
    }

    // ... then the pause applies the whole text, once
    QTRY_COMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    QCOMPARE(counter.styleChanges, 1);

    // asking at once applies at once, and an unchanged text is not applied again
    QTest::keyClick(editor(&desk), Qt::Key_W);
    editor(&desk)->restyleNow();
    QCOMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    QCOMPARE(counter.styleChanges, 2);
    editor(&desk)->restyleNow();
    QCOMPARE(counter.styleChanges, 2);
    preview->removeEventFilter(&counter);
}

// A hidden preview is not styled but remembers that it is behind, and catches up when it is shown.
void tst_CStyleDesk::hiddenPreviewTakesCurrentTextWhenShown()
{
    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* preview = desk.findChild<CPreviewForm*>();
    auto* column = desk.findChild<QWidget*>("m_previewWidget");
    QVERIFY(preview && column);
    QTRY_COMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    const QString before = preview->styleSheet();

    column->hide();
    // With everything selected the first key replaces the old rule, so the new text can only give
    // blue.
    editor(&desk)->selectAll();
    QTest::keyClicks(editor(&desk), "QLabel{color:blue;}");
    editor(&desk)->restyleNow();
    // Even a direct request leaves the hidden preview on the old sheet. It is kept as pending
    // instead.
    QCOMPARE(preview->styleSheet(), before);
    QVERIFY(preview->restylePending());

    column->show();
    QTRY_COMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    QVERIFY(!preview->restylePending());
    auto* label = preview->findChild<QLabel*>();
    label->ensurePolished();
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

// Saving must not wait for the typing pause, so that the preview matches what the host receives.
void tst_CStyleDesk::saveAppliesTextToPreviewAtOnce()
{
    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* preview = desk.findChild<CPreviewForm*>();
    QTest::keyClicks(editor(&desk), "color:red;");
    // Proves that the pause is still running. Without it, the equality after the click could come
    // from the delayed restyle.
    QVERIFY(preview->styleSheet() != editor(&desk)->toPlainText());
    desk.findChild<QToolButton*>("m_saveBtn")->click();
    QCOMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
}

// Saving hands out a one-line text with each run of white space reduced to one space and none at
// the ends. The editor keeps its lines, and the dialog stays open with no result set.
void tst_CStyleDesk::saveEmitsSimplifiedTextAndStaysOpen()
{
    CStyleDesk desk(nullptr, 77, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
    QSignalSpy finished(&desk, &QDialog::finished);

    CQssTextEdit* edit = editor(&desk);
    edit->setPlainText("QLabel{\n    color:red;\n}");
    auto* save = desk.findChild<QToolButton*>("m_saveBtn");
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saved.count(), 1);
    QCOMPARE(saved.at(0).at(0).toString(), QString("QLabel{ color:red; }"));

    edit->setPlainText("\n\tQLabel {\r\n  color : red ;\n}\n\n");
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(saved.count(), 2);
    // The leading "\n\t" and the trailing line feeds are gone, but the spaces around the colon
    // stay as single spaces.
    QCOMPARE(saved.at(1).at(0).toString(), QString("QLabel { color : red ; }"));

    QVERIFY(desk.isVisible());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(desk.result(), 0);
    // The document reads CR LF as one line break, which is the only difference from the text set
    // above. Saving changes nothing here.
    QCOMPARE(edit->toPlainText(), QString("\n\tQLabel {\n  color : red ;\n}\n\n"));
}

// Ctrl+S is sent to the editor, where the focus normally is, and still has to reach the button.
void tst_CStyleDesk::saveShortcut()
{
    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    desk.show();
    desk.activateWindow();
    // Shortcuts fire only in the active window, so being exposed is not enough here.
    QVERIFY(QTest::qWaitForWindowActive(&desk));
    QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
    QTest::keyClick(editor(&desk), Qt::Key_S, Qt::ControlModifier);
    // a button's shortcut clicks it with a short animation
    QTRY_COMPARE(saved.count(), 1);
    // The opened text was laid out on several lines first, so the saved form has a space behind
    // the brace and before the closing one.
    QCOMPARE(saved.at(0).at(0).toString(), QString("QLabel{ color:red; }"));
}

// Real themes from the corpus and generated sheets. The row name carries the seed, so a failing
// sheet can be made again.
void tst_CStyleDesk::openAndSaveKeepsWhatQtSees_data()
{
    QTest::addColumn<QString>("style");

    const QDir corpus(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    const QStringList themes = corpus.entryList({ "*.qss" }, QDir::Files, QDir::Name);
    // An empty or wrongly set directory would give no theme rows and pass unnoticed.
    QVERIFY(themes.size() >= 13);
    for (const QString& name : themes)
        QTest::newRow(qPrintable(name)) << corpusText(name);
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QString("generated %1").arg(seed))) << QssGenerator(seed).sheet();
}

// Laying out and saving may change the white space but not what the sheet means. Strings and urls
// are compared literally, and the whole sheet through Qt's own parser where it is available.
void tst_CStyleDesk::openAndSaveKeepsWhatQtSees()
{
    QFETCH(QString, style);

    // Opens the text in a fresh dialog and returns what one click on save emits. Code 85 has no
    // class, so nothing is seeded for an empty text, and "<not saved>" marks a missing or repeated
    // signal.
    auto saveOf = [](const QString& text) {
        CStyleDesk desk(nullptr, 85, text);
        QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
        desk.findChild<QToolButton*>("m_saveBtn")->click();
        return saved.count() == 1 ? saved.at(0).at(0).toString() : QString("<not saved>");
    };
    const QString saved = saveOf(style);
    QVERIFY(!saved.contains('\n'));
    QCOMPARE(stringsOf(saved), stringsOf(style));
    // opening and saving again gives the same text
    QCOMPARE(saveOf(saved), saved);

#ifdef STYLEDESK_HAVE_QCSS_ORACLE
    bool accepted = false;
    const QString seen = QCssOracle::dump(style, &accepted);
    // The source has to be accepted first, as equal dumps of a rejected sheet would prove little.
    QVERIFY(accepted);
    QCOMPARE(QCssOracle::dump(saved), seen);
#else
    // The skip comes after the checks above, so those still run without the private parser.
    QSKIP("Qt's private style sheet parser is not available");
#endif
}

// Covers the three ways a text gets into the editor: seeded, laid out and taken as written.
void tst_CStyleDesk::openingIsNotUndoable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("style");
    QTest::addColumn<bool>("asWritten");

    QTest::newRow("seeded") << 77 << QString() << false;
    QTest::newRow("largest theme laid out") << 85 << corpusText(largestTheme) << false;
    QTest::newRow("as written") << 73 << "QPushButton {\n  color: red;\n}\n" << true;
}

// Filling the editor must leave no undo step and no modified flag, or a user could undo back to an
// empty editor or be asked to save an untouched text.
void tst_CStyleDesk::openingIsNotUndoable()
{
    QFETCH(int, code);
    QFETCH(QString, style);
    QFETCH(bool, asWritten);

    CStyleDesk desk(nullptr, code, style, asWritten ? CStyleDesk::TextAsWritten : CStyleDesk::LaidOutText);
    CQssTextEdit* edit = editor(&desk);
    QVERIFY(!edit->document()->isUndoAvailable());
    QVERIFY(!edit->document()->isModified());
    QVERIFY(!desk.isModified());

    const QString opened = edit->toPlainText();
    // With an empty text the undo loop below could not show a difference.
    QVERIFY(!opened.isEmpty());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // Repeats the key to catch several leftover steps as well as a single one.
    for (int i = 0; i < 20; ++i)
        QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(edit->toPlainText(), opened);
    QVERIFY(!desk.isModified());
}

// Unlike a seeded rule, a given text starts with the caret and the view at the top, even though
// filling in thousands of lines could leave either at the end.
void tst_CStyleDesk::longSheetOpensAtItsFirstLine()
{
    CStyleDesk desk(nullptr, 77, corpusText(largestTheme));
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    CQssTextEdit* edit = editor(&desk);
    // Makes sure the sheet is long enough to scroll, or the checks below would hold trivially.
    QVERIFY(edit->blockCount() > 2000);
    QCOMPARE(edit->textCursor().position(), 0);
    QCOMPARE(edit->verticalScrollBar()->value(), 0);
    // Asks which line lies at the top left corner of the view, independent of the scroll bar's
    // value.
    QCOMPARE(edit->cursorForPosition(QPoint(1, 1)).blockNumber(), 0);
}

// Rows for the mode that skips the lay-out. For 77 with an empty text this also means no starter
// rule.
void tst_CStyleDesk::textAsWrittenOpensUnchanged_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("text");

    // Holds what the default lay-out would change: blank lines, a rule on one line, a tab indent
    // and a declaration without a semicolon.
    const QString commented = "/* header */\n\nQLabel { color: red; } /* one line */\n\nQLabel:hover{\n\tcolor:blue\n}\n";
    QTest::newRow("layout and comments kept") << 77 << commented << commented;
    QTest::newRow("empty text seeds nothing") << 77 << QString() << QString();
    QTest::newRow("no class") << 85 << "a{b:c}" << "a{b:c}";
    // The bytes c2 a0 are the UTF-8 form of a non-breaking space. The literal is split before the
    // b because a hex escape takes in further hex digits.
    QTest::newRow("non-breaking space in a string kept")
        << 77 << QString::fromUtf8("QLabel{qproperty-text:\"a\xc2\xa0" "b\";}") << QString::fromUtf8("QLabel{qproperty-text:\"a\xc2\xa0" "b\";}");
    QTest::newRow("CR LF read as line breaks") << 77 << "QLabel{\r\n}\r\n" << "QLabel{\n}\n";
}

// The text has to stay as given both on opening and after a save, while the signal still carries
// the one-line form.
void tst_CStyleDesk::textAsWrittenOpensUnchanged()
{
    QFETCH(int, code);
    QFETCH(QString, style);
    QFETCH(QString, text);

    CStyleDesk desk(nullptr, code, style, CStyleDesk::TextAsWritten);
    QCOMPARE(desk.styleText(), text);
    QCOMPARE(editor(&desk)->textCursor().position(), 0);
    QVERIFY(!desk.isModified());

    // the preview learns the class and the text as in the default mode
    if (code == 77) {
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        auto* preview = desk.findChild<CPreviewForm*>();
        QVERIFY(preview->findChild<QLabel*>());
        QTRY_COMPARE(preview->styleSheet(), editor(&desk)->toPlainText());
    }

    // saving hands the host the one-line text all the same
    QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
    desk.findChild<QToolButton*>("m_saveBtn")->click();
    QCOMPARE(saved.count(), 1);
    QVERIFY(!saved.at(0).at(0).toString().contains('\n'));
    QCOMPARE(desk.styleText(), text);
}

// The modified state compares with the last saved point, not with the opened text: typing sets it,
// saving clears it, undo sets it again and redo clears it.
void tst_CStyleDesk::modifiedFollowsEditsSavesAndUndo()
{
    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // Created after the dialog is shown, so the counts below start with the first key.
    QSignalSpy changed(&desk, &CStyleDesk::modificationChanged);
    QCOMPARE(desk.property("modified").toBool(), false);

    CQssTextEdit* edit = editor(&desk);
    QTest::keyClick(edit, Qt::Key_X);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.last().at(0).toBool(), true);
    QVERIFY(desk.isModified());

    desk.findChild<QToolButton*>("m_saveBtn")->click();
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.last().at(0).toBool(), false);

    // undoing the saved edit is a change again, redoing it is the saved text
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(desk.isModified());
    QTest::keyClick(edit, Qt::Key_Y, Qt::ControlModifier);
    QVERIFY(!desk.isModified());

    // A host can set the state by hand, and the signal reports that too.
    desk.setModified(true);
    QVERIFY(desk.isModified());
    QCOMPARE(changed.last().at(0).toBool(), true);
}

namespace {

// The two ways to leave the dialog go through different events but are expected to behave alike.
enum class CloseBy { Escape, CloseButton };

// Escape is sent to the editor, so it also has to find its way from there to the dialog.
void closeDialog(CStyleDesk* desk, CloseBy how)
{
    if (how == CloseBy::Escape)
        QTest::keyClick(desk->findChild<CQssTextEdit*>("m_plainTextEdit"), Qt::Key_Escape);
    else
        desk->close(); // what the window's close button does
}

} // namespace

// The edit column is a small script: "x" types one key, and an ending "<undo>" or "<save>" adds
// that step. The saves column counts signals from the save button and from the question together.
void tst_CStyleDesk::closeAsksToSaveChanges_data()
{
    QTest::addColumn<int>("how");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("saves");

    // Not a standard button, for rows in which no question may come.
    const int none = -1;
    for (const CloseBy how : { CloseBy::Escape, CloseBy::CloseButton }) {
        const QByteArray by = how == CloseBy::Escape ? "Escape, " : "close button, ";
        const int h = int(how);
        QTest::newRow(by + "unchanged") << h << "" << none << false << true << 0;
        QTest::newRow(by + "edited, save") << h << "x" << int(QMessageBox::Save) << true << true << 1;
        QTest::newRow(by + "edited, do not save") << h << "x" << int(QMessageBox::Discard) << true << true << 0;
        QTest::newRow(by + "edited, cancel") << h << "x" << int(QMessageBox::Cancel) << true << false << 0;
        QTest::newRow(by + "edited and undone") << h << "x<undo>" << none << false << true << 0;
        QTest::newRow(by + "edited and saved") << h << "x<save>" << none << false << true << 1;
    }
}

// Plays the edit script, closes the dialog and answers the question if one appears. Then it
// compares visibility, signals and the modified state with the row.
void tst_CStyleDesk::closeAsksToSaveChanges()
{
    QFETCH(int, how);
    QFETCH(QString, edit);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, closed);
    QFETCH(int, saves);

    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    QVERIFY(desk.askToSaveOnClose());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QSignalSpy saved(&desk, &CStyleDesk::styleSheetText);
    QSignalSpy rejected(&desk, &QDialog::rejected);

    CQssTextEdit* text = editor(&desk);
    if (edit.startsWith('x')) {
        // The key goes behind the closing brace, which is why the saved text ends in "}x".
        text->moveCursor(QTextCursor::End);
        QTest::keyClick(text, Qt::Key_X);
    }
    if (edit.endsWith("<undo>"))
        QTest::keyClick(text, Qt::Key_Z, Qt::ControlModifier);
    if (edit.endsWith("<save>"))
        desk.findChild<QToolButton*>("m_saveBtn")->click();

    QString question;
    QStringList buttons;
    ModalAnswer modal;
    // Set up before closing, because it has to be waiting when the message box opens.
    modal.when<QMessageBox>([&](QMessageBox* box) {
        question = box->text();
        for (QAbstractButton* button : box->buttons())
            buttons << button->text();
        if (QAbstractButton* button = box->button(QMessageBox::StandardButton(answer)))
            QTest::mouseClick(button, Qt::LeftButton);
    });
    closeDialog(&desk, CloseBy(how));
    // a question that never came leaves nothing to wait for
    if (asked)
        QTRY_VERIFY(modal.seen());
    modal.stop();

    QCOMPARE(modal.seen(), asked);
    if (asked) {
        QCOMPARE(question, QString::fromUtf8("保存更改?"));
        // Button order differs between platforms, so both lists are sorted before comparing.
        buttons.sort();
        QStringList expected { QString::fromUtf8("保存"), QString::fromUtf8("不保存"), QString::fromUtf8("取消") };
        expected.sort();
        QCOMPARE(buttons, expected);
    }
    QCOMPARE(desk.isVisible(), !closed);
    // Both ways of closing end in one rejected signal, and a cancelled close gives none.
    QCOMPARE(rejected.count(), closed ? 1 : 0);
    QCOMPARE(saved.count(), saves);
    if (saves > 0)
        QCOMPARE(saved.last().at(0).toString(), QString("QLabel{ color:red; }x"));
    // the edit survives a cancelled close, and stays unsaved when not saved
    QCOMPARE(desk.isModified(), edit == "x" && answer != int(QMessageBox::Save));
}

// With the question switched off, an edited dialog closes at once and the edit is not offered for
// saving.
void tst_CStyleDesk::closeQuestionSwitchedOff()
{
    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    desk.setAskToSaveOnClose(false);
    QCOMPARE(desk.property("askToSaveOnClose").toBool(), false);
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QTest::keyClick(editor(&desk), Qt::Key_X);

    ModalAnswer modal;
    // Dismisses a question that should not come, so that a failure shows up as a failed check and
    // not as a hanging run.
    modal.when<QMessageBox>([](QMessageBox* box) { box->reject(); });
    closeDialog(&desk, CloseBy::CloseButton);
    QVERIFY(!desk.isVisible());
    // Leaves time for a question that opens late.
    QTest::qWait(50);
    QVERIFY(!modal.seen());
}

// The host's slot runs during the save signal and marks the text as modified again. The dialog has
// to look at that state after the signal and stay open, and must not clear it once the slot has
// run.
void tst_CStyleDesk::failedSaveOnCloseKeepsDialogOpen()
{
    CStyleDesk desk(nullptr, 77, "QLabel{color:red;}");
    // a host that cannot store the text says so
    connect(&desk, &CStyleDesk::styleSheetText, &desk, [&desk] { desk.setModified(true); });
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QTest::keyClick(editor(&desk), Qt::Key_X);

    ModalAnswer modal;
    modal.when<QMessageBox>([](QMessageBox* box) {
        QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
    });
    closeDialog(&desk, CloseBy::Escape);
    QTRY_VERIFY(modal.seen());
    QVERIFY(desk.isVisible());
    QVERIFY(desk.isModified());
}

// Deleting the dialog is not closing it: even with unsaved edits no question comes and no rejected
// signal is sent.
void tst_CStyleDesk::destroyingNeverAsks()
{
    // Created on the heap because the test itself destroys it halfway through.
    auto* desk = new CStyleDesk(nullptr, 77, "QLabel{color:red;}");
    desk->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk));
    QTest::keyClick(editor(desk), Qt::Key_X);
    QVERIFY(desk->isModified());

    QSignalSpy rejected(desk, &QDialog::rejected);
    ModalAnswer modal;
    modal.when<QMessageBox>([](QMessageBox* box) { box->reject(); });
    delete desk;
    QTest::qWait(50);
    QVERIFY(!modal.seen());
    QCOMPARE(rejected.count(), 0);
}

// With 8-byte pointers this is 56 bytes more than QDialog. One more pointer member would make it
// 64 and fail.
void tst_CStyleDesk::exportedClassKeepsItsSize()
{
    // hosts built against an earlier 1.x header allocate the dialog with the
    // size they knew; new state lives in child objects, never in members
    QCOMPARE(sizeof(CStyleDesk), sizeof(QDialog) + 7 * sizeof(void*));
}

// Checks the shipped file as well as the set-up of the completer: known words present, no empty or
// double entries.
void tst_CStyleDesk::shippedWordListFeedsCompleter()
{
    CStyleDesk desk(nullptr, 77, QString());
    QStringList words = completionWords(&desk);
    QVERIFY2(words.size() > 300, qPrintable(QString::number(words.size())));
    for (const char* word : { "background-color", "border-radius", "QPushButton", ":hover", "::indicator", "solid" })
        QVERIFY2(words.contains(word), word);
    QVERIFY(!words.contains(QString()));
    // The call returns how many entries it took out, so 0 means there were no duplicates.
    QCOMPARE(words.removeDuplicates(), 0);

    auto* completer = desk.findChild<QCompleter*>();
    QCOMPARE(completer->caseSensitivity(), Qt::CaseSensitive);
    // The word list is not promised to be sorted. Declaring it sorted would allow a binary search
    // that misses words.
    QCOMPARE(completer->modelSorting(), QCompleter::UnsortedModel);
    QCOMPARE(completer->completionMode(), QCompleter::PopupCompletion);
    QVERIFY(completer->wrapAround());
    // The dialog owns the completer and the completer owns its model, so both go away with the
    // dialog.
    QCOMPARE(completer->parent(), &desk);
    QCOMPARE(completer->model()->parent(), completer);
    QCOMPARE(editor(&desk)->completer(), completer);

    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    QTest::keyClicks(editor(&desk), "b");
    QTRY_VERIFY(completer->popup()->isVisible());
    // Matches come in file order, so "background" has to stand before the other words starting
    // with "b".
    QCOMPARE(completer->currentCompletion(), QString("background"));
}

// Feeds the reader awkward lines and checks the entries one by one. White space at the ends is
// cut, as with "\tbeta\r", but kept inside "gam ma". Empty and blank lines stay as empty entries,
// a zero byte ends its line's word, and a last line without a line feed counts.
void tst_CStyleDesk::wordListLines()
{
    QFile file(wordListPath());
    QVERIFY(file.open(QFile::WriteOnly | QFile::Truncate));
    static const char content[] = "alpha  \r\n\tbeta\r\n\n   \ngam ma\nep\0silon\n\xe8\x83\x8c\xe6\x99\xaf\nlast";
    // The length is passed because the content holds a zero byte, where a plain string would stop.
    // The 1 taken off is the literal's own terminator.
    file.write(content, sizeof(content) - 1);
    // Closed here so that the dialog finds the whole content on disk.
    file.close();

    CStyleDesk desk(nullptr, 77, QString());
    QCOMPARE(completionWords(&desk),
             QStringList({ "alpha", "beta", "", "", "gam ma", "ep", QString::fromUtf8("背景"), "last" }));
    // the wait cursor of the reading is gone again
    QCOMPARE(QApplication::overrideCursor(), nullptr);
}

// Without the file the completer and its model still exist, with no words, and typing goes on as
// usual.
void tst_CStyleDesk::missingWordListLeavesCompletionEmpty()
{
    QVERIFY(QFile::remove(wordListPath()));
    CStyleDesk desk(nullptr, 77, QString());
    QCOMPARE(completionWords(&desk), QStringList());

    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto* completer = desk.findChild<QCompleter*>();
    QTest::keyClicks(editor(&desk), "b");
    QTest::keyClick(editor(&desk), Qt::Key_E, Qt::ControlModifier);
    QVERIFY(!completer->popup()->isVisible());
    // The typed b stands directly before the line feed, so Ctrl+E has put nothing into the text.
    QVERIFY(editor(&desk)->toPlainText().contains("    b\n"));
}

// The path exists but cannot be read as a file, which is a different case from a missing one and
// has to end the same way. cleanup() removes the directory again.
void tst_CStyleDesk::unreadableWordListLeavesCompletionEmpty()
{
    // a directory in the file's place
    QVERIFY(QFile::remove(wordListPath()));
    QVERIFY(QDir().mkpath(wordListPath()));
    CStyleDesk desk(nullptr, 77, QString());
    QCOMPARE(completionWords(&desk), QStringList());
}

// Creates the QApplication that widgets need and runs the tests. The moc output is included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_CStyleDesk)
#include "tst_cstyledesk.moc"
