// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssTextEdit.h"
#include "CStyleDesk.h"
#include "DataRoot.h"
#include "HostOptions.h"
#include "HostSession.h"
#include "StyleFile.h"
#include "host/hostrun.h"
#include "qtgradientmanager.h"

#include <QApplication>
#include <QCompleter>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QMessageBox>
#include <QTextBlock>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An unset variable gives an empty string, and QDir then takes the working directory, so the case
// folders would be made there.
QString testRoot()
{
    return qEnvironmentVariable("STYLEDESK_TEST_ROOT");
}

using hostrun::writeFile;

// A failed open returns a marker text instead of an empty array, so a missing file cannot pass for
// an empty one and the marker shows up in the failed comparison.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QFile::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Digests name, modification time and content of the files directly in dir; subfolders are left
// out. The time is included so that a file rewritten with the same bytes still changes the digest,
// which lets a test show that a folder was not written to. Sorting by name keeps the result
// independent of the order in the file system.
QByteArray treeDigest(const QString& dir)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    const QStringList names = QDir(dir).entryList(QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QFileInfo info(QDir(dir).filePath(name));
        hash.addData(name.toUtf8());
        hash.addData(QByteArray::number(info.lastModified().toMSecsSinceEpoch()));
        hash.addData(readFile(info.filePath()));
    }
    return hash.result().toHex();
}

using hostrun::Run;

// the host program as a user starts it, without a display
Run runHost(const QStringList& arguments, const QString& workDir = testRoot())
{
    return hostrun::runHost(arguments, workDir);
}

} // namespace

// Tests the host in two ways: the option parser, file reader, session and data root are called in
// this process, while command line behaviour is tested by starting the program through runHost().
// Qt Test calls the private slots as tests in the order declared here, takes the rows from the
// matching _data slot, and runs init() and cleanup() around each row.
class tst_Host : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void options_data();
    void options();
    void guessTypeFromFirstSelector_data();
    void guessTypeFromFirstSelector();

    void readStyleFile_data();
    void readStyleFile();
    void saveRoundTripThroughFile();
    void fileSavedWithoutEditsKeepsItsBytes_data();
    void fileSavedWithoutEditsKeepsItsBytes();
    void editedFileKeepsItsOtherLines();
    void windowTitleShowsFileAndModifiedMark();
    void unwritableFileOnSaveKeepsTextAndReportsOnce();
    void savesGoToOutputWithoutFile();
    void fullDiskSaveKeepsFileAndReports();
    void libraryFailureIsPrinted();
    void fileInClosedFolderIsUnreadable();

    void dataRootResolvesLibraryPaths();
    void defaultDataRootIsSeededOnceAndKept();

    void badInput_data();
    void badInput();
    void helpAndTypeList();
    void screenshotOffscreen();
    void screenshotToUnwritablePathFails();

private:
    // Working directory at the start of the test. DataRoot::enter() moves the process elsewhere,
    // so cleanup() and some tests go back to this path.
    QString m_cwd;
    // Folder of the running test function, emptied by init(). A _data slot runs before init(), so
    // it would still see the folder of the test before.
    QString m_dir;
};

// The folder is named after the test function without the row's tag, so the rows of one test share
// a name, such as case-readStyleFile. Removing it first keeps files of an earlier row or an
// earlier run out of the next one.
void tst_Host::init()
{
    m_cwd = QDir::currentPath();
    m_dir = QDir(testRoot()).filePath(QString("case-%1").arg(QTest::currentTestFunction()));
    QDir(m_dir).removeRecursively();
    QVERIFY(QDir().mkpath(m_dir));
}

// Qt Test calls this even when a check ended the test early, so a test that failed inside a data
// root does not leave later ones with a wrong base for their relative paths.
void tst_Host::cleanup()
{
    QDir::setCurrent(m_cwd);
}

