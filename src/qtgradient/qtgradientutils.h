#ifndef QTGRADIENTUTILS_H
#define QTGRADIENTUTILS_H

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtGui/QGradient>
#include <QtGui/QPixmap>

class QtGradientUtils
{
public:
    /// The QSS gradient function, e.g. "qlineargradient(spread:pad, x1:0, ...)".
    static QString styleSheetCode(const QGradient &gradient);
    /// A thumbnail of @p size, drawn over a centred checkerboard if asked.
    static QPixmap gradientPixmap(const QGradient &gradient, const QSize &size,
                                  bool checkeredBackground);

private:
    QtGradientUtils() = delete;
};

#endif // QTGRADIENTUTILS_H
