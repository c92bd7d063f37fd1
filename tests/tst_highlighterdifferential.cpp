// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The fast highlighting must colour every character exactly as the plain
// per-rule QRegExp loop does, and leave every block in the same state.

#include "CHighLighter.h"
#include "blockformats.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtTest>

namespace {

// Names only the text colour, for messages. The comparison itself is of whole formats, so two
// formats described alike can still differ in another property.
QString describe(const QTextCharFormat &format)
{
    return format.hasProperty(QTextFormat::ForegroundBrush) ? format.foreground().color().name()
                                                            : QStringLiteral("(none)");
}

// Empty when both documents agree; otherwise where and how they first differ.
QString firstDifference(const QTextDocument &reference, const QTextDocument &fast)
{
    if (reference.blockCount() != fast.blockCount())
        return QStringLiteral("block counts differ");
    QTextBlock r = reference.begin();
    QTextBlock f = fast.begin();
    // The equal block counts checked above keep both iterators valid together, so only one needs
    // testing.
    for (; r.isValid(); r = r.next(), f = f.next()) {
        // The state is compared before the characters because it carries over to the next block: a
        // wrong state here would otherwise first show as wrong colours further down.
        if (r.userState() != f.userState()) {
            return QStringLiteral("block %1: state %2, reference %3")
                    .arg(r.blockNumber()).arg(f.userState()).arg(r.userState());
        }
        const QVector<QTextCharFormat> rf = charFormats(r);
        const QVector<QTextCharFormat> ff = charFormats(f);
        for (int i = 0; i < rf.size(); ++i) {
            if (rf.at(i) != ff.at(i)) {
                // The quoted context is up to 40 characters, beginning 20 before the difference or
                // at the start of the line.
                return QStringLiteral("block %1, character %2 in \"%3\": %4, reference %5")
                        .arg(r.blockNumber()).arg(i)
                        .arg(r.text().mid(qMax(0, i - 20), 40))
                        .arg(describe(ff.at(i)), describe(rf.at(i)));
            }
        }
    }
    return QString();
}

struct Pair
{
    QTextDocument reference;
    QTextDocument fast;
};

// The text is set first and the mode chosen before any highlighting. The explicit rehighlight()
// calls are needed because a newly attached QSyntaxHighlighter leaves its first pass to the event
// loop, which does not run here.
void highlightBoth(Pair *pair, const QString &text, const QStringList &families)
{
    pair->reference.setPlainText(text);
    pair->fast.setPlainText(text);
    CHighlighter *slow = new CHighlighter(&pair->reference, families);
    slow->setReferenceMode(true);
    QVERIFY(slow->referenceMode());
    CHighlighter *quick = new CHighlighter(&pair->fast, families);
    QVERIFY(!quick->referenceMode());
    // Equal rule counts show that switching the mode changes how the rules are applied, not how
    // many there are.
    QCOMPARE(quick->ruleCount(), slow->ruleCount());
    slow->rehighlight();
    quick->rehighlight();
}

// The list depends on the machine, and so do the font rules built from it. A failing seed is
// repeatable only with the same fonts installed.
QStringList installedFamilies()
{
    return QFontDatabase().families();
}

// Family names that are expressions, empty, or repeat other rules' texts.
QStringList exoticFamilies()
{
    // The names are added to the installed ones, so ordinary font rules stay in the set. Among
    // them are "a*", which as an expression also matches empty text, and "(", which is not a valid
    // expression.
    return installedFamilies() + QStringList{
        QStringLiteral("a*"), QStringLiteral("C++"), QStringLiteral("Foo (Bold)"), QStringLiteral("x|y"),
        QStringLiteral("[abc]"), QStringLiteral("Dot.Font"), QString::fromUtf8("\xc4\xb2 Sans"),
        QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe4\xbd\x93"), QStringLiteral("back\\slash"),
        QStringLiteral("\\bword"), QStringLiteral("end$"), QStringLiteral("^start"), QStringLiteral("{brace}"),
        QStringLiteral("q{2}"), QStringLiteral("("), QString(), QStringLiteral("Light"), QStringLiteral("red"),
        QStringLiteral("none"), QStringLiteral("top"), QStringLiteral("\\-"), QStringLiteral("\\*"),
        QStringLiteral("ab?c"), QStringLiteral("(?!q)u"), QStringLiteral("Mono\\d"), QStringLiteral("\\x41BC"),
        QStringLiteral("Sans Serif"), QStringLiteral("Serif"), QStringLiteral("S"),
        QStringLiteral("aXa")}; // overlaps itself: "aXaXa" holds one match, not two
}

// Random style sheet text from a fixed seed. All methods draw from one generator, so the text
// depends on the seed, the families and the order of calls; another draw anywhere changes
// everything after it.
class QssNoise
{
public:
    QssNoise(quint32 seed, const QStringList &families) : m_random(seed), m_families(families) {}

