// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef PIXELCHECK_H
#define PIXELCHECK_H

// Pixel comparisons for painting tests: colours read back from grab().

#include <QtGui/QColor>
#include <QtCore/QString>

// Close enough to absorb rounding in alpha blending.
inline bool sameColor(QRgb a, QRgb b, int tolerance = 2)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// c painted with source-over on an opaque base.
inline QRgb over(const QColor &c, QRgb base)
{
    const double a = c.alphaF();
    return qRgb(qRound(c.red() * a + qRed(base) * (1 - a)),
                qRound(c.green() * a + qGreen(base) * (1 - a)),
                qRound(c.blue() * a + qBlue(base) * (1 - a)));
}

inline QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c));
}

#endif // PIXELCHECK_H