// The error column holds a part of the expected message, and an empty one means that parsing must
// succeed. The type and file columns are compared for successful rows alone; -1 is the type when
// neither --type nor --class chose one.
void tst_Host::options_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("file");

    QTest::newRow("nothing") << QStringList() << QString() << -1 << QString();
    QTest::newRow("file only") << QStringList { "a.qss" } << QString() << -1 << "a.qss";
    QTest::newRow("type") << QStringList { "--type", "73", "a.qss" } << QString() << 73 << "a.qss";
    QTest::newRow("type inline") << QStringList { "--type=81" } << QString() << 81 << QString();
    QTest::newRow("custom object type") << QStringList { "--type", "86" } << QString() << 86 << QString();
    QTest::newRow("class") << QStringList { "--class", "QTreeWidget" } << QString() << 87 << QString();
    QTest::newRow("unknown option") << QStringList { "--colour" } << "Unknown option 'colour'" << -1 << QString();
    QTest::newRow("non-numeric type") << QStringList { "--type", "7x" } << "--type needs a number" << -1 << QString();
    // 71 lies just below 72, the lowest code that --list-types prints.
    QTest::newRow("unknown type") << QStringList { "--type", "71" } << "unknown object type 71" << -1 << QString();
    QTest::newRow("unknown class") << QStringList { "--class", "QLabels" } << "unknown class \"QLabels\"" << -1 << QString();
    QTest::newRow("class names are exact") << QStringList { "--class", "qlabel" } << "unknown class" << -1 << QString();
    QTest::newRow("type and class") << QStringList { "--type", "77", "--class", "QLabel" }
                                    << "cannot be used together" << -1 << QString();
    QTest::newRow("missing value") << QStringList { "--data-root" } << "Missing value after '--data-root'" << -1 << QString();
    QTest::newRow("empty value") << QStringList { "--screenshot=" } << "non-empty value" << -1 << QString();
    QTest::newRow("two files") << QStringList { "a.qss", "b.qss" } << "one style sheet file" << -1 << "a.qss";
    // After "--" an argument is a file name even with a leading dash; without it "-odd.qss" would
    // be read as options.
    QTest::newRow("file after end of options") << QStringList { "--class", "QLabel", "--", "-odd.qss" }
                                               << QString() << 77 << "-odd.qss";
}

void tst_Host::options()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(int, type);
    QFETCH(QString, file);

    HostOptions options;
    QString message;
    const bool ok = options.parse(arguments, &message);
    // Success and an empty error column must go together, so a row fails both when bad arguments
    // are accepted and when good ones are refused.
    QCOMPARE(ok, error.isEmpty());
    QVERIFY2(ok ? message.isEmpty() : message.contains(error), qPrintable(message));
    // The program reports an error as a single line, which badInput() counts, so the parser's
    // message must not bring a line break of its own.
    QVERIFY(!message.contains('\n'));
    if (ok) {
        QCOMPARE(options.type, type);
        QCOMPARE(options.file, file);
    }
}

// 85 is the answer when the text gives no usable class: it is empty, has declarations without a
// selector, or starts with a class that has no code of its own here, like QToolButton.
void tst_Host::guessTypeFromFirstSelector_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("type");
    QTest::newRow("empty") << "" << 85;
    QTest::newRow("rule") << "QPushButton{ color:red; }" << 73;
    QTest::newRow("pseudo-state") << "\n  QCheckBox:hover{}" << 75;
    // The class name inside the comment must be skipped. Taking the first word that looks like a
    // class would find QLabel, which is 77, instead of QSlider, which is 79.
    QTest::newRow("comment first") << "/* QLabel */ QSlider::handle{}" << 79;
    QTest::newRow("declarations only") << "color:red;" << 85;
    QTest::newRow("unmapped class") << "QToolButton{}" << 85;
}

void tst_Host::guessTypeFromFirstSelector()
{
    QFETCH(QString, style);
    QFETCH(int, type);
    QCOMPARE(HostOptions::guessType(style), type);
}

// Rows with readable false must be refused as a whole, and their text column is not used. Refusing
// matters because a later save would write back whatever the reader made of the bytes.
void tst_Host::readStyleFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<QString>("text");

    QTest::newRow("UTF-8 with Chinese") << QByteArray("QLabel{font-family:\"\xe5\xae\x8b\xe4\xbd\x93\";}")
                                        << true << QString::fromUtf8("QLabel{font-family:\"宋体\";}");
    QTest::newRow("byte order mark dropped") << QByteArray("\xef\xbb\xbfQLabel{}") << true << "QLabel{}";
    QTest::newRow("empty file") << QByteArray() << true << QString();
    // The byte E9 opens a three-byte sequence in UTF-8, but a quotation mark follows it, so the
    // text is not valid UTF-8.
    QTest::newRow("Latin-1") << QByteArray("QLabel{font-family:\"Caf\xe9\";}") << false << QString();
    // E5 AE are the first two bytes of a three-byte character, the same one that is complete in
    // the first row, and the file ends before the third.
    QTest::newRow("truncated sequence") << QByteArray("QLabel{}\xe5\xae") << false << QString();
    // The length is given because the constructor would otherwise stop at the NUL: eight
    // characters of "QLabel{}", the NUL and the x make 10.
    QTest::newRow("NUL byte") << QByteArray("QLabel{}\0x", 10) << false << QString();
}

