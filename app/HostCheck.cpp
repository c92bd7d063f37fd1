// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "HostCheck.h"

#include "CQssChecker.h"
#include "CSafeFile.h"
#include "StyleFile.h"

#include <QIODevice>
#include <QTextStream>

namespace {

// standard input, within the limit a file has; false if it is longer
bool readAll(QIODevice* in, QByteArray* bytes)
{
    bytes->clear();
    while (true) {
        // a blocking read gives nothing only at the end
        const QByteArray chunk = in->read(64 * 1024);
        if (chunk.isEmpty())
            return true;
        bytes->append(chunk);
        // The size is tested after the append, so input of exactly DefaultLimit bytes still passes
        // and at most one chunk is held beyond it.
        if (bytes->size() > CSafeFile::DefaultLimit)
            return false;
    }
}

} // namespace

int HostCheck::run(const QStringList& files, QIODevice* in, QTextStream* out, QTextStream* err)
{
    int status = Clean;
    for (const QString& file : files) {
        QString text;
        QString name = file;
        QString error;
        if (file == QLatin1String("-")) {
            name = QStringLiteral("<stdin>");
            QByteArray bytes;
            if (!in || !readAll(in, &bytes)) {
                *err << "styledesk: cannot read standard input\n";
                status = Unreadable;
                continue;
            }
            text = QString::fromUtf8(bytes);
        } else {
            // StyleFile::read() takes a missing file for an empty text, which is right for editing
            // but would let a mistyped name pass as a sheet without errors. This first read exists
            // to tell Missing apart; its bytes are not used.
            QByteArray probe;
            const CSafeFile::ReadStatus found = CSafeFile::read(file, &probe, &error);
            if (found == CSafeFile::Missing)
                error = QStringLiteral("cannot read %1: no such file").arg(file);
            if (found != CSafeFile::Read || !StyleFile::read(file, &text, &error)) {
                *err << "styledesk: " << error << '\n';
                // Unreadable replaces any earlier status and the loop goes on, so the remaining
                // files are still checked.
                status = Unreadable;
                continue;
            }
        }
        const CQssChecker checker(text);
        for (const CQssFinding& f : checker.findings()) {
            *out << name << ':' << f.line << ':' << f.column << ": " << f.severityName() << ": "
                 << f.message(CQssFinding::English) << '\n';
        }
        // Errors may only replace Clean. A file with errors, then a missing one, then another with
        // errors gives 1, 2, 2. Other findings are printed but leave the status alone.
        if (checker.errorCount() > 0 && status == Clean)
            status = Errors;
    }
    out->flush();
    err->flush();
    return status;
}
