// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef DATAROOT_H
#define DATAROOT_H

#include <QString>
#include <QTemporaryDir>

// The library finds its data files at "../../data/model/..." relative to the
// working directory. A DataRoot makes that path lead to ROOT/data/model: it
// changes into a private directory two levels below a link to ROOT/data.
class DataRoot
{
public:
    // Prepares ROOT; an empty root means the per-user default, seeded from
    // the shipped files on first use. Changes the working directory.
    bool enter(const QString& root, QString* error);

    QString root() const { return m_root; }
    QString modelDir() const;

    static QString defaultRoot();
    // Where the files shipped with the program are (share/styledesk, holding
    // data/model/ and translations/), or empty.
    static QString shippedDir();
    static QString shippedModelDir();

private:
    static bool seed(const QString& from, const QString& to, QString* error);

    QString m_root;
    QTemporaryDir m_run;
};

#endif // DATAROOT_H
