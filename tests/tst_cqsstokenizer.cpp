// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssTokenizer.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QtTest>

namespace {

// "Type'text'" per token, trivia left out unless asked for
QString describe(const QString& text, bool withTrivia = false,
                 CQssTokenizer::State initial = CQssTokenizer::Normal)
{
    // Builds the text that the table tests compare with their expected column. A null end-state
    // pointer is left to the default, so a caller who needs the state after the last token has to
    // call tokenize itself, as lineStates() does.
    QStringList out;
    for (const CQssToken& t : CQssTokenizer::tokenize(text, initial)) {
        // Only whitespace is dropped. Comments stay in the result, so the rows can check where a
        // comment starts and ends.
        if (!withTrivia && t.type == CQssToken::Whitespace)
            continue;
        // The mark after the closing quote shows a token that ran out before its end. The text
        // "abc with no second quote, followed by a line break, comes out as String'"abc'! in a
        // row.
        out << QString::fromLatin1(CQssTokenizer::typeName(t.type)) + QLatin1Char('\'')
                + text.mid(t.start, t.length) + QLatin1Char('\'')
                + (t.unterminated ? QStringLiteral("!") : QString());
    }
    return out.join(QLatin1Char(' '));
}

// Checks that the tokens cover the text from 0 to its end with no gap and no overlap. A failed
// QCOMPARE or QVERIFY2 returns from this helper alone, so the caller runs on and has to ask
// QTest::currentTestFailed() if it wants to stop.
void verifyLossless(const QString& text)
{
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    int pos = 0;
    for (const CQssToken& t : tokens) {
        QCOMPARE(t.start, pos);
        // An empty token would pass the start check, because it leaves pos where it was, so it
        // needs a check of its own.
        QVERIFY2(t.length > 0, qPrintable(QStringLiteral("empty token at %1").arg(pos)));
        pos = t.end();
    }
    // Catches text dropped after the last token. An empty text may give no tokens at all, and then
    // 0 is compared with 0.
    QCOMPARE(pos, int(text.size()));
}

} // namespace

// Pins down the tokenizer in two dialects: the default one, which knows url() as one token, and
// QtScanner, which splits it. Table rows fix the exact tokens, while the corpus and random runs
// check the rule behind them, that joining the tokens gives back the text. The line-state and
// indexAt tests cover what an editor needs when it works line by line or from a caret position.
class tst_CQssTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data();
    void tokens();
    void losslessOnCorpus();
    void losslessOnRandomText();
    void lineStates_data();
    void lineStates();
    void indexAt();
    void qtScannerDialect_data();
    void qtScannerDialect();
};

