// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTTHUMBNAILDELEGATE_H
#define QTGRADIENTTHUMBNAILDELEGATE_H

#include <QtWidgets/QStyledItemDelegate>

/// Paints a gradient thumbnail untinted and marks the selected one with a frame.
class QtGradientThumbnailDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit QtGradientThumbnailDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    static constexpr int FrameWidth = 3;
};

#endif // QTGRADIENTTHUMBNAILDELEGATE_H
