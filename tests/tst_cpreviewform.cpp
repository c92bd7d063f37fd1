// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>
#include <QtWidgets>

#include <algorithm>

#include "CPreviewForm.h"
#include "CQssTextEdit.h"
#include "CStyleDesk.h"

// Checks that class names given as text become sample widgets in the preview form's frame, and
// that a style sheet then colours them. Most checks read the samples back in layout order and
// compare class names or properties; those about painting grab a widget into an image and count
// pixels of one exact colour. The dialog tests build the whole dialog from a type number and a
// style, then find its form and editor among the child objects. Since the preview may follow the
// editor late, they poll for the style sheet to catch up. This string is the text expected on the
// items, headers and menu action of the samples.
static const QString kNewItem = QString::fromUtf8("新建项目");

class tst_CPreviewForm : public QObject
{
    Q_OBJECT

private:
    // The slot is called by name, so renaming it or changing its parameter shows up only at run
    // time, as a false return. Form and caller share a thread, so the call is direct and the
    // samples exist on return. QVERIFY leaves just this helper; the calling test goes on after a
    // failure.
    static void newWidget(CPreviewForm *form, const QString &text)
    {
        QVERIFY(QMetaObject::invokeMethod(form, "slot_newWidget", Q_ARG(QString, text)));
    }
    // Returns the widgets in layout order, which is the order on screen. A layout item without a
    // widget gives a null entry, and a form without the frame or its layout gives an empty list.
    static QList<QWidget *> samples(CPreviewForm *form)
    {
        QList<QWidget *> result;
        auto *frame = form->findChild<QFrame *>(QStringLiteral("frame"));
        if (!frame || !frame->layout())
            return result;
        for (int i = 0; i < frame->layout()->count(); ++i)
            result << frame->layout()->itemAt(i)->widget();
        return result;
    }
    static QStringList sampleClasses(CPreviewForm *form)
    {
        QStringList names;
        const QList<QWidget *> widgets = samples(form);
        // className() names the actual class, not a base, so a QTimeEdit is not taken for the
        // QDateTimeEdit it derives from. A null entry gets a name of its own and so fails the
        // comparison instead of vanishing.
        for (QWidget *w : widgets)
            names << QString::fromLatin1(w ? w->metaObject()->className() : "<no widget>");
        return names;
    }
    // Only exact matches count. Blended pixels at the edges of smoothed text are left out, so
    // tests ask for more than none, or more than half, rather than a fixed number.
    static int countColour(const QImage &image, const QColor &colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y) == colour)
                    ++n;
        return n;
    }

private slots:
    void form();
    void samplesPerClass_data();
    void samplesPerClass();
    void sampleContents();
    void toolButtons();
    void itemViews();
    void secondCallReplacesSamples();
    void styleSheetColoursSamples();
    void styleSetBeforeSamplesApplies();
    void screenshot();
    void dialogBuildsSamplesForItsClass_data();
    void dialogBuildsSamplesForItsClass();
    void dialogPreviewRestylesAsYouType();
    void dialogPreviewTakesLoadedStyle();
    void dialogScreenshots();
};

void tst_CPreviewForm::form()
{
    CPreviewForm form(nullptr);
    QCOMPARE(form.objectName(), QStringLiteral("PreviewForm"));
    QCOMPARE(form.windowTitle(), QStringLiteral("Form"));
    QCOMPARE(form.contextMenuPolicy(), Qt::CustomContextMenu);
    auto *frame = form.findChild<QFrame *>(QStringLiteral("frame"));
    QVERIFY(frame);
    QCOMPARE(frame->frameShape(), QFrame::StyledPanel);
    QCOMPARE(frame->frameShadow(), QFrame::Plain);
    QVERIFY(qobject_cast<QVBoxLayout *>(frame->layout()));
    // The frame stays empty until slot_newWidget runs for the first time.
    QCOMPARE(frame->layout()->count(), 0);

    // the slots are the only methods the class adds to its meta-object
    const QMetaObject *mo = form.metaObject();
    // Starting at methodOffset() leaves out what QWidget and QObject bring along. A signal, slot
    // or invokable method added to the form has to be added to the expected list too.
    QList<QByteArray> methods;
    for (int i = mo->methodOffset(); i < mo->methodCount(); ++i)
        methods << mo->method(i).methodSignature();
    // Sorting makes the check independent of the order of declaration.
    std::sort(methods.begin(), methods.end());
    QCOMPARE(methods, (QList<QByteArray>{"slot_newWidget(QString)", "slot_restyleNow()", "slot_scheduleRestyle()"}));
}

