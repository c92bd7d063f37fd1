// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSCOLOR_H
#define CQSSCOLOR_H

#include <QColor>
#include <QString>
#include <QStringView>

/**
 * One colour value of QSS text, read the way Qt's style sheets read it, and
 * written back in the notation it was found in.
 *
 * Understood: hex ("#rgb", "#rrggbb", "#aarrggbb" and whatever else QColor
 * takes after "#"), the functions rgb(), rgba(), hsv(), hsva(), hsl(), hsla()
 * (lower case, as Qt wants; numbers or percentages, alpha as 0..255 or as a
 * fraction up to 1) and the colour names QColor knows, "transparent" too.
 * Qt accepts no "#argb", so neither does this. palette() roles are not
 * colours of the text and are left out.
 */
class CQssColor
{
public:
    enum Notation : quint8 {
        Invalid,
        Hex,
        Rgb,
        Rgba,
        Hsv,
        Hsva,
        Hsl,
        Hsla,
        Name
    };

    CQssColor() = default;

    /// Reads exactly one value: @p text is "#2c6ed5", "rgba(1, 2, 3, 0.5)",
    /// "red"; white space and comments around it and inside a function are
    /// allowed, anything else makes it invalid.
    static CQssColor parse(QStringView text);
    static CQssColor parse(const QString& text) { return parse(QStringView(text)); }

    /// "rgb", "rgba", "hsv", "hsva", "hsl", "hsla" (case as Qt wants it).
    static bool isColorFunctionName(QStringView name);
    /// Properties whose value is or contains a colour, so a bare name there
    /// means a colour ("color", "background", "border-left", ...).
    static bool isColorProperty(QStringView property);

    bool isValid() const { return m_notation != Invalid; }
    Notation notation() const { return m_notation; }
    QColor color() const { return m_color; }
    /// The text wrote an alpha: "#aarrggbb" or a fourth function argument.
    bool hasAlpha() const { return m_hasAlpha; }

    /**
     * @p color written in this value's notation: hex stays hex (with alpha
     * only if this had alpha or @p color is translucent, upper case digits
     * if this had them), rgb() stays rgb() unless @p color is translucent,
     * then it becomes rgba(); rgba(), hsv(), hsva(), hsl(), hsla() stay,
     * a fractional alpha stays fractional; a name becomes hex.
     */
    QString format(const QColor& color) const;

    /// Alpha as Qt's rgba() reads it back: an integer from 2 on, a fraction
    /// below that (an integer 1 would read as opaque).
    static QString alphaText(int alpha, bool asFraction);

private:
    QColor m_color;
    Notation m_notation = Invalid;
    bool m_hasAlpha = false;
    bool m_fractionAlpha = false;
    bool m_upperHex = false;
    bool m_shortHex = false;
};

#endif // CQSSCOLOR_H
