// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CAddBtnForm.h"
#include "qtgradientmanager.h"
#include "qtgradientutils.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>
#include <QtTest>

#include <unistd.h>

using KeyValues = QMap<QString, QString>;

// Checks how CAddBtnForm loads a gradient library from an INI file and saves it again, using the
// file on disk as the only link between steps. A typical test writes the file by hand or through a
// form, lets the form be destroyed, then compares the raw bytes, the parsed keys or what a fresh
// form loads. All tests share the one path in m_path, and init() deletes that file before each
// run, so no test sees what another left behind. Forms live in inner blocks or in cycle(), because
// the file may only be judged once the form is gone.
class TestCAddBtnFormLibrary : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesDocumentedLayout();
    void stopColorKeepsAlphaInTopByte();
    void namesStoredAsUtf8Text();
    void roundTripWrittenByLibrary();
    void shippedLibraryRewrittenUnchanged();
    // QtTest calls the slot with the _data suffix first and then runs the slot of the same name
    // once per row. The two names must stay in step, and init() runs again before every row.
    void loadsEveryType_data();
    void loadsEveryType();
    void groupsRenumberedInIdOrder();
    void duplicateNamesMadeUnique();
    void unknownTypeKeptAsWritten();
    void otherSectionsKeptUntouched();
    void unchangedLibraryKeepsItsBytes_data();
    void unchangedLibraryKeepsItsBytes();
    void nearWellFormedEntriesSurvive();
    void missingFileReadsEmptyAndIsCreated();
    void removingAllGradientsEmptiesFile();
    void handEditedKeysDoNotChangeStopCount_data();
    void handEditedKeysDoNotChangeStopCount();
    void outOfRangeModesFallBackToDefaults();
    void garbageFileDoesNotCrash();
    void nonFiniteGeometryReadsAsZero_data();
    void nonFiniteGeometryReadsAsZero();
    void unreadableFileIsNotReplaced();

private:
    // File that init() works out and removes. The form is never told this path, so it has to name
    // the same file that the form finds for itself.
    QString m_path;
};

// Searches the form's object tree for its manager. The result belongs to that tree, so it must not
// be used after the form is destroyed. findChild() gives null if there is no such child, and the
// callers use the pointer unchecked.
static QtGradientManager *managerOf(CAddBtnForm &form)
{
    return form.findChild<QtGradientManager *>();
}

// Replaces the whole file. The helper returns void because QVERIFY needs a function it can leave
// with a plain return. QFile flushes and closes when it goes out of scope, so the content is
// complete on disk before a form is built.
static void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// Opens without the Text flag, so line endings come back as stored and byte comparisons mean
// something. A file that cannot be opened looks the same as an empty one, so callers that use the
// result as a baseline check its content first.
static QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Parses the file with a separate QSettings, so the expectations do not depend on the form's own
// loader. Keys hold their full path with slashes, as in GradModel/1/name, while keys of the
// [General] section have no prefix. Values are compared as text.
static KeyValues readAll(const QString &path)
{
    QSettings settings(path, QSettings::IniFormat);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 reads INI files as Latin-1 unless told otherwise, which would garble names outside that
    // range. Qt 6 uses UTF-8 by itself and no longer has this call.
    settings.setIniCodec("UTF-8");
#endif
    KeyValues values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key).toString());
    return values;
}

// Declared early because cycle() uses it before its definition.
static QLinearGradient sky();

// Loads the library file into a form and destroys it again; returns what the
// form held in memory. With @p change the form adds a gradient that sorts
// last, so that the library has to be written.
static QMap<QString, QGradient> cycle(bool change = false)
{
    CAddBtnForm form;
    // The copy is taken before the extra gradient is added, so the result never contains "~added".
    // It also outlives the form. The tilde sorts after ASCII letters and digits, so the new entry
    // does not shift the numbers of usable entries with such names.
    const QMap<QString, QGradient> loaded = managerOf(form)->gradients();
    if (change)
        managerOf(form)->addGradient(QStringLiteral("~added"), sky());
    return loaded;
}

// Opaque white to opaque black from left to right, with spread and both modes left at their
// defaults. writesDocumentedLayout() spells out these values key by key, so a change here must be
// repeated there.
static QLinearGradient sky()
{
    QLinearGradient g(0, 0, 1, 0);
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(0, 0, 0));
    return g;
}

// Runs before every test and every data row. The order matters: the path must be shown to lie
// under the isolated root before the file is removed, otherwise a run from another directory could
// delete a real library. A failed check or a skip here also keeps the test itself from running.
void TestCAddBtnFormLibrary::init()
{
    const QString root = QString::fromLocal8Bit(qgetenv("STYLEDESK_TEST_ROOT"));
    if (root.isEmpty())
        QSKIP("needs the isolated test tree");
    // The path hangs on the working directory, two levels above it and then down into data/model.
    // cleanPath() resolves the ".." parts, without which the prefix test on the next line would
    // accept a path that climbs out of the root again.
    m_path = QDir::cleanPath(QDir::currentPath() + QStringLiteral("/../../data/model/GradModel.ini"));
    QVERIFY(m_path.startsWith(root));
    QFile::remove(m_path);
}

