// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "CQssDeclarationPlacer.h"

// "|" in "before" is the caret; in "after" it follows the new declaration "x:1;".
class tst_CQssDeclarationPlacer : public QObject
{
    Q_OBJECT

private slots:
    void place_data();
    void place();
    void declarationAt_data();
    void declarationAt();
};

// Each "before" holds one caret mark. "selector" matters only if the text has neither a rule nor
// bare declarations to join, so most rows leave it empty.
void tst_CQssDeclarationPlacer::place_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("selector");
    QTest::addColumn<QString>("after");

    // Shared by the rows that put the caret at different spots in or after this one rule: all must
    // end in the same text.
    const QString rule = QStringLiteral("QLabel{\n    border:1px solid red;\n}");
    const QString ruleAfter = QStringLiteral("QLabel{\n    border:1px solid red;\n    x:1;|\n}");

    QTest::newRow("inside a property name") << "QLabel{\n    bor|der:1px solid red;\n}" << "" << ruleAfter;
    QTest::newRow("inside a value") << "QLabel{\n    border:1|px solid red;\n}" << "" << ruleAfter;
    QTest::newRow("before the semicolon") << "QLabel{\n    border:1px solid red|;\n}" << "" << ruleAfter;
    QTest::newRow("right after the closing brace") << rule + "|" << "" << ruleAfter;
    QTest::newRow("on a line after the last rule") << rule + "\n\n|" << "" << ruleAfter + "\n\n";
    QTest::newRow("in the selector: the rule before")
        << "A{\n    a:1;\n}\nB|{\n    b:2;\n}" << "" << "A{\n    a:1;\n    x:1;|\n}\nB{\n    b:2;\n}";
    QTest::newRow("between rules: the rule before")
        << "A{\n    a:1;\n}\n|\nB{\n    b:2;\n}" << "" << "A{\n    a:1;\n    x:1;|\n}\n\nB{\n    b:2;\n}";
    QTest::newRow("before every rule: the first rule")
        << "/* th|eme */\nA{\n    a:1;\n}\nB{}" << "" << "/* theme */\nA{\n    a:1;\n    x:1;|\n}\nB{}";
    QTest::newRow("in a comment in a body: after it")
        << "A{\n    /* n|ote */\n}" << "" << "A{\n    /* note */\n    x:1;|\n}";
    // A brace or semicolon inside quotes ends neither the rule nor the declaration.
    QTest::newRow("in a string value: after the declaration")
        << "A{\n    qproperty-text: \"a}b|;\";\n}" << "" << "A{\n    qproperty-text: \"a}b;\";\n    x:1;|\n}";
    QTest::newRow("in a url with a semicolon")
        << "A{\n    image: url(data:a;b|ase64);\n}" << "" << "A{\n    image: url(data:a;base64);\n    x:1;|\n}";
    QTest::newRow("a comment after the declaration stays with it")
        << "A{\n    co|lor: red; /* main */\n}" << "" << "A{\n    color: red; /* main */\n    x:1;|\n}";
    // The new declaration goes right behind a:1, and b:2 is left to follow it on the new line.
    QTest::newRow("another declaration on the line")
        << "A{ a:|1; b:2; }" << "" << "A{ a:1;\n    x:1;| b:2; }";
    // The missing semicolon has to be supplied ahead of the new text, otherwise x:1 would become
    // part of the value of color.
    QTest::newRow("declaration without semicolon gets one")
        << "A{ color: r|ed }" << "" << "A{ color: red;\n    x:1;| }";
    // The semicolon lands directly behind "red", not at the caret, and the space that stood before
    // the caret ends up after the new declaration.
    QTest::newRow("caret after a declaration without semicolon")
        << "A{ color: red |}" << "" << "A{ color: red;\n    x:1;| }";
    QTest::newRow("escaped brace in the selector")
        << "QLabel#a\\}b{color:red}|" << "" << "QLabel#a\\}b{color:red;\n    x:1;|}";
    // The indentation already on the line is used as it is, so nothing is added around the
    // declaration.
    QTest::newRow("free line in a body: in place") << "A{\n    a:1;\n    |\n}" << "" << "A{\n    a:1;\n    x:1;|\n}";
    QTest::newRow("caret at a declaration's start: the line before it")
        << "A{\n    |a:1;\n}" << "" << "A{\n    x:1;|\n    a:1;\n}";
    // The new line keeps the two spaces left of the caret, while a:1 still has its full four.
    QTest::newRow("caret in the indentation: the line before it")
        << "A{\n  |  a:1;\n}" << "" << "A{\n  x:1;|\n    a:1;\n}";
    QTest::newRow("empty rule with a blank line") << "QLabel{\n    \n}\n|" << "" << "QLabel{\n    x:1;|\n}\n";
    QTest::newRow("empty rule on one line") << "QLabel{}|" << "" << "QLabel{\n    x:1;|}";
    QTest::newRow("rule ending in a comment")
        << "A{\n    a:1;\n    /* end */\n}|" << "" << "A{\n    a:1;\n    /* end */\n    x:1;|\n}";
    // The indentation follows the neighbouring declaration, eight spaces here, not a fixed four.
    QTest::newRow("rule in @media")
        << "@media screen {\n    QLabel {\n        color: red;\n    }\n}\n|" << ""
        << "@media screen {\n    QLabel {\n        color: red;\n        x:1;|\n    }\n}\n";
    // The block of @media holds rules, not declarations, so the text has to go into the rule
    // inside it.
    QTest::newRow("@media body outside its rules")
        << "@media screen {|\n    QLabel {\n        color: red;\n    }\n}" << ""
        << "@media screen {\n    QLabel {\n        color: red;\n        x:1;|\n    }\n}";
    // The end of the text serves as the end of the body, and no closing brace is added.
    QTest::newRow("unclosed rule") << "A{\n    a:1;|" << "" << "A{\n    a:1;\n    x:1;|";
    QTest::newRow("no rule: a new one") << "|" << "QLabel" << "QLabel{\n    x:1;|\n}";
    QTest::newRow("no rule, a comment: a new one after it")
        << "/* c| */" << "QLabel" << "/* c */\nQLabel{\n    x:1;|\n}";
    // An unclosed comment runs to the end of the text and would swallow anything put after it.
    QTest::newRow("no rule, an unclosed comment: a new one before it")
        << "/* c|" << "QLabel" << "QLabel{\n    x:1;|\n}\n/* c";
    QTest::newRow("no rule, an @import: a new one after it")
        << "@import url(a.qss);|" << "QLabel" << "@import url(a.qss);\nQLabel{\n    x:1;|\n}";
    // Without braces the text itself is treated as a body, so the selector is ignored and no rule
    // is created.
    QTest::newRow("bare declarations: among them") << "color: red;|" << "QLabel" << "color: red;\n    x:1;|";
    QTest::newRow("bare declaration, caret inside") << "col|or: red" << "QLabel" << "color: red;\n    x:1;|";
    QTest::newRow("no rule and no selector: bare") << "|" << "" << "x:1;|";
}

