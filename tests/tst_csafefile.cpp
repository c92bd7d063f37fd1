// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Whole-file reading and writing: only regular files within the limit are
// read, nothing blocks, a failed write leaves the old file.

#include "CQssTextEdit.h"
#include "CSafeFile.h"
#include "CStyleDesk.h"

#include <QAbstractItemModel>
#include <QCompleter>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

// Exercises CSafeFile against real file system objects, among them FIFOs, devices and links, and
// then once through the dialog that loads its word list. Tests work in one temporary folder and
// compare both the status and the message text.
class tst_CSafeFile : public QObject
{
    Q_OBJECT

private slots:
    void read_data();
    void read();
    void readStopsAtTheLimit();
    void failedWriteKeepsOldFile();
    void writeMakesFolderOnlyWhenAsked();
    void fifoAsWordListDoesNotHangDialog();

private:
    // QTest runs the tests on one object, so this folder serves them all and is deleted with it.
    // File names must therefore differ between tests and between rows.
    QTemporaryDir m_dir;
};

// Missing and Failed are kept apart: a path with nothing there gives Missing and no message, while
// something unreadable gives Failed and a reason. The error column holds only a part of that
// message.
void tst_CSafeFile::read_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error");
    QTest::newRow("regular") << "regular" << int(CSafeFile::Read) << QString();
    QTest::newRow("missing") << "missing" << int(CSafeFile::Missing) << QString();
    QTest::newRow("missing folder") << "missing folder" << int(CSafeFile::Missing) << QString();
    // The link itself exists, so this is a failure to report and not a missing file.
    QTest::newRow("dangling link") << "dangling" << int(CSafeFile::Failed) << "No such file";
    QTest::newRow("directory") << "directory" << int(CSafeFile::Failed) << "it is a directory";
    QTest::newRow("FIFO without writer") << "fifo" << int(CSafeFile::Failed) << "it is not a regular file";
    QTest::newRow("/dev/zero") << "/dev/zero" << int(CSafeFile::Failed) << "it is not a regular file";
    QTest::newRow("/dev/urandom") << "/dev/urandom" << int(CSafeFile::Failed) << "it is not a regular file";
    QTest::newRow("/dev/full") << "/dev/full" << int(CSafeFile::Failed) << "it is not a regular file";
    QTest::newRow("a file as folder") << "file as folder" << int(CSafeFile::Failed) << "Not a directory";
}

void tst_CSafeFile::read()
{
    QFETCH(QString, kind);
    QFETCH(int, status);
    QFETCH(QString, error);
    // The row's name serves as a file name of its own. Its slashes are replaced, because they
    // would otherwise be read as folders. The device rows set the path to the real device further
    // down.
    QString path = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace('/', '_'));
    const QByteArray native = QFile::encodeName(path);
    if (kind == "regular") {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file object goes out of scope at the end of this block, which flushes and closes it
        // before the read.
        f.write("QLabel{}");
    } else if (kind == "missing folder") {
        path = m_dir.filePath("no/such/folder/file.qss");
    } else if (kind == "dangling") {
        QVERIFY(QFile::link(m_dir.filePath("nowhere"), path));
    } else if (kind == "directory") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "fifo") {
        // Nobody opens the other end. An ordinary blocking open for reading would wait here for a
        // writer.
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    } else if (kind.startsWith('/')) {
        path = kind;
    } else if (kind == "file as folder") {
        // Creates a plain file and then asks for a path below it, so the system refuses because a
        // part of the path is no folder.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        path += "/inside.qss";
    }

    QElapsedTimer clock;
    clock.start();
    // Starting with some content shows that a read without success empties the buffer and does not
    // leave old bytes for the caller.
    QByteArray bytes = "untouched";
    QString message;
    QCOMPARE(int(CSafeFile::read(path, &bytes, &message)), status);
    // no device is read to its end and no FIFO waited for
    QVERIFY(clock.elapsed() < 5000);
    if (status == CSafeFile::Read)
        QCOMPARE(bytes, QByteArray("QLabel{}"));
    else
        QVERIFY(bytes.isEmpty());
    // Both Read and Missing have an empty error column, and for both the message has to stay
    // empty.
    if (error.isEmpty()) {
        QVERIFY(message.isEmpty());
    } else {
        QVERIFY2(message.startsWith("cannot read " + path + ": ") && message.contains(error), qPrintable(message));
        // The system's reason must not bring a line break into the message.
        QVERIFY(!message.contains('\n'));
    }
}

