// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Run by connectguard/check.sh, not as a test of its own: every row of
// brokenConnectionFails must FAIL through the connection guard although the
// function itself asserts nothing false, and the working connection must pass.
#include <QButtonGroup>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

// Shows that the guard fails a test on a broken string-based connection and leaves a working one
// alone. One function connects, emits and checks what arrived; the data-driven one makes a single
// faulty call per row, picked by the breakage column. Such a call only warns and returns false, so
// the failure has to come from the message handler while connect() or disconnect() is still
// running.
class tst_BrokenConnection : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    void ping(int value);

public Q_SLOTS:
    void pong(int value) { m_last = value; }
    void pongText(const QString& text) { m_text = text; }

private Q_SLOTS:
    void workingConnectionPasses();
    void brokenConnectionFails_data();
    void brokenConnectionFails();

private:
    int m_last = 0;
    QString m_text;
};

void tst_BrokenConnection::workingConnectionPasses()
{
    QVERIFY(connect(this, SIGNAL(ping(int)), this, SLOT(pong(int))));
    QButtonGroup group;
    auto* button = new QPushButton;
    group.addButton(button, 7);
    QSignalSpy clicked(&group, &QButtonGroup::idClicked);
    button->click();
    // Sender and receiver share a thread, so pong() runs inside this call and m_last is 5 before
    // the comparison.
    Q_EMIT ping(5);
    QCOMPARE(m_last, 5);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 7);
    // A QButtonGroup does not own its buttons and this one has no parent, so it is deleted by
    // hand.
    delete button;
}

enum Breakage { NoSuchSignal, NoSuchSlot, IncompatibleArguments, ParenthesesExpected, NullReceiver,
                DisconnectNoSuchSignal };

void tst_BrokenConnection::brokenConnectionFails_data()
{
    QTest::addColumn<int>("breakage");
    QTest::newRow("no such signal") << int(NoSuchSignal);
    QTest::newRow("no such slot") << int(NoSuchSlot);
    QTest::newRow("incompatible arguments") << int(IncompatibleArguments);
    QTest::newRow("parentheses expected") << int(ParenthesesExpected);
    QTest::newRow("null receiver") << int(NullReceiver);
    QTest::newRow("disconnect no such signal") << int(DisconnectNoSuchSignal);
}

void tst_BrokenConnection::brokenConnectionFails()
{
    QFETCH(int, breakage);
    bool made = false;
    switch (breakage) {
    case NoSuchSignal:
        made = connect(this, SIGNAL(missing(int)), this, SLOT(pong(int)));
        break;
    case NoSuchSlot:
        made = connect(this, SIGNAL(ping(int)), this, SLOT(missing(int)));
        break;
    case IncompatibleArguments:
        // String connections do no conversion from int to QString, so the argument lists do not
        // match and Qt refuses.
        made = connect(this, SIGNAL(ping(int)), this, SLOT(pongText(QString)));
        break;
    case ParenthesesExpected:
        // The digits are what SIGNAL() and SLOT() prepend, so the first string still counts as a
        // signal and only its missing parentheses are at fault.
        made = connect(this, "2ping", this, "1pong(int)");
        break;
    case NullReceiver:
        made = connect(this, SIGNAL(ping(int)), nullptr, SLOT(pong(int)));
        break;
    case DisconnectNoSuchSignal:
        made = disconnect(this, SIGNAL(missing(int)), this, SLOT(pong(int)));
        break;
    }
    // nothing here is false: only the guard can fail this row
    QVERIFY(!made);
}

QTEST_MAIN(tst_BrokenConnection)
#include "tst_brokenconnection.moc"
