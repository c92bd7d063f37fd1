// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Times the gradient library at several sizes, in one process: building the
// style editor (which reads the library), closing it (which writes the
// library back when it must) and opening the gradient chooser over it.
// Floors: QSettings reading the same file, and a bare dialog whose icon-mode
// list holds as many items sharing one icon.

#include "benchsupport.h"

#include "CStyleDesk.h"
#include "qtgradientmanager.h"
#include "qtgradientviewdialogn.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QListWidget>
#include <QPainter>
#include <QSettings>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

namespace {

using bench::idle;
using bench::median;

// Times building and closing CStyleDesk and opening QtGradientViewDialogN over libraries of 10 to
// 5000 gradients, with unique and with shared names. Each round of measureOne writes a new
// library, times a plain QSettings read of it, builds the desk, opens the chooser on the desk's
// manager, times a bare list of the same length, then deletes the desk and compares the file's
// digest with the earlier one. main prints the medians and derives the exit code from the rows
// with 5000 gradients. The library must be in place before a desk is built, since building reads
// it.
double ms(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// a library as the dialog itself writes one: numbered groups in [GradModel]
void writeLibrary(const QString &path, int count, bool sharedNames)
{
    // QSettings adds to a file that exists, so without the removal the groups of an earlier,
    // larger library would remain.
    QFile::remove(path);
    QSettings settings(path, QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("GradModel"));
    for (int i = 1; i <= count; ++i) {
        // Groups nest and count from 1: the first stop position of gradient 3 has the key
        // GradModel/3/1/stopReal.
        settings.beginGroup(QString::number(i));
        settings.setValue(QStringLiteral("name"), sharedNames ? QStringLiteral("Gradient")
                                                              : QStringLiteral("Gradient %1").arg(i));
        settings.setValue(QStringLiteral("type"), 0);
        settings.setValue(QStringLiteral("startX"), 0.0);
        settings.setValue(QStringLiteral("startY"), 0.0);
        settings.setValue(QStringLiteral("endX"), 1.0);
        // The cast avoids integer division, which would give 0 for every gradient; i = 10 gives
        // 3/7, about 0.43.
        settings.setValue(QStringLiteral("endY"), double(i % 7) / 7);
        settings.setValue(QStringLiteral("spread"), 0);
        settings.setValue(QStringLiteral("coordinateMode"), 1);
        settings.setValue(QStringLiteral("interpolationMode"), 0);
        for (int s = 1; s <= 2; ++s) {
            settings.beginGroup(QString::number(s));
            settings.setValue(QStringLiteral("stopReal"), s == 1 ? 0.0 : 1.0);
            // Hues vary between gradients and between the two stops: i = 10, s = 2 gives (370 +
            // 180) % 360 = 190.
            settings.setValue(QStringLiteral("stopColor"), uint(QColor::fromHsv((i * 37 + s * 90) % 360, 200, 230).rgba()));
            settings.endGroup();
        }
        settings.endGroup();
    }
    settings.endGroup();
    settings.sync();
}

// A file that cannot be read gives an empty array, which equals no SHA-1 hash, so a library that
// vanished counts as changed.
QByteArray digest(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}

// the floor of building: read every value of the file
double timeSettingsRead(const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    QSettings settings(path, QSettings::IniFormat);
    int values = 0;
    for (const QString &key : settings.allKeys())
        values += settings.value(key).isValid();
    const double t = ms(timer);
    // values cannot be negative, so this returns t; the test gives the counted reads a use.
    return values >= 0 ? t : 0;
}

// A filter sees the event before the widget does. Returning false passes it on, so the widget
// still paints, and that paint is finished by the time processEvents() returns.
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

// show a dialog, wait for the first paint of its list, close it
double timeShown(QDialog *dialog, QWidget *list, const QElapsedTimer &since)
{
    FirstPaint painted;
    list->installEventFilter(&painted);
    dialog->show();
    // The loop ends only on a paint of list, so list must be a visible part of dialog.
    while (!painted.seen)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    list->removeEventFilter(&painted);
    dialog->close();
    // The time includes close() but neither the destruction nor the idle() after it, which clears
    // leftover events before the next measurement.
    const double t = ms(since);
    delete dialog;
    idle();
    return t;
}

__attribute__((noinline)) double timeChooser(QtGradientManager *manager)
{
    QElapsedTimer timer;
    timer.start();
    auto *dialog = new QtGradientViewDialogN;
    dialog->setGradientManager(manager);
    // Item views paint on their viewport, so the filter has to watch that and not the list itself.
    // The timer already covers construction and setGradientManager().
    return timeShown(dialog, dialog->findChild<QListWidget *>()->viewport(), timer);
}

double timeBareList(int count)
{
    QElapsedTimer timer;
    timer.start();
    auto *dialog = new QDialog;
    auto *layout = new QVBoxLayout(dialog);
    auto *list = new QListWidget(dialog);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setResizeMode(QListView::Adjust);
    list->setIconSize(QSize(64, 64));
    QPixmap pixmap(64, 64);
    pixmap.fill(Qt::darkCyan);
    // All items share this one icon, so the floor contains no drawing of separate previews.
    const QIcon icon(pixmap);
    for (int i = 0; i < count; ++i) {
        // Passing list as the parent appends the item and gives the list ownership of it.
        auto *item = new QListWidgetItem(icon, QStringLiteral("Gradient %1").arg(i), list);
        item->setSizeHint(QSize(72, 84));
    }
    layout->addWidget(list);
    return timeShown(dialog, list->viewport(), timer);
}

struct Row
{
    double build, close, chooser;
    bool wrote;
};

Row measureOne(const QString &path, int count, bool shared, int runs, double *readFloor, double *listFloor)
{
    QVector<double> build, close, chooser, reads, lists;
    bool wrote = false;
    for (int r = 0; r < runs; ++r) {
        // Rewritten every round, so that a desk which changed the file on closing cannot affect
        // the next round.
        writeLibrary(path, count, shared);
        const QByteArray before = digest(path);
        reads << timeSettingsRead(path);

        QElapsedTimer timer;
        timer.start();
        auto *desk = new CStyleDesk(nullptr, 73, QString());
        build << ms(timer);

        auto *manager = desk->findChild<QtGradientManager *>();
        chooser << (manager ? timeChooser(manager) : 0);
        lists << timeBareList(count);

        // Restarted so that the chooser and the bare list do not count towards closing.
        timer.restart();
        delete desk;
        close << ms(timer);
        // One changed digest in any round is enough to report the row as written.
        wrote |= digest(path) != before;
        idle();
    }
    *readFloor = median(reads);
    *listFloor = median(lists);
    return {median(build), median(close), median(chooser), wrote};
}

} // namespace

int main(int argc, char *argv[])
{
    // Declared before the application, which reads the platform variable set here during
    // construction; being destroyed in reverse order, the temporary directory also outlives the
    // application.
    bench::Sandbox sandbox;
    QApplication app(argc, argv);
    bench::silenceQtMessages();
    const int runs = bench::runsFromArguments(app.arguments(), 5);
    const QString path = sandbox.libraryFile();

    // warm up what every dialog pays once per process
    delete new CStyleDesk(nullptr, 73, QString());

    bool met = true;
    std::printf("gradients  names   build ms (QSettings read)   close ms  writes   chooser ms (bare list)  ratio\n");
    double uniqueBuild = 0;
    for (int count : {10, 100, 1000, 5000}) {
        // Unique names must come first: their build time is stored in uniqueBuild and is the
        // divisor for the shared row of the same count.
        for (bool shared : {false, true}) {
            double readFloor = 0, listFloor = 0;
            // At 5000 gradients the runs are capped at 3: the default 5 becomes 3, while --runs 2
            // stays 2.
            const Row row = measureOne(path, count, shared, count >= 5000 ? qMin(runs, 3) : runs, &readFloor, &listFloor);
            if (!shared)
                uniqueBuild = row.build;
            std::printf("%9d  %-6s %9.2f (%8.2f)        %8.2f  %-6s %10.2f (%8.2f)      %5.2f\n", count,
                        shared ? "shared" : "unique", row.build, readFloor, row.close, row.wrote ? "yes" : "no",
                        row.chooser, listFloor, row.chooser / listFloor);
            if (count == 5000) {
                // A chooser of 30 ms over a list of 20 ms gives 1.5 and passes; 50 ms gives 2.5
                // and fails.
                const bool chooserMet = row.chooser / listFloor <= 2;
                met &= chooserMet && !row.wrote;
                std::printf("           chooser at most 2x its floor: %s; an unchanged library is not written: %s\n",
                            chooserMet ? "met" : "NOT met", row.wrote ? "NOT met" : "met");
                if (shared) {
                    const bool sharedMet = row.build / uniqueBuild <= 1.5;
                    met &= sharedMet;
                    std::printf("           shared names build %.2fx the unique ones (target <= 1.5): %s\n",
                                row.build / uniqueBuild, sharedMet ? "met" : "NOT met");
                }
            }
        }
    }
    return met ? 0 : 1;
}
