// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientwidget.h"
#include "qtgradientwidget_p.h"
#include "qtgradientutils.h"

#include <QtCore/QtMath>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>

#include <cmath>

// Edits the geometry of a linear, radial or conical gradient by dragging handles painted over a
// live preview. Points are kept as fractions of the widget's width and height and become pixels
// for painting and hit tests, which share the same helpers so that what is drawn is what can be
// grabbed. A press chooses a handle and records an offset or factor, moves apply it, store the
// value and emit its signal, and a release ends the drag. The public setters repaint without
// emitting, so a listener can feed values back without a loop.
QtGradientWidgetPrivate::QtGradientWidgetPrivate(QtGradientWidget *q)
    : q_ptr(q)
{
}

// Turns pixels into fractions of the widget: at 200 x 100, (50, 75) becomes (0.25, 0.75). Width
// and height must not be zero.
QPointF QtGradientWidgetPrivate::fromViewport(const QPointF &point) const
{
    const QSize size = q_ptr->size();
    return QPointF(point.x() / size.width(), point.y() / size.height());
}

// Inverse of fromViewport(). The result can lie outside the widget, because radial and conical
// points set by a caller are not clamped.
QPointF QtGradientWidgetPrivate::toViewport(const QPointF &point) const
{
    const QSize size = q_ptr->size();
    return QPointF(point.x() * size.width(), point.y() * size.height());
}

// Clamps each axis on its own, so (1.3, -0.2) becomes (1, 0).
QPointF QtGradientWidgetPrivate::checkRange(const QPointF &point) const
{
    QPointF p = point;
    if (p.x() > 1)
        p.setX(1);
    else if (p.x() < 0)
        p.setX(0);
    if (p.y() > 1)
        p.setY(1);
    else if (p.y() < 0)
        p.setY(0);
    return p;
}

QRectF QtGradientWidgetPrivate::pointRect(const QPointF &point, double size) const
{
    return QRectF(point.x() - size / 2, point.y() - size / 2, size, size);
}

// Brings an angle into the range from 0 up to but not including 360: 725 gives 5 and -90 gives
// 270. An infinite or NaN angle gives 0.
double QtGradientWidgetPrivate::correctAngle(double angle) const
{
    // fmod rather than repeated subtraction: a huge or infinite angle must not hang
    if (!std::isfinite(angle))
        return 0.0;
    double a = std::fmod(angle, 360.0);
    if (a < 0)
        a += 360.0;
    // Adding 360 to a tiny negative remainder such as -1e-20 rounds to exactly 360, which has to
    // wrap to 0.
    if (a >= 360.0)
        a -= 360.0;
    return a;
}

// The path for drags: it normalises the angle and emits on a change, while the public setter of
// the same name stores the angle as given and stays silent.
void QtGradientWidgetPrivate::setAngleConical(double angle)
{
    const double a = correctAngle(angle);
    if (m_angleConical == a)
        return;
    m_angleConical = a;
    emit q_ptr->angleConicalChanged(m_angleConical);
}

// A point on the area's edge or corner keeps its whole handle in view:
// the handle is drawn pulled in, and a press takes it there too.
QPointF QtGradientWidgetPrivate::handleCenter(const QPointF &viewportPoint, double size) const
{
    const QSize area = q_ptr->size();
    const double half = size / 2;
    QPointF c = viewportPoint;
    // A handle of 18 in a width of 100 has its centre kept between 9 and 91. An axis shorter than
    // the handle is left alone, since the lower bound would exceed the upper one.
    if (area.width() >= size)
        c.setX(qBound(half, c.x(), area.width() - half));
    if (area.height() >= size)
        c.setY(qBound(half, c.y(), area.height() - half));
    return c;
}

