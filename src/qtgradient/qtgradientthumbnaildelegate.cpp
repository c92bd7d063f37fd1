// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientthumbnaildelegate.h"

#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>

// Paints an item in two passes: the base class draws it as if unselected, then a selected item
// gets a frame in the highlight colour on top. The selection flag is therefore read before it is
// cleared in the copied option.
QtGradientThumbnailDelegate::QtGradientThumbnailDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
}

void QtGradientThumbnailDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    QStyleOptionViewItem plain = option;
    const bool selected = option.state & QStyle::State_Selected;
    // the selected state would tint the thumbnail and wash its colours out
    plain.state &= ~QStyle::State_Selected;
    QStyledItemDelegate::paint(painter, plain, index);
    if (!selected)
        return;

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // An inactive window has its own highlight colour, so the frame follows the view's active
    // state.
    const QPalette::ColorGroup group = (option.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    QPen pen(option.palette.color(group, QPalette::Highlight), FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    // A pen straddles its path: with a width of 3 the rectangle moves in by 1.5, which keeps the
    // whole frame inside the item.
    const qreal inset = FrameWidth / 2.0;
    painter->drawRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset));
    painter->restore();
}