    // longLines: percentage of lines with thousands of tokens
    QString document(int lines, int longLines)
    {
        // A long line has 2000 to 4999 tokens, any other 0 to 13, so empty lines occur too. With
        // 250 lines and longLines at 2, about five long ones are to be expected.
        QStringList out;
        for (int i = 0; i < lines; ++i)
            out << line(m_random.bounded(100) < longLines ? 2000 + m_random.bounded(3000) : m_random.bounded(14));
        return out.join(QLatin1Char('\n'));
    }

    QString line(int tokens)
    {
        // The empty separator glues two tokens into one word, which puts rule texts next to or
        // inside each other. The blank is listed twice to make it twice as likely.
        static const char *const separators[] = {"", " ", " ", ", ", ": ", ";", "\t"};
        QString text;
        if (m_random.bounded(3) == 0)
            text += QString(m_random.bounded(9), QLatin1Char(' '));
        for (int t = 0; t < tokens; ++t) {
            text += token();
            text += QLatin1String(separators[m_random.bounded(int(sizeof separators / sizeof *separators))]);
        }
        return text;
    }

private:
    // Out of 100 draws about 70 give a listed word, 8 a font family, 6 a non-ASCII text, 8 a
    // number and 8 random characters. With no families, their share falls through to the non-ASCII
    // texts.
    QString token()
    {
        // Many words are near misses of one another, such as "::tab", "::tab-bar" and "::tabbar",
        // so that a match that is too short or too long shows up.
        static const char *const words[] = {
            "QPushButton", "QLabel", "QToolButton", "QTabBar", "QTabWidget", "QLineEdit", "Spacer", "Line",
            "QWidget", "QDial", "QDialog", "QDialogButtonBox", "QLabelQLabel", ":hover", ":on", ":only-one",
            ":on:only-one", ":top", ":left", ":!checked", "::tab", "::tab-bar", "::tabbar", "::tear",
            "::tearoff", "::handle", "::item", "::text", "::sub-page", "background", "background-color",
            "border-top-left-radius", "border-image", "font-family", "selection-background-color",
            "alternate-background-color", "dot-dot-dash", "dot-dash", "none", "nonenone", "stop", "stopstop",
            "top", "toptop", "bottom", "center", "repeat", "repeat-x", "no-repeat", "repeat-x-y", "px",
            "12px", "1.5em", " em", "3ex", "#a1B2c3", "#12345", "#ffffff00", "+", "-", "--", "*", "**",
            ";", ":", "::", "{", "}", "(", ")", "[", "]", "\"", "\"\"", "'", "/", "//", "/*", "*/", "/*/",
            "*/*", "//*", "rgb(", "rgba(1, 2, 3, 0.5)", "rgb(10,20,30)", "qlineargradient(x1:0, y1:0, stop:0 red, stop:1 blue)",
            "qradialgradient(cx:0.5, cy:0.5, radius: 1)", "qconicalgradient(", "url(:/icos/a.png)", "url(",
            " hsv(1, 2, 3)", " hsva(", "hsv(", "red", "darkred", "re", "ed", "white", "whitesmoke",
            "transparent", "palette(highlight)", "highlighted-text", "window-text", "text", "min", "max",
            "\\", "\\b", "$", "^", "|", "?", ".", "a", "aa", "banana", "C++", "Foo (Bold)", "x|y",
            "Dot.Font", "DotXFont", "back\\slash", "word", "end$", "q{2}", "qq", "abc", "ac", "Light",
            "Mono5", "ABC", "Sans Serif", "Serif", "S", "aXaXa", "aXaXaXa",
        };
        const int kind = m_random.bounded(100);
        if (kind < 70)
            return QString::fromLatin1(words[m_random.bounded(int(sizeof words / sizeof *words))]);
        if (kind < 78 && !m_families.isEmpty()) {
            // One time in three a name longer than two characters loses its beginning. The start
            // is at most size - 2, so at least two characters remain.
            const QString family = m_families.at(m_random.bounded(m_families.size()));
            // whole names and pieces of them
            if (m_random.bounded(3) == 0 && family.size() > 2)
                return family.mid(m_random.bounded(family.size() - 1));
            return family;
        }
        if (kind < 84) {
            static const char *const unicode[] = {
                "\xe4\xb8\xad\xe6\x96\x87", "\xe6\xa0\xb7\xe5\xbc\x8f", "\xc3\xa9", "e\xcc\x81",
                "\xf0\x9f\x98\x80", "\xc2\xa0", "\xe2\x80\xa8", "\xc4\xb2 Sans",
                "\xe4\xb8\xad\xe6\x96\x87\xe5\xad\x97\xe4\xbd\x93", "\xef\xbc\x9b",
            };
            return QString::fromUtf8(unicode[m_random.bounded(int(sizeof unicode / sizeof *unicode))]);
        }
        if (kind < 92) {
            QString digits;
            // One to four digits; leading zeros are possible.
            const int n = 1 + m_random.bounded(4);
            for (int i = 0; i < n; ++i)
                digits += QChar(ushort('0' + m_random.bounded(10)));
            return digits;
        }
        QString noise;
        const int n = 1 + m_random.bounded(6);
        // One character in four comes from 0xA0 to 0xD7FE, which ends below the surrogates, so no
        // broken pairs arise here. The others are printable ASCII, 0x21 to 0x7E.
        for (int i = 0; i < n; ++i) {
            if (m_random.bounded(4) == 0)
                noise += QChar(ushort(0xa0 + m_random.bounded(0xd7ff - 0xa0)));
            else
                noise += QChar(ushort(0x21 + m_random.bounded(0x5e)));
        }
        return noise;
    }