// pos within the handle of @p size at @p point, where it is or where it is drawn
bool QtGradientWidgetPrivate::onHandle(const QPointF &pos, const QPointF &point, double size) const
{
    auto within = [&pos, size](const QPointF &centre) {
        const QPointF d = pos - centre;
        // The size is a diameter, so a quarter of its square is the squared radius, and no root is
        // needed. The rim itself counts as outside.
        return d.x() * d.x() + d.y() * d.y() < size * size / 4;
    };
    const QPointF at = toViewport(point);
    return within(at) || within(handleCenter(at, size));
}

// Draws with whatever pen and brush the caller has set.
void QtGradientWidgetPrivate::paintPoint(QPainter *painter, const QPointF &point,
                                         double size) const
{
    const QPointF pf = handleCenter(toViewport(point), size);
    const QRectF rf = pointRect(pf, size);
    painter->save();
    painter->drawEllipse(rf);
    painter->restore();
}

// Splits a cross through the centre into a full-width band and the pieces above and below it. The
// pieces do not overlap, so the translucent grey is not painted twice where the arms meet. A press
// tests these bands for a radius drag.
void QtGradientWidgetPrivate::radialBands(QRectF bands[3]) const
{
    const QSize size = q_ptr->size();
    const QPointF central = toViewport(m_centralRadial);
    const QRectF s = pointRect(central, 2 * m_handleSize / 3);
    bands[0] = QRectF(0, s.top(), size.width(), s.height());
    bands[1] = QRectF(s.left(), 0, s.width(), s.top());
    bands[2] = QRectF(s.left(), s.bottom(), s.width(), size.height() - s.top() - s.height());
}

// Measures in fractions, so equal distances form an ellipse in pixels like the one paintEvent()
// draws. At 200 x 100 with the centre at (0.5, 0.5), the pixels (150, 50) and (100, 75) both give
// 0.25.
double QtGradientWidgetPrivate::radialPointerDistance(const QPoint &pos) const
{
    const QSize size = q_ptr->size();
    const double x = double(pos.x()) / size.width() - m_centralRadial.x();
    const double y = double(pos.y()) / size.height() - m_centralRadial.y();
    return std::sqrt(x * x + y * y);
}

// Radius of the ring's middle line. The ring extends a third of a handle to either side, so around
// a centred point its outer edge just touches the shorter sides.
double QtGradientWidgetPrivate::conicalRingRadius() const
{
    const QSize size = q_ptr->size();
    return qMin(size.width(), size.height()) / 2.0 - m_handleSize / 3;
}

// Degrees from -180 to 180, counter-clockwise from the right; y is negated because widget
// coordinates grow downwards. Each axis is scaled by half its length to match the stretched
// gradient, so at 200 x 100 an offset of (100, -50) gives 45.
double QtGradientWidgetPrivate::conicalPointerAngle(const QPointF &offset) const
{
    const QSize size = q_ptr->size();
    // a widget of one pixel would otherwise divide by zero
    const int halfWidth = qMax(1, size.width() / 2);
    const int halfHeight = qMax(1, size.height() / 2);
    const double x = offset.x() / halfWidth;
    const double y = -offset.y() / halfHeight;
    return std::atan2(y, x) * 180 / M_PI;
}

QtGradientWidget::QtGradientWidget(QWidget *parent)
    : QWidget(parent), d_ptr(new QtGradientWidgetPrivate(this))
{
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
}

QtGradientWidget::~QtGradientWidget() = default;

QSize QtGradientWidget::sizeHint() const
{
    return QSize(176, 176);
}

QSize QtGradientWidget::minimumSizeHint() const
{
    return QSize(128, 128);
}

int QtGradientWidget::heightForWidth(int w) const
{
    return w;
}

void QtGradientWidget::setBackgroundCheckered(bool checkered)
{
    Q_D(QtGradientWidget);
    if (d->m_backgroundCheckered == checkered)
        return;
    d->m_backgroundCheckered = checkered;
    update();
}

bool QtGradientWidget::isBackgroundCheckered() const
{
    Q_D(const QtGradientWidget);
    return d->m_backgroundCheckered;
}

