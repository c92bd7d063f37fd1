// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef STYLEFILE_H
#define STYLEFILE_H

#include <QString>

// Reading and writing of the style sheet file the host edits.
class StyleFile
{
public:
    // A file that does not exist reads as an empty text. Fails on a file
    // that cannot be read, is no regular file, is too large or is not UTF-8.
    static bool read(const QString& path, QString* text, QString* error);

    // Replaces the file in one step with the text as it stands: a failed
    // write leaves the old file as it was. The old file's byte order mark
    // and CR LF line breaks are kept.
    static bool write(const QString& path, const QString& text, QString* error);
};

#endif // STYLEFILE_H