void tst_CPreviewForm::samplesPerClass_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("classes");

    const QStringList w{QStringLiteral("QWidget")};
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("unknown class") << "QMainWindow" << QStringList();
    QTest::newRow("lower case does not match") << "qlabel" << QStringList();
    QTest::newRow("QCheckBox") << "QCheckBox" << QStringList{"QCheckBox"};
    QTest::newRow("QComboBox") << "QComboBox" << QStringList{"QComboBox"};
    QTest::newRow("QDateEdit") << "QDateEdit" << QStringList{"QDateEdit"};
    // Names are found anywhere in the text, as the last row shows, and the leading Q keeps them
    // apart: "QDateTimeEdit" does not contain "QTimeEdit", nor does "QDoubleSpinBox" contain
    // "QSpinBox".
    QTest::newRow("QTimeEdit is not QDateTimeEdit") << "QTimeEdit" << QStringList{"QTimeEdit"};
    QTest::newRow("QDateTimeEdit") << "QDateTimeEdit" << QStringList{"QDateTimeEdit"};
    QTest::newRow("QDialogButtonBox") << "QDialogButtonBox" << QStringList{"QDialogButtonBox"};
    QTest::newRow("QSpinBox") << "QSpinBox" << QStringList{"QSpinBox"};
    QTest::newRow("QDoubleSpinBox") << "QDoubleSpinBox" << QStringList{"QDoubleSpinBox"};
    QTest::newRow("QLabel") << "QLabel" << QStringList{"QLabel"};
    QTest::newRow("QProgressBar") << "QProgressBar" << QStringList{"QProgressBar"};
    QTest::newRow("QPushButton") << "QPushButton" << QStringList{"QPushButton"};
    QTest::newRow("QToolButton") << "QToolButton"
                                 << QStringList{"QToolButton", "QToolButton", "QToolButton", "QToolButton"};
    QTest::newRow("QRadioButton") << "QRadioButton" << QStringList{"QRadioButton", "QRadioButton"};
    QTest::newRow("QLineEdit") << "QLineEdit" << QStringList{"QLineEdit"};
    QTest::newRow("QTableWidget") << "QTableWidget" << QStringList{"QTableWidget"};
    QTest::newRow("QListWidget") << "QListWidget" << QStringList{"QListWidget"};
    QTest::newRow("QTreeWidget") << "QTreeWidget" << QStringList{"QTreeWidget"};
    QTest::newRow("QTextEdit") << "QTextEdit" << QStringList{"QTextEdit"};
    QTest::newRow("QTextBrowser") << "QTextBrowser" << QStringList{"QTextBrowser"};
    QTest::newRow("QPlainTextEdit") << "QPlainTextEdit" << QStringList{"QPlainTextEdit"};
    // Some classes give more than one sample; this one and QSlider give two each.
    QTest::newRow("QScrollBar") << "QScrollBar" << QStringList{"QScrollBar", "QScrollBar"};
    QTest::newRow("QSlider") << "QSlider" << QStringList{"QSlider", "QSlider"};
    QTest::newRow("QDockWidget") << "QDockWidget" << QStringList{"QDockWidget"};
    QTest::newRow("QFrame") << "QFrame" << QStringList{"QFrame"};
    QTest::newRow("QToolBox") << "QToolBox" << QStringList{"QToolBox"};
    QTest::newRow("QTabWidget") << "QTabWidget" << QStringList{"QTabWidget"};
    QTest::newRow("QGroupBox") << "QGroupBox" << QStringList{"QGroupBox"};
    QTest::newRow("QTabBar") << "QTabBar" << QStringList{"QTabBar"};
    QTest::newRow("QWidget") << "QWidget" << w;
    // The order of the samples is fixed by the form, not by the text: QListWidget comes first
    // although it is named last.
    QTest::newRow("QWidget inside a widget class") << "QWidget,QListWidget" << QStringList{"QListWidget", "QWidget"};
    QTest::newRow("QCalendarWidget") << "QCalendarWidget" << QStringList{"QCalendarWidget"};
    QTest::newRow("two classes in table order") << "QPushButton,QLabel"
                                                << QStringList{"QLabel", "QPushButton"};
    QTest::newRow("class inside other text") << "xxQSliderxx" << QStringList{"QSlider", "QSlider"};
}