void TestCAddBtnFormLibrary::writesDocumentedLayout()
{
    {
        CAddBtnForm form;
        managerOf(form)->addGradient(QStringLiteral("Sky"), sky());
    }
    // Colours are the 32-bit ARGB value as an unsigned decimal: 4294967295 is 0xFFFFFFFF, opaque
    // white, and 4278190080 is 0xFF000000, opaque black. Groups and stops are both numbered from
    // 1.
    const KeyValues expected = {
        {"GradModel/1/name", "Sky"},
        {"GradModel/1/type", "0"},
        {"GradModel/1/startX", "0"},
        {"GradModel/1/startY", "0"},
        {"GradModel/1/endX", "1"},
        {"GradModel/1/endY", "0"},
        {"GradModel/1/spread", "0"},
        {"GradModel/1/coordinateMode", "0"},
        {"GradModel/1/interpolationMode", "0"},
        {"GradModel/1/1/stopReal", "0"},
        {"GradModel/1/1/stopColor", "4294967295"},
        {"GradModel/1/2/stopReal", "1"},
        {"GradModel/1/2/stopColor", "4278190080"},
    };
    // Comparing the whole map makes an additional key fail the test just as a missing one does.
    QCOMPARE(readAll(m_path), expected);
    // QSettings hides how nested keys are spelled, so the raw bytes are checked too: one section
    // header, with backslashes between group, stop and key.
    const QByteArray raw = readFile(m_path);
    QVERIFY(raw.startsWith("[GradModel]"));
    QVERIFY(raw.contains("1\\2\\stopColor=4278190080"));
}

void TestCAddBtnFormLibrary::stopColorKeepsAlphaInTopByte()
{
    {
        CAddBtnForm form;
        QLinearGradient g;
        // Half-transparent red is 0x80FF0000, or 2164195328. That is above the signed 32-bit
        // maximum of 2147483647, so a signed conversion would show up as a negative number. The
        // second stop is blue with alpha 0, 0x000000FF or 255, and shows that the colour of an
        // invisible stop is kept.
        g.setStops({{0.25, QColor(255, 0, 0, 128)}, {0.75, QColor(0, 0, 255, 0)}});
        managerOf(form)->addGradient(QStringLiteral("Half"), g);
    }
    const KeyValues values = readAll(m_path);
    QCOMPARE(values.value("GradModel/1/1/stopColor"), QStringLiteral("2164195328"));
    QCOMPARE(values.value("GradModel/1/1/stopReal"), QStringLiteral("0.25"));
    QCOMPARE(values.value("GradModel/1/2/stopColor"), QStringLiteral("255"));

    // A second form reads the numbers back, which covers the opposite conversion. Dropping the
    // alpha there would turn both stops opaque.
    const QMap<QString, QGradient> loaded = cycle();
    QCOMPARE(loaded.value("Half").stops().first().second, QColor(255, 0, 0, 128));
    QCOMPARE(loaded.value("Half").stops().last().second, QColor(0, 0, 255, 0));
}

void TestCAddBtnFormLibrary::namesStoredAsUtf8Text()
{
    const QString name = QStringLiteral("天空 渐变");
    {
        CAddBtnForm form;
        managerOf(form)->addGradient(name, sky());
    }
    // Checked on the raw bytes, because a name stored as escape sequences would also parse back
    // correctly and go unnoticed in the comparison after this one.
    QVERIFY(readFile(m_path).contains(name.toUtf8()));
    QCOMPARE(cycle().keys(), QStringList{name});
}

