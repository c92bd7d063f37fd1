// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "CQssTextContext.h"

// In the text column "|" marks the character asked about (the one after it).
class tst_CQssTextContext : public QObject
{
    Q_OBJECT

private slots:
    void kindAt_data();
    void kindAt();
};

// Kind travels through a QVariant in the data table, so it has to be declared to the meta-type
// system before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(CQssTextContext::Kind)

void tst_CQssTextContext::kindAt_data()
{
    QTest::addColumn<QString>("text");
    // True when the line above left a comment open, so the text starts inside it.
    QTest::addColumn<bool>("beginsInComment");
    QTest::addColumn<CQssTextContext::Kind>("kind");

    QTest::newRow("code") << "color:| red;" << false << CQssTextContext::Code;
    QTest::newRow("slash in code") << "a |/ b" << false << CQssTextContext::Code;
    QTest::newRow("comment opener") << "a |/* x */" << false << CQssTextContext::Comment;
    QTest::newRow("comment body") << "/* |x */" << false << CQssTextContext::Comment;
    QTest::newRow("after a comment") << "/* x */|a" << false << CQssTextContext::Code;
    QTest::newRow("line begun in a comment") << "x |*/ a" << true << CQssTextContext::Comment;
    QTest::newRow("after the comment begun above") << "x */ |a" << true << CQssTextContext::Code;
    QTest::newRow("opening quote") << "a: |\"b\";" << false << CQssTextContext::StringOpening;
    QTest::newRow("inside a string") << "a: \"|b\";" << false << CQssTextContext::String;
    QTest::newRow("closing quote") << "a: \"b|\";" << false << CQssTextContext::String;
    // The text is "a\"b" with its outer quotes, and offset 3 is the quote after the backslash,
    // which must not end the string.
    QTest::newRow("escaped quote") << "\"a\\|\"b\"" << false << CQssTextContext::String;
    QTest::newRow("unterminated string") << "\"ab |(" << false << CQssTextContext::String;
    QTest::newRow("single quotes") << "'a|\"'" << false << CQssTextContext::String;
    QTest::newRow("comment opener in a string") << "\"|/*\"" << false << CQssTextContext::String;
    QTest::newRow("url paren") << "url|(a.png)" << false << CQssTextContext::UrlOpening;
    QTest::newRow("unquoted url") << "url(http:|//x)" << false << CQssTextContext::Url;
    QTest::newRow("quote in an unquoted url") << "url(a|\")" << false << CQssTextContext::Url;
    // The blank after the paren is skipped: the quote at offset 5 still opens a string, whereas a
    // quote after other url text, as in the row for url(a"), does not.
    QTest::newRow("quoted url opening quote") << "url( |\"a\")" << false << CQssTextContext::StringOpening;
    QTest::newRow("quoted url body") << "url(\"file:/|/x\")" << false << CQssTextContext::String;
    QTest::newRow("quoted url closing paren") << "url(\"a\"|)" << false << CQssTextContext::Url;
    QTest::newRow("unclosed url") << "url(\"|a" << false << CQssTextContext::String;
    QTest::newRow("word ending in url is no url") << "myurl|(x)" << false << CQssTextContext::Code;
    // The offset is 2, equal to the length, so there is no character there and the answer must
    // still be Code.
    QTest::newRow("past the end") << "ab|" << false << CQssTextContext::Code;
}

void tst_CQssTextContext::kindAt()
{
    QFETCH(QString, text);
    QFETCH(bool, beginsInComment);
    QFETCH(CQssTextContext::Kind, kind);
    // The marker's index becomes the offset once the marker is removed, so each row needs a
    // marker, and the first one counts.
    const int offset = text.indexOf(QLatin1Char('|'));
    text.remove(offset, 1);
    QCOMPARE(CQssTextContext::kindAt(text, offset,
                                     beginsInComment ? CQssTokenizer::InComment : CQssTokenizer::Normal),
             kind);
}

// The checks work on plain strings, so no application object is created.
QTEST_APPLESS_MAIN(tst_CQssTextContext)
#include "tst_cqsstextcontext.moc"
