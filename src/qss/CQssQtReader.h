// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSQTREADER_H
#define CQSSQTREADER_H

#include "CQssTokenizer.h"

#include <QString>
#include <QStringView>
#include <QVector>

/**
 * What Qt 5.15's own style sheet reader makes of a text, answered from the
 * tokens of CQssTokenizer: whether it takes the text as a widget's style
 * sheet at all, and which gradients make it read past the end of its token
 * list. Qt's reader is private API, so the style editor mirrors its rules
 * here, quirks included (a character it cannot scan ends the sheet there,
 * an unclosed comment leaves its last character to be read).
 */
class CQssQtReader
{
public:
    /// A gradient whose argument list ends right after a key or a stop.
    struct Crash
    {
        int start = 0;  ///< the key ("x2", "stop")
        int length = 0;
        bool stopWithoutColor = false;
        QString key;
    };

    /// Whether Qt takes @p text as a widget's style sheet: as it stands or,
    /// failing that, as the declarations of one "* { }" rule. @p tokens are
    /// the text's tokens read with CQssTokenizer::QtScanner. On a
    /// rejection, @p failAt (if given) receives where the reader gave up.
    static bool accepts(QStringView text, const QVector<CQssToken>& tokens, int* failAt = nullptr);
    static bool accepts(const QString& text);

    /// The gradient calls Qt would crash on, in text order.
    static QVector<Crash> gradientCrashes(QStringView text, const QVector<CQssToken>& tokens);
    /// Cheap question for the preview: would applying @p text crash Qt?
    static bool crashes(const QString& text);
};

#endif // CQSSQTREADER_H
