// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times one check of a whole style sheet next to one parse of the same text
// by Qt's own style sheet parser, in one process, as medians of several runs.

#include "CQssChecker.h"
#include "CQssTokenizer.h"
#include "qcssoracle.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Times CQssChecker on whole style sheets and, when STYLEDESK_HAVE_QCSS_ORACLE is defined, sets
// the result beside Qt's parser on the same text. main collects the run count and the paths, then
// passes each text to measure, which wraps each piece of work in a lambda for timeMs and prints
// the medians it gets back. Without paths, the largest corpus theme and a generated sheet are
// measured. The target ratio is only printed: the exit code is 2 for an unreadable file and 0
// otherwise.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    // Five sorted values give the one at index 2; four give the mean of those at 1 and 2.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Calls work runs + 1 times, 22 for the default 21, so work must give the same result when
// repeated.
double timeMs(const std::function<void()>& work, int runs)
{
    QVector<double> times;
    work(); // warm up caches and the name tables
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times << timer.nsecsElapsed() / 1e6;
    }
    return median(times);
}

// a sheet of rules like real themes have, count lines long
QString generatedSheet(int lines)
{
    static const char* const selectors[] = {
        "QPushButton", "QPushButton:hover", "QComboBox::drop-down", "QScrollBar::handle:vertical",
        "QTreeView::branch:has-children:!has-siblings:closed", "QLineEdit#search", ".QWidget",
        "QTabBar::tab:selected, QTabBar::tab:hover", "QCheckBox::indicator:checked",
        "QMenu::item:selected"
    };
    static const char* const declarations[] = {
        "color: #e0e0e0;", "background-color: rgba(40, 44, 52, 200);", "border: 1px solid #3a3f4b;",
        "border-radius: 4px;", "padding: 2px 6px;", "min-width: 80px;", "image: url(:/icons/arrow.png);",
        "background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #5a5a5a, stop:1 #3c3c3c);",
        "font: 10pt \"Segoe UI\";", "qproperty-iconSize: 16px;", "selection-background-color: palette(highlight);",
        "/* a comment about the next rule */"
    };
    // The fixed seed repeats the same sheet in every process, so figures from separate runs can be
    // compared.
    QRandomGenerator random(10000);
    QString text;
    int line = 0;
    while (line < lines) {
        text += QLatin1String(selectors[random.bounded(int(std::size(selectors)))]) + QLatin1String(" {\n");
        // bounded(6) yields 0 to 5, so a rule has 2 to 7 body lines.
        const int count = 2 + int(random.bounded(6));
        for (int i = 0; i < count; ++i)
            text += QLatin1String("    ") + QLatin1String(declarations[random.bounded(int(std::size(declarations)))])
                    + QLatin1Char('\n');
        text += QLatin1String("}\n");
        // The 2 are the selector line and the closing brace. Rules are never cut short, so the
        // sheet can overshoot: 9999 lines plus a rule of 9 end at 10008.
        line += count + 2;
    }
    return text;
}

QString largestCorpusTheme(QString* name)
{
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    QFileInfo largest;
    for (const QFileInfo& info : dir.entryInfoList({ QStringLiteral("*.qss") }, QDir::Files)) {
        // A default QFileInfo has size 0, so only a non-empty file can replace it, and among equal
        // sizes the first listed stays.
        if (info.size() > largest.size())
            largest = info;
    }
    QFile file(largest.filePath());
    *name = largest.fileName();
    return file.open(QFile::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void measure(const QString& name, const QString& text, int runs)
{
    const int lines = int(text.count(QLatin1Char('\n'))) + 1;
    int findings = 0;
    // The checker is built inside the lambda, so its construction is timed too; findings keeps the
    // count from the last run.
    const double check = timeMs([&] { findings = int(CQssChecker(text).findings().size()); }, runs);
    // Tokenizing is timed in runs of its own, so the "of which" figure is not cut out of the
    // checker's runs.
    const double tokens = timeMs([&] {
        (void)CQssTokenizer::tokenize(text, CQssTokenizer::Normal, nullptr, CQssTokenizer::QtScanner);
    }, runs);
    std::printf("%s\n  %d lines, %d characters, %d findings\n", qPrintable(name), lines, int(text.size()), findings);
    std::printf("  checker     %8.3f ms   (of which tokenizing %.3f ms)\n", check, tokens);
#ifdef STYLEDESK_HAVE_QCSS_ORACLE
    bool accepted = false;
    const double qt = timeMs([&] {
        QCss::Parser parser(text);
        QCss::StyleSheet sheet;
        accepted = parser.parse(&sheet, Qt::CaseInsensitive);
    }, runs);
    std::printf("  Qt's parser %8.3f ms   (%s)\n", qt, accepted ? "accepted" : "rejected");
    std::printf("  ratio       %8.2f x   (target: at most 2)\n", check / qt);
#else
    std::printf("  Qt's parser: not available in this build (no private Qt headers)\n");
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.warning=false"));
    int runs = 21;
    QStringList files;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // toInt() returns 0 for text that is no number; the clamp turns that into one run, as
        // median needs at least one value.
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            files << args[i];
    }

    if (files.isEmpty()) {
        QString name;
        const QString theme = largestCorpusTheme(&name);
        measure(QStringLiteral("largest corpus theme: ") + name, theme, runs);
        measure(QStringLiteral("generated sheet"), generatedSheet(10000), runs);
    }
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QFile::ReadOnly)) {
            std::fprintf(stderr, "bench_check: cannot read %s\n", qPrintable(path));
            return 2;
        }
        measure(path, QString::fromUtf8(file.readAll()), runs);
    }
    return 0;
}
