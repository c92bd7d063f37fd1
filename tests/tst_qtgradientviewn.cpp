// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "modalanswer.h"
#include "qtgradientdialog.h"
#include "qtgradientmanager.h"
#include "qtgradientthumbnailengine.h"
#include "qtgradientviewdialogn.h"
#include "qtgradientviewn.h"

#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QAction>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QToolButton>

namespace {

// Drives the gradient list widget and its chooser dialog as a user would, and compares what the
// list shows with what the gradient manager stores. Each test builds a manager, hands it to a view
// or dialog and then acts through clicks, keys, actions or manager calls. Modal dialogs block the
// call that opens them, so their answers are registered with ModalAnswer beforehand and the
// results are checked after that call returns. Managers are declared before the widgets that use
// them, so the widgets are destroyed first.
QGradient sample(const QColor &from, const QColor &to)
{
    QLinearGradient g(0, 0, 1, 0);
    // In this mode the coordinates 0 to 1 span the paint device, so the same gradient fills a
    // thumbnail of any size. The mode is part of QGradient's equality, which the tests rely on
    // when they compare gradients.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    g.setStops({ { 0.0, from }, { 1.0, to } });
    return g;
}

// Looks the list up by object name at any depth, so it works for a view inside a dialog too. The
// result is null if the name in the view changes, and the callers dereference it without a check.
QListWidget *listOf(QWidget *view)
{
    return view->findChild<QListWidget *>(QStringLiteral("listWidget"));
}

// Texts come back in row order and are not sorted, which lets a test check the order shown.
QStringList itemTexts(QWidget *view)
{
    QStringList texts;
    QListWidget *list = listOf(view);
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

// Gives null when no item has exactly this text. Most callers dereference the result at once, so
// they must ask for an id that is in the list.
QListWidgetItem *itemNamed(QWidget *view, const QString &text)
{
    const QList<QListWidgetItem *> found = listOf(view)->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

// The action is reached through the tool button that carries it as default action. Triggering it
// directly needs no visible window, unlike a real mouse click.
QAction *action(qtgradientviewn *view, const char *button)
{
    return view->findChild<QToolButton *>(QLatin1String(button))->defaultAction();
}

// Every item's text and tool tip is its id, and the ids are the manager's.
void checkInSync(qtgradientviewn *view, QtGradientManager *manager)
{
    // Both sides must be in the same order for the comparison: the keys of a QMap come sorted, so
    // the texts are sorted as well. A duplicate or leftover item makes the lists differ in length.
    // A failed QCOMPARE returns from this helper alone; the calling test is marked as failed but
    // runs on.
    QStringList texts = itemTexts(view);
    texts.sort();
    QCOMPARE(texts, manager->gradients().keys());
    QListWidget *list = listOf(view);
    for (int i = 0; i < list->count(); ++i)
        QCOMPARE(list->item(i)->toolTip(), list->item(i)->text());
}

// "Sky" and "Sun" in a shown list, "Sun" current, about to be renamed
struct RenameFixture
{
    // The manager is filled before the view gets it, so both items exist from the start.
    RenameFixture()
    {
        manager.addGradient(QStringLiteral("Sky"), sample(Qt::blue, Qt::white));
        manager.addGradient(QStringLiteral("Sun"), sample(Qt::yellow, Qt::red));
        view.setGradientManager(&manager);
        view.show();
    }

    // the in-place editor, or null when it did not open
    QLineEdit *startRename()
    {
        // QVERIFY cannot be used in a function that returns a value, so failure is reported as
        // null and the caller verifies the pointer.
        if (!QTest::qWaitForWindowExposed(&view))
            return nullptr;
        // The rename action needs a current item; without one it is disabled.
        view.setCurrentGradient(QStringLiteral("Sun"));
        QTest::mouseClick(view.findChild<QToolButton *>(QStringLiteral("renameButton")), Qt::LeftButton);
        QLineEdit *edit = nullptr;
        // Runs the event loop until the editor is visible or the default timeout passes. The
        // editor is looked up again on each pass, because it does not exist before the rename
        // starts.
        const bool open = QTest::qWaitFor([&] {
            edit = listOf(&view)->viewport()->findChild<QLineEdit *>();
            return edit && edit->isVisible();
        });
        return open ? edit : nullptr;
    }

    // Declared before the view, so it is destroyed after it and the view does not outlive its
    // manager.
    QtGradientManager manager { nullptr };
    qtgradientviewn view { nullptr };
};

} // namespace

// Qt Test runs the private slots in the order they are declared here, whatever the order of their
// definitions. Two names are special: initTestCase runs before the first test although it is
// declared second, and removeAsks_data supplies the rows for removeAsks.
class tst_qtgradientviewn : public QObject
{
    Q_OBJECT

private slots:
    void selectionIsAFrameAroundAnUntintedThumbnail();
    void initTestCase();

    void showsManagerInIdOrder();
    void itemsFollowManager();
    void switchingManagers();
    void twoNewGradientsInEmptyLibrary();
    void newCancelledAddsNothing();
    void editChangesGradient();
    void renameOntoExistingName();
    void renameToEmptyKeepsOldName();
    void removeAsks_data();
    void removeAsks();
    void actionsWithoutCurrentItem();
    void emptyIdGradientSurvivesAddingOthers();
    void translucentThumbnailShowsCheckerboard();
    void thumbnailsPaintedWhenFirstShownAndKept();

    void chooserFrame();
    void chooserDoubleClickChooses();
    void chooserOkReturnsCurrent();
    void chooserCancelReturnsDefaultLinear();
};

void tst_qtgradientviewn::initTestCase()
{
    // Done once for the whole run, so that the type is known to the meta-object system before the
    // first test.
    qRegisterMetaType<QGradient>();
}

// Fills the manager before the view sees it, so this covers the initial population;
// itemsFollowManager covers later changes.
void tst_qtgradientviewn::showsManagerInIdOrder()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("b"), sample(Qt::red, Qt::blue));
    manager.addGradient(QStringLiteral("a"), sample(Qt::green, Qt::blue));
    manager.addGradient(QStringLiteral("渐变"), sample(Qt::white, Qt::black));

