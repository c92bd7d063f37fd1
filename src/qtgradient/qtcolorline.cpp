// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtcolorline.h"
#include "qtcolorline_p.h"
#include "qtgradientutils.h"

#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QRegion>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionFrame>

// Shows one component of a colour as a gradient line with a movable indicator, and turns mouse
// positions on it into colours. m_color and m_point describe the same value, as a colour and as a
// fraction from 0 to 1 along the line; setters derive the point from the colour, mouse handling
// derives the colour from the point. Painting lays out the line with rects() and takes the
// gradient from a cached pixmap that validate() rebuilds on demand. While the user drags, setters
// that would move the indicator or change its layout are ignored.
QtColorLinePrivate::QtColorLinePrivate(QtColorLine *q)
    : q_ptr(q)
{
    checkColor();
    m_point = pointFromColor(m_color);
}

QColor QtColorLinePrivate::color() const
{
    return m_color;
}

// Emits no signal. During a drag the call is dropped, so a slot that answers colorChanged() by
// setting a colour cannot pull the indicator away from the mouse.
void QtColorLinePrivate::setColor(const QColor &color)
{
    if (m_color == color || !color.isValid() || m_dragging)
        return;
    m_color = color;
    // Must come before pointFromColor(), which needs the hue brought into its normal range.
    checkColor();
    m_point = pointFromColor(m_color);
    q_ptr->update();
}

void QtColorLinePrivate::setIndicatorSpace(int space)
{
    // A space of 0 is allowed and means no gaps, whereas setIndicatorSize() refuses 0.
    if (space < 0 || m_indicatorSpace == space || m_dragging)
        return;
    m_indicatorSpace = space;
    // The gradient's length depends on the indicator's size and space, so it has to follow them at
    // once.
    m_pixmapSize = pixmapSizeFromGeometrySize(q_ptr->contentsRect().size());
    q_ptr->update();
}

int QtColorLinePrivate::indicatorSpace() const
{
    return m_indicatorSpace;
}

void QtColorLinePrivate::setIndicatorSize(int size)
{
    if (size <= 0 || m_indicatorSize == size || m_dragging)
        return;
    m_indicatorSize = size;
    m_pixmapSize = pixmapSizeFromGeometrySize(q_ptr->contentsRect().size());
    q_ptr->update();
    // The size hints are made from the indicator's size, so the layout must ask for them again.
    q_ptr->updateGeometry();
}

int QtColorLinePrivate::indicatorSize() const
{
    return m_indicatorSize;
}

void QtColorLinePrivate::setFlip(bool flip)
{
    if (m_flipped == flip || m_dragging)
        return;
    m_flipped = flip;
    // The colour stays and the indicator moves to the mirrored place. The pixmap needs no reset
    // here, since its key records the flip.
    m_point = pointFromColor(m_color);
    q_ptr->update();
}

bool QtColorLinePrivate::flip() const
{
    return m_flipped;
}

void QtColorLinePrivate::setBackgroundCheckered(bool checkered)
{
    if (m_backgroundCheckered == checkered)
        return;
    m_backgroundCheckered = checkered;
    q_ptr->update();
}

bool QtColorLinePrivate::isBackgroundCheckered() const
{
    return m_backgroundCheckered;
}

void QtColorLinePrivate::setColorComponent(QtColorLine::ColorComponent component)
{
    if (m_component == component || m_dragging)
        return;
    m_component = component;
    // The new component may need the other colour model, so the conversion comes before the point
    // is worked out.
    checkColor();
    m_point = pointFromColor(m_color);
    q_ptr->update();
}

QtColorLine::ColorComponent QtColorLinePrivate::colorComponent() const
{
    return m_component;
}

