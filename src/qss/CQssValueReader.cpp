// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssValueReader.h"

#include "CQssColor.h"
#include "CQssTokenizer.h"

#include <QVector>

#include <algorithm>
#include <cmath>

namespace {

// Reads colours and font settings out of a QSS value, and turns a font's weight back into QSS.
// CQssTokenizer first splits the value; firstColor() walks the raw tokens, while applyFont() works
// on the parts left once whitespace and comments are dropped, and hands them to a helper for the
// property. The helpers write into the caller's font and tell by their result whether the text
// said something they understand. The parts are views into the value, so its text must stay alive
// while they are used.
struct Part
{
    CQssToken::Type type;
    QStringView text;
};

// An empty result means the value held nothing but whitespace and comments, which applyFont()
// answers with false.
QVector<Part> partsOf(QStringView value)
{
    QVector<Part> parts;
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(value);
    for (const CQssToken &t : tokens) {
        if (!t.isTrivia())
            parts.append({t.type, value.mid(t.start, t.length)});
    }
    return parts;
}

// QFont's weights: Qt 5 counts 0 to 99, Qt 6 100 to 900
struct WeightStep
{
    QFont::Weight weight;
    int css;
};

// Lightest first; weightForCss() and cssWeight() both rely on this order to settle ties.
const WeightStep kWeights[] = {
    {QFont::Thin, 100},     {QFont::ExtraLight, 200}, {QFont::Light, 300},
    {QFont::Normal, 400},   {QFont::Medium, 500},     {QFont::DemiBold, 600},
    {QFont::Bold, 700},     {QFont::ExtraBold, 800},  {QFont::Black, 900},
};

// Only a strictly smaller distance replaces the best step, so a tie goes to the lighter weight:
// 450 is 50 away from both 400 and 500 and gives Normal, while 1000 gives Black.
QFont::Weight weightForCss(int css)
{
    const WeightStep *best = &kWeights[0];
    for (const WeightStep &step : kWeights) {
        if (std::abs(step.css - css) < std::abs(best->css - css))
            best = &step;
    }
    return best->weight;
}

// a style name ("Book", "Bold Italic") would outrank the weight and style set here
bool applyWeight(QStringView word, QFont *font)
{
    font->setStyleName(QString());
    if (word.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0) {
        font->setWeight(QFont::Normal);
        return true;
    }
    if (word.compare(QLatin1String("bold"), Qt::CaseInsensitive) == 0) {
        font->setWeight(QFont::Bold);
        return true;
    }
    bool ok = false;
    // toInt() takes the whole word or nothing, so "12px" is refused here and stays free for
    // applySize().
    const int css = word.toInt(&ok);
    if (!ok || css < 1 || css > 1000)
        return false;
    font->setWeight(weightForCss(css));
    return true;
}

bool applyStyle(QStringView word, QFont *font)
{
    font->setStyleName(QString());
    if (word.compare(QLatin1String("italic"), Qt::CaseInsensitive) == 0)
        font->setStyle(QFont::StyleItalic);
    else if (word.compare(QLatin1String("oblique"), Qt::CaseInsensitive) == 0)
        font->setStyle(QFont::StyleOblique);
    else
        return false;
    return true;
}

// Points may be fractional, but pixels are cut to whole ones: "12.7px" sets 12, while "0.5px"
// becomes 0 and is refused. Another unit, or none, leaves the font as it is.
bool applySize(QStringView number, QFont *font)
{
    const auto unit = [&](const char *suffix) {
        return number.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
    };
    bool ok = false;
    if (unit("pt")) {
        const double size = number.chopped(2).toDouble(&ok);
        if (ok && size > 0) {
            font->setPointSizeF(size);
            return true;
        }
    } else if (unit("px")) {
        const int size = int(number.chopped(2).toDouble(&ok));
        if (ok && size > 0) {
            font->setPixelSize(size);
            return true;
        }
    }
    return false;
}

// Text with only an opening quote comes back whole, and backslash escapes stay as written.
QString unquoted(QStringView text)
{
    if (text.size() >= 2 && (text.front() == QLatin1Char('"') || text.front() == QLatin1Char('\''))
        && text.back() == text.front())
        return text.mid(1, text.size() - 2).toString();
    return text.toString();
}

// the first family of a list: words and strings up to a comma
bool applyFamily(const QVector<Part> &parts, int from, QFont *font)
{
    QStringList words;
    for (int i = from; i < parts.size(); ++i) {
        const Part &p = parts.at(i);
        if (p.type == CQssToken::Comma)
            break;
        // Other tokens are passed over without ending the name, and single spaces join the words,
        // so Open Sans, Arial gives "Open Sans".
        if (p.type != CQssToken::Ident && p.type != CQssToken::String && p.type != CQssToken::Number)
            continue;
        words << unquoted(p.text);
    }
    const QString family = words.join(QLatin1Char(' ')).trimmed();
    if (family.isEmpty())
        return false;
    font->setFamily(family);
    return true;
}

} // namespace

