// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CHighLighter.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// The place where QSettings keeps its native file on Linux. The path depends wholly on
// XDG_CONFIG_HOME, which the test run has to point at a scratch folder.
QString settingsFile()
{
    return qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Corvel/Corvel Style Desk.conf");
}

// Has to run before the highlighter under test is created. A failed check in here marks the test
// as failed but returns only from this helper, so the caller carries on.
void writeSettingsFile(const QByteArray &contents)
{
    const QString path = settingsFile();
    // A fresh configuration folder lacks the subfolder, and QFile does not create folders when it
    // opens a file.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The data may still be in the buffer at this point; the QFile destructor flushes and closes
    // it before the caller goes on.
    QCOMPARE(file.write(contents), qint64(contents.size()));
}

// A syntax highlighter puts its colours in the block's layout, not in the document's own character
// formats, so they have to be read from there. Ranges are half open: start 3 and length 2 cover
// positions 3 and 4. A position outside every range gives an empty format.
QTextCharFormat formatAt(const QTextBlock &block, int pos)
{
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        if (pos >= range.start && pos < range.start + range.length)
            return range.format;
    }
    return QTextCharFormat();
}

// The colour a person sees at pos; invalid where no rule coloured the text.
QColor colourAt(const QTextBlock &block, int pos)
{
    // foreground() of a format without the property gives a default brush whose colour is black,
    // so the check is what tells uncoloured text from black text.
    const QTextCharFormat format = formatAt(block, pos);
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color() : QColor();
}

// The highlighter's first pass is deferred to the event loop; run it now.
CHighlighter *highlight(QTextDocument *doc, const QString &text, const QStringList *families = nullptr)
{
    // The text is set before the highlighter exists, so the explicit pass below colours all of it
    // in one go.
    doc->setPlainText(text);
    CHighlighter *highlighter = families ? new CHighlighter(doc, *families) : new CHighlighter(doc);
    highlighter->rehighlight();
    return highlighter;
}

// name() of an invalid colour is "#000000", which would make uncoloured text look black in
// messages and snapshots.
QString describe(const QColor &c)
{
    return c.isValid() ? c.name() : QStringLiteral("(none)");
}

// Every character's format and every block's state of one document.
QStringList snapshot(const QTextDocument &doc)
{
    // One string for each block: its state, a colon, then a colour for each character. A line "{"
    // outside a comment gives "0:(none) ".
    QStringList lines;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line = QString::number(block.userState()) + QLatin1Char(':');
        // length() counts the block separator too, hence the minus one; an empty line adds no
        // colours.
        for (int i = 0; i < block.length() - 1; ++i)
            line += describe(colourAt(block, i)) + QLatin1Char(' ');
        lines << line;
    }
    return lines;
}

