// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSVALUEREADER_H
#define CQSSVALUEREADER_H

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringView>

/**
 * Reads the values the tool bar's dialogs start from: the first colour in
 * a declaration's value, and what a font declaration says about a font.
 */
class CQssValueReader
{
public:
    /// The first colour of @p value, read as CQssColor reads colours
    /// ("#0a0b0c", "rgb(...)", "hsv(...)", a name); invalid when it holds none.
    static QColor firstColor(QStringView value);

    /// Puts what the declaration @p property: @p value says (family, size,
    /// weight, style) into @p font. Returns false when it says nothing of these.
    static bool applyFont(const QString& property, QStringView value, QFont* font);

    /// The QSS font-weight for a font: "normal", "bold" or a number from 100 to 900.
    static QString cssWeight(const QFont& font);
};

#endif // CQSSVALUEREADER_H
