// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssChecker.h"
#include "CQssQtReader.h"
#include "qcssoracle.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// The macro comes from the build as a string literal and is joined with "/qss" at compile time, so
// it must stay a literal.
QString corpusDir()
{
    return QStringLiteral(STYLEDESK_CORPUS_DIR "/qss");
}

// Sorted by name, so that the test rows come in the same order on each file system. A directory
// that does not exist gives an empty list, which initTestCase() turns into a failure.
QStringList corpusFiles()
{
    return QDir(corpusDir()).entryList({ QStringLiteral("*.qss") }, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives an empty string and no error, so a caller that must tell this
// from a finding-free sheet has to test for it.
QString readCorpus(const QString& name)
{
    QFile file(QDir(corpusDir()).filePath(name));
    if (!file.open(QFile::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// Gives the names used in the expected lists further down. The switch has no default, so that a
// compiler can warn when a new message is not listed; the "?" is reached for a value outside the
// list.
const char* messageName(CQssFinding::Message id)
{
    switch (id) {
    case CQssFinding::MissingSemicolon: return "MissingSemicolon";
    case CQssFinding::MissingBrace: return "MissingBrace";
    case CQssFinding::ExtraBrace: return "ExtraBrace";
    case CQssFinding::UnclosedComment: return "UnclosedComment";
    case CQssFinding::UnterminatedString: return "UnterminatedString";
    case CQssFinding::UnclosedParen: return "UnclosedParen";
    case CQssFinding::StrayParen: return "StrayParen";
    case CQssFinding::ExpectedProperty: return "ExpectedProperty";
    case CQssFinding::GradientKeyWithoutValue: return "GradientKeyWithoutValue";
    case CQssFinding::GradientStopWithoutColor: return "GradientStopWithoutColor";
    case CQssFinding::Unreadable: return "Unreadable";
    case CQssFinding::UnknownProperty: return "UnknownProperty";
    case CQssFinding::UnknownPseudoState: return "UnknownPseudoState";
    case CQssFinding::UnknownSubControl: return "UnknownSubControl";
    case CQssFinding::MissingColon: return "MissingColon";
    case CQssFinding::BadColor: return "BadColor";
    case CQssFinding::BadUnit: return "BadUnit";
    case CQssFinding::UnknownFunction: return "UnknownFunction";
    case CQssFinding::UnknownGradientKey: return "UnknownGradientKey";
    case CQssFinding::NegativeRadius: return "NegativeRadius";
    }
    return "?";
}

// "line:column severity Message" per finding
QStringList describe(const QString& text)
{
    QStringList out;
    // The findings keep the checker's order, and the tests compare the whole list, so one finding
    // too many, one too few or a swapped pair fails.
    for (const CQssFinding& f : CQssChecker::check(text))
        out << QStringLiteral("%1:%2 %3 %4").arg(f.line).arg(f.column)
                   .arg(QLatin1String(f.severityName()), QLatin1String(messageName(f.id)));
    return out;
}

#ifdef STYLEDESK_HAVE_QCSS_ORACLE
// Called from agrees() alone, which is why it shares its #ifdef: without the oracle it would be an
// unused function in an unnamed namespace.
QString dump(const QString& text)
{
    QStringList out;
    // Severity and message are filled in by one arg() call with two strings. A message quotes the
    // sheet and may contain "%1" itself; chained calls would take that for a placeholder.
    for (const CQssFinding& f : CQssChecker::check(text))
        out << QStringLiteral("%1:%2: %3: %4").arg(f.line).arg(f.column)
                   .arg(QLatin1String(f.severityName()), f.message(CQssFinding::English));
    return out.join(QLatin1Char('\n'));
}

// the checker has an error exactly when Qt's parser drops the text (rejects
// it, or reads a text with rules as bare declarations and loses them all)
bool agrees(const QString& text, QString* why)
{
    // This has to come before the oracle is called: such a text would end the whole test process,
    // not just fail a row. It counts as agreement, since there is no verdict from Qt to compare
    // with.
    if (CQssQtReader::crashes(text))
        return true; // never handed to Qt
    const CQssChecker checker(text);
    const bool qtAccepts = QCssOracle::keeps(text);
    const bool error = checker.errorCount() > 0;
    // Two answers of the checker are held against Qt's: whether it lists an error and whether it
    // says that Qt rejects the text. If Qt drops a sheet and the checker lists warnings alone,
    // `error` is false while !qtAccepts is true, and that is a mismatch. `why` is written on a
    // mismatch and left untouched otherwise.
    if (error != !qtAccepts || checker.qtRejects() != !qtAccepts) {
        *why = QStringLiteral("Qt %1, checker says rejected=%2:\n%3\n---\n%4")
                   .arg(qtAccepts ? QStringLiteral("accepts") : QStringLiteral("rejects"))
                   .arg(checker.qtRejects())
                   .arg(dump(text), text.left(2000));
        return false;
    }
    return true;
}
#endif

} // namespace

// Holds the checker against a corpus of real themes, against Qt's own parser where the build
// provides it, and against hand-written tables of positions, messages and verdicts. An error
// stands for a text Qt drops, or one that would crash it; a warning stands for something Qt passes
// over while keeping the rest.
class tst_CQssChecker : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void corpusHasNoFalsePositives_data();
    void corpusHasNoFalsePositives();
    void agreesWithQtOnCorpusMutations_data();
    void agreesWithQtOnCorpusMutations();
    void agreesWithQtOnGeneratedSheets();
    void agreesWithQtOnQuirks_data();
    void agreesWithQtOnQuirks();
    void positions_data();
    void positions();
    void messages_data();
    void messages();
    void gradientThatCrashesQtIsAnError_data();
    void gradientThatCrashesQtIsAnError();
    void hugeAndPathologicalTextsFinish_data();
    void hugeAndPathologicalTextsFinish();
};

void tst_CQssChecker::initTestCase()
{
    // A wrong directory would leave the corpus tests without their rows. Failing here stops the
    // whole run and prints the path that was searched.
    QVERIFY2(corpusFiles().size() >= 10, qPrintable(corpusDir()));
    // Qt's parser warns about each bad hex colour it meets
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
}

void tst_CQssChecker::corpusHasNoFalsePositives_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("expected");

    // genuine mistakes in the themes, each one something Qt ignores
    const QMap<QString, QStringList> known = {
        // a table widget's header is a widget, not a sub-control
        { QStringLiteral("Wanderson-Magalhaes__Modern_GUI_PyDracula_PySide6_or_PyQt6__py_dracula_dark.qss"),
          { QStringLiteral("235:15 warning UnknownSubControl") } },
        // "outline-color: 0em", a length where a colour belongs
        { QStringLiteral("Alexhuszagh__BreezeStyleSheets__stylesheet.qss"),
          { QStringLiteral("1030:20 warning BadColor") } },
        // "color: 000000", the "#" is missing
        { QStringLiteral("GTRONICK__QSS__Aqua.qss"), { QStringLiteral("302:9 warning BadColor") } },
    };
    // A file without an entry in `known` gets an empty list from value(), which means that no
    // finding at all is expected for it.
    for (const QString& file : corpusFiles())
        QTest::newRow(qPrintable(file)) << file << known.value(file);
}

void tst_CQssChecker::corpusHasNoFalsePositives()
{
    QFETCH(QString, file);
    QFETCH(QStringList, expected);
    const QString text = readCorpus(file);
    // An unreadable file arrives as an empty text, which has no findings and would pass for most
    // files.
    QVERIFY(!text.isEmpty());
    QCOMPARE(describe(text), expected);
}

// One row for each file, registered even without the oracle; the test function is what skips.
void tst_CQssChecker::agreesWithQtOnCorpusMutations_data()
{
    QTest::addColumn<QString>("file");
    for (const QString& file : corpusFiles())
        QTest::newRow(qPrintable(file)) << file;
}

void tst_CQssChecker::agreesWithQtOnCorpusMutations()
{
#ifndef STYLEDESK_HAVE_QCSS_ORACLE
    QSKIP("Qt's private style sheet parser is not available");
#else
    QFETCH(QString, file);
    const QString text = readCorpus(file);
    QString why;
    // The unchanged theme goes first, so that a disagreement about it is not blamed on one of the
    // edits below.
    QVERIFY2(agrees(text, &why), qPrintable(why));

    // Seeded from the file name and not from the system's entropy: each file gets its own
    // sequence, and a failing round can be met again.
    QRandomGenerator random(qHash(file));
    // Collects the offsets of a token in the unchanged text. They fit in each round because every
    // round starts from a new copy of that text.
    auto positionsOf = [&text](const QString& what) {
        QVector<int> at;
        for (int i = text.indexOf(what); i >= 0; i = text.indexOf(what, i + 1))
            at << i;
        return at;
    };
    const QVector<int> semicolons = positionsOf(QStringLiteral(";"));
    const QVector<int> braces = positionsOf(QStringLiteral("}"));
    const QVector<int> commentEnds = positionsOf(QStringLiteral("*/"));
    int checked = 0;
    // Forty rounds over five kinds of damage give each kind eight tries. A kind whose token is
    // missing from the file is passed over by `continue`, which leaves the switch and goes on with
    // the next round.
    for (int round = 0; round < 40; ++round) {
        // The list must not be empty, or at() would be called without a valid index; each case
        // tests for that before it picks.
        auto pick = [&random](const QVector<int>& at) { return at.at(int(random.bounded(at.size()))); };
        QString mutated = text;
        QString what;
        switch (round % 5) {
        case 0:
            if (semicolons.isEmpty())
                continue;
            mutated.remove(pick(semicolons), 1);
            what = QStringLiteral("deleted ;");
            break;
        case 1:
            if (braces.isEmpty())
                continue;
            mutated.remove(pick(braces), 1);
            what = QStringLiteral("deleted }");
            break;
        case 2:
            if (commentEnds.isEmpty())
                continue;
            mutated.remove(pick(commentEnds), 2);
            what = QStringLiteral("deleted */");
            break;
        case 3:
            if (braces.isEmpty())
                continue;
            // Goes in front of an existing brace. The first of the two closes the block, and the
            // second one is left over or closes an outer block.
            mutated.insert(pick(braces), QLatin1Char('}'));
            what = QStringLiteral("doubled }");
            break;
        case 4: {
            // a quote before a declaration's end leaves the string open to the end of the line
            if (semicolons.isEmpty())
                continue;
            mutated.insert(pick(semicolons), QLatin1Char('"'));
            what = QStringLiteral("unterminated string");
            break;
        }
        }
        ++checked;
        QVERIFY2(agrees(mutated, &why), qPrintable(what + QLatin1String(": ") + why));
    }
    // A file with none of the three tokens would go through all rounds without a single mutated
    // text being compared.
    QVERIFY(checked > 0);
#endif
}

// Looks for disagreements nobody thought of, by building sheets at random and comparing the
// verdicts. Half of them are nearly right, where one slip decides, and half are loose tokens in
// any order.
void tst_CQssChecker::agreesWithQtOnGeneratedSheets()
{
#ifndef STYLEDESK_HAVE_QCSS_ORACLE
    QSKIP("Qt's private style sheet parser is not available");
#else
    // The order matters at the start: the first four entries are whole selectors, and the
    // well-formed half picks its selectors from just these. New pieces belong further down.
    const QStringList pieces = {
        QStringLiteral("QPushButton"), QStringLiteral("QLabel#name"), QStringLiteral(".QWidget"),
        QStringLiteral("*"), QStringLiteral(":hover"), QStringLiteral("::handle"), QStringLiteral(" > "),
        QStringLiteral(", "), QStringLiteral(" { "), QStringLiteral(" }\n"), QStringLiteral("}"),
        QStringLiteral("{"), QStringLiteral("; "), QStringLiteral(";"), QStringLiteral(": "),
        QStringLiteral("color"), QStringLiteral("background"), QStringLiteral("red"),
        QStringLiteral("#12ab34"), QStringLiteral("#12345g"), QStringLiteral("1px"), QStringLiteral("-2px"),
        QStringLiteral("50%"), QStringLiteral("\"text\""), QStringLiteral("\"open"), QStringLiteral("'x'"),
        QStringLiteral("/* note */"), QStringLiteral("/*"), QStringLiteral("*/"), QStringLiteral("("),
        QStringLiteral(")"), QStringLiteral("rgb(1, 2, 3)"), QStringLiteral("url(:/a.png)"),
        QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue)"),
        QStringLiteral("!important"), QStringLiteral("@media screen"), QStringLiteral("["),
        QStringLiteral("]"), QStringLiteral("[flat=\"true\"]"), QStringLiteral(" "), QStringLiteral("\n"),
        QStringLiteral("qproperty-text"), QStringLiteral(","), QStringLiteral("/"), QStringLiteral("!"),
        QStringLiteral("\u00e9"), QStringLiteral("$"), QStringLiteral("-"), QStringLiteral("+"),
        QStringLiteral("~"), QStringLiteral("="), QStringLiteral("\\"), QStringLiteral("@x"),
        // what Qt's scanner reads its own way
        QStringLiteral("\\7d"), QStringLiteral("\\41"), QStringLiteral("\\\\0"), QStringLiteral("<!--"),
        QStringLiteral("-->"), QStringLiteral("--"), QStringLiteral("\u4e2d"), QStringLiteral("\r\n"),
        QStringLiteral("@import"), QStringLiteral("@page"), QStringLiteral("@charset \"x\";"),
        QStringLiteral("stop:"), QStringLiteral("qlineargradient("), QStringLiteral("^="), QStringLiteral("|"),
    };
    // "colr" is no property, yet a sheet with it is kept by Qt, so it checks that a mere warning
    // is not counted as an error.
    const QStringList properties = { QStringLiteral("color"), QStringLiteral("border"), QStringLiteral("margin"),
                                     QStringLiteral("qproperty-icon"), QStringLiteral("colr") };
    // The string "s;}" contains the two signs that end a declaration and a rule; a reader that
    // does not skip strings would cut the sheet there.
    const QStringList values = { QStringLiteral("red"), QStringLiteral("1px solid #abc"), QStringLiteral("2px 3px"),
                                 QStringLiteral("url(\"a b.png\")"), QStringLiteral("rgba(1, 2, 3, 50%)"),
                                 QStringLiteral("\"s;}\""), QStringLiteral("palette(window)") };
    // A fixed seed makes the same sheets in each run, so a failure can be repeated. Changing the
    // lists above or the order of the draws changes all sheets that follow.
    QRandomGenerator random(20261226);
    QString why;
    int rejected = 0;
    for (int round = 0; round < 6000; ++round) {
        QString text;
        // Even rounds build a sheet and damage it, odd rounds string tokens together, which makes
        // 3000 of each.
        if (round % 2 == 0) {
            // a well-formed sheet, then one random change
            const int rules = 1 + int(random.bounded(4));
            for (int r = 0; r < rules; ++r) {
                text += pieces.at(int(random.bounded(4))) + QStringLiteral(" {\n");
                // bounded(4) yields 0 to 3, so rules with an empty block turn up as well.
                const int decls = int(random.bounded(4));
                for (int d = 0; d < decls; ++d)
                    text += QStringLiteral("    ") + properties.at(int(random.bounded(properties.size())))
                            + QStringLiteral(": ") + values.at(int(random.bounded(values.size())))
                            + QStringLiteral(";\n");
                text += QStringLiteral("}\n");
            }
            // The range includes text.size(), the place behind the last character. A piece can be
            // inserted there but nothing can be removed, so a removal drawn for that place becomes
            // an insertion.
            const int at = int(random.bounded(text.size() + 1));
            if (random.bounded(2) && at < text.size())
                text.remove(at, 1);
            else
                text.insert(at, pieces.at(int(random.bounded(pieces.size()))));
        } else {
            // token soup
            const int count = 1 + int(random.bounded(14));
            for (int p = 0; p < count; ++p)
                text += pieces.at(int(random.bounded(pieces.size())));
        }
        QVERIFY2(agrees(text, &why), qPrintable(why));
        rejected += QCssOracle::keeps(text) ? 0 : 1;
    }
    // both outcomes were exercised
    QVERIFY(rejected > 600);
    // The limits are a tenth and nine tenths of the 6000 rounds. Without them the test would also
    // pass on sheets that nearly all get the same verdict, and would then say little about
    // agreement.
    QVERIFY(rejected < 5400);
#endif
}

// Verdicts of Qt that its grammar alone would not suggest. `qtAccepts` is true when the rules
// survive, even if single declarations are dropped on the way.
void tst_CQssChecker::agreesWithQtOnQuirks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("qtAccepts");

    QTest::newRow("bare declarations") << "color: red; background: blue" << true;
    QTest::newRow("bare declarations, missing ;") << "color: red\nbackground: blue" << false;
    // Scanning ends at the "$", so the surplus "}" behind it is never read. Several rows use such
    // a trailing brace as a probe: the sheet is accepted if the reader stopped before it and
    // rejected if it got there.
    QTest::newRow("a character Qt cannot scan ends the sheet") << "QLabel { color: red; } $ }" << true;
    QTest::newRow("a Latin-1 letter ends the sheet") << "QLabel { color: red; } \u00e9 }" << true;
    // The probe is reached this time: this letter is read as part of a name, so the brace after it
    // counts as surplus.
    QTest::newRow("a CJK letter does not") << "QLabel { color: red; } \u4e2d }" << false;
    QTest::newRow("unclosed comment after the rules loses them") << "QLabel { color: red; }\n/* note" << false;
    // The comment has no end, but the text's last character is "}" and Qt still closes the rule
    // with it. In the row before this one the text ends in a letter, and the rules are lost.
    QTest::newRow("unclosed comment ending in the rule's }") << "QLabel { color: red; /* note }" << true;
    QTest::newRow("unclosed comment inside a rule") << "QLabel { color: red; /* note" << false;
    QTest::newRow("empty value dropped") << "QLabel { color: ; background: red; }" << true;
    QTest::newRow("bad hex colour dropped") << "QLabel { color: #12345g; }" << true;
    QTest::newRow("declaration not starting with a name") << "QLabel { *zoom: 1; }" << false;
    // The missing ";" makes the rule unreadable, and Qt then takes the whole text for bare
    // declarations. That attempt succeeds but holds no rule, so it counts as rejected.
    QTest::newRow("a sheet read as bare declarations loses its rules")
        << "QLabel { color: red background: blue; }" << false;
    QTest::newRow("bare declarations and a rule") << "color: red; QLabel { color: blue; }" << false;
    // 7d is the code of "}", and Qt decodes the escape before it looks for the end of the rule.
    // The doubled backslash is C++ notation for one.
    QTest::newRow("hex escape of a brace") << "QLabel { color: red; \\7d" << true;
    QTest::newRow("hex escape of a control character") << "QLabel { color: red; } \\1 }" << true;
    QTest::newRow("hex escape above U+FFFF stops the scanner") << "QLabel { color: red; } \\41bac }" << true;
    // This row and the next differ in the digits after the escaped backslash: 61 is the code of
    // "a" and 41 that of "A". The first sheet is kept and the second is lost to the brace behind
    // it.
    QTest::newRow("escaped backslash, then a lower-case hex escape") << "QLabel { color: red; } \\\\61 }" << true;
    QTest::newRow("escaped backslash, then an upper-case one") << "QLabel { color: red; } \\\\41 }" << false;
    QTest::newRow("<!-- then a name") << "<!--QLabel { color: red; }" << true;
    QTest::newRow("a name starts with one dash") << "QLabel { margin: --1px; }" << true;
    QTest::newRow("url with a quote") << "QLabel { image: url(a\"b.png); }" << false;
    QTest::newRow("semicolon inside url") << "QLabel { image: url(data:image/png;base64,AA==); }" << true;
    QTest::newRow("unclosed ( across ;") << "QLabel { color: rgb(1, 2, 3; }" << false;
    QTest::newRow("stray )") << "QLabel { color: red); }" << false;
    QTest::newRow("@media block") << "@media screen { QLabel { color: red; } }" << true;
    QTest::newRow("unknown at-rule skipped") << "@font-face { x: y; } QLabel { color: red; }" << true;
    QTest::newRow("CDO and CDC") << "<!-- QLabel { color: red; } -->" << true;
    QTest::newRow("double dash") << "QLabel { margin: --x; }" << true;
    QTest::newRow("attribute selector") << "QPushButton[flat=\"true\"] { color: red; }" << true;
    // An unterminated string ends at the line break, so a "}" on the next line still closes the
    // rule. In the next row the brace is on the same line and becomes part of the string, which
    // leaves the rule open.
    QTest::newRow("unterminated string in a value, } on the next line")
        << "QLabel { qproperty-text: \"abc;\n}" << true;
    QTest::newRow("unterminated string up to the }") << "QLabel { qproperty-text: \"abc; }" << false;
}

