// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient library file: the bytes it writes, and that no failure or
// second writer loses a gradient.

#include "CAddBtnForm.h"
#include "CGradientLibraryFile.h"
#include "modalanswer.h"
#include "qtgradientmanager.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Library = QMap<QString, QGradient>;

namespace {

// A file that cannot be opened gives the same empty result as an empty file.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncates and rewrites the file in place; a short write counts as failure.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(content) == content.size();
}

QtGradientManager *managerOf(CAddBtnForm &form)
{
    return form.findChild<QtGradientManager *>();
}

// Returning the base class by value loses nothing: QGradient itself holds the type and the
// coordinates, and the linear, radial and conical classes add no data of their own.
QGradient linear(QPointF a, QPointF b, const QGradientStops &stops)
{
    QLinearGradient g(a, b);
    g.setStops(stops);
    return g;
}

// What the library wrote before it wrote its own bytes: QSettings, key by key.
QByteArray settingsWritten(const Library &gradients)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("reference.ini"));
    {
        // The inner scope ends the QSettings object before the file is read; its destructor is
        // what writes the pending keys to disk.
        QSettings set(path, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
        set.setIniCodec("UTF-8");
#endif
        set.beginGroup(QStringLiteral("GradModel"));
        int i = 1;
        // The map runs in name order, so the groups are numbered from 1 by sorted name. The first
        // stop of the first gradient lands under GradModel/1/1/stopReal.
        for (auto it = gradients.cbegin(); it != gradients.cend(); ++it, ++i) {
            const QGradient &g = it.value();
            set.beginGroup(QString::number(i));
            set.setValue("name", it.key());
            set.setValue("type", int(g.type()));
            if (g.type() == QGradient::LinearGradient) {
                const auto *l = static_cast<const QLinearGradient *>(&g);
                set.setValue("startX", l->start().x());
                set.setValue("startY", l->start().y());
                set.setValue("endX", l->finalStop().x());
                set.setValue("endY", l->finalStop().y());
            } else if (g.type() == QGradient::RadialGradient) {
                const auto *r = static_cast<const QRadialGradient *>(&g);
                set.setValue("centralX", r->center().x());
                set.setValue("centralY", r->center().y());
                set.setValue("focalX", r->focalPoint().x());
                set.setValue("focalY", r->focalPoint().y());
                set.setValue("radius", r->radius());
            } else if (g.type() == QGradient::ConicalGradient) {
                const auto *c = static_cast<const QConicalGradient *>(&g);
                set.setValue("centralX", c->center().x());
                set.setValue("centralY", c->center().y());
                // The result is compared byte for byte with serialise(), so the key names have to
                // stay exactly as they are, "angel" included.
                set.setValue("angel", c->angle());
            }
            set.setValue("spread", int(g.spread()));
            set.setValue("coordinateMode", int(g.coordinateMode()));
            set.setValue("interpolationMode", int(g.interpolationMode()));
            const QGradientStops stops = g.stops();
            for (int n = 0; n < stops.size(); ++n) {
                set.beginGroup(QString::number(n + 1));
                set.setValue("stopReal", stops.at(n).first);
                // Written as unsigned: opaque black is 4278190080, which as an int would come out
                // negative and change the bytes.
                set.setValue("stopColor", uint(stops.at(n).second.rgba()));
                set.endGroup();
            }
            set.endGroup();
        }
    }
    return readFile(path);
}

// Wraps a plain map in the type that serialise() takes. The stops are handed over next to the
// gradient, and the last member of each entry stays empty.
CGradientLibraryFile::Content contentOf(const Library &gradients)
{
    CGradientLibraryFile::Content content;
    for (auto it = gradients.cbegin(); it != gradients.cend(); ++it)
        content.gradients.insert(it.key(), {it.key(), it.value(), it.value().stops(), {}});
    return content;
}

// The names are compared first, so a lost or extra gradient shows up as such before any values are
// looked at. A failure here ends only this helper: the test is marked as failed, but the caller
// runs on.
void compareLibraries(const Library &actual, const Library &expected)
{
    QCOMPARE(actual.keys(), expected.keys());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        QVERIFY2(CGradientLibraryFile::sameGradient(actual.value(it.key()), it.value()),
                 qPrintable(it.key()));
        QCOMPARE(actual.value(it.key()).stops(), it.value().stops());
    }
}

// A failed load gives an empty library, which compareLibraries() then reports as missing names.
Library readBack(const QString &path)
{
    CGradientLibraryFile file(path);
    if (!file.load())
        return Library();
    return file.gradients();
}

