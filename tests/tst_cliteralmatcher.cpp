// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CLiteralMatcher.h"

#include <QRegExp>
#include <QtTest>

using Occurrence = QPair<int, int>; // pattern index, start

// Covers the search for many fixed strings at once, and the two static helpers that find out which
// fixed strings a regular expression stands for or cannot match without. The helpers' answers are
// held against what QRegExp really matches.
class tst_CLiteralMatcher : public QObject
{
    Q_OBJECT

private slots:
    void reportsEveryOccurrenceByEndPosition();
    void nonAsciiAndSharedTexts();
    void literalsOf_data();
    void literalsOf();
    void requiredLiteral_data();
    void requiredLiteral();
};

void tst_CLiteralMatcher::reportsEveryOccurrenceByEndPosition()
{
    CLiteralMatcher matcher;
    QCOMPARE(matcher.addPattern(QStringLiteral("he")), 0);
    QCOMPARE(matcher.addPattern(QStringLiteral("she")), 1);
    QCOMPARE(matcher.addPattern(QStringLiteral("hers")), 2);
    QCOMPARE(matcher.addPattern(QStringLiteral("his")), 3);
    // An empty pattern is refused and uses up no index, so "aa" still gets 4.
    QCOMPARE(matcher.addPattern(QString()), -1);
    QCOMPARE(matcher.addPattern(QStringLiteral("aa")), 4);
    matcher.build();

    // "she" covers positions 1 to 3 and "he" 2 to 3, so both end at 3 and "she" is reported first.
    // "aaa" begins at 12 and gives "aa" at 12 and at 13.
    const QString text = QStringLiteral("ushers ahis aaa");
    QVector<Occurrence> found;
    matcher.scan(text.constData(), text.size(), [&](int id, int start) { found << Occurrence(id, start); });

    // longer matches first at one end position; overlapping ones all reported
    const QVector<Occurrence> expected{{1, 1}, {0, 2}, {2, 2}, {3, 8}, {4, 12}, {4, 13}};
    QCOMPARE(found, expected);
}

void tst_CLiteralMatcher::nonAsciiAndSharedTexts()
{
    CLiteralMatcher matcher;
    const QString smile = QString::fromUtf8("\xf0\x9f\x98\x80");
    matcher.addPattern(QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87"));
    matcher.addPattern(smile + QStringLiteral("x"));
    matcher.addPattern(QStringLiteral("x"));
    matcher.addPattern(QStringLiteral("x")); // one text, two patterns
    matcher.build();

    const QString text = QString::fromUtf8("a\xe4\xb8\xad\xe6\x96\x87") + smile + QStringLiteral("x");
    QVector<Occurrence> found;
    matcher.scan(text.constData(), text.size(), [&](int id, int start) { found << Occurrence(id, start); });
    // Starts count QChars, not characters: the four-byte UTF-8 sequence becomes a surrogate pair
    // at 3 and 4, which puts "x" at 5. Both patterns with the text "x" are reported there, in the
    // order they were added.
    QCOMPARE(found, (QVector<Occurrence>{{0, 1}, {1, 3}, {2, 5}, {3, 5}}));

    // With no patterns added, build() and scan() must still work and never call back.
    CLiteralMatcher empty;
    empty.build();
    empty.scan(text.constData(), text.size(), [](int, int) { QFAIL("nothing to find"); });
}

void tst_CLiteralMatcher::literalsOf_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected"); // empty: not a set of fixed strings

    QTest::newRow("word") << "top" << QStringList{"top"};
    QTest::newRow("escaped star") << "\\*" << QStringList{"*"};
    QTest::newRow("escaped hyphen") << "\\-" << QStringList{"-"};
    QTest::newRow("pseudo-state") << ":has-children" << QStringList{":has-children"};
    QTest::newRow("font with spaces") << "DejaVu Sans Mono" << QStringList{"DejaVu Sans Mono"};
    QTest::newRow("digit class") << "[0-9]" << QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    // The four members of the class are each joined with "em", in the order the class lists them.
    QTest::newRow("class then text") << "[0-2 ]em" << QStringList{"0em", "1em", "2em", " em"};
    QTest::newRow("repeated class member") << "[aa]" << QStringList{"a"};
    QTest::newRow("greedy group") << "rgb(.*)\\b" << QStringList();
    QTest::newRow("counted class") << "#[0-9A-Fa-f]{6}" << QStringList();
    // Three digit classes would give 1000 strings, which is over the limit; the ten of a single
    // class are accepted.
    QTest::newRow("too many strings") << "[0-9][0-9][0-9]" << QStringList();
    QTest::newRow("negated class") << "[^a]" << QStringList();
    QTest::newRow("hyphen at class end") << "[a-]" << QStringList();
    QTest::newRow("quantifier") << "a*" << QStringList();
    QTest::newRow("optional") << "ab?" << QStringList();
    QTest::newRow("alternative") << "x|y" << QStringList();
    QTest::newRow("dot") << "Dot.Font" << QStringList();
    // An escaped punctuation mark stands for itself, but an escaped letter has a meaning of its
    // own, so the pattern is refused.
    QTest::newRow("letter escape") << "\\bword" << QStringList();
    QTest::newRow("trailing backslash") << "abc\\" << QStringList();
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("anchors") << "^start" << QStringList();
}

