// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTTHUMBNAILENGINE_H
#define QTGRADIENTTHUMBNAILENGINE_H

#include <QtGui/QGradient>
#include <QtGui/QIcon>
#include <QtGui/QIconEngine>

/**
 * The icon of one gradient's thumbnail, painted the first time a view asks
 * for it (that is, when its item first shows) and kept from then on. A
 * changed gradient gets a new icon. Everything else behaves as a QIcon made
 * from the thumbnail pixmap, the selected and disabled looks included.
 */
class QtGradientThumbnailEngine : public QIconEngine
{
public:
    QtGradientThumbnailEngine(const QGradient &gradient, const QSize &size);

    /// An icon that paints @p gradient at @p size when first shown.
    static QIcon icon(const QGradient &gradient, const QSize &size);
    /// How many thumbnails have been painted in this process.
    static int paintedCount();

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    const QIcon &painted();

    QGradient m_gradient;
    QSize m_size;
    QIcon m_icon;
};

#endif // QTGRADIENTTHUMBNAILENGINE_H