// False covers a program that does not start, one that runs for over ten seconds, a crash and a
// non-zero exit code. The tests turn a false from mount into a skip.
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

// The message box a failed save shows: its text, once answered.
struct FailureBox
{
    // The answer is armed on construction, so the box has to exist before the form whose save may
    // fail. The handler keeps a pointer to this object, which therefore must stay where it is.
    FailureBox()
    {
        answer.when<QMessageBox>([this](QMessageBox *box) {
            text = box->text();
            box->accept();
        });
    }
    ModalAnswer answer;
    QString text;
};

} // namespace

// A form loads the library when it is built and saves its changes when it is destroyed. Most tests
// therefore build a form, change its manager, end the form by a scope or reset(), and only then
// look at the file. init() puts the shipped library back before each test, and cleanup() undoes
// mounts and permissions.
class tst_GradientLibraryFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void bytesAsSettingsWroteThem_data();
    void bytesAsSettingsWroteThem();
    void namesQSettingsCouldNotKeepRoundTrip();
    void fullDiskKeepsOldFileAndReports_data();
    void fullDiskKeepsOldFileAndReports();
    void unwritableFolderKeepsOldFileAndReports();
    void twoDialogsKeepEveryGradient();
    void outsideRewriteKeepsEveryGradient();
    void outsideRemovalAndConflictingAdd();
    void libraryThatIsNoRegularFileIsSkipped_data();
    void libraryThatIsNoRegularFileIsSkipped();

private:
    QString m_dir;
    QString m_path;
    // The folder a test has mounted something on, or empty. It is set right after the mount
    // succeeds, so that cleanup() unmounts even if a later step fails or skips.
    QString m_mounted;
    Library m_shipped;
};

void tst_GradientLibraryFile::init()
{
    const QString root = QString::fromLocal8Bit(qgetenv("STYLEDESK_TEST_ROOT"));
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    m_dir = QDir::cleanPath(QDir::currentPath() + QStringLiteral("/../../data/model"));
    m_path = m_dir + QStringLiteral("/GradModel.ini");
    // These tests overwrite, remove and mount over the library, so the path has to lie inside the
    // isolated tree before anything is written.
    QVERIFY(m_path.startsWith(root));
    QVERIFY(writeFile(m_path, readFile(QStringLiteral(STYLEDESK_SOURCE_DIR "/data/model/GradModel.ini"))));
    m_shipped = readBack(m_path);
    QCOMPARE(m_shipped.size(), 5);
}

void tst_GradientLibraryFile::cleanup()
{
    // The unmount comes first: while a read-only mount covers the folder, the chmod below would
    // fail and the folder underneath would not be reached.
    if (!m_mounted.isEmpty()) {
        run(QStringLiteral("umount"), {m_mounted});
        m_mounted.clear();
    }
    ::chmod(QFile::encodeName(m_dir).constData(), 0755);
}

