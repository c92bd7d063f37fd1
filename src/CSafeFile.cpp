// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CSafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Reads a whole regular file up to a size limit, and saves bytes so that the target is replaced
// only when everything has been written. On Unix, reading opens the file first and then examines
// the descriptor; elsewhere the path is examined before it is opened. A missing file is reported
// apart from a failure, and failures carry a message naming the path. Saving goes through
// QSaveFile, whose commit() puts the new content in place.
QString readError(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot read %1: %2").arg(path, reason);
}

// Whole megabytes, rounded down: a limit of 2097152 bytes is shown as 2 MB.
QString tooLarge(const QString &path, qint64 limit)
{
    return readError(path, QStringLiteral("it is larger than %1 MB").arg(limit / (1024 * 1024)));
}

} // namespace

// *bytes is emptied first and filled only on Read. *error is set only on Failed, so Missing leaves
// it untouched.
CSafeFile::ReadStatus CSafeFile::read(const QString &path, QByteArray *bytes, QString *error,
                                      qint64 limit)
{
    bytes->clear();
#ifdef Q_OS_UNIX
    const QByteArray native = QFile::encodeName(path);
    // O_NONBLOCK: opening a FIFO without a writer must not wait for one
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // Saved at once, because the lstat() below may overwrite errno.
        const int code = errno;
        struct stat link;
        // only a name that is really not there is a new file; a dangling
        // link or a directory we may not enter is an error
        if (code == ENOENT && ::lstat(native.constData(), &link) != 0)
            return Missing;
        *error = readError(path, QString::fromLocal8Bit(std::strerror(code)));
        return Failed;
    }
    // Asking the descriptor, not the path, describes the very file that was opened, even if the
    // name has since been given to another.
    struct stat info;
    if (::fstat(fd, &info) != 0) {
        *error = readError(path, QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return Failed;
    }
    if (!S_ISREG(info.st_mode)) {
        *error = readError(path, S_ISDIR(info.st_mode) ? QStringLiteral("it is a directory")
                                                       : QStringLiteral("it is not a regular file"));
        ::close(fd);
        return Failed;
    }
    // Turns down a large file before reading any of it; a size exactly equal to the limit passes.
    if (info.st_size > limit) {
        *error = tooLarge(path, limit);
        ::close(fd);
        return Failed;
    }
    // Non-blocking mode was wanted only for open(); the reads below should wait for data as usual.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags != -1)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);

    // Collected apart from *bytes, so an error halfway never hands the caller a partial file.
    QByteArray data;
    data.reserve(int(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the call before any data arrived, so the read is simply
            // repeated.
            if (errno == EINTR)
                continue;
            *error = readError(path, QString::fromLocal8Bit(std::strerror(errno)));
            ::close(fd);
            return Failed;
        }
        if (n == 0)
            break;
        // the file may grow while we read it
        if (data.size() + qint64(n) > limit) {
            *error = tooLarge(path, limit);
            ::close(fd);
            return Failed;
        }
        data.append(buffer, int(n));
    }
    ::close(fd);
    *bytes = data;
    return Read;
#else
    const QFileInfo info(path);
    // exists() follows links, so a dangling link looks absent; isSymLink() keeps it from counting
    // as Missing, and the isFile() check below then reports it.
    if (!info.exists() && !info.isSymLink())
        return Missing;
    if (info.isDir()) {
        *error = readError(path, QStringLiteral("it is a directory"));
        return Failed;
    }
    if (!info.isFile()) {
        *error = readError(path, QStringLiteral("it is not a regular file"));
        return Failed;
    }
    if (info.size() > limit) {
        *error = tooLarge(path, limit);
        return Failed;
    }
    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = readError(path, file.errorString());
        return Failed;
    }
    // One byte beyond the limit is enough to notice a file that has grown: with a limit of 10, a
    // 12-byte file yields 11 bytes and is refused below.
    const QByteArray data = file.read(limit + 1);
    // read() returns only the bytes, so an error shows up solely in the file's state.
    if (file.error() != QFile::NoError) {
        *error = readError(path, file.errorString());
        return Failed;
    }
    if (data.size() > limit) {
        *error = tooLarge(path, limit);
        return Failed;
    }
    *bytes = data;
    return Read;
#endif
}

bool CSafeFile::write(const QString &path, const QByteArray &bytes, QString *error,
                      bool createFolder)
{
    // Sets the message and returns false, so each failing step can leave with one return
    // statement.
    const auto fail = [&](const QString &reason) {
        *error = QStringLiteral("cannot save %1: %2").arg(path, reason);
        return false;
    };
    const QString dir = QFileInfo(path).absolutePath();
    if (createFolder && !QDir().mkpath(dir))
        return fail(QStringLiteral("cannot create the folder %1").arg(dir));

    // Writes to a temporary file; leaving before commit() discards it and keeps the existing
    // target.
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly))
        return fail(file.errorString());
    // write() only fills Qt's buffer; the disk may still say no at flush()
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        // Taken before cancelWriting(), so the message describes the failed write.
        QString reason = file.errorString();
#ifdef Q_OS_UNIX
        // a short write leaves Qt without a reason; the system still has one
        const int code = errno;
        if (code != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
            reason = QString::fromLocal8Bit(std::strerror(code));
#endif
        file.cancelWriting();
        return fail(reason);
    }
    // Only here does the temporary file take the target's name.
    if (!file.commit())
        return fail(file.errorString());
    if (file.error() != QFileDevice::NoError)
        return fail(file.errorString());
    return true;
}
