// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest/QtTest>

#include "qtgradientmanager.h"

namespace {

// The x2 value and the end colour set the gradients apart: two calls that differ in either compare
// unequal, so a test can tell which entry the manager holds under an id.
QGradient linear(qreal x2, const QColor &end = Qt::black)
{
    QLinearGradient g(0, 0, x2, 0);
    g.setStops(QGradientStops() << QGradientStop(0, Qt::white) << QGradientStop(1, end));
    return g;
}

// Adds one gradient per id, with x2 at 0.1 for the first, about 0.2 for the second and so on, so
// entries can't be mistaken for one another. Each id must still be free when its turn comes:
// {"Red", "Red"} would store the second as "Red1" and trip the assertion, which is checked in
// debug builds only.
void fill(QtGradientManager *manager, const QStringList &ids)
{
    qreal x = 0.1;
    for (const QString &id : ids) {
        const QString used = manager->addGradient(id, linear(x));
        Q_ASSERT(used == id);
        Q_UNUSED(used);
        x += 0.1;
    }
}

} // namespace

// Each test builds its own manager, so no ids or suffix counters carry over between tests or data
// rows. Handlers connected to the signals read the map during emission, which pins down whether a
// signal comes before or after the change it reports.
class tst_QtGradientManager : public QObject
{
    Q_OBJECT

private slots:
    void uniqueId_data();
    void uniqueId();
    void addGradientStoresUnderUniqueId_data();
    void addGradientStoresUnderUniqueId();
    void renameGradient_data();
    void renameGradient();
    void changeGradient();
    void removeGradient();
    void clearRemovesOneByOneInIdOrder();
    void manyCopiesOfOneNameGetDistinctSuffixes();
    void slotsAndSignalsByName();
};

void tst_QtGradientManager::uniqueId_data()
{
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free id kept") << QStringList() << "Gradient" << "Gradient";
    QTest::newRow("free id keeps its digits") << QStringList{"Grad"} << "Grad12" << "Grad12";
    QTest::newRow("taken id gets suffix 1") << QStringList{"Gradient"} << "Gradient" << "Gradient1";
    QTest::newRow("next free suffix") << QStringList{"Gradient", "Gradient1"} << "Gradient" << "Gradient2";
    // "Grad12" is taken, so its trailing digits go; the base "Grad" is free and is returned
    // without a number.
    QTest::newRow("trailing digits stripped, bare base first") << QStringList{"Grad12"} << "Grad12" << "Grad";
    // The base "Grad" is taken too, so numbers are tried from 1: "Grad1" is held and "Grad2" is
    // the first free one.
    QTest::newRow("base taken, count from 1") << QStringList{"Grad12", "Grad", "Grad1"} << "Grad12" << "Grad2";
    // The 9 is cut off rather than increased. "G" and "G1" to "G9" are held, so the count reaches
    // 10.
    QTest::newRow("suffix without leading zeros")
            << QStringList{"G", "G1", "G2", "G3", "G4", "G5", "G6", "G7", "G8", "G9"} << "G9" << "G10";
    // Only the run of digits at the end goes, so the 1 in the middle survives.
    QTest::newRow("digits inside the id stay") << QStringList{"a1b2"} << "a1b2" << "a1b";
    // the empty id is one the chooser cannot pick: never hand it out
    QTest::newRow("digits only keep their digits") << QStringList{"2024"} << "2024" << "20241";
    // With nothing but digits there is no base left to strip down to, so the whole of "2024"
    // serves as the base and the suffix is appended to it.
    QTest::newRow("digits only, next suffix") << QStringList{"2024", "20241"} << "2024" << "20242";
    QTest::newRow("empty id gets a number") << QStringList() << "" << "1";
    QTest::newRow("empty id, number taken") << QStringList{"1"} << "" << "2";
    // Digits here means Unicode digits, not just 0 to 9: the two escapes are Arabic-Indic three
    // and four, and both are removed.
    QTest::newRow("arabic-indic digits stripped")
            << QStringList{QString::fromUtf8("渐变\u0663\u0664")} << QString::fromUtf8("渐变\u0663\u0664")
            << QString::fromUtf8("渐变");
    // The suffix that is added is a plain ASCII digit, even where the digit removed was a
    // fullwidth one.
    QTest::newRow("fullwidth digits stripped")
            << QStringList{QString::fromUtf8("彩虹\uFF17"), QString::fromUtf8("彩虹")}
            << QString::fromUtf8("彩虹\uFF17") << QString::fromUtf8("彩虹1");
    QTest::newRow("case-sensitive ids") << QStringList{"grad"} << "Grad" << "Grad";
}

