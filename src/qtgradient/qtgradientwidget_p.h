// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTWIDGET_P_H
#define QTGRADIENTWIDGET_P_H

#include "qtgradientwidget.h"

#include <QtCore/QPointF>
#include <QtCore/QRectF>

// Keeps the gradient widget's values, the state of a running drag and the helpers for painting and
// mouse handling. Geometry is stored in gradient space while events and painter work in pixels, so
// fromViewport() and toViewport() stand between the two. The widget owns this object through
// d_ptr, and q_ptr leads back to it.
class QPainter;

class QtGradientWidgetPrivate
{
    Q_DECLARE_PUBLIC(QtGradientWidget)
public:
    enum Handle {
        NoHandle,
        StartLinearHandle,
        EndLinearHandle,
        CentralRadialHandle,
        FocalRadialHandle,
        RadiusRadialHandle,
        CentralConicalHandle,
        AngleConicalHandle
    };

    explicit QtGradientWidgetPrivate(QtGradientWidget *q);

    QPointF fromViewport(const QPointF &point) const;
    QPointF toViewport(const QPointF &point) const;

    QPointF checkRange(const QPointF &point) const;
    QRectF pointRect(const QPointF &point, double size) const;

    double correctAngle(double angle) const;
    void setAngleConical(double angle);

    void paintPoint(QPainter *painter, const QPointF &point, double size) const;
    QPointF handleCenter(const QPointF &viewportPoint, double size) const;
    bool onHandle(const QPointF &pos, const QPointF &point, double size) const;

    // the cross of bands through the radial centre that carries the radius handle
    void radialBands(QRectF bands[3]) const;
    double radialPointerDistance(const QPoint &pos) const;
    double conicalRingRadius() const;
    double conicalPointerAngle(const QPointF &offset) const;

    // Plain back pointer without ownership; q_func() from Q_DECLARE_PUBLIC relies on this exact
    // name.
    QtGradientWidget *q_ptr;
    double m_handleSize = 20.0;
    bool m_backgroundCheckered = true;

    QGradientStops m_gradientStops;
    QGradient::Type m_gradientType = QGradient::LinearGradient;
    QGradient::Spread m_gradientSpread = QGradient::PadSpread;

    // Each gradient type has its own fields, so a change of m_gradientType alone leaves the
    // geometry of the others untouched.
    QPointF m_startLinear = QPointF(0, 0);
    QPointF m_endLinear = QPointF(1, 1);
    QPointF m_centralRadial = QPointF(0.5, 0.5);
    QPointF m_focalRadial = QPointF(0.5, 0.5);
    // With the centre at 0.5 this reaches exactly to 0 and 1, the edges of the unit square.
    qreal m_radiusRadial = 0.5;
    QPointF m_centralConical = QPointF(0.5, 0.5);
    qreal m_angleConical = 0.0;

    Handle m_dragHandle = NoHandle;
    QPointF m_dragOffset;
    double m_radiusFactor = 1.0;
    double m_dragRadius = 0.0;
    double m_angleOffset = 0.0;
    double m_dragAngle = 0.0;
};

#endif // QTGRADIENTWIDGET_P_H
