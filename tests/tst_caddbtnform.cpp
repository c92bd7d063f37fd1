// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "addbtnform_fixture.h"

#include "CStyleDesk.h"

#include <QFontDialog>
#include <QGridLayout>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

// Checks the form with the "add" tools on three levels: alone, on a tool bar fixture with an
// editor, and inside the editor dialog. Tools and menus are looked up by their texts, and the
// expected entries are kept in menu order in shared lists. The class filter tests pass a class
// name to slot_recvWidgetType() and compare which menu entries are still visible. Clicks that open
// a menu or dialog block until it closes, so the code that answers them is set up before the
// click.
class ClassAnnouncer : public QObject
{
    Q_OBJECT
signals:
    // The string-based connect() in classFilterStartsAfreshOnEveryCall() finds this by name and
    // argument type, so renaming it breaks the test at run time, not at build time.
    void sigObjNames(const QString &name);
};

// Where a test has a _data slot, Qt Test runs it once for each row of that table, and the tests
// create a new form or dialog each time, so no filter carries over between rows.
class TestCAddBtnForm : public QObject
{
    Q_OBJECT

private slots:
    void formGeometry();
    void toolsInOrder();
    void menuEntries_data();
    void menuEntries();
    void everyEntryVisibleBeforeAnyClass();
    void clickOpensMenu_data();
    void clickOpensMenu();
    void clickOnFontToolOpensFontDialog();
    void popupIgnoresForeignSender();
    void classFilter_data();
    void classFilter();
    void classFilterStartsAfreshOnEveryCall();
    void imageAndBorderMenusNeverFiltered();
    void placedByEditorDialog_data();
    void placedByEditorDialog();
};

// In tool bar order. The tests also look tools and menus up by these texts, so a changed wording
// breaks the look-up as well as the order check.
static const QStringList kTools = {
    QStringLiteral("添加图片"), QStringLiteral("添加边框"), QStringLiteral("添加渐变"),
    QStringLiteral("添加颜色"), QStringLiteral("添加字体"), QStringLiteral("添加状态"),
};

// The classFilter() rows name entries by their position here, 0 to 10, for the colour and the
// gradient menu alike. A new entry in the middle shifts the numbers of all entries after it, and
// the rows have to follow.
static const QStringList kColorTexts = {
    QStringLiteral("颜色"),       QStringLiteral("背景颜色"),   QStringLiteral("间隔背景颜色"),
    QStringLiteral("边框颜色"),   QStringLiteral("上边框颜色"), QStringLiteral("右边框颜色"),
    QStringLiteral("下边框颜色"), QStringLiteral("左边框颜色"), QStringLiteral("网格颜色"),
    QStringLiteral("选中颜色"),   QStringLiteral("选中背景颜色"),
};

// Menu order, which is not quite alphabetical: "next-selected" comes after "open". Sorting the
// list would break the comparisons.
static const QStringList kStates = {
    "active", "adjoins-item", "alternate", "bottom", "checked", "closable",
    "closed", "default", "disabled", "editable", "edit-focus", "enabled",
    "exclusive", "first", "flat", "floatable", "focus", "has-children",
    "has-siblings", "horizontal", "hover", "indeterminate", "last", "left",
    "maximized", "middle", "minimized", "movable", "no-frame", "non-exclusive",
    "off", "on", "only-one", "open", "next-selected", "pressed",
    "previous-selected", "read-only", "right", "selected", "top", "unchecked",
    "vertical", "window",
};

// QAction::isVisible() is the action's own flag and does not depend on the menu being open, so
// filtered menus can be read while closed. The menu pointer must not be null.
static QStringList visibleTexts(QMenu *menu)
{
    QStringList texts;
    const QList<QAction *> entries = menu->actions();
    for (QAction *entry : entries) {
        if (entry->isVisible())
            texts << entry->text();
    }
    return texts;
}

// Indices must lie within 0 to 10, as at() does not accept others. The result keeps the order of
// the indices, so rows list them ascending to match the menu.
static QStringList colorTexts(const QList<int> &indices)
{
    QStringList texts;
    for (int i : indices)
        texts << kColorTexts.at(i);
    return texts;
}

