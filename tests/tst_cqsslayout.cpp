// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssLayout.h"
#include "CQssTokenizer.h"

#include "qcssoracle.h"
#include "qssgenerator.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QtTest>

#include <iterator>

namespace {

// Checks that laying a style sheet out over lines for editing and flattening it to one line for
// saving loses nothing that matters to Qt. A text goes through layOut() and then flatten(), and
// the tests compare both results with fixed expectations, with the tokens of the input and, where
// the oracle is built in, with what Qt's own parser reads. Table rows pin single cases, corpus
// files and generated sheets cover realistic input, and random character soup covers the rest.
// Throughout, a saved text has to be a fixed point: opening and saving it again must give the same
// text.
QString openAndSave(const QString& text)
{
    return CQssLayout::flatten(CQssLayout::layOut(text));
}

// the comments, strings and url()s of a text, in order
QStringList opaqueTexts(const QString& text, CQssToken::Type type)
{
    // Token offsets index the very text that was tokenized, so each piece is cut from that same
    // string. The pieces are raw source with quotes and escapes, which lets callers compare them
    // exactly.
    QStringList out;
    for (const CQssToken& t : CQssTokenizer::tokenize(text)) {
        if (t.type == type)
            out << text.mid(t.start, t.length);
    }
    return out;
}

// Sorted by name so that the rows come in a stable order. A directory that does not exist gives an
// empty list, and then the generated sheets are all that roundTripKeepsWhatQtSees() runs on.
QStringList corpusFiles()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QStringList files;
    for (const QString& name : dir.entryList({ QStringLiteral("*.qss") }, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// A file that cannot be opened reads as an empty text, which roundTripKeepsWhatQtSees() rejects at
// once instead of passing on nothing. The file is opened without text mode, so "\r\n" reaches the
// layout unchanged.
QString readText(const QString& path)
{
    QFile file(path);
    if (!file.open(QFile::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

} // namespace

class tst_CQssLayout : public QObject
{
    Q_OBJECT

private slots:
    void faultsOfTheSplitLayout_data();
    void faultsOfTheSplitLayout();
    void flatten_data();
    void flatten();
    void flattenSqueezesPlainTextLikeSimplified();
    void roundTripKeepsWhatQtSees_data();
    void roundTripKeepsWhatQtSees();
    void layoutKeepsOpaqueTextOnArbitraryInput();
};

// "lines" is the laid out text split at its line breaks, "saved" the same text flattened again.
// Declarations are indented by four spaces in the first, and each break with its indentation
// shrinks to one space in the second.
void tst_CQssLayout::faultsOfTheSplitLayout_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("saved");

    QTest::newRow("braces and semicolons in a comment")
        << "QPushButton {color:red; /* nested { x: 1; } */}"
        << QStringList { "QPushButton {", "    color:red;", "    /* nested { x: 1; } */", "}" }
        << "QPushButton { color:red; /* nested { x: 1; } */ }";
    QTest::newRow("semicolon and brace in a string")
        << "QLabel { qproperty-text: \"a;b}c\"; color: red; }"
        << QStringList { "QLabel {", "    qproperty-text: \"a;b}c\";", "    color: red;", "}" }
        << "QLabel { qproperty-text: \"a;b}c\"; color: red; }";
    QTest::newRow("comment after the last rule written once")
        << "QLabel{color:red}/*}*/"
        << QStringList { "QLabel{", "    color:red", "}", "/*}*/" }
        << "QLabel{ color:red } /*}*/";
    QTest::newRow("selector alone after the last rule written once")
        << "QLabel{color:red}\nQLabel:hover"
        << QStringList { "QLabel{", "    color:red", "}", "QLabel:hover" }
        << "QLabel{ color:red } QLabel:hover";
    // Text after the last rule is trimmed but not split at its semicolons: both declarations stay
    // on one line, without indentation.
    QTest::newRow("declarations after the last rule kept as they stand")
        << "QLabel{color:red;}  color: blue; font: bold\n"
        << QStringList { "QLabel{", "    color:red;", "}", "color: blue; font: bold" }
        << "QLabel{ color:red; } color: blue; font: bold";
    QTest::newRow("escaped brace in a selector")
        << "QLabel#a\\}b{color:red}"
        << QStringList { "QLabel#a\\}b{", "    color:red", "}" }
        << "QLabel#a\\}b{ color:red }";
    // Nested rules are not indented, only their declarations are. The two closing braces get a
    // line each, so the outer one cannot be taken for a duplicate of the inner one.
    QTest::newRow("media block keeps its braces")
        << "@media screen{QLabel{color:red}}"
        << QStringList { "@media screen{", "QLabel{", "    color:red", "}", "}" }
        << "@media screen{ QLabel{ color:red } }";
    QTest::newRow("media block with two rules")
        << "@media screen { QLabel { color: red; } QFrame { margin: 1px; } }"
        << QStringList { "@media screen {", "QLabel {", "    color: red;", "}", "QFrame {", "    margin: 1px;", "}", "}" }
        << "@media screen { QLabel { color: red; } QFrame { margin: 1px; } }";
    QTest::newRow("url with semicolons")
        << "QLabel{image:url(data:image/png;base64,iVBOR;w0K);}"
        << QStringList { "QLabel{", "    image:url(data:image/png;base64,iVBOR;w0K);", "}" }
        << "QLabel{ image:url(data:image/png;base64,iVBOR;w0K); }";
    // The last declaration gains a semicolon here because another one precedes it; a single
    // "color:red", as in the rows above, stays without. The empty line that comes with it
    // disappears when flattened.
    QTest::newRow("single quotes with an escaped quote")
        << "QLabel{qproperty-text:'it\\'s; }';color:red}"
        << QStringList { "QLabel{", "    qproperty-text:'it\\'s; }';", "    color:red;", "", "}" }
        << "QLabel{ qproperty-text:'it\\'s; }'; color:red; }";
    QTest::newRow("runs of spaces in a string")
        << "QLabel{qproperty-text:\"two  spaces\";}"
        << QStringList { "QLabel{", "    qproperty-text:\"two  spaces\";", "}" }
        << "QLabel{ qproperty-text:\"two  spaces\"; }";
    // In the editor the comment keeps its break and the three spaces before "two"; saving turns
    // these four characters into one space.
    QTest::newRow("comment between rules keeps its lines")
        << "a{b:c;}\n/* one\n   two */\nd{e:f;}"
        << QStringList { "a{", "    b:c;", "}", "/* one", "   two */", "d{", "    e:f;", "}" }
        << "a{ b:c; } /* one two */ d{ e:f; }";
    QTest::newRow("comment before the first rule")
        << "/* header; { */\nQLabel{color:red;}"
        << QStringList { "/* header; { */", "QLabel{", "    color:red;", "}" }
        << "/* header; { */ QLabel{ color:red; }";
    QTest::newRow("unterminated comment kept")
        << "QLabel{color:red;} /* open ; {"
        << QStringList { "QLabel{", "    color:red;", "}", "/* open ; {" }
        << "QLabel{ color:red; } /* open ; {";
    QTest::newRow("stray closing brace kept")
        << "QLabel{color:red;} }"
        << QStringList { "QLabel{", "    color:red;", "}", "}" }
        << "QLabel{ color:red; } }";
}

// Splitting at "\n" also checks the end of the text: a trailing line break would show up as one
// more, empty line.
void tst_CQssLayout::faultsOfTheSplitLayout()
{
    QFETCH(QString, style);
    QFETCH(QStringList, lines);
    QFETCH(QString, saved);

    QCOMPARE(CQssLayout::layOut(style).split(QLatin1Char('\n')), lines);
    QCOMPARE(openAndSave(style), saved);
    // the damage used to grow with every cycle
    QString text = style;
    // Starts from the original style, so the first cycle repeats the check above and the other
    // four must leave its result alone.
    for (int cycle = 0; cycle < 5; ++cycle)
        text = openAndSave(text);
    QCOMPARE(text, saved);
}

void tst_CQssLayout::flatten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("flat");

    // White space at both ends goes and each run inside becomes one space, but none is removed
    // entirely: "color : red ;" keeps the spaces around its colon.
    QTest::newRow("lines and indentation")
        << "\n\tQLabel {\r\n  color : red ;\n}\n\n" << "QLabel { color : red ; }";
    QTest::newRow("runs of spaces in strings kept")
        << "QLabel{\n    qproperty-text: \"two  spaces\";\n    font-family: 'a   b';\n}"
        << "QLabel{ qproperty-text: \"two  spaces\"; font-family: 'a   b'; }";
    // U+00A0 counts as white space for QString, so this shows that strings are exempt from
    // squeezing. The literals are split before "c" because it is a hex digit and would otherwise
    // be read as part of the \xa0 escape.
    QTest::newRow("tab and non-breaking space in a string kept")
        << QString::fromUtf8("QLabel{qproperty-text:\"a\tb\xc2\xa0" "c\";}")
        << QString::fromUtf8("QLabel{qproperty-text:\"a\tb\xc2\xa0" "c\";}");
    QTest::newRow("spaces in a quoted url kept")
        << "QLabel{ image: url( \"a  b.png\" ); }" << "QLabel{ image: url( \"a  b.png\" ); }";
    QTest::newRow("comment keeps its spacing on one line")
        << "a{\n    /*  x   y  */\n}" << "a{ /*  x   y  */ }";
    QTest::newRow("comment's line breaks become one space")
        << "/* one\n   two\r\n\n three */\na{}" << "/* one two three */ a{}";
    // The first space belongs to the backslash and the second separates two selectors. Squeezing
    // them into one would turn "b" into a part of the id.
    QTest::newRow("escaped space stays apart from the next word")
        << "#a\\  b{}" << "#a\\  b{}";
    // the only line breaks a saved text keeps: Qt reads the first as a line
    // break in the label's text, and rejects the second where it accepts "\ "
    QTest::newRow("line break escaped in a string is part of its text")
        << "a{\n    qproperty-text: \"x\\\ny\";\n}" << "a{ qproperty-text: \"x\\\ny\"; }";
    QTest::newRow("line break after a lone backslash is kept")
        << "a{\n    color: red \\\n;\n}" << "a{ color: red \\\n; }";
    // The two backslashes form a complete escape, so the line break after them is ordinary white
    // space, unlike the one in the row above.
    QTest::newRow("line break after an escaped backslash is white space")
        << "a\\\\\n{}" << "a\\\\ {}";
    QTest::newRow("only white space") << " \n\t " << "";
    QTest::newRow("unterminated string keeps its spaces")
        << "a{qproperty-text:\"x  y" << "a{qproperty-text:\"x  y";
}

// The second comparison feeds the expected text back in, so each "flat" value must itself be
// something that flatten() leaves as it is.
void tst_CQssLayout::flatten()
{
    QFETCH(QString, text);
    QFETCH(QString, flat);
    QCOMPARE(CQssLayout::flatten(text), flat);
    QCOMPARE(CQssLayout::flatten(flat), flat);
}

void tst_CQssLayout::flattenSqueezesPlainTextLikeSimplified()
{
    // without comments, strings, url() or escapes, saving is what it always was
    static const char16_t alphabet[] = u"ab{};:# \t\n\r\u00a0(),x-";
    // A fixed seed gives the same 3000 texts in every run, so a failure can be repeated.
    QRandomGenerator random(20260612);
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = int(random.bounded(40u));
        // The size of the array includes the terminating null, hence the minus one. The alphabet
        // has no quote, slash, star or backslash and none of the letters of "url", so no opaque
        // token can arise by chance.
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(quint32(std::size(alphabet) - 1))]);
        QCOMPARE(CQssLayout::flatten(text), text.simplified());
    }
}

