// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "addbtnform_fixture.h"
#include "modalanswer.h"
#include "qcssoracle.h"

#include "CQssTokenizer.h"
#include "qtgradientviewdialogn.h"
#include "qtgradientviewn.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDialog>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// Every tool bar entry, with the caret at many kinds of places in every
// corpus theme: what Qt reads afterwards is every rule and declaration it
// read before, plus the new declarations, all in one rule.
class tst_SnippetPlacement : public QObject
{
    Q_OBJECT

private slots:
    void corpusThemes_data();
    void corpusThemes();
    void oneUndoStepAndOneChangeWherever_data();
    void oneUndoStepAndOneChangeWherever();
};

#ifdef STYLEDESK_HAVE_QCSS_ORACLE
namespace {

// The modal dialog an entry opens, which tells trigger() what answer to set up before it runs the
// entry.
enum class Dialog { None, Color, Font, File, Gradient };

// The strings are UTF-8 bytes and go through QString::fromUtf8() at each use, because tool and
// entry hold Chinese text.
struct Entry
{
    const char *tool;
    const char *entry; // empty for the font tool, which has no menu
    Dialog dialog;
    const char *properties; // the properties it adds, "|"-separated; "font" for the font family
};

// The order matters: corpusThemes() takes the first two as the entries without a dialog and takes
// turns among the rest. An entry added to the first group means changing the 2s in its index
// arithmetic.
const Entry kEntries[] = {
    {"添加边框", "实线边框", Dialog::None, "border"},
    {"添加边框", "左上边框圆角", Dialog::None, "border-top-left-radius"},
    {"添加颜色", "背景颜色", Dialog::Color, "background-color"},
    {"添加字体", "", Dialog::Font, "font"},
    {"添加图片", "背景图片", Dialog::File, "background-image"},
    {"添加渐变", "边框颜色", Dialog::Gradient, "border-color"},
};

// a few places of each kind: inside names, values, comments, strings and
// url(), right after "{" and "}", between rules, the ends of the text
QVector<int> samplePositions(const QString &text)
{
    // Positions are character offsets into the text, taken from the tokens, so each kind of place
    // is found without knowing the theme.
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    QMap<QString, QVector<int>> byKind;
    for (int i = 0; i < tokens.size(); ++i) {
        const CQssToken &t = tokens.at(i);
        // For "color" starting at 12 this is 12 + 5 / 2 = 14, between "co" and "lor".
        const int middle = t.start + t.length / 2;
        // The colon has to be the very next token. A selector such as QPushButton:hover therefore
        // counts as a name too, while a property with a space before its colon counts as a word.
        const bool beforeColon = i + 1 < tokens.size() && tokens.at(i + 1).type == CQssToken::Colon;
        // A token of one character has no inside: 1 / 2 is 0, which would put the caret in front
        // of it.
        if (t.type == CQssToken::Ident && beforeColon && t.length > 1)
            byKind[QStringLiteral("name")] << middle;
        else if (t.type == CQssToken::Ident && t.length > 1)
            byKind[QStringLiteral("word")] << middle;
        else if (t.type == CQssToken::Number && t.length > 1)
            byKind[QStringLiteral("number")] << middle;
        else if (t.type == CQssToken::Comment)
            byKind[QStringLiteral("comment")] << middle;
        else if (t.type == CQssToken::String)
            byKind[QStringLiteral("string")] << middle;
        else if (t.type == CQssToken::Url)
            byKind[QStringLiteral("url")] << middle;
        else if (t.type == CQssToken::LeftBrace)
            byKind[QStringLiteral("open")] << t.end();
        else if (t.type == CQssToken::RightBrace) {
            byKind[QStringLiteral("close")] << t.end();
            // One character into the white space after the brace. When that space is a single line
            // break, this is the start of what follows.
            if (i + 1 < tokens.size() && tokens.at(i + 1).type == CQssToken::Whitespace)
                byKind[QStringLiteral("between")] << tokens.at(i + 1).start + 1;
        } else if (t.type == CQssToken::Semicolon)
            byKind[QStringLiteral("semicolon")] << t.start;
    }
    // Both ends are always tried, so even an empty text gives a position.
    QVector<int> positions{0, int(text.size())};
    for (const QVector<int> &kind : qAsConst(byKind)) {
        // the first, one in the middle and the last of each kind
        for (int pick : {0, int(kind.size()) / 2, int(kind.size()) - 1}) {
            // In a kind with 7 places the picks are 0, 3 and 6. With a single place all three
            // picks are 0, and contains() drops the repeats.
            if (pick >= 0 && pick < kind.size() && !positions.contains(kind.at(pick)))
                positions << kind.at(pick);
        }
    }
    // Seven evenly spaced places, whatever stands there: in a text of 800 characters they are 100,
    // 200 and so on up to 700.
    for (int k = 1; k < 8; ++k)
        positions << int(text.size()) * k / 8;
    // unique() removes only neighbours that are equal, so the sort has to come first. The eighths
    // were added without a check and may repeat earlier positions.
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

// A rule as plain strings, so that two parses can be compared piece by piece and a difference can
// be printed.
struct RuleSeen
{
    QString selectors;
    QStringList declarations; // "property:values"
};

// The success of the parse goes out through ok, and callers must look at it before they use the
// list.
QVector<RuleSeen> rulesOf(const QString &text, bool *ok)
{
    QCss::StyleSheet sheet;
    *ok = QCssOracle::parse(text, &sheet);
    QVector<QCss::StyleRule> rules = QCssOracle::allRules(sheet);
    // Rules inside @media are appended after all the others. The list may thus differ from the
    // order in the text, but it is built alike before and after an insertion, so the same index
    // still means the same rule.
    for (const QCss::MediaRule &media : sheet.mediaRules)
        rules += media.styleRules;
    QVector<RuleSeen> seen;
    for (const QCss::StyleRule &rule : rules) {
        RuleSeen one;
        QStringList selectors;
        for (const QCss::Selector &s : rule.selectors)
            selectors << QCssOracle::dumpSelector(s);
        one.selectors = selectors.join(QLatin1String(", "));
        // Dumped one at a time, so each string in the list is exactly one declaration.
        for (const QCss::Declaration &d : rule.declarations)
            one.declarations << QCssOracle::dumpDeclarations({d});
        seen << one;
    }
    return seen;
}

// empty when fine, else what is wrong
QString compare(const QVector<RuleSeen> &before, const QString &after, const QString &properties)
{
    bool ok = false;
    const QVector<RuleSeen> now = rulesOf(after, &ok);
    if (!ok)
        return QStringLiteral("Qt cannot parse the result");
    // Equal counts are needed before the rules can be paired by index. It also means that an entry
    // which opens a new rule counts as wrong here.
    if (now.size() != before.size())
        return QStringLiteral("%1 rules became %2").arg(before.size()).arg(now.size());
    // Stays -1 until a rule with additions turns up, which lets the loop catch a second one and
    // the end catch none.
    int ruleWithNew = -1;
    for (int r = 0; r < before.size(); ++r) {
        if (now.at(r).selectors != before.at(r).selectors)
            return QStringLiteral("rule %1 now has the selector %2").arg(r).arg(now.at(r).selectors);
        // the old declarations, in order, and new ones between them
        const QStringList &old = before.at(r).declarations;
        const QStringList &fresh = now.at(r).declarations;
        QStringList added;
        // o is the next old declaration still to be found. With A, B before and A, X, B now, A and
        // B move it to 2 and X is new. With B, A now, B is taken as new, A moves o to 1, and B is
        // reported as lost.
        int o = 0;
        for (const QString &d : fresh) {
            if (o < old.size() && d == old.at(o))
                ++o;
            else
                added << d;
        }
        if (o != old.size())
            return QStringLiteral("rule %1 (%2) lost %3").arg(r).arg(before.at(r).selectors, old.at(o));
        if (added.isEmpty())
            continue;
        if (ruleWithNew >= 0)
            return QStringLiteral("new declarations in two rules");
        ruleWithNew = r;
        const QStringList wanted = properties.split(QLatin1Char('|'));
        for (const QString &d : qAsConst(added)) {
            // The part before the first colon, so colons inside the value, as in a url, do no
            // harm.
            const QString property = d.section(QLatin1Char(':'), 0, 0);
            // The font entry may write the shorthand or single properties, so each name starting
            // with "font" fits, and so does text-decoration.
            const bool fits = properties == QLatin1String("font")
                                  ? property.startsWith(QLatin1String("font")) || property == QLatin1String("text-decoration")
                                  : wanted.contains(property);
            if (!fits)
                return QStringLiteral("unexpected declaration %1").arg(d);
        }
    }
    // Reached when the old declarations are all there but nothing was added to them.
    if (ruleWithNew < 0)
        return QStringLiteral("the new declaration is in no rule");
    return QString();
}

// Runs the entry, answering its dialog; false when the dialog did not come.
bool trigger(ToolBarFixture &f, const Entry &e, const QString &imageFile)
{
    // With Dialog::None nothing else writes to this, so the starting value is the result.
    bool answered = true;
    switch (e.dialog) {
    case Dialog::None:
        break;
    case Dialog::Color:
        answerModal<QColorDialog>([](QColorDialog *d) {
            // The alpha of 200 makes the inserted colour a translucent one.
            d->setCurrentColor(QColor(1, 2, 3, 200));
            d->accept();
        }, &answered);
        break;
    case Dialog::Font:
        answerModal<QFontDialog>([](QFontDialog *d) { d->accept(); }, &answered);
        break;
    case Dialog::File:
        answerModal<QFileDialog>([imageFile](QFileDialog *d) {
            d->selectFile(imageFile);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(d)->accept();
        }, &answered);
        break;
    case Dialog::Gradient:
        answerModal<QtGradientViewDialogN>([](QtGradientViewDialogN *d) {
            QListWidget *list = d->findChild<QListWidget *>();
            if (!list || list->count() == 0) {
                d->reject(); // an empty library: nothing to choose
                return;
            }
            list->setCurrentRow(0);
            clickButton(d->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
            // If the OK button did not close the dialog, it is closed here; otherwise the modal
            // loop would never return.
            if (d->isVisible())
                d->reject();
        }, &answered);
        break;
    }
    // The entry runs only now, with the answer already waiting, because trigger() does not return
    // while a modal dialog is open.
    const QString tool = QString::fromUtf8(e.tool);
    // Looks at the first character: the font tool's entry is "", so the tool itself is triggered.
    if (*e.entry)
        f.entry(tool, QString::fromUtf8(e.entry))->trigger();
    else
        f.tool(tool)->trigger();
    return answered;
}

} // namespace
#endif

void tst_SnippetPlacement::corpusThemes_data()
{
    QTest::addColumn<QString>("file");
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    const QStringList themes = dir.entryList({QStringLiteral("*.qss")}, QDir::Files, QDir::Name);
    // Guards against a wrong or half-empty corpus directory, which would otherwise give few rows
    // and a test that passes without checking much.
    QVERIFY(themes.size() >= 13);
    for (const QString &theme : themes)
        QTest::newRow(qPrintable(theme)) << dir.filePath(theme);
}

void tst_SnippetPlacement::corpusThemes()
{
#ifndef STYLEDESK_HAVE_QCSS_ORACLE
    QSKIP("needs Qt's style sheet parser (qtbase5-private-dev)");
#else
    QFETCH(QString, file);
    QFile in(file);
    QVERIFY(in.open(QIODevice::ReadOnly));
    // the editor holds line breaks as "\n"
    const QString text = QString::fromUtf8(in.readAll()).replace(QLatin1String("\r\n"), QLatin1String("\n"));
    bool ok = false;
    // Parsed once, as the reference for every insertion below. A theme that Qt cannot read could
    // not be compared at all.
    const QVector<RuleSeen> before = rulesOf(text, &ok);
    QVERIFY2(ok, "Qt reads the theme");

    // the image entry needs a file; any path works for the check
    QTemporaryDir images;
    // The directory is deleted along with this object, so it has to live until the last entry has
    // run.
    QVERIFY(images.isValid());
    const QString imageFile = images.filePath(QStringLiteral("bg.png"));
    QVERIFY(QImage(2, 2, QImage::Format_ARGB32).save(imageFile));

    ToolBarFixture f;
    f.form->slot_recvWidgetType(QStringLiteral("QPushButton"));
    const QVector<int> positions = samplePositions(text);
    const int entries = int(sizeof(kEntries) / sizeof(kEntries[0]));
    int checked = 0;
    for (int i = 0; i < positions.size(); ++i) {
        // the border entries everywhere, the dialogs' entries by turns
        QVector<const Entry *> run{&kEntries[i % 2]};
        // With 6 entries this is 2 + i % 4: position 0 runs entries 0 and 2, position 1 runs 1 and
        // 3, position 5 runs 1 and 3 again.
        run << &kEntries[2 + i % (entries - 2)];
        for (const Entry *e : qAsConst(run)) {
            // Each entry starts from the untouched theme, so insertions do not pile up and the
            // positions stay valid.
            f.edit->setPlainText(text);
            QTextCursor c = f.edit->textCursor();
            c.setPosition(positions.at(i));
            f.edit->setTextCursor(c);
            QVERIFY(trigger(f, *e, imageFile));
            const QString after = f.edit->toPlainText();
            // Just the gradient entry may leave the text as it was. For the others an unchanged
            // text goes on to compare(), which reports that the new declaration is in no rule.
            if (after == text && e->dialog == Dialog::Gradient)
                continue; // an empty gradient library gives nothing to insert
            const QString wrong = compare(before, after, QString::fromUtf8(e->properties));
            // The message shows up to 30 characters on either side of the caret, with a bar at the
            // caret itself.
            QVERIFY2(wrong.isEmpty(),
                     qPrintable(QStringLiteral("%1 %2 at %3 (\"%4|%5\"): %6")
                                    .arg(QString::fromUtf8(e->tool), QString::fromUtf8(e->entry))
                                    .arg(positions.at(i))
                                    .arg(text.mid(qMax(0, positions.at(i) - 30), qMin(30, positions.at(i))),
                                         text.mid(positions.at(i), 30), wrong)));
            ++checked;
        }
    }
    // Each position runs two entries and at most the gradient one is skipped. With 40 positions
    // that is 80 runs, 10 of them gradients, so at least 70 checks; a count of 40 would mean that
    // no dialog entry was checked.
    QVERIFY(checked > positions.size());
#endif
}

void tst_SnippetPlacement::oneUndoStepAndOneChangeWherever_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("anchor"); // -1: no selection
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("after");

    // 25 characters long: the declaration takes up 12 to 23, and the closing brace is at 24.
    const QString rule = QStringLiteral("QLabel{\n    color: red;\n}");
    // Offset 14 is inside "color".
    QTest::newRow("after the declaration under the caret")
        << rule << -1 << 14 << "QLabel{\n    color: red;\n    border: 2px solid;\n}";
    // The caret is at 26, behind the line break that follows the closing brace.
    QTest::newRow("end of the rule before the caret")
        << rule + "\n" << -1 << int(rule.size()) + 1 << "QLabel{\n    color: red;\n    border: 2px solid;\n}\n";
    // The old declaration has no semicolon, and without one the new text would become part of its
    // value.
    QTest::newRow("semicolon added") << "QLabel{ color: red }" << -1 << 12
                                     << "QLabel{ color: red;\n    border: 2px solid; }";
    // There is no rule to add to, so one is opened for the class that the test hands to the form.
    QTest::newRow("new rule") << "/* empty */" << -1 << 3 << "/* empty */\nQPushButton{\n    border: 2px solid;\n}";
    // 12 to 23 selects exactly "color: red;", so the new declaration takes its place.
    QTest::newRow("a selected declaration replaced")
        << rule << 12 << 23 << "QLabel{\n    border: 2px solid;\n}";
    // Runs from 5, inside "QLabel", to 28, inside "QFrame". Nothing selected is lost, and the
    // declaration goes into the first rule.
    QTest::newRow("a selection across rules stays")
        << rule + "\nQFrame{\n}" << 5 << int(rule.size()) + 3
        << "QLabel{\n    color: red;\n    border: 2px solid;\n}\nQFrame{\n}";
}

void tst_SnippetPlacement::oneUndoStepAndOneChangeWherever()
{
    QFETCH(QString, text);
    QFETCH(int, anchor);
    QFETCH(int, caret);
    QFETCH(QString, after);

    ToolBarFixture f;
    f.form->slot_recvWidgetType(QStringLiteral("QPushButton"));
    f.edit->setPlainText(text);
    QTextCursor c = f.edit->textCursor();
    // Without an anchor both calls set the same position, which leaves the selection empty.
    c.setPosition(anchor < 0 ? caret : anchor);
    c.setPosition(caret, QTextCursor::KeepAnchor);
    f.edit->setTextCursor(c);
    // Created after the text and the caret are set, so it counts only what the entry does.
    QSignalSpy changed(f.edit, &QPlainTextEdit::textChanged);
    f.entry(QStringLiteral("添加边框"), QStringLiteral("实线边框"))->trigger();
    QCOMPARE(f.edit->toPlainText(), after);
    // the caret stands right after the new declaration
    QCOMPARE(f.edit->toPlainText().left(f.edit->textCursor().position()).right(18),
             QStringLiteral("border: 2px solid;"));
    // One signal means the editor's listeners see no half-finished text, even in the rows where a
    // selection is replaced or a semicolon is added.
    QCOMPARE(changed.count(), 1);
    // setPlainText() cleared the undo history, so one undo has to bring back the text and leave
    // nothing more to undo.
    f.edit->undo();
    QCOMPARE(f.edit->toPlainText(), text);
    QVERIFY(!f.edit->document()->isUndoAvailable());
}

// Provides a main() with a QApplication, which the widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file.
QTEST_MAIN(tst_SnippetPlacement)
#include "tst_snippetplacement.moc"
