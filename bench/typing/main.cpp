// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times keystrokes in the style editor, each from the key event until the
// event loop is idle, against a bare QPlainTextEdit holding the same text,
// in one process. The preview takes the text once typing pauses; that one
// deferred restyle is timed on its own.

#include "benchsupport.h"

#include "CHighLighter.h"
#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

#include <cstdio>

namespace {

using bench::idle;
using bench::median;

struct Keys
{
    const char *name;
    QVector<int> keys;
};

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// the first block, from the middle on, that reads like "    name: value;"
int declarationBlock(QTextDocument *doc, int from)
{
    for (QTextBlock b = doc->findBlockByNumber(from); b.isValid(); b = b.next()) {
        const QString t = b.text();
        if (t.startsWith(QLatin1String("    ")) && t.contains(QLatin1Char(':')) && t.endsWith(QLatin1Char(';')))
            return b.blockNumber();
    }
    return 0;
}

void putCaret(QPlainTextEdit *edit, int block, bool atEnd)
{
    QTextBlock b = edit->document()->findBlockByNumber(block);
    QTextCursor cursor(b);
    if (atEnd)
        cursor.movePosition(QTextCursor::EndOfBlock);
    edit->setTextCursor(cursor);
}

void hidePopup(QPlainTextEdit *edit)
{
    if (auto *qss = qobject_cast<CQssTextEdit *>(edit)) {
        if (qss->completer())
            qss->completer()->popup()->hide();
    }
}

// the timed part, apart for a profiler: --toggle-collect=*pressAndIdle*
__attribute__((noinline)) double pressAndIdle(QPlainTextEdit *edit, const Keys &keys)
{
    QElapsedTimer timer;
    timer.start();
    for (int key : keys.keys)
        QTest::keyClick(edit, Qt::Key(key), Qt::NoModifier);
    idle();
    return msSince(timer);
}

// One keystroke sequence at a place, undone afterwards (not timed).
double timeKeys(QPlainTextEdit *edit, const Keys &keys, int block, bool atEnd, QObject *preview)
{
    putCaret(edit, block, atEnd);
    idle();
    const int steps = edit->document()->availableUndoSteps();
    const double ms = pressAndIdle(edit, keys);

    hidePopup(edit);
    while (edit->document()->availableUndoSteps() > steps)
        edit->undo();
    idle();
    // back to the text the preview shows: nothing left to apply
    if (preview)
        QMetaObject::invokeMethod(preview, "slot_restyleNow");
    return ms;
}

// blocks that the edit made the highlighter visit: from the edited one to
// the first after it whose end state it did not change
int changedBlocks(QTextDocument *before, QTextDocument *after, int block)
{
    QTextBlock a = before->findBlockByNumber(block);
    QTextBlock b = after->findBlockByNumber(block);
    int count = 0;
    while (a.isValid() && b.isValid()) {
        ++count;
        if (count > 1 && a.userState() == b.userState())
            break;
        a = a.next();
        b = b.next();
    }
    return count;
}

// One fresh CHighlighter pass over the given lines.
double timeHighlight(const QString &text)
{
    QTextDocument doc;
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    doc.setPlainText(text);
    auto *highlighter = new CHighlighter(&doc);
    QElapsedTimer timer;
    timer.start();
    highlighter->rehighlight();
    return msSince(timer);
}

struct Figures
{
    double ours;
    double bare;
};

// --case NAME: time one keystroke only ("letter", "Enter", ...), for a profiler
QString onlyCase;

bool measure(const QString &name, const QString &text, bool throughDialog, int runs)
{
    CStyleDesk desk(nullptr, 73, throughDialog ? text : QString());
    auto *edit = desk.findChild<CQssTextEdit *>();
    auto *preview = desk.findChild<CPreviewForm *>();
    if (!throughDialog)
        edit->setPlainText(text);
    desk.resize(1100, 800);
    desk.show();
    if (!QTest::qWaitForWindowExposed(&desk))
        return false;
    edit->setFocus();
    idle();
    if (preview)
        QMetaObject::invokeMethod(preview, "slot_restyleNow");
    idle();

    QPlainTextEdit bare;
    bare.setPlainText(edit->toPlainText());
    bare.resize(edit->size());
    bare.show();
    if (!QTest::qWaitForWindowExposed(&bare))
        return false;
    idle();

    QTextDocument *doc = edit->document();
    const int lines = doc->blockCount();
    const int middle = declarationBlock(doc, lines / 2);
    const int top = declarationBlock(doc, 0);

    // "k" starts no word of the list, "x" opens the completion popup (x1, x2)
    const Keys letter{"letter", {Qt::Key_K}};
    const Keys popupLetter{"letter, popup", {Qt::Key_X}};
    const Keys comment{"\"/*\"", {Qt::Key_Slash, Qt::Key_Asterisk}};
    const Keys enter{"Enter", {Qt::Key_Return}};

    struct Case
    {
        const Keys *keys;
        int block;
        bool atEnd;
        QVector<double> ours, bare;
    } cases[] = {
        {&letter, middle, true, {}, {}},
        {&popupLetter, middle, true, {}, {}},
        {&comment, top, false, {}, {}},
        {&enter, middle, true, {}, {}},
    };
    for (Case &c : cases) {
        if (!onlyCase.isEmpty() && onlyCase != QLatin1String(c.keys->name))
            continue;
        // warm up both, then interleave
        timeKeys(edit, *c.keys, c.block, c.atEnd, preview);
        timeKeys(&bare, *c.keys, c.block, c.atEnd, nullptr);
        for (int r = 0; r < runs; ++r) {
            c.ours << timeKeys(edit, *c.keys, c.block, c.atEnd, preview);
            c.bare << timeKeys(&bare, *c.keys, c.block, c.atEnd, nullptr);
        }
    }

    // "/*": what highlighting the lines it changes costs by itself
    QTextDocument before;
    before.setDocumentLayout(new QPlainTextDocumentLayout(&before));
    before.setPlainText(edit->toPlainText());
    new CHighlighter(&before);
    QTextDocument after;
    after.setDocumentLayout(new QPlainTextDocumentLayout(&after));
    {
        QString edited = edit->toPlainText();
        edited.insert(doc->findBlockByNumber(top).position(), QLatin1String("/*"));
        after.setPlainText(edited);
    }
    new CHighlighter(&after);
    idle(); // both highlighters' first pass
    const int changed = changedBlocks(&before, &after, top);
    QStringList changedLines;
    for (QTextBlock b = after.findBlockByNumber(top); b.isValid() && changedLines.size() < changed; b = b.next())
        changedLines << b.text();
    QVector<double> highlightTimes;
    for (int r = 0; r < runs; ++r)
        highlightTimes << timeHighlight(changedLines.join(QLatin1Char('\n')));

    // the one deferred restyle after a letter
    QVector<double> restyles;
    for (int r = 0; r < runs; ++r) {
        putCaret(edit, middle, true);
        QTest::keyClick(edit, Qt::Key_X);
        hidePopup(edit);
        idle();
        QElapsedTimer timer;
        timer.start();
        preview->setStyleSheets(edit->toPlainText());
        idle();
        restyles << msSince(timer);
        QMetaObject::invokeMethod(preview, "slot_restyleNow");
        edit->undo();
        idle();
        preview->setStyleSheets(edit->toPlainText());
        QMetaObject::invokeMethod(preview, "slot_restyleNow");
        idle();
    }

    std::printf("%s\n  lines in the editor %d, runs %d\n", qPrintable(name), lines, runs);
    bool met = true;
    for (const Case &c : cases) {
        if (c.ours.isEmpty())
            continue;
        const double o = median(c.ours), b = median(c.bare);
        std::printf("  %-13s %8.2f ms   bare %6.2f ms   ratio %6.1f", c.keys->name, o, b, o / b);
        if (c.keys == &comment) {
            // what no editor can avoid: the bare keystrokes and highlighting the changed lines
            const double h = median(highlightTimes);
            const bool ok = o <= h + b;
            met &= ok;
            std::printf("   highlighting the %d lines it changes %.2f ms, with bare %.2f ms (target: at most that): %s\n",
                        changed, h, h + b, ok ? "met" : "NOT met");
        } else if (c.keys == &popupLetter) {
            std::printf("   (a bare editor has no popup: no target)\n");
        } else {
            const bool ok = o / b <= 5;
            met &= ok;
            std::printf("   (target <= 5): %s\n", ok ? "met" : "NOT met");
        }
    }
    std::printf("  deferred restyle    %8.2f ms (once per pause in typing)\n\n", median(restyles));
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::Sandbox sandbox;
    QApplication app(argc, argv);
    bench::silenceQtMessages();
    const int runs = bench::runsFromArguments(app.arguments(), 9);
    // --doc N: only the Nth document (0 theme, 1 with comments, 2 without), for a profiler
    const int docAt = app.arguments().indexOf(QStringLiteral("--doc"));
    const int only = docAt > 0 && docAt + 1 < app.arguments().size() ? app.arguments().at(docAt + 1).toInt() : -1;
    const int caseAt = app.arguments().indexOf(QStringLiteral("--case"));
    if (caseAt > 0 && caseAt + 1 < app.arguments().size())
        onlyCase = app.arguments().at(caseAt + 1);

    const QString theme = bench::largestCorpusFile();
    if (theme.isEmpty()) {
        std::fprintf(stderr, "no style sheets in %s/qss\n", STYLEDESK_CORPUS_DIR);
        return 2;
    }
    bool met = true;
    if (only < 0 || only == 0)
        met &= measure(QFileInfo(theme).fileName(), bench::readText(theme), true, runs);
    if (only < 0 || only == 1)
        met &= measure(QStringLiteral("generated sheet, with comments"), bench::generatedStyleSheet(10000, true), false, runs);
    if (only < 0 || only == 2)
        met &= measure(QStringLiteral("generated sheet, no comments"), bench::generatedStyleSheet(10000, false), false, runs);
    return met ? 0 : 1;
}
