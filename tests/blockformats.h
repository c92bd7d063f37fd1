// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef BLOCKFORMATS_H
#define BLOCKFORMATS_H

#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextLayout>
#include <QVector>

/// The format a highlighter gave each character of @p block, so that two
/// highlightings can be compared character by character.
inline QVector<QTextCharFormat> charFormats(const QTextBlock &block)
{
    QVector<QTextCharFormat> formats(qMax(0, block.length() - 1));
    const QVector<QTextLayout::FormatRange> ranges = block.layout()->formats();
    for (const QTextLayout::FormatRange &range : ranges) {
        for (int i = range.start; i < range.start + range.length && i < formats.size(); ++i)
            formats[i] = range.format;
    }
    return formats;
}

#endif // BLOCKFORMATS_H