void TestCAddBtnFormLibrary::roundTripWrittenByLibrary()
{
    // Values such as 0.1 and 123.456 have no exact binary form, so the text in the file must carry
    // enough digits to give the same gradient again. The spreads and coordinate modes of all three
    // gradients differ from the default 0 that a lost key would fall back to.
    QLinearGradient linear(0.1, 0.2, 0.9, 0.7);
    linear.setStops({{0, Qt::red}, {0.3, QColor(1, 2, 3, 4)}, {1, Qt::blue}});
    linear.setSpread(QGradient::ReflectSpread);
    linear.setCoordinateMode(QGradient::StretchToDeviceMode);
    linear.setInterpolationMode(QGradient::ComponentInterpolation);
    QRadialGradient radial(QPointF(0.5, 0.5), 0.45, QPointF(0.25, 0.75));
    radial.setStops({{0, Qt::white}, {1, Qt::black}});
    radial.setSpread(QGradient::RepeatSpread);
    radial.setCoordinateMode(QGradient::ObjectBoundingMode);
    QConicalGradient conical(QPointF(0.3, 0.6), 123.456);
    conical.setStops({{0, Qt::green}, {0.5, Qt::yellow}, {1, Qt::green}});
    conical.setSpread(QGradient::ReflectSpread);
    conical.setCoordinateMode(QGradient::ObjectMode);
    // The map sorts by name, so the radial gradient becomes group 1, the linear one group 2 and
    // the conical one group 3. The last check of this test relies on that number.
    const QMap<QString, QGradient> original = {
        {"b linear", linear}, {"a radial", radial}, {"c conical", conical}};
    {
        CAddBtnForm form;
        for (auto it = original.cbegin(); it != original.cend(); ++it)
            managerOf(form)->addGradient(it.key(), it.value());
    }
    // Baseline for the byte comparison after the next load. The check for emptiness is needed
    // because readFile() returns the same empty array for a file that was never written.
    const QByteArray written = readFile(m_path);
    QVERIFY(!written.isEmpty());

    const QMap<QString, QGradient> loaded = cycle();
    QCOMPARE(readFile(m_path), written);
    QCOMPARE(loaded.keys(), original.keys());
    for (auto it = original.cbegin(); it != original.cend(); ++it) {
        const QGradient &back = loaded.value(it.key());
        QVERIFY2(back == it.value(), qPrintable(it.key()));
        QCOMPARE(back.coordinateMode(), it.value().coordinateMode());
        QCOMPARE(back.interpolationMode(), it.value().interpolationMode());
    }
    // conical gradients have no spread in QSS but keep it in the file
    QCOMPARE(readAll(m_path).value("GradModel/3/spread"), QStringLiteral("1"));
}

void TestCAddBtnFormLibrary::shippedLibraryRewrittenUnchanged()
{
    // the starter file is in the form the library writes, so a first start
    // leaves the user's copy byte for byte as shipped
    const QByteArray shipped =
        readFile(QStringLiteral(STYLEDESK_SOURCE_DIR "/data/model/GradModel.ini"));
    // Also catches a starter file that could not be read, since an empty array would otherwise be
    // compared with itself at the end, and one stored with CRLF line endings.
    QVERIFY(shipped.startsWith("[GradModel]\n"));
    writeFile(m_path, shipped);
    const QMap<QString, QGradient> loaded = cycle();
    QCOMPARE(loaded.keys(), (QStringList{"Glass", "Glow", "Rainbow", "Sky", "Sunset"}));
    QCOMPARE(loaded.value("Glow").type(), QGradient::RadialGradient);
    QCOMPARE(loaded.value("Rainbow").type(), QGradient::ConicalGradient);
    QCOMPARE(loaded.value("Rainbow").stops().size(), 7);
    QCOMPARE(readFile(m_path), shipped);
}

// Each row holds the keys of group 1 without the section header, which loadsEveryType() puts in
// front. The expected gradients are passed as plain QGradient, which loses nothing because the
// base class stores the geometry of all types.
void TestCAddBtnFormLibrary::loadsEveryType_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QGradient>("expected");

    QLinearGradient linear(0.25, 0.5, 0.75, 1);
    linear.setStops({{0, QColor(0, 0, 0, 0)}, {1, QColor(255, 0, 0)}});
    QTest::newRow("linear")
        << QByteArray("1\\name=L\n1\\type=0\n1\\startX=0.25\n1\\startY=0.5\n1\\endX=0.75\n"
                      "1\\endY=1\n1\\spread=0\n1\\coordinateMode=0\n1\\interpolationMode=0\n"
                      "1\\1\\stopReal=0\n1\\1\\stopColor=0\n1\\2\\stopReal=1\n"
                      "1\\2\\stopColor=4294901760\n")
        << QGradient(linear);

    // set one by one: the three-argument constructor would pull the focal
    // point into the circle
    QRadialGradient radial;
    radial.setCenter(0.5, 0.4);
    // The focal point is about 0.42 away from the centre while the radius is 0.3, so it lies
    // outside the circle. The comparison only holds if loading leaves the point where the file
    // puts it.
    radial.setFocalPoint(0.2, 0.1);
    radial.setRadius(0.3);
    radial.setStops({{0, Qt::white}, {1, Qt::black}});
    radial.setSpread(QGradient::RepeatSpread);
    radial.setCoordinateMode(QGradient::StretchToDeviceMode);
    QTest::newRow("radial")
        << QByteArray("1\\name=L\n1\\type=1\n1\\centralX=0.5\n1\\centralY=0.4\n1\\focalX=0.2\n"
                      "1\\focalY=0.1\n1\\radius=0.3\n1\\spread=2\n1\\coordinateMode=1\n"
                      "1\\interpolationMode=0\n1\\1\\stopReal=0\n1\\1\\stopColor=4294967295\n"
                      "1\\2\\stopReal=1\n1\\2\\stopColor=4278190080\n")
        << QGradient(radial);

    // The angle is stored under the key "angel". Existing files use that spelling, so changing it
    // in the reader would make their conical gradients lose the angle.
    QConicalGradient conical(QPointF(0.5, 0.5), 90);
    conical.setStops({{0, Qt::white}, {1, Qt::black}});
    QTest::newRow("conical")
        << QByteArray("1\\name=L\n1\\type=2\n1\\centralX=0.5\n1\\centralY=0.5\n1\\angel=90\n"
                      "1\\spread=0\n1\\coordinateMode=0\n1\\interpolationMode=0\n"
                      "1\\1\\stopReal=0\n1\\1\\stopColor=4294967295\n"
                      "1\\2\\stopReal=1\n1\\2\\stopColor=4278190080\n")
        << QGradient(conical);
}

