// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSAFEFILE_H
#define CSAFEFILE_H

#include <QByteArray>
#include <QString>

/**
 * Whole-file reading and writing that neither blocks nor loses data.
 *
 * read() takes only regular files up to a size limit, so a FIFO, a device
 * such as /dev/zero or an endless file gives an error instead of a hang or
 * an exhausted memory. write() replaces the file in one step and checks
 * every stage, so a full disk or an unwritable place leaves the old file.
 */
class CSafeFile
{
public:
    enum ReadStatus {
        Read,    ///< the bytes are the file's
        Missing, ///< nothing is there (not an unreadable directory: that is Failed)
        Failed   ///< the error tells why
    };

    static constexpr qint64 DefaultLimit = 64 * 1024 * 1024;

    static ReadStatus read(const QString &path, QByteArray *bytes, QString *error,
                           qint64 limit = DefaultLimit);
    /// With @p createFolder a missing folder is made first.
    static bool write(const QString &path, const QByteArray &bytes, QString *error,
                      bool createFolder = false);
};

#endif // CSAFEFILE_H
