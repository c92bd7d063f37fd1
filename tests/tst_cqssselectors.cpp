// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qss/CQssSelectors.h"

#include <QtTest>

// Checks two text operations on the selectors of a style sheet. forceFocus() rewrites selectors so
// that rules for focused widgets apply without the focus, and typeSelectors() collects the class
// names that selectors mention. For both, the rows make sure that comments, strings and
// declarations are not mistaken for selectors.
class tst_CQssSelectors : public QObject
{
    Q_OBJECT

private slots:
    void forceFocus_data();
    void forceFocus();
    void typeSelectors_data();
    void typeSelectors();
};

void tst_CQssSelectors::forceFocus_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("forced");

    QTest::newRow("no focus rule unchanged") << "QLabel:hover{color:red;}" << "QLabel:hover{color:red;}";
    // The selector is kept and a copy with ":!focus" is added to its list, so one of the two
    // matches whether the widget has the focus or not. The copy is followed by a space before the
    // brace.
    QTest::newRow("focus rule also matches unfocused")
        << "QLineEdit:focus{color:red;}" << "QLineEdit:focus, QLineEdit:!focus {color:red;}";
    // Other states are carried into the copy, so the rule still waits for the hover; "QLabel" is
    // not doubled.
    QTest::newRow("only the focus selector of a list")
        << "QLabel, QLineEdit:focus:hover {x:1}" << "QLabel, QLineEdit:focus:hover , QLineEdit:!focus:hover {x:1}";
    // Adding ":focus" to ":!focus" asks for both at once, which no widget fulfils, so the rule is
    // switched off without being removed.
    QTest::newRow("not-focused never matches") << "QLineEdit:!focus{x:1}" << "QLineEdit:!focus:focus{x:1}";
    QTest::newRow("comments, strings and declarations untouched")
        << "/* a:focus{} */ QLabel[text=\":focus\"]{qproperty-x: focus;}"
        << "/* a:focus{} */ QLabel[text=\":focus\"]{qproperty-x: focus;}";
    QTest::newRow("a sub-control named focus is no state") << "QX::focus{}" << "QX::focus{}";
    // The brace that opens the rule is enough; a sheet still being typed is rewritten as well.
    QTest::newRow("unclosed rule") << "QLineEdit:focus{color:red" << "QLineEdit:focus, QLineEdit:!focus {color:red";
}

void tst_CQssSelectors::forceFocus()
{
    QFETCH(QString, text);
    QFETCH(QString, forced);
    QCOMPARE(CQssSelectors::forceFocus(text), forced);
}

void tst_CQssSelectors::typeSelectors_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty") << QString() << QStringList();
    // The second "QMainWindow" is left out and the first one decides the order.
    QTest::newRow("in order, each once")
        << "QMainWindow{} QPushButton:hover{} QMainWindow::separator{}" << QStringList{ "QMainWindow", "QPushButton" };
    QTest::newRow("descendants, children and lists")
        << "QWidget QLineEdit, QComboBox > QAbstractItemView {}"
        << QStringList{ "QWidget", "QLineEdit", "QComboBox", "QAbstractItemView" };
    // "Big" is an attribute's value and "name" an id, so neither counts, while the class behind
    // the dot in ".QLabel" does.
    QTest::newRow("ids, states, sub-controls and attributes are no types")
        << "#name{} QSlider::handle:!pressed{} *[kind=Big]{} .QLabel{}" << QStringList{ "QSlider", "QLabel" };
    QTest::newRow("declarations and comments name no selectors")
        << "/* QCheckBox{} */ QFrame{ qproperty-text: QLabel; } color:red;" << QStringList{ "QFrame" };
}

void tst_CQssSelectors::typeSelectors()
{
    QFETCH(QString, text);
    QFETCH(QStringList, names);
    QCOMPARE(CQssSelectors::typeSelectors(text), names);
}

QTEST_MAIN(tst_CQssSelectors)
#include "tst_cqssselectors.moc"