void tst_Host::readStyleFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readable);
    QFETCH(QString, text);

    const QString path = QDir(m_dir).filePath("style.qss");
    QVERIFY(writeFile(path, bytes));
    // Starting from a text that no row expects shows that read() really sets its result, which
    // matters for the empty file, where an untouched empty string would pass as well.
    QString read = "unchanged";
    QString error;
    QCOMPARE(StyleFile::read(path, &read, &error), readable);
    if (readable)
        QCOMPARE(read, text);
    else
        QVERIFY2(error.contains(path), qPrintable(error));
}

// Takes a style through the whole path of read, guess type, open, edit and save, then reads the
// saved file into a second session to see that the text comes back unchanged.
void tst_Host::saveRoundTripThroughFile()
{
    const QString path = QDir(m_dir).filePath("button.qss");
    QVERIFY(writeFile(path, "QPushButton{color:red;}\n"));

    QString style;
    QString error;
    QVERIFY(StyleFile::read(path, &style, &error));
    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    const QString edited = "QPushButton{\n    color:blue;\n}\nQPushButton:hover{\n    color:red;\n}\n";
    {
        // The inner block ends this session and its dialog before the file is opened again, so the
        // second session can know the text from the file alone.
        HostSession session(path, &out, &err);
        session.open(HostOptions::guessType(style), style);
        // The widgets are looked up by object name, here and in the other tests. findChild()
        // returns null for an unknown name, so renaming m_plainTextEdit or m_saveBtn in the form
        // means changing these calls too.
        auto* edit = session.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit");
        // opened as written, saved as it stands
        QCOMPARE(edit->toPlainText(), QString("QPushButton{color:red;}\n"));

        edit->setPlainText(edited);
        session.dialog()->findChild<QToolButton*>("m_saveBtn")->click();
        QCOMPARE(readFile(path), edited.toUtf8());
        QVERIFY(!session.unsaved());
    }

    QVERIFY(StyleFile::read(path, &style, &error));
    HostSession again(path, &out, &err);
    again.open(HostOptions::guessType(style), style);
    auto* edit = again.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit");
    QCOMPARE(edit->toPlainText(), edited);
    QVERIFY(errors.isEmpty());
}

// Rows of bytes that a tidying or re-encoding save would alter: marks, line ends, spacing and a
// missing final line break.
void tst_Host::fileSavedWithoutEditsKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");

    // STYLEDESK_CORPUS_DIR has to be a string literal, since it is joined with the path at compile
    // time. If the theme cannot be opened, the _data slot stops here and adds no rows.
    QFile theme(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss/ColinDuquesnoy__QDarkStyleSheet__darkstyle.qss"));
    QVERIFY(theme.open(QFile::ReadOnly));
    QTest::newRow("corpus theme") << theme.readAll();
    // StyleFile::read() drops the byte order mark from the text, so the save has to get it back
    // from somewhere other than the editor's content.
    QTest::newRow("byte order mark and CR LF")
        << QByteArray("\xef\xbb\xbf/* theme */\r\nQLabel {\r\n  color: red;\r\n}\r\n");
    QTest::newRow("no final line break") << QByteArray("QLabel{color:red}");
    QTest::newRow("odd spacing and a string")
        << QByteArray("QLabel   {qproperty-text: \"two  spaces\"  ;}\n\n\n\t/* end */\n");
}

void tst_Host::fileSavedWithoutEditsKeepsItsBytes()
{
    QFETCH(QByteArray, bytes);
    const QString path = QDir(m_dir).filePath("theme.qss");
    QVERIFY(writeFile(path, bytes));
    // Taken before the session opens, so that the check after Save can tell an untouched file from
    // one rewritten with equal bytes.
    const QDateTime written = QFileInfo(path).lastModified();

    QString style;
    QString error;
    QVERIFY(StyleFile::read(path, &style, &error));
    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    HostSession session(path, &out, &err);
    session.open(HostOptions::guessType(style), style);
    session.dialog()->findChild<QToolButton*>("m_saveBtn")->click();
    QVERIFY(!session.unsaved());
    QCOMPARE(readFile(path), bytes);
    // a file that did not change is not rewritten
    QCOMPARE(QFileInfo(path).lastModified(), written);
    QVERIFY(errors.isEmpty());
}