void TestCAddBtnFormLibrary::loadsEveryType()
{
    QFETCH(QByteArray, group);
    QFETCH(QGradient, expected);
    writeFile(m_path, "[GradModel]\n" + group);
    const QMap<QString, QGradient> loaded = cycle();
    QCOMPARE(loaded.keys(), QStringList{"L"});
    // Compares type, geometry, spread and stops in one go. The keys are checked first because
    // value() on a missing name would hand back a default gradient.
    QVERIFY(loaded.value("L") == expected);
}

void TestCAddBtnFormLibrary::groupsRenumberedInIdOrder()
{
    // Group labels only keep entries apart; the order comes from the names. Here 2, 1, zz and
    // first turn into 2, 4, 1 and 3 after sorting alpha, beta, delta, gamma. The group "first" has
    // no geometry at all and still loads.
    writeFile(m_path, "[GradModel]\n"
                      "2\\name=beta\n2\\type=0\n2\\endX=1\n"
                      "1\\name=gamma\n1\\type=0\n1\\endX=1\n"
                      "zz\\name=alpha\nzz\\type=0\nzz\\endX=1\n"
                      "first\\name=delta\nfirst\\type=2\n");
    // The additional gradient is what forces a save; without a change the old group labels would
    // stay in the file.
    const QMap<QString, QGradient> loaded = cycle(true);
    QCOMPARE(loaded.keys(), (QStringList{"alpha", "beta", "delta", "gamma"}));
    const KeyValues saved = readAll(m_path);
    QCOMPARE(saved.value("GradModel/1/name"), QStringLiteral("alpha"));
    QCOMPARE(saved.value("GradModel/2/name"), QStringLiteral("beta"));
    QCOMPARE(saved.value("GradModel/3/name"), QStringLiteral("delta"));
    QCOMPARE(saved.value("GradModel/3/type"), QStringLiteral("2"));
    QCOMPARE(saved.value("GradModel/4/name"), QStringLiteral("gamma"));
    QSettings settings(m_path, QSettings::IniFormat);
    settings.beginGroup("GradModel");
    // "~added" takes number 5. The exact list also proves that the labels "zz" and "first" are
    // gone and were not left beside the new groups.
    QCOMPARE(settings.childGroups(), (QStringList{"1", "2", "3", "4", "5"}));
}

void TestCAddBtnFormLibrary::duplicateNamesMadeUnique()
{
    // The two entries differ in type, so the test can tell which one kept the name and which one
    // got the suffix, and that the radius moved along with the right one.
    writeFile(m_path, "[GradModel]\n"
                      "1\\name=Sky\n1\\type=0\n1\\endX=1\n"
                      "2\\name=Sky\n2\\type=1\n2\\radius=0.5\n");
    const QMap<QString, QGradient> loaded = cycle(true);
    QCOMPARE(loaded.keys(), (QStringList{"Sky", "Sky1"}));
    // childGroups() lists "1" first, so the radial one got the suffix
    QCOMPARE(loaded.value("Sky1").type(), QGradient::RadialGradient);
    const KeyValues saved = readAll(m_path);
    QCOMPARE(saved.value("GradModel/1/name"), QStringLiteral("Sky"));
    QCOMPARE(saved.value("GradModel/2/name"), QStringLiteral("Sky1"));
    QCOMPARE(saved.value("GradModel/2/radius"), QStringLiteral("0.5"));
}

