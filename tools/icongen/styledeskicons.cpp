// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The style editor's images under src/icos/ (":/icos/" in the resources).
#include "iconregistry.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Paints the editor's toolbar-style images on a 48 x 48 canvas, one function for each picture,
// with turn arrows and pages sharing helpers. Later shapes cover earlier ones, so the order of the
// drawing calls matters. Painters set pen and brush before they depend on them and don't restore
// them, which works because the generator makes a new painter for every image. The registrars at
// the end run before main and only store the functions; painting happens later.
const QColor ink(0x2b, 0x3a, 0x4a);

QPen roundPen(const QColor& color, qreal width)
{
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintSave(QPainter& p)
{
    QLinearGradient body(0, 4, 0, 44);
    body.setColorAt(0, QColor(0x4a, 0x8c, 0xe8));
    body.setColorAt(1, QColor(0x1f, 0x5a, 0xb8));
    QPainterPath outline;
    // The top right corner is cut off by 8 units; the other three are rounded by curves whose
    // control point is the corner itself.
    outline.moveTo(8, 4);
    outline.lineTo(36, 4);
    outline.lineTo(44, 12);
    outline.lineTo(44, 40);
    outline.quadTo(44, 44, 40, 44);
    outline.lineTo(8, 44);
    outline.quadTo(4, 44, 4, 40);
    outline.lineTo(4, 8);
    outline.quadTo(4, 4, 8, 4);
    p.setPen(roundPen(QColor(0x14, 0x3d, 0x80), 2));
    p.setBrush(body);
    p.drawPath(outline);

    // shutter
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe4, 0xe8, 0xee));
    p.drawRect(QRectF(12, 5, 20, 13));
    // The same colour as the lower end of the body's gradient, so the slot looks like a hole in
    // the shutter.
    p.setBrush(QColor(0x1f, 0x5a, 0xb8));
    p.drawRect(QRectF(25, 7.5, 4.5, 8));

    // label
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(10, 25, 28, 17), 2, 2);
    p.setPen(roundPen(QColor(0x9a, 0xa8, 0xb8), 2));
    p.drawLine(QPointF(14, 31), QPointF(34, 31));
    p.drawLine(QPointF(14, 36.5), QPointF(30, 36.5));
}

void paintFind(QPainter& p)
{
    // handle
    p.setPen(roundPen(QColor(0x5b, 0x3a, 0x1e), 8));
    p.drawLine(QPointF(30, 30), QPointF(43, 43));
    p.setPen(roundPen(QColor(0x8a, 0x5a, 0x30), 4.5));
    p.drawLine(QPointF(32, 32), QPointF(42, 42));

    // lens
    QRadialGradient glass(QPointF(16, 16), 16);
    // The gradient's centre at (16, 16) is off the lens centre at (20, 20), so the light seems to
    // come from the top left.
    glass.setColorAt(0, QColor(0xf2, 0xfa, 0xff));
    glass.setColorAt(1, QColor(0xa8, 0xd4, 0xf2));
    p.setBrush(glass);
    p.setPen(QPen(ink, 4.5));
    p.drawEllipse(QPointF(20, 20), 14, 14);

    p.setPen(roundPen(QColor(255, 255, 255, 220), 2.5));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, counter-clockwise from three o'clock: this glint
    // runs from 100 to 170 degrees, at the upper left.
    p.drawArc(QRectF(11, 11, 18, 18), 100 * 16, 70 * 16);
}