void QtColorLinePrivate::setOrientation(Qt::Orientation orientation)
{
    if (m_orientation == orientation || m_dragging)
        return;
    m_orientation = orientation;
    // Swaps the horizontal and vertical policy, but only while nobody has set a policy from
    // outside. setSizePolicy() itself raises the attribute, so it is cleared again or the next
    // turn would no longer transpose.
    if (!q_ptr->testAttribute(Qt::WA_WState_OwnSizePolicy)) {
        QSizePolicy sp = q_ptr->sizePolicy();
        sp.transpose();
        q_ptr->setSizePolicy(sp);
        q_ptr->setAttribute(Qt::WA_WState_OwnSizePolicy, false);
    }
    // a line that is not resized afterwards (a square one) still needs its field turned
    m_pixmapSize = pixmapSizeFromGeometrySize(q_ptr->contentsRect().size());
    m_point = pointFromColor(m_color);
    q_ptr->update();
    q_ptr->updateGeometry();
}

Qt::Orientation QtColorLinePrivate::orientation() const
{
    return m_orientation;
}

// Keeps m_color in the model the component belongs to, RGB or HSV, so that reading and changing it
// needs no conversion back and forth. Alpha exists in both and leaves the model as it is.
void QtColorLinePrivate::checkColor()
{
    switch (m_component) {
    case QtColorLine::Red:
    case QtColorLine::Green:
    case QtColorLine::Blue:
        if (m_color.spec() != QColor::Rgb)
            m_color = m_color.toRgb();
        break;
    case QtColorLine::Hue:
    case QtColorLine::Saturation:
    case QtColorLine::Value:
        if (m_color.spec() != QColor::Hsv)
            m_color = m_color.toHsv();
        break;
    default:
        break;
    }
    // Greys have no hue and report -1, which would put the indicator off the line; they are given
    // hue 0.
    if (m_color.spec() == QColor::Hsv && (m_color.hue() == 360 || m_color.hue() == -1))
        m_color.setHsvF(0.0, m_color.saturationF(), m_color.valueF(), m_color.alphaF());
}

// Shortens the line by the indicator and its gaps, less one pixel, along the orientation only. A
// horizontal line of 200 by 20 with size 22 and space 2 gives 200 - 25 = 175 by 20, one pixel for
// each place the indicator can take.
QSize QtColorLinePrivate::pixmapSizeFromGeometrySize(const QSize &geometrySize) const
{
    QSize size(m_indicatorSize + 2 * m_indicatorSpace - 1,
               m_indicatorSize + 2 * m_indicatorSpace - 1);
    if (m_orientation == Qt::Horizontal)
        size.setHeight(0);
    else
        size.setWidth(0);
    return geometrySize - size;
}

// The range of field positions the indicator can take, in both dimensions.
QSize QtColorLinePrivate::fieldExtent() const
{
    // Only the dimension along the line matters. The other can be zero or negative, which
    // fieldFraction() turns into 0.
    const int span = m_indicatorSize + 2 * m_indicatorSpace - 1;
    return q_ptr->size() - QSize(span, span);
}

// Makes a strip one pixel thick, which the brush in paintEvent() repeats across the line. The size
// must be above 0; validate() sees to that.
QPixmap QtColorLinePrivate::gradientPixmap(int size, Qt::Orientation orientation,
                                           const QColor &begin, const QColor &end,
                                           bool flipped) const
{
    const int w = orientation == Qt::Horizontal ? size : 1;
    const int h = orientation == Qt::Horizontal ? 1 : size;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QLinearGradient lg(0, 0, 0, 0);
    if (orientation == Qt::Horizontal)
        lg.setFinalStop(size, 0);
    else
        lg.setFinalStop(0, size);
    lg.setColorAt(0, flipped ? end : begin);
    lg.setColorAt(1, flipped ? begin : end);

    QPainter p(&image);
    // Source mode writes the gradient's alpha into the image as it is, which the alpha line
    // depends on.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, w, h), lg);
    p.end();
    return QPixmap::fromImage(image);
}

QPixmap QtColorLinePrivate::hueGradientPixmap(int size, Qt::Orientation orientation,
                                              bool flipped, int saturation, int value,
                                              int alpha) const
{
    const int w = orientation == Qt::Horizontal ? size : 1;
    const int h = orientation == Qt::Horizontal ? 1 : size;
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);

    QLinearGradient lg(0, 0, 0, 0);
    if (orientation == Qt::Horizontal)
        lg.setFinalStop(size + 1, 0);
    else
        lg.setFinalStop(0, size + 1);
    // Between hues 60 degrees apart only one RGB channel changes, and evenly, so plain RGB
    // blending between these stops gives the true hues. The closing 0 brings the circle back to
    // red.
    static const int hues[7] = { 0, 60, 120, 180, 240, 300, 0 };
    for (int i = 0; i <= 6; ++i) {
        const int hue = hues[flipped ? 6 - i : i];
        lg.setColorAt(double(i) / 6.0, QColor::fromHsv(hue, saturation, value, alpha));
    }

    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(QRect(0, 0, w, h), lg);
    p.end();
    return QPixmap::fromImage(image);
}