// Companion of the test above for a real edit: the changed word is written, while the byte order
// mark, the CR LF line ends, the blank line and the double space stay.
void tst_Host::editedFileKeepsItsOtherLines()
{
    const QString path = QDir(m_dir).filePath("label.qss");
    const QByteArray before = "\xef\xbb\xbf/* keep:  me */\r\nQLabel {\r\n  color: red;\r\n\r\n  margin: 1px;\r\n}\r\n";
    QVERIFY(writeFile(path, before));

    QString style;
    QString error;
    QVERIFY(StyleFile::read(path, &style, &error));
    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    HostSession session(path, &out, &err);
    // 77 is the code for QLabel, the class this file styles.
    session.open(77, style);
    session.dialog()->show();
    QVERIFY(QTest::qWaitForWindowExposed(session.dialog()));

    // the user changes "red" on the third line
    auto* edit = session.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit");
    // Block numbers start at 0, so block 2 is the third line, "  color: red;".
    QTextCursor cursor(edit->document()->findBlockByNumber(2));
    cursor.movePosition(QTextCursor::EndOfBlock);
    // From the end of the line one step left passes the semicolon. The next move keeps the anchor
    // and goes three characters further, which selects "red".
    cursor.movePosition(QTextCursor::Left, QTextCursor::MoveAnchor, 1);
    cursor.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor, 3);
    QCOMPARE(cursor.selectedText(), QString("red"));
    edit->setTextCursor(cursor);
    // Typing replaces the selection, so the change reaches the document as a user's edit of one
    // word and not as a whole new text from setPlainText().
    QTest::keyClicks(edit, "blue");

    session.dialog()->findChild<QToolButton*>("m_saveBtn")->click();
    QVERIFY(!session.unsaved());
    // The expected bytes are the original ones with one replacement, so a change anywhere else in
    // the file fails the comparison.
    QByteArray expected = before;
    expected.replace("color: red;", "color: blue;");
    QCOMPARE(readFile(path), expected);
}

void tst_Host::windowTitleShowsFileAndModifiedMark()
{
    const QString path = QDir(m_dir).filePath("button.qss");
    QVERIFY(writeFile(path, "QPushButton{color:red;}\n"));
    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    HostSession session(path, &out, &err);
    session.open(73, "QPushButton{color:red;}\n");
    CStyleDesk* desk = session.dialog();
    desk->show();
    QVERIFY(QTest::qWaitForWindowExposed(desk));
    // "[*]" is Qt's placeholder for the modified mark. windowTitle() returns it as it was set, and
    // without it in the title setWindowModified() would have nowhere to show the mark.
    QVERIFY2(desk->windowTitle().startsWith("button.qss[*]"), qPrintable(desk->windowTitle()));
    QVERIFY(!desk->isWindowModified());
    // the image entries write paths that mean something outside the program
    QVERIFY(desk->absoluteImagePaths());

    // The cursor is at the start of the freshly opened text, so the x lands in front of
    // QPushButton, as the file content below expects.
    QTest::keyClick(desk->findChild<CQssTextEdit*>("m_plainTextEdit"), Qt::Key_X);
    QVERIFY(desk->isWindowModified());
    desk->findChild<QToolButton*>("m_saveBtn")->click();
    QVERIFY(!desk->isWindowModified());
    QCOMPARE(readFile(path), QByteArray("xQPushButton{color:red;}\n"));
}

// A failed save must leave the dialog open, the text in place and the session unsaved, and a later
// Save must still be able to succeed.
void tst_Host::unwritableFileOnSaveKeepsTextAndReportsOnce()
{
    const QString folder = QDir(m_dir).filePath("gone");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("label.qss");
    QVERIFY(writeFile(path, "QLabel{color:red;}"));

    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    HostSession session(path, &out, &err);
    session.open(77, "QLabel{color:red;}");
    session.dialog()->show();
    auto* edit = session.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit");
    auto* save = session.dialog()->findChild<QToolButton*>("m_saveBtn");

    // the folder disappears under the open dialog (root ignores permissions)
    QVERIFY(QDir(folder).removeRecursively());
    // The text has to differ from the opened one, because a save without changes does not rewrite
    // the file and so would not notice the missing folder.
    edit->setPlainText("QLabel{\n    color:green;\n}");
    save->click();

    QVERIFY(session.unsaved());
    // One line break means one reported line: a failure passed through several layers must not be
    // printed twice.
    QCOMPARE(errors.count('\n'), 1);
    QVERIFY2(errors.startsWith("styledesk: cannot save " + path), qPrintable(errors));
    QVERIFY(session.dialog()->isVisible());
    QCOMPARE(edit->toPlainText(), QString("QLabel{\n    color:green;\n}"));
    // so closing still asks
    QVERIFY(session.dialog()->isModified());

    // With the folder back, the same button saves again. The file went with the folder, so this
    // save has to create it anew.
    QVERIFY(QDir().mkpath(folder));
    save->click();
    QVERIFY(!session.unsaved());
    QVERIFY(!session.dialog()->isModified());
    QCOMPARE(readFile(path), QByteArray("QLabel{\n    color:green;\n}"));
    // Still the one line from the first attempt; the successful save prints no message.
    QCOMPARE(errors.count('\n'), 1);
}

