// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QSSGENERATOR_H
#define QSSGENERATOR_H

// Random style sheets that Qt accepts, whose comments, strings and url()
// hold braces, semicolons, quotes and runs of white space, with comments
// at every kind of place: before, between and after rules, inside rules
// and after the last rule. Reproducible from the seed.
//
// No gradient functions: Qt's parser crashes on some malformed ones.

#include <QtCore/QRandomGenerator>
#include <QtCore/QString>
#include <QtCore/QStringList>

// Writes a sheet top down: sheet() strings together rules and media blocks, and these call down to
// selectors, declarations, comments and white space. Each choice goes through pick(), which
// advances the one generator in m_random, so the text depends on the seed and on the draws made
// before it. A second sheet() on the same object therefore gives a new text, and adding, dropping
// or moving a draw changes what follows for a known seed.
class QssGenerator
{
public:
    explicit QssGenerator(quint32 seed) : m_random(seed) {}

    QString sheet()
    {
        QString out = maybeComment();
        // One to five items, so a sheet holds at least one rule or media block.
        const int items = 1 + pick(5);
        for (int i = 0; i < items; ++i) {
            out += space();
            if (pick(8) == 0)
                out += media();
            else
                out += rule();
            out += maybeComment();
        }
        // text after the last rule
        if (pick(3) == 0)
            out += space() + comment();
        return out + space();
    }

private:
    // Gives 0 to n - 1, so pick(3) == 0 comes true about one time in three.
    int pick(int n) { return int(m_random.bounded(quint32(n))); }
    template<typename T, int N>
    QString oneOf(const T (&items)[N]) { return QString::fromUtf8(items[pick(N)]); }

    QString space()
    {
        // The empty string is listed twice, so two draws in nine put tokens side by side.
        static const char* const spaces[] = { "", "", " ", "  ", "\n", "\n    ", "\t", " \n\n  ", "\r\n" };
        return oneOf(spaces);
    }

    QString comment()
    {
        static const char* const pieces[] = { "{", "}", ";", "  ", "    ", "a", "note", "\n", "* ",
                                              "\"", "'", ":", "url(", "//", "}}", "{ x: 1; }", "@media" };
        QString text = QStringLiteral("/*");
        const int n = pick(6);
        for (int i = 0; i < n; ++i)
            text += oneOf(pieces);
        return text + QStringLiteral("*/");
    }

    QString maybeComment() { return pick(3) == 0 ? space() + comment() + space() : space(); }

    QString selector()
    {
        static const char* const selectors[] = {
            "QLabel", "QPushButton:hover", "QWidget#name", "QLabel#a\\}b", "QFrame[prop=\"a;b}  c\"]",
            "QComboBox::drop-down", "QMenu::item:selected", ".QLabel", "*", "QDialog QLabel",
            "QLineEdit:focus:!read-only", "QTabBar::tab:first",
        };
        QString text = oneOf(selectors);
        if (pick(4) == 0)
            text += QLatin1Char(',') + space() + oneOf(selectors);
        return text;
    }

    QString declaration()
    {
        static const char* const properties[] = { "color", "background-color", "border", "qproperty-text",
                                                  "image", "font-family", "margin", "padding" };
        static const char* const values[] = {
            "red", "#ff0000", "1px solid red", "12px", "rgb(1, 2, 3)", "\"a;b}c\"", "'it\\'s { }'",
            "\"two  spaces\"", "\"tab\there\"", "url(data:image/png;base64,iVBOR;w0K)",
            "url(\"a b;{}.png\")", "url( 'x}.png' )", "url(images/x.png)", "\"\xe5\xae\x8b\xe4\xbd\x93\"",
            "\"semi;colon\"", "0 1px 2px 3px",
        };
        // Property and value are drawn independently, so "margin:red" can come up; the text has to
        // parse, not make sense.
        QString text = oneOf(properties) + space() + QLatin1Char(':') + space() + oneOf(values);
        if (pick(5) == 0)
            text += space() + comment();
        return text;
    }

    QString rule()
    {
        QString text = selector() + (pick(2) ? QStringLiteral(" ") : QString()) + QLatin1Char('{');
        // Zero to four declarations, so empty bodies occur. With two, the first gets its semicolon
        // because 0 + 1 < 2, while the last draws pick(3) and goes without when that is 0.
        const int n = pick(5);
        for (int i = 0; i < n; ++i) {
            text += maybeComment() + declaration();
            // the last declaration may go without its semicolon
            if (i + 1 < n || pick(3))
                text += space() + QLatin1Char(';');
        }
        return text + maybeComment() + QLatin1Char('}');
    }

    QString media()
    {
        QString text = QStringLiteral("@media screen") + space() + QLatin1Char('{');
        // Only white space goes between these rules; comments in a media block come from rule()
        // and declaration().
        const int n = 1 + pick(2);
        for (int i = 0; i < n; ++i)
            text += space() + rule();
        return text + space() + QLatin1Char('}');
    }

    QRandomGenerator m_random;
};

#endif // QSSGENERATOR_H