// Splits the line into the field before the indicator, the indicator itself and the field after
// it; the gaps belong to none of them. With width 200, size 22, space 2 and point 0.5, the span is
// 26 and x1 = int(0.5 + 174 * 0.5) = 87, so the fields are 0 to 86 and 113 to 199 and the
// indicator covers 89 to 110.
QVector<QRect> QtColorLinePrivate::rects(const QPointF &point) const
{
    const QRect r = q_ptr->geometry();
    const int w = r.width();
    const int h = r.height();
    const int span = m_indicatorSize + 2 * m_indicatorSpace;

    QVector<QRect> result;
    result.reserve(3);
    if (m_orientation == Qt::Horizontal) {
        const int x1 = int(0.5 + (w - span) * point.x());
        const int x2 = x1 + span;
        result << QRect(0, 0, x1, h)
               << QRect(x1 + m_indicatorSpace, 0, m_indicatorSize, h)
               << QRect(x2, 0, w - x2, h);
    } else {
        const int y1 = int(0.5 + (h - span) * point.y());
        const int y2 = y1 + span;
        result << QRect(0, 0, w, y1)
               << QRect(0, y1 + m_indicatorSpace, w, m_indicatorSize)
               << QRect(0, y2, w, h - y2);
    }
    return result;
}

// The inverse of colorFromPoint(). The coordinate across the line is always 0. A red of 51 gives
// 51 / 255 = 0.2, or 0.8 on a flipped line.
QPointF QtColorLinePrivate::pointFromColor(const QColor &color) const
{
    qreal v = 0;
    switch (m_component) {
    case QtColorLine::Red:
        v = color.redF();
        break;
    case QtColorLine::Green:
        v = color.greenF();
        break;
    case QtColorLine::Blue:
        v = color.blueF();
        break;
    case QtColorLine::Hue:
        // the last hue, 35999 hundredths of a degree, lands on the far end
        v = color.hue() == 360 ? 0 : color.hueF() * 36000 / 35999;
        break;
    case QtColorLine::Saturation:
        v = color.saturationF();
        break;
    case QtColorLine::Value:
        v = color.valueF();
        break;
    case QtColorLine::Alpha:
        v = color.alphaF();
        break;
    }
    if (m_flipped)
        v = 1.0 - v;
    return m_orientation == Qt::Horizontal ? QPointF(v, 0) : QPointF(0, v);
}

// Replaces only the line's own component and takes the others from m_color. Points outside 0 to 1
// are clamped first.
QColor QtColorLinePrivate::colorFromPoint(const QPointF &point) const
{
    QPointF p = point;
    p.setX(qBound(0.0, p.x(), 1.0));
    p.setY(qBound(0.0, p.y(), 1.0));

    qreal v = m_orientation == Qt::Horizontal ? p.x() : p.y();
    if (m_flipped)
        v = 1.0 - v;

    QColor c;
    switch (m_component) {
    case QtColorLine::Red:
        c.setRgbF(v, m_color.greenF(), m_color.blueF(), m_color.alphaF());
        break;
    case QtColorLine::Green:
        c.setRgbF(m_color.redF(), v, m_color.blueF(), m_color.alphaF());
        break;
    case QtColorLine::Blue:
        c.setRgbF(m_color.redF(), m_color.greenF(), v, m_color.alphaF());
        break;
    case QtColorLine::Hue:
        // Keeps the far end just below a full turn. A hue of 1.0 would be the same as 0, and the
        // indicator would jump back to the start.
        c.setHsvF(v * 35999 / 36000, m_color.saturationF(), m_color.valueF(), m_color.alphaF());
        break;
    case QtColorLine::Saturation:
        c.setHsvF(m_color.hueF(), v, m_color.valueF(), m_color.alphaF());
        break;
    case QtColorLine::Value:
        c.setHsvF(m_color.hueF(), m_color.saturationF(), v, m_color.alphaF());
        break;
    case QtColorLine::Alpha:
        c.setHsvF(m_color.hueF(), m_color.saturationF(), m_color.valueF(), v);
        break;
    }
    return c;
}

