// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient editor's images under src/qtgradient/images/
// (":/styledesk/qtgradienteditor/images/" in the resources).
#include "iconregistry.h"

#include <QConicalGradient>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// Paints the small images for zooming, gradient types, spreads and editing, with the pairs and
// variants sharing one function each that takes a flag or enum. The painters think in pixels of
// the final image, and atSize wraps them to cancel the generator's scaling from 48 units.
// GRADIENT_IMAGE ties a file name, a size and a paint call together in a registrar, which adds the
// image to the shared registry before main runs. Painters may leave pen, brush and transform
// changed, since atSize restores the painter afterwards.
const QColor outline(60, 60, 60);
const QColor accentDark(32, 74, 135);
const QColor accentLight(190, 215, 245);

void paintZoom(QPainter &p, bool in)
{
    // handle
    p.setPen(QPen(QColor(90, 70, 50), 4, Qt::SolidLine, Qt::RoundCap));
    // The handle starts at the rim of the lens, about 7.8 from its centre, and is painted first so
    // that the lens covers its round end.
    p.drawLine(QPointF(15.5, 15.5), QPointF(21, 21));
    // lens
    QRadialGradient glass(QPointF(8, 7), 9);
    // The gradient is centred up and to the left of the lens, which gives the glass its highlight.
    glass.setColorAt(0, Qt::white);
    glass.setColorAt(1, accentLight);
    p.setBrush(glass);
    p.setPen(QPen(outline, 1.6));
    p.drawEllipse(QPointF(10, 10), 7, 7);
    p.setPen(QPen(accentDark, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6.5, 10), QPointF(13.5, 10));
    if (in)
        p.drawLine(QPointF(10, 6.5), QPointF(10, 13.5));
}

QGradientStops demoStops()
{
    return { { 0.0, QColor(30, 60, 160) }, { 0.5, QColor(90, 190, 230) }, { 1.0, QColor(255, 245, 200) } };
}

void frameSquare(QPainter &p, const QRectF &r)
{
    // Clears the brush so that the frame doesn't paint over the gradient. Pen and brush stay
    // changed, so callers set their own afterwards.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline, 1));
    p.drawRect(r);
}

void paintType(QPainter &p, QGradient::Type type)
{
    // Edges at half pixels let a pen 1 wide cover whole pixels, which keeps the frame sharp. The
    // centre is 3.5 + 12.5 = 16.
    const QRectF area(3.5, 3.5, 25, 25);
    const QPointF c = area.center();
    // Assigning a subclass to the base type loses nothing here: QGradient itself stores the type
    // and coordinates.
    QGradient g;
    if (type == QGradient::LinearGradient)
        g = QLinearGradient(area.topLeft(), area.bottomRight());
    else if (type == QGradient::RadialGradient)
        g = QRadialGradient(c, 12.5, c);
    else
        g = QConicalGradient(c, 45);
    // The modulo makes step 6 use hue 0 again, like step 0, so the circle closes without a seam.
    if (type == QGradient::ConicalGradient) {
        // a colour wheel reads as "conical" even at this size
        for (int i = 0; i <= 6; ++i)
            g.setColorAt(i / 6.0, QColor::fromHsv((i % 6) * 60, 170, 235));
    } else {
        g.setStops(demoStops());
    }
    p.fillRect(area, g);
    frameSquare(p, area);

    p.setPen(QPen(Qt::white, 1.2));
    p.setBrush(QColor(128, 128, 128, 160));
    if (type == QGradient::LinearGradient) {
        p.drawLine(QPointF(8, 8), QPointF(24, 24));
        p.drawEllipse(QPointF(8, 8), 3, 3);
        p.drawEllipse(QPointF(24, 24), 3, 3);
    } else if (type == QGradient::RadialGradient) {
        // The outer circle is left unfilled to keep the gradient visible; the brush is set again
        // for the centre dot.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, 8, 8);
        p.setBrush(QColor(128, 128, 128, 160));
        p.drawEllipse(c, 2.5, 2.5);
    } else {
        // y grows downwards, so this line points up and to the right, along the 45 degree start of
        // the conical gradient.
        p.drawLine(c, QPointF(c.x() + 10, c.y() - 10));
        p.drawEllipse(c, 2.5, 2.5);
    }
}

void paintSpread(QPainter &p, QGradient::Spread spread)
{
    const QRectF area(2.5, 8.5, 27, 15);
    // the gradient itself covers only the middle third
    QLinearGradient g(QPointF(11.5, 0), QPointF(20.5, 0));
    g.setColorAt(0, accentDark);
    g.setColorAt(1, QColor(230, 240, 255));
    // Spread only shows outside 11.5 to 20.5. At x 22.75 the gradient position is 1.25: pad uses
    // the colour at 1, repeat that at 0.25 and reflect that at 0.75.
    g.setSpread(spread);
    p.fillRect(area, g);
    frameSquare(p, area);
    p.setPen(QPen(QColor(255, 120, 0), 1, Qt::DotLine));
    p.drawLine(QPointF(11.5, 6), QPointF(11.5, 26));
    p.drawLine(QPointF(20.5, 6), QPointF(20.5, 26));
}