// A save that runs out of room must leave the old content whole instead of a cut-off file. Root
// gets a real full disk, a small tmpfs; otherwise a file size limit on this process stands in for
// it.
void tst_Host::fullDiskSaveKeepsFileAndReports()
{
    const QString folder = QDir(m_dir).filePath("full");
    QVERIFY(QDir().mkpath(folder));
    // Mounting is tried for root alone, and a mount that fails even then, as it may in a
    // container, falls back to the size limit.
    const bool mounted = ::geteuid() == 0
        && QProcess::execute("mount", { "-t", "tmpfs", "-o", "size=64k", "tmpfs", folder }) == 0;
    const QString path = QDir(folder).filePath("button.qss");
    const QByteArray before = "QPushButton{color:red;}\n";
    // Written after the mount, since mounting hides what the folder held before.
    QVERIFY(writeFile(path, before));
    if (mounted) {
        // fill the rest of the disk
        QFile filler(QDir(folder).filePath("filler"));
        QVERIFY(filler.open(QFile::WriteOnly));
        const QByteArray block(4096, 'x');
        // QFile buffers its writes, so write() can succeed before the data has reached the disk.
        // The flush in the condition makes the loop end when the disk is full.
        while (filler.write(block) == block.size() && filler.flush()) { }
    }

    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    {
        HostSession session(path, &out, &err);
        session.open(73, QString::fromUtf8(before));
        // Going over RLIMIT_FSIZE sends SIGXFSZ, which ends the process by default. With the
        // signal ignored the write fails with an error that the save can report.
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit old;
        ::getrlimit(RLIMIT_FSIZE, &old);
        if (!mounted) {
            // without root, a file size limit makes the write fail the same way
            struct rlimit small = old;
            // Lowering the soft limit alone keeps the hard limit, so the old value can be put back
            // without privileges.
            small.rlim_cur = 16 * 1024;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        // The line has 24 characters, so 5000 of them make 120000 bytes, more than the 16384 bytes
        // of the limit and the 65536 bytes of the tmpfs.
        session.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit")
            ->setPlainText(QString("QPushButton{color:red;}\n").repeated(5000));
        session.dialog()->findChild<QToolButton*>("m_saveBtn")->click();
        ::setrlimit(RLIMIT_FSIZE, &old);
        // Checked after the limit is restored, because a failed check returns at once and would
        // leave the limit on the tests that follow.
        QVERIFY(session.unsaved());
    }
    // Read before unmounting, since the file disappears from the folder with the tmpfs. The
    // comparison comes after the unmount so that a mismatch does not leave it mounted.
    QString kept = QString::fromUtf8(readFile(path));
    if (mounted)
        QProcess::execute("umount", { folder });
    QCOMPARE(kept.toUtf8(), before);
    QVERIFY2(errors.startsWith("styledesk: cannot save " + path + ": "), qPrintable(errors));
    QCOMPARE(errors.count('\n'), 1);
}

// A gradient library that cannot be saved must be reported twice over: in a message box for the
// user and as one line on the error stream.
void tst_Host::libraryFailureIsPrinted()
{
    // a directory where the library should be: it cannot be read, so it is not replaced
    const QString library = QDir::current().absoluteFilePath("../../data/model/GradModel.ini");
    const QString aside = library + ".aside";
    // The library is a file that other tests use, so it is moved aside and put back rather than
    // changed.
    QVERIFY(QFile::rename(library, aside));
    QVERIFY(QDir().mkdir(library));

    QString errors;
    QTextStream out(stdout);
    QTextStream err(&errors);
    bool answered = false;
    QTimer answer;
    // The message box runs its own event loop and holds up the code that opened it, so the answer
    // has to come from a timer. It fires repeatedly because the moment the box appears is not
    // known; ticks without a modal message box do nothing.
    connect(&answer, &QTimer::timeout, this, [&answered]() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            answered = box->text().startsWith(QString::fromUtf8("渐变库保存失败: "));
            box->accept();
        }
    });
    answer.start(10);
    {
        HostSession session(QString(), &out, &err);
        session.open(77, QString());
        session.dialog()->findChild<QtGradientManager*>()->addGradient("Mine", QLinearGradient(0, 0, 1, 0));
    }
    answer.stop();
    // The real library is put back before the results are checked, as a failed check would return
    // and leave a directory in its place.
    QDir().rmdir(library);
    QVERIFY(QFile::rename(aside, library));
    QVERIFY(answered);
    // cleanPath() removes the "../.." steps, so the message must name the resolved path and not
    // the relative one the library is opened by.
    QVERIFY2(errors.startsWith("styledesk: the gradient library was not saved: cannot read " + QDir::cleanPath(library)
                               + ": it is a directory"),
             qPrintable(errors));
    QCOMPARE(errors.count('\n'), 1);
}