// The gradient does not depend on the component being edited, only on the others, so dragging
// along the line reuses the pixmap. On a red line, going from (10, 50, 60) to (200, 50, 60) keeps
// it, while a change of green or blue does not.
bool QtColorLinePrivate::isMainPixmapValid() const
{
    const PixData &key = m_lastValidMainPixmapData;
    // No pixmap is the right answer only for a line too short to have a field.
    if (m_mainPixmap.isNull())
        return m_pixmapSize.isEmpty();
    if (key.component != m_component || key.size != m_pixmapSize
        || key.orientation != m_orientation || key.flipped != m_flipped)
        return false;
    if (key.color == m_color)
        return true;

    const QColor &old = key.color;
    switch (m_component) {
    case QtColorLine::Red:
        return old.green() == m_color.green() && old.blue() == m_color.blue();
    case QtColorLine::Green:
        return old.red() == m_color.red() && old.blue() == m_color.blue();
    case QtColorLine::Blue:
        return old.red() == m_color.red() && old.green() == m_color.green();
    case QtColorLine::Hue:
        return old.saturation() == m_color.saturation() && old.value() == m_color.value();
    case QtColorLine::Saturation:
        return old.hue() == m_color.hue() && old.value() == m_color.value();
    case QtColorLine::Value:
        return old.hue() == m_color.hue() && old.saturation() == m_color.saturation();
    case QtColorLine::Alpha:
        return old.hue() == m_color.hue() && old.saturation() == m_color.saturation()
            && old.value() == m_color.value();
    }
    return false;
}

void QtColorLinePrivate::validate()
{
    if (isMainPixmapValid())
        return;

    // The key is stored before the early returns below, so it matches the pixmap on each path.
    m_lastValidMainPixmapData.size = m_pixmapSize;
    m_lastValidMainPixmapData.color = m_color;
    m_lastValidMainPixmapData.component = m_component;
    m_lastValidMainPixmapData.flipped = m_flipped;
    m_lastValidMainPixmapData.orientation = m_orientation;

    if (m_pixmapSize.isEmpty()) {
        m_mainPixmap = QPixmap();
        return;
    }

    const int length = m_orientation == Qt::Horizontal ? m_pixmapSize.width()
                                                       : m_pixmapSize.height();
    const int r = m_color.red();
    const int g = m_color.green();
    const int b = m_color.blue();
    const int h = m_color.hue();
    const int s = m_color.saturation();
    const int v = m_color.value();

    QColor begin;
    QColor end;
    // The two ends are the current colour with this component at its lowest and highest: for (10,
    // 50, 60) on a red line, (0, 50, 60) and (255, 50, 60). They are opaque except on the alpha
    // line.
    switch (m_component) {
    case QtColorLine::Red:
        begin = QColor(0, g, b, 0xFF);
        end = QColor(0xFF, g, b, 0xFF);
        break;
    case QtColorLine::Green:
        begin = QColor(r, 0, b, 0xFF);
        end = QColor(r, 0xFF, b, 0xFF);
        break;
    case QtColorLine::Blue:
        begin = QColor(r, g, 0, 0xFF);
        end = QColor(r, g, 0xFF, 0xFF);
        break;
    case QtColorLine::Hue:
        // Two end colours cannot describe a hue circle, so this case has its own builder, which
        // handles the flip as well.
        m_mainPixmap = hueGradientPixmap(length, m_orientation, m_flipped, s, v, 0xFF);
        return;
    case QtColorLine::Saturation:
        begin = QColor::fromHsv(h, 0, v, 0xFF);
        end = QColor::fromHsv(h, 0xFF, v, 0xFF);
        break;
    case QtColorLine::Value:
        // At value 0 each hue and saturation is black.
        begin = QColor(0, 0, 0, 0xFF);
        end = QColor::fromHsv(h, s, 0xFF, 0xFF);
        break;
    case QtColorLine::Alpha:
        begin = QColor(r, g, b, 0);
        end = QColor(r, g, b, 0xFF);
        break;
    }
    m_mainPixmap = gradientPixmap(length, m_orientation, begin, end, m_flipped);
}