    qtgradientviewn view(nullptr);
    QCOMPARE(view.gradientManager(), nullptr);
    view.setGradientManager(&manager);
    QCOMPARE(view.gradientManager(), &manager);
    // The ids were added as b, a, 渐变 but appear sorted. The Chinese id comes last because its code
    // units are higher than those of ASCII letters.
    QCOMPARE(itemTexts(&view), (QStringList{ "a", "b", "渐变" }));

    QListWidget *list = listOf(&view);
    QCOMPARE(list->viewMode(), QListView::IconMode);
    QCOMPARE(list->iconSize(), QSize(64, 64));
    // No click or key on an item may start editing; the rename action opens the editor from code
    // instead. That still requires the items to carry the editable flag, which is checked below.
    QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
    // With this policy the list's own actions form its context menu. The order counts: index 2 is
    // the rename entry.
    QCOMPARE(list->contextMenuPolicy(), Qt::ActionsContextMenu);
    QCOMPARE(list->actions().size(), 4);
    QCOMPARE(list->actions().at(2)->text(), QStringLiteral("重命名"));
    QListWidgetItem *item = list->item(0);
    QCOMPARE(item->toolTip(), QStringLiteral("a"));
    // The cell is 8 pixels wider and 20 pixels higher than the 64 by 64 icon.
    QCOMPARE(item->sizeHint(), QSize(72, 84));
    QVERIFY(item->flags() & Qt::ItemIsEditable);
    QVERIFY(!item->icon().isNull());
    QCOMPARE(view.findChild<QToolButton *>(QStringLiteral("newButton"))->text(), QStringLiteral("新建"));
    QVERIFY(!view.findChild<QToolButton *>(QStringLiteral("removeButton"))->icon().isNull());
}