// Expected colours when the settings say nothing, keyed by the category column of the data rows.
// "object" and "values" are the same blue, and "function" and "subcontrol" the same dark red, so a
// mix-up within those pairs shows only against storedColours(). "none" maps to an invalid colour,
// which is what colourAt() returns for uncoloured text.
const QHash<QString, QColor> &defaultColours()
{
    static const QHash<QString, QColor> colours{
        {QStringLiteral("location"), QColor(0x80, 0x80, 0x00)},
        {QStringLiteral("object"), QColor(0x00, 0x00, 0xff)},
        {QStringLiteral("function"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("classes"), QColor(0x00, 0x80, 0x80)},
        {QStringLiteral("values"), QColor(0x00, 0x00, 0xff)},
        {QStringLiteral("pseudo"), QColor(0x80, 0x00, 0x80)},
        {QStringLiteral("subcontrol"), QColor(0x80, 0x00, 0x00)},
        {QStringLiteral("colours"), QColor(85, 170, 255)},
        {QStringLiteral("comment"), QColor(0xff, 0x00, 0x00)},
        {QStringLiteral("quotation"), QColor(Qt::darkGreen)},
        {QStringLiteral("none"), QColor()},
    };
    return colours;
}

// Nine colours that tell every category apart.
const QHash<QString, QColor> &storedColours()
{
    // Has to agree with storedSettings entry by entry. "quotation" has no key there and so keeps
    // its default, dark green.
    static const QHash<QString, QColor> colours{
        {QStringLiteral("location"), QColor(0x11, 0x11, 0x11)},
        {QStringLiteral("object"), QColor(0x22, 0x22, 0x22)},
        {QStringLiteral("function"), QColor(0x33, 0x33, 0x33)},
        {QStringLiteral("classes"), QColor(0xff, 0x00, 0xff)},
        {QStringLiteral("values"), QColor(0x55, 0x55, 0x55)},
        {QStringLiteral("pseudo"), QColor(0x66, 0x66, 0x66)},
        {QStringLiteral("subcontrol"), QColor(0x77, 0x77, 0x77)},
        {QStringLiteral("colours"), QColor(0x88, 0x88, 0x88)},
        {QStringLiteral("comment"), QColor(0x99, 0x99, 0x99)},
        {QStringLiteral("quotation"), QColor(Qt::darkGreen)},
        {QStringLiteral("none"), QColor()},
    };
    return colours;
}

// Each key sets one category of storedColours(): ColorOfClassesFormat, for one, is the "classes"
// entry. A changed value has to be changed in both places.
const QByteArray storedSettings =
        "[Highlighter]\n"
        "ColorOfLocationFormat=#111111\n"
        "ColorOfObjectFormat=#222222\n"
        "ColorOfFunctionFormat=#333333\n"
        "ColorOfClassesFormat=#ff00ff\n"
        "ColorOfValuesFormat=#555555\n"
        "ColorOfPseudoStatesFormat=#666666\n"
        "ColorOfSubControlsFormat=#777777\n"
        "ColorOfColorsFormat=#888888\n"
        "ColorOfCommentFormat=#999999\n";

} // namespace

// The settings file is the state these tests share: a test writes it, the highlighter reads it,
// and cleanup() removes it so that the next row starts from the defaults.
class tst_CHighlighter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void categoryColours_data();
    void categoryColours();
    void coloursFromHighlighterSectionOfSettingsFile_data();
    void coloursFromHighlighterSectionOfSettingsFile();
    void storedColourForms_data();
    void storedColourForms();
    void invalidStoredColourFallsBackToDefault_data();
    void invalidStoredColourFallsBackToDefault();
    void settingsKeyForms_data();
    void settingsKeyForms();

    void onlyForegroundIsSet();
    void ruleCountFollowsFontFamilies();
    void rulesSharedUntilColoursOrFontsChange();
    void multiLineCommentSpansBlocks();
    void commentStateAfterSeveralCommentsOnOneLine_data();
    void commentStateAfterSeveralCommentsOnOneLine();
    void emptyMatchingFamilyDoesNotStall();
    void editsEqualFreshHighlighting();
    void dialogEditorUsesColoursFromSettingsFile();
    void dialogEditorUsesDefaultColoursWithoutSettingsFile();

private:
    void checkColours(const QHash<QString, QColor> &colours);
};

// When a check fails here, Qt Test runs none of the tests. That matters because cleanup() deletes
// the settings file and would otherwise delete a real one.
void tst_CHighlighter::initTestCase()
{
    // never touch a real user's settings
    QVERIFY2(!qEnvironmentVariableIsEmpty("STYLEDESK_TEST_ROOT"), "run through tests/run-isolated.sh");
    // A file left from elsewhere would also change the colours that the default rows expect.
    QVERIFY(!QFile::exists(settingsFile()));
}

void tst_CHighlighter::cleanup()
{
    // Runs after failed rows as well. Most tests write no file, and removing a missing one just
    // returns false.
    QFile::remove(settingsFile());
}

