// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssColor.h"

#include "CQssTokenizer.h"

#include <QVector>

#include <cmath>

namespace {

// Accepts "7", "-7" and ".5", but not "5.", "+" or "1e3". The test against 128 is needed because
// isDigit() is also true for the digits of other scripts.
bool isPlainDigits(QStringView s)
{
    // [+-] digits [. digits], or [+-] . digits
    int i = 0;
    const int n = int(s.size());
    if (i < n && (s[i] == QLatin1Char('+') || s[i] == QLatin1Char('-')))
        ++i;
    int digits = 0;
    while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s[i] == QLatin1Char('.')) {
        ++i;
        int fraction = 0;
        while (i < n && s[i].isDigit() && s[i].unicode() < 128) {
            ++i;
            ++fraction;
        }
        if (!fraction)
            return false;
        digits += fraction;
    }
    return digits > 0 && i == n;
}

// A colour argument: a plain number or a percentage of 255, as Qt scales it.
bool argumentValue(QStringView token, double* value, bool* hasDot)
{
    // "50%" becomes 127.5, while "12px" fails because the whole token must be digits. The dot is
    // noted for plain numbers alone, where parse() uses it to recognise an alpha written as a
    // fraction.
    bool percent = false;
    if (token.endsWith(QLatin1Char('%'))) {
        percent = true;
        token.chop(1);
    }
    if (!isPlainDigits(token))
        return false;
    bool ok = false;
    const double v = token.toString().toDouble(&ok);
    if (!ok)
        return false;
    *value = percent ? v * (255. / 100.) : v;
    *hasDot = !percent && token.contains(QLatin1Char('.'));
    return true;
}

// Takes names as well as "#" forms, and returns an invalid colour for a text it does not know.
QColor namedColor(const QString& name)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 4, 0)
    return QColor::fromString(name);
#else
    // setNamedColor() warns about a name it does not know
    if (!QColor::isValidColor(name))
        return QColor();
    QColor color;
    color.setNamedColor(name);
    return color;
#endif
}

bool inByteRange(int v)
{
    return v >= 0 && v <= 255;
}

bool validHue(int h)
{
    // -1 is the hue QColor gives to colours without one, such as greys. 360 is refused.
    return (h >= 0 && h < 360) || h == -1;
}

QString twoDigitHex(int v)
{
    return QString::number(v, 16).rightJustified(2, QLatin1Char('0'));
}

} // namespace

bool CQssColor::isColorFunctionName(QStringView name)
{
    // The comparison respects case, so parse() refuses "RGB(1, 2, 3)".
    return name == QLatin1String("rgb") || name == QLatin1String("rgba")
        || name == QLatin1String("hsv") || name == QLatin1String("hsva")
        || name == QLatin1String("hsl") || name == QLatin1String("hsla");
}