// The view gets an empty manager first, so each item here has to come from the manager's change
// notifications.
void tst_qtgradientviewn::itemsFollowManager()
{
    QtGradientManager manager(nullptr);
    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);

    manager.addGradient(QStringLiteral("one"), sample(Qt::red, Qt::blue));
    manager.addGradient(QStringLiteral("two"), sample(Qt::red, Qt::blue));
    checkInSync(&view, &manager);

    // The cache key identifies the icon's contents, so a different key afterwards shows that the
    // icon was replaced and not just left in place.
    const qint64 before = itemNamed(&view, "two")->icon().cacheKey();
    manager.changeGradient(QStringLiteral("two"), sample(Qt::yellow, Qt::cyan));
    QVERIFY(itemNamed(&view, "two")->icon().cacheKey() != before);

    // The target name is taken, so the manager appends a number: "one" becomes "two1" and the
    // existing "two" keeps its id. The view has to show the id the manager settled on, not the one
    // asked for.
    manager.renameGradient(QStringLiteral("one"), QStringLiteral("two"));
    QCOMPARE(manager.gradients().keys(), (QStringList{ "two", "two1" }));
    checkInSync(&view, &manager);
    view.setCurrentGradient(QStringLiteral("two1"));
    QCOMPARE(view.currentGradient(), QStringLiteral("two1"));
    QCOMPARE(listOf(&view)->currentItem()->text(), QStringLiteral("two1"));

    manager.removeGradient(QStringLiteral("two1"));
    checkInSync(&view, &manager);
    // The current item was the one removed, so the current gradient moves on to the remaining one
    // instead of naming an id that is gone.
    QCOMPARE(view.currentGradient(), QStringLiteral("two"));

    view.setCurrentGradient(QStringLiteral("missing")); // ignored
    QCOMPARE(view.currentGradient(), QStringLiteral("two"));
}

// A view follows one manager at a time. Adding to a manager after it was replaced shows whether
// the view still listens to it.
void tst_qtgradientviewn::switchingManagers()
{
    QtGradientManager first(nullptr);
    QtGradientManager second(nullptr);
    first.addGradient(QStringLiteral("f"), sample(Qt::red, Qt::blue));
    second.addGradient(QStringLiteral("s"), sample(Qt::red, Qt::blue));

    qtgradientviewn view(nullptr);
    view.setGradientManager(&first);
    view.setGradientManager(&second);
    QCOMPARE(itemTexts(&view), QStringList{ "s" });
    first.addGradient(QStringLiteral("late"), sample(Qt::red, Qt::blue));
    QCOMPARE(itemTexts(&view), QStringList{ "s" });

    // Null is a valid argument: it empties the list and detaches the view from the second manager.
    view.setGradientManager(nullptr);
    QCOMPARE(listOf(&view)->count(), 0);
    second.addGradient(QStringLiteral("later"), sample(Qt::red, Qt::blue));
    QCOMPARE(listOf(&view)->count(), 0);
}

// Creates two gradients in a row through the real dialog, which covers both starting points:
// nothing current, and a current gradient to copy.
void tst_qtgradientviewn::twoNewGradientsInEmptyLibrary()
{
    QtGradientManager manager(nullptr);
    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    ModalAnswer modal;
    // Filled inside the handler and checked after the click. It lives outside the handler because
    // the dialog is gone by then.
    QGradient firstStart;
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        firstStart = dialog->gradient();
        // Switching to radial makes the result differ from the linear start, so the type check
        // below proves that the edited gradient was stored and not the initial one.
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("radialButton")), Qt::LeftButton);
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
    });
    QTest::mouseClick(view.findChild<QToolButton *>(QStringLiteral("newButton")), Qt::LeftButton);
    QVERIFY(modal.seen());
    // With no current gradient to copy, the dialog starts from a linear one.
    QCOMPARE(firstStart.type(), QGradient::LinearGradient);
    QCOMPARE(itemTexts(&view), QStringList{ "渐变" });
    QCOMPARE(view.currentGradient(), QStringLiteral("渐变"));
    QCOMPARE(manager.gradients().value(QStringLiteral("渐变")).type(), QGradient::RadialGradient);

    QGradient secondStart;
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        secondStart = dialog->gradient();
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
    });
    // The handler above accepts the dialog without touching it, so the stored gradient must equal
    // the one the dialog started with.
    QTest::mouseClick(view.findChild<QToolButton *>(QStringLiteral("newButton")), Qt::LeftButton);
    QVERIFY(modal.seen());
    // the second starts from a copy of the first, which had become current
    QVERIFY(secondStart == manager.gradients().value(QStringLiteral("渐变")));
    // The default name is already in use, so the second gradient gets the same name with 1
    // appended.
    QCOMPARE(itemTexts(&view), (QStringList{ "渐变", "渐变1" }));
    QCOMPARE(view.currentGradient(), QStringLiteral("渐变1"));
    QVERIFY(manager.gradients().value(QStringLiteral("渐变1")) == secondStart);
    checkInSync(&view, &manager);
}