void tst_CQssChecker::agreesWithQtOnQuirks()
{
    QFETCH(QString, text);
    QFETCH(bool, qtAccepts);
    const CQssChecker checker(text);
    // The table's verdict is compared with the checker in every build. Where the oracle exists,
    // the table is also compared with Qt, so a row that no longer fits the installed Qt is
    // noticed.
    QCOMPARE(!checker.qtRejects(), qtAccepts);
    QCOMPARE(checker.errorCount() > 0, !qtAccepts);
#ifdef STYLEDESK_HAVE_QCSS_ORACLE
    QCOMPARE(QCssOracle::keeps(text), qtAccepts);
#endif
}

// Lines and columns count from 1. A missing sign is reported right behind the last thing that was
// complete, and a wrong word at its first character.
void tst_CQssChecker::positions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("missing ; at the end of the declaration that lacks it")
        << "QLabel {\n    color: red\n    background: blue;\n}"
        << QStringList{ "2:15 error MissingSemicolon" };
    QTest::newRow("missing ; in bare declarations")
        << "color: red\nbackground: blue" << QStringList{ "1:11 error MissingSemicolon" };
    QTest::newRow("missing } before the next rule")
        << "QLabel {\n    color: red;\nQPushButton {\n    color: blue;\n}"
        << QStringList{ "2:16 error MissingBrace" };
    // One slip may not be reported twice: the missing brace covers the missing semicolon, and its
    // place is the end of the declaration, column 15 and not 16.
    QTest::newRow("missing } and ; before the next rule")
        << "QLabel {\n    color: red\nQPushButton:hover {\n    color: blue;\n}"
        << QStringList{ "2:15 error MissingBrace" };
    QTest::newRow("missing } at the end")
        << "QLabel {\n    color: red;\n" << QStringList{ "2:16 error MissingBrace" };
    QTest::newRow("extra }") << "QLabel {\n    color: red;\n}\n}" << QStringList{ "4:1 error ExtraBrace" };
    // The line break after the last "}" makes the difference: here the rule is lost and the
    // comment is an error. The row further down ends in the brace itself, Qt keeps the rule, and
    // the same comment is just a warning.
    QTest::newRow("unclosed comment")
        << "QLabel {\n    color: red; /* why\n}\n" << QStringList{ "2:17 error UnclosedComment" };
    // the comment's last "{" was taken for a rule's, and the rule before it looked up at -1
    QTest::newRow("unclosed comment ending in { after bare declarations")
        << "color: red; /* note {" << QStringList{ "1:13 error UnclosedComment" };
    QTest::newRow("unclosed comment that Qt still reads the } after")
        << "QLabel {\n    color: red; /* why\n}" << QStringList{ "2:17 warning UnclosedComment" };
    QTest::newRow("unterminated string")
        << "QLabel {\n    qproperty-text: \"abc; }" << QStringList{ "2:21 error UnterminatedString" };
    QTest::newRow("unclosed (")
        << "QLabel {\n    color: rgb(1, 2, 3;\n}" << QStringList{ "2:15 error UnclosedParen" };
    QTest::newRow("stray )") << "QLabel { color: red); }" << QStringList{ "1:20 error StrayParen" };
    QTest::newRow("declaration starting with *") << "QLabel {\n  *zoom: 1;\n}"
        << QStringList{ "2:3 error ExpectedProperty" };
    // After the comma another selector has to follow; the "{" at column 9 is the first thing that
    // cannot be one.
    QTest::newRow("selector Qt cannot read") << "QLabel, {\n  color: red;\n}"
        << QStringList{ "1:9 error Unreadable" };
    QTest::newRow("unknown property") << "QLabel {\n  colr: red;\n}"
        << QStringList{ "2:3 warning UnknownProperty" };
    QTest::newRow("unknown pseudo-state") << "QPushButton:hovr { color: red; }"
        << QStringList{ "1:13 warning UnknownPseudoState" };
    QTest::newRow("unknown sub-control") << "QComboBox::drop-dwn { width: 10px; }"
        << QStringList{ "1:12 warning UnknownSubControl" };
    // The "!" is no part of the name, so the finding starts one column further than without it, at
    // 14.
    QTest::newRow("negated pseudo-state") << "QPushButton:!hovr { color: red; }"
        << QStringList{ "1:14 warning UnknownPseudoState" };
    // Qt drops this declaration and keeps the rest of the rule, hence a warning and not an error.
    QTest::newRow("declaration without colon") << "QLabel {\n  color red;\n}"
        << QStringList{ "2:3 warning MissingColon" };
    QTest::newRow("bad colour name") << "QLabel { color: rde; }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("bad hex colour") << "QLabel { color: #12345g; }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("rgb with two values") << "QLabel { color: rgb(1, 2); }" << QStringList{ "1:17 warning BadColor" };
    // colours are read by CQssColor, as the swatches read them, and as Qt does
    QTest::newRow("rgb in capitals, which Qt does not read")
        << "QLabel { color: RGB(1, 2, 3); }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("rgb out of range") << "QLabel { color: rgb(300, 0, 0); }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("hue out of range") << "QLabel { color: hsv(360, 0, 0); }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("#argb, which Qt does not read") << "QLabel { color: #8f00; }" << QStringList{ "1:17 warning BadColor" };
    QTest::newRow("colour notations Qt reads") << "QLabel { color: rgb(1/2/3); color: rgba(1, 2, 3, 0.5);"
        " color: hsla(1, 2, 3, 50%); color: #80ff0000; color: DarkSlateGray; }" << QStringList{};
    // The finding starts at the number, column 18, and not at the unit, because "1xp" is one token
    // to the reader.
    QTest::newRow("unit typo") << "QLabel { margin: 1xp; }" << QStringList{ "1:18 warning BadUnit" };
    // "e2" belongs to the number; a check that takes all letters after digits for a unit would
    // complain here.
    QTest::newRow("an exponent is no unit") << "QLabel { min-width: 1e2; }" << QStringList{};
    QTest::newRow("misspelled gradient")
        << "QLabel { background: qlineargradiant(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:1 blue); }"
        << QStringList{ "1:22 warning UnknownFunction" };
    // Counted: the arguments start at column 38 and the four before "stp" take six columns each,
    // which gives 62.
    QTest::newRow("unknown gradient key")
        << "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stp:0 red, stop:1 blue); }"
        << QStringList{ "1:62 warning UnknownGradientKey" };
    // The value is marked and not its key: "radius:" takes columns 54 to 60, so the finding is at
    // 61. The next row shows that -0 is not negative.
    QTest::newRow("negative radius")
        << "QLabel { background: qradialgradient(cx:0.5, cy:0.5, radius:-0.5, fx:0.9, fy:0.9, stop:0 red, stop:1 blue); }"
        << QStringList{ "1:61 warning NegativeRadius" };
    QTest::newRow("radius of minus zero")
        << "QLabel { background: qradialgradient(cx:0.5, cy:0.5, radius:-0, fx:0.5, fy:0.5, stop:0 red, stop:1 blue); }"
        << QStringList{};
    QTest::newRow("bad stop colour")
        << "QLabel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rde, stop:1 blue); }"
        << QStringList{ "1:69 warning BadColor" };
    QTest::newRow("border shorthand with a bad colour") << "QLabel { border: 1px solid rde; }"
        << QStringList{ "1:28 warning BadColor" };
    // Names that exist in Qt but not in CSS, with negated and chained pseudo-states among them.
    // The empty list is the point: a valid name missing from the checker's tables would show up
    // here.
    QTest::newRow("valid Qt-only names")
        << "QTreeView::branch:has-children:!has-siblings:closed { image: url(a.png); }\n"
           "QSpinBox:up-button, QPushButton::hover { qproperty-iconSize: 16px; icon-size: 16px;"
           " titlebar-close-icon: url(x.png); gridline-color: palette(mid); alignment: left;"
           " color: rgba(1, 2, 3, 50%); -qt-background-role: window; }"
        << QStringList{};
    QTest::newRow("tab counts one column") << "QLabel {\n\tcolor: rde;\n}"
        << QStringList{ "2:9 warning BadColor" };
    // Each kind of problem comes from a different part of the sheet; the list must still follow
    // the text from top to bottom.
    QTest::newRow("several findings in text order")
        << "QLabel:hovr {\n  colr: red;\n  margin: 2xp\n}"
        << QStringList{ "1:8 warning UnknownPseudoState", "2:3 warning UnknownProperty",
                        "3:11 warning BadUnit" };
}

