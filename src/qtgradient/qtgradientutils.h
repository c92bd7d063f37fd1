// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTUTILS_H
#define QTGRADIENTUTILS_H

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QColor>
#include <QtGui/QGradient>
#include <QtGui/QPixmap>

class QtGradientUtils
{
public:
    /// The QSS gradient function, e.g. "qlineargradient(spread:pad, x1:0, ...)".
    static QString styleSheetCode(const QGradient &gradient);
    /**
     * The gradient of one QSS gradient function, from its name to its closing
     * parenthesis, read as Qt's style sheets read it; in
     * QGradient::StretchToDeviceMode. Anything else gives QGradient() and
     * *ok false, and so does a negative radius, whose focal point Qt moves
     * again each time it reads the text back.
     */
    static QGradient gradientFromStyleSheetCode(const QString &code, bool *ok = nullptr);
    /// "rgba(r, g, b, a)" that Qt's style sheet reader takes back as this colour.
    static QString styleSheetRgba(const QColor &color);
    /// A thumbnail of @p size, drawn over a centred checkerboard if asked.
    static QPixmap gradientPixmap(const QGradient &gradient, const QSize &size,
                                  bool checkeredBackground);
    /// A 2 x 2 tile of square cells of @p cellSize, @p light at the top left and
    /// bottom right, @p dark at the other two; as a brush it paints a checkerboard.
    static QPixmap checkerTile(int cellSize, const QColor &light = Qt::white,
                               const QColor &dark = Qt::black);

private:
    QtGradientUtils() = delete;
};

#endif // QTGRADIENTUTILS_H