void tst_qtgradientviewn::newCancelledAddsNothing()
{
    QtGradientManager manager(nullptr);
    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);
    ModalAnswer modal;
    modal.when<QtGradientDialog>([](QtGradientDialog *dialog) { dialog->reject(); });
    // Returns after the dialog has been rejected, so the manager can be checked straight away.
    action(&view, "newButton")->trigger();
    QVERIFY(modal.seen());
    QVERIFY(manager.gradients().isEmpty());
    QCOMPARE(listOf(&view)->count(), 0);
}

// Editing replaces the gradient stored under an id and redraws its icon, but leaves the id itself
// alone.
void tst_qtgradientviewn::editChangesGradient()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("g"), sample(Qt::red, Qt::blue));
    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);
    view.setCurrentGradient(QStringLiteral("g"));
    const qint64 iconBefore = listOf(&view)->currentItem()->icon().cacheKey();

    ModalAnswer modal;
    QGradient shown;
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        shown = dialog->gradient();
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("conicalButton")), Qt::LeftButton);
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
    });
    QTest::mouseClick(view.findChild<QToolButton *>(QStringLiteral("editButton")), Qt::LeftButton);
    QVERIFY(modal.seen());
    // The dialog must open with the stored gradient. The value was captured before the click on
    // the conical button changed it.
    QVERIFY(shown == sample(Qt::red, Qt::blue));
    QCOMPARE(manager.gradients().value(QStringLiteral("g")).type(), QGradient::ConicalGradient);
    QVERIFY(listOf(&view)->currentItem()->icon().cacheKey() != iconBefore);
    QCOMPARE(itemTexts(&view), QStringList{ "g" });
}

// A clash while renaming in place is resolved by the manager: "Sun" typed over as "Sky" ends up as
// "Sky1", and the old "Sky" stays. The item's text must then be corrected from what was typed to
// the final id.
void tst_qtgradientviewn::renameOntoExistingName()
{
    RenameFixture f;
    QtGradientManager &manager = f.manager;
    qtgradientviewn &view = f.view;
    // A copy taken before the rename, used to show that the gradient moved to the new id
    // unchanged.
    const QGradient sun = manager.gradients().value(QStringLiteral("Sun"));
    QLineEdit *edit = f.startRename();
    QVERIFY(edit);
    // Typed characters replace a selection, so the editor holds just "Sky" and not a mixture with
    // the old name.
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Sky"));
    QTest::keyClick(edit, Qt::Key_Return);

    // the delegate commits from the event loop
    QTRY_COMPARE(manager.gradients().keys(), (QStringList{ "Sky", "Sky1" }));
    QVERIFY(manager.gradients().value(QStringLiteral("Sky1")) == sun);
    QCOMPARE(view.currentGradient(), QStringLiteral("Sky1"));
    QCOMPARE(listOf(&view)->currentItem()->text(), QStringLiteral("Sky1"));
    checkInSync(&view, &manager);
}

// Qt Test runs removeAsks once for each row. Escape is a separate row because it closes the box
// without any button being clicked, yet must count as a refusal.
void tst_qtgradientviewn::removeAsks_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("removed");
    QTest::newRow("yes") << "yes" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
}

void tst_qtgradientviewn::removeAsks()
{
    QFETCH(QString, answer);
    QFETCH(bool, removed);

    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("keep"), sample(Qt::red, Qt::blue));
    manager.addGradient(QStringLiteral("victim"), sample(Qt::red, Qt::blue));
    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentGradient(QStringLiteral("victim"));

    QString title, text;
    // Starts as NoButton, so a box without a default button fails the comparison below.
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    ModalAnswer modal;
    // Only records and answers. The checks come after the click, since a failed QCOMPARE in here
    // would merely leave the lambda and not the test.
    modal.when<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        if (box->defaultButton())
            defaultButton = box->standardButton(box->defaultButton());
        if (answer == "yes")
            QTest::mouseClick(box->button(QMessageBox::Yes), Qt::LeftButton);
        else if (answer == "cancel")
            QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QTest::mouseClick(view.findChild<QToolButton *>(QStringLiteral("removeButton")), Qt::LeftButton);

    QVERIFY(modal.seen());
    QCOMPARE(title, QStringLiteral("移除"));
    QCOMPARE(text, QStringLiteral("确认移除选中渐变?"));
    // Pressing Return by habit must not delete anything, so Cancel is the default.
    QCOMPARE(defaultButton, QMessageBox::Cancel);
    // For the "yes" row removed is true, so the manager must no longer contain "victim"; for the
    // other two rows it must still be there.
    QCOMPARE(manager.gradients().contains(QStringLiteral("victim")), !removed);
    QVERIFY(manager.gradients().contains(QStringLiteral("keep")));
    checkInSync(&view, &manager);
}