void tst_QtGradientManager::uniqueId()
{
    QFETCH(QStringList, library);
    QFETCH(QString, id);
    QFETCH(QString, expected);

    QtGradientManager manager(nullptr);
    fill(&manager, library);
    const QString result = manager.uniqueId(id);
    QCOMPARE(result, expected);
    // Checked apart from the expected text, so a row whose expected id is itself taken fails as
    // well.
    QVERIFY(!manager.gradients().contains(result));
}

void tst_QtGradientManager::addGradientStoresUnderUniqueId_data()
{
    QTest::addColumn<QStringList>("library");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    QTest::newRow("free") << QStringList{"Other"} << "Gradient" << "Gradient";
    QTest::newRow("taken") << QStringList{"Gradient", "Gradient1"} << "Gradient" << "Gradient2";
    QTest::newRow("digits stripped") << QStringList{"Grad12"} << "Grad12" << "Grad";
    // Stripping "7" would leave nothing, so it stays as the base and gets suffix 1, giving "71".
    QTest::newRow("digits only never become the empty id") << QStringList{"7"} << "7" << "71";
    QTest::newRow("empty id") << QStringList{"Other"} << "" << "1";
}

void tst_QtGradientManager::addGradientStoresUnderUniqueId()
{
    QFETCH(QStringList, library);
    QFETCH(QString, id);
    QFETCH(QString, expected);

    QtGradientManager manager(nullptr);
    fill(&manager, library);
    const QMap<QString, QGradient> before = manager.gradients();
    // The red end colour sets it apart from the gradients made by fill(), which end in black.
    const QGradient gradient = linear(0.9, Qt::red);

    QSignalSpy added(&manager, &QtGradientManager::gradientAdded);
    bool storedWhenEmitted = false;
    // The handler runs inside addGradient(), and it must find the new entry already in the map.
    // The rename, change and remove signals work the other way round and come before the map
    // changes.
    connect(&manager, &QtGradientManager::gradientAdded, this,
            [&](const QString &usedId, const QGradient &g) {
        storedWhenEmitted = manager.gradients().value(usedId) == g && manager.gradients().size() == before.size() + 1;
    });

    QCOMPARE(manager.addGradient(id, gradient), expected);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).toString(), expected);
    QCOMPARE(added.at(0).at(1).value<QGradient>(), gradient);
    QVERIFY(storedWhenEmitted);

    // Taking the new entry out of a copy must leave exactly the earlier map, which shows that
    // adding under a taken id overwrites nothing.
    QMap<QString, QGradient> after = manager.gradients();
    QCOMPARE(after.take(expected), gradient);
    QCOMPARE(after, before);
}

void tst_QtGradientManager::renameGradient_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("newId");
    QTest::addColumn<QString>("usedId"); // empty: nothing happens
    QTest::addColumn<QStringList>("idsAfter");

    // library: "Blue", "Red", "Red1"
    QTest::newRow("to a free id") << "Blue" << "Sky" << "Sky" << QStringList{"Red", "Red1", "Sky"};
    // "Red" and "Red1" are both held, so "Blue" ends up as "Red2" and no entry is replaced.
    QTest::newRow("to an id held by another") << "Blue" << "Red" << "Red2" << QStringList{"Red", "Red1", "Red2"};
    QTest::newRow("to its own id") << "Red" << "Red" << "" << QStringList{"Blue", "Red", "Red1"};
    QTest::newRow("unknown id") << "Green" << "Lime" << "" << QStringList{"Blue", "Red", "Red1"};
    // "Red1" still counts as taken while its new id is chosen, so the result is "Red2" and not
    // "Red1" again.
    QTest::newRow("suffixed to its base") << "Red1" << "Red" << "Red2" << QStringList{"Blue", "Red", "Red2"};
}

