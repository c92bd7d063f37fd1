// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CONNECTGUARD_H
#define CONNECTGUARD_H

// Force-included into every test program (tests/CMakeLists.txt). A signal or
// slot that a Qt version lacks breaks a string connection only at run time,
// with nothing but a warning; under this guard such a warning fails the test
// function that caused it.
//
// Qt Test replaces the message handler for as long as it logs and does not
// pass warnings on, so a handler installed before QTest::qExec never sees
// them. The guard therefore runs the test object itself: Qt Test's set-up,
// then its own handler on top of Qt Test's, then the test functions. The
// QTEST_*MAIN macros stay Qt's own; only their call of QTest::qExec is routed
// here.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtTest/qtest.h>

namespace QTest {
int styledeskGuardedExec(QObject* testObject, int argc = 0, char** argv = nullptr);
int styledeskGuardedExec(QObject* testObject, const QStringList& arguments);
}

namespace ConnectGuard {
/// true for Qt's warnings about a connection or disconnection that failed
bool isConnectionWarning(const QString& message);
}

#define qExec styledeskGuardedExec

#endif // CONNECTGUARD_H
