// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Paint cost of a colour line whose field gradient stays cached (dragging
// its own component) against one whose gradient must be rebuilt each time.
// Run under QT_QPA_PLATFORM=offscreen.

#include "qtcolorline.h"

#include <QtCore/QElapsedTimer>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>

#include <cstdio>

namespace {

double msPerPaint(QtColorLine &line, bool keepKey, int rounds)
{
    QImage target(line.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        // a saturation line keeps its gradient when only the saturation moves;
        // moving the hue changes what the gradient is made of
        const int s = i % 256;
        const int h = i % 360;
        line.setColor(keepKey ? QColor::fromHsv(200, s, 230) : QColor::fromHsv(h, 128, 230));
        QPainter p(&target);
        line.render(&p);
    }
    return double(timer.nsecsElapsed()) / 1e6 / rounds;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2000;

    std::printf("%-10s %12s %12s %8s\n", "width", "cached ms", "rebuilt ms", "ratio");
    for (int width : { 200, 800, 2000 }) {
        QtColorLine line;
        line.setColorComponent(QtColorLine::Saturation);
        line.resize(width, 22);
        line.show();
        msPerPaint(line, true, 50); // warm up
        const double cached = msPerPaint(line, true, rounds);
        const double rebuilt = msPerPaint(line, false, rounds);
        std::printf("%-10d %12.4f %12.4f %8.2f\n", width, cached, rebuilt, rebuilt / cached);
    }
    return 0;
}
