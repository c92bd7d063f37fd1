// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "HostCheck.h"
#include "host/hostrun.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTextStream>
#include <QtTest>

namespace {

// The second stop has a key and no value. It begins at column 79, counted from 1, which is the
// position check_data() expects in the error.
const char* const kReproducer =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 red, stop:); }\n";

using hostrun::Run;
using hostrun::runHost;
using hostrun::writeFile;

} // namespace

// Tests the style checker through the program's --check option and once by calling
// HostCheck::run() directly, then shows that the text behind the crash row can still be previewed.
class tst_HostCheck : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void check_data();
    void check();
    void checkInProcess();
    void screenshotOfGradientThatCrashesQt();

private:
    QString m_dir;
};

// Runs before each row, so each one starts with the same four style files and one folder. Their
// content and the line and column numbers in check_data() belong together.
void tst_HostCheck::init()
{
    m_dir = QDir(qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()))
                .filePath(QStringLiteral("hostcheck-%1").arg(QTest::currentTestFunction()));
    QDir(m_dir).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir));
    QVERIFY(writeFile(m_dir + "/clean.qss", "QLabel {\n    color: red;\n}\n"));
    QVERIFY(writeFile(m_dir + "/warning.qss", "QPushButton:hovr { color: red; }\n"));
    QVERIFY(writeFile(m_dir + "/error.qss", "QLabel {\n    color: red\n    background: blue;\n}\n"));
    QVERIFY(writeFile(m_dir + "/crash.qss", kReproducer));
    QVERIFY(QDir(m_dir).mkdir("folder"));
}

// The out column is the whole standard output, not a part of it. saysWhy tells whether a line on
// standard error is expected, which is the case for the rows with exit code 2; findings go to
// standard output.
void tst_HostCheck::check_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<bool>("saysWhy");

    QTest::newRow("clean file: nothing on standard output")
        << QStringList{ "--check", "clean.qss" } << QByteArray() << 0 << QString() << false;
    // "QPushButton:" takes 12 columns, so the pseudo-state starts at 13.
    QTest::newRow("warnings alone exit 0")
        << QStringList{ "--check", "warning.qss" } << QByteArray() << 0
        << "warning.qss:1:13: warning: unknown pseudo-state 'hovr' (did you mean hover?)\n" << false;
    // The position is just behind "red", which fills columns 12 to 14 of the second line, and not
    // at the next declaration where a parser would first notice the gap.
    QTest::newRow("an error exits 1")
        << QStringList{ "--check", "error.qss" } << QByteArray() << 1
        << "error.qss:2:15: error: missing ';' at the end of this declaration\n" << false;
    QTest::newRow("several files, in order")
        << QStringList{ "--check", "warning.qss", "clean.qss", "error.qss" } << QByteArray() << 1
        << "warning.qss:1:13: warning: unknown pseudo-state 'hovr' (did you mean hover?)\n"
           "error.qss:2:15: error: missing ';' at the end of this declaration\n"
        << false;
    QTest::newRow("a gradient that crashes Qt is an error")
        << QStringList{ "--check", "crash.qss" } << QByteArray() << 1
        << "crash.qss:1:79: error: gradient key 'stop' without a value (crashes Qt)\n" << false;
    // Standard input has no name, so "<stdin>" takes the place of the file name in the findings.
    QTest::newRow("- reads standard input")
        << QStringList{ "--check", "-" } << QByteArray("QLabel {\n  colr: red;\n}\n") << 0
        << "<stdin>:2:3: warning: unknown property 'colr' (did you mean color?)\n" << false;
    QTest::newRow("empty standard input is clean")
        << QStringList{ "--check", "-" } << QByteArray() << 0 << QString() << false;
    QTest::newRow("a missing file exits 2")
        << QStringList{ "--check", "missing.qss" } << QByteArray() << 2 << QString() << true;
    QTest::newRow("a folder exits 2")
        << QStringList{ "--check", "folder" } << QByteArray() << 2 << QString() << true;
    // Exit code 2 outranks 1, yet the findings for the readable file are still printed.
    QTest::newRow("an unreadable file wins over an error, the others are still checked")
        << QStringList{ "--check", "error.qss", "missing.qss" } << QByteArray() << 2
        << "error.qss:2:15: error: missing ';' at the end of this declaration\n" << true;
    QTest::newRow("no file is bad usage")
        << QStringList{ "--check" } << QByteArray() << 2 << QString() << true;
    QTest::newRow("with --screenshot is bad usage")
        << QStringList{ "--check", "--screenshot", "x.png", "clean.qss" } << QByteArray() << 2 << QString() << true;
}

void tst_HostCheck::check()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(bool, saysWhy);

    // no display and no platform set: a GUI application object would abort here
    const Run run = runHost(arguments, m_dir, input);
    QCOMPARE(run.out, out);
    QCOMPARE(run.exitCode, exitCode);
    // Both directions count: a reason must be there when expected, and standard error must be
    // empty otherwise.
    QCOMPARE(!run.err.isEmpty(), saysWhy);
    if (saysWhy) {
        QVERIFY2(run.err.startsWith("styledesk: "), qPrintable(run.err));
        QCOMPARE(run.err.count('\n'), 1);
    }
}

// Passes a buffer in place of standard input and strings in place of the outputs, so the checker
// can be tested without starting a process. Both findings are warnings, so the result is Clean
// although the output is not empty.
void tst_HostCheck::checkInProcess()
{
    QByteArray bytes("QLabel { color: rde; margin: 1xp; }");
    QBuffer in(&bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    QString out, err;
    QTextStream outStream(&out), errStream(&err);
    QCOMPARE(HostCheck::run({ "-" }, &in, &outStream, &errStream), int(HostCheck::Clean));
    QCOMPARE(out, QString("<stdin>:1:17: warning: 'rde' is not a colour (did you mean red?)\n"
                          "<stdin>:1:30: warning: unknown unit in '1xp' (did you mean px?)\n"));
    QVERIFY(err.isEmpty());
}

void tst_HostCheck::screenshotOfGradientThatCrashesQt()
{
    // Qt 5.15.8 reads past its tokens on this text and crashed in some runs
    // out of ten; the preview never hands it to Qt
    for (int round = 0; round < 4; ++round) {
        const QString shot = QStringLiteral("shot%1.png").arg(round);
        // The case folder serves as data root, which keeps the run away from the user's default
        // one.
        const Run run = runHost({ "--data-root", m_dir, "--screenshot", shot, "crash.qss" }, m_dir);
        QVERIFY2(run.exitCode == 0, qPrintable(QString::number(run.exitCode) + ' ' + run.err));
        // A missing or damaged file loads as a null image, so this also proves that the picture
        // was written.
        QVERIFY(!QImage(QDir(m_dir).filePath(shot)).isNull());
    }
}

// Creates no GUI application, so this test runs without a display; loading a QImage does not need
// one.
QTEST_GUILESS_MAIN(tst_HostCheck)
#include "tst_hostcheck.moc"