void tst_CQssLayout::roundTripKeepsWhatQtSees_data()
{
    QTest::addColumn<QString>("style");

    for (const QString& path : corpusFiles())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << readText(path);
    // The seed is part of the row's name, so a failing sheet can be made again from the test
    // output alone.
    for (quint32 seed = 1; seed <= 1500; ++seed) {
        QssGenerator generator(seed);
        QTest::newRow(qPrintable(QStringLiteral("generated %1").arg(seed))) << generator.sheet();
    }
}

// The token comparisons come before the oracle's, so they hold in builds without it too. Both the
// laid out and the saved text are held against the original, not just against each other.
void tst_CQssLayout::roundTripKeepsWhatQtSees()
{
    QFETCH(QString, style);
    QVERIFY(!style.isEmpty());

    const QString laidOut = CQssLayout::layOut(style);
    const QString saved = CQssLayout::flatten(laidOut);
    // flatten() keeps a line break that follows a lone backslash, so a sheet used here must not
    // contain one; flatten_data() covers that case.
    QVERIFY(!saved.contains(QLatin1Char('\n')));

    // strings and url()s byte for byte, in the editor and in what is saved
    for (const CQssToken::Type type : { CQssToken::String, CQssToken::Url }) {
        const QStringList original = opaqueTexts(style, type);
        QCOMPARE(opaqueTexts(laidOut, type), original);
        QCOMPARE(opaqueTexts(saved, type), original);
    }
    // comments too; saved on one line, they lose only their line breaks
    const QStringList comments = opaqueTexts(style, CQssToken::Comment);
    QCOMPARE(opaqueTexts(laidOut, CQssToken::Comment), comments);
    const QStringList savedComments = opaqueTexts(saved, CQssToken::Comment);
    // The sizes are compared first because the loop uses one index for both lists, and at() must
    // not go past the end of the shorter one.
    QCOMPARE(savedComments.size(), comments.size());
    for (int i = 0; i < comments.size(); ++i) {
        if (comments.at(i).contains(QLatin1Char('\n')) || comments.at(i).contains(QLatin1Char('\r')))
            QCOMPARE(savedComments.at(i).simplified(), comments.at(i).simplified());
        else
            QCOMPARE(savedComments.at(i), comments.at(i));
    }

    // opening and saving again changes nothing
    QCOMPARE(openAndSave(saved), saved);

#ifdef STYLEDESK_HAVE_QCSS_ORACLE
    bool accepted = false;
    const QString seen = QCssOracle::dump(style, &accepted);
    // Acceptance is checked before anything is compared: two sheets that Qt rejects could give
    // equal dumps without proving that the meaning was kept.
    QVERIFY2(accepted, qPrintable(style));
    bool savedAccepted = false;
    QCOMPARE(QCssOracle::dump(saved, &savedAccepted), seen);
    QVERIFY(savedAccepted);
    QCOMPARE(QCssOracle::dump(laidOut), seen);
#endif
}