void QtGradientWidget::setGradientStops(const QGradientStops &stops)
{
    Q_D(QtGradientWidget);
    d->m_gradientStops = stops;
    update();
}

QGradientStops QtGradientWidget::gradientStops() const
{
    Q_D(const QtGradientWidget);
    return d->m_gradientStops;
}

void QtGradientWidget::setGradientType(QGradient::Type type)
{
    Q_D(QtGradientWidget);
    // NoGradient is ignored, so the type in use stays and there is still something to edit.
    if (type == QGradient::NoGradient || d->m_gradientType == type)
        return;
    d->m_gradientType = type;
    update();
}

QGradient::Type QtGradientWidget::gradientType() const
{
    Q_D(const QtGradientWidget);
    return d->m_gradientType;
}

void QtGradientWidget::setGradientSpread(QGradient::Spread spread)
{
    Q_D(QtGradientWidget);
    if (d->m_gradientSpread == spread)
        return;
    d->m_gradientSpread = spread;
    update();
}

QGradient::Spread QtGradientWidget::gradientSpread() const
{
    Q_D(const QtGradientWidget);
    return d->m_gradientSpread;
}

void QtGradientWidget::setStartLinear(const QPointF &point)
{
    Q_D(QtGradientWidget);
    if (d->m_startLinear == point)
        return;
    // Clamped like a dragged point, so both ends of the line stay inside the widget.
    d->m_startLinear = d->checkRange(point);
    update();
}

QPointF QtGradientWidget::startLinear() const
{
    Q_D(const QtGradientWidget);
    return d->m_startLinear;
}

void QtGradientWidget::setEndLinear(const QPointF &point)
{
    Q_D(QtGradientWidget);
    if (d->m_endLinear == point)
        return;
    d->m_endLinear = d->checkRange(point);
    update();
}

QPointF QtGradientWidget::endLinear() const
{
    Q_D(const QtGradientWidget);
    return d->m_endLinear;
}

void QtGradientWidget::setCentralRadial(const QPointF &point)
{
    Q_D(QtGradientWidget);
    if (d->m_centralRadial == point)
        return;
    // Kept as given, even outside the widget, and so are the focal point and the conical centre.
    // Only dragging such a point clamps it.
    d->m_centralRadial = point;
    update();
}

QPointF QtGradientWidget::centralRadial() const
{
    Q_D(const QtGradientWidget);
    return d->m_centralRadial;
}

void QtGradientWidget::setFocalRadial(const QPointF &point)
{
    Q_D(QtGradientWidget);
    if (d->m_focalRadial == point)
        return;
    d->m_focalRadial = point;
    update();
}

QPointF QtGradientWidget::focalRadial() const
{
    Q_D(const QtGradientWidget);
    return d->m_focalRadial;
}

void QtGradientWidget::setRadiusRadial(qreal radius)
{
    Q_D(QtGradientWidget);
    if (d->m_radiusRadial == radius)
        return;
    // Not limited here; the maximum of 2 applies to drags.
    d->m_radiusRadial = radius;
    update();
}

qreal QtGradientWidget::radiusRadial() const
{
    Q_D(const QtGradientWidget);
    return d->m_radiusRadial;
}

void QtGradientWidget::setCentralConical(const QPointF &point)
{
    Q_D(QtGradientWidget);
    if (d->m_centralConical == point)
        return;
    d->m_centralConical = point;
    update();
}

QPointF QtGradientWidget::centralConical() const
{
    Q_D(const QtGradientWidget);
    return d->m_centralConical;
}

void QtGradientWidget::setAngleConical(qreal angle)
{
    Q_D(QtGradientWidget);
    if (d->m_angleConical == angle)
        return;
    // Stored without normalising, so a caller that sets 450 reads 450 back. Turning the ring
    // stores the matching 90.
    d->m_angleConical = angle;
    update();
}

qreal QtGradientWidget::angleConical() const
{
    Q_D(const QtGradientWidget);
    return d->m_angleConical;
}