void TestCAddBtnFormLibrary::unknownTypeKeptAsWritten()
{
    // The types 3 and -1 lie outside the usable 0 to 2. They must not appear as gradients, yet
    // must not be lost on a save either. The quotes around "a, b" keep QSettings from splitting
    // the value into a list at the comma.
    writeFile(m_path, "[GradModel]\n"
                      "1\\name=Odd\n1\\type=3\n1\\1\\stopReal=0.5\n1\\future=\"a, b\"\n"
                      // listed by QSettings, but not readable through it
                      "1\\unreadable//=x\n1\\type//=4\n"
                      "2\\name=Text\n2\\type=radial\n2\\endX=1\n"
                      "3\\name=NoType\n3\\endX=1\n"
                      "4\\name=Neg\n4\\type=-1\n");
    const QMap<QString, QGradient> loaded = cycle(true);
    // a type that is not a number reads as 0 (linear), like a missing one
    QCOMPARE(loaded.keys(), (QStringList{"NoType", "Text"}));
    QCOMPARE(loaded.value("NoType").type(), QGradient::LinearGradient);
    const KeyValues saved = readAll(m_path);
    QCOMPARE(saved.value("GradModel/1/name"), QStringLiteral("NoType"));
    QCOMPARE(saved.value("GradModel/2/name"), QStringLiteral("Text"));
    QCOMPARE(saved.value("GradModel/3/name"), QStringLiteral("~added"));
    // the entries this version cannot use come after, key for key as they were
    QCOMPARE(saved.value("GradModel/4/name"), QStringLiteral("Odd"));
    QCOMPARE(saved.value("GradModel/4/type"), QStringLiteral("3"));
    QCOMPARE(saved.value("GradModel/4/1/stopReal"), QStringLiteral("0.5"));
    QCOMPARE(saved.value("GradModel/4/future"), QStringLiteral("a, b"));
    QCOMPARE(saved.value("GradModel/5/name"), QStringLiteral("Neg"));
    QCOMPARE(saved.value("GradModel/5/type"), QStringLiteral("-1"));
    // Two usable entries, the added one and two unusable ones make five groups, so a sixth would
    // mean an entry was written twice.
    QVERIFY(!saved.contains("GradModel/6/name"));
    QVERIFY(!readFile(m_path).contains("unreadable"));
    // QSettings writes a slash in a key as a backslash, so a copied "type//" would appear as
    // "type" followed by two backslashes. That is what the search pattern stands for once the C++
    // escapes are resolved.
    QVERIFY(!readFile(m_path).contains("type\\\\"));
    QCOMPARE(cycle().keys(), (QStringList{"NoType", "Text", "~added"}));
}

void TestCAddBtnFormLibrary::otherSectionsKeptUntouched()
{
    const QByteArray general = "[General]\nfoo=1\n\n";
    // The note and the spaces around the equals sign would not survive a rewrite by QSettings, so
    // finding them again shows that foreign sections are carried over as raw text.
    const QByteArray other = "[Other]\n; a hand-written note\nbar\\baz = 2\n\n";
    const QByteArray notes = "[Notes]\ntext=\"keep me, please\"\n";
    writeFile(m_path, general + other
                      + "[GradModel]\n1\\name=Keep\n1\\type=0\n1\\endX=1\nloose=3\n\n" + notes);
    cycle(true);
    const QByteArray raw = readFile(m_path);
    // The sections in front must keep their bytes and their place, and the gradient section must
    // follow at once. The check after it does the same for the section behind, including the blank
    // line that separates it.
    QVERIFY2(raw.startsWith(general + other + "[GradModel]\n"), raw.constData());
    QVERIFY2(raw.endsWith("\n\n" + notes), raw.constData());
    const KeyValues saved = readAll(m_path);
    QCOMPARE(saved.value("foo"), QStringLiteral("1"));
    QCOMPARE(saved.value("Other/bar/baz"), QStringLiteral("2"));
    QCOMPARE(saved.value("Notes/text"), QStringLiteral("keep me, please"));
    // A key directly under [GradModel] belongs to no numbered entry and is dropped on a save,
    // unlike the keys in other sections.
    QVERIFY(!saved.contains("GradModel/loose"));
    QCOMPARE(saved.value("GradModel/1/name"), QStringLiteral("Keep"));
    QCOMPARE(saved.value("GradModel/2/name"), QStringLiteral("~added"));
}

void TestCAddBtnFormLibrary::unchangedLibraryKeepsItsBytes_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("shipped") << readFile(QStringLiteral(STYLEDESK_SOURCE_DIR "/data/model/GradModel.ini"));
    // Contains what a rewrite would normalise: a comment, spaces around a name, and numbers such
    // as 1.000 and 0.50.
    QTest::newRow("hand edited") << QByteArray("; my gradients\n[GradModel]\n"
                                               "1\\name = Sky \n1\\type=0\n1\\endX=1.000\n"
                                               "1\\1\\stopReal=0.50\n1\\1\\stopColor=4294901760\n");
    // Loading has to rename the second "A" in memory. That alone must not count as a change worth
    // saving.
    QTest::newRow("duplicate names") << QByteArray("[GradModel]\n1\\name=A\n2\\name=A\n");
    QTest::newRow("unknown type and other section")
        << QByteArray("[GradModel]\n1\\name=A\n1\\type=7\n\n[Notes]\nx=1\n");
    QTest::newRow("not INI at all") << QByteArray("\x01\x02 hello = [world\n");
}

