// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef HOSTSESSION_H
#define HOSTSESSION_H

#include <QObject>
#include <QString>

#include <memory>

class CStyleDesk;
class QTextStream;

// One editing session: the dialog over one style text, and where its saves go.
class HostSession : public QObject
{
    Q_OBJECT

public:
    // Saves go to @p file, or to @p out when the file name is empty. A file
    // is edited as written and saved as the editor holds it.
    HostSession(const QString& file, QTextStream* out, QTextStream* err, QObject* parent = nullptr);
    ~HostSession() override;

    void open(int type, const QString& style);
    CStyleDesk* dialog() const { return m_desk.get(); }

    // Shows the dialog, lets its layout settle and saves a picture of it.
    bool screenshot(const QString& path, QString* error);

    // True while the latest save could not be written.
    bool unsaved() const { return m_unsaved; }

private slots:
    void save(const QString& style);

private:
    QString m_file;
    QTextStream* m_out;
    QTextStream* m_err;
    std::unique_ptr<CStyleDesk> m_desk;
    bool m_unsaved = false;
    // the text as the file holds it, to leave an unchanged file alone
    QString m_written;
    bool m_onDisk = false;
};

#endif // HOSTSESSION_H