void tst_CQssChecker::positions()
{
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    QCOMPARE(describe(text), expected);
}

// Both languages are tested with the same sheet, so the name and the suggestion must be equal in
// both. The Chinese literals reach QString as UTF-8, so the file has to stay in that encoding.
void tst_CQssChecker::messages_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");

    QTest::newRow("pseudo-state") << "QPushButton:hovr { color: red; }"
        << "unknown pseudo-state 'hovr' (did you mean hover?)" << "未知伪状态 'hovr'（是否应为 hover？）";
    QTest::newRow("sub-control") << "QComboBox::drop-dwn { width: 1px; }"
        << "unknown sub-control 'drop-dwn' (did you mean drop-down?)"
        << "未知子控件 'drop-dwn'（是否应为 drop-down？）";
    QTest::newRow("property") << "QLabel { backgrond-color: red; }"
        << "unknown property 'backgrond-color' (did you mean background-color?)"
        << "未知属性 'backgrond-color'（是否应为 background-color？）";
    QTest::newRow("style hint") << "QLabel { icon-sise: 1px; }"
        << "unknown property 'icon-sise' (did you mean icon-size?)"
        << "未知属性 'icon-sise'（是否应为 icon-size？）";
    QTest::newRow("colour") << "QLabel { color: rde; }" << "'rde' is not a colour (did you mean red?)"
        << "'rde' 不是有效的颜色（是否应为 red？）";
    QTest::newRow("unit") << "QLabel { margin: 1xp; }" << "unknown unit in '1xp' (did you mean px?)"
        << "'1xp' 的单位无效（是否应为 px？）";
    QTest::newRow("gradient function") << "QLabel { background: qlineargradiant(x1:0, stop:0 red, stop:1 blue); }"
        << "unknown function 'qlineargradiant' (did you mean qlineargradient?)"
        << "未知函数 'qlineargradiant'（是否应为 qlineargradient？）";
    QTest::newRow("gradient key") << "QLabel { background: qlineargradient(x1:0, stp:0 red, stop:1 blue); }"
        << "unknown gradient key 'stp' (did you mean stop?)" << "未知渐变参数 'stp'（是否应为 stop？）";
    QTest::newRow("missing brace names the line") << "QLabel {\n color: red;\n"
        << "missing '}' to close the '{' on line 1" << "缺少 '}'：第 1 行的 '{' 未闭合";
    // No known property is close enough to this name, and then the whole bracket with the
    // suggestion is left out.
    QTest::newRow("no suggestion for a far name") << "QLabel { zzzzzz: 1; }" << "unknown property 'zzzzzz'"
        << "未知属性 'zzzzzz'";
}