// The rows serve both the default and the stored colours, so they name a category instead of a
// colour. Each one checks every character of the needle at its last occurrence in the text.
void tst_CHighlighter::categoryColours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("needle");
    QTest::addColumn<QString>("category");

    QTest::newRow("class name") << "QPushButton:hover{" << "QPushButton" << "classes";
    QTest::newRow("pseudo-state after class") << "QPushButton:hover{" << ":hover" << "pseudo";
    QTest::newRow("brace is not coloured") << "QPushButton:hover{" << "{" << "none";
    QTest::newRow("property part background") << "background-color: red;" << "background" << "object";
    QTest::newRow("property part color") << "background-color: red;" << "color" << "object";
    QTest::newRow("semicolon") << "background-color: red;" << ";" << "object";
    // The hyphen sits inside a property name but also matches a values rule. Where rules overlap,
    // the one applied later wins, so reordering the rules changes this result.
    QTest::newRow("hyphen takes the later values rule") << "background-color: red;" << "-" << "values";
    QTest::newRow("colour name") << "background-color: red;" << "red" << "colours";
    QTest::newRow("hex colour") << "border: 1px solid #ff0000;" << "#ff0000" << "values";
    QTest::newRow("digit") << "border: 1px solid #ff0000;" << "1" << "values";
    QTest::newRow("unit px") << "border: 1px solid #ff0000;" << "px" << "values";
    QTest::newRow("border style") << "border: 1px solid #ff0000;" << "solid" << "object";
    QTest::newRow("border") << "border: 1px solid #ff0000;" << "border" << "object";
    QTest::newRow("stop is a location") << "stop" << "stop" << "location";
    QTest::newRow("top inside stop") << "stop" << "top" << "location";
    // The pattern has no word boundary in front, so the end of an unrelated word is coloured too.
    QTest::newRow("top inside another word") << "laptop" << "top" << "location";
    QTest::newRow("sub-control") << "QScrollBar::handle:hover" << "::handle" << "subcontrol";
    QTest::newRow("pseudo after sub-control") << "QScrollBar::handle:hover" << ":hover" << "pseudo";
    // All four characters, the parenthesis included, take the function colour, while the digits
    // inside are recoloured by the values rule, as a later row checks.
    QTest::newRow("function up to the last word boundary") << "color: rgb(1, 2, 3);" << "rgb(" << "function";
    QTest::newRow("closing parenthesis after the word boundary") << "color: rgb(1, 2, 3);" << ")" << "none";
    QTest::newRow("digits inside a function") << "color: rgb(1, 2, 3);" << "3" << "values";
    // The same word is a location when it stands alone; here the function rule covers it.
    QTest::newRow("stop inside a gradient") << "qlineargradient(x1:0, stop:0 white)" << "stop" << "function";
    QTest::newRow("colour inside a gradient") << "qlineargradient(x1:0, stop:0 white)" << "white" << "colours";
    QTest::newRow("attribute selector") << "QLabel[flat=\"true\"] {" << "[flat=" << "function";
    QTest::newRow("quote inside attribute selector") << "QLabel[flat=\"true\"] {" << "\"true\"" << "quotation";
    // The last occurrence is the one at 22, in the value, not the one at 11 in the property name.
    QTest::newRow("repeat") << "background-repeat: no-repeat;" << "repeat" << "function";
    QTest::newRow("hyphen inside no-repeat") << "background-repeat: no-repeat;" << "-" << "values";
    QTest::newRow("unit em") << "font-size: 2em;" << "2em" << "values";
    QTest::newRow("single-line comment") << "// say \"hi\"" << "// say " << "comment";
    QTest::newRow("quote inside single-line comment") << "// say \"hi\"" << "\"hi\"" << "quotation";
    // Quotes and class names inside the comment must not show through, so all 17 characters are
    // expected in the comment colour. A single-line comment differs: there the quotation keeps its
    // own colour.
    QTest::newRow("everything inside block comment") << "/* \"hi\" QLabel */ QLabel" << "/* \"hi\" QLabel */" << "comment";
    QTest::newRow("class after block comment") << "/* \"hi\" QLabel */ QLabel" << " QLabel" << "classes";
    // Without an end marker the comment runs to the end of the text.
    QTest::newRow("block comment without end") << "a /* QLabel" << "/* QLabel" << "comment";
}

