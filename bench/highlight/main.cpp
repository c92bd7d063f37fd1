// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times a full highlighting pass over a style sheet three ways, in one process:
// the fast path, the plain per-rule QRegExp loop (reference mode) and an
// empty highlighter (the floor: what QSyntaxHighlighter costs by itself).

#include "CHighLighter.h"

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
    doc.setDocumentLayout(new QPlainTextDocumentLayout(&doc));
    doc.setPlainText(text);
    QSyntaxHighlighter *highlighter = nullptr;
    if (mode == Mode::Floor) {
        highlighter = new EmptyHighlighter(&doc);
    } else {
        auto *h = new CHighlighter(&doc);
        h->setReferenceMode(mode == Mode::Naive);
        highlighter = h;
    }
    QElapsedTimer timer;
    timer.start();
    highlighter->rehighlight();
    return timer.nsecsElapsed() / 1e6;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

QString generatedStyleSheet(int lines)
{
    static const char *const classes[] = {
        "QPushButton", "QToolButton", "QLineEdit", "QComboBox", "QTabBar", "QScrollBar", "QTreeView",
        "QHeaderView", "QMenu", "QCheckBox", "QSlider", "QSpinBox", "QProgressBar", "QGroupBox"};
    static const char *const states[] = {"", ":hover", ":pressed", ":checked", ":disabled", ":focus", ":!enabled"};
    static const char *const subControls[] = {"", "::handle", "::add-line", "::tab", "::indicator", "::drop-down", "::item"};
    static const char *const declarations[] = {
        "background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a5a5a, stop:1 #3c3c3c);",
        "border: 1px solid rgba(0, 0, 0, 80);",
        "border-top-left-radius: 4px;",
        "color: white;",
        "selection-background-color: #3daee9;",
        "font-family: \"DejaVu Sans\";",
        "font-size: 10pt;",
        "padding: 2px 6px 2px 6px;",
        "margin: 0px;",
        "image: url(:/icons/arrow-down.png);",
        "background-repeat: no-repeat;",
        "background-position: center left;",
        "min-height: 1.5em;",
        "border-style: dotted;",
        "subcontrol-origin: margin;",
        "color: palette(highlighted-text);",
        "background: transparent;",
        "border-image: url(:/icons/frame.png) 4 4 4 4 stretch;",
    };
    auto pick = [](auto &array, QRandomGenerator &random) {
        return QLatin1String(array[random.bounded(int(sizeof array / sizeof *array))]);
    };

    QRandomGenerator random(20261222);
    QStringList out;
    while (out.size() < lines) {
        if (random.bounded(10) == 0) {
            out << QStringLiteral("/* ") + pick(classes, random) + QStringLiteral(" look");
            out << QStringLiteral("   when the window is inactive */");
        }
        out << QString(pick(classes, random)) + pick(subControls, random) + pick(states, random)
                        + QStringLiteral(", ") + pick(classes, random) + pick(states, random) + QStringLiteral(" {");
        const int count = 2 + random.bounded(6);
        for (int i = 0; i < count; ++i)
            out << QStringLiteral("    ") + pick(declarations, random);
        out << QStringLiteral("}") << QString();
    }
    out.erase(out.begin() + lines, out.end());
    return out.join(QLatin1Char('\n'));
}

QString largestCorpusFile()
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QString best;
    qint64 bestSize = -1;
    const QFileInfoList files = dir.entryInfoList(QStringList(QStringLiteral("*.qss")), QDir::Files);
    for (const QFileInfo &info : files) {
        if (info.size() > bestSize) {
            bestSize = info.size();
            best = info.absoluteFilePath();
        }
    }
    return best;
}

// --only fast|naive|floor: time one mode only, for a profiler
bool profileOnly(const QString &mode, const QString &text, int runs)
{
    const Mode m = mode == QLatin1String("naive") ? Mode::Naive
                 : mode == QLatin1String("floor") ? Mode::Floor : Mode::Fast;
    QVector<double> times;
    for (int r = 0; r < runs; ++r)
        times << timeOnce(text, m);
    std::printf("  %s %10.2f ms (median)\n", qPrintable(mode), median(times));
    return true;
}

bool benchmark(const QString &name, const QString &text, int runs, int rules)
{
    QVector<double> fast, naive, floor;
    // the three interleaved, so drifts of the machine hit all of them
    timeOnce(text, Mode::Fast);
    timeOnce(text, Mode::Floor);
    for (int r = 0; r < runs; ++r) {
        fast << timeOnce(text, Mode::Fast);
        naive << timeOnce(text, Mode::Naive);
        floor << timeOnce(text, Mode::Floor);
    }
    const double f = median(fast), n = median(naive), e = median(floor);
    const bool met = n / f >= 20 && f / e <= 3;
    std::printf("%s\n", qPrintable(name));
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
        met &= only.isEmpty() ? benchmark(QFileInfo(path).fileName(), text, runs, rules)
                              : profileOnly(only, text, runs);
    }
    const QString generated = generatedStyleSheet(10000);
    met &= only.isEmpty() ? benchmark(QStringLiteral("generated style sheet"), generated, runs, rules)
                          : profileOnly(only, generated, runs);
    return met ? 0 : 1;
}
