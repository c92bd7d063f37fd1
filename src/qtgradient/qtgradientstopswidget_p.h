// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTSTOPSWIDGET_P_H
#define QTGRADIENTSTOPSWIDGET_P_H

#include "qtgradientstopswidget.h"

#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QPoint>
#include <QtGui/QColor>

// Keeps the state behind the stop strip: the attached model, the zoom, the list of stops and the
// data of a move, drag or rubber band in progress. The public class reaches it through d_func(),
// and q_ptr leads back to the widget. Slots run by the model's signals and by user actions work on
// this shared state. Stop pointers are stored in several fields, so alive() looks them up in
// m_stops before use; it compares addresses only and can take a pointer to a stop that is already
// gone.
class QRubberBand;
class QtGradientStop;
class QtGradientStopsModel;

class QtGradientStopsWidgetPrivate
{
    Q_DECLARE_PUBLIC(QtGradientStopsWidget)
public:
    // Sorted by position and holds one colour per position: a second stop at the same position
    // replaces the first.
    typedef QMap<double, QColor> PositionColorMap;
    // Ordered by pointer value, so iterating does not go from left to right along the strip.
    typedef QMap<QtGradientStop *, double> StopPositionMap;

    explicit QtGradientStopsWidgetPrivate(QtGradientStopsWidget *q);
    ~QtGradientStopsWidgetPrivate();

    // The names and parameters of these slots have to match the Q_PRIVATE_SLOT lines of the public
    // class, whose generated code calls them through d_func().
    void slotStopAdded(QtGradientStop *stop);
    void slotStopRemoved(QtGradientStop *stop);
    void slotStopMoved(QtGradientStop *stop, qreal newPos);
    void slotStopsSwapped(QtGradientStop *stop1, QtGradientStop *stop2);
    void slotStopChanged(QtGradientStop *stop, const QColor &newColor);
    void slotStopSelected(QtGradientStop *stop, bool selected);
    void slotCurrentStopChanged(QtGradientStop *stop);
    void slotNewStop();
    void slotDelete();
    void slotFlipAll();
    void slotSelectAll();
    void slotZoomIn();
    void slotZoomOut();
    void slotResetZoom();

    double fromViewport(int x) const;
    double toViewport(double x) const;
    double handleCenter(double x) const;
    double handleDistance(const QtGradientStop *stop, int x) const;
    QtGradientStop *stopAt(const QPoint &viewportPos) const;
    QList<QtGradientStop *> stopsAt(const QPoint &viewportPos) const;
    bool setupMove(QtGradientStop *stop, int x);
    // receivers of the model's signals may remove any stop, or the model:
    // a stop pointer is used only while this says yes
    bool alive(QtGradientStop *stop) const { return m_model && stop && m_stops.contains(stop); }
    void ensureVisible(double x);
    void ensureVisible(QtGradientStop *stop);
    QtGradientStop *newStop(const QPoint &viewportPos);
    void applyUserZoom(double newZoom);
    void connectModel(bool on);

    void clearDrag();
    void removeClonedStop();
    void restoreChangedStop();
    void changeStop(qreal pos);
    void cloneStop(qreal pos);

    QtGradientStopsWidget *q_ptr;
    bool m_backgroundCheckered = true;
    QtGradientStopsModel *m_model = nullptr;
    double m_handleSize = 25.0;
    int m_scaleFactor = 1000;
    double m_zoom = 1.0;

    QtGradientStop *m_dragStop = nullptr;
    QtGradientStop *m_changedStop = nullptr;
    QtGradientStop *m_clonedStop = nullptr;
    QtGradientStopsModel *m_dragModel = nullptr;
    QColor m_dragColor;

    QRubberBand *m_rubber = nullptr;
    QPoint m_clickPos;

    // A stop missing from this list counts as dead for alive(), even if the model still has it.
    QList<QtGradientStop *> m_stops;

    bool m_moving = false;
    int m_moveOffset = 0;
    StopPositionMap m_moveStops;
    PositionColorMap m_moveOriginal;

    // angle delta of wheel events not yet turned into whole notches
    int m_wheelDelta = 0;
};

#endif // QTGRADIENTSTOPSWIDGET_P_H