// Covers the state without a current item twice: the actions are disabled, and the slots behind
// them do nothing even when called directly.
void tst_qtgradientviewn::actionsWithoutCurrentItem()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("g"), sample(Qt::red, Qt::blue));
    qtgradientviewn view(nullptr);
    const char *buttons[] = { "newButton", "editButton", "renameButton", "removeButton" };
    // Before a manager is set all four actions are enabled. They are disabled below once the
    // current item is cleared, not from construction on.
    for (const char *name : buttons)
        QVERIFY2(action(&view, name)->isEnabled(), name);

    view.setGradientManager(&manager);
    view.setCurrentGradient(QStringLiteral("g"));
    // Created after "g" became current, so that change is not counted and clearing the item must
    // account for exactly one signal.
    QSignalSpy spy(&view, &qtgradientviewn::currentGradientChanged);
    listOf(&view)->setCurrentItem(nullptr);
    QCOMPARE(spy.count(), 1);
    // Having no current gradient is announced as an empty id, which is why an empty string cannot
    // serve as a gradient's name.
    QCOMPARE(spy.last().first().toString(), QString());
    QVERIFY(action(&view, "newButton")->isEnabled());
    QVERIFY(!action(&view, "editButton")->isEnabled());
    QVERIFY(!action(&view, "renameButton")->isEnabled());
    QVERIFY(!action(&view, "removeButton")->isEnabled());

    // triggered anyway (by code), they open nothing and change nothing
    ModalAnswer modal;
    // A dialog opened by mistake is rejected here instead of blocking the test, and seen() then
    // reports it.
    modal.when<QDialog>([](QDialog *dialog) { dialog->reject(); });
    // the slots run directly: a dialog would be answered inside the call
    QMetaObject::invokeMethod(&view, "slotEditGradient");
    // Called by name because triggering a disabled action does nothing and would not reach the
    // slot. The names are resolved at run time, so they must be kept in step with the slots of the
    // view.
    QMetaObject::invokeMethod(&view, "slotRemoveGradient");
    QMetaObject::invokeMethod(&view, "slotRenameGradient");
    QVERIFY(!modal.seen());
    QCOMPARE(manager.gradients().keys(), QStringList{ "g" });
    QVERIFY(!listOf(&view)->viewport()->findChild<QLineEdit *>());
}

// An empty id reads as "no gradient" in the chooser: a gradient renamed to
// nothing could no longer be chosen, neither with Ok nor by double-click.
void tst_qtgradientviewn::renameToEmptyKeepsOldName()
{
    RenameFixture f;
    QtGradientManager &manager = f.manager;
    qtgradientviewn &view = f.view;
    const QGradient sun = manager.gradients().value(QStringLiteral("Sun"));
    QLineEdit *edit = f.startRename();
    QVERIFY(edit);
    edit->selectAll();
    // Delete with everything selected leaves the editor empty, which the next line confirms before
    // Return commits it.
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QString());
    QTest::keyClick(edit, Qt::Key_Return);

    // The editor closes from the event loop and may be hidden before it is deleted, so either
    // state counts as closed. Without this wait the checks below could pass before the empty name
    // had been handled at all.
    QTRY_VERIFY(!listOf(&view)->viewport()->findChild<QLineEdit *>()
                || !listOf(&view)->viewport()->findChild<QLineEdit *>()->isVisible());
    QCOMPARE(manager.gradients().keys(), (QStringList{ "Sky", "Sun" }));
    QVERIFY(manager.gradients().value(QStringLiteral("Sun")) == sun);
    QCOMPARE(view.currentGradient(), QStringLiteral("Sun"));
    // The item must show the old name again, not the empty text that was typed.
    QCOMPARE(listOf(&view)->currentItem()->text(), QStringLiteral("Sun"));
    checkInSync(&view, &manager);
}