void tst_CPreviewForm::samplesPerClass()
{
    QFETCH(QString, text);
    QFETCH(QStringList, classes);

    CPreviewForm form(nullptr);
    newWidget(&form, text);
    QCOMPARE(sampleClasses(&form), classes);
    auto *frame = form.findChild<QFrame *>(QStringLiteral("frame"));
    // No row expects the name used for a null entry, so the comparison above has already ended the
    // test if there is one, and the pointers can be used here.
    for (QWidget *w : samples(&form))
        QCOMPARE(w->parentWidget(), frame);
}

void tst_CPreviewForm::sampleContents()
{
    CPreviewForm form(nullptr);
    // Spaces separate the names as well as commas do, since only the names themselves are looked
    // for.
    newWidget(&form, QStringLiteral("QCheckBox QComboBox QDialogButtonBox QLabel QProgressBar "
                                    "QPushButton QRadioButton QLineEdit QFrame QToolBox QTabWidget "
                                    "QGroupBox QTabBar QDockWidget"));

    auto *check = form.findChild<QCheckBox *>();
    QVERIFY(check);
    QCOMPARE(check->text(), QStringLiteral("QCheckBox"));
    QVERIFY(check->isTristate());

    auto *combo = form.findChild<QComboBox *>();
    QVERIFY(combo);
    QCOMPARE(combo->count(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(combo->itemText(i), kNewItem);
        // No user data may be attached to the entries.
        QVERIFY(!combo->itemData(i).isValid());
    }

    auto *box = form.findChild<QDialogButtonBox *>();
    QVERIFY(box);
    QCOMPARE(box->standardButtons(),
             QDialogButtonBox::Ignore | QDialogButtonBox::Apply | QDialogButtonBox::Abort);

    auto *progress = form.findChild<QProgressBar *>();
    QVERIFY(progress);
    QCOMPARE(progress->value(), 5);
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);

    // A plain findChild() searches the whole tree and would find the button in the frame; direct
    // children only shows that none hangs on the form itself.
    auto *push = form.findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(!push); // samples live in the frame
    // The button box holds push buttons of its own for Ignore, Apply and Abort, so the search is
    // limited to the samples; a recursive one would find more than the single button expected.
    QList<QPushButton *> pushes;
    for (QWidget *w : samples(&form))
        if (auto *p = qobject_cast<QPushButton *>(w))
            pushes << p;
    QCOMPARE(pushes.size(), 1);
    QCOMPARE(pushes.first()->text(), QStringLiteral("QPushButton"));

    const QList<QRadioButton *> radios = form.findChildren<QRadioButton *>();
    QCOMPARE(radios.size(), 2);
    for (QRadioButton *r : radios)
        QCOMPARE(r->text(), QStringLiteral("QRadioButton"));

    auto *line = form.findChild<QLineEdit *>();
    QVERIFY(line);
    QCOMPARE(line->text(), QStringLiteral("QLineEdit"));

    QFrame *plainFrame = nullptr;
    QToolBox *toolBox = nullptr;
    QTabWidget *tabWidget = nullptr;
    QTabBar *tabBar = nullptr;
    QDockWidget *dock = nullptr;
    for (QWidget *w : samples(&form)) {
        // QLabel and QToolBox derive from QFrame, so qobject_cast would accept them too. Comparing
        // the exact class name finds the plain frame, and makes the static_cast valid.
        if (QByteArray(w->metaObject()->className()) == "QFrame")
            plainFrame = static_cast<QFrame *>(w);
        toolBox = toolBox ? toolBox : qobject_cast<QToolBox *>(w);
        tabWidget = tabWidget ? tabWidget : qobject_cast<QTabWidget *>(w);
        // A QTabWidget contains a QTabBar, which findChild() could return instead. Going through
        // the samples reaches only the one that stands alone. Each of these lines keeps the first
        // hit and passes over later ones.
        tabBar = tabBar ? tabBar : qobject_cast<QTabBar *>(w);
        dock = dock ? dock : qobject_cast<QDockWidget *>(w);
    }
    QVERIFY(plainFrame);
    QCOMPARE(plainFrame->windowTitle(), QStringLiteral("QFrame"));
    // Equal minimum and maximum sizes fix the frame at 100 by 50, whatever room the layout has.
    QCOMPARE(plainFrame->minimumSize(), QSize(100, 50));
    QCOMPARE(plainFrame->maximumSize(), QSize(100, 50));

    QVERIFY(toolBox);
    QCOMPARE(toolBox->windowTitle(), QStringLiteral("QToolBox"));
    QCOMPARE(toolBox->count(), 2);
    QCOMPARE(toolBox->itemText(0), QStringLiteral("Label1"));
    QCOMPARE(toolBox->itemText(1), QStringLiteral("Label2"));
    QCOMPARE(toolBox->widget(0)->maximumHeight(), 50);
    QCOMPARE(toolBox->maximumSize(), QSize(180, 80));

    QVERIFY(tabWidget);
    QCOMPARE(tabWidget->count(), 2);
    QCOMPARE(tabWidget->tabText(0), QStringLiteral("tab1"));
    QCOMPARE(tabWidget->tabText(1), QStringLiteral("tab2"));
    QCOMPARE(qobject_cast<QLabel *>(tabWidget->widget(1))->text(), QStringLiteral("Label2"));

    QVERIFY(tabBar);
    QCOMPARE(tabBar->count(), 2);
    QCOMPARE(tabBar->tabText(1), QStringLiteral("tab2"));

    QVERIFY(dock);
    QCOMPARE(dock->windowTitle(), QStringLiteral("DockWidget"));
    // The dock needs a label as its content, though the label itself shows no text.
    QVERIFY(qobject_cast<QLabel *>(dock->widget()));
    QVERIFY(qobject_cast<QLabel *>(dock->widget())->text().isEmpty());

    auto *group = form.findChild<QGroupBox *>();
    QVERIFY(group);
    QCOMPARE(group->title(), QStringLiteral("QGroupBox"));
}