// states in menu order, so that rows can list them in any order
static QStringList inMenuOrder(const QStringList &states)
{
    // Walks the menu's list rather than the argument, so a state given twice comes out once and a
    // name the menu does not know disappears without notice. {"hover", "active", "hover"} becomes
    // active, hover.
    QStringList ordered;
    for (const QString &s : kStates) {
        if (states.contains(s))
            ordered << s;
    }
    return ordered;
}

void TestCAddBtnForm::formGeometry()
{
    CAddBtnForm form;
    QCOMPARE(form.objectName(), QStringLiteral("AddBtnForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    // Equal limits pin the height, while the width remains free to follow the layout.
    QCOMPARE(form.minimumHeight(), 30);
    QCOMPARE(form.maximumHeight(), 30);
    QCOMPARE(form.size(), QSize(472, 30));
    auto *toolWidget = form.findChild<QWidget *>(QStringLiteral("m_toolWidget"));
    QVERIFY(toolWidget);
    auto *toolBar = form.findChild<QToolBar *>();
    QVERIFY(toolBar);
    // findChild() searches all levels, so the direct parent needs a check of its own.
    QCOMPARE(toolBar->parentWidget(), toolWidget);
    QCOMPARE(toolBar->minimumWidth(), 470);
    auto *grid = qobject_cast<QGridLayout *>(form.layout());
    QVERIFY(grid);
    QCOMPARE(grid->spacing(), 0);
    // A default QMargins is zero on all four sides.
    QCOMPARE(grid->contentsMargins(), QMargins());
}

void TestCAddBtnForm::toolsInOrder()
{
    ToolBarFixture f;
    const QList<QAction *> actions = f.toolBar()->actions();
    QStringList texts;
    for (QAction *a : actions) {
        texts << a->text();
        QVERIFY(a->icon().isNull());
        QVERIFY(a->shortcut().isEmpty());
        // The form, not the tool bar, has to own the actions; the menus are held to the same
        // below.
        QCOMPARE(a->parent(), f.form);
    }
    QCOMPARE(texts, kTools);
    // The font tool is the exception among the six: it opens a dialog, so it has no menu.
    QVERIFY(!f.menu(QStringLiteral("添加字体")));
    for (const QString &tool : kTools) {
        if (tool == QStringLiteral("添加字体"))
            continue;
        QVERIFY2(f.menu(tool), qPrintable(tool));
        QCOMPARE(f.menu(tool)->parent(), f.form);
    }
}

void TestCAddBtnForm::menuEntries_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("image") << QStringLiteral("添加图片")
                           << QStringList{QStringLiteral("背景图片"), QStringLiteral("边框图片"),
                                          QStringLiteral("图片")};
    // The positions matter to placedByEditorDialog() too, which triggers entry 3 counted from 0,
    // 实线边框, and expects a solid border.
    QTest::newRow("border") << QStringLiteral("添加边框")
                            << QStringList{QStringLiteral("无边框"), QStringLiteral("点状边框"),
                                           QStringLiteral("虚线边框"), QStringLiteral("实线边框"),
                                           QStringLiteral("双线边框"), QStringLiteral("边框圆角"),
                                           QStringLiteral("左上边框圆角"),
                                           QStringLiteral("右上边框圆角"),
                                           QStringLiteral("左下边框圆角"),
                                           QStringLiteral("右下边框圆角")};
    // Gradients and colours offer the same entries until a class is announced; classFilter() shows
    // where they part.
    QTest::newRow("gradient") << QStringLiteral("添加渐变") << kColorTexts;
    QTest::newRow("colour") << QStringLiteral("添加颜色") << kColorTexts;
    QTest::newRow("state") << QStringLiteral("添加状态") << kStates;
}

void TestCAddBtnForm::menuEntries()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, entries);
    ToolBarFixture f;
    QMenu *menu = f.menu(tool);
    QVERIFY(menu);
    QStringList texts;
    // Reads all actions, hidden ones included, unlike visibleTexts(). A separator would show up as
    // an extra text and fail the comparison.
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions) {
        texts << a->text();
        QVERIFY(a->shortcut().isEmpty());
    }
    QCOMPARE(texts, entries);
}

