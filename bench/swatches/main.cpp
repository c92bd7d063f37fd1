// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times one keystroke (a character typed and the viewport repainted) in a
// large style sheet, in one process: the editor as the dialog builds it,
// with its swatches laid out by the highlighter, against a plain
// QPlainTextEdit with the same highlighter and no swatches. Also the first
// paint after opening, a paint after jumping to the end after edits above,
// and a scan of the whole text from scratch by itself.

#include "CHighLighter.h"
#include "CQssSwatches.h"
#include "CQssTextEdit.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>
#include <cstdio>

namespace {

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QString largestCorpusSheet()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QString best;
    for (const QString& name : dir.entryList({ QStringLiteral("*.qss") }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (text.size() > best.size())
            best = text;
    }
    return best;
}

struct Figures
{
    double open = 0;
    double keyMiddle = 0;
    double keyTop = 0;
    double jumpToEnd = 0;
    double rescan = 0;
};

double elapsed(QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

Figures run(const QString& text, bool withSwatches, int runs)
{
    QPlainTextEdit* edit = nullptr;
    if (withSwatches)
        edit = new CQssTextEdit;
    else
        edit = new QPlainTextEdit;
    edit->resize(700, 500);
    auto* highlighter = new CHighlighter(edit->document());
    if (withSwatches)
        static_cast<CQssTextEdit*>(edit)->swatches()->attachHighlighter(highlighter);
    edit->show();
    QCoreApplication::processEvents();

    Figures f;
    QElapsedTimer t;
    t.start();
    edit->setPlainText(text);
    edit->viewport()->repaint();
    f.open = elapsed(t);

    auto typeAt = [&](int blockNumber) {
        QVector<double> times;
        QTextCursor c(edit->document()->findBlockByNumber(blockNumber));
        c.movePosition(QTextCursor::EndOfBlock);
        edit->setTextCursor(c);
        edit->centerCursor();
        edit->viewport()->repaint();
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer k;
            k.start();
            QTextCursor cursor = edit->textCursor();
            cursor.insertText(i % 2 ? QStringLiteral(" ") : QStringLiteral("x"));
            edit->setTextCursor(cursor);
            edit->viewport()->repaint();
            times << elapsed(k);
        }
        return median(times);
    };
    f.keyMiddle = typeAt(edit->document()->blockCount() / 2);
    f.keyTop = typeAt(3);

    t.restart();
    edit->verticalScrollBar()->setValue(edit->verticalScrollBar()->maximum());
    edit->viewport()->repaint();
    f.jumpToEnd = elapsed(t);
    if (withSwatches) {
        // every line from scratch, in an editor that has scanned nothing yet
        CQssTextEdit fresh;
        fresh.setPlainText(text);
        t.restart();
        fresh.swatches()->allSwatches();
        f.rescan = elapsed(t);
    }
    delete edit;
    return f;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int runs = 101;
    int copies = 5;
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs"))
            runs = qMax(1, args.at(i + 1).toInt());
        else if (args.at(i) == QLatin1String("--copies"))
            copies = qMax(1, args.at(i + 1).toInt());
    }
    const QString sheet = largestCorpusSheet();
    QString text;
    for (int i = 0; i < copies; ++i)
        text += sheet;
    std::printf("%d lines, %d characters, %d keystrokes per place\n", int(text.count(QLatin1Char('\n'))),
                int(text.size()), runs);

    // warm up, then alternate so both see the same machine
    run(text.left(2000), true, 5);
    run(text.left(2000), false, 5);
    QVector<Figures> with, without;
    for (int round = 0; round < 3; ++round) {
        with << run(text, true, runs);
        without << run(text, false, runs);
    }
    auto pick = [](const QVector<Figures>& all, double Figures::*field) {
        QVector<double> v;
        for (const Figures& f : all)
            v << f.*field;
        return median(v);
    };
    const struct {
        const char* name;
        double Figures::*field;
    } rows[] = {
        { "open (set text, first paint)", &Figures::open },
        { "keystroke, middle of the text", &Figures::keyMiddle },
        { "keystroke, top of the text", &Figures::keyTop },
        { "jump to the end and paint", &Figures::jumpToEnd },
    };
    std::printf("%-32s %12s %12s %8s\n", "ms (median)", "swatches", "plain", "ratio");
    for (const auto& row : rows) {
        const double a = pick(with, row.field);
        const double b = pick(without, row.field);
        std::printf("%-32s %12.3f %12.3f %8.2f\n", row.name, a, b, b > 0 ? a / b : 0.0);
    }
    std::printf("%-32s %12.3f\n", "scanning the whole text", pick(with, &Figures::rescan));
    return 0;
}