void tst_CSafeFile::readStopsAtTheLimit()
{
    const QString path = m_dir.filePath("big");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // One byte above the first limit, 3145729 bytes in all. The same file is refused with a limit
    // of 3 MB and read completely with 4 MB.
    f.write(QByteArray(3 * 1024 * 1024 + 1, 'x'));
    // Closing writes out the buffer, so the file has its full size on disk before it is read.
    f.close();
    QByteArray bytes;
    QString error;
    QCOMPARE(CSafeFile::read(path, &bytes, &error, 3 * 1024 * 1024), CSafeFile::Failed);
    QCOMPARE(error, "cannot read " + path + ": it is larger than 3 MB");
    QCOMPARE(CSafeFile::read(path, &bytes, &error, 4 * 1024 * 1024), CSafeFile::Read);
    QCOMPARE(bytes.size(), 3 * 1024 * 1024 + 1);
}

// as a full disk does, a file size limit makes the buffered write fail late
void tst_CSafeFile::failedWriteKeepsOldFile()
{
    const QString path = m_dir.filePath("kept.qss");
    QString first;
    QVERIFY(CSafeFile::write(path, "old", &first));
    // By default this signal ends the process when a write crosses the size limit. Once it is
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit old;
    ::getrlimit(RLIMIT_FSIZE, &old);
    // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
    // without special rights.
    struct rlimit small = old;
    small.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &small);
    QString error;
    // smaller than Qt's write buffer: only flush() sees the failure
    const bool written = CSafeFile::write(path, QByteArray(1500, 'n'), &error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    // The checks come after the limit is restored, because a failing QVERIFY returns at once and
    // would leave later tests with a limit of 1000 bytes.
    QVERIFY(!written);
    QVERIFY2(error.startsWith("cannot save " + path + ": "), qPrintable(error));
    QByteArray bytes;
    QCOMPARE(CSafeFile::read(path, &bytes, &error), CSafeFile::Read);
    QCOMPARE(bytes, QByteArray("old"));
    // Hidden files are listed too, so a temporary file left beside kept.qss would raise the count
    // above 1.
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("kept").size(), 1);
}

// Neither new nor folder exists at first. The write fails without the fourth argument, and with it
// set to true the missing folders are made.
void tst_CSafeFile::writeMakesFolderOnlyWhenAsked()
{
    const QString path = m_dir.filePath("new/folder/file.ini");
    QString error;
    QVERIFY(!CSafeFile::write(path, "x", &error));
    QVERIFY2(error.startsWith("cannot save " + path), qPrintable(error));
    QVERIFY(CSafeFile::write(path, "x", &error, true));
    QByteArray bytes;
    QCOMPARE(CSafeFile::read(path, &bytes, &error), CSafeFile::Read);
    QCOMPARE(bytes, QByteArray("x"));
}

void tst_CSafeFile::fifoAsWordListDoesNotHangDialog()
{
    // The test deletes the word list and puts a FIFO in its place, so it runs only where the
    // environment names a separate tree for it.
    const QString root = qEnvironmentVariable("STYLEDESK_TEST_ROOT");
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    const QString words = QDir::current().absoluteFilePath("../../data/model/wordlist.txt");
    // mkfifo() fails if the name is already taken.
    QFile::remove(words);
    QCOMPARE(::mkfifo(QFile::encodeName(words).constData(), 0600), 0);
    QElapsedTimer clock;
    // The inner block makes the clock cover both building and destroying the dialog.
    clock.start();
    {
        CStyleDesk desk(nullptr, 77, QString());
        // A word list that cannot be read leaves the completer with an empty model, and the dialog
        // still opens.
        QCOMPARE(desk.findChild<CQssTextEdit*>("m_plainTextEdit")->completer()->model()->rowCount(), 0);
    }
    QVERIFY(clock.elapsed() < 10000);
    // Takes the FIFO away again, so that nothing run later from this tree finds it.
    QFile::remove(words);
}

QTEST_MAIN(tst_CSafeFile)
#include "tst_csafefile.moc"