// The first hit wins: start before end, focal before central, and the point handles before the
// radius bands or the angle ring.
void QtGradientWidget::mousePressEvent(QMouseEvent *e)
{
    Q_D(QtGradientWidget);
    if (e->button() != Qt::LeftButton)
        return;

    const double hs = d->m_handleSize;
    const QPointF pos = e->pos();
    auto squared = [](const QPointF &p) { return p.x() * p.x() + p.y() * p.y(); };

    if (d->m_gradientType == QGradient::LinearGradient) {
        QPointF delta = pos - d->toViewport(d->m_startLinear);
        if (d->onHandle(pos, d->m_startLinear, hs)) {
            d->m_dragHandle = QtGradientWidgetPrivate::StartLinearHandle;
            // Measured from the true point even if the handle is drawn pulled in. With the point
            // at x 100 and a press at 103 the offset is 3, so a move to 113 puts the point at 110
            // instead of jumping to the pointer.
            d->m_dragOffset = delta;
            update();
            return;
        }
        delta = pos - d->toViewport(d->m_endLinear);
        if (d->onHandle(pos, d->m_endLinear, hs)) {
            d->m_dragHandle = QtGradientWidgetPrivate::EndLinearHandle;
            d->m_dragOffset = delta;
            update();
            return;
        }
    } else if (d->m_gradientType == QGradient::RadialGradient) {
        QPointF delta = pos - d->toViewport(d->m_focalRadial);
        // The smaller focal handle is tested first, so it can still be grabbed when it lies on the
        // centre. The size has to match the one paintEvent() uses.
        if (d->onHandle(pos, d->m_focalRadial, 2 * hs / 3)) {
            d->m_dragHandle = QtGradientWidgetPrivate::FocalRadialHandle;
            d->m_dragOffset = delta;
            update();
            return;
        }
        delta = pos - d->toViewport(d->m_centralRadial);
        if (d->onHandle(pos, d->m_centralRadial, hs)) {
            d->m_dragHandle = QtGradientWidgetPrivate::CentralRadialHandle;
            d->m_dragOffset = delta;
            update();
            return;
        }
        QRectF bands[3];
        d->radialBands(bands);
        if (bands[0].contains(pos) || bands[1].contains(pos) || bands[2].contains(pos)) {
            const double k = d->radialPointerDistance(e->pos());
            // Ratio of the radius to the pointer's distance, which moves multiply by. A radius of
            // 0.5 grabbed at 0.25 gives 2, so dragging to 0.3 makes 0.6. The distance is not zero,
            // because a press on the centre was already taken by the central handle.
            d->m_radiusFactor = d->m_radiusRadial / k;
            // A zero radius would give a factor of zero, which would pin the radius at zero and
            // later be a divisor in paintEvent(). With 1 the radius follows the pointer.
            if (d->m_radiusFactor == 0)
                d->m_radiusFactor = 1;
            d->m_dragRadius = d->m_radiusRadial;
            d->m_dragHandle = QtGradientWidgetPrivate::RadiusRadialHandle;
            // Needs the handle set first, as a move without one returns early. It applies the drag
            // at once: a zero radius jumps to the pointer's distance and one above 2 comes down to
            // 2.
            mouseMoveEvent(e);
            update();
            return;
        }
    } else if (d->m_gradientType == QGradient::ConicalGradient) {
        const QPointF delta = pos - d->toViewport(d->m_centralConical);
        const double dist = squared(delta);
        if (d->onHandle(pos, d->m_centralConical, hs)) {
            d->m_dragHandle = QtGradientWidgetPrivate::CentralConicalHandle;
            d->m_dragOffset = delta;
            update();
            return;
        }
        const double radius = d->conicalRingRadius();
        const double corr = hs / 3;
        // The same band that the ring is painted in, a third of a handle to each side of its
        // middle line, compared in squares.
        if ((radius - corr) * (radius - corr) < dist && dist < (radius + corr) * (radius + corr)) {
            const double angle = d->conicalPointerAngle(delta);
            // Keeps the gradient from turning on the press: an angle of 90 grabbed at a pointer
            // angle of 30 gives 60, and moving the pointer to 50 then gives 110.
            d->m_angleOffset = d->m_angleConical - angle;
            d->m_dragAngle = d->m_angleConical;
            d->m_dragHandle = QtGradientWidgetPrivate::AngleConicalHandle;
            update();
            return;
        }
    }
}