void tst_CPreviewForm::toolButtons()
{
    CPreviewForm form(nullptr);
    newWidget(&form, QStringLiteral("QToolButton"));
    QList<QToolButton *> buttons;
    // The cast gives null for a sample of another class, which the loop below catches before the
    // buttons are used.
    for (QWidget *w : samples(&form))
        buttons << qobject_cast<QToolButton *>(w);
    QCOMPARE(buttons.size(), 4);
    for (QToolButton *b : buttons) {
        QVERIFY(b);
        QCOMPARE(b->text(), QStringLiteral("QToolButton"));
    }
    // The four buttons come in a fixed order: plain, checkable, disabled, and one with a menu.
    QVERIFY(!buttons[0]->isCheckable());
    QVERIFY(buttons[0]->isEnabled());
    QVERIFY(buttons[1]->isCheckable());
    QVERIFY(!buttons[2]->isEnabled());
    QCOMPARE(buttons[3]->popupMode(), QToolButton::MenuButtonPopup);
    QMenu *menu = buttons[3]->menu();
    QVERIFY(menu);
    // The menu belongs to the form and not to its button, so deleting the button does not by
    // itself delete the menu.
    QCOMPARE(menu->parent(), &form);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), kNewItem);

    // rebuilding drops the old menu with its button
    QPointer<QMenu> oldMenu = menu;
    newWidget(&form, QStringLiteral("QToolButton"));
    // The guard turns null when the menu is destroyed. Polling allows for a deletion that waits
    // for the event loop.
    QTRY_VERIFY(oldMenu.isNull());
    // One menu after two builds shows that they do not pile up on the form.
    QCOMPARE(form.findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_CPreviewForm::itemViews()
{
    CPreviewForm form(nullptr);
    newWidget(&form, QStringLiteral("QTableWidget,QListWidget,QTreeWidget"));

    auto *table = form.findChild<QTableWidget *>();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->columnCount(), 2);
    for (int c = 0; c < 2; ++c)
        QCOMPARE(table->horizontalHeaderItem(c)->text(), kNewItem);
    for (int r = 0; r < 3; ++r) {
        QCOMPARE(table->verticalHeaderItem(r)->text(), kNewItem);
        for (int c = 0; c < 2; ++c)
            QCOMPARE(table->item(r, c)->text(), kNewItem);
        // checkState() gives Unchecked for an item without a check box too. Only an invalid
        // variant tells that the role was never set.
        QVERIFY(!table->item(r, 1)->data(Qt::CheckStateRole).isValid());
    }
    // The first column runs through all three check states, one for each row, so that a style can
    // be seen on each of them.
    QCOMPARE(table->item(0, 0)->checkState(), Qt::Unchecked);
    QCOMPARE(table->item(1, 0)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(table->item(2, 0)->checkState(), Qt::Checked);

    auto *list = form.findChild<QListWidget *>();
    QVERIFY(list);
    QCOMPARE(list->count(), 4);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(list->item(i)->text(), kNewItem);
    QCOMPARE(list->item(0)->checkState(), Qt::Unchecked);
    QCOMPARE(list->item(1)->checkState(), Qt::PartiallyChecked);
    QCOMPARE(list->item(2)->checkState(), Qt::Checked);
    // The fourth entry has no check box, which puts a plain item beside the three checkable ones.
    QVERIFY(!list->item(3)->data(Qt::CheckStateRole).isValid());

    auto *tree = form.findChild<QTreeWidget *>();
    QVERIFY(tree);
    QCOMPARE(tree->columnCount(), 1);
    QCOMPARE(tree->headerItem()->text(0), kNewItem);
    QCOMPARE(tree->topLevelItemCount(), 2);
    // The first root has two children, with two and one of their own, and the second root has
    // none: seven items in all, which the loop below goes through.
    QTreeWidgetItem *root = tree->topLevelItem(0);
    QTreeWidgetItem *root1 = tree->topLevelItem(1);
    QCOMPARE(root->childCount(), 2);
    QTreeWidgetItem *item = root->child(0);
    QTreeWidgetItem *item1 = root->child(1);
    QCOMPARE(item->childCount(), 2);
    QCOMPARE(item1->childCount(), 1);
    QCOMPARE(root1->childCount(), 0);
    for (QTreeWidgetItem *i : {root, item, item1, item->child(0), item->child(1), item1->child(0), root1})
        QCOMPARE(i->text(0), kNewItem);
    QCOMPARE(root->checkState(0), Qt::PartiallyChecked);
    QCOMPARE(item->checkState(0), Qt::Checked);
    QCOMPARE(item1->checkState(0), Qt::Unchecked);
    QVERIFY(!root1->data(0, Qt::CheckStateRole).isValid());
}

void tst_CPreviewForm::secondCallReplacesSamples()
{
    CPreviewForm form(nullptr);
    newWidget(&form, QStringLiteral("QLabel,QPushButton"));
    const QList<QWidget *> first = samples(&form);
    QCOMPARE(first.size(), 2);
    // A QPointer becomes null when its widget is destroyed, so the old samples can be asked about
    // without touching freed memory.
    QList<QPointer<QWidget>> guards;
    for (QWidget *w : first)
        guards << w;

    newWidget(&form, QStringLiteral("QSlider"));
    // There is no polling here: the old samples must be gone when the slot returns. A deletion
    // left to the event loop would fail this check.
    for (const QPointer<QWidget> &g : guards)
        QVERIFY(g.isNull());
    QCOMPARE(sampleClasses(&form), (QStringList{"QSlider", "QSlider"}));
    QCOMPARE(form.findChildren<QLabel *>().size(), 0);

    // Text that names no class clears the preview; it does not keep the last samples.
    newWidget(&form, QString());
    QCOMPARE(samples(&form).size(), 0);
    QCOMPARE(form.findChildren<QSlider *>().size(), 0);
}

void tst_CPreviewForm::styleSheetColoursSamples()
{
    CPreviewForm form(nullptr);
    form.resize(300, 300);
    newWidget(&form, QStringLiteral("QLabel,QPushButton"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *button = form.findChild<QPushButton *>();
    auto *label = form.findChild<QLabel *>();
    QVERIFY(button && label);
    const QColor red(255, 0, 0);
    // No red before the style is set means that any red found later comes from the rule.
    QCOMPARE(countColour(button->grab().toImage(), red), 0);

    form.setStyleSheets(QStringLiteral("QPushButton{color:red;}"));
    // The form keeps the text unchanged as its own style sheet, from where it reaches the samples
    // as descendants.
    QCOMPARE(form.styleSheet(), QStringLiteral("QPushButton{color:red;}"));
    QTRY_VERIFY(countColour(button->grab().toImage(), red) > 0);
    // the rule names another class, so the label keeps its colour
    QCOMPARE(countColour(label->grab().toImage(), red), 0);

    // The new text replaces the old one and is not added to it, so the button must lose its red
    // again.
    form.setStyleSheets(QStringLiteral("QLabel{background-color:#00ff00;}"));
    QTRY_COMPARE(countColour(button->grab().toImage(), red), 0);
    const QImage labelImage = label->grab().toImage();
    // The label's text covers some of the background, so more than half of the pixels is asked
    // for, not all.
    QVERIFY(countColour(labelImage, QColor(0, 255, 0)) > labelImage.width() * labelImage.height() / 2);
}

void tst_CPreviewForm::styleSetBeforeSamplesApplies()
{
    CPreviewForm form(nullptr);
    // The style is set while the frame is still empty. Samples built later must take it up without
    // a second call.
    form.setStyleSheets(QStringLiteral("QLabel{background-color:#0000ff;}"));
    newWidget(&form, QStringLiteral("QLabel"));
    form.resize(200, 100);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *label = form.findChild<QLabel *>();
    QVERIFY(label);
    const QImage image = label->grab().toImage();
    QVERIFY(countColour(image, QColor(0, 0, 255)) > image.width() * image.height() / 2);
}

void tst_CPreviewForm::screenshot()
{
    // Images go to the temporary directory unless the environment names another one.
    const QString dir = qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath());
    // The rules below name QPushButton and QLabel, which only the first set contains. A
    // QToolButton is not a QPushButton, so the third set stays without red.
    const QStringList classes{"QPushButton,QLabel,QCheckBox,QComboBox", "QTreeWidget", "QToolButton,QSlider"};
    for (int i = 0; i < classes.size(); ++i) {
        CPreviewForm form(nullptr);
        form.resize(260, 420);
        newWidget(&form, classes.at(i));
        form.setStyleSheets(QStringLiteral("QPushButton{color:red;} QLabel{color:blue;}"));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage image = form.grab().toImage();
        // the shot shows the style: red and blue text only where a sample has the class
        const bool styled = i == 0;
        QCOMPARE(countColour(image, QColor(255, 0, 0)) > 0, styled);
        QCOMPARE(countColour(image, QColor(0, 0, 255)) > 0, styled);
        // The result of saving is not checked, so a directory that cannot be written to does not
        // fail the test.
        image.save(dir + QStringLiteral("/preview-%1.png").arg(i));
        if (qEnvironmentVariableIsSet("STYLEDESK_SHOT_DIR"))
            image.save(qEnvironmentVariable("STYLEDESK_SHOT_DIR") + QStringLiteral("/preview-%1.png").arg(i));
    }
}

void tst_CPreviewForm::dialogBuildsSamplesForItsClass_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<bool>("visible");

    QTest::newRow("73 push button") << 73 << QStringList{"QPushButton"} << true;
    QTest::newRow("81 button box") << 81 << QStringList{"QDialogButtonBox"} << true;
    QTest::newRow("84 time edit only") << 84 << QStringList{"QTimeEdit"} << true;
    QTest::newRow("80 scroll bars") << 80 << QStringList{"QScrollBar", "QScrollBar"} << true;
    // A type without a sample class still has a form in the dialog, but it is hidden and empty.
    QTest::newRow("85 no class, hidden") << 85 << QStringList() << false;
    QTest::newRow("86 no class, hidden") << 86 << QStringList() << false;
}

void tst_CPreviewForm::dialogBuildsSamplesForItsClass()
{
    QFETCH(int, type);
    QFETCH(QStringList, classes);
    QFETCH(bool, visible);

    // Arguments are the parent, the type number and the style to start with, which is empty here.
    CStyleDesk desk(nullptr, type, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto *form = desk.findChild<CPreviewForm *>();
    QVERIFY(form);
    QCOMPARE(form->parentWidget(), desk.findChild<QWidget *>(QStringLiteral("m_previewWidget")));
    // isVisible() is true only when the ancestors are shown too, so the dialog has to be on screen
    // before this check.
    QCOMPARE(form->isVisible(), visible);
    QCOMPARE(sampleClasses(form), classes);
}

void tst_CPreviewForm::dialogPreviewRestylesAsYouType()
{
    CStyleDesk desk(nullptr, 73, QString());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    auto *form = desk.findChild<CPreviewForm *>();
    auto *edit = desk.findChild<CQssTextEdit *>();
    QVERIFY(form && edit);
    // value(0) gives null for an empty list, where first() would be invalid, so a missing sample
    // fails the next check instead of crashing.
    auto *button = qobject_cast<QPushButton *>(samples(form).value(0));
    QVERIFY(button);
    // The seeded text has to arrive first; otherwise the preview could still be catching up when
    // the typing starts.
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());

    const QColor red(255, 0, 0);
    QCOMPARE(countColour(button->grab().toImage(), red), 0);
    edit->setFocus();
    // the caret stands inside the seeded block
    QTest::keyClicks(edit, QStringLiteral("color:red;"));
    // The typed text must arrive exactly as typed, after the four spaces of the seeded line, with
    // nothing completed or added on the way.
    QCOMPARE(edit->toPlainText(), QStringLiteral("\nQPushButton{\n    color:red;\n}"));
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());
    QTRY_VERIFY(countColour(button->grab().toImage(), red) > 0);

    // Two presses leave "color:re", which is no valid colour. The preview must still take over the
    // text as it stands.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());
}