// Items were renamed on their own behalf while still being set up (not yet
// in the maps), which moved the gradient stored under the empty id.
void tst_qtgradientviewn::emptyIdGradientSurvivesAddingOthers()
{
    QtGradientManager manager(nullptr);
    // a nameless gradient gets an id the list can show and pick
    const QString nameless = manager.addGradient(QString(), sample(Qt::red, Qt::blue));
    QVERIFY(!nameless.isEmpty());
    manager.addGradient(QStringLiteral("Sky"), sample(Qt::blue, Qt::white));
    // A snapshot by value, unaffected by later changes in the manager.
    const QMap<QString, QGradient> before = manager.gradients();

    qtgradientviewn view(nullptr);
    view.setGradientManager(&manager);
    // Filling the view creates items and sets their texts, and none of that may be taken for a
    // rename by the user.
    QCOMPARE(manager.gradients().keys(), before.keys());

    manager.addGradient(QStringLiteral("Sun"), sample(Qt::yellow, Qt::red));
    // Keys come sorted, so this also expects the generated id to sort before "Sky".
    QCOMPARE(manager.gradients().keys(), (QStringList{ nameless, "Sky", "Sun" }));
    QVERIFY(manager.gradients().value(nameless) == before.value(nameless));
    checkInSync(&view, &manager);
}

// Paints one fully transparent and one opaque gradient and reads pixels back: the first must let
// the checkerboard through, the second must cover it.
void tst_qtgradientviewn::translucentThumbnailShowsCheckerboard()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("clear"), sample(QColor(255, 0, 0, 0), QColor(0, 0, 255, 0)));
    manager.addGradient(QStringLiteral("solid"), sample(Qt::red, Qt::red));
    qtgradientviewn view(nullptr);
    view.resize(300, 200);
    view.setGradientManager(&manager);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    QListWidget *list = listOf(&view);
    // grab() renders the viewport into a pixmap at once, so the pixels do not depend on when the
    // window system repaints.
    const QImage image = list->viewport()->grab().toImage();
    const QColor light = view.palette().color(QPalette::Midlight);
    const QColor dark = view.palette().color(QPalette::Dark);

    // Maps an offset within the thumbnail to a pixel of the grabbed image. The thumbnail is 64
    // pixels wide, centred in its cell and starts 4 pixels below the cell's top, so dx 30 and dy
    // 20 read 2 pixels left of the centre and 24 below the top.
    auto iconPixel = [&](const QString &name, int dx, int dy) {
        const QRect r = list->visualItemRect(itemNamed(&view, name));
        const QRect icon(r.center().x() - 32, r.top(), 64, 64);
        return QColor(image.pixel(icon.left() + dx, icon.top() + dy + 4));
    };
    int checkerHits = 0;
    // Takes nine samples, at dx 8, 14 and so on up to 56. At least six must match one of the two
    // checker colours exactly, which leaves room for three that do not, but none may be plain
    // white.
    for (int dx = 8; dx < 60; dx += 6) {
        const QColor c = iconPixel(QStringLiteral("clear"), dx, 20);
        if (c.rgb() == light.rgb() || c.rgb() == dark.rgb())
            ++checkerHits;
        QVERIFY2(c != Qt::white, qPrintable(c.name()));
    }
    QVERIFY(checkerHits >= 6);
    const QColor red = iconPixel(QStringLiteral("solid"), 30, 20);
    QCOMPARE(red.rgb(), QColor(Qt::red).rgb());
}

