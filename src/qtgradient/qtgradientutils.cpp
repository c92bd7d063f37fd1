// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientutils.h"

#include <QtCore/QDebug>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// Qt's style sheet reader knows no exponents ("1e+06" drops the whole
// gradient): the shortest decimal that reads back as the same double
QString number(qreal value)
{
    if (!qIsFinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

QString styleSheetFillName(const QGradient &gradient)
{
    switch (gradient.type()) {
    case QGradient::LinearGradient:
        return QStringLiteral("qlineargradient");
    case QGradient::RadialGradient:
        return QStringLiteral("qradialgradient");
    case QGradient::ConicalGradient:
        return QStringLiteral("qconicalgradient");
    default:
        qWarning() << "QtGradientUtils::styleSheetFillName(): gradient type" << gradient.type()
                   << "not supported!";
        break;
    }
    return QString();
}

QStringList styleSheetParameters(const QGradient &gradient)
{
    QStringList result;

    if (gradient.type() != QGradient::ConicalGradient) {
        QString spread;
        switch (gradient.spread()) {
        case QGradient::PadSpread:
            spread = QStringLiteral("pad");
            break;
        case QGradient::ReflectSpread:
            spread = QStringLiteral("reflect");
            break;
        case QGradient::RepeatSpread:
            spread = QStringLiteral("repeat");
            break;
        default:
            qWarning() << "QtGradientUtils::styleSheetParameters(): gradient spread"
                       << gradient.spread() << "not supported!";
            break;
        }
        result << QLatin1String("spread:") + spread;
    }

    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const QLinearGradient *linear = static_cast<const QLinearGradient *>(&gradient);
        result << QLatin1String("x1:") + number(linear->start().x())
               << QLatin1String("y1:") + number(linear->start().y())
               << QLatin1String("x2:") + number(linear->finalStop().x())
               << QLatin1String("y2:") + number(linear->finalStop().y());
        break;
    }
    case QGradient::RadialGradient: {
        const QRadialGradient *radial = static_cast<const QRadialGradient *>(&gradient);
        result << QLatin1String("cx:") + number(radial->center().x())
               << QLatin1String("cy:") + number(radial->center().y())
               << QLatin1String("radius:") + number(radial->radius())
               << QLatin1String("fx:") + number(radial->focalPoint().x())
               << QLatin1String("fy:") + number(radial->focalPoint().y());
        break;
    }
    case QGradient::ConicalGradient: {
        const QConicalGradient *conical = static_cast<const QConicalGradient *>(&gradient);
        result << QLatin1String("cx:") + number(conical->center().x())
               << QLatin1String("cy:") + number(conical->center().y())
               << QLatin1String("angle:") + number(conical->angle());
        break;
    }
    default:
        qWarning() << "QtGradientUtils::styleSheetParameters(): gradient type" << gradient.type()
                   << "not supported!";
        break;
    }

    return result;
}

QStringList styleSheetStops(const QGradient &gradient)
{
    QStringList result;
    const QGradientStops stops = gradient.stops();
    for (const QGradientStop &stop : stops) {
        result << QLatin1String("stop:") + number(stop.first) + QLatin1Char(' ')
                      + QtGradientUtils::styleSheetRgba(stop.second);
    }
    return result;
}

} // namespace

QString QtGradientUtils::styleSheetRgba(const QColor &color)
{
    // Qt reads an rgba() alpha of 0 or 1 as a fraction of 255, so 1 would be
    // opaque: write that one as a fraction that comes back as 1
    const int alpha = color.alpha();
    const QString alphaText = alpha == 1 ? QStringLiteral("0.004") : QString::number(alpha);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red()).arg(color.green()).arg(color.blue()).arg(alphaText);
}

QString QtGradientUtils::styleSheetCode(const QGradient &gradient)
{
    const QStringList gradientParameters = styleSheetParameters(gradient) + styleSheetStops(gradient);
    return styleSheetFillName(gradient) + QLatin1Char('(')
            + gradientParameters.join(QLatin1String(", ")) + QLatin1Char(')');
}

QPixmap QtGradientUtils::gradientPixmap(const QGradient &gradient, const QSize &size,
                                        bool checkeredBackground)
{
    QImage image(size, QImage::Format_ARGB32);
    if (image.isNull())
        return QPixmap();
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_Source);

    if (checkeredBackground) {
        const int pixSize = 20;
        const QPixmap pm = checkerTile(pixSize, Qt::lightGray, Qt::darkGray);
        p.setBrushOrigin((size.width() % pixSize + pixSize) / 2,
                         (size.height() % pixSize + pixSize) / 2);
        p.fillRect(0, 0, size.width(), size.height(), QBrush(pm));
        p.setBrushOrigin(0, 0);
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    const qreal scaleFactor = 0.999999;
    p.scale(scaleFactor, scaleFactor);
    QGradient grad = gradient;
    grad.setCoordinateMode(QGradient::StretchToDeviceMode);
    p.fillRect(QRect(0, 0, size.width(), size.height()), grad);
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    p.end();

    return QPixmap::fromImage(image);
}

QPixmap QtGradientUtils::checkerTile(int cellSize, const QColor &light, const QColor &dark)
{
    QPixmap tile(2 * cellSize, 2 * cellSize);
    QPainter p(&tile);
    p.fillRect(0, 0, cellSize, cellSize, light);
    p.fillRect(cellSize, cellSize, cellSize, cellSize, light);
    p.fillRect(0, cellSize, cellSize, cellSize, dark);
    p.fillRect(cellSize, 0, cellSize, cellSize, dark);
    p.end();
    return tile;
}
