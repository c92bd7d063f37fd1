// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The styledesk program's icon (data/icons/, installed into the hicolor theme):
// a style sheet page with braces and a colour wheel, on a blue tile.
#include "iconregistry.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints one picture on the 48 x 48 canvas and registers it for three image sizes. paintAppIcon
// works from back to front, tile, page, text and wheel, and each layer covers part of the one
// before, so the order of the blocks is part of the picture. The registrars at the end add the
// same painter to the shared registry before main runs, and the generator calls it later with a
// painter scaled to each size.
QPen roundPen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintAppIcon(QPainter& p)
{
    // tile
    QLinearGradient tile(0, 2, 0, 46);
    tile.setColorAt(0, QColor(0x4a, 0x8c, 0xe8));
    tile.setColorAt(1, QColor(0x1d, 0x4e, 0xa0));
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(2, 2, 44, 44), 9, 9);

    // page with a folded corner
    QPainterPath page;
    // The top right corner is cut from (28, 8) to (35, 15); the fold below fills the triangle
    // inside that cut.
    page.moveTo(9, 8);
    page.lineTo(28, 8);
    page.lineTo(35, 15);
    page.lineTo(35, 40);
    page.lineTo(9, 40);
    page.closeSubpath();
    p.setBrush(QColor(0xf7, 0xf9, 0xfc));
    p.drawPath(page);
    QPainterPath fold;
    fold.moveTo(28, 8);
    fold.lineTo(28, 15);
    fold.lineTo(35, 15);
    fold.closeSubpath();
    p.setBrush(QColor(0xc9, 0xd4, 0xe3));
    p.drawPath(fold);

    // a rule: braces and two declarations
    const QColor brace(0x1d, 0x4e, 0xa0);
    p.setPen(roundPen(brace, 2));
    // Without this the open brace path would be filled with the fold's colour, as if it were
    // closed.
    p.setBrush(Qt::NoBrush);
    QPainterPath open;
    open.moveTo(16, 15);
    open.quadTo(13, 15, 13, 18);
    open.lineTo(13, 21);
    // This curve and the next meet at (11.5, 23) and form the brace's point; quadTo takes the
    // control point first, then the end.
    open.quadTo(13, 23, 11.5, 23);
    open.quadTo(13, 23, 13, 25);
    open.lineTo(13, 28);
    open.quadTo(13, 31, 16, 31);
    p.drawPath(open);
    p.setPen(roundPen(QColor(0xd0, 0x5a, 0x2c), 2));
    p.drawLine(QPointF(18, 19), QPointF(27, 19));
    p.setPen(roundPen(QColor(0x2e, 0x9a, 0x5a), 2));
    p.drawLine(QPointF(18, 24), QPointF(24, 24));
    p.setPen(roundPen(QColor(0x8a, 0x4a, 0xc0), 2));
    p.drawLine(QPointF(18, 29), QPointF(26, 29));

    // colour wheel over the corner of the page
    const QPointF centre(35, 35);
    // Qt measures the angle counter-clockwise from three o'clock, so 90 puts the first colour at
    // the top.
    QConicalGradient wheel(centre, 90);
    wheel.setColorAt(0.0, QColor(0xff, 0x3b, 0x30));
    wheel.setColorAt(1.0 / 6, QColor(0xff, 0xcc, 0x00));
    wheel.setColorAt(2.0 / 6, QColor(0x34, 0xc7, 0x59));
    wheel.setColorAt(3.0 / 6, QColor(0x00, 0xc7, 0xbe));
    wheel.setColorAt(4.0 / 6, QColor(0x00, 0x7a, 0xff));
    wheel.setColorAt(5.0 / 6, QColor(0xaf, 0x52, 0xde));
    // Repeats the colour at 0, as both ends meet on the same ray and would otherwise show a seam.
    wheel.setColorAt(1.0, QColor(0xff, 0x3b, 0x30));
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(wheel);
    p.drawEllipse(centre, 9, 9);
    QRadialGradient core(centre, 9);
    core.setColorAt(0, QColor(255, 255, 255, 230));
    core.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(core);
    // The white ring is 2 wide and centred on radius 9, so its inner edge is at 8, where this glow
    // stops.
    p.drawEllipse(centre, 8, 8);
}

// Widths scale with the picture: a 2 unit line is 2 pixels here and about 5.3 at 128.
const IconRegistrar icon48("data/icons/hicolor/48x48/apps/styledesk.png", QSize(48, 48), paintAppIcon);
const IconRegistrar icon128("data/icons/hicolor/128x128/apps/styledesk.png", QSize(128, 128), paintAppIcon);
const IconRegistrar icon256("data/icons/hicolor/256x256/apps/styledesk.png", QSize(256, 256), paintAppIcon);

} // namespace