// Thumbnails are painted when first needed and then kept. The test counts paintings through four
// stages: setting the manager, showing the view, scrolling down and back, and changing one
// gradient.
void tst_qtgradientviewn::thumbnailsPaintedWhenFirstShownAndKept()
{
    QtGradientManager manager(nullptr);
    // The ids run from g000 to g399. The zero padding makes the sorted order equal the numeric
    // one, so g000 is the first item. Hues must stay below 360, hence the remainder: 360 starts
    // again at 0.
    for (int i = 0; i < 400; ++i)
        manager.addGradient(QStringLiteral("g%1").arg(i, 3, 10, QLatin1Char('0')),
                            sample(QColor::fromHsv(i % 360, 255, 255), Qt::black));
    qtgradientviewn view(nullptr);
    view.resize(300, 200);
    // The count is a running total shared by all views, including those of earlier tests, so the
    // checks below use the difference from this value.
    const int before = QtGradientThumbnailEngine::paintedCount();
    view.setGradientManager(&manager);
    QCOMPARE(QtGradientThumbnailEngine::paintedCount(), before);

    QListWidget *list = listOf(&view);
    // Collects the items whose cell touches the visible part of the list at the moment of the
    // call, so it has to be called again after scrolling.
    auto shownItems = [list] {
        QSet<QListWidgetItem *> shown;
        for (int i = 0; i < list->count(); ++i) {
            if (list->visualItemRect(list->item(i)).intersects(list->viewport()->rect()))
                shown << list->item(i);
        }
        return shown;
    };
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    list->viewport()->grab();
    const QSet<QListWidgetItem *> first = shownItems();
    QVERIFY(!first.isEmpty());
    // Cells of 72 by 84 pixels in a 300 by 200 view leave room for a small part of the 400. A
    // larger number would mean the list is not really clipped and the lazy painting goes untested.
    QVERIFY(first.size() < 100);
    // Showing the window and grabbing it can both paint the list, yet each visible item may be
    // counted just once.
    QCOMPARE(QtGradientThumbnailEngine::paintedCount() - before, first.size());

    // scrolled down, the newly shown ones are painted; back up, none again
    list->scrollToBottom();
    list->viewport()->grab();
    const QSet<QListWidgetItem *> last = shownItems();
    // The two sets must be disjoint, otherwise the sum below would count an item twice.
    QVERIFY(!last.intersects(first));
    QCOMPARE(QtGradientThumbnailEngine::paintedCount() - before, first.size() + last.size());
    list->scrollToTop();
    list->viewport()->grab();
    QCOMPARE(QtGradientThumbnailEngine::paintedCount() - before, first.size() + last.size());

    // a changed gradient is painted anew, and shows its new colours
    manager.changeGradient(QStringLiteral("g000"), sample(Qt::green, Qt::green));
    const QImage image = list->viewport()->grab().toImage();
    // Exactly one more: the change discards the thumbnail of g000 and leaves the others as they
    // are.
    QCOMPARE(QtGradientThumbnailEngine::paintedCount() - before, first.size() + last.size() + 1);
    const QRect r = list->visualItemRect(itemNamed(&view, QStringLiteral("g000")));
    // 24 pixels below the cell's top lies inside the thumbnail. Both stops are green, so the exact
    // position does not matter.
    QCOMPARE(QColor(image.pixel(r.center().x(), r.top() + 24)).rgb(), QColor(Qt::green).rgb());
}

// Checks the dialog without running it. The Ok button follows the view's current gradient:
// disabled without one, enabled once "g" is current, and disabled again when it is cleared.
void tst_qtgradientviewn::chooserFrame()
{
    QtGradientViewDialogN dialog(nullptr);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    auto *box = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确认"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    QVERIFY(!box->button(QDialogButtonBox::Ok)->isEnabled());

    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("g"), sample(Qt::red, Qt::blue));
    dialog.setGradientManager(&manager);
    auto *view = dialog.findChild<qtgradientviewn *>(QStringLiteral("gradientView"));
    QCOMPARE(view->gradientManager(), &manager);
    view->setCurrentGradient(QStringLiteral("g"));
    QVERIFY(box->button(QDialogButtonBox::Ok)->isEnabled());
    listOf(view)->setCurrentItem(nullptr);
    QVERIFY(!box->button(QDialogButtonBox::Ok)->isEnabled());
}

void tst_qtgradientviewn::chooserDoubleClickChooses()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("a"), sample(Qt::red, Qt::blue));
    manager.addGradient(QStringLiteral("b"), sample(Qt::green, Qt::black));

    QString title;
    ModalAnswer modal;
    // Runs while getGradient is blocked in its modal dialog. No button is clicked, so the
    // double-click itself has to accept the dialog.
    modal.when<QtGradientViewDialogN>([&](QtGradientViewDialogN *dialog) {
        title = dialog->windowTitle();
        auto *view = dialog->findChild<qtgradientviewn *>();
        QListWidget *list = listOf(view);
        // Picks the second item, so a chooser that simply returned the first gradient would fail.
        const QRect r = list->visualItemRect(itemNamed(view, "b"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    });
    // Starts with the opposite of the expected value, so the check proves that getGradient wrote
    // to it.
    bool ok = false;
    const QGradient chosen = QtGradientViewDialogN::getGradient(&ok, &manager, nullptr, QStringLiteral("选择渐变"));
    QVERIFY(modal.seen());
    QCOMPARE(title, QStringLiteral("选择渐变"));
    QVERIFY(ok);
    QVERIFY(chosen == manager.gradients().value(QStringLiteral("b")));
}

void tst_qtgradientviewn::chooserOkReturnsCurrent()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("a"), sample(Qt::red, Qt::blue));
    manager.addGradient(QStringLiteral("b"), sample(Qt::green, Qt::black));
    ModalAnswer modal;
    modal.when<QtGradientViewDialogN>([](QtGradientViewDialogN *dialog) {
        // Selecting "a" also enables the Ok button, which is disabled while nothing is current and
        // would then ignore the click.
        dialog->findChild<qtgradientviewn *>()->setCurrentGradient(QStringLiteral("a"));
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Ok);
    });
    bool ok = false;
    const QGradient chosen = QtGradientViewDialogN::getGradient(&ok, &manager);
    QVERIFY(modal.seen());
    QVERIFY(ok);
    QVERIFY(chosen == manager.gradients().value(QStringLiteral("a")));
}

