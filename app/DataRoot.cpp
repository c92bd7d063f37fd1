// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "DataRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

// Prepares the data directory the program works on and moves the process to where the library's
// relative paths reach it. enter() settles m_root first, because modelDir() is derived from it,
// then creates the model directory, fills it from the shipped files only for the default root, and
// changes directory as its last step. The scratch tree belongs to m_run, which removes it when
// destroyed, so a DataRoot has to outlive the code that uses those relative paths.
QString DataRoot::modelDir() const
{
    return QDir(m_root).filePath(QStringLiteral("data/model"));
}

QString DataRoot::defaultRoot()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir(base).filePath(QStringLiteral("styledesk"));
}

QString DataRoot::shippedDir()
{
    // Relative to the program, so an installed tree may move. In the build
    // tree the program is one level below the build's share/styledesk copy.
    const QString bin = QCoreApplication::applicationDirPath();
    const QStringList candidates {
        bin + QStringLiteral("/" STYLEDESK_SHARE_FROM_BIN),
        bin + QStringLiteral("/../share/styledesk"),
    };
    // The first candidate that holds the word list wins. cleanPath() folds the "..", so
    // /opt/x/bin/../share/styledesk comes back as /opt/x/share/styledesk.
    for (const QString& dir : candidates)
        if (QFileInfo(dir + QStringLiteral("/data/model/wordlist.txt")).isFile())
            return QDir::cleanPath(dir);
    return QString();
}

QString DataRoot::shippedModelDir()
{
    const QString dir = shippedDir();
    return dir.isEmpty() ? QString() : dir + QStringLiteral("/data/model");
}

bool DataRoot::seed(const QString& from, const QString& to, QString* error)
{
    // Having nothing to copy is no failure. Without this test QDir("") would mean the current
    // directory, and its files would be copied.
    if (from.isEmpty())
        return true;
    const QStringList files = QDir(from).entryList(QDir::Files);
    for (const QString& name : files) {
        const QString target = QDir(to).filePath(name);
        // Files already there are kept, so the user's changes survive and a later start adds only
        // the missing ones.
        if (QFileInfo::exists(target))
            continue;
        if (!QFile::copy(QDir(from).filePath(name), target)) {
            *error = QStringLiteral("cannot copy %1 to %2").arg(name, to);
            return false;
        }
        // a copy of a read-only installed file must stay writable
        QFile::setPermissions(target, QFile::permissions(target) | QFile::WriteOwner | QFile::ReadOwner);
    }
    return true;
}

bool DataRoot::enter(const QString& root, QString* error)
{
    const bool isDefault = root.isEmpty();
    // The path must be absolute before the working directory changes: modelDir() and the link
    // target below are both built from it.
    m_root = QDir::cleanPath(QDir::current().absoluteFilePath(isDefault ? defaultRoot() : root));

    // A root named by the user has to exist already; only the default one is created from nothing.
    if (!isDefault && !QFileInfo(m_root).isDir()) {
        *error = QStringLiteral("data root %1 is not a directory").arg(m_root);
        return false;
    }
    if (!QDir().mkpath(modelDir())) {
        *error = QStringLiteral("cannot create %1").arg(modelDir());
        return false;
    }
    if (isDefault && !seed(shippedModelDir(), modelDir(), error))
        return false;

    if (!m_run.isValid()) {
        *error = QStringLiteral("cannot create a temporary directory: %1").arg(m_run.errorString());
        return false;
    }
    // Two levels are needed: from TMP/run/here, "../../data" is TMP/data, the link made next.
    const QString runDir = m_run.filePath(QStringLiteral("run/here"));
    if (!QDir().mkpath(runDir)
        || !QFile::link(QDir(m_root).filePath(QStringLiteral("data")), m_run.filePath(QStringLiteral("data")))
        || !QDir::setCurrent(runDir)) {
        *error = QStringLiteral("cannot prepare the working directory in %1").arg(m_run.path());
        return false;
    }
    return true;
}