// The starting state: nothing is hidden until slot_recvWidgetType() is called. A call with an
// unknown class does the opposite and hides every entry in these three menus.
void TestCAddBtnForm::everyEntryVisibleBeforeAnyClass()
{
    ToolBarFixture f;
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加渐变"))), kColorTexts);
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加颜色"))), kColorTexts);
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加状态"))), kStates);
}

void TestCAddBtnForm::clickOpensMenu_data()
{
    QTest::addColumn<QString>("tool");
    for (const QString &tool : kTools) {
        // The font tool has no popup to wait for; the next test covers it.
        if (tool != QStringLiteral("添加字体"))
            QTest::newRow(qPrintable(tool)) << tool;
    }
}

void TestCAddBtnForm::clickOpensMenu()
{
    QFETCH(QString, tool);
    ToolBarFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    // The tool bar creates a button for each plain action, and a real click has to go to that
    // button.
    auto *button = qobject_cast<QToolButton *>(f.toolBar()->widgetForAction(f.tool(tool)));
    QVERIFY(button);

    QPointer<QWidget> popup;
    // Has to be queued before the click, which does not return while the menu is open. The timer
    // fires inside the menu's event loop, notes the popup and closes it; without the close the
    // test would hang.
    QTimer::singleShot(0, [&popup]() {
        popup = QApplication::activePopupWidget();
        if (popup)
            popup->close();
    });
    // the menu's own event loop runs inside the click
    QTest::mouseClick(button, Qt::LeftButton);
    // Compared after the click, so it proves that this tool's own menu came up. If none did, popup
    // is null and the comparison fails.
    QCOMPARE(popup.data(), static_cast<QWidget *>(f.menu(tool)));
}

void TestCAddBtnForm::clickOnFontToolOpensFontDialog()
{
    ToolBarFixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    auto *button = qobject_cast<QToolButton *>(
        f.toolBar()->widgetForAction(f.tool(QStringLiteral("添加字体"))));
    QVERIFY(button);
    bool answered = false;
    // Set up ahead of the click, because the modal dialog holds the click until it is answered.
    // The flag tells a dialog that was rejected from one that never appeared.
    answerModal<QFontDialog>([](QFontDialog *d) { d->reject(); }, &answered);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(answered);
    // A rejected font dialog must leave the editor as empty as it was.
    QCOMPARE(f.edit->toPlainText(), QString());
}

void TestCAddBtnForm::popupIgnoresForeignSender()
{
    // an action that is not on the tool bar, and a direct call without a sender
    ToolBarFixture f;
    QAction stray;
    // Connected by signature, so a wrong slot name shows only at run time as a false result; hence
    // the check.
    QVERIFY(connect(&stray, SIGNAL(triggered(bool)), f.form, SLOT(slot_popupMenu())));
    stray.trigger();
    // Within one thread this is a direct call, so sender() is null in the slot. The result only
    // says that the slot was found and called.
    QVERIFY(QMetaObject::invokeMethod(f.form, "slot_popupMenu"));
    QVERIFY(!QApplication::activePopupWidget());
}