void tst_qtgradientviewn::chooserCancelReturnsDefaultLinear()
{
    QtGradientManager manager(nullptr);
    manager.addGradient(QStringLiteral("a"), sample(Qt::red, Qt::blue));
    ModalAnswer modal;
    modal.when<QtGradientViewDialogN>([](QtGradientViewDialogN *dialog) {
        // A gradient is made current before cancelling, to show that the selection is dropped and
        // does not leak into the result.
        dialog->findChild<qtgradientviewn *>()->setCurrentGradient(QStringLiteral("a"));
        clickButton(dialog->findChild<QDialogButtonBox *>(), QDialogButtonBox::Cancel);
    });
    bool ok = true;
    const QGradient chosen = QtGradientViewDialogN::getGradient(&ok, &manager);
    QVERIFY(modal.seen());
    QVERIFY(!ok);
    // After a cancel the return value is a default linear gradient, so callers have to look at ok
    // to tell it from a real choice.
    QVERIFY(chosen == QGradient(QLinearGradient()));
    QCOMPARE(manager.gradients().size(), 1);
}

// Uses two items with the same flat colour, one of them selected, so any difference between them
// comes from the way the selection is drawn.
void tst_qtgradientviewn::selectionIsAFrameAroundAnUntintedThumbnail()
{
    QtGradientManager manager;
    const QColor flat(40, 160, 90);
    manager.addGradient(QStringLiteral("A"), sample(flat, flat));
    manager.addGradient(QStringLiteral("B"), sample(flat, flat));
    qtgradientviewn view;
    view.setGradientManager(&manager);
    view.resize(300, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentGradient(QStringLiteral("A"));
    QListWidget *list = listOf(&view);
    // Asks for the Active group explicitly, so the expected colour does not depend on whether the
    // test window has the focus.
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);

    const QImage image = list->viewport()->grab().toImage();
    for (const char *name : { "A", "B" }) {
        QListWidgetItem *item = itemNamed(&view, QLatin1String(name));
        const bool selected = item == list->currentItem() && item->isSelected();
        const QRect cell = list->visualItemRect(item);
        // the thumbnail is drawn in its own colours, selected or not
        const QPoint iconCentre(cell.center().x(), cell.top() + 4 + 32);
        // The sampled point is 36 pixels below the cell's top: 4 pixels of margin plus half of the
        // 64 pixel thumbnail.
        const QColor shown = image.pixelColor(iconCentre);
        // Each channel may be off by 3 at most, so red may lie between 37 and 43. That absorbs
        // rounding, while a highlight tint over the thumbnail would shift the colour further.
        QVERIFY2(qAbs(shown.red() - flat.red()) <= 3 && qAbs(shown.green() - flat.green()) <= 3
                     && qAbs(shown.blue() - flat.blue()) <= 3,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(name), shown.name())));
        // the selected one has a highlight frame along its edge
        const QColor edge = image.pixelColor(cell.left() + 1, cell.center().y());
        // Works in both directions: the edge of "A" must have the highlight colour and the edge of
        // "B" must not.
        QCOMPARE(edge == highlight, selected);
    }
    // Guards the loop above: if nothing were selected, both items would pass it without a frame.
    QVERIFY(itemNamed(&view, QStringLiteral("A"))->isSelected());
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_qtgradientviewn)
#include "tst_qtgradientviewn.moc"