bool CQssColor::isColorProperty(QStringView property)
{
    // Holds the shorthands too, as their values may contain a colour among other things.
    static const char* const names[] = {
        "color", "background", "background-color", "alternate-background-color",
        "border", "border-top", "border-right", "border-bottom", "border-left",
        "border-color", "border-top-color", "border-right-color", "border-bottom-color",
        "border-left-color", "outline", "outline-color", "selection-color",
        "selection-background-color", "gridline-color",
    };
    for (const char* name : names) {
        if (property.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Reads one colour and remembers how it was written, so that format() can write another colour in
// the same style. Comments and blanks around the parts are ignored. On any mistake it returns
// result before a colour or notation has been set.
CQssColor CQssColor::parse(QStringView text)
{
    CQssColor result;
    QVector<CQssToken> tokens;
    for (const CQssToken& t : CQssTokenizer::tokenize(text)) {
        if (t.type == CQssToken::Comment && t.unterminated)
            return result;
        if (!t.isTrivia())
            tokens.append(t);
    }
    if (tokens.isEmpty())
        return result;

    auto tokenText = [&text](const CQssToken& t) { return text.mid(t.start, t.length); };
    const CQssToken& first = tokens.first();

    if (tokens.size() == 1) {
        if (first.type == CQssToken::Hash) {
            const QStringView hex = tokenText(first);
            const QColor color = namedColor(hex.toString());
            if (!color.isValid())
                return result;
            result.m_color = color;
            result.m_notation = Hex;
            // The lengths include the "#": 9 is "#AARRGGBB" and 4 is "#RGB". One capital A to F is
            // enough to make format() write capitals.
            result.m_hasAlpha = hex.size() == 9;
            result.m_shortHex = hex.size() == 4;
            for (QChar c : hex)
                result.m_upperHex = result.m_upperHex || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
            return result;
        }
        if (first.type == CQssToken::Ident) {
            const QColor color = namedColor(tokenText(first).toString());
            if (!color.isValid())
                return result;
            result.m_color = color;
            result.m_notation = Name;
            return result;
        }
        return result;
    }

    // name "(" arguments ")", the parenthesis right after the name as Qt wants it
    if (first.type != CQssToken::Ident || tokens.size() < 3 || tokens.at(1).type != CQssToken::LeftParen
        || tokens.at(1).start != first.end() || tokens.last().type != CQssToken::RightParen)
        return result;
    const QStringView name = tokenText(first);
    if (!isColorFunctionName(name))
        return result;

    QVector<double> values;
    bool alphaHasDot = false;
    bool expectTerm = true;
    // Terms and separators have to alternate, and a slash is accepted wherever a comma is.
    // alphaHasDot is overwritten by each term, so after the loop it describes the last one, which
    // is the alpha if there are four.
    for (int i = 2; i < tokens.size() - 1; ++i) {
        const CQssToken& t = tokens.at(i);
        if (expectTerm) {
            double v = 0;
            bool hasDot = false;
            if (t.type != CQssToken::Number || !argumentValue(tokenText(t), &v, &hasDot))
                return result;
            values.append(v);
            alphaHasDot = hasDot;
            expectTerm = false;
        } else {
            if (t.type != CQssToken::Comma && !(t.type == CQssToken::Delim && text[t.start] == QLatin1Char('/')))
                return result;
            expectTerm = true;
        }
    }
    // The count is not tied to the name: "rgb" with four values and "rgba" with three are both
    // accepted.
    if (values.size() != 3 && values.size() != 4)
        return result;

    // a number past int's range would overflow the conversion; Qt's own
    // toInt() gives 0 for it
    const auto toInt = [](double v) {
        return (v > -2147483647.0 && v < 2147483647.0) ? qRound(v) : 0;
    };
    const int v1 = toInt(values.at(0));
    const int v2 = toInt(values.at(1));
    const int v3 = toInt(values.at(2));
    int alpha = 255;
    bool fraction = false;
    if (values.size() == 4) {
        // Qt's rule: an alpha that rounds to 1 or less is a fraction of 255
        const int rounded = toInt(values.at(3));
        if (rounded <= 1) {
            // "0.5" rounds to 1 and gives 127, the whole part of 127.5; "1" gives 255. The lower
            // bound keeps a huge negative alpha within int's range, so it stays negative and is
            // refused below. Otherwise toInt() would turn it into a valid 0.
            alpha = toInt(std::trunc(qMax(values.at(3), -1e6) * 255.));
            // A plain "0" means the same in both styles and so is not taken as a sign of
            // fractions; "1" is, because it stands for fully opaque.
            fraction = values.at(3) != 0 && (alphaHasDot || rounded == 1);
        } else {
            alpha = rounded;
        }
    }
    if (!inByteRange(alpha))
        return result;

    const QChar kind = name.at(0);
    // Ranges are checked before QColor is given the numbers. The notation follows the name, four
    // letters meaning the form with an "a", while m_hasAlpha follows the number of values.
    if (kind == QLatin1Char('r')) {
        if (!inByteRange(v1) || !inByteRange(v2) || !inByteRange(v3))
            return result;
        result.m_color = QColor::fromRgb(v1, v2, v3, alpha);
        result.m_notation = name.size() == 4 ? Rgba : Rgb;
    } else {
        if (!validHue(v1) || !inByteRange(v2) || !inByteRange(v3))
            return result;
        if (name.startsWith(QLatin1String("hsv"))) {
            result.m_color = QColor::fromHsv(v1, v2, v3, alpha);
            result.m_notation = name.size() == 4 ? Hsva : Hsv;
        } else {
            result.m_color = QColor::fromHsl(v1, v2, v3, alpha);
            result.m_notation = name.size() == 4 ? Hsla : Hsl;
        }
    }
    result.m_hasAlpha = values.size() == 4;
    result.m_fractionAlpha = fraction;
    return result;
}

// Writes an alpha so that parse() reads the same one back. 1 is written as a fraction in either
// style, since a plain "1" would be read as 255.
QString CQssColor::alphaText(int alpha, bool asFraction)
{
    alpha = qBound(0, alpha, 255);
    if (!asFraction && alpha != 1)
        return QString::number(alpha);
    // the shortest decimal that Qt reads back as this alpha
    double scale = 1;
    for (int decimals = 1; decimals <= 6; ++decimals) {
        // Rounding up matters because reading cuts off the fraction: a decimal just below alpha /
        // 255 would come back one lower. 127 gives "0.5" at once. 1 tries 0.1 and 0.01, which read
        // back as 25 and 2, and ends at "0.004".
        scale *= 10;
        // the smallest decimal of this length that is not below alpha / 255
        QString text = QString::number(std::ceil(alpha * scale / 255.) / scale, 'f', decimals);
        // Stops at the dot, which is then removed as well, so "1.0" becomes "1" and a zero before
        // the dot is kept.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
        if (int(text.toDouble() * 255.) == alpha)
            return text;
    }
    return QString::number(alpha / 255., 'f', 6);
}

// Writes the given colour in the notation that was parsed, or the parsed colour itself if the
// input is invalid. A notation without alpha is widened when the colour is translucent, or its
// alpha would be lost.
QString CQssColor::format(const QColor& input) const
{
    const QColor color = input.isValid() ? input : m_color;
    const bool translucent = color.alpha() != 255;
    const QString sep = QStringLiteral(", ");

    switch (m_notation) {
    case Invalid:
    case Hex:
    case Name: {
        // A colour read as a name is written in hex. The three-digit form is kept only if each
        // channel is a multiple of 17, as with aa, which is 170 or 17 * 10 and shortens to "a".
        const QColor rgb = color.toRgb();
        QString text;
        if ((m_notation == Hex && m_hasAlpha) || translucent) {
            text = rgb.name(QColor::HexArgb);
        } else if (m_shortHex && rgb.red() % 17 == 0 && rgb.green() % 17 == 0 && rgb.blue() % 17 == 0) {
            text = QLatin1Char('#') + QString::number(rgb.red() / 17, 16)
                + QString::number(rgb.green() / 17, 16) + QString::number(rgb.blue() / 17, 16);
        } else {
            text = QLatin1Char('#') + twoDigitHex(rgb.red()) + twoDigitHex(rgb.green())
                + twoDigitHex(rgb.blue());
        }
        return m_upperHex ? text.toUpper() : text;
    }
    case Rgb:
    case Rgba:
    case Hsv:
    case Hsva:
    case Hsl:
    case Hsla:
        break;
    }

    // An alpha that was there stays even when it is 255, and an "rgb" colour that became
    // translucent turns into "rgba".
    const bool withAlpha = m_hasAlpha || translucent || m_notation == Rgba || m_notation == Hsva
        || m_notation == Hsla;
    QString name;
    int a = 0, b = 0, c = 0;
    if (m_notation == Rgb || m_notation == Rgba) {
        const QColor rgb = color.toRgb();
        name = QStringLiteral("rgb");
        a = rgb.red();
        b = rgb.green();
        c = rgb.blue();
    } else if (m_notation == Hsv || m_notation == Hsva) {
        const QColor hsv = color.toHsv();
        name = QStringLiteral("hsv");
        // QColor reports the hue of a grey as -1, which is written as 0.
        a = qMax(0, hsv.hsvHue());
        b = hsv.hsvSaturation();
        c = hsv.value();
    } else {
        const QColor hsl = color.toHsl();
        name = QStringLiteral("hsl");
        a = qMax(0, hsl.hslHue());
        b = hsl.hslSaturation();
        c = hsl.lightness();
    }
    QString text = name + (withAlpha ? QStringLiteral("a(") : QStringLiteral("("))
        + QString::number(a) + sep + QString::number(b) + sep + QString::number(c);
    if (withAlpha)
        text += sep + alphaText(color.alpha(), m_fractionAlpha);
    return text + QLatin1Char(')');
}