// Ends the drag whichever button is released. No signal is needed, since the moves have already
// reported the value; the repaint removes the drag marks.
void QtGradientWidget::mouseReleaseEvent(QMouseEvent *e)
{
    Q_D(QtGradientWidget);
    Q_UNUSED(e);
    d->m_dragHandle = QtGradientWidgetPrivate::NoHandle;
    update();
}

void QtGradientWidget::mouseMoveEvent(QMouseEvent *e)
{
    Q_D(QtGradientWidget);
    if (d->m_dragHandle == QtGradientWidgetPrivate::NoHandle)
        return;

    const double hs = d->m_handleSize;
    const QPointF newPos = e->localPos() - d->m_dragOffset;
    // Clamped after the offset is taken off, so the point stops at the edge while the pointer goes
    // on outside the widget.
    const QPointF newPoint = d->checkRange(d->fromViewport(newPos));
    auto squared = [](const QPointF &p) { return p.x() * p.x() + p.y() * p.y(); };

    switch (d->m_dragHandle) {
    case QtGradientWidgetPrivate::StartLinearHandle:
        d->m_startLinear = newPoint;
        emit startLinearChanged(newPoint);
        break;
    case QtGradientWidgetPrivate::EndLinearHandle:
        d->m_endLinear = newPoint;
        emit endLinearChanged(newPoint);
        break;
    case QtGradientWidgetPrivate::CentralRadialHandle:
        d->m_centralRadial = newPoint;
        emit centralRadialChanged(newPoint);
        break;
    case QtGradientWidgetPrivate::FocalRadialHandle:
        d->m_focalRadial = newPoint;
        emit focalRadialChanged(newPoint);
        break;
    case QtGradientWidgetPrivate::RadiusRadialHandle: {
        const QPointF delta = QPointF(e->pos()) - d->toViewport(d->m_centralRadial);
        // Within half a handle of the centre, the radius returns to its value at the press, and a
        // signal goes out only if it had changed. This lets the user undo a drag by moving to the
        // centre.
        if (squared(delta) >= hs * hs / 4) {
            double radius = d->m_radiusFactor * d->radialPointerDistance(e->pos());
            if (radius > 2)
                radius = 2;
            d->m_radiusRadial = radius;
            emit radiusRadialChanged(d->m_radiusRadial);
        } else if (d->m_radiusRadial != d->m_dragRadius) {
            d->m_radiusRadial = d->m_dragRadius;
            emit radiusRadialChanged(d->m_radiusRadial);
        }
        break;
    }
    case QtGradientWidgetPrivate::CentralConicalHandle:
        d->m_centralConical = newPoint;
        emit centralConicalChanged(newPoint);
        break;
    case QtGradientWidgetPrivate::AngleConicalHandle: {
        const QPointF delta = QPointF(e->pos()) - d->toViewport(d->m_centralConical);
        // Close to the centre a pixel of movement would swing the angle widely, so there the angle
        // from the press comes back.
        if (squared(delta) >= hs * hs / 4) {
            // The sum can leave the circle, as 300 plus 120 gives 420; setAngleConical() turns
            // that into 60.
            d->setAngleConical(d->m_angleOffset + d->conicalPointerAngle(delta));
        } else if (d->m_angleConical != d->m_dragAngle) {
            // Assigned directly, because setAngleConical() would normalise it and a starting angle
            // of 450 would not come back unchanged.
            d->m_angleConical = d->m_dragAngle;
            emit angleConicalChanged(d->m_angleConical);
        }
        break;
    }
    default:
        break;
    }
    update();
}

