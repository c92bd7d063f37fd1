// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef HOSTRUN_H
#define HOSTRUN_H

// Runs the host program as a user starts it, without a display; the tests
// that include this define STYLEDESK_HOST_PROGRAM.

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace hostrun {

// Starts the host program in a given directory, feeds it optional input and waits for it, handing
// back its exit code and both output streams as text. The display variables and any platform
// choice are stripped from the inherited environment, so the machine running the tests does not
// affect the result. An exit code of -1 means the wait failed, -2 that the program crashed.
struct Run
{
    int exitCode = -1;
    QString out;
    QString err;
};

inline Run runHost(const QStringList& arguments, const QString& workDir,
                   const QByteArray& input = QByteArray())
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove("DISPLAY");
    env.remove("WAYLAND_DISPLAY");
    env.remove("QT_QPA_PLATFORM");
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(QStringLiteral(STYLEDESK_HOST_PROGRAM), arguments);
    if (!input.isEmpty())
        process.write(input);
    // Without this end of input, a program reading standard input to its end would wait until the
    // timeout.
    process.closeWriteChannel();
    Run run;
    if (!process.waitForFinished(60000)) {
        process.kill();
        // Reaps the killed process before QProcess is destroyed.
        process.waitForFinished();
        run.err = QStringLiteral("<timed out>");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

inline bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A short write counts as failure too.
    return file.open(QFile::WriteOnly | QFile::Truncate) && file.write(bytes) == bytes.size();
}

} // namespace hostrun

#endif // HOSTRUN_H