void tst_CLiteralMatcher::literalsOf()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);

    QStringList set;
    const bool literal = CLiteralMatcher::literalsOf(pattern, &set);
    // An empty expected list stands for a return value of false.
    QCOMPARE(literal, !expected.isEmpty());
    if (!literal)
        return;
    QCOMPARE(set, expected);
    // QRegExp agrees: each string matches whole
    const QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    // This shows that each listed string matches, not that the list is complete; the comparison
    // above covers that.
    for (const QString &s : qAsConst(set))
        QVERIFY2(rx.exactMatch(s), qPrintable(s));
}

void tst_CLiteralMatcher::requiredLiteral_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<QString>("sample"); // a text QRegExp matches

    QTest::newRow("function") << "rgb(.*)\\b" << "rgb" << true << "color: rgb(1, 2, 3);";
    QTest::newRow("leading space") << " hsv(.*)\\b" << " hsv" << true << "a hsv(1)";
    QTest::newRow("attribute selector") << "\\[.*\\]" << "[" << true << "QLabel[x=\"1\"]";
    QTest::newRow("hex colour") << "#[0-9A-Fa-f]{6}" << "#" << true << "#a0B1c2";
    QTest::newRow("line comment") << "//[^\n]*" << "//" << true << "a // b";
    QTest::newRow("quotation") << "\".*\"" << "\"" << true << "say \"hi\"";
    // The class takes one character before "em", so the match "2em" contains the literal but does
    // not start with it.
    QTest::newRow("text after a class") << "[0-9 ]em" << "em" << false << "2em";
    // The "?" makes "b" optional, so "b" must not become part of the literal; the sample "ac"
    // matches without it.
    QTest::newRow("optional last character") << "ab?c" << "a" << true << "ac";
    QTest::newRow("counted last character") << "xa{2}" << "x" << true << "xaa";
    // The boundary has no width, yet the literal is not reported as standing at the start. The
    // lookahead row expects the same.
    QTest::newRow("word boundary first") << "\\bfoo" << "foo" << false << "a foo";
    QTest::newRow("lookahead first") << "(?=q)quit" << "quit" << false << "quit";
    // Neither branch is needed for a match, so there is no required text.
    QTest::newRow("alternative") << "ab|cd" << "" << false << "cd";
    QTest::newRow("only quantified") << "a*" << "" << false << "";
    QTest::newRow("back reference") << "(a)\\1" << "" << false << "aa";
    QTest::newRow("code escape") << "\\x41BC" << "" << false << "ABC";
    // The null sample skips the QRegExp check for this row.
    QTest::newRow("unbalanced group") << "Foo (Bold" << "" << false << QString();
    QTest::newRow("escaped punctuation") << "C\\+\\+" << "C++" << true << "C++";
}

void tst_CLiteralMatcher::requiredLiteral()
{
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    QFETCH(bool, atStart);
    QFETCH(QString, sample);

    // Starting from the opposite value makes the test fail if requiredLiteral() leaves the flag
    // unset.
    bool start = !atStart;
    QCOMPARE(CLiteralMatcher::requiredLiteral(pattern, &start), expected);
    QCOMPARE(start, atStart);

    QRegExp rx(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (sample.isNull() || expected.isEmpty())
        return;
    const int at = rx.indexIn(sample);
    QVERIFY(at >= 0);
    // In "color: rgb(1, 2, 3);" the match starts at 7 and is "rgb(1, 2, 3", which begins with the
    // literal "rgb". Only the matched part is looked at, not the whole sample.
    const QString match = sample.mid(at, rx.matchedLength());
    QVERIFY2(atStart ? match.startsWith(expected) : match.contains(expected), qPrintable(match));
}

QTEST_MAIN(tst_CLiteralMatcher)
#include "tst_cliteralmatcher.moc"
