// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientthumbnailengine.h"
#include "qtgradientutils.h"

namespace {
// Shared by all engines and raised by painted() only when it renders, so drawing a kept thumbnail
// again does not count.
int paintedThumbnails = 0;
}

QtGradientThumbnailEngine::QtGradientThumbnailEngine(const QGradient &gradient, const QSize &size)
    : m_gradient(gradient), m_size(size)
{
}

// The returned QIcon takes ownership of the engine.
QIcon QtGradientThumbnailEngine::icon(const QGradient &gradient, const QSize &size)
{
    return QIcon(new QtGradientThumbnailEngine(gradient, size));
}

int QtGradientThumbnailEngine::paintedCount()
{
    return paintedThumbnails;
}

// paint() and pixmap() both go through here, so whichever comes first renders the thumbnail and
// the other reuses it.
const QIcon &QtGradientThumbnailEngine::painted()
{
    if (m_icon.isNull()) {
        m_icon = QIcon(QtGradientUtils::gradientPixmap(m_gradient, m_size, false));
        ++paintedThumbnails;
    }
    return m_icon;
}

void QtGradientThumbnailEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                                      QIcon::State state)
{
    painted().paint(painter, rect, Qt::AlignCenter, mode, state);
}

QPixmap QtGradientThumbnailEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state)
{
    return painted().pixmap(size, mode, state);
}

// Works from m_size alone, so a layout can ask for sizes without causing a paint. A 64x32
// thumbnail asked to fit 32x32 gives 32x16.
QSize QtGradientThumbnailEngine::actualSize(const QSize &size, QIcon::Mode, QIcon::State)
{
    // as for a pixmap of m_size: never larger than asked, never scaled up
    QSize actual = m_size;
    if (actual.width() > size.width() || actual.height() > size.height())
        actual.scale(size, Qt::KeepAspectRatio);
    return actual;
}

QIconEngine *QtGradientThumbnailEngine::clone() const
{
    auto *copy = new QtGradientThumbnailEngine(m_gradient, m_size);
    // Passes on a thumbnail that is already painted; otherwise the copy paints its own when first
    // needed.
    copy->m_icon = m_icon;
    return copy;
}

QString QtGradientThumbnailEngine::key() const
{
    return QStringLiteral("QtGradientThumbnailEngine");
}
