// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times opening the style editor (construct, show, until the editor's first
// paint) and closing it (close and destroy), against a bare dialog that holds
// a QPlainTextEdit with the text the editor shows, in one process.

#include "benchsupport.h"

#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

using bench::idle;
using bench::median;

// set once the widget has been painted
struct FirstPaint : QObject
{
    bool seen = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            seen = true;
        return false;
    }
};

struct Times
{
    double open;
    double close;
    bool restyledBeforePaint;
};

// make() builds a dialog and names the widget whose paint ends the opening
__attribute__((noinline)) Times timeDialog(const std::function<QDialog *(QWidget **)> &make)
{
    FirstPaint painted;
    QElapsedTimer timer;
    timer.start();
    QWidget *editor = nullptr;
    QDialog *dialog = make(&editor);
    editor->installEventFilter(&painted);
    dialog->resize(1000, 700);
    dialog->show();
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    const double open = timer.nsecsElapsed() / 1e6;
    const auto *preview = dialog->findChild<CPreviewForm *>();
    const bool restyled = preview && !preview->restylePending();
    editor->removeEventFilter(&painted);
    idle();

    timer.restart();
    dialog->close();
    delete dialog;
    idle();
    return {open, timer.nsecsElapsed() / 1e6, restyled};
}

bool measure(const QString &name, const QString &style, double target, int runs)
{
    // the text as the editor lays it out, for the bare dialog
    QString shown;
    {
        CStyleDesk probe(nullptr, 73, style);
        shown = probe.findChild<CQssTextEdit *>()->toPlainText();
    }
    auto ours = [&style](QWidget **editor) -> QDialog * {
        auto *desk = new CStyleDesk(nullptr, 73, style);
        *editor = desk->findChild<CQssTextEdit *>()->viewport();
        return desk;
    };
    auto bare = [&shown](QWidget **editor) -> QDialog * {
        auto *dialog = new QDialog;
        auto *layout = new QVBoxLayout(dialog);
        auto *edit = new QPlainTextEdit(dialog);
        edit->setPlainText(shown);
        layout->addWidget(edit);
        *editor = edit->viewport();
        return dialog;
    };

    timeDialog(ours);
    timeDialog(bare);
    QVector<double> oursOpen, oursClose, bareOpen, bareClose;
    int restyledInside = 0;
    for (int r = 0; r < runs; ++r) {
        const Times o = timeDialog(ours);
        const Times b = timeDialog(bare);
        oursOpen << o.open;
        restyledInside += o.restyledBeforePaint;
        oursClose << o.close;
        bareOpen << b.open;
        bareClose << b.close;
    }
    const double o = median(oursOpen), b = median(bareOpen);
    const bool met = o / b <= target;
    const int lines = int(shown.count(QLatin1Char('\n'))) + 1;
    std::printf("%s\n  lines in the editor %d, runs %d\n", qPrintable(name), lines, runs);
    std::printf("  open   %8.2f ms   bare %7.2f ms   ratio %5.2f (target <= %g): %s\n", o, b, o / b, target,
                met ? "met" : "NOT met");
    std::printf("  close  %8.2f ms   bare %7.2f ms\n", median(oursClose), median(bareClose));
    std::printf("  the preview's first restyle came before the first paint in %d of %d runs\n\n", restyledInside, runs);
    return met;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::Sandbox sandbox;
    QApplication app(argc, argv);
    bench::silenceQtMessages();
    const int runs = bench::runsFromArguments(app.arguments(), 9);

    const QString theme = bench::largestCorpusFile();
    if (theme.isEmpty()) {
        std::fprintf(stderr, "no style sheets in %s/qss\n", STYLEDESK_CORPUS_DIR);
        return 2;
    }
    // --doc N: only the Nth text (0 theme, 1 generated, 2 empty), for a profiler
    const int docAt = app.arguments().indexOf(QStringLiteral("--doc"));
    const int only = docAt > 0 && docAt + 1 < app.arguments().size() ? app.arguments().at(docAt + 1).toInt() : -1;
    bool met = true;
    if (only < 0 || only == 0)
        met &= measure(QFileInfo(theme).fileName(), bench::readText(theme), 2, runs);
    if (only < 0 || only == 1)
        met &= measure(QStringLiteral("generated sheet"), bench::generatedStyleSheet(10000), 2, runs);
    if (only < 0 || only == 2)
        met &= measure(QStringLiteral("empty text"), QString(), 4, runs);
    return met ? 0 : 1;
}