void tst_Host::fileInClosedFolderIsUnreadable()
{
    const QString folder = QDir(m_dir).filePath("closed");
    QVERIFY(QDir().mkpath(folder));
    const QString path = QDir(folder).filePath("label.qss");
    QVERIFY(writeFile(path, "QLabel{}"));
    // Without the execute permission on a folder, names inside it cannot be looked up. That
    // differs from a file that does not exist, and read() has to tell the two apart.
    QVERIFY(QFile::setPermissions(folder, QFile::Permissions()));
    QString text = "unchanged";
    QString error;
    const bool read = StyleFile::read(path, &text, &error);
    // Opening the file directly shows whether the permissions bind this user at all; for root they
    // do not, and the test is skipped.
    const bool rootSeesIt = QFile(path).open(QFile::ReadOnly);
    // Restored before the first check can return, so that the folder can be emptied by the next
    // run.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (rootSeesIt)
        QSKIP("this user (root) may enter any folder");
    // not a new, empty file: the user is told it cannot be read
    QVERIFY(!read);
    // A refused read leaves the caller's text alone.
    QCOMPARE(text, QString("unchanged"));
    QVERIFY2(error.startsWith("cannot read " + path + ": "), qPrintable(error));

    // only a name that is really not there starts empty
    QVERIFY(StyleFile::read(QDir(m_dir).filePath("new.qss"), &text, &error));
    QVERIFY(text.isEmpty());
}

// Without a file, Save prints the style to the output stream, one line for each save.
void tst_Host::savesGoToOutputWithoutFile()
{
    QString output;
    QString errors;
    QTextStream out(&output);
    QTextStream err(&errors);
    HostSession session(QString(), &out, &err);
    session.open(77, QString());
    auto* edit = session.dialog()->findChild<CQssTextEdit*>("m_plainTextEdit");
    auto* save = session.dialog()->findChild<QToolButton*>("m_saveBtn");
    // Saved before any edit: unlike a session with a file, this one still prints, and for type 77
    // with no style the line is "QLabel{ }".
    save->click();
    edit->setPlainText(QString::fromUtf8("QLabel{\n    font-family:\"黑体\";\n}"));
    save->click();
    // Line breaks and indentation are folded into single spaces, so the three-line rule comes out
    // as one line and a reader of the output can take a line as a save.
    QCOMPARE(output, QString::fromUtf8("QLabel{ }\nQLabel{ font-family:\"黑体\"; }\n"));
    QVERIFY(errors.isEmpty());
}

void tst_Host::dataRootResolvesLibraryPaths()
{
    const QString root = QDir(m_dir).filePath("root");
    const QString model = root + "/data/model";
    QVERIFY(QDir().mkpath(model));
    // One made-up word, so that a completer with exactly one row can come from this list and not
    // from the shipped one.
    QVERIFY(writeFile(model + "/wordlist.txt", "zzcustomword\n"));
    QVERIFY(QFile::copy(QString(STYLEDESK_SOURCE_DIR) + "/data/model/GradModel.ini", model + "/GradModel.ini"));
    // Appends a section the gradient code does not own, to show that writing the library keeps it.
    // The old content is read before writeFile() replaces the file.
    QVERIFY(writeFile(model + "/GradModel.ini", readFile(model + "/GradModel.ini") + "[Other]\nkey=1\n"));

    QString runDir;
    {
        DataRoot data;
        QString error;
        QVERIFY2(data.enter(root, &error), qPrintable(error));
        // enter() has made this private directory the working directory, placed so that
        // "../../data/model" leads to the root's files. The path is kept to check later that it
        // was removed.
        runDir = QDir::currentPath();
        QCOMPARE(QFileInfo("../../data/model/wordlist.txt").canonicalFilePath(),
                 QFileInfo(model + "/wordlist.txt").canonicalFilePath());

        // the dialog reads this root's word list and writes its gradient library
        auto desk = std::make_unique<CStyleDesk>(nullptr, 77, QString());
        auto* completer = desk->findChild<CQssTextEdit*>("m_plainTextEdit")->completer();
        QCOMPARE(completer->model()->rowCount(), 1);
        QCOMPARE(desk->findChild<QtGradientManager*>()->addGradient("Mine", QLinearGradient(0, 0, 1, 0)),
                 QString("Mine"));
        // The dialog goes first, while its relative library path still resolves. The process then
        // leaves the private directory before the DataRoot ends and the directory is removed.
        desk.reset();
        QDir::setCurrent(m_cwd);
    }
    // the private working directory is gone; the root's files are not
    QVERIFY(!QFileInfo::exists(runDir));
    QCOMPARE(readFile(model + "/wordlist.txt"), QByteArray("zzcustomword\n"));
    const QFileInfo library(model + "/GradModel.ini");
    // The save must have written through to the root's own regular file and not have put a link in
    // its place.
    QVERIFY(library.isFile() && !library.isSymLink());
    const QByteArray written = readFile(library.filePath());
    // the new gradient is in, the shipped ones and the foreign section kept
    QVERIFY2(written.contains("name=Sky") && written.contains("name=Mine") && written.endsWith("[Other]\nkey=1\n"),
             written.constData());

    DataRoot missing;
    QString error;
    QVERIFY(!missing.enter(QDir(m_dir).filePath("no-such-root"), &error));
    QVERIFY(error.contains("no-such-root"));
}