// Expected strings leave out whitespace, since describe() skips it here. The quotes around a token
// come from describe(), so a string in single quotes shows up with doubled ones.
void tst_CQssTokenizer::tokens_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("rule") << "QLabel { color: red; }"
        << "Ident'QLabel' LeftBrace'{' Ident'color' Colon':' Ident'red' Semicolon';' RightBrace'}'";
    QTest::newRow("braces inside a comment are the comment's")
        << "a{b:c; /* nested { x: 1; } */}"
        << "Ident'a' LeftBrace'{' Ident'b' Colon':' Ident'c' Semicolon';' Comment'/* nested { x: 1; } */' RightBrace'}'";
    QTest::newRow("string with braces and semicolons") << "qproperty-text: \"a;b}c\";"
        << "Ident'qproperty-text' Colon':' String'\"a;b}c\"' Semicolon';'";
    QTest::newRow("single quotes and an escaped quote") << "'it\\'s' \"x\""
        << "String''it\\'s'' String'\"x\"'";
    // The line break is not part of the string. It becomes whitespace, and d is scanned as a fresh
    // name, so one missing quote does not swallow the following lines.
    QTest::newRow("line break ends an unterminated string") << "\"abc\nd"
        << "String'\"abc'! Ident'd'";
    // Here the backslash takes the line break into the string, and the later quote closes it, so
    // there is no mark for an unfinished token.
    QTest::newRow("escaped line break continues a string") << "\"ab\\\ncd\""
        << "String'\"ab\\\ncd\"'";
    QTest::newRow("unterminated comment runs to the end") << "a /* b { c"
        << "Ident'a' Comment'/* b { c'!";
    // Splitting at this semicolon would end the declaration in the middle of the data, so the url
    // has to stay one token up to its closing bracket.
    QTest::newRow("url keeps its semicolons") << "image: url(data:image/png;base64,AA==);"
        << "Ident'image' Colon':' Url'url(data:image/png;base64,AA==)' Semicolon';'";
    QTest::newRow("url with a quoted path") << "url( \"file:///a b.png\" )"
        << "Url'url( \"file:///a b.png\" )'";
    QTest::newRow("url with // is no comment") << "url(http://x/a.png)"
        << "Url'url(http://x/a.png)'";
    // As with strings, the damage ends at the line break, and the brace after it still closes its
    // rule.
    QTest::newRow("unclosed url stops at the line break") << "url(a.png\n}"
        << "Url'url(a.png'! RightBrace'}'";
    QTest::newRow("URL in capitals") << "URL(a)" << "Url'URL(a)'";
    // The whole name has to be url. Finding those three letters at the end of a longer name must
    // not start a url token.
    QTest::newRow("curl( is a function, not a url") << "curl(a)"
        << "Ident'curl' LeftParen'(' Ident'a' RightParen')'";
    QTest::newRow("escaped brace belongs to the name") << "QLabel#a\\}b{color:red}"
        << "Ident'QLabel' Hash'#a\\}b' LeftBrace'{' Ident'color' Colon':' Ident'red' RightBrace'}'";
    // The tokenizer does not judge units, so 1xp is a number like 1px. In this dialect a sign
    // belongs to the number, unlike in qtScannerDialect_data().
    QTest::newRow("numbers with units, typos and signs") << "1px -2.5em 50% .5 1xp +3"
        << "Number'1px' Number'-2.5em' Number'50%' Number'.5' Number'1xp' Number'+3'";
    // #12345g is no valid colour but still one Hash token. The tokenizer cannot tell a colour from
    // an id, so it leaves that to its callers.
    QTest::newRow("hash colours and ids") << "#fff #12345g #-a"
        << "Hash'#fff' Hash'#12345g' Hash'#-a'";
    QTest::newRow("at-rule with a nested block") << "@media screen{QLabel{color:red}}"
        << "AtKeyword'@media' Ident'screen' LeftBrace'{' Ident'QLabel' LeftBrace'{' Ident'color' Colon':' Ident'red' RightBrace'}' RightBrace'}'";
    QTest::newRow("gradient function") << "qlineargradient(x1:0, stop:0.5 #fff)"
        << "Ident'qlineargradient' LeftParen'(' Ident'x1' Colon':' Number'0' Comma',' Ident'stop' Colon':' Number'0.5' Hash'#fff' RightParen')'";
    // The double colon of a sub-control comes as two Colon tokens, and a parser has to join them
    // itself.
    QTest::newRow("selectors: sub-controls, negation, attributes") << "QSpinBox::up-button:!hover, *[flat=\"true\"] > a"
        << "Ident'QSpinBox' Colon':' Colon':' Ident'up-button' Colon':' Delim'!' Ident'hover' Comma',' Delim'*' LeftBracket'[' Ident'flat' Delim'=' String'\"true\"' RightBracket']' Delim'>' Ident'a'";
    QTest::newRow("vendor property") << "-qt-background-role: x"
        << "Ident'-qt-background-role' Colon':' Ident'x'";
    QTest::newRow("non-ASCII names") << "QLabel#标签{}" << "Ident'QLabel' Hash'#标签' LeftBrace'{' RightBrace'}'";
    // Outside a string a backslash cannot escape a line break, so it stands alone as a Delim and
    // the names on both sides stay apart.
    QTest::newRow("a lone backslash before a line break") << "a\\\nb"
        << "Ident'a' Delim'\\' Ident'b'";
    QTest::newRow("a lone slash and an empty text") << "/" << "Delim'/'";
    QTest::newRow("empty") << "" << "";
}

// Runs each row twice, for its exact tokens and for full coverage. The second check also sees the
// whitespace that describe() leaves out.
void tst_CQssTokenizer::tokens()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(describe(text), expected);
    verifyLossless(text);
}

void tst_CQssTokenizer::losslessOnCorpus()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    const QStringList files = dir.entryList({QStringLiteral("*.qss")}, QDir::Files);
    // A wrong folder gives an empty list, and the loop below would then pass without having read a
    // file.
    QVERIFY(files.size() >= 13);
    for (const QString& name : files) {
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Token positions count QString's UTF-16 units, not the bytes of the file, so the text is
        // decoded before it is scanned.
        const QString text = QString::fromUtf8(file.readAll());
        verifyLossless(text);
        // real themes close every comment, string and url()
        for (const CQssToken& t : CQssTokenizer::tokenize(text))
            QVERIFY2(!t.unterminated, qPrintable(name + QLatin1Char(':') + QString::number(t.start)));
    }
}

void tst_CQssTokenizer::losslessOnRandomText()
{
    // text made of the characters that switch the scanner's modes
    static const char alphabet[] = "ab1.-_#@:;,{}()[]\"'\\/*! \n\turl(%";
    // The fixed seed gives the same 2000 texts on each run, so a failure can be repeated.
    QRandomGenerator rng(20261226);
    for (int round = 0; round < 2000; ++round) {
        QString text;
        // The upper bound is exclusive: lengths run from 0 to 39, and the empty text is among the
        // cases.
        const int length = int(rng.bounded(40));
        // The subtraction leaves out the zero byte that ends the alphabet literal.
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(alphabet[rng.bounded(int(sizeof(alphabet) - 1))]);
        verifyLossless(text);
        // A failure inside verifyLossless() does not leave this loop. Without this check the
        // remaining rounds would go on, and the input that failed would not be printed.
        if (QTest::currentTestFailed()) {
            qWarning() << "input:" << text;
            return;
        }
    }
}