void tst_QtGradientManager::renameGradient()
{
    QFETCH(QString, id);
    QFETCH(QString, newId);
    QFETCH(QString, usedId);
    QFETCH(QStringList, idsAfter);

    QtGradientManager manager(nullptr);
    fill(&manager, {"Blue", "Red", "Red1"});
    const QMap<QString, QGradient> before = manager.gradients();

    QSignalSpy renamed(&manager, &QtGradientManager::gradientRenamed);
    QMap<QString, QGradient> seen;
    connect(&manager, &QtGradientManager::gradientRenamed, this,
            [&](const QString &, const QString &) { seen = manager.gradients(); });

    manager.renameGradient(id, newId);

    // QMap returns its keys in ascending order, so the idsAfter lists have to be written sorted.
    QCOMPARE(manager.gradients().keys(), idsAfter);
    if (usedId.isEmpty()) {
        QCOMPARE(renamed.count(), 0);
        QCOMPARE(manager.gradients(), before);
        return;
    }
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(renamed.at(0).at(0).toString(), id);
    QCOMPARE(renamed.at(0).at(1).toString(), usedId);
    QCOMPARE(seen, before); // emitted before the map changed
    // The gradient moves along with its id and isn't altered.
    QCOMPARE(manager.gradients().value(usedId), before.value(id));
}

void tst_QtGradientManager::changeGradient()
{
    QtGradientManager manager(nullptr);
    fill(&manager, {"A", "B"});
    const QGradient oldA = manager.gradients().value("A");
    const QGradient newA = linear(0.77, Qt::green);

    QSignalSpy changed(&manager, &QtGradientManager::gradientChanged);
    // A placeholder that differs from both stored gradients, so the later comparison with oldA
    // fails if the handler doesn't run.
    QGradient storedWhenEmitted = linear(0);
    connect(&manager, &QtGradientManager::gradientChanged, this,
            [&](const QString &id, const QGradient &) { storedWhenEmitted = manager.gradients().value(id); });

    // fill() gave "A", the first id, x2 = 0.1, so this call changes nothing and must stay silent.
    // The next one must not create an entry for an unknown id.
    manager.changeGradient("A", linear(0.1)); // equal to the stored one
    manager.changeGradient("Missing", newA);
    QCOMPARE(changed.count(), 0);
    QVERIFY(!manager.gradients().contains("Missing"));

    manager.changeGradient("A", newA);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("A"));
    QCOMPARE(changed.at(0).at(1).value<QGradient>(), newA);
    // The handler still read the old gradient, so a receiver can compare the old value in the map
    // with the new one in the signal.
    QCOMPARE(storedWhenEmitted, oldA);
    QCOMPARE(manager.gradients().value("A"), newA);
    QCOMPARE(manager.gradients().size(), 2);
}

void tst_QtGradientManager::removeGradient()
{
    QtGradientManager manager(nullptr);
    fill(&manager, {"A", "B"});
    const QGradient b = manager.gradients().value("B");

    QSignalSpy removed(&manager, &QtGradientManager::gradientRemoved);
    QGradient readable = linear(0);
    bool present = false;
    // Receivers can still look up the gradient being removed. Were it gone already, value() would
    // return a default gradient and the comparison with b would fail.
    connect(&manager, &QtGradientManager::gradientRemoved, this, [&](const QString &id) {
        present = manager.gradients().contains(id);
        readable = manager.gradients().value(id);
    });

    manager.removeGradient("C");
    QCOMPARE(removed.count(), 0);

    manager.removeGradient("B");
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.at(0).at(0).toString(), QStringLiteral("B"));
    QVERIFY(present);
    QCOMPARE(readable, b);
    QCOMPARE(manager.gradients().keys(), QStringList{"A"});

    // A second removal is treated like an unknown id: the count stays at 1.
    manager.removeGradient("B");
    QCOMPARE(removed.count(), 1);
}