// The pixmap itself waits for the next paint. m_point is a fraction, so the indicator keeps its
// relative place.
void QtColorLinePrivate::resizeEvent(QResizeEvent *event)
{
    m_pixmapSize = pixmapSizeFromGeometrySize(event->size());
}

// Paints from back to front: checker, gradient, gaps, indicator outline, then the indicator's
// frame and filling. A disabled line gets only the frame.
void QtColorLinePrivate::paintEvent(QPaintEvent *)
{
    const QRect rect = q_ptr->rect();

    const QVector<QRect> r = rects(m_point);
    const QRect &r0 = r.at(0);
    const QRect &r1 = r.at(1);
    const QRect &r2 = r.at(2);

    QColor c = colorFromPoint(m_point);
    // The gradient is opaque on these lines, so the indicator has to be too in order to match it.
    if (m_component != QtColorLine::Alpha)
        c.setAlpha(0xFF);

    QPainter p(q_ptr);
    if (q_ptr->isEnabled()) {
        if (m_backgroundCheckered) {
            const int pixSize = 20;
            const QPixmap pm = QtGradientUtils::checkerTile(pixSize);

            p.setBrushOrigin((rect.width() % pixSize + pixSize) / 2,
                             (rect.height() % pixSize + pixSize) / 2);

            // leave out only the ring of the indicator's frame
            QRegion region;
            // The inside of the frame is included because a translucent colour on the alpha line
            // is painted over it. The strips around it use inclusive corners and so also cover the
            // indicator's outermost pixels.
            region += r1.adjusted(4, 4, -4, -4);
            region += QRect(rect.topLeft(), QPoint(r1.left(), rect.bottom()));
            region += QRect(QPoint(r1.right(), rect.top()), rect.bottomRight());
            region += QRect(rect.topLeft(), QPoint(rect.right(), r1.top()));
            region += QRect(QPoint(rect.left(), r1.bottom()), rect.bottomRight());
            p.setClipRegion(region);
            p.fillRect(rect, pm);
            p.setBrushOrigin(0, 0);
            p.setClipping(false);
        }

        // Must run before m_mainPixmap is used, as nothing else rebuilds it.
        validate();

        if (!m_mainPixmap.isNull()) {
            p.setPen(Qt::NoPen);
            p.setBrush(QBrush(m_mainPixmap));
            if (r0.isValid())
                p.drawRect(r0);
            if (r2.isValid()) {
                // Shifts the brush so that the gradient goes on after the one pixel the indicator
                // stands for. In the example at rects() the first field shows pixmap columns 0 to
                // 86, the indicator stands for 87, and the second field, starting at 113, has its
                // origin at 113 - 88 = 25 and shows 88 to 174.
                const QPoint fieldPos = r1.topLeft() - QPoint(m_indicatorSpace, m_indicatorSpace);
                const QPoint shift = m_orientation == Qt::Horizontal
                        ? QPoint(fieldPos.x() + 1, 0)
                        : QPoint(0, fieldPos.y() + 1);
                p.setBrushOrigin(r2.topLeft() - shift);
                p.drawRect(r2);
                p.setBrushOrigin(0, 0);
            }
        }

        // Each gap is filled with the chosen colour, right up to the neighbouring field.
        if (m_indicatorSpace) {
            if (m_orientation == Qt::Horizontal) {
                p.fillRect(r1.adjusted(-m_indicatorSpace, 0, -r1.width(), 0), c);
                p.fillRect(r1.adjusted(r1.width(), 0, m_indicatorSpace, 0), c);
            } else {
                p.fillRect(r1.adjusted(0, -m_indicatorSpace, 0, -r1.height()), c);
                p.fillRect(r1.adjusted(0, r1.height(), 0, m_indicatorSpace), c);
            }
        }

        if (r1.isValid()) {
            p.setPen(c);
            p.setBrush(Qt::NoBrush);
            p.drawRect(r1.adjusted(0, 0, -1, -1));
        }
    }

    p.setBrush(Qt::NoBrush);
    // An indicator of 8 pixels or less in either dimension has no room inside the frame and keeps
    // just the plain outline.
    const QRect inner = r1.adjusted(4, 4, -4, -4);
    if (inner.isValid()) {
        QStyleOptionFrame opt;
        opt.initFrom(q_ptr);
        opt.rect = r1;
        opt.lineWidth = 2;
        opt.midLineWidth = 1;
        // The frame looks pressed during a drag, which is why press and release both ask for a
        // repaint.
        opt.state |= m_dragging ? QStyle::State_Sunken : QStyle::State_Raised;
        q_ptr->style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, q_ptr);
        if (q_ptr->isEnabled()) {
            p.setPen(Qt::NoPen);
            p.fillRect(inner, c);
            p.setPen(QColor(0, 0, 0, 38));
            p.setBrush(Qt::NoBrush);
            p.drawRect(inner.adjusted(0, 0, -1, -1));
        }
    }
}