QColor CQssValueReader::firstColor(QStringView value)
{
    // each candidate is read as the swatches and the checker read colours
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(value);
    for (int i = 0; i < tokens.size(); ++i) {
        const CQssToken &t = tokens.at(i);
        QStringView candidate;
        if (t.type == CQssToken::Hash) {
            candidate = value.mid(t.start, t.length);
        } else if (t.type == CQssToken::Ident) {
            // The parenthesis must follow the name directly, as whitespace would be a token in
            // between. For a call of some other name the loop simply goes on into its arguments,
            // so a colour inside them is still found.
            const bool call = i + 1 < tokens.size() && tokens.at(i + 1).type == CQssToken::LeftParen;
            if (!call) {
                candidate = value.mid(t.start, t.length);
            } else if (CQssColor::isColorFunctionName(value.mid(t.start, t.length))) {
                int close = i + 2;
                while (close < tokens.size() && tokens.at(close).type != CQssToken::RightParen)
                    ++close;
                if (close == tokens.size())
                    continue;
                candidate = value.mid(t.start, tokens.at(close).end() - t.start);
            }
        }
        if (candidate.isEmpty())
            continue;
        const CQssColor color = CQssColor::parse(candidate);
        if (color.isValid())
            return color.color();
    }
    return QColor();
}

bool CQssValueReader::applyFont(const QString &property, QStringView value, QFont *font)
{
    if (!font)
        return false;
    const QString name = property.trimmed().toLower();
    const QVector<Part> parts = partsOf(value);
    if (parts.isEmpty())
        return false;
    if (name == QLatin1String("font-family"))
        return applyFamily(parts, 0, font);
    if (name == QLatin1String("font-size"))
        return applySize(parts.first().text, font);
    if (name == QLatin1String("font-weight"))
        return applyWeight(parts.first().text, font);
    if (name == QLatin1String("font-style"))
        return applyStyle(parts.first().text, font);
    if (name != QLatin1String("font"))
        return false;

    // font: [style] [weight] size family
    bool any = false;
    // Style and weight words may come in either order; the first size ends them, and what follows
    // is the family. "bold italic 12px Arial, serif" sets bold, italic, 12 pixels and Arial.
    // Without a size no family is read.
    for (int i = 0; i < parts.size(); ++i) {
        const Part &p = parts.at(i);
        if (applyStyle(p.text, font) || applyWeight(p.text, font)) {
            any = true;
            continue;
        }
        if (p.type == CQssToken::Number && applySize(p.text, font)) {
            applyFamily(parts, i + 1, font);
            return true;
        }
    }
    return any;
}

// Compares on Qt's own scale, so it works with Qt 5 and Qt 6 alike. In Qt 5 a weight of 60 is 3
// away from both Medium (57) and DemiBold (63), and the tie gives "500".
QString CQssValueReader::cssWeight(const QFont &font)
{
    const int weight = font.weight();
    const WeightStep *best = &kWeights[0];
    for (const WeightStep &step : kWeights) {
        if (std::abs(int(step.weight) - weight) < std::abs(int(best->weight) - weight))
            best = &step;
    }
    if (best->css == 400)
        return QStringLiteral("normal");
    if (best->css == 700)
        return QStringLiteral("bold");
    return QString::number(best->css);
}