void tst_CQssChecker::messages()
{
    QFETCH(QString, text);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    const QVector<CQssFinding> findings = CQssChecker::check(text);
    // The sheets are built to give a single finding. The comparison also protects first() below,
    // which must not be called on an empty list; a failed QCOMPARE leaves the function.
    QCOMPARE(findings.size(), 1);
    QCOMPARE(findings.first().message(CQssFinding::English), english);
    QCOMPARE(findings.first().message(CQssFinding::Chinese), chinese);
}

void tst_CQssChecker::gradientThatCrashesQtIsAnError_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // This head is 42 characters long, so the first argument stands at column 43. With "x1:0, " in
    // front of it, the next key is at 49.
    const QString head = QStringLiteral("QPushButton { background: qlineargradient(");
    QTest::newRow("reproducer")
        << "QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:); }"
        << "1:79 error GradientKeyWithoutValue";
    QTest::newRow("x2:)") << head + "x1:0, x2:); }" << "1:49 error GradientKeyWithoutValue";
    // A stop with a position but no colour has its own message, because a value is there and the
    // colour is what is missing. The finding is placed at the key.
    QTest::newRow("stop:0)") << head + "stop:0); }" << "1:43 error GradientStopWithoutColor";
    QTest::newRow("stop:1 with space)") << head + "x1:0, stop:1 ); }" << "1:49 error GradientStopWithoutColor";
    // A comment between the key and the ")" is no value, so the key still counts as empty.
    QTest::newRow("key then comment") << head + "x1: /* c */); }" << "1:43 error GradientKeyWithoutValue";
    // The text a user has after typing "cx:" in the editor, where "(" brings its ")" along. It
    // occurs in normal typing and not just in damaged files.
    QTest::newRow("typing: the ( closed itself") << "qradialgradient(cx:)" << "1:17 error GradientKeyWithoutValue";
    QTest::newRow("bare declaration, conical") << "background: qconicalgradient(cx:0.5, cy:0.5, angle:)"
        << "1:46 error GradientKeyWithoutValue";
    QTest::newRow("complete gradient is fine") << head + "x1:0, stop:0 red, stop:1 blue); }" << QString();
    QTest::newRow("trailing comma is fine") << head + "x1:0, stop:0 red,); }" << QString();
    // The crash needs the closing parenthesis directly after the key. Here the text ends first, so
    // other findings may come up but not this one.
    QTest::newRow("no closing ) is no crash") << "QPushButton { background: qlineargradient(x1:" << QString();
    QTest::newRow("not a gradient") << "QPushButton { background: rgb(x1:); }" << QString();
    // The second 0 ends the reading of the arguments, so the empty "y1:" is never looked at and
    // cannot do harm.
    QTest::newRow("the reader stops before the key")
        << head + "x1:0 0 y1:); }" << QString();
}