static qreal fieldFraction(int position, int extent)
{
    // a line no longer than its indicator has no field to move along
    return extent > 0 ? qreal(position) / extent : 0.0;
}

void QtColorLinePrivate::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;

    const QVector<QRect> r = rects(m_point);
    // The field position is where the indicator's span starts, gap included, the same measure as
    // x1 or y1 in rects().
    QPoint fieldPos = r.at(1).topLeft() - QPoint(m_indicatorSpace, m_indicatorSpace);
    // a press in the field moves the value there first, then drags it on
    if (!r.at(1).contains(event->pos()) && !jumpTo(event->pos(), &fieldPos))
        return;
    // Remembers how far the mouse is from the field position, so the indicator does not jump when
    // grabbed. Pressing at 95 with the indicator at 87 gives -8, and moving to 105 then gives 97.
    m_clickOffset = fieldPos - event->pos();
    // Set after jumpTo(), so a slot called by its colorChanged() can still use the setters.
    m_dragging = true;
    q_ptr->update();
}

// Moves the indicator to a press in one of the two fields and reports the new field position. A
// press on the indicator or in a gap returns false and changes nothing.
bool QtColorLinePrivate::jumpTo(const QPoint &pos, QPoint *fieldPos)
{
    const QVector<QRect> r = rects(m_point);
    if (!r.at(0).contains(pos) && !r.at(2).contains(pos))
        return false;

    QPoint newPos = pos;
    if (r.at(2).contains(pos)) {
        // Positions behind the indicator are moved back by its span, less two, so that the line's
        // last pixel reaches the end of the range. With width 200, size 22 and space 2, pixel 199
        // gives 199 - 24 = 175, and 175 / 175 = 1.
        const int shift = m_indicatorSize + 2 * m_indicatorSpace - 2;
        newPos -= QPoint(shift, shift);
    }
    const QSize extent = fieldExtent();
    m_point = QPointF(fieldFraction(newPos.x(), extent.width()),
                      fieldFraction(newPos.y(), extent.height()));
    if (fieldPos)
        *fieldPos = newPos;

    const QColor c = colorFromPoint(m_point);
    if (c != m_color) {
        // Stored before the signal, so a slot that asks for color() gets the new one.
        m_color = c;
        emit q_ptr->colorChanged(c);
    }
    q_ptr->update();
    return true;
}

void QtColorLinePrivate::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_dragging)
        return;

    const QSize extent = fieldExtent();
    QPoint pos = event->pos() + m_clickOffset;
    // The mouse may leave the widget during a drag; the indicator then stops at the end. With a
    // negative extent the outer qMax() still gives 0.
    pos.setX(qMax(0, qMin(pos.x(), extent.width())));
    pos.setY(qMax(0, qMin(pos.y(), extent.height())));

    m_point = QPointF(fieldFraction(pos.x(), extent.width()),
                      fieldFraction(pos.y(), extent.height()));

    const QColor c = colorFromPoint(m_point);
    if (c == m_color)
        return;
    m_color = c;
    emit q_ptr->colorChanged(c);
    q_ptr->update();
}

