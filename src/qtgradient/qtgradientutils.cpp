// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientutils.h"

#include "CQssColor.h"
#include "CQssTokenizer.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QLocale>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace {

// Qt's style sheet reader knows no exponents ("1e+06" drops the whole
// gradient): the shortest decimal that reads back as the same double
QString number(qreal value)
{
    // NaN and infinity have no style sheet spelling and become 0. The comparison with 0 also
    // catches negative zero, which would otherwise print a minus sign.
    if (!qIsFinite(value) || value == 0)
        return QStringLiteral("0");
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

// A gradient without a supported type gives a warning and an empty name, so the text from
// styleSheetCode() then starts with the bare parenthesis.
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

// Coordinates are written as stored, whatever the gradient's coordinate mode;
// gradientFromStyleSheetCode() reads them back as stretched to the device.
QStringList styleSheetParameters(const QGradient &gradient)
{
    QStringList result;

    // Spread has no effect on a conical gradient, so it is left out there.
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
        // The cast holds even for a plain QGradient copy, because Qt keeps the geometry of every
        // gradient type in the base class.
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

// A gradient with no stops set still gives two here, since QGradient::stops() then reports black
// at 0 and white at 1. A half-way opaque red comes out as "stop:0.5 rgba(255, 0, 0, 255)".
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

// A number as the gradient functions take it: no unit and no percentage,
// though an exponent ("1e-07") is read as Qt reads it.
bool gradientNumber(QStringView token, qreal *value)
{
    int i = 0;
    const int n = int(token.size());
    // Moves i past a run of ASCII digits and returns its length, so 0 means that no digit was
    // found. Digits of other scripts do not count.
    auto digits = [&] {
        const int from = i;
        while (i < n && token[i] >= QLatin1Char('0') && token[i] <= QLatin1Char('9'))
            ++i;
        return i - from;
    };
    if (i < n && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-')))
        ++i;
    // Counts digits, not their value: ".5" passes with 0 + 1, while "5." fails for want of a
    // fraction and "+" for want of any digit.
    int mantissa = digits();
    if (i < n && token[i] == QLatin1Char('.')) {
        ++i;
        const int fraction = digits();
        if (!fraction)
            return false;
        mantissa += fraction;
    }
    if (!mantissa)
        return false;
    if (i < n && (token[i] == QLatin1Char('e') || token[i] == QLatin1Char('E'))) {
        ++i;
        if (i < n && (token[i] == QLatin1Char('+') || token[i] == QLatin1Char('-')))
            ++i;
        if (!digits())
            return false;
    }
    // Anything left over, such as the unit in "10px" or the sign in "50%", rejects the token.
    if (i != n)
        return false;
    bool ok = false;
    // The shape is already checked, so this fails only on range: "1e999" overflows and is refused.
    const qreal v = token.toString().toDouble(&ok);
    if (!ok || !qIsFinite(v))
        return false;
    *value = v;
    return true;
}

// Accepts the keys of all three gradient types, so a "cx" inside a qlineargradient must still be a
// valid number, though it is not used.
bool isGeometryKey(QStringView key)
{
    static const char *const keys[] = { "x1", "y1", "x2", "y2", "cx", "cy", "radius", "fx", "fy", "angle" };
    for (const char *k : keys) {
        if (key == QLatin1String(k))
            return true;
    }
    return false;
}

} // namespace

// Reads the text that styleSheetCode() writes, and handwritten variants of it. It first finds the
// function and its closing parenthesis, then collects key and value pairs, and builds the gradient
// last. Each early return gives a default QGradient and leaves ok false, so a caller who must tell
// failure apart has to pass ok.
QGradient QtGradientUtils::gradientFromStyleSheetCode(const QString &code, bool *ok)
{
    if (ok)
        *ok = false;

    // Trivia is dropped, but tokens keep their offsets into code. That is what lets later steps
    // test whether two tokens touch and cut out the original text.
    QVector<CQssToken> t;
    for (const CQssToken &token : CQssTokenizer::tokenize(code)) {
        if (token.unterminated)
            return QGradient();
        if (!token.isTrivia())
            t.append(token);
    }
    auto text = [&code](const CQssToken &token) {
        return QStringView(code).mid(token.start, token.length);
    };

    // The shortest form is a name and two parentheses. The opening one must touch the name, so
    // "qlineargradient (" is refused.
    if (t.size() < 3 || t.at(0).type != CQssToken::Ident || t.at(1).type != CQssToken::LeftParen
        || t.at(1).start != t.at(0).end())
        return QGradient();
    static const char *const names[] = { "qlineargradient", "qradialgradient", "qconicalgradient" };
    int type = -1;
    for (int k = 0; k < 3; ++k) {
        if (text(t.at(0)).compare(QLatin1String(names[k]), Qt::CaseInsensitive) == 0)
            type = k;
    }
    if (type < 0)
        return QGradient();

    // index of the ")" that closes the "(" at open, or -1
    auto closing = [&t](int open) {
        // Nested pairs raise and lower the depth, so the parentheses of an rgba() value do not end
        // the search for the outer one.
        int depth = 0;
        for (int k = open; k < t.size(); ++k) {
            if (t.at(k).type == CQssToken::LeftParen)
                ++depth;
            else if (t.at(k).type == CQssToken::RightParen && --depth == 0)
                return k;
        }
        return -1;
    };
    // The outer parenthesis must be the last token, which refuses trailing text. A missing one
    // gives -1, which never matches.
    const int end = closing(1);
    if (end != t.size() - 1)
        return QGradient();

    // one value: a function with its arguments, or a single token
    auto termEnd = [&](int k) {
        // Returns the index just past the value, or -1 if none starts at k. For "rgba(255, 0, 0,
        // 128)" that is k + 10: the name, two parentheses, four numbers and three commas.
        if (t.at(k).type == CQssToken::Ident && k + 1 < end && t.at(k + 1).type == CQssToken::LeftParen
            && t.at(k + 1).start == t.at(k).end()) {
            const int close = closing(k + 1);
            return close < 0 || close >= end ? -1 : close + 1;
        }
        switch (t.at(k).type) {
        case CQssToken::Ident:
        case CQssToken::Number:
        case CQssToken::Hash:
        case CQssToken::String:
            return k + 1;
        default:
            return -1;
        }
    };

    // A repeated key overwrites the earlier value, and a missing one reads as 0 when the gradient
    // is built.
    QHash<QString, qreal> vars;
    int spread = -1;
    QGradientStops stops;
    int i = 2;
    // Each round takes a key, a colon, a value and an optional comma. i stays at or below end,
    // which the checks before each t.at(i) rely on.
    while (i < end) {
        if (t.at(i).type != CQssToken::Ident)
            return QGradient();
        const QStringView key = text(t.at(i));
        if (++i >= end || t.at(i).type != CQssToken::Colon)
            return QGradient();
        if (++i >= end)
            return QGradient();

        if (key.compare(QLatin1String("stop"), Qt::CaseInsensitive) == 0) {
            qreal position = 0;
            if (t.at(i).type != CQssToken::Number || !gradientNumber(text(t.at(i)), &position)
                || position < 0 || position > 1)
                return QGradient();
            if (++i >= end)
                return QGradient();
            // Found before the colour is parsed, as a colour function spans several tokens and the
            // loop must resume after it.
            const int next = termEnd(i);
            if (next < 0)
                return QGradient();
            CQssColor color;
            if (t.at(i).type == CQssToken::String) {
                // Qt takes a quoted colour name or hex value too
                const QStringView quoted = text(t.at(i));
                // Strips the two quotes. Both are there, since unterminated tokens were refused at
                // the start.
                color = CQssColor::parse(quoted.mid(1, quoted.size() - 2));
                // Only these two notations may be quoted: a string holding "rgb(1, 2, 3)" fails.
                if (color.notation() != CQssColor::Hex && color.notation() != CQssColor::Name)
                    return QGradient();
            } else {
                // Cuts from the first token's start to the last one's end in the source, so
                // spacing inside the function reaches the colour parser unchanged.
                color = CQssColor::parse(QStringView(code).mid(t.at(i).start, t.at(next - 1).end() - t.at(i).start));
            }
            if (!color.isValid())
                return QGradient();
            stops.append(QGradientStop(position, color.color()));
            i = next;
        } else {
            // Also done for unknown keys, so that their value can be skipped whole, even when it
            // is a function.
            const int next = termEnd(i);
            if (next < 0)
                return QGradient();
            if (key.compare(QLatin1String("spread"), Qt::CaseInsensitive) == 0) {
                if (t.at(i).type != CQssToken::Ident || next != i + 1)
                    return QGradient();
                // Qt matches the spread's name exactly and pads otherwise
                const QStringView value = text(t.at(i));
                // The last spread counts: an unknown name after "reflect" sets -1 again, and the
                // gradient keeps its default, pad.
                spread = value == QLatin1String("pad") ? int(QGradient::PadSpread)
                    : value == QLatin1String("reflect") ? int(QGradient::ReflectSpread)
                    : value == QLatin1String("repeat") ? int(QGradient::RepeatSpread)
                    : -1;
            } else if (isGeometryKey(key)) {
                qreal value = 0;
                if (t.at(i).type != CQssToken::Number || !gradientNumber(text(t.at(i)), &value))
                    return QGradient();
                // Qt mirrors the focal point of a circle with a negative
                // radius each time it reads one, so no text could hold it
                if (value < 0 && key == QLatin1String("radius"))
                    return QGradient();
                vars[key.toString()] = value;
            }
            // Qt ignores any other key, "X1" among them: its names are case-sensitive
            i = next;
        }
        // Pairs may follow each other without a comma, and one may trail at the end. Two in a row
        // fail, because the next round expects a name.
        if (i < end && t.at(i).type == CQssToken::Comma)
            ++i;
    }

    QGradient gradient;
    auto var = [&vars](const char *name) { return vars.value(QLatin1String(name)); };
    if (type == 0) {
        // Assigning to the base type loses nothing: type and coordinates live in QGradient.
        gradient = QLinearGradient(var("x1"), var("y1"), var("x2"), var("y2"));
    } else if (type == 1) {
        // this constructor pulls a focal point outside the circle in, as Qt does
        gradient = QRadialGradient(var("cx"), var("cy"), var("radius"), var("fx"), var("fy"));
    } else {
        gradient = QConicalGradient(var("cx"), var("cy"), var("angle"));
    }
    // Makes coordinates from 0 to 1 span the painted area, the same mode that gradientPixmap()
    // sets.
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    if (spread != -1)
        gradient.setSpread(QGradient::Spread(spread));
    // equal positions: the later stop wins, as in Qt
    gradient.setStops(stops);
    if (ok)
        *ok = true;
    return gradient;
}

// Components are written as integers from 0 to 255, so finer precision in the colour is lost.
// styleSheetStops() uses this for the colour of each stop.
QString QtGradientUtils::styleSheetRgba(const QColor &color)
{
    // Qt reads an rgba() alpha of 0 or 1 as a fraction of 255, so 1 would be
    // opaque: write that one as a fraction that comes back as 1
    const int alpha = color.alpha();
    // 0.004 of 255 is 1.02, which comes back as 1. Alpha 0 needs no special case, as it is 0 under
    // either reading.
    const QString alphaText = alpha == 1 ? QStringLiteral("0.004") : QString::number(alpha);
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(color.red()).arg(color.green()).arg(color.blue()).arg(alphaText);
}

// Joins geometry first and stops last, for example "qlineargradient(spread:pad, x1:0, y1:0, x2:1,
// y2:0, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255))".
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
    // An empty size or a failed allocation ends here with a null pixmap, before a painter is
    // opened on the image.
    if (image.isNull())
        return QPixmap();
    QPainter p(&image);
    // A new QImage has undefined contents. Source mode overwrites them, alpha included, so a
    // translucent gradient stays translucent instead of mixing with leftover memory.
    p.setCompositionMode(QPainter::CompositionMode_Source);

    if (checkeredBackground) {
        const int pixSize = 20;
        const QPixmap pm = checkerTile(pixSize, Qt::lightGray, Qt::darkGray);
        // Centres the pattern so that the cells cut off at opposite edges match. A width of 50
        // gives (10 + 20) / 2 = 15: 15 pixels, a full cell of 20, then 15 again.
        p.setBrushOrigin((size.width() % pixSize + pixSize) / 2,
                         (size.height() % pixSize + pixSize) / 2);
        p.fillRect(0, 0, size.width(), size.height(), QBrush(pm));
        // The origin applies to gradient brushes too, so it goes back to zero before the gradient
        // is drawn.
        p.setBrushOrigin(0, 0);
        // The checks are now the backdrop; Source mode would replace them instead of letting them
        // show through.
        p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    const qreal scaleFactor = 0.999999;
    p.scale(scaleFactor, scaleFactor);
    QGradient grad = gradient;
    grad.setCoordinateMode(QGradient::StretchToDeviceMode);
    p.fillRect(QRect(0, 0, size.width(), size.height()), grad);
    // Draws a one pixel outline with the painter's default black pen. The size is reduced by 1
    // because the pen reaches one pixel further: a width of 64 covers columns 0 to 63.
    p.drawRect(QRect(0, 0, size.width() - 1, size.height() - 1));
    // Painting has to be finished before the image is converted.
    p.end();

    return QPixmap::fromImage(image);
}

// Builds the smallest piece that repeats without a seam: two by two cells with the light ones on
// the diagonal from the top left. A cell size of 20 gives a 40x40 tile.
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