void tst_CPreviewForm::dialogPreviewTakesLoadedStyle()
{
    // The style goes in through the constructor, and the editor must hold text before the dialog
    // is shown.
    CStyleDesk desk(nullptr, 77, QStringLiteral("QLabel{background-color:#0000ff;}"));
    auto *form = desk.findChild<CPreviewForm *>();
    auto *edit = desk.findChild<CQssTextEdit *>();
    QVERIFY(form && edit);
    QVERIFY(!edit->toPlainText().isEmpty());
    desk.show();
    QVERIFY(QTest::qWaitForWindowExposed(&desk));
    // The comparison is with the editor's text and not with the string passed in, so the test does
    // not depend on how the dialog lays the style out.
    QTRY_COMPARE(form->styleSheet(), edit->toPlainText());
    auto *label = qobject_cast<QLabel *>(samples(form).value(0));
    QVERIFY(label);
    const QImage image = label->grab().toImage();
    QVERIFY(countColour(image, QColor(0, 0, 255)) > image.width() * image.height() / 2);
}

void tst_CPreviewForm::dialogScreenshots()
{
    // The shot directory comes first, then the test root, then the temporary directory.
    const QString dir = qEnvironmentVariable("STYLEDESK_SHOT_DIR",
                                             qEnvironmentVariable("STYLEDESK_TEST_ROOT", QDir::tempPath()));
    // Each case gives the dialog's type and style, the one sample class expected, and the colour
    // to look for with its allowed deviation.
    const struct {
        int type;
        const char *style;
        const char *sampleClass;
        QRgb shown; // a colour the style paints into the preview, 0: none
        int tolerance; // the style shades a button's background
    } cases[] = {
        {77, "QLabel{color:#c00000;font-size:18px;border:2px solid #3060c0;}", "QLabel", 0x3060c0, 0},
        {74, "QComboBox{background-color:#fff0c0;}", "QComboBox", 0xfff0c0, 16},
        {87, "", "QTreeWidget", 0, 0},
    };
    for (const auto &c : cases) {
        CStyleDesk desk(nullptr, c.type, QString::fromLatin1(c.style));
        desk.show();
        QVERIFY(QTest::qWaitForWindowExposed(&desk));
        auto *form = desk.findChild<CPreviewForm *>();
        QVERIFY(form);
        QCOMPARE(sampleClasses(form), QStringList{QString::fromLatin1(c.sampleClass)});
        // first() needs a list that is not empty, which the comparison above has made sure of.
        QVERIFY(samples(form).first()->isVisible());
        const QImage image = desk.grab().toImage();
        image.save(dir + QStringLiteral("/desk-%1.png").arg(c.type));
        // The case without a style has no colour to look for; it checks only the sample and saves
        // the image.
        if (c.shown) {
            bool found = false;
            // Both loops end at the first hit, so one fitting pixel anywhere in the dialog is
            // enough.
            for (int y = 0; y < image.height() && !found; ++y) {
                for (int x = 0; x < image.width() && !found; ++x) {
                    const QRgb p = image.pixel(x, y);
                    // Channels are compared one by one because the table's colours have no alpha
                    // part, while a grabbed pixel has one. With a tolerance of 16, a red of 255
                    // accepts 239 and up, and a blue of 192 accepts 176 to 208; a tolerance of 0
                    // asks for the exact colour.
                    found = qAbs(qRed(p) - qRed(c.shown)) <= c.tolerance
                            && qAbs(qGreen(p) - qGreen(c.shown)) <= c.tolerance
                            && qAbs(qBlue(p) - qBlue(c.shown)) <= c.tolerance;
                }
            }
            QVERIFY2(found, c.style);
        }
    }
}

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included below it.
QTEST_MAIN(tst_CPreviewForm)
#include "tst_cpreviewform.moc"