// opening and closing without an edit writes nothing
void TestCAddBtnFormLibrary::unchangedLibraryKeepsItsBytes()
{
    QFETCH(QByteArray, content);
    writeFile(m_path, content);
    const QDateTime before = QFileInfo(m_path).lastModified();
    // A rewrite with identical bytes would only show in the timestamp, so enough time must pass
    // for a new one to differ. QFileInfo caches what it reads, which is why a new object is made
    // for the second look.
    QTest::qWait(20);
    cycle();
    QCOMPARE(readFile(m_path), content);
    QCOMPARE(QFileInfo(m_path).lastModified(), before);

    // nor does an edit that is undone before closing
    {
        // Memory ends up equal to the file although the manager reported changes in between.
        // Deciding by a flag set on every edit would write here.
        CAddBtnForm form;
        QtGradientManager *manager = managerOf(form);
        const QString id = manager->addGradient(QStringLiteral("Temp"), sky());
        manager->removeGradient(id);
    }
    QCOMPARE(readFile(m_path), content);
}

void TestCAddBtnFormLibrary::nearWellFormedEntriesSurvive()
{
    // stops numbered from 0 and with gaps, a zero-stop entry, a name of digits twice
    writeFile(m_path, "[GradModel]\n"
                      "1\\name=Zero\n1\\type=0\n1\\endX=1\n"
                      "1\\0\\stopReal=0.1\n1\\0\\stopColor=4294901760\n"
                      "1\\2\\stopReal=0.5\n1\\2\\stopColor=4278255360\n"
                      "1\\10\\stopReal=0.9\n1\\10\\stopColor=4278190335\n"
                      "2\\name=Empty\n2\\type=1\n2\\radius=0.5\n"
                      "3\\name=2024\n3\\type=2\n"
                      "4\\name=2024\n4\\type=2\n4\\angel=90\n");
    const QMap<QString, QGradient> loaded = cycle(true);
    QCOMPARE(loaded.keys(), (QStringList{"2024", "20241", "Empty", "Zero"}));
    const QGradientStops stops = {{0.1, QColor(255, 0, 0)}, {0.5, QColor(0, 255, 0)},
                                  {0.9, QColor(0, 0, 255)}};
    QCOMPARE(loaded.value("Zero").stops(), stops);
    const QGradient conical = loaded.value("20241");
    // angle() exists only in QConicalGradient while value() returns the base class, hence the
    // cast. It is meaningful only for a gradient whose type is conical.
    QCOMPARE(static_cast<const QConicalGradient *>(&conical)->angle(), 90.0);

    const KeyValues saved = readAll(m_path);
    QCOMPARE(saved.value("GradModel/1/name"), QStringLiteral("2024"));
    QCOMPARE(saved.value("GradModel/2/name"), QStringLiteral("20241"));
    QCOMPARE(saved.value("GradModel/3/name"), QStringLiteral("Empty"));
    // no stops stay no stops, not QGradient's default black to white
    QVERIFY(!saved.contains("GradModel/3/1/stopReal"));
    QCOMPARE(saved.value("GradModel/4/name"), QStringLiteral("Zero"));
    QCOMPARE(saved.value("GradModel/4/1/stopReal"), QStringLiteral("0.1"));
    // Saving closes the gaps: stops 0, 2 and 10 become 1, 2 and 3.
    QCOMPARE(saved.value("GradModel/4/3/stopReal"), QStringLiteral("0.9"));
    QCOMPARE(cycle().value("Zero").stops(), stops);
}

void TestCAddBtnFormLibrary::missingFileReadsEmptyAndIsCreated()
{
    QVERIFY(!QFile::exists(m_path));
    {
        CAddBtnForm form;
        QVERIFY(managerOf(form)->gradients().isEmpty());
        managerOf(form)->addGradient(QStringLiteral("New"), sky());
    }
    QVERIFY(QFile::exists(m_path));
    QCOMPARE(readAll(m_path).value("GradModel/1/name"), QStringLiteral("New"));
}

void TestCAddBtnFormLibrary::removingAllGradientsEmptiesFile()
{
    writeFile(m_path, "[GradModel]\n1\\name=A\n1\\type=0\n2\\name=B\n2\\type=1\n");
    {
        CAddBtnForm form;
        QCOMPARE(managerOf(form)->gradients().size(), 2);
        managerOf(form)->clear();
    }
    // The comparison goes through the parser, so only keys matter; a bare section header would
    // still count as empty.
    QCOMPARE(readAll(m_path), KeyValues());
}