    QRandomGenerator m_random;
    QStringList m_families;
};

} // namespace

// Each test brings one text, or one series of edits, before both modes of CHighlighter and asks
// firstDifference() for an empty string. The reference mode is the yardstick: where the two
// disagree, the message gives the fast result first and the reference after it.
class tst_HighlighterDifferential : public QObject
{
    Q_OBJECT

private slots:
    void corpusStyleSheets_data();
    void corpusStyleSheets();
    void generatedText_data();
    void generatedText();
    void lineEdgeCases_data();
    void lineEdgeCases();
    void editedDocumentMatchesReference_data();
    void editedDocumentMatchesReference();
};

void tst_HighlighterDifferential::corpusStyleSheets_data()
{
    QTest::addColumn<QString>("path");

    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    const QStringList files = dir.entryList(QStringList(QStringLiteral("*.qss")), QDir::Files, QDir::Name);
    // Without this check an empty or misplaced corpus folder would give no rows, and nothing would
    // be compared.
    QVERIFY2(!files.isEmpty(), qPrintable(QStringLiteral("no style sheets in ") + dir.absolutePath()));
    for (const QString &file : files)
        QTest::newRow(qPrintable(file)) << dir.filePath(file);
}

void tst_HighlighterDifferential::corpusStyleSheets()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());

    Pair pair;
    highlightBoth(&pair, text, installedFamilies());
    const QString difference = firstDifference(pair.reference, pair.fast);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_HighlighterDifferential::generatedText_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("exotic");

    // Each seed makes two rows, one per font set, sixteen in all.
    for (quint32 seed = 1; seed <= 8; ++seed) {
        QTest::addRow("installed fonts, seed %u", seed) << seed << false;
        QTest::addRow("expression-like fonts, seed %u", seed) << seed << true;
    }
}