// a string or url() that a line break ends unclosed; saving the text on one
// line lets it run on to the end, which Qt rejects either way
bool endsStringAtLineBreak(const QString& text)
{
    // A comment may span lines, so it is left out. The test on end() separates a token cut off by
    // a line break from one that runs to the end of the text: in "\"ab\ncd" the string ends before
    // the text does, in "\"ab" it ends with it.
    for (const CQssToken& t : CQssTokenizer::tokenize(text)) {
        if (t.unterminated && t.type != CQssToken::Comment && t.end() < text.size())
            return true;
    }
    return false;
}

void tst_CQssLayout::layoutKeepsOpaqueTextOnArbitraryInput()
{
    // any text at all: nothing is lost or doubled, and a second cycle
    // changes nothing
    static const char16_t alphabet[] = u"ab{};:\"'/*\\ \n()url@#\r\t\u00a0-";
    QRandomGenerator random(11);
    for (int round = 0; round < 20000; ++round) {
        QString text;
        const int length = int(random.bounded(30u));
        // Lengths run from 0 to 29, so the empty text is tried as well.
        for (int i = 0; i < length; ++i)
            text += QChar(alphabet[random.bounded(quint32(std::size(alphabet) - 1))]);

        const QString laidOut = CQssLayout::layOut(text);
        QString squeezedIn = text;
        QString squeezedOut = laidOut;
        // The Unicode option makes \s match U+00A0, which is in the alphabet; by default \s covers
        // ASCII white space.
        static const QRegularExpression added(QStringLiteral("[\\s;{]"),
                                              QRegularExpression::UseUnicodePropertiesOption);
        // The same characters are taken out of both texts, so what is left must agree in content
        // and in order. A lost, doubled or moved character of any other kind shows up here.
        squeezedIn.remove(added);
        squeezedOut.remove(added);
        // the layout only adds white space and semicolons (and drops the
        // brace of an empty selector, as it always did)
        QVERIFY2(squeezedOut == squeezedIn, qPrintable(text));

        QString saved = openAndSave(text);
        // Flattening such a text joins its lines, so the unclosed string now swallows what
        // followed it and the text has a new structure. One more cycle lets the result settle
        // before the fixed point is checked.
        if (endsStringAtLineBreak(text))
            saved = openAndSave(saved);
        const QString again = openAndSave(saved);
        QVERIFY2(again == saved, qPrintable(QStringLiteral("%1 saved as %2, then as %3").arg(text, saved, again)));
    }
}

// Supplies main(), which runs the private slots in the order of their declaration. The moc output
// is included below because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_CQssLayout)
#include "tst_cqsslayout.moc"