void TestCAddBtnFormLibrary::handEditedKeysDoNotChangeStopCount_data()
{
    QTest::addColumn<QByteArray>("group");
    QTest::addColumn<QGradientStops>("stops");
    // Eight of the nine fixed keys; interpolationMode is left out so that each row can add it or
    // not. The rows guard against working out the number of stops from the number of keys. With
    // nine fixed keys, two additional ones and two stops there are 15 keys, and (15 - 9) / 2 would
    // give three stops instead of two.
    const QByteArray fixed = "1\\name=G\n1\\type=0\n1\\startX=0\n1\\startY=0\n1\\endX=1\n"
                             "1\\endY=0\n1\\spread=0\n1\\coordinateMode=0\n";
    const QByteArray twoStops = "1\\1\\stopReal=0.2\n1\\1\\stopColor=4294901760\n"
                                "1\\2\\stopReal=0.8\n1\\2\\stopColor=4278190335\n";
    const QGradientStops expected = {{0.2, QColor(255, 0, 0)}, {0.8, QColor(0, 0, 255)}};

    QTest::newRow("complete") << fixed + "1\\interpolationMode=0\n" + twoStops << expected;
    QTest::newRow("missing fixed key")
        << fixed + twoStops << expected;
    QTest::newRow("one extra key")
        << fixed + "1\\interpolationMode=0\n1\\comment=hand made\n" + twoStops << expected;
    QTest::newRow("two extra keys")
        << fixed + "1\\interpolationMode=0\n1\\radius=3\n1\\angel=4\n" + twoStops << expected;
    QTest::newRow("extra key inside a stop")
        << fixed + "1\\interpolationMode=0\n1\\1\\note=x\n1\\1\\width=2\n" + twoStops << expected;
    // fromRgba() is needed for the expected value because the QColor constructor taking a QRgb
    // ignores alpha and would give opaque black.
    QTest::newRow("stop without colour is transparent black")
        << fixed + "1\\interpolationMode=0\n1\\1\\stopReal=0.5\n"
        << QGradientStops{{0.5, QColor::fromRgba(0)}};
    // A stop without a usable position is left out entirely, whereas geometry that is not finite
    // is read as zero, as nonFiniteGeometryReadsAsZero() shows.
    QTest::newRow("stop at nan position dropped")
        << fixed + "1\\interpolationMode=0\n" + twoStops
               + "1\\3\\stopReal=nan\n1\\3\\stopColor=4278190080\n"
        << expected;
    QTest::newRow("stops after a gap are read")
        << fixed + "1\\interpolationMode=0\n" + twoStops
               + "1\\4\\stopReal=1\n1\\4\\stopColor=4278190080\n"
        << (QGradientStops(expected) << QGradientStop(1, QColor(0, 0, 0)));
    QTest::newRow("stops numbered from 0")
        << fixed + "1\\0\\stopReal=0.2\n1\\0\\stopColor=4294901760\n"
                   "1\\1\\stopReal=0.8\n1\\1\\stopColor=4278190335\n"
        << expected;
    QTest::newRow("stops in numeric, not text, order")
        << fixed + "1\\10\\stopReal=0.8\n1\\10\\stopColor=4278190335\n"
                   "1\\9\\stopReal=0.2\n1\\9\\stopColor=4294901760\n"
        << expected;
}

void TestCAddBtnFormLibrary::handEditedKeysDoNotChangeStopCount()
{
    QFETCH(QByteArray, group);
    QFETCH(QGradientStops, stops);
    writeFile(m_path, "[GradModel]\n" + group);
    const QMap<QString, QGradient> loaded = cycle(true);
    QCOMPARE(loaded.keys(), QStringList{"G"});
    QCOMPARE(loaded.value("G").stops(), stops);
    // and the save writes the same stops, not the damage
    const KeyValues saved = readAll(m_path);
    // Saved stops are numbered from 1 without gaps, so the number equal to the stop count must
    // exist and the one after it must not. For the row with stops 1, 2 and 4 this means keys up to
    // 3. Every row needs at least one stop, since first() requires a list that is not empty.
    QCOMPARE(saved.value("GradModel/1/1/stopReal").toDouble(), stops.first().first);
    QVERIFY(saved.contains(QStringLiteral("GradModel/1/%1/stopReal").arg(stops.size())));
    QVERIFY(!saved.contains(QStringLiteral("GradModel/1/%1/stopReal").arg(stops.size() + 1)));
}

void TestCAddBtnFormLibrary::outOfRangeModesFallBackToDefaults()
{
    // G has a value outside the range for each mode, once negative. H uses the highest valid value
    // of each, 2, 3 and 1, so a range check that stops one too early fails as well.
    writeFile(m_path, "[GradModel]\n1\\name=G\n1\\type=0\n1\\endX=1\n"
                      "1\\spread=99\n1\\coordinateMode=-4\n1\\interpolationMode=7\n"
                      "2\\name=H\n2\\type=0\n2\\endX=1\n"
                      "2\\spread=2\n2\\coordinateMode=3\n2\\interpolationMode=1\n");
    const QMap<QString, QGradient> loaded = cycle();
    QCOMPARE(loaded.value("G").spread(), QGradient::PadSpread);
    QCOMPARE(loaded.value("G").coordinateMode(), QGradient::LogicalMode);
    QCOMPARE(loaded.value("G").interpolationMode(), QGradient::ColorInterpolation);
    QCOMPARE(loaded.value("H").spread(), QGradient::RepeatSpread);
    QCOMPARE(loaded.value("H").coordinateMode(), QGradient::ObjectMode);
    QCOMPARE(loaded.value("H").interpolationMode(), QGradient::ComponentInterpolation);
}

