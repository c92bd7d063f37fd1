// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CGRADIENTLIBRARYFILE_H
#define CGRADIENTLIBRARYFILE_H

#include <QByteArray>
#include <QGradient>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

/**
 * The gradient library on disk: an INI file whose section "GradModel" holds
 * one numbered group per gradient (its keys, and one numbered subgroup per
 * stop).
 *
 * The file is read through QSettings, so it means what it always meant, and
 * written as bytes of our own in the form QSettings writes, through a
 * checked QSaveFile: a failed write leaves the old file. Whatever the
 * library cannot use (other sections, entries of a type it does not know)
 * is carried over unchanged, and a library that did not change is not
 * written at all. When another writer replaced the file since it was read,
 * the save merges: the other writer's gradients stay unless this side
 * changed the same one.
 */
class CGradientLibraryFile
{
public:
    struct Entry
    {
        QString id;
        QGradient gradient;
        QGradientStops stops; ///< as read: may be empty, which QGradient cannot say
        QList<QPair<QString, QVariant>> keys; ///< an entry of an unknown type, as read
    };

    struct Content
    {
        QMap<QString, Entry> gradients; ///< by the unique id a load gives them
        QList<Entry> unknown;
        QList<QByteArray> chunks; ///< the file in sections; the library's are empty
        bool hasLibrarySection = false;
    };

    explicit CGradientLibraryFile(const QString &path);

    QString path() const { return m_path; }

    /// Reads the file; a missing file is an empty library. On an unreadable
    /// file the library is empty and save() will not replace the file.
    bool load(QString *error = nullptr);
    QMap<QString, QGradient> gradients() const;

    /// Writes @p gradients if they differ from what was read or last saved.
    bool save(const QMap<QString, QGradient> &gradients, QString *error);

    static Content parse(const QByteArray &bytes);
    /// parse(), but the same bytes as last time give the same result at once
    static Content parseShared(const QByteArray &bytes);
    static QByteArray serialise(const Content &content);
    /// Equal as the file stores them (QGradient's own == skips the modes).
    static bool sameGradient(const QGradient &a, const QGradient &b);
    /// Today's entries with this side's changes, keeping what the other writer did.
    static Content merge(const QMap<QString, Entry> &base, const QMap<QString, QGradient> &mine,
                         const Content &theirs);

private:
    bool changed(const QMap<QString, QGradient> &gradients) const;

    QString m_path;
    bool m_readable = false;
    QString m_readError;
    QByteArray m_bytes;        ///< what the file held when last read or written
    Content m_disk;            ///< m_bytes, parsed
    QMap<QString, Entry> m_base; ///< the library as last read or saved
};

#endif // CGRADIENTLIBRARYFILE_H