void TestCAddBtnForm::classFilter_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QList<int>>("colors");
    QTest::addColumn<QList<int>>("gradients");
    QTest::addColumn<QStringList>("states");

    // Positions in kColorTexts. The plain set leaves out 2, 8, 9 and 10, and the selection set
    // adds 9 and 10 to it. The variants called dropped lack 0, 颜色, and are used for gradient menus
    // only.
    const QList<int> plain = {0, 1, 3, 4, 5, 6, 7};
    const QList<int> plainDropped = {1, 3, 4, 5, 6, 7};
    const QList<int> selection = {0, 1, 3, 4, 5, 6, 7, 9, 10};
    const QList<int> selectionDropped = {1, 3, 4, 5, 6, 7, 9, 10};
    // The state lists may be in any order, as classFilter() sorts them into menu order before it
    // compares.
    const QStringList pushStates = {"active", "checked", "default", "disabled", "enabled",
                                    "flat",   "focus",   "hover",   "pressed"};
    const QStringList checkStates = {"active", "checked",       "disabled", "enabled",
                                     "focus",  "hover",         "indeterminate", "off",
                                     "pressed", "unchecked"};
    const QStringList spinStates = {"active",     "adjoins-item", "disabled", "editable",
                                    "edit-focus", "enabled",      "focus",    "hover",
                                    "no-frame",   "on",           "pressed",  "read-only"};
    const QStringList widgetStates = {"active", "disabled", "enabled", "focus", "hover"};
    const QStringList tabBarStates = {"active", "disabled", "enabled", "first",
                                      "focus",  "last",     "hover",   "next-selected",
                                      "pressed", "previous-selected", "selected"};
    const QStringList menuStates = {"active", "adjoins-item", "disabled", "default",
                                    "enabled", "hover",       "pressed",  "selected"};
    const QStringList menuBarStates = {"active", "disabled", "enabled",
                                       "hover",  "pressed",  "selected"};
    const QStringList scrollStates = {"horizontal", "vertical"};

    // Buttons keep entry 0 in both menus, so colours and gradients are expected to be equal.
    QTest::newRow("QPushButton") << "QPushButton" << plain << plain << pushStates;
    QTest::newRow("QCommandLinkButton") << "QCommandLinkButton" << plain << plain << pushStates;
    QTest::newRow("QToolButton")
        << "QToolButton" << plain << plain
        << QStringList{"active", "checked", "disabled", "enabled", "focus", "hover", "pressed"};
    QTest::newRow("QRadioButton") << "QRadioButton" << plain << plain << checkStates;
    QTest::newRow("QCheckBox") << "QCheckBox" << plain << plain << checkStates;
    QTest::newRow("QComboBox")
        << "QComboBox" << selection << selectionDropped
        << QStringList{"active", "adjoins-item", "checked", "disabled", "editable", "edit-focus",
                       "enabled", "focus", "hover", "on", "pressed", "read-only"};
    QTest::newRow("QToolBox") << "QToolBox" << plain << plain
                              << QStringList{"active", "disabled", "enabled", "first", "focus",
                                             "hover", "last", "next-selected", "pressed",
                                             "previous-selected", "selected"};
    // The colour menu matches that of the buttons, but the gradient menu loses entry 0, 颜色.
    QTest::newRow("QLabel") << "QLabel" << plain << plainDropped << widgetStates;
    QTest::newRow("QFrame") << "QFrame" << plain << plainDropped << widgetStates;
    QTest::newRow("QWidget") << "QWidget" << plain << plainDropped << widgetStates;
    QTest::newRow("QLineEdit") << "QLineEdit" << selection << selectionDropped
                               << QStringList{"active", "disabled", "editable", "edit-focus",
                                              "enabled", "focus", "hover", "no-frame",
                                              "read-only"};
    QTest::newRow("QSpinBox") << "QSpinBox" << selection << selectionDropped << spinStates;
    // The same expectations as for QSpinBox, although that name is not contained in
    // "QDoubleSpinBox": the Q is followed by Double.
    QTest::newRow("QDoubleSpinBox only row 8")
        << "QDoubleSpinBox" << selection << selectionDropped << spinStates;
    QTest::newRow("QDateEdit") << "QDateEdit" << selection << selectionDropped << spinStates;
    QTest::newRow("QTimeEdit") << "QTimeEdit" << selection << selectionDropped << spinStates;
    QTest::newRow("QDateTimeEdit only row 8")
        << "QDateTimeEdit" << selection << selectionDropped << spinStates;
    // Entry 1, 背景颜色, is missing from both menus here, and no state applies, so the state menu is
    // left without a visible entry.
    QTest::newRow("QProgressBar shows 3 to 7 as gradients")
        << "QProgressBar" << QList<int>{0, 3, 4, 5, 6, 7} << QList<int>{3, 4, 5, 6, 7}
        << QStringList();
    // Only the background colour and the two orientations remain for scroll bars and sliders.
    QTest::newRow("QScrollBar") << "QScrollBar" << QList<int>{1} << QList<int>{1} << scrollStates;
    QTest::newRow("QSlider") << "QSlider" << QList<int>{1} << QList<int>{1} << scrollStates;
    // The item views add entry 2, 间隔背景颜色, and QTableWidget below also entry 8, 网格颜色. None of them
    // shows the selection entries 9 and 10.
    QTest::newRow("QListWidget not row 6")
        << "QListWidget" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 2, 3, 4, 5, 6, 7}
        << QStringList{"active", "alternate", "checked", "disabled", "editable", "edit-focus",
                       "enabled", "focus", "hover", "selected", "unchecked"};
    QTest::newRow("QTreeWidget not row 6")
        << "QTreeWidget" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << QList<int>{1, 2, 3, 4, 5, 6, 7}
        << QStringList{"active", "adjoins-item", "checked", "closed", "disabled", "editable",
                       "edit-focus", "enabled", "focus", "has-siblings", "has-children", "hover",
                       "open", "selected", "unchecked"};
    QTest::newRow("QTableWidget not row 6")
        << "QTableWidget" << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}
        << QList<int>{1, 2, 3, 4, 5, 6, 7, 8}
        << QStringList{"active", "checked", "disabled", "editable", "edit-focus", "enabled",
                       "focus", "hover", "selected", "unchecked"};
    QTest::newRow("QHeaderView")
        << "QHeaderView" << plain << plain
        << QStringList{"active", "checked", "disabled", "enabled", "first", "last", "hover",
                       "unchecked", "next-selected", "pressed", "previous-selected",
                       "horizontal", "vertical"};
    QTest::newRow("QTextEdit") << "QTextEdit" << selection << selectionDropped
                               << QStringList{"active", "disabled", "editable", "edit-focus",
                                              "enabled", "focus", "hover"};
    QTest::newRow("QPlainTextEdit only row 16")
        << "QPlainTextEdit" << selection << selectionDropped
        << QStringList{"active", "disabled", "editable", "edit-focus", "enabled", "focus",
                       "hover"};
    QTest::newRow("QTabBar") << "QTabBar" << plain << plain << tabBarStates;
    // The states equal those of QWidget, but the gradients still hold entry 0, which the QWidget
    // row loses. That difference shows the QWidget filter was not applied to a name that merely
    // ends in Widget.
    QTest::newRow("QTabWidget not row 6") << "QTabWidget" << plain << plain << widgetStates;
    QTest::newRow("QMenu") << "QMenu" << plain << plainDropped << menuStates;
    // The text contains "QMenu" as well, so the states of both classes are expected together.
    // Names found in both lists, such as "active", are merged by inMenuOrder(). Entry 0 stays in
    // the gradients, though QMenu alone loses it.
    QTest::newRow("QMenuBar applies rows 19 and 20, gradient keeps colour")
        << "QMenuBar" << plain << plain << (menuStates + menuBarStates);
    // Two classes in one text add up. Each brings an entry 0 to the gradients and QLabel's rule
    // takes one away, so one is left and the result is the plain set, not the dropped one.
    QTest::newRow("QPushButton,QLabel drops only the first of two colour entries")
        << "QPushButton,QLabel" << plain << plain << (pushStates + widgetStates);
    // A name the filter does not know hides everything instead of lifting the filter.
    QTest::newRow("QDialogButtonBox applies no row")
        << "QDialogButtonBox" << QList<int>() << QList<int>() << QStringList();
    // Class names are matched with case significant.
    QTest::newRow("lower case applies no row")
        << "qpushbutton" << QList<int>() << QList<int>() << QStringList();
    QTest::newRow("empty text applies no row") << "" << QList<int>() << QList<int>()
                                               << QStringList();
}