void QtColorLinePrivate::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // From here on the setters take effect again.
    m_dragging = false;
    q_ptr->update();
}

// Qt delivers the second press of a double click here instead of to mousePressEvent(), so without
// this a quick second click would be lost. It moves the indicator but starts no drag.
void QtColorLinePrivate::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;

    jumpTo(event->pos(), nullptr);
}

QtColorLine::QtColorLine(QWidget *parent)
    : QWidget(parent), d_ptr(new QtColorLinePrivate(this))
{
    // Fits a horizontal line, which grows in length and keeps its thickness.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // this is the line's own default, so that setOrientation may still transpose it
    setAttribute(Qt::WA_WState_OwnSizePolicy, false);
}

QtColorLine::~QtColorLine() = default;

// A square of the indicator's size; the gaps are not counted, so setIndicatorSpace() need not
// update the geometry.
QSize QtColorLine::minimumSizeHint() const
{
    Q_D(const QtColorLine);
    return QSize(d->m_indicatorSize, d->m_indicatorSize);
}

QSize QtColorLine::sizeHint() const
{
    Q_D(const QtColorLine);
    return QSize(d->m_indicatorSize, d->m_indicatorSize);
}

// This and the methods below pass straight on to the private object, which does the checking and
// repainting.
void QtColorLine::setColor(const QColor &color)
{
    Q_D(QtColorLine);
    d->setColor(color);
}

QColor QtColorLine::color() const
{
    Q_D(const QtColorLine);
    return d->color();
}

void QtColorLine::setColorComponent(ColorComponent component)
{
    Q_D(QtColorLine);
    d->setColorComponent(component);
}

QtColorLine::ColorComponent QtColorLine::colorComponent() const
{
    Q_D(const QtColorLine);
    return d->colorComponent();
}

void QtColorLine::setIndicatorSize(int size)
{
    Q_D(QtColorLine);
    d->setIndicatorSize(size);
}

int QtColorLine::indicatorSize() const
{
    Q_D(const QtColorLine);
    return d->indicatorSize();
}

void QtColorLine::setIndicatorSpace(int space)
{
    Q_D(QtColorLine);
    d->setIndicatorSpace(space);
}

int QtColorLine::indicatorSpace() const
{
    Q_D(const QtColorLine);
    return d->indicatorSpace();
}

void QtColorLine::setFlip(bool flip)
{
    Q_D(QtColorLine);
    d->setFlip(flip);
}

bool QtColorLine::flip() const
{
    Q_D(const QtColorLine);
    return d->flip();
}

void QtColorLine::setBackgroundCheckered(bool checkered)
{
    Q_D(QtColorLine);
    d->setBackgroundCheckered(checkered);
}

bool QtColorLine::isBackgroundCheckered() const
{
    Q_D(const QtColorLine);
    return d->isBackgroundCheckered();
}

void QtColorLine::setOrientation(Qt::Orientation orientation)
{
    Q_D(QtColorLine);
    d->setOrientation(orientation);
}

Qt::Orientation QtColorLine::orientation() const
{
    Q_D(const QtColorLine);
    return d->orientation();
}

void QtColorLine::resizeEvent(QResizeEvent *event)
{
    Q_D(QtColorLine);
    d->resizeEvent(event);
}

void QtColorLine::paintEvent(QPaintEvent *event)
{
    Q_D(QtColorLine);
    d->paintEvent(event);
}

// The mouse handlers do not call the base class, which would ignore the event, so presses the line
// makes no use of are not passed on to the parent widget either.
void QtColorLine::mousePressEvent(QMouseEvent *event)
{
    Q_D(QtColorLine);
    d->mousePressEvent(event);
}

void QtColorLine::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(QtColorLine);
    d->mouseMoveEvent(event);
}

void QtColorLine::mouseReleaseEvent(QMouseEvent *event)
{
    Q_D(QtColorLine);
    d->mouseReleaseEvent(event);
}

void QtColorLine::mouseDoubleClickEvent(QMouseEvent *event)
{
    Q_D(QtColorLine);
    d->mouseDoubleClickEvent(event);
}