// QFETCH reads the current data row wherever it is called, so two tests can share this helper. The
// highlighter is created in here, so a settings file has to be written before the call.
void tst_CHighlighter::checkColours(const QHash<QString, QColor> &colours)
{
    QFETCH(QString, text);
    QFETCH(QString, needle);
    QFETCH(QString, category);
    // the last occurrence in text, so " QLabel" finds the one after a comment
    const int at = text.lastIndexOf(needle);
    QVERIFY2(at >= 0, "needle not in text");
    // A misspelt category would give an invalid colour from value() and pass as "none".
    QVERIFY(colours.contains(category));

    QTextDocument doc;
    highlight(&doc, text);

    const QTextBlock block = doc.begin();
    const QColor expected = colours.value(category);
    // a needle with a leading space checks only its visible part
    const int from = needle.startsWith(QLatin1Char(' ')) ? 1 : 0;
    for (int i = from; i < needle.size(); ++i) {
        const QColor actual = colourAt(block, at + i);
        QVERIFY2(actual == expected,
                 qPrintable(QStringLiteral("character %1 ('%2'): %3, expected %4")
                                    .arg(at + i).arg(text.at(at + i))
                                    .arg(describe(actual), describe(expected))));
    }
}

void tst_CHighlighter::categoryColours()
{
    checkColours(defaultColours());
}

void tst_CHighlighter::coloursFromHighlighterSectionOfSettingsFile_data()
{
    // The same rows again: the categories must not depend on which colours are set.
    categoryColours_data();
}

void tst_CHighlighter::coloursFromHighlighterSectionOfSettingsFile()
{
    // as a user sets colours: a [Highlighter] section in the settings file
    writeSettingsFile(storedSettings);
    checkColours(storedColours());
}

// Each value is written to the file as raw bytes, so the row covers QSettings' parsing as well as
// the conversion to a colour.
void tst_CHighlighter::storedColourForms_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("hex") << QByteArray("#ff00ff") << QColor(0xff, 0x00, 0xff);
    QTest::newRow("quoted hex") << QByteArray("\"#ff00ff\"") << QColor(0xff, 0x00, 0xff);
    // One digit per channel is doubled, so #f0f is the same as #ff00ff.
    QTest::newRow("short hex") << QByteArray("#f0f") << QColor(0xff, 0x00, 0xff);
    QTest::newRow("colour name") << QByteArray("orchid") << QColor(218, 112, 214);
    QTest::newRow("stored colour variant") << QByteArray("@Variant(\\0\\0\\0\\x43\\x1\\xff\\xff\\x12\\x12\\x34\\x34\\x56\\x56\\0\\0)")
                                           << QColor(0x12, 0x34, 0x56);
}

void tst_CHighlighter::storedColourForms()
{
    QFETCH(QByteArray, value);
    QFETCH(QColor, expected);
    writeSettingsFile("[Highlighter]\nColorOfClassesFormat=" + value + "\n");

    QTextDocument doc;
    highlight(&doc, QStringLiteral("QLabel"));
    QCOMPARE(colourAt(doc.begin(), 0), expected);
}

void tst_CHighlighter::invalidStoredColourFallsBackToDefault_data()
{
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("not a colour") << QByteArray("notacolour");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("five hex digits") << QByteArray("#12345");
    // An unquoted comma makes QSettings return a list of strings instead of one string, though
    // each part alone would be a colour.
    QTest::newRow("list") << QByteArray("#ff00ff, #00ff00");
    QTest::newRow("number") << QByteArray("42");
    QTest::newRow("non-ASCII") << QByteArray("\xe7\xba\xa2");
}

void tst_CHighlighter::invalidStoredColourFallsBackToDefault()
{
    QFETCH(QByteArray, value);
    // The second key is valid on purpose: one bad value must not make the highlighter drop the
    // whole section.
    writeSettingsFile("[Highlighter]\nColorOfClassesFormat=" + value + "\nColorOfPseudoStatesFormat=#123456\n");

    QTextDocument doc;
    highlight(&doc, QStringLiteral("QLabel:hover"));
    // Teal is the default for class names, so the bad value was ignored rather than applied as
    // black or as no colour.
    QCOMPARE(colourAt(doc.begin(), 0), QColor(0x00, 0x80, 0x80));
    // the other keys of the file still apply
    QCOMPARE(colourAt(doc.begin(), 6), QColor(0x12, 0x34, 0x56));
}

