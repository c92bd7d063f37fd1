// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times a full highlighting pass over a style sheet three ways, in one process:
// the fast path, the plain per-rule QRegExp loop (reference mode) and an
// empty highlighter (the floor: what QSyntaxHighlighter costs by itself).

#include "CHighLighter.h"
#include "benchsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QRandomGenerator>
#include <QSyntaxHighlighter>
#include <QTextDocument>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Measures one full rehighlight by CHighlighter in its two modes and by a highlighter that does
// nothing, whose time is the floor. main reads the texts and passes each to benchmark, which holds
// the three medians against two targets, or, with --only, to profileOnly, which times a single
// mode. Both go through timeOnce, which builds a new document and highlighter for every
// measurement. The verdicts are combined into the exit code: 0 when all are met, 1 when one is
// missed, 2 when there is no readable input.
class EmptyHighlighter : public QSyntaxHighlighter
{
public:
    explicit EmptyHighlighter(QTextDocument *parent) : QSyntaxHighlighter(parent) {}

protected:
    void highlightBlock(const QString &) override {}
};

enum class Mode { Fast, Naive, Floor };

// Milliseconds for one rehighlight() of a fresh document holding text.
double timeOnce(const QString &text, Mode mode)
{
    QTextDocument doc;
    // The layout is a child of doc and is destroyed with it, as are the highlighters created
    // below.
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    doc.setPlainText(text);
    QSyntaxHighlighter *highlighter = nullptr;
    if (mode == Mode::Floor) {
        highlighter = new EmptyHighlighter(&doc);
    } else {
        auto *h = new CHighlighter(&doc);
        // Fast and Naive run the same class and differ only in this switch, which has to be set
        // before the timed pass.
        h->setReferenceMode(mode == Mode::Naive);
        highlighter = h;
    }
    QElapsedTimer timer;
    timer.start();
    // Attaching a highlighter to a document only queues a first pass for the event loop, which
    // does not run here; this call does the work at once, over every block.
    highlighter->rehighlight();
    return timer.nsecsElapsed() / 1e6;
}

using bench::generatedStyleSheet;
using bench::largestCorpusFile;
using bench::median;

bool profileOnly(const QString &mode, const QString &text, int runs)
{
    // Any word other than naive or floor selects Fast, while the printed label stays as typed.
    const Mode m = mode == QLatin1String("naive") ? Mode::Naive
                 : mode == QLatin1String("floor") ? Mode::Floor : Mode::Fast;
    QVector<double> times;
    for (int r = 0; r < runs; ++r)
        times << timeOnce(text, m);
    std::printf("  %s %10.2f ms (median)\n", qPrintable(mode), median(times));
    // One mode alone gives no ratio to judge, so --only never turns the exit code to 1.
    return true;
}

bool benchmark(const QString &name, const QString &text, int runs, int rules)
{
    QVector<double> fast, naive, floor;
    // the three interleaved, so drifts of the machine hit all of them
    timeOnce(text, Mode::Fast);
    // The results of these two passes are dropped; they keep first-use costs out of the fast and
    // floor medians.
    timeOnce(text, Mode::Floor);
    for (int r = 0; r < runs; ++r) {
        fast << timeOnce(text, Mode::Fast);
        naive << timeOnce(text, Mode::Naive);
        floor << timeOnce(text, Mode::Floor);
    }
    const double f = median(fast), n = median(naive), e = median(floor);
    // Both targets must hold: fast 5 ms, naive 120 ms and floor 2 ms give 24 and 2.5, which is
    // met; a floor of 1 ms gives 5 and fails.
    const bool met = n / f >= 20 && f / e <= 3;
    std::printf("%s\n", qPrintable(name));
    // A final newline does not open another line: "a\nb" and "a\nb\n" both count as 2.
    const int lines = int(text.count(QLatin1Char('\n'))) + (text.endsWith(QLatin1Char('\n')) ? 0 : 1);
    std::printf("  lines %d, characters %d, rules in force %d, runs %d\n", lines, int(text.size()), rules, runs);
    std::printf("  fast   %10.2f ms (median)\n", f);
    std::printf("  naive  %10.2f ms (median)\n", n);
    std::printf("  floor  %10.2f ms (median)\n", e);
    std::printf("  naive/fast %.1f (target >= 20), fast/floor %.2f (target <= 3): %s\n\n",
                n / f, f / e, met ? "met" : "NOT met");
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    // QGuiApplication reads the variable while it is constructed, so it must be set before that; a
    // value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    int runs = 7;
    QString only;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--runs") && i + 1 < args.size())
            runs = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--only") && i + 1 < args.size())
            only = args.at(++i);
        else
            files << args.at(i);
    }
    if (files.isEmpty()) {
        const QString largest = largestCorpusFile();
        if (largest.isEmpty()) {
            std::fprintf(stderr, "no style sheets in %s/qss\n", STYLEDESK_CORPUS_DIR);
            return 2;
        }
        files << largest;
    }

    // building the rules and the matcher happens once per dialog
    int rules = 0;
    QVector<double> builds;
    for (int r = 0; r < runs; ++r) {
        QTextDocument probe;
        QElapsedTimer timer;
        timer.start();
        // The empty probe document owns the highlighter and deletes it at the end of each round,
        // after the time has been taken.
        rules = (new CHighlighter(&probe))->ruleCount();
        builds << timer.nsecsElapsed() / 1e6;
    }
    std::printf("building the highlighter: %.2f ms (median), %d rules\n\n", median(builds), rules);

    bool met = true;
    for (const QString &path : qAsConst(files)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 2;
        }
        const QString text = QString::fromUtf8(file.readAll());
        // Unlike &&, &= evaluates its right side even when met is already false, so a missed
        // target does not stop later texts from being measured.
        met &= only.isEmpty() ? benchmark(QFileInfo(path).fileName(), text, runs, rules)
                              : profileOnly(only, text, runs);
    }
    const QString generated = generatedStyleSheet(10000);
    met &= only.isEmpty() ? benchmark(QStringLiteral("generated style sheet"), generated, runs, rules)
                          : profileOnly(only, generated, runs);
    return met ? 0 : 1;
}