// An empty root name selects the default root, which enter() fills from the shipped files. Files
// already there are kept, missing ones are filled in, and the shipped copy itself is not touched.
void tst_Host::defaultDataRootIsSeededOnceAndKept()
{
    // the build's copy of the shipped files, found relative to the program
    const QString shipped = DataRoot::shippedModelDir();
    QVERIFY(!shipped.isEmpty());
    const QDir source(QString(STYLEDESK_SOURCE_DIR) + "/data/model");
    const QStringList names = source.entryList(QDir::Files, QDir::Name);
    QCOMPARE(QDir(shipped).entryList(QDir::Files, QDir::Name), names);
    for (const QString& name : names)
        QCOMPARE(readFile(QDir(shipped).filePath(name)), readFile(source.filePath(name)));
    const QString root = DataRoot::defaultRoot();
    // The next statement deletes this folder with its content, so the path must first be shown to
    // begin with the test root; a failed check ends the test before the deletion.
    QVERIFY2(root.startsWith(testRoot()), qPrintable(root));
    QDir(root).removeRecursively();
    // The digest covers modification times, so the comparison at the end also notices shipped
    // files that were rewritten with the same bytes.
    const QByteArray before = treeDigest(shipped);

    QString error;
    {
        DataRoot data;
        QVERIFY2(data.enter(QString(), &error), qPrintable(error));
        QCOMPARE(readFile(root + "/data/model/wordlist.txt"), readFile(shipped + "/wordlist.txt"));
        QCOMPARE(readFile(root + "/data/model/GradModel.ini"), readFile(shipped + "/GradModel.ini"));
        QDir::setCurrent(m_cwd);
    }

    // the user's own changes survive the next start
    QVERIFY(writeFile(root + "/data/model/GradModel.ini", "[GradModel]\n"));
    // One file is changed and the other removed, so the second start has to decide file by file:
    // the edited library stays, the word list is copied again.
    QVERIFY(QFile::remove(root + "/data/model/wordlist.txt"));
    {
        DataRoot data;
        QVERIFY2(data.enter(QString(), &error), qPrintable(error));
        QDir::setCurrent(m_cwd);
    }
    QCOMPARE(readFile(root + "/data/model/GradModel.ini"), QByteArray("[GradModel]\n"));
    QCOMPARE(readFile(root + "/data/model/wordlist.txt"), readFile(shipped + "/wordlist.txt"));
    QCOMPARE(treeDigest(shipped), before);
}

// These files go into a folder of their own because init() has not yet run for this test, and its
// later clearing of m_dir would remove them before the first row.
void tst_Host::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString dir = QDir(testRoot()).filePath("bad-input");
    // A directory with a style sheet's name, to show that the name alone does not make it
    // readable.
    QDir().mkpath(dir + "/folder.qss");
    writeFile(dir + "/latin1.qss", "QLabel{font-family:\"Caf\xe9\";}");

    QTest::newRow("unknown option") << QStringList { "--frobnicate" } << "Unknown option 'frobnicate'";
    QTest::newRow("non-numeric code") << QStringList { "--type", "label" } << "--type needs a number";
    QTest::newRow("unknown code") << QStringList { "--type", "100" } << "unknown object type 100";
    QTest::newRow("unknown class") << QStringList { "--class", "QWidgetX" } << "unknown class \"QWidgetX\"";
    QTest::newRow("unreadable file") << QStringList { dir + "/folder.qss" } << "cannot read";
    QTest::newRow("non-UTF-8 file") << QStringList { dir + "/latin1.qss" } << "not UTF-8";
    // endless or blocking files give an error at once instead of a hang or an abort
    ::mkfifo(QFile::encodeName(dir + "/fifo.qss").constData(), 0600);
    // Opening a FIFO for reading normally waits for a writer, so the kind of file has to be
    // checked without such a wait. One left by an earlier run serves as well, which is why an
    // existing FIFO does not matter to mkfifo's caller.
    QTest::newRow("FIFO without a writer") << QStringList { dir + "/fifo.qss" } << "not a regular file";
    QTest::newRow("/dev/zero") << QStringList { "/dev/zero" } << "cannot read /dev/zero: it is not a regular file";
    QTest::newRow("/dev/urandom") << QStringList { "/dev/urandom" } << "not a regular file";
    QTest::newRow("/dev/full") << QStringList { "/dev/full" } << "not a regular file";
    QTest::newRow("no display, no screenshot") << QStringList { "--class", "QLabel" } << "no display";
    // The screenshot option lets the program run without a display, so the missing root is what it
    // reports.
    QTest::newRow("data root missing") << QStringList { "--data-root", dir + "/nowhere", "--screenshot", dir + "/x.png" }
                                       << "is not a directory";
}