void tst_QtGradientManager::clearRemovesOneByOneInIdOrder()
{
    QtGradientManager manager(nullptr);
    // Added out of order on purpose. QString compares by character code, so the capital "C" sorts
    // before "a" and "b".
    fill(&manager, {"b", "C", "a"});
    QStringList log;
    connect(&manager, &QtGradientManager::gradientRemoved, this, [&](const QString &id) {
        // The size is read during the signal, when the entry is still present, hence 3, 2, 1 and
        // not 2, 1, 0.
        log << QStringLiteral("%1 of %2").arg(id).arg(manager.gradients().size());
    });
    manager.clear();
    QCOMPARE(log, (QStringList{"C of 3", "a of 2", "b of 1"}));
    QVERIFY(manager.gradients().isEmpty());

    log.clear();
    manager.clear();
    QVERIFY(log.isEmpty());
}

// the suffix counter goes on where it stopped instead of counting from 1 per copy
void tst_QtGradientManager::manyCopiesOfOneNameGetDistinctSuffixes()
{
    QtGradientManager manager(nullptr);
    // The first copy keeps the bare name and the other 299 take suffixes 1 to 299.
    QStringList ids;
    for (int i = 0; i < 300; ++i)
        ids << manager.addGradient(QStringLiteral("Sky"), linear(0.5));
    QCOMPARE(ids.first(), QStringLiteral("Sky"));
    QCOMPARE(ids.at(1), QStringLiteral("Sky1"));
    QCOMPARE(ids.last(), QStringLiteral("Sky299"));
    QCOMPARE(manager.gradients().size(), 300);

    // a suffix taken by hand is skipped, and a freed one is not handed out twice
    manager.addGradient(QStringLiteral("Sky300"), linear(0.2));
    // Frees a low suffix. A search from 1 would hand out "Sky5" again, whereas the counter stands
    // at 300, finds that taken and gives 301.
    manager.removeGradient(QStringLiteral("Sky5"));
    QCOMPARE(manager.addGradient(QStringLiteral("Sky"), linear(0.3)), QStringLiteral("Sky301"));
    // digits-only names: the same counter, never an empty id
    QCOMPARE(manager.addGradient(QStringLiteral("42"), linear(0.4)), QStringLiteral("42"));
    QCOMPARE(manager.addGradient(QStringLiteral("42"), linear(0.4)), QStringLiteral("421"));
    QCOMPARE(manager.addGradient(QStringLiteral("42"), linear(0.4)), QStringLiteral("422"));
    QVERIFY(!manager.gradients().contains(QString()));
}

void tst_QtGradientManager::slotsAndSignalsByName()
{
    QtGradientManager manager(nullptr);
    const QMetaObject *mo = manager.metaObject();
    QCOMPARE(mo->className(), "QtGradientManager");

    QStringList methods;
    // Starting at methodOffset() leaves out what QObject declares. The list compared below
    // therefore fixes the signals and slots of this class, their order and their normalised
    // signatures.
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods << QString::fromLatin1(mo->method(i).methodSignature());
    QCOMPARE(methods, (QStringList{"gradientAdded(QString,QGradient)",
                                   "gradientRenamed(QString,QString)",
                                   "gradientChanged(QString,QGradient)",
                                   "gradientRemoved(QString)",
                                   "addGradient(QString,QGradient)",
                                   "renameGradient(QString,QString)",
                                   "changeGradient(QString,QGradient)",
                                   "removeGradient(QString)",
                                   "clear()"}));

    // the library file code and the list drive the manager by signature strings
    QSignalSpy added(&manager, SIGNAL(gradientAdded(QString,QGradient)));
    QString used;
    // invokeMethod() returns false if the name, the arguments or the return type don't match.
    // Manager and test share a thread, so the call is direct and used is filled in on return.
    QVERIFY(QMetaObject::invokeMethod(&manager, "addGradient", Q_RETURN_ARG(QString, used),
                                      Q_ARG(QString, QStringLiteral("Sunset")),
                                      Q_ARG(QGradient, linear(0.5))));
    QCOMPARE(used, QStringLiteral("Sunset"));
    QCOMPARE(added.count(), 1);
    QVERIFY(QMetaObject::invokeMethod(&manager, "renameGradient",
                                      Q_ARG(QString, QStringLiteral("Sunset")),
                                      Q_ARG(QString, QStringLiteral("Dawn"))));
    QCOMPARE(manager.gradients().keys(), QStringList{"Dawn"});
}

// The generated main() runs the private slots. The moc output is included below because a class
// with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_QtGradientManager)
#include "tst_qtgradientmanager.moc"
