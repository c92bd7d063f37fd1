// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "StyleFile.h"

#include "CSafeFile.h"

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

bool StyleFile::read(const QString& path, QString* text, QString* error)
{
    // only a regular file of sane size: a FIFO would block, /dev/zero never end
    QByteArray bytes;
    switch (CSafeFile::read(path, &bytes, error)) {
    case CSafeFile::Missing:
        text->clear();
        return true;
    case CSafeFile::Failed:
        return false;
    case CSafeFile::Read:
        break;
    }

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // stateless: a sequence cut off at the end is an error, not held back
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8(bytes);
    const bool invalid = utf8.hasError();
#else
    QTextCodec::ConverterState state;
    const QString decoded = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    const bool invalid = state.invalidChars > 0 || state.remainingChars > 0;
#endif
    if (invalid) {
        *error = QStringLiteral("cannot read %1: the file is not UTF-8 text").arg(path);
        return false;
    }
    if (decoded.contains(QChar(0))) {
        *error = QStringLiteral("cannot read %1: the file holds NUL bytes, not style sheet text").arg(path);
        return false;
    }
    *text = decoded;
    return true;
}

bool StyleFile::write(const QString& path, const QString& text, QString* error)
{
    // the editor knows only "\n"; the file keeps the conventions it had
    static const QByteArray bom("\xef\xbb\xbf");
    QByteArray old;
    QString ignored;
    const bool existed = CSafeFile::read(path, &old, &ignored) == CSafeFile::Read;
    const int firstBreak = existed ? old.indexOf('\n') : -1;
    const bool crlf = firstBreak > 0 && old.at(firstBreak - 1) == '\r';

    QByteArray bytes = existed && old.startsWith(bom) ? bom : QByteArray();
    bytes += crlf ? QString(text).replace(QLatin1Char('\n'), QLatin1String("\r\n")).toUtf8() : text.toUtf8();
    return CSafeFile::write(path, bytes, error);
}