// Magenta means the key was taken from the file, teal that the default was used.
void tst_CHighlighter::settingsKeyForms_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QColor>("expected");

    const QColor magenta(0xff, 0x00, 0xff);
    const QColor teal(0x00, 0x80, 0x80);
    QTest::newRow("[Highlighter] section") << QByteArray("[Highlighter]\nColorOfClassesFormat=#ff00ff\n") << magenta;
    // what a key with a literal backslash becomes on Linux; it is not the group
    QTest::newRow("escaped backslash in [General]")
            << QByteArray("[General]\nHighlighter%5CColorOfClassesFormat=#ff00ff\n") << teal;
    QTest::newRow("key outside the group") << QByteArray("[General]\nColorOfClassesFormat=#ff00ff\n") << teal;
    // A file that cannot be parsed has to leave the defaults in place.
    QTest::newRow("malformed file") << QByteArray("[Highlighter\n=\n\x01\x02=#ff00ff\n[[]]\n") << teal;
}

void tst_CHighlighter::settingsKeyForms()
{
    QFETCH(QByteArray, contents);
    QFETCH(QColor, expected);
    writeSettingsFile(contents);

    QTextDocument doc;
    highlight(&doc, QStringLiteral("QLabel"));
    QCOMPARE(colourAt(doc.begin(), 0), expected);
}

void tst_CHighlighter::onlyForegroundIsSet()
{
    QTextDocument doc;
    // The line mixes a class, a pseudo-state, a property, a colour name and both kinds of comment,
    // so that many rules contribute a format.
    highlight(&doc, QStringLiteral("QPushButton:hover { color: red; /* x */ } // \"q\""));
    const QVector<QTextLayout::FormatRange> ranges = doc.begin().layout()->formats();
    // Without this the loop below would pass on a line that got no formats at all.
    QVERIFY(ranges.size() > 5);
    for (const QTextLayout::FormatRange &range : ranges) {
        const QMap<int, QVariant> properties = range.format.properties();
        // Comparing the whole key list catches any extra property, such as a font weight or a
        // background, not just a missing foreground.
        QCOMPARE(properties.keys(), QList<int>{QTextFormat::ForegroundBrush});
        QCOMPARE(range.format.foreground().style(), Qt::SolidPattern);
    }
}

void tst_CHighlighter::ruleCountFollowsFontFamilies()
{
    QTextDocument doc;
    const QStringList families{QStringLiteral("Alpha Sans"), QStringLiteral("Beta Serif")};
    CHighlighter *highlighter = highlight(&doc, QStringLiteral("font-family: Beta Serif;"), &families);
    // ten fixed lists: 6 + 70 + 13 + 58 + 7 + 44 + 36, the comment and the quotation rule
    QCOMPARE(highlighter->ruleCount(), 236 + QColor::colorNames().size() + families.size());

    // Columns 13 and 22 are the first and last letters of "Beta Serif", so the match spans the
    // space in the family name.
    QCOMPARE(colourAt(doc.begin(), 13), QColor(85, 170, 255));
    QCOMPARE(colourAt(doc.begin(), 22), QColor(85, 170, 255));
}

void tst_CHighlighter::rulesSharedUntilColoursOrFontsChange()
{
    const QStringList families{QStringLiteral("Alpha Sans")};
    const QString text = QStringLiteral("QLabel { color: red; font-family: Alpha Sans; }");
    QTextDocument first, second, third, fourth, fifth;
    highlight(&first, text, &families);
    // The counter is static and earlier tests have already raised it, so only differences from
    // this value mean anything.
    const int built = CHighlighter::rulesBuilt();

    // a second dialog with the same colours and fonts builds nothing
    highlight(&second, text, &families);
    QCOMPARE(CHighlighter::rulesBuilt(), built);
    // Shared rules have to give the same result, not only save the work of building them.
    QCOMPARE(snapshot(second), snapshot(first));

    // new colours in the settings: built again, and they show
    writeSettingsFile(storedSettings);
    // The fonts are unchanged, so the stored colours alone must cause the rebuild.
    highlight(&third, text, &families);
    QCOMPARE(CHighlighter::rulesBuilt(), built + 1);
    QCOMPARE(colourAt(third.begin(), 0), storedColours().value(QStringLiteral("classes")));
    // the document highlighted before keeps what it had
    QCOMPARE(snapshot(second), snapshot(first));

    // another font family: built again, and the new family is coloured
    const QStringList more{QStringLiteral("Alpha Sans"), QStringLiteral("QLabel Mono")};
    // The new family begins with a class name. Column 8 is the "o" of "Mono", which no class rule
    // for "QLabel" reaches, so its colour can only come from the family rule.
    highlight(&fourth, QStringLiteral("QLabel Mono"), &more);
    QCOMPARE(CHighlighter::rulesBuilt(), built + 2);
    QCOMPARE(colourAt(fourth.begin(), 8), storedColours().value(QStringLiteral("colours")));

    // back to the defaults
    QFile::remove(settingsFile());
    highlight(&fifth, text, &families);
    // Colours and fonts equal those of the first document again, yet the rules are built once
    // more: that earlier set was not kept for reuse.
    QCOMPARE(CHighlighter::rulesBuilt(), built + 3);
    QCOMPARE(snapshot(fifth), snapshot(first));
}

