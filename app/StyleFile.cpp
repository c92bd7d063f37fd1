// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "StyleFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

bool StyleFile::read(const QString& path, QString* text, QString* error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        text->clear();
        return true;
    }
    if (info.isDir()) {
        *error = QStringLiteral("cannot read %1: it is a directory").arg(path);
        return false;
    }

    QFile file(path);
    if (!file.open(QFile::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFile::NoError) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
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
    QSaveFile file(path);
    if (!file.open(QFile::WriteOnly)) {
        *error = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
        return false;
    }
    QByteArray bytes = text.toUtf8();
    bytes.append('\n');
    if (file.write(bytes) != bytes.size()) {
        *error = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = QStringLiteral("cannot save %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}