void TestCAddBtnForm::classFilter()
{
    QFETCH(QString, type);
    QFETCH(QList<int>, colors);
    QFETCH(QList<int>, gradients);
    QFETCH(QStringList, states);

    // a misspelt state would silently drop out of the expected list
    for (const QString &state : qAsConst(states))
        QVERIFY2(kStates.contains(state), qPrintable(state));

    // A new fixture for each row, so every class is applied to menus that start out complete.
    ToolBarFixture f;
    f.form->slot_recvWidgetType(type);
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加颜色"))), colorTexts(colors));
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加渐变"))), colorTexts(gradients));
    // Brings the row's states into menu order, since the comparison is sensitive to order.
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加状态"))), inMenuOrder(states));
}

void TestCAddBtnForm::classFilterStartsAfreshOnEveryCall()
{
    ToolBarFixture f;
    // reached by signature, as the editor dialog connects it
    ClassAnnouncer announcer;
    QVERIFY(connect(&announcer, SIGNAL(sigObjNames(QString)), f.form,
                    SLOT(slot_recvWidgetType(QString))));
    // The wide set comes first, the narrow one second. If anything of QTableWidget's entries 0 to
    // 8 survived, the colour menu would show more than entry 1.
    emit announcer.sigObjNames(QStringLiteral("QTableWidget"));
    emit announcer.sigObjNames(QStringLiteral("QSlider"));
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加颜色"))), QStringList{kColorTexts.at(1)});
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加渐变"))), QStringList{kColorTexts.at(1)});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加状态"))),
             (QStringList{"horizontal", "vertical"}));
}

