// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTSTOPSMODEL_P_H
#define QTGRADIENTSTOPSMODEL_P_H

#include "qtgradientstopsmodel.h"

#include <QtCore/QSet>

class QtGradientStopPrivate
{
public:
    qreal m_position = 0.0;
    QColor m_color = QColor(Qt::white);
    QtGradientStopsModel *m_model = nullptr;
};

class QtGradientStopsModelPrivate
{
    QtGradientStopsModel *q_ptr = nullptr;
    Q_DECLARE_PUBLIC(QtGradientStopsModel)
public:
    explicit QtGradientStopsModelPrivate(QtGradientStopsModel *q) : q_ptr(q) {}

    // a stop being removed is still listed, so receivers see the old state,
    // but no one may select, move or make current a stop about to be deleted
    bool owns(QtGradientStop *stop) const
    {
        return stop && m_stopToPos.contains(stop) && !m_dying.contains(stop);
    }

    QMap<double, QtGradientStop *> m_posToStop;
    QMap<QtGradientStop *, double> m_stopToPos;
    QMap<QtGradientStop *, bool> m_selection;
    QtGradientStop *m_current = nullptr;
    QSet<QtGradientStop *> m_dying;
    bool m_destroying = false;
};

#endif // QTGRADIENTSTOPSMODEL_P_H