void tst_CQssDeclarationPlacer::place()
{
    QFETCH(QString, before);
    QFETCH(QString, selector);
    QFETCH(QString, after);

    const int caret = before.indexOf(QLatin1Char('|'));
    // With the mark gone, the same index is the caret's offset in the clean text, which is what
    // place() is given.
    before.remove(caret, 1);
    const CQssDeclarationPlacer::Placement p = CQssDeclarationPlacer::place(before, caret, selector);
    QString result = before;
    // position counts in the text without the caret. The new mark sits between the declaration and
    // p.after, so a row also fails if whitespace is put on the wrong side of the caret.
    result.insert(p.position, p.before + QStringLiteral("x:1;|") + p.after);
    QCOMPARE(result, after);
}

// An empty "declaration" means that none is expected at the caret.
void tst_CQssDeclarationPlacer::declarationAt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("declaration");

    QTest::newRow("in the property") << "A{ co|lor: red; b: 1; }" << "color: red;";
    QTest::newRow("at its start") << "A{ |color: red; }" << "color: red;";
    // The end counts as inside: a caret directly behind the semicolon still belongs to the
    // declaration.
    QTest::newRow("right after its semicolon") << "A{ color: red;| }" << "color: red;";
    // The range stops at the last character of the value, without the space before the brace.
    QTest::newRow("without semicolon") << "A{ b: 1; font: bold 1|2pt }" << "font: bold 12pt";
    // Unlike place(), this does not fall back to a nearby rule.
    QTest::newRow("between rules: none") << "A{ a: 1; }|B{ b: 2; }" << "";
    // The colon of a pseudo state must not be taken for the one between property and value.
    QTest::newRow("in a selector: none") << "A:ho|ver{ a: 1; }" << "";
    QTest::newRow("in a comment between declarations: none") << "A{ a: 1; /* | */ b: 2; }" << "";
    QTest::newRow("bare declaration") << "color: #fff|;" << "color: #fff;";
}

void tst_CQssDeclarationPlacer::declarationAt()
{
    QFETCH(QString, text);
    QFETCH(QString, declaration);

    const int caret = text.indexOf(QLatin1Char('|'));
    text.remove(caret, 1);
    const CQssDeclarationPlacer::Declaration d = CQssDeclarationPlacer::declarationAt(text, caret);
    // start and end are offsets into the whole text, with end one past the last character,
    // semicolon included if there is one.
    QCOMPARE(d.isValid() ? text.mid(d.start, d.end - d.start) : QString(), declaration);
    // colon is an offset into the whole text too, not relative to start.
    if (d.isValid())
        QCOMPARE(text.at(d.colon), QLatin1Char(':'));
}

// Only strings are handled here, so no application object is created.
QTEST_APPLESS_MAIN(tst_CQssDeclarationPlacer)
#include "tst_cqssdeclarationplacer.moc"