void tst_CQssChecker::gradientThatCrashesQtIsAnError()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    const CQssChecker checker(text);
    QCOMPARE(checker.crashesQt(), !expected.isEmpty());
    // The same question is put to the reader directly, as agrees() does without building a
    // checker. Both ways must give the same answer for a text.
    QCOMPARE(CQssQtReader::crashes(text), !expected.isEmpty());
    // Keeps the entries with "Gradient" in their name; a broken sheet may well have other
    // findings, and they are not the subject here.
    const QStringList found = describe(text).filter(QStringLiteral("Gradient"));
    // An empty `expected` stands for no finding, so it is compared as an empty list and not as a
    // list with one empty string.
    QCOMPARE(found, expected.isEmpty() ? QStringList() : QStringList{ expected });
}

void tst_CQssChecker::hugeAndPathologicalTextsFinish_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("warnings");

    // shapes that make a naive reader quadratic (Qt's own looks for the end
    // of a rule again after each broken declaration) or recurse deeply
    QTest::newRow("a rule of 100000 declarations without colon")
        << QStringLiteral("QLabel {\n") + QStringLiteral("    color red;\n").repeated(100000) + QStringLiteral("}\n")
        << 0 << 100000;
    // However deep the nesting, one finding is expected as the least; a reader that calls itself
    // for each level risks running out of stack.
    QTest::newRow("50000 nested unclosed gradients") << QStringLiteral("qlineargradient(").repeated(50000)
        << 1 << 0;
    QTest::newRow("50000 nested closed gradients")
        << QStringLiteral("background: ") + QStringLiteral("qlineargradient(").repeated(50000)
               + QStringLiteral(")").repeated(50000)
        << 0 << 0;
    QTest::newRow("a million (") << QStringLiteral("(").repeated(1000000) << 1 << 0;
    // Four hundred thousand braces that belong to no selector. The test asks for more than one
    // error here and not for the exact number.
    QTest::newRow("200000 { then 200000 }")
        << QStringLiteral("{").repeated(200000) + QStringLiteral("}").repeated(200000) << 400000 << 0;
    // Qt drops the declaration and reads on; "b" is no property
    QTest::newRow("a million dashes") << QStringLiteral("a { b: ") + QStringLiteral("-").repeated(1000000) + "; }"
        << 0 << 1;
}

// No time is measured. A reader that has become quadratic shows up as a run that does not end, and
// one that recurses too deeply as a crash of the test program.
void tst_CQssChecker::hugeAndPathologicalTextsFinish()
{
    QFETCH(QString, text);
    QFETCH(int, errors);
    QFETCH(int, warnings);
    const CQssChecker checker(text);
    // `errors` is used as a scale and not as a count: 0 means none, 1 at least one, and a larger
    // number more than one. This leaves the checker free in how it reports repeated errors.
    QCOMPARE(checker.errorCount() > 0, errors > 0);
    if (errors > 1)
        QVERIFY(checker.errorCount() > 1);
    // Warnings are compared exactly, so each of the 100000 declarations without a colon must be
    // reported once.
    QCOMPARE(checker.warningCount(), warnings);
    // the preview's gate answers as fast
    QCOMPARE(CQssQtReader::crashes(text), false);
}

// The checker works on plain text, so a QCoreApplication is enough and the tests run without a
// display.
QTEST_GUILESS_MAIN(tst_CQssChecker)
#include "tst_cqsschecker.moc"