void tst_CHighlighter::multiLineCommentSpansBlocks()
{
    QTextDocument doc;
    // The comment opens in block 1, covers block 2 whole and closes in the middle of block 3.
    // State 1 means a block ends inside an open comment, 0 that it does not, and the next block
    // takes over from there.
    highlight(&doc, QStringLiteral("QLabel {\n/* a\nQLabel \"x\"\nb */ QLabel\nQLabel"));

    const QColor red(0xff, 0x00, 0x00);
    const QColor teal(0x00, 0x80, 0x80);
    QTextBlock block = doc.begin();
    QCOMPARE(block.userState(), 0);
    QCOMPARE(colourAt(block, 0), teal);

    block = block.next();
    QCOMPARE(block.userState(), 1);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourAt(block, i), red);

    block = block.next();
    QCOMPARE(block.userState(), 1);
    // This block holds no marker of its own, so only the state of the block before can make it
    // red, class name and quotes included.
    for (int i = 0; i < block.length() - 1; ++i)
        QCOMPARE(colourAt(block, i), red);

    block = block.next();
    QCOMPARE(block.userState(), 0);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(colourAt(block, i), red);
    QCOMPARE(colourAt(block, 4), QColor());
    QCOMPARE(colourAt(block, 5), teal);

    block = block.next();
    QCOMPARE(block.userState(), 0);
    QCOMPARE(colourAt(block, 0), teal);
}

void tst_CHighlighter::commentStateAfterSeveralCommentsOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("afterComments"); // coloured text right after the last comment, if any

    QTest::newRow("two closed") << "/* a */ /* b */ QLabel" << 0 << "QLabel";
    QTest::newRow("closed then open") << "/* a */ QLabel /* b" << 1 << QString();
    // The class name stands before the last comment, so the third column stays empty. The point of
    // the row is that an end marker ahead of a start marker does not leave the state open.
    QTest::newRow("end before start") << "*/ QLabel /* a */" << 0 << QString();
    // An end marker with no comment open has no effect on the text after it.
    QTest::newRow("only an end") << "a */ QLabel" << 0 << "QLabel";
}

void tst_CHighlighter::commentStateAfterSeveralCommentsOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(int, state);
    QFETCH(QString, afterComments);

    QTextDocument doc;
    highlight(&doc, text);
    const QTextBlock block = doc.begin();
    QCOMPARE(block.userState(), state);
    const QColor red(0xff, 0x00, 0x00);
    // Visits each start marker in turn, so a second comment on the line is checked too. The row
    // with only an end marker skips the loop.
    for (int at = text.indexOf(QLatin1String("/*")); at >= 0; at = text.indexOf(QLatin1String("/*"), at + 1))
        QCOMPARE(colourAt(block, at), red);
    if (!afterComments.isEmpty())
        QCOMPARE(colourAt(block, text.lastIndexOf(afterComments)), QColor(0x00, 0x80, 0x80));
}

void tst_CHighlighter::emptyMatchingFamilyDoesNotStall()
{
    // family names are used as patterns; these can match the empty string
    const QStringList families{QStringLiteral("a*"), QStringLiteral("x?"), QStringLiteral("(?=n)"), QString()};
    // The same colours are expected with reference mode off and on.
    for (bool reference : {false, true}) {
        QTextDocument doc;
        CHighlighter *highlighter = highlight(&doc, QStringLiteral("banana\n\nn"), &families);
        highlighter->setReferenceMode(reference);
        const QTextBlock block = doc.begin();
        // In "banana" the letter a stands at 1, 3 and 5, hence the odd positions. The lookahead
        // matches in front of each n but covers no character, so those stay uncoloured.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(colourAt(block, i), i % 2 ? QColor(85, 170, 255) : QColor());
        // The second line is empty; zero-length matches must not leave formats there.
        QVERIFY(block.next().layout()->formats().isEmpty());
    }
}