void TestCAddBtnFormLibrary::garbageFileDoesNotCrash()
{
    QByteArray junk;
    // 7919 is odd, so the low byte runs through all 256 values in every 256 steps, 16 times in
    // total. The junk is the same on each run, which makes a failure repeatable.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 7919) & 0xff));
    // A proper entry follows the junk to show that reading goes on. After it come an empty key, a
    // key made of backslashes and a section header that is never closed.
    junk += "\n[GradModel]\n1\\name=Ok\n1\\type=0\n1\\endX=1\n=\n\\\\\\=\n[\n";
    writeFile(m_path, junk);
    const QMap<QString, QGradient> loaded = cycle();
    QVERIFY(loaded.contains("Ok"));
    // what was understood is written back and reads the same
    QCOMPARE(cycle().keys(), loaded.keys());
}

// Each row gives the type and one damaged value, plus the key that must hold 0 after the save.
// Together they cover start and end, radius, focal point, angle and centre.
void TestCAddBtnFormLibrary::nonFiniteGeometryReadsAsZero_data()
{
    QTest::addColumn<QByteArray>("entry");
    QTest::addColumn<QString>("key");

    QTest::newRow("linear end inf") << QByteArray("type=0\n1\\endX=inf") << "endX";
    QTest::newRow("linear start nan") << QByteArray("type=0\n1\\startY=nan") << "startY";
    QTest::newRow("radial radius nan") << QByteArray("type=1\n1\\radius=nan") << "radius";
    QTest::newRow("radial focal -inf") << QByteArray("type=1\n1\\focalX=-inf") << "focalX";
    QTest::newRow("conical angle inf") << QByteArray("type=2\n1\\angel=inf") << "angel";
    QTest::newRow("conical centre nan") << QByteArray("type=2\n1\\centralY=nan") << "centralY";
}

// "nan" and "inf" are numbers to QVariant, but no painter can draw them
void TestCAddBtnFormLibrary::nonFiniteGeometryReadsAsZero()
{
    QFETCH(QByteArray, entry);
    QFETCH(QString, key);

    // The entry is spliced in after a "1\" prefix, so its first line needs none while its second
    // brings its own. The single stop lets the test see that stops survive beside damaged
    // geometry.
    writeFile(m_path, "[GradModel]\n1\\name=Odd\n1\\" + entry
                      + "\n1\\1\\stopReal=0\n1\\1\\stopColor=4294901760\n");
    {
        CAddBtnForm form;
        // cycle() is not used because the gradient is also drawn while the form is alive. The
        // addition forces the save, and "Odd" sorts before "~added", so it stays group 1 for the
        // check of the file.
        managerOf(form)->addGradient(QStringLiteral("~added"), sky());
        const QGradient gradient = managerOf(form)->gradients().value("Odd");
        // value() returns a default gradient of type NoGradient for a missing name, so this shows
        // that the entry was loaded and not skipped.
        QVERIFY(gradient.type() != QGradient::NoGradient);
        QCOMPARE(gradient.stops().size(), 1);
        QVERIFY(!QtGradientUtils::gradientPixmap(gradient, QSize(64, 40), true).isNull());
    }
    QSettings written(m_path, QSettings::IniFormat);
    written.beginGroup("GradModel/1");
    QCOMPARE(written.value(key).toDouble(), 0.0);
}

void TestCAddBtnFormLibrary::unreadableFileIsNotReplaced()
{
    const QByteArray content = "[GradModel]\n1\\name=Mine\n1\\type=0\n1\\endX=1\n";
    writeFile(m_path, content);
    // Writable but not readable: a save could succeed, so the content survives only if the form
    // does not treat an unreadable file as an empty library to be written out.
    QVERIFY(QFile::setPermissions(m_path, QFile::WriteOwner));
    // Permission bits do not stop root from reading, in which case the situation under test cannot
    // be set up.
    if (::geteuid() == 0 || QFile(m_path).open(QIODevice::ReadOnly))
        QSKIP("the file stays readable for this user (root)");
    cycle();
    // Reading must be allowed again before the comparison, as readFile() would otherwise return an
    // empty array.
    QVERIFY(QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner));
    QCOMPARE(readFile(m_path), content);
}

// Supplies main() with the application object and runs the slots. The moc file has to be included
// after it because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCAddBtnFormLibrary)
#include "tst_caddbtnform_library.moc"