void TestCAddBtnForm::imageAndBorderMenusNeverFiltered()
{
    ToolBarFixture f;
    // This class empties the three filtered menus, so it is the strictest case for the two that
    // must stay whole at 3 and 10 entries.
    f.form->slot_recvWidgetType(QStringLiteral("QDialogButtonBox"));
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加图片"))).size(), 3);
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加边框"))).size(), 10);
    f.form->slot_recvWidgetType(QStringLiteral("QScrollBar"));
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加图片"))).size(), 3);
    QCOMPARE(visibleTexts(f.menu(QStringLiteral("添加边框"))).size(), 10);
}

void TestCAddBtnForm::placedByEditorDialog_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("states");
    // Compared as they stand, without inMenuOrder(), so the states in these rows have to be in
    // menu order already.
    QTest::newRow("77 QLabel") << 77
                               << QStringList{"active", "disabled", "enabled", "focus", "hover"};
    QTest::newRow("80 QScrollBar") << 80 << QStringList{"horizontal", "vertical"};
    // An announced class that no filter row knows empties the menu, while code 85 below announces
    // none and leaves the menu full. The two rows keep these cases apart.
    QTest::newRow("81 QDialogButtonBox hides everything") << 81 << QStringList();
    QTest::newRow("85 no class announced: all visible") << 85 << kStates;
}

void TestCAddBtnForm::placedByEditorDialog()
{
    QFETCH(int, code);
    QFETCH(QStringList, states);
    // The dialog announces the class itself while it is being built; the test never calls the
    // filter slot.
    CStyleDesk desk(nullptr, code, QString());
    auto *strip = desk.findChild<QWidget *>(QStringLiteral("m_btnWidget"));
    QVERIFY(strip);
    // Counting the forms makes sure the dialog creates one and not a second, hidden copy.
    const QList<CAddBtnForm *> forms = desk.findChildren<CAddBtnForm *>();
    QCOMPARE(forms.size(), 1);
    CAddBtnForm *form = forms.first();
    QCOMPARE(form->parentWidget(), strip);
    // Being a child of the strip does not place the form. It must also be in the strip's layout,
    // where indexOf() returns -1 for a widget it does not manage.
    QVERIFY(strip->layout() && strip->layout()->indexOf(form) != -1);

    QToolBar *toolBar = form->findChild<QToolBar *>();
    // Stays null if no tool carries the text, and the check after the loop then stops the test
    // before the pointer is used.
    QMenu *stateMenu = nullptr;
    const QList<QAction *> tools = toolBar->actions();
    for (QAction *tool : tools) {
        if (tool->text() == QStringLiteral("添加状态"))
            stateMenu = tool->menu();
    }
    QVERIFY(stateMenu);
    QCOMPARE(visibleTexts(stateMenu), states);

    // the border entry writes into the dialog's own editor
    auto *edit = desk.findChild<QPlainTextEdit *>(QStringLiteral("m_plainTextEdit"));
    QVERIFY(edit);
    // trigger() runs the entry without opening the menu, so nothing blocks here. The dialog was
    // given no style text, so the border line found in the editor has to come from this entry.
    for (QAction *tool : tools) {
        if (tool->text() == QStringLiteral("添加边框"))
            tool->menu()->actions().at(3)->trigger();
    }
    QVERIFY(edit->toPlainText().contains(QStringLiteral("border: 2px solid;")));
}

// Both classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them for their signals and slots to link.
QTEST_MAIN(TestCAddBtnForm)
#include "tst_caddbtnform.moc"