// The numbers are CQssTokenizer::State values: 0 outside a comment, 1 inside one. The end state of
// one line is the initial state of the next, so the first three rows can be read as one comment
// over three lines: 0 to 1, 1 to 1, 1 to 0.
void tst_CQssTokenizer::lineStates_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("expected");

    QTest::newRow("comment opens") << "a /* b" << 0 << 1 << "Ident'a' Comment'/* b'!";
    // A comment still open at the end of the line counts as unterminated, even if it was opened on
    // an earlier line.
    QTest::newRow("comment continues") << "still" << 1 << 1 << "Comment'still'!";
    QTest::newRow("comment closes") << "x */ y" << 1 << 0 << "Comment'x */' Ident'y'";
    QTest::newRow("closed on one line") << "/* a */ b" << 0 << 0 << "Comment'/* a */' Ident'b'";
    // The comment mark belongs to the string, so the next line must not start inside a comment.
    QTest::newRow("comment mark inside a string") << "\"/*\" a" << 0 << 0 << "String'\"/*\"' Ident'a'";
}

void tst_CQssTokenizer::lineStates()
{
    QFETCH(QString, line);
    QFETCH(int, initial);
    QFETCH(int, end);
    QFETCH(QString, expected);

    // The line is scanned twice, here for the state it ends in and then by describe() for its
    // tokens, both times from the same initial state.
    CQssTokenizer::State state = CQssTokenizer::Normal;
    CQssTokenizer::tokenize(line, CQssTokenizer::State(initial), &state);
    QCOMPARE(int(state), end);
    QCOMPARE(describe(line, false, CQssTokenizer::State(initial)), expected);
}

// The string fills positions 4 to 8 of this text and the brace is at 9. So 6 is the semicolon
// within the string, 8 its closing quote, and 10, the text size, lies past the last token.
// Positions outside the text give -1, which callers must check before they use it as an index.
void tst_CQssTokenizer::indexAt()
{
    const QString text = QStringLiteral("a{b:\"c;d\"}");
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    QCOMPARE(CQssTokenizer::indexAt(tokens, -1), -1);
    QCOMPARE(tokens.at(CQssTokenizer::indexAt(tokens, 0)).type, CQssToken::Ident);
    QCOMPARE(tokens.at(CQssTokenizer::indexAt(tokens, 6)).type, CQssToken::String);
    QCOMPARE(tokens.at(CQssTokenizer::indexAt(tokens, 8)).type, CQssToken::String);
    QCOMPARE(tokens.at(CQssTokenizer::indexAt(tokens, 9)).type, CQssToken::RightBrace);
    QCOMPARE(CQssTokenizer::indexAt(tokens, int(text.size())), -1);
}

void tst_CQssTokenizer::qtScannerDialect_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // the checker reads a text the way Qt's own scanner does
    QTest::newRow("plain") << "url(a.png)"
        << "Ident'url' LeftParen'(' Ident'a' Delim'.' Ident'png' RightParen')'";
    // The quote starts a string that takes in the bracket too and runs to the end of the text, so
    // no RightParen follows.
    QTest::newRow("a quote inside opens a string") << "url(a\"b)"
        << "Ident'url' LeftParen'(' Ident'a' String'\"b)'!";
    QTest::newRow("semicolon inside") << "url(x;y)"
        << "Ident'url' LeftParen'(' Ident'x' Semicolon';' Ident'y' RightParen')'";
    QTest::newRow("a name starts with one dash at most") << "--x"
        << "Delim'-' Ident'-x'";
    // Whitespace is written out in this table, because the test builds its string without
    // describe().
    QTest::newRow("a sign is a token of its own") << "-5px +.5"
        << "Delim'-' Number'5px' Whitespace' ' Delim'+' Number'.5'";
}

// Repeats the work of describe() and verifyLossless() in one loop, since both of those scan in the
// default dialect. Coverage is checked here as well: pos has to meet each token's start and finish
// at the text size.
void tst_CQssTokenizer::qtScannerDialect()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QStringList out;
    const QVector<CQssToken> tokens =
        CQssTokenizer::tokenize(text, CQssTokenizer::Normal, nullptr, CQssTokenizer::QtScanner);
    int pos = 0;
    for (const CQssToken& t : tokens) {
        QCOMPARE(t.start, pos);
        pos = t.end();
        out << QString::fromLatin1(CQssTokenizer::typeName(t.type)) + QLatin1Char('\'')
                + text.mid(t.start, t.length) + QLatin1Char('\'') + (t.unterminated ? QStringLiteral("!") : QString());
    }
    QCOMPARE(pos, int(text.size()));
    QCOMPARE(out.join(QLatin1Char(' ')), expected);
}

// The tokenizer is tested without an application object. A test added here that uses widgets or
// fonts would need another main macro.
QTEST_APPLESS_MAIN(tst_CQssTokenizer)
#include "tst_cqsstokenizer.moc"
