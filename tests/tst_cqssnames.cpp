// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssNames.h"

#include <QtTest>

// Checks the tables of names known to style sheets and the two ways they are used: exact lookup by
// kind, and the search for the closest known name to a misspelled one. The lookup rows put each
// name to all four questions, so a name that slips into a wrong table fails as well as one that is
// not found. A separate test keeps the tables themselves sorted, free of duplicates and of a known
// size.
class tst_CQssNames : public QObject
{
    Q_OBJECT

private slots:
    void lookups_data();
    void lookups();
    void nearest_data();
    void nearest();
    void tablesAreSortedAndUnique();
};

void tst_CQssNames::lookups_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("property");
    QTest::addColumn<bool>("pseudoState");
    QTest::addColumn<bool>("subControl");
    QTest::addColumn<bool>("color");

    QTest::newRow("property") << "background-color" << true << false << false << false;
    // Lookups ignore case, for properties here and for colours with "DarkSlateGray" below.
    QTest::newRow("property in capitals") << "Background-Color" << true << false << false << false;
    QTest::newRow("style hint") << "titlebar-close-icon" << true << false << false << false;
    QTest::newRow("vendor property") << "-qt-background-role" << true << false << false << false;
    QTest::newRow("any qproperty") << "qproperty-myOwnThing" << true << false << false << false;
    // The prefix has to be followed by a name: "qproperty-myOwnThing" is a property without being
    // in a table, the bare prefix is not.
    QTest::newRow("qproperty- alone names nothing") << "qproperty-" << false << false << false << false;
    QTest::newRow("misspelled") << "colr" << false << false << false << false;
    QTest::newRow("pseudo-state") << "hover" << false << true << false << false;
    // The kinds are not exclusive, so one name may answer yes to several questions.
    QTest::newRow("pseudo-state and sub-control") << "first" << false << true << true << false;
    QTest::newRow("sub-control") << "drop-down" << false << false << true << false;
    QTest::newRow("colour") << "DarkSlateGray" << false << false << false << true;
    QTest::newRow("both property and colour") << "color" << true << false << false << false;
}

void tst_CQssNames::lookups()
{
    QFETCH(QString, name);
    QFETCH(bool, property);
    QFETCH(bool, pseudoState);
    QFETCH(bool, subControl);
    QFETCH(bool, color);
    QCOMPARE(CQssNames::isProperty(name), property);
    QCOMPARE(CQssNames::isPseudoState(name), pseudoState);
    QCOMPARE(CQssNames::isSubControl(name), subControl);
    QCOMPARE(CQssNames::isColorName(name), color);
}

void tst_CQssNames::nearest_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one letter missing") << "hovr" << "hover";
    QTest::newRow("swapped letters") << "hoevr" << "hover";
    QTest::newRow("two edits in a long name") << "drop-dwn" << "drop-down";
    QTest::newRow("short names allow one edit only") << "hv" << "";
    QTest::newRow("far away") << "banana" << "";
}

// An empty expectation stands for no suggestion. QString compares null and empty as equal, so
// nearest() may return either.
void tst_CQssNames::nearest()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(CQssNames::nearest(name, CQssNames::pseudoStates() + CQssNames::subControls()), expected);
}

void tst_CQssNames::tablesAreSortedAndUnique()
{
    // Holds the addresses of the lists, which works because the accessors return references; no
    // table is copied.
    for (const QStringList* list : { &CQssNames::properties(), &CQssNames::styleHints(),
                                     &CQssNames::pseudoStates(), &CQssNames::subControls() }) {
        QVERIFY(!list->isEmpty());
        // Comparing neighbours with a strict "less than" proves both order and uniqueness, since
        // an equal pair fails too. The order is that of QString, by character code, so capitals
        // would sort before small letters.
        for (int i = 1; i < list->size(); ++i)
            QVERIFY2(list->at(i - 1) < list->at(i), qPrintable(list->at(i)));
    }
    // Adding or removing a name means changing the count here too; this catches an entry dropped
    // by accident, which the order check would not notice.
    QCOMPARE(CQssNames::properties().size(), 109);
    QCOMPARE(CQssNames::styleHints().size(), 89);
    QCOMPARE(CQssNames::pseudoStates().size(), 44);
    QCOMPARE(CQssNames::subControls().size(), 46);
}

// These tests work on strings alone, so a core application is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_CQssNames)
#include "tst_cqssnames.moc"
