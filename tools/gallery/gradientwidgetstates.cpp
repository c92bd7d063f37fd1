// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

#include "qtgradientwidget.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Adds the gallery states of the gradient widget: linear, radial and conical gradients, different
// spreads, and a handle being dragged. A helper creates the widget with shared stops and the
// wanted type, and each state's lambda then places the geometry as fractions of the area. The drag
// is produced after creation by sending a mouse press at such a fractional position. The registrar
// runs during static initialisation, so the lambdas are only stored then and build their widgets
// later.
const QSize AreaSize(200, 200);

// The unnamed namespace keeps this apart from the function of the same name in the editor states,
// which returns different stops.
QGradientStops sampleStops()
{
    return QGradientStops() << qMakePair(0.0, QColor(220, 30, 30)) << qMakePair(0.5, QColor(250, 220, 40, 160))
                            << qMakePair(1.0, QColor(30, 60, 200));
}

QtGradientWidget *area(QWidget *parent, QGradient::Type type)
{
    auto *w = new QtGradientWidget(parent);
    w->setGradientStops(sampleStops());
    w->setGradientType(type);
    return w;
}

// Converts a fractional position to the nearest pixel using the widget's current size: (0.8, 0.7)
// in a 200 by 200 area becomes (160, 140). No release is sent, so whatever the press grabs stays
// held.
void press(QWidget *widget, const QPointF &gradientPos)
{
    const QPoint pos(qRound(gradientPos.x() * widget->width()), qRound(gradientPos.y() * widget->height()));
    QMouseEvent e(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
}

void addGradientWidgetStates(QVector<GalleryState> &states)
{
    const QString section = QStringLiteral("Gradient widget");

    states.append({ 400, section, QStringLiteral("gradient-linear"),
                    QStringLiteral("Linear from (0.2, 0.3) to (0.8, 0.7): two round handles."),
                    AreaSize,
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::LinearGradient);
                        w->setStartLinear(QPointF(0.2, 0.3));
                        w->setEndLinear(QPointF(0.8, 0.7));
                        return w;
                    },
                    {} });

    // The point pressed must equal the end point set in the create lambda; if one is moved without
    // the other, the press misses the handle.
    states.append({ 400, section, QStringLiteral("gradient-linear-dragging"),
                    QStringLiteral("Linear with the end handle held: its outline is thicker."),
                    AreaSize,
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::LinearGradient);
                        w->setStartLinear(QPointF(0.2, 0.3));
                        w->setEndLinear(QPointF(0.8, 0.7));
                        return w;
                    },
                    [](QWidget *widget) { press(widget, QPointF(0.8, 0.7)); } });

    states.append({ 400, section, QStringLiteral("gradient-radial"),
                    QStringLiteral("Radial, focal point off centre: the cross of radius bands and the small focal handle."),
                    AreaSize,
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::RadialGradient);
                        w->setCentralRadial(QPointF(0.5, 0.5));
                        // The focal point is about 0.18 from the centre, inside the radius of 0.4,
                        // and far enough away for its handle to stand apart from the centre one.
                        w->setFocalRadial(QPointF(0.35, 0.4));
                        w->setRadiusRadial(0.4);
                        return w;
                    },
                    {} });

    states.append({ 400, section, QStringLiteral("gradient-radial-reflect-wide"),
                    QStringLiteral("Radial with reflect spread in a wide area, checkerboard off: an ellipse."),
                    QSize(300, 150),
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::RadialGradient);
                        w->setBackgroundCheckered(false);
                        w->setGradientSpread(QGradient::ReflectSpread);
                        // Stretched over 300 by 150, a radius of 0.25 covers 75 pixels across but
                        // 37.5 down, hence the ellipse. Being small, it also leaves room outside
                        // for the reflected bands.
                        w->setRadiusRadial(0.25);
                        return w;
                    },
                    {} });

    states.append({ 400, section, QStringLiteral("gradient-conical"),
                    QStringLiteral("Conical at 30 degrees: the ring with four ticks and the centre handle."),
                    AreaSize,
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::ConicalGradient);
                        w->setAngleConical(30);
                        return w;
                    },
                    {} });

    // In a 200 by 200 area the span from (0.4, 0.4) to (0.6, 0.5) is 40 by 20 pixels, about 45
    // long, so the pattern repeats several times on both sides.
    states.append({ 400, section, QStringLiteral("gradient-linear-repeat"),
                    QStringLiteral("Linear with repeat spread over a short span."),
                    AreaSize,
                    [](QWidget *parent) {
                        QtGradientWidget *w = area(parent, QGradient::LinearGradient);
                        w->setGradientSpread(QGradient::RepeatSpread);
                        w->setStartLinear(QPointF(0.4, 0.4));
                        w->setEndLinear(QPointF(0.6, 0.5));
                        return w;
                    },
                    {} });
}

// The order in which different source files run their registrars is not fixed by the language, so
// sections rely on their order number, here 400, and not on the sequence of arrival.
const GalleryRegistrar registrar(addGradientWidgetStates);

} // namespace