void tst_GradientLibraryFile::bytesAsSettingsWroteThem_data()
{
    QTest::addColumn<Library>("gradients");
    const QGradientStops two = {{0, QColor(255, 255, 255)}, {1, QColor(0, 0, 0, 128)}};

    Library names;
    // The names hold characters that mean something in an INI file or need escaping. The literal
    // "x\x01" "a" is split because a hex escape takes in all hex digits that follow; joined, it
    // would be the single character 0x1A.
    const QStringList odd = {"Sky", "a,b", "semi;colon", "eq=ual", " lead", "trail ", "quo\"te",
                             "back\\slash", "@at", "@@two", "tab\there", "new\nline", "bell\x07z",
                             "x\x01" "a", "del\x7f", QStringLiteral("天空 渐变"), "Grad%20", "[sec]",
                             "#hash", ";semi"};
    // Each name gets its own start point, "Sky" at 0.05, "a,b" at 0.10 and so on, so no two
    // gradients in this row are equal.
    qreal x = 0;
    for (const QString &name : odd)
        names.insert(name, linear(QPointF(x += 0.05, 0), QPointF(1, 1), two));
    QTest::newRow("names QSettings quotes and escapes") << names;

    Library numbers;
    const qreal values[] = {0.1 + 0.2, 1e6, 1e-7, -0.0, 123.456, 1.0 / 3, 2e15, -7.5, 1e21};
    int i = 0;
    // Each value adds a radial and a conical gradient under consecutive numbers: r0, c1, r2, c3.
    // Nine values give 18 entries, so the group numbers reach two digits.
    for (const qreal v : values) {
        QRadialGradient r(QPointF(v, -v), v, QPointF(0.5, v));
        // A stop has to lie between 0 and 1, so only values inside that range serve as the middle
        // stop: 1.0 / 3 is used as it is, while 1e6 and -7.5 fall back to 0.5.
        r.setStops({{0, Qt::red}, {v > 0 && v < 1 ? v : 0.5, QColor(1, 2, 3, 4)}, {1, Qt::blue}});
        r.setSpread(QGradient::Spread(i % 3));
        r.setCoordinateMode(QGradient::CoordinateMode(i % 4));
        r.setInterpolationMode(QGradient::InterpolationMode(i % 2));
        numbers.insert(QStringLiteral("r%1").arg(i++), r);
        QConicalGradient c(QPointF(v, v), v);
        c.setStops({{0, Qt::green}, {1, Qt::yellow}});
        numbers.insert(QStringLiteral("c%1").arg(i++), c);
    }
    QTest::newRow("numbers and more than nine entries") << numbers;

    Library manyStops;
    QGradientStops stops;
    // Thirteen stops, from 0 to 1 in twelfths. The colours step by 0x010203 from 0x80000000; the
    // last adds 0x0C1824, so the alpha stays at 0x80 throughout.
    for (int n = 0; n <= 12; ++n)
        stops << QGradientStop(n / 12.0, QColor::fromRgba(0x80000000u + uint(n) * 0x010203u));
    manyStops.insert("Rainbow", linear(QPointF(0, 0), QPointF(0, 1), stops));
    QTest::newRow("more than nine stops") << manyStops;
    QTest::newRow("empty") << Library();
}

// files that QSettings wrote read the same and, written again, are the same bytes
void tst_GradientLibraryFile::bytesAsSettingsWroteThem()
{
    QFETCH(Library, gradients);
    const QByteArray reference = settingsWritten(gradients);
    QCOMPARE(CGradientLibraryFile::serialise(contentOf(gradients)), reference);
    // Parsing starts from the bytes QSettings wrote, not from our own output, so an error shared
    // by parse() and serialise() cannot hide itself.
    const CGradientLibraryFile::Content parsed = CGradientLibraryFile::parse(reference);
    QCOMPARE(CGradientLibraryFile::serialise(parsed), reference);
    QCOMPARE(parsed.gradients.keys(), gradients.keys());
}