// Bad input ends with a positive exit code, one prefixed line on standard error and nothing on
// standard output, so a script can use the output without filtering.
void tst_Host::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    const Run run = runHost(arguments);
    QVERIFY2(run.exitCode > 0, qPrintable(QString::number(run.exitCode) + run.err));
    QVERIFY2(run.err.startsWith("styledesk: ") && run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY(run.out.isEmpty());
}

void tst_Host::helpAndTypeList()
{
    const Run help = runHost({ "--help" });
    QCOMPARE(help.exitCode, 0);
    QVERIFY(help.out.startsWith("Usage: styledesk"));
    for (const char* option : { "--type", "--class", "--data-root", "--screenshot", "--list-types", "--version" })
        QVERIFY2(help.out.contains(option), option);

    // help2man reads the first line as the program's name and version
    const Run version = runHost({ "--version" });
    QCOMPARE(version.exitCode, 0);
    // The version macro is a string literal joined at compile time, while qVersion() is the Qt
    // this test runs with, so test and program must load the same Qt.
    QCOMPARE(version.out, QString("styledesk " STYLEDESK_EXPECTED_VERSION "\nQt %1\n").arg(qVersion()));

    const Run list = runHost({ "--list-types" });
    QCOMPARE(list.exitCode, 0);
    const QStringList lines = list.out.split('\n', Qt::SkipEmptyParts);
    // The codes run from 72 to 89 without a gap: 89 - 72 + 1 = 18. A new object type changes this
    // number and perhaps the last line checked below.
    QCOMPARE(lines.size(), 18);
    QVERIFY(lines.first().startsWith("72 ") && lines.first().contains("QLineEdit"));
    QVERIFY(lines.last().startsWith("89 ") && lines.last().contains("QTextEdit"));
    QVERIFY(list.out.contains(QRegularExpression("81 +OBJTYPE_DIALBOX +QDialogButtonBox")));
}

void tst_Host::screenshotOffscreen()
{
    const QString style = QDir(m_dir).filePath("sample.qss");
    const QByteArray text = "QPushButton{color:white;background-color:#3366cc;}\n";
    QVERIFY(writeFile(style, text));
    // Taken from the source tree, to show that a screenshot run does not write to the shipped
    // files.
    const QByteArray shipped = treeDigest(QString(STYLEDESK_SOURCE_DIR) + "/data/model");

    // relative paths are taken from where the program was started
    const Run run = runHost({ "--class", "QPushButton", "--screenshot", "shot.png", "sample.qss" }, m_dir);
    QVERIFY2(run.exitCode == 0, qPrintable(run.err));
    const QString png = QDir(m_dir).filePath("shot.png");
    // The name was given as relative, but the program prints the full path.
    QVERIFY2(run.out.contains(png), qPrintable(run.out));

    QImage image;
    QVERIFY(image.load(png, "PNG"));
    // the form's 700 x 522, widened where the tool bar needs more room
    QVERIFY2(image.width() >= 700 && image.height() >= 522, qPrintable(QString("%1x%2").arg(image.width()).arg(image.height())));
    // Samples every third pixel in both directions, about 40000 points at 700 x 522. An empty or
    // single-coloured picture has few colours, so more than 20 shows that the widgets were drawn.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() > 20, qPrintable(QString::number(colours.size())));

    QCOMPARE(readFile(style), text);
    QCOMPARE(treeDigest(QString(STYLEDESK_SOURCE_DIR) + "/data/model"), shipped);
}

void tst_Host::screenshotToUnwritablePathFails()
{
    // Several levels of the path are missing; the program must report that and not create them.
    const Run run = runHost({ "--class", "QLabel", "--screenshot", QDir(m_dir).filePath("no/such/dir/shot.png") });
    QVERIFY(run.exitCode > 0);
    QVERIFY2(run.err.contains("styledesk: cannot write the screenshot"), qPrintable(run.err));
}

// The macro creates a QApplication, which the dialogs opened in this process need. The moc file is
// included below because the class with Q_OBJECT is declared in this source file and not in a
// header.
QTEST_MAIN(tst_Host)
#include "tst_host.moc"