void paintTurnArrow(QPainter& p, bool mirrored)
{
    if (mirrored) {
        // Together with the scale this maps x to 48 - x, so the arrow's point moves from 4 to 44.
        // Scaling first would push the picture off the canvas.
        p.translate(48, 0);
        p.scale(-1, 1);
    }
    const QColor color(0x2f, 0x7d, 0x32);
    QPainterPath arc;
    // The curve ends at x 14, inside the head, which spans 4 to 17 and hides the joint.
    arc.moveTo(40, 38);
    arc.cubicTo(40, 22, 30, 16, 14, 17);
    p.setPen(roundPen(color, 5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc);

    QPainterPath head;
    head.moveTo(4, 17);
    head.lineTo(17, 7);
    head.lineTo(17, 27);
    head.closeSubpath();
    p.setPen(roundPen(color, 2));
    p.setBrush(color);
    p.drawPath(head);
}

void paintUndo(QPainter& p) { paintTurnArrow(p, false); }
void paintRedo(QPainter& p) { paintTurnArrow(p, true); }

void paintCut(QPainter& p)
{
    // blades
    p.setPen(roundPen(QColor(0x60, 0x6a, 0x74), 3.5));
    p.drawLine(QPointF(17, 30), QPointF(33, 4));
    p.drawLine(QPointF(31, 30), QPointF(15, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x60, 0x6a, 0x74));
    // The blades cross near (24, 18.6), and this dot marks the pivot there.
    p.drawEllipse(QPointF(24, 19), 2, 2);

    // handles
    p.setPen(QPen(QColor(0xc6, 0x28, 0x28), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(14, 36), 7, 7);
    p.drawEllipse(QPointF(34, 36), 7, 7);
}

// The rectangle has to be larger than the fold of 8 units in both directions. The fill is a
// parameter so that stacked pages can be told apart.
void drawPage(QPainter& p, const QRectF& r, const QColor& fill)
{
    const qreal fold = 8;
    QPainterPath page;
    page.moveTo(r.topLeft());
    page.lineTo(r.right() - fold, r.top());
    page.lineTo(r.right(), r.top() + fold);
    page.lineTo(r.bottomRight());
    page.lineTo(r.bottomLeft());
    page.closeSubpath();
    p.setPen(roundPen(ink, 2));
    p.setBrush(fill);
    p.drawPath(page);

    QPainterPath corner;
    corner.moveTo(r.right() - fold, r.top());
    corner.lineTo(r.right() - fold, r.top() + fold);
    corner.lineTo(r.right(), r.top() + fold);
    // Only the two inner edges of the fold are drawn; the diagonal is already part of the page's
    // outline.
    p.setBrush(Qt::NoBrush);
    p.drawPath(corner);

    p.setPen(roundPen(QColor(0x90, 0xa4, 0xb8), 2));
    // Starts below the fold and stops short of the bottom edge: a page from 4 to 34 gets lines at
    // 18 and 24, as 30 is not below the limit of 30.
    for (qreal y = r.top() + 14; y < r.bottom() - 4; y += 6)
        p.drawLine(QPointF(r.left() + 5, y), QPointF(r.right() - 5, y));
}

void paintCopy(QPainter& p)
{
    // The tinted page must come first, so that the white one lies over its lower right part.
    drawPage(p, QRectF(5, 4, 24, 30), QColor(0xe3, 0xec, 0xf6));
    drawPage(p, QRectF(18, 14, 24, 30), Qt::white);
}

void paintPaste(QPainter& p)
{
    // board
    p.setPen(roundPen(QColor(0x6d, 0x4c, 0x2e), 2));
    p.setBrush(QColor(0xb9, 0x83, 0x4f));
    p.drawRoundedRect(QRectF(7, 7, 34, 38), 3, 3);

    // sheet
    p.setPen(roundPen(ink, 1.5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(12, 14, 24, 27));
    p.setPen(roundPen(QColor(0x90, 0xa4, 0xb8), 2));
    // Gives four lines, at 21, 26.5, 32 and 37.5.
    for (qreal y = 21; y < 38; y += 5.5)
        p.drawLine(QPointF(16, y), QPointF(32, y));

    // clip
    p.setPen(roundPen(QColor(0x4a, 0x4f, 0x55), 2));
    p.setBrush(QColor(0xb0, 0xb6, 0xbd));
    // Drawn last to sit over the board's top edge at 7; it ends at 11, above the sheet that starts
    // at 14.
    p.drawRoundedRect(QRectF(16, 3, 16, 8), 2, 2);
}

void paintRemove(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xd3, 0x2f, 0x2f));
    p.drawEllipse(QPointF(24, 24), 19, 19);
    p.setPen(roundPen(Qt::white, 5.5));
    // The arms reach about 11.3 from the centre, plus 2.75 for the round cap, so the cross stays
    // well inside the disc of radius 19.
    p.drawLine(QPointF(16, 16), QPointF(32, 32));
    p.drawLine(QPointF(32, 16), QPointF(16, 32));
}

void paintSelectAll(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x42, 0x85, 0xf4, 90));
    p.drawRect(QRectF(7, 7, 34, 34));

    p.setPen(roundPen(QColor(0x1a, 0x4f, 0xa8), 3));
    p.drawLine(QPointF(12, 16), QPointF(36, 16));
    p.drawLine(QPointF(12, 24), QPointF(36, 24));
    p.drawLine(QPointF(12, 32), QPointF(28, 32));

    QPen dash(ink, 2, Qt::DashLine, Qt::FlatCap, Qt::MiterJoin);
    // The pattern counts in pen widths, so at width 2 the dashes are 4 units long and the gaps 3.
    // Round caps would extend every dash and narrow the gaps, hence the flat ones.
    dash.setDashPattern({ 2, 1.5 });
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4, 4, 40, 40));
}

// At 26 pixels the picture shrinks to about 0.54, so a 2 unit line is only about one pixel wide.
const IconRegistrar save("src/icos/save.png", QSize(26, 26), paintSave);
const IconRegistrar find("src/icos/find.png", QSize(128, 128), paintFind);
// The capital letter is part of the path: where file names are case-sensitive, Undo.png and
// undo.png are two files.
const IconRegistrar undo("src/icos/Undo.png", QSize(48, 48), paintUndo);
const IconRegistrar redo("src/icos/Redo.png", QSize(48, 48), paintRedo);
const IconRegistrar cut("src/icos/Cut.png", QSize(48, 48), paintCut);
const IconRegistrar copy("src/icos/Copy.png", QSize(48, 48), paintCopy);
const IconRegistrar paste("src/icos/insert.png", QSize(48, 48), paintPaste);
const IconRegistrar remove("src/icos/remove.png", QSize(48, 48), paintRemove);
const IconRegistrar selectAll("src/icos/select_all.png", QSize(48, 48), paintSelectAll);

} // namespace
