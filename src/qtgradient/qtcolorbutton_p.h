// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTCOLORBUTTON_P_H
#define QTCOLORBUTTON_P_H

#include "qtcolorbutton.h"

#include <QtCore/QPoint>
#include <QtGui/QColor>
#include <QtGui/QPixmap>

// Holds the state behind QtColorButton; m_dragColor counts only while m_dragging is set, and
// m_color stays untouched until a drop is accepted.
class QtColorButtonPrivate
{
    Q_DECLARE_PUBLIC(QtColorButton)
public:
    explicit QtColorButtonPrivate(QtColorButton *q);

    void slotEditColor();
    QColor shownColor() const;
    QPixmap generatePixmap() const;

    QtColorButton *q_ptr;
    QColor m_color;
    QColor m_dragColor;
    // Where the left button went down, against which mouseMoveEvent() measures the distance.
    QPoint m_dragStart;
    bool m_dragging = false;
    bool m_backgroundCheckered = true;
};

#endif // QTCOLORBUTTON_P_H