// Qt delivers the second press of a quick pair as a double click, so without this a drag could not
// start from it.
void QtGradientWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    mousePressEvent(e);
}

void QtGradientWidget::paintEvent(QPaintEvent *e)
{
    Q_D(const QtGradientWidget);
    Q_UNUSED(e);

    QPainter p(this);

    if (d->m_backgroundCheckered) {
        const int pixSize = 40;
        const QPixmap pm = QtGradientUtils::checkerTile(pixSize);

        // Centres the pattern. A width of 176 gives (40 + 16) / 2 = 28, which leaves a partial
        // cell of 28 pixels at both sides and three whole cells between them.
        p.setBrushOrigin((pixSize + width() % pixSize) / 2, (pixSize + height() % pixSize) / 2);
        p.fillRect(rect(), pm);
        p.setBrushOrigin(0, 0);
    }

    QBrush gradientBrush;
    switch (d->m_gradientType) {
    case QGradient::LinearGradient: {
        QLinearGradient g(d->m_startLinear, d->m_endLinear);
        g.setStops(d->m_gradientStops);
        g.setSpread(d->m_gradientSpread);
        gradientBrush = QBrush(g);
        break;
    }
    case QGradient::RadialGradient: {
        QRadialGradient g(d->m_centralRadial, d->m_radiusRadial, d->m_focalRadial);
        g.setStops(d->m_gradientStops);
        g.setSpread(d->m_gradientSpread);
        gradientBrush = QBrush(g);
        break;
    }
    case QGradient::ConicalGradient: {
        QConicalGradient g(d->m_centralConical, d->m_angleConical);
        g.setStops(d->m_gradientStops);
        g.setSpread(d->m_gradientSpread);
        gradientBrush = QBrush(g);
        break;
    }
    default:
        return;
    }

    p.save();
    // The gradient is defined in fractions, so the unit square is scaled up to the whole widget,
    // which also stretches circles into ellipses. The scale has to be undone before the handles
    // are drawn in pixels.
    p.scale(width(), height());
    p.fillRect(QRect(0, 0, 1, 1), gradientBrush);
    p.restore();

    p.setRenderHint(QPainter::Antialiasing);

    const double hs = d->m_handleSize;
    const QColor handleGrey = QColor::fromRgbF(0.5, 0.5, 0.5, 0.5);
    QPen pen(Qt::white);
    pen.setWidthF(1.0);
    QPen dragPen = pen;
    dragPen.setWidthF(2.0);
    p.setBrush(handleGrey);
    p.setPen(pen);

    auto penFor = [&](QtGradientWidgetPrivate::Handle h) {
        return d->m_dragHandle == h ? dragPen : pen;
    };

    if (d->m_gradientType == QGradient::LinearGradient) {
        p.save();
        p.setPen(penFor(QtGradientWidgetPrivate::StartLinearHandle));
        d->paintPoint(&p, d->m_startLinear, hs);
        p.restore();

        p.save();
        p.setPen(penFor(QtGradientWidgetPrivate::EndLinearHandle));
        d->paintPoint(&p, d->m_endLinear, hs);
        p.restore();
    } else if (d->m_gradientType == QGradient::RadialGradient) {
        const QPointF central = d->toViewport(d->m_centralRadial);

        QRectF bands[3];
        d->radialBands(bands);
        p.save();
        for (const QRectF &band : bands)
            p.fillRect(band, handleGrey);
        p.restore();

        // The centre already lies on the grey bands, so its handle and the radius ellipse are
        // drawn as outlines.
        p.setBrush(Qt::NoBrush);
        p.save();
        p.setPen(penFor(QtGradientWidgetPrivate::CentralRadialHandle));
        d->paintPoint(&p, d->m_centralRadial, hs);
        p.restore();

        QRegion region;
        for (const QRectF &band : bands)
            region += band.toRect();
        // Shows the radius ellipse only where it crosses the bands, which is where it can be
        // grabbed.
        p.setClipRegion(region, Qt::ReplaceClip);

        const double w = width();
        const double h = height();
        const double r = d->m_radiusRadial;
        p.save();
        p.setPen(pen);
        p.drawEllipse(QRectF(central.x() - w * r, central.y() - h * r, 2 * w * r, 2 * h * r));
        p.restore();

        if (d->m_dragHandle == QtGradientWidgetPrivate::RadiusRadialHandle) {
            // Dividing by the factor gives back the pointer's distance, 0.6 / 2 = 0.3 for example,
            // so this thicker ellipse follows the pointer unless the radius is capped or has been
            // reset.
            const double dr = r / d->m_radiusFactor;
            p.save();
            p.setPen(dragPen);
            p.drawEllipse(QRectF(central.x() - w * dr, central.y() - h * dr, 2 * w * dr, 2 * h * dr));
            p.restore();
        }
        // The focal handle may lie outside the bands, so the clip has to go first. It is painted
        // last, on top of the centre, in keeping with the order of the hit tests.
        p.setClipping(false);

        p.save();
        p.setBrush(handleGrey);
        p.setPen(penFor(QtGradientWidgetPrivate::FocalRadialHandle));
        d->paintPoint(&p, d->m_focalRadial, 2 * hs / 3);
        p.restore();
    } else if (d->m_gradientType == QGradient::ConicalGradient) {
        const double radius = d->conicalRingRadius();
        const double corr = hs / 3;
        const QPointF central = d->toViewport(d->m_centralConical);

        p.save();
        p.setBrush(Qt::NoBrush);
        QPen ringPen(handleGrey);
        ringPen.setWidthF(2 * hs / 3);
        p.setPen(ringPen);
        p.drawEllipse(d->pointRect(central, 2 * radius));
        p.restore();

        // Stretches a gradient angle to the widget's shape, the reverse of the scaling in
        // conicalPointerAngle(). At 200 x 100, 45 degrees gives about (70.7, -35.4), which points
        // at the top right corner.
        auto tickDirection = [this](double angle) {
            const double rad = angle * M_PI / 180;
            return QPointF(width() * std::cos(rad) / 2, -height() * std::sin(rad) / 2);
        };
        auto drawTick = [&](const QPointF &dir, bool bothSides) {
            const double len = std::sqrt(dir.x() * dir.x() + dir.y() * dir.y());
            // A zero vector has no direction and would divide by zero below, as angle 0 does in a
            // widget without width.
            if (len == 0)
                return;
            // Only the direction counts: its length is divided out, so each tick spans the ring
            // from inner to outer edge.
            const QPointF inner = dir * (radius - corr) / len;
            const QPointF outer = dir * (radius + corr) / len;
            p.drawLine(central + inner, central + outer);
            if (bothSides)
                p.drawLine(central - inner, central - outer);
        };

        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(pen);
        // Two passes, each drawn on both sides, make four ticks: an angle of 30 marks 30, 120, 210
        // and 300.
        for (int i = 0; i < 2; ++i)
            drawTick(tickDirection(i * 180.0 / 2 + d->m_angleConical), true);
        p.restore();

        if (d->m_dragHandle == QtGradientWidgetPrivate::AngleConicalHandle) {
            p.save();
            p.setBrush(Qt::NoBrush);
            p.setPen(dragPen);
            // Taking the offset off leaves the pointer's own angle, 110 - 60 = 50 for example, so
            // this single tick marks where the ring is held.
            drawTick(tickDirection(d->m_angleConical - d->m_angleOffset), false);
            p.restore();
        }

        p.save();
        p.setBrush(handleGrey);
        p.setPen(penFor(QtGradientWidgetPrivate::CentralConicalHandle));
        d->paintPoint(&p, d->m_centralConical, hs);
        p.restore();
    }
}
