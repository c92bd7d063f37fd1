// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "addbtnform_fixture.h"

#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QtTest>

// The colour and font dialogs start from the declaration under the caret.
class tst_SnippetDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the slot with the _data suffix first, then calls the slot of the same name once
    // for each row it added.
    void colorDialogStartsFromTheValue_data();
    void colorDialogStartsFromTheValue();
    void fontDialogStartsFromTheValue_data();
    void fontDialogStartsFromTheValue();
};

void tst_SnippetDialogs::colorDialogStartsFromTheValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("start"); // invalid: the dialog's own default

    // The bar in each text marks the caret. Here it stands inside the call, yet the dialog must
    // start from the whole value, rgb(1, 2, 3).
    QTest::newRow("rgb value") << "QLabel{\n    color: rgb(1, 2, |3);\n}" << QColor(1, 2, 3);
    QTest::newRow("caret in the property") << "QLabel{\n    back|ground-color: #102030;\n}" << QColor(0x10, 0x20, 0x30);
    QTest::newRow("after the semicolon") << "QLabel{\n    color: red;|\n}" << QColor(Qt::red);
    QTest::newRow("rgba keeps its alpha") << "QLabel{\n    color: rgba(9, 8, 7, 100|);\n}" << QColor(9, 8, 7, 100);
    QTest::newRow("border with a colour") << "QLabel{\n    border: 1px so|lid blue;\n}" << QColor(Qt::blue);
    QTest::newRow("no colour in the value") << "QLabel{\n    margin: 2|px;\n}" << QColor();
    QTest::newRow("between declarations") << "QLabel{\n    color: red;\n    |\n}" << QColor();
    QTest::newRow("outside every rule") << "QLabel{\n    color: red;\n}\n|" << QColor();
}

void tst_SnippetDialogs::colorDialogStartsFromTheValue()
{
    QFETCH(QString, text);
    QFETCH(QColor, start);
    QColor expected = start;
    // The default is read from a fresh dialog, so these rows hold whatever colour Qt starts with.
    if (!expected.isValid())
        expected = QColorDialog().currentColor();

    ToolBarFixture f;
    f.setText(text);
    bool answered = false;
    QColor seen;
    // The answer is set up before trigger(), because a modal dialog holds that call until it is
    // closed.
    answerModal<QColorDialog>(
        [&](QColorDialog *d) {
            seen = d->currentColor();
            d->reject();
        },
        &answered);
    f.entry(QStringLiteral("添加颜色"), QStringLiteral("颜色"))->trigger();
    QVERIFY(answered);
    // rgba() packs all four channels into one number, so alpha counts too: QColor(9, 8, 7, 100)
    // gives 0x64090807.
    QCOMPARE(seen.rgba(), expected.rgba());
}

void tst_SnippetDialogs::fontDialogStartsFromTheValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family"); // empty: as the dialog's default
    QTest::addColumn<int>("pointSize");  // -1: as the dialog's default
    QTest::addColumn<bool>("bold");

    QTest::newRow("family") << "QLabel{\n    font-family: DejaVu S|erif;\n}" << "DejaVu Serif" << -1 << false;
    QTest::newRow("size") << "QLabel{\n    font-size: 1|7pt;\n}" << "" << 17 << false;
    QTest::newRow("weight") << "QLabel{\n    font-weight: b|old;\n}" << "" << -1 << true;
    QTest::newRow("shorthand") << "QLabel{\n    font: bold 13pt \"DejaVu Serif\"|;\n}" << "DejaVu Serif" << 13 << true;
    QTest::newRow("not a font declaration") << "QLabel{\n    color: r|ed;\n}" << "" << -1 << false;
}

void tst_SnippetDialogs::fontDialogStartsFromTheValue()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    // Qt would put another family in place of a missing one, and the comparison would then fail
    // whatever the caret did.
    if (!family.isEmpty() && !QFontDatabase().families().contains(family))
        QSKIP("the font is not installed");

    const QFont byDefault = QFontDialog().currentFont();
    // Only the weight row has no family but asks for bold. The dialog can then show bold only if
    // its default family has such a style.
    if (family.isEmpty() && bold && !QFontDatabase().styles(byDefault.family()).contains(QStringLiteral("Bold")))
        QSKIP("the dialog's default family has no bold style to show");
    ToolBarFixture f;
    f.setText(text);
    bool answered = false;
    QFont seen;
    answerModal<QFontDialog>(
        [&](QFontDialog *d) {
            seen = d->currentFont();
            d->reject();
        },
        &answered);
    f.tool(QStringLiteral("添加字体"))->trigger();
    QVERIFY(answered);
    // A row names just what its declaration sets, and the rest falls back to the default: the size
    // row expects 17 points in the default family.
    QCOMPARE(seen.family(), family.isEmpty() ? byDefault.family() : family);
    QCOMPARE(seen.pointSize(), pointSize < 0 ? byDefault.pointSize() : pointSize);
    // There is no fallback here, so a row with false also relies on the default font not being
    // bold.
    QCOMPARE(seen.bold(), bold);
}

QTEST_MAIN(tst_SnippetDialogs)
#include "tst_snippetdialogs.moc"
