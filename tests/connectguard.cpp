// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "connectguard.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#undef qExec

namespace {

// Runs a Qt Test object with an extra message handler that turns warnings about broken connections
// into test failures. styledeskGuardedExec() saves the handler it replaces in previousHandler, and
// failOnBrokenConnection() forwards each message to it before looking at the text. That pointer is
// shared by the whole process, so guarded runs must not overlap.
QtMessageHandler previousHandler = nullptr;

void failOnBrokenConnection(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt Test logs the warning first, so the reason shows above the failure
    if (previousHandler)
        previousHandler(type, context, message);
    if (type != QtWarningMsg || !ConnectGuard::isConnectionWarning(message))
        return;
    const QByteArray reason = "broken signal/slot connection: " + message.toLocal8Bit();
    // Qt leaves the file null when built without message context, so this file's name stands in.
    QTest::qFail(reason.constData(), context.file ? context.file : __FILE__, context.line);
}

} // namespace

bool ConnectGuard::isConnectionWarning(const QString& message)
{
    // the "(sender name: ...)" lines only add detail to the one before
    if (message.startsWith(QLatin1String("QObject::connect:  (")))
        return false;
    return message.startsWith(QLatin1String("QObject::connect:"))
        || message.startsWith(QLatin1String("QObject::disconnect:"));
}

int QTest::styledeskGuardedExec(QObject* testObject, int argc, char** argv)
{
    QTest::qInit(testObject, argc, argv);
    previousHandler = qInstallMessageHandler(failOnBrokenConnection);
    const int failures = QTest::qRun();
    // Handlers come off in reverse order: Qt Test's own is back in place before qCleanup() ends
    // its logging.
    qInstallMessageHandler(previousHandler);
    previousHandler = nullptr;
    QTest::qCleanup();
    return failures;
}

int QTest::styledeskGuardedExec(QObject* testObject, const QStringList& arguments)
{
    QVector<QByteArray> storage;
    QVector<char*> argv;
    for (const QString& argument : arguments)
        storage << argument.toLocal8Bit();
    // By reference, since data() on a copy would detach and leave a pointer into freed memory.
    for (QByteArray& argument : storage)
        argv << argument.data();
    argv << nullptr;
    return styledeskGuardedExec(testObject, int(storage.size()), argv.data());
}