// QSettings writes each half of a surrogate pair as '?'; we keep the character
void tst_GradientLibraryFile::namesQSettingsCouldNotKeepRoundTrip()
{
    // The character lies outside the basic plane and takes two QChars in a QString. In the file it
    // has to appear as plain UTF-8, and QSettings has to read the name back as well.
    const QString name = QStringLiteral("Sunset \U0001F305");
    const Library gradients = {{name, linear(QPointF(0, 0), QPointF(1, 0), {{0, Qt::red}, {1, Qt::blue}})}};
    const QByteArray bytes = CGradientLibraryFile::serialise(contentOf(gradients));
    QVERIFY(bytes.contains(name.toUtf8()));
    QVERIFY(writeFile(m_path, bytes));
    compareLibraries(readBack(m_path), gradients);
    QSettings settings(m_path, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    settings.setIniCodec("UTF-8");
#endif
    QCOMPARE(settings.value("GradModel/1/name").toString(), name);
}

void tst_GradientLibraryFile::fullDiskKeepsOldFileAndReports_data()
{
    QTest::addColumn<bool>("tmpfs");
    QTest::newRow("8 kB tmpfs") << true;
    QTest::newRow("file size limit") << false;
}

void tst_GradientLibraryFile::fullDiskKeepsOldFileAndReports()
{
    QFETCH(bool, tmpfs);
    if (tmpfs) {
        if (::geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        // Read before the mount, which hides the folder's contents; the copy is then written into
        // the empty tmpfs.
        const QByteArray shipped = readFile(m_path);
        if (!run(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=8k", "tmpfs", m_dir}))
            QSKIP("cannot mount a tmpfs here");
        m_mounted = m_dir;
        QVERIFY(writeFile(m_path, shipped));
    }
    const QByteArray before = readFile(m_path);

    FailureBox box;
    {
        CAddBtnForm form;
        compareLibraries(managerOf(form)->gradients(), m_shipped);
        QGradientStops stops;
        for (int n = 0; n <= 100; ++n)
            stops << QGradientStop(n / 100.0, QColor::fromRgba(0xff000000u + uint(n)));
        // far more than the disk or the limit holds
        for (int n = 0; n < 60; ++n)
            managerOf(form)->addGradient(QStringLiteral("Big"), linear(QPointF(0, 0), QPointF(1, 1), stops));

        if (tmpfs) {
            form.saveLibrary();
        } else {
            // a write past the limit fails with EFBIG, as a full disk fails with ENOSPC
            std::signal(SIGXFSZ, SIG_IGN);
            // The limit holds for the whole process, so the old one is kept and put back right
            // after the save. SIGXFSZ is ignored because its default action would end the process
            // instead of letting the write fail.
            struct rlimit old;
            ::getrlimit(RLIMIT_FSIZE, &old);
            struct rlimit small = old;
            // Only the soft limit is lowered. The hard limit stays, so the process may raise it
            // again without special rights.
            small.rlim_cur = 4096;
            ::setrlimit(RLIMIT_FSIZE, &small);
            form.saveLibrary();
            ::setrlimit(RLIMIT_FSIZE, &old);
        }
    }
    QVERIFY(box.answer.seen());
    QVERIFY2(box.text.startsWith(QStringLiteral("渐变库保存失败: ")), qPrintable(box.text));
    QVERIFY2(box.text.contains(m_path), qPrintable(box.text));
    // The failed save must leave the old file byte for byte as it was, not merely readable.
    QCOMPARE(readFile(m_path), before);
    compareLibraries(readBack(m_path), m_shipped);
    // and no temporary file is left to fill the disk
    QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden).filter("GradModel").size(), 1);
}

void tst_GradientLibraryFile::unwritableFolderKeepsOldFileAndReports()
{
    const QByteArray before = readFile(m_path);
    // Root is not held back by permission bits, so for root the folder is made read-only by a
    // mount, and for other users by its mode.
    if (::geteuid() == 0) {
        // The folder is first bound onto itself and then remounted, since a read-only remount
        // needs a mount point of its own and must not touch the whole file system.
        if (!run(QStringLiteral("mount"), {"--bind", m_dir, m_dir}))
            QSKIP("cannot bind-mount here");
        m_mounted = m_dir;
        if (!run(QStringLiteral("mount"), {"-o", "remount,ro,bind", m_dir}))
            QSKIP("cannot remount read-only here");
    } else {
        QCOMPARE(::chmod(QFile::encodeName(m_dir).constData(), 0555), 0);
    }

    FailureBox box;
    QString signalled;
    {
        CAddBtnForm form;
        connect(&form, &CAddBtnForm::librarySaveFailed, this, [&](const QString &r) { signalled = r; });
        // The added gradient gives the form something to save; the save runs when the form is
        // destroyed at the end of this scope. That is why box and signalled are declared outside
        // it.
        managerOf(form)->addGradient(QStringLiteral("New"), linear(QPointF(0, 0), QPointF(1, 0), {}));
    }
    QVERIFY(box.answer.seen());
    QVERIFY(!signalled.isEmpty());
    QCOMPARE(box.text, QStringLiteral("渐变库保存失败: %1").arg(signalled));
    QCOMPARE(readFile(m_path), before);
}

void tst_GradientLibraryFile::twoDialogsKeepEveryGradient()
{
    const QGradient mineSky = linear(QPointF(0, 0), QPointF(0.5, 1), {{0, Qt::cyan}, {1, Qt::white}});
    const QGradient alpha = linear(QPointF(0, 0), QPointF(1, 0), {{0.25, Qt::red}});
    QRadialGradient beta(QPointF(0.5, 0.5), 0.5);
    beta.setStops({{0, Qt::yellow}, {0.3, Qt::magenta}, {1, Qt::black}});

    // Both forms are built before either makes a change, so both start from the same shipped
    // library.
    auto first = std::make_unique<CAddBtnForm>();
    auto second = std::make_unique<CAddBtnForm>();
    managerOf(*first)->addGradient(QStringLiteral("Alpha"), alpha);
    managerOf(*first)->changeGradient(QStringLiteral("Sky"), mineSky);
    managerOf(*second)->addGradient(QStringLiteral("Beta"), beta);
    managerOf(*second)->removeGradient(QStringLiteral("Glass"));
    // The first form writes Alpha and the new Sky. The second still holds the old Sky and knows no
    // Alpha, so it has to merge its own two changes into the file: 5 shipped, plus Alpha and Beta,
    // minus Glass, makes 6.
    first.reset();
    second.reset();

    Library expected = m_shipped;
    expected.insert("Alpha", alpha);
    expected.insert("Beta", beta);
    expected.insert("Sky", mineSky);
    expected.remove("Glass");
    compareLibraries(readBack(m_path), expected);
}

void tst_GradientLibraryFile::outsideRewriteKeepsEveryGradient()
{
    // Loaded before the outside write below, so the form's picture of the file is out of date when
    // it saves.
    auto form = std::make_unique<CAddBtnForm>();

    // another program writes the library in its own order: the groups'
    // numbers no longer say which gradient is which
    Library outside = m_shipped;
    QRadialGradient glow(QPointF(0.4, 0.6), 0.7, QPointF(0.3, 0.3));
    glow.setStops({{0, Qt::white}, {0.5, Qt::red}, {1, QColor(0, 0, 0, 0)}});
    outside.insert("Glow", glow);
    // "Aardvark" sorts before Glass, Rainbow, Sky and Sunset, and settingsWritten() numbers by
    // name, so those gradients move to higher group numbers. A save that matched by number would
    // overwrite the wrong ones.
    outside.insert("Aardvark", linear(QPointF(0, 0), QPointF(1, 1), {{0, Qt::darkGreen}, {1, Qt::green}}));
    QVERIFY(writeFile(m_path, settingsWritten(outside)));

    const QGradient mine = linear(QPointF(0, 0), QPointF(1, 0), {{0, Qt::blue}, {0.4, Qt::gray}});
    managerOf(*form)->addGradient(QStringLiteral("Mine"), mine);
    managerOf(*form)->changeGradient(QStringLiteral("Sunset"), mine);
    form.reset();

    Library expected = outside;
    expected.insert("Mine", mine);
    expected.insert("Sunset", mine);
    compareLibraries(readBack(m_path), expected);
}

void tst_GradientLibraryFile::outsideRemovalAndConflictingAdd()
{
    auto form = std::make_unique<CAddBtnForm>();
    Library outside = m_shipped;
    outside.remove("Rainbow");
    const QGradient theirs = linear(QPointF(0, 0), QPointF(1, 0), {{0, Qt::red}});
    outside.insert("Same", theirs);
    QVERIFY(writeFile(m_path, settingsWritten(outside)));

    const QGradient mine = linear(QPointF(0, 0), QPointF(0, 1), {{1, Qt::blue}});
    managerOf(*form)->addGradient(QStringLiteral("Same"), mine);
    form.reset();

    // their removal stands (we did not touch it); two new "Same" both stay
    Library expected = outside;
    // The form's own gradient keeps the name, and the one already in the file moves to "Same1".
    expected.insert("Same", mine);
    expected.insert("Same1", theirs);
    compareLibraries(readBack(m_path), expected);
}

void tst_GradientLibraryFile::libraryThatIsNoRegularFileIsSkipped_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << "fifo";
    QTest::newRow("device") << "device";
    QTest::newRow("directory") << "directory";
}

void tst_GradientLibraryFile::libraryThatIsNoRegularFileIsSkipped()
{
    QFETCH(QString, kind);
    // The shipped file has to go first, since neither mkfifo, link nor mkdir replaces an existing
    // file.
    QFile::remove(m_path);
    const QByteArray native = QFile::encodeName(m_path);
    if (kind == "fifo")
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
    else if (kind == "device")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), m_path));
    else
        QVERIFY(QDir().mkdir(m_path));

    FailureBox box;
    {
        // neither blocks nor reads forever; the place is not replaced
        CAddBtnForm form;
        QVERIFY(managerOf(form)->gradients().isEmpty());
        managerOf(form)->addGradient(QStringLiteral("New"), linear(QPointF(0, 0), QPointF(1, 0), {}));
    }
    QVERIFY(box.answer.seen());
    QVERIFY2(box.text.contains(QStringLiteral("not a regular file"))
                 || box.text.contains(QStringLiteral("is a directory")),
             qPrintable(box.text));
    const QFileInfo info(m_path);
    // isFile() follows links. The link to /dev/zero is no regular file and still a link; had the
    // save replaced it, or the fifo, by a file of its own, isFile() would be true and isSymLink()
    // false.
    QVERIFY(!info.isFile() || info.isSymLink());
    // remove() takes the fifo or the link, rmdir() the directory; the one that does not apply just
    // fails. A fifo left behind would block the next init() when it opens the path for writing.
    QFile::remove(m_path);
    QDir().rmdir(m_path);
}

QTEST_MAIN(tst_GradientLibraryFile)
#include "tst_gradientlibraryfile.moc"