void tst_HighlighterDifferential::generatedText()
{
    QFETCH(quint32, seed);
    QFETCH(bool, exotic);
    const QStringList families = exotic ? exoticFamilies() : installedFamilies();

    // The generator gets the same families as the highlighters, so the names it scatters through
    // the text are ones the rules look for.
    QssNoise noise(seed, families);
    const QString text = noise.document(250, 2);

    Pair pair;
    highlightBoth(&pair, text, families);
    const QString difference = firstDifference(pair.reference, pair.fast);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_HighlighterDifferential::lineEdgeCases_data()
{
    QTest::addColumn<QString>("text");

    QTest::newRow("empty document") << QString();
    QTest::newRow("only line breaks") << QStringLiteral("\n\n\n");
    QTest::newRow("overlapping literal") << QStringLiteral("nonenonenone stopstopstop ------ ;;;; ****");
    QTest::newRow("literal inside a longer literal") << QStringLiteral("::tab-bar ::tabbar ::tear ::tearoff :on:only-one");
    QTest::newRow("greedy function to the last word boundary") << QStringLiteral("rgb(1, 2) rgb(3) )))");
    QTest::newRow("comment markers sharing a star") << QStringLiteral("/*/ a */*/ /*/*/ b");
    QTest::newRow("comment open over several lines") << QStringLiteral("a /* b\nQLabel\n*/ QLabel /* c\n\n*/");
    QTest::newRow("same line inside and outside a comment")
            << QStringLiteral("QLabel */ red\n/* open\nQLabel */ red\nQLabel */ red\n/* open\nQLabel */ red");
    QTest::newRow("quotes in comments") << QStringLiteral("// \"a\" /* \"b\" */ \"c");
    // Each such character takes two QChars, so the positions of all later matches on the line
    // shift by more than the visible count.
    QTest::newRow("non-BMP characters") << QString::fromUtf8("\xf0\x9f\x98\x80red\xf0\x9f\x98\x80 \xf0\x9f\x98\x80::item");
    // Half a pair on its own, which fromUtf8() would not yield; hence the direct QChar.
    QTest::newRow("lone surrogate") << (QStringLiteral("red") + QChar(0xd800) + QStringLiteral("top"));
    // 44 characters repeated 3000 times put 132,000 on a single line.
    QTest::newRow("very long line") << QStringLiteral("QLabel { color: rgb(1, 2, 3); /* x */ } \"q\" ").repeated(3000);
    // No word boundary lies between the run of 60,000 letters and "red", and one of the exotic
    // family names is "a*", which can match the whole run.
    QTest::newRow("very long unbroken word") << QString(60000, QLatin1Char('a')) + QStringLiteral("red");
}

void tst_HighlighterDifferential::lineEdgeCases()
{
    QFETCH(QString, text);
    Pair pair;
    highlightBoth(&pair, text, exoticFamilies());
    const QString difference = firstDifference(pair.reference, pair.fast);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void tst_HighlighterDifferential::editedDocumentMatchesReference_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 100; seed < 104; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

void tst_HighlighterDifferential::editedDocumentMatchesReference()
{
    // re-highlighting only the changed lines must come to what a full pass gives
    QFETCH(quint32, seed);
    const QStringList families = installedFamilies();
    QssNoise noise(seed, families);
    // The edits draw from a generator of their own, apart from the one that makes the text.
    QRandomGenerator random(seed);

    QPlainTextEdit edit;
    edit.setPlainText(noise.document(60, 0));
    (new CHighlighter(edit.document(), families))->rehighlight();

    for (int step = 0; step < 40; ++step) {
        QTextCursor cursor(edit.document());
        // characterCount() includes the final paragraph separator. For "ab" it is 3, so size is 2
        // and the cursor may stand at 0, 1 or 2.
        const int size = edit.document()->characterCount() - 1;
        cursor.setPosition(size > 0 ? random.bounded(size + 1) : 0);
        // One step in three deletes up to 29 characters, cut off at the end of the text. The
        // selection may span line breaks and so join blocks.
        if (random.bounded(3) == 0 && size > 0) {
            cursor.setPosition(qMin(size, cursor.position() + random.bounded(30)), QTextCursor::KeepAnchor);
            cursor.removeSelectedText();
        } else {
            static const char *const inserts[] = {"/*", "*/", "\n", "\"", "//", "QLabel", "stop", "rgb(1, 2)"};
            // The edited document gets no rehighlight() call: the highlighter has to follow the
            // change by itself, which is what this test is about.
            cursor.insertText(random.bounded(2) ? QString::fromLatin1(inserts[random.bounded(8)])
                                                : noise.line(1 + random.bounded(4)));
        }

        // block by block: toPlainText() would turn U+2028 into a line break
        QStringList lines;
        for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next())
            lines << block.text();
        // A fresh document for each step, so the reference never carries over formats or states
        // from earlier edits.
        QTextDocument reference;
        reference.setPlainText(lines.join(QLatin1Char('\n')));
        CHighlighter *slow = new CHighlighter(&reference, families);
        slow->setReferenceMode(true);
        slow->rehighlight();
        // Compared after each edit, not once at the end, so the message names the first step that
        // went wrong and a later edit cannot cover it up.
        const QString difference = firstDifference(reference, *edit.document());
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("after edit %1: ").arg(step) + difference));
    }
}

QTEST_MAIN(tst_HighlighterDifferential)
#include "tst_highlighterdifferential.moc"
