// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTCOLORLINE_P_H
#define QTCOLORLINE_P_H

#include "qtcolorline.h"

#include <QtCore/QPointF>
#include <QtCore/QSize>
#include <QtCore/QVector>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

// Declares the state and handlers behind QtColorLine, the slider widget, which owns one
// QtColorLinePrivate and is reached back through q_ptr. The private class mirrors the public
// setters, getters and event handlers, and adds the conversions between a colour and a point. It
// also keeps a pixmap together with a PixData record of size, colour, component, flip and
// orientation. Pointers are enough for the event types here, so they are only forward declared.
class QPaintEvent;
class QMouseEvent;
class QResizeEvent;

class QtColorLinePrivate
{
    // Generates q_func(), which reads q_ptr by that exact name.
    Q_DECLARE_PUBLIC(QtColorLine)
public:
    explicit QtColorLinePrivate(QtColorLine *q);

    QColor color() const;
    void setColor(const QColor &color);

    void setIndicatorSpace(int space);
    int indicatorSpace() const;

    void setIndicatorSize(int size);
    int indicatorSize() const;

    void setFlip(bool flip);
    bool flip() const;

    void setBackgroundCheckered(bool checkered);
    bool isBackgroundCheckered() const;

    void setColorComponent(QtColorLine::ColorComponent component);
    QtColorLine::ColorComponent colorComponent() const;

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

    void resizeEvent(QResizeEvent *event);
    void paintEvent(QPaintEvent *event);
    void mousePressEvent(QMouseEvent *event);
    void mouseMoveEvent(QMouseEvent *event);
    void mouseReleaseEvent(QMouseEvent *event);
    void mouseDoubleClickEvent(QMouseEvent *event);
    // moves the value to a field position outside the indicator and gives
    // that field position; false if pos is not there
    bool jumpTo(const QPoint &pos, QPoint *fieldPos);

    void checkColor();
    bool isMainPixmapValid() const;
    void validate();
    QPointF pointFromColor(const QColor &color) const;
    QColor colorFromPoint(const QPointF &point) const;
    QVector<QRect> rects(const QPointF &point) const;
    QSize pixmapSizeFromGeometrySize(const QSize &geometrySize) const;
    QSize fieldExtent() const;
    QPixmap gradientPixmap(int size, Qt::Orientation orientation,
                           const QColor &begin, const QColor &end, bool flipped) const;
    QPixmap hueGradientPixmap(int size, Qt::Orientation orientation, bool flipped,
                              int saturation, int value, int alpha) const;

    QtColorLine *q_ptr;
    // Black, the Value component and a horizontal line are what a new slider starts with.
    QColor m_color = Qt::black;
    QtColorLine::ColorComponent m_component = QtColorLine::Value;
    bool m_flipped = false;
    bool m_backgroundCheckered = true;
    Qt::Orientation m_orientation = Qt::Horizontal;
    bool m_dragging = false;
    int m_indicatorSize = 22;
    int m_indicatorSpace = 0;
    QPointF m_point;
    QPoint m_clickOffset;
    QPixmap m_mainPixmap;
    // A default QSize is -1 by -1, so this starts out invalid rather than empty.
    QSize m_pixmapSize;

    // Has no field for the checkered background or the indicator's size and space.
    struct PixData
    {
        // Size and colour both start invalid, so a fresh record matches no real widget size and
        // differs from the initial black m_color.
        QSize size;
        QColor color;
        QtColorLine::ColorComponent component = QtColorLine::Value;
        bool flipped = false;
        Qt::Orientation orientation = Qt::Horizontal;
    };

    PixData m_lastValidMainPixmapData;
};

#endif // QTCOLORLINE_P_H