void paintPlusMinus(QPainter &p, bool plus)
{
    const QColor fill = plus ? QColor(60, 160, 60) : QColor(200, 60, 50);
    const QColor edge = fill.darker(150);
    QPainterPath path;
    if (plus) {
        path.addRoundedRect(QRectF(8.5, 3.5, 5, 15), 1.5, 1.5);
        path.addRoundedRect(QRectF(3.5, 8.5, 15, 5), 1.5, 1.5);
        // The bars overlap in the middle, which the default odd-even rule would leave as a hole.
        // simplified() then merges them into one outline, so no edges are drawn inside the plus.
        path.setFillRule(Qt::WindingFill);
        path = path.simplified();
    } else {
        path.addRoundedRect(QRectF(3.5, 8.5, 15, 5), 1.5, 1.5);
    }
    p.setPen(QPen(edge, 1));
    p.setBrush(fill);
    p.drawPath(path);
}

void paintEdit(QPainter &p)
{
    // Moves the origin to the middle of the 22 pixel image, so the pencil can be drawn upright
    // around it. The rotation takes its tip from (0, 9) to about (4.6, 17.4) in the image.
    p.translate(11, 11);
    p.rotate(45);
    // pencil lying diagonally, tip towards the bottom left
    QPainterPath body;
    body.addRect(QRectF(-2.5, -9, 5, 12));
    p.setPen(QPen(outline, 1));
    p.setBrush(QColor(240, 190, 60));
    p.drawPath(body);
    p.setBrush(QColor(220, 120, 130));
    // Overlaps the body's top end by one unit, so no gap shows between them.
    p.drawRect(QRectF(-2.5, -10.5, 5, 2.5));
    QPainterPath tip;
    tip.moveTo(-2.5, 3);
    tip.lineTo(2.5, 3);
    tip.lineTo(0, 9);
    tip.closeSubpath();
    p.setBrush(QColor(245, 225, 190));
    p.drawPath(tip);
    p.setBrush(outline);
    QPainterPath lead;
    // The tip's half width at y 6.8 is 2.5 * 2.2 / 6, about 0.92, so 0.9 just fits inside it.
    lead.moveTo(-0.9, 6.8);
    lead.lineTo(0.9, 6.8);
    lead.lineTo(0, 9);
    lead.closeSubpath();
    p.drawPath(lead);
}

// The painters draw in pixels of the image's own size; the generator's
// canvas is 48 x 48.
IconPainter atSize(int size, std::function<void(QPainter &)> paint)
{
    // size and paint are captured by value, so the result can be stored in the registry and called
    // much later. For size 24 this scale of 2 and the generator's 0.5 cancel out.
    return [size, paint](QPainter &p) {
        p.save();
        p.scale(48.0 / size, 48.0 / size);
        paint(p);
        p.restore();
    };
}

// file must be a string literal, as it is joined to the directory at compile time. call is pasted
// into a lambda without captures whose parameter is p, so it has to use that name for the painter.
#define GRADIENT_IMAGE(var, file, size, call) \
    const IconRegistrar var("src/qtgradient/images/" file, QSize(size, size), \
                            atSize(size, [](QPainter &p) { call; }))

GRADIENT_IMAGE(zoomIn, "zoomin.png", 24, paintZoom(p, true));
GRADIENT_IMAGE(zoomOut, "zoomout.png", 24, paintZoom(p, false));
GRADIENT_IMAGE(typeLinear, "typelinear.png", 32, paintType(p, QGradient::LinearGradient));
GRADIENT_IMAGE(typeRadial, "typeradial.png", 32, paintType(p, QGradient::RadialGradient));
GRADIENT_IMAGE(typeConical, "typeconical.png", 32, paintType(p, QGradient::ConicalGradient));
GRADIENT_IMAGE(spreadPad, "spreadpad.png", 32, paintSpread(p, QGradient::PadSpread));
GRADIENT_IMAGE(spreadRepeat, "spreadrepeat.png", 32, paintSpread(p, QGradient::RepeatSpread));
GRADIENT_IMAGE(spreadReflect, "spreadreflect.png", 32, paintSpread(p, QGradient::ReflectSpread));
GRADIENT_IMAGE(plus, "plus.png", 22, paintPlusMinus(p, true));
GRADIENT_IMAGE(minus, "minus.png", 22, paintPlusMinus(p, false));
GRADIENT_IMAGE(edit, "edit.png", 22, paintEdit(p));

} // namespace