// After an edit only the blocks affected are highlighted again. A fresh document with the same
// text is the reference, so a block left with stale colours or a stale state shows as a
// difference.
void tst_CHighlighter::editsEqualFreshHighlighting()
{
    QPlainTextEdit edit;
    highlight(edit.document(), QStringLiteral("QLabel {\n    color: red;\n}\nQPushButton:hover {\n    border: 1px solid #ff0000;\n}\n"));

    // A failed check returns only from the lambda, so the later steps still run; the step name
    // tells which one failed first.
    auto checkAgainstFresh = [&edit](const char *step) {
        QTextDocument fresh;
        highlight(&fresh, edit.toPlainText());
        QVERIFY2(snapshot(*edit.document()) == snapshot(fresh), step);
    };

    QTextCursor cursor(edit.document()->findBlockByNumber(1));
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, QStringLiteral("/* "));
    checkAgainstFresh("comment opened");
    QCOMPARE(edit.document()->lastBlock().userState(), 1);

    cursor.movePosition(QTextCursor::End);
    edit.setTextCursor(cursor);
    QTest::keyClicks(&edit, QStringLiteral("*/ QLabel"));
    checkAgainstFresh("comment closed on the last line");

    edit.undo();
    checkAgainstFresh("close undone");
    edit.undo();
    checkAgainstFresh("open undone");
    QCOMPARE(edit.document()->lastBlock().userState(), 0);
}

void tst_CHighlighter::dialogEditorUsesColoursFromSettingsFile()
{
    writeSettingsFile(storedSettings);

    // The file is written before the dialog is built, so its editor is highlighted with the stored
    // colours from the start.
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton:hover{ color:red; }"));
    CQssTextEdit *edit = desk.findChild<CQssTextEdit *>();
    QVERIFY(edit);
    QTextDocument *doc = edit->document();
    // The text is searched for instead of taken to be at position 0, so the test does not depend
    // on how the dialog lays it out.
    const QTextCursor found = doc->find(QStringLiteral("QPushButton"));
    QVERIFY(!found.isNull());
    const QTextBlock block = found.block();
    const int at = found.selectionStart() - block.position();
    // No rehighlight() is called here. The first pass waits for the event loop, which QTRY_COMPARE
    // keeps running until the colour appears.
    QTRY_COMPARE(colourAt(block, at), QColor(0xff, 0x00, 0xff));
    QCOMPARE(colourAt(block, block.text().indexOf(QLatin1String(":hover"))), QColor(0x66, 0x66, 0x66));

    // and typing is coloured as it comes
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    edit->setTextCursor(cursor);
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("QLabel"));
    const QTextBlock typed = doc->lastBlock();
    // Looked up because the new line may begin with indentation.
    const int label = typed.text().indexOf(QLatin1String("QLabel"));
    QVERIFY2(label >= 0, qPrintable(typed.text()));
    // No waiting is needed this time: an edit is highlighted as part of the change itself, before
    // keyClicks() returns.
    QCOMPARE(colourAt(typed, label), QColor(0xff, 0x00, 0xff));
}

void tst_CHighlighter::dialogEditorUsesDefaultColoursWithoutSettingsFile()
{
    CStyleDesk desk(nullptr, 73, QStringLiteral("QPushButton{ color:red; }"));
    CQssTextEdit *edit = desk.findChild<CQssTextEdit *>();
    QVERIFY(edit);
    const QTextCursor found = edit->document()->find(QStringLiteral("QPushButton"));
    QVERIFY(!found.isNull());
    // As above, the comparison has to keep the event loop running for the deferred first pass.
    QTRY_COMPARE(colourAt(found.block(), found.selectionStart() - found.block().position()), QColor(0x00, 0x80, 0x80));
}

// Creates the QApplication that the editor and dialog tests need. The moc file is included below
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_CHighlighter)
#include "tst_chighlighter.moc"
