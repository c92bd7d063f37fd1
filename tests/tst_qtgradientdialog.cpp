// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "modalanswer.h"
#include "qtgradientdialog.h"
#include "qtgradienteditor.h"

#include <QtGui/QCloseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QToolButton>

namespace {

// Drives QtGradientDialog through its public interface and through simulated clicks and key
// presses, checking what the dialog hands to its editor, what getGradient returns for each way of
// closing, and how the window width follows the details pane. Tests of the static getGradient
// first register a handler with ModalAnswer, then make the call that opens the dialog; the handler
// works on the open dialog and closes it, and the checks follow once the call has returned. Tests
// of layout and forwarding build the dialog directly and reach its child widgets by object name or
// type, so renaming those widgets breaks them.
QGradient logicalLinear()
{
    // logical coordinates: the editor always answers in stretch-to-device mode
    QLinearGradient g(QPointF(0.2, 0.1), QPointF(0.8, 0.9));
    g.setStops({ { 0.0, QColor(255, 128, 0) }, { 1.0, QColor(0, 0, 128, 100) } });
    // Reflect differs from the QGradient default of PadSpread, so a spread lost on the way through
    // the dialog shows up in the comparison.
    g.setSpread(QGradient::ReflectSpread);
    return g;
}

// The search is recursive and gives null when no child has this name; dialogFrame checks for that,
// while the modal handlers pass the result straight on.
QDialogButtonBox *buttonBoxOf(QWidget *dialog)
{
    return dialog->findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
}

} // namespace

// QtTest runs the private slots as test functions, and a slot ending in _data fills the table for
// the slot of the same name without the suffix. A new test must be declared here as a slot to be
// run.
class tst_QtGradientDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void dialogFrame();
    void forwardsToEditor();
    void okWithoutEditsReturnsGradientUnchanged_data();
    void okWithoutEditsReturnsGradientUnchanged();
    void getGradientAnswers_data();
    void getGradientAnswers();
    void okAfterEditReturnsEdited();
    void nullOkAllowed();
    void captionSetsTitle_data();
    void captionSetsTitle();
    void firstDetailsShowWidensByWholeExtension();
    void detailsToggleDoesNotCreepWider_data();
    void detailsToggleDoesNotCreepWider();
};

void tst_QtGradientDialog::initTestCase()
{
    // Runs before the test functions, so QGradient is known to the meta-type system by the time it
    // travels in a QVariant, as in the property read of forwardsToEditor.
    qRegisterMetaType<QGradient>();
}

void tst_QtGradientDialog::dialogFrame()
{
    QtGradientDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("编辑渐变"));
    QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
    QDialogButtonBox *box = buttonBoxOf(&dialog);
    QVERIFY(box);
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("确认"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("取消"));
    // Push buttons inside a dialog have autoDefault on unless it is switched off, so this holds
    // only if it was cleared explicitly.
    QVERIFY(!box->button(QDialogButtonBox::Ok)->autoDefault());
    QVERIFY(!box->button(QDialogButtonBox::Cancel)->autoDefault());
    QVERIFY(dialog.findChild<QtGradientEditor *>(QStringLiteral("gradientEditor")));
    QVERIFY(!dialog.detailsVisible());
}

// Values are set on the dialog and read back from the editor, so a dialog that merely stored them
// itself would fail.
void tst_QtGradientDialog::forwardsToEditor()
{
    QtGradientDialog dialog;
    auto *editor = dialog.findChild<QtGradientEditor *>();
    dialog.setDetailsVisible(true);
    QVERIFY(editor->detailsVisible());
    dialog.setDetailsButtonVisible(false);
    QVERIFY(!editor->isDetailsButtonVisible());
    dialog.setBackgroundCheckered(false);
    QVERIFY(!editor->isBackgroundCheckered());
    dialog.setSpec(QColor::Rgb);
    QCOMPARE(editor->spec(), QColor::Rgb);
    QCOMPARE(dialog.spec(), QColor::Rgb);

    QRadialGradient g(QPointF(0.5, 0.5), 0.25);
    // QGradient's comparison includes the coordinate mode and the editor answers in stretch mode,
    // so a gradient left in the default logical mode would not compare equal below.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    dialog.setGradient(g);
    QVERIFY(editor->gradient() == g);
    QVERIFY(dialog.gradient() == g);
    QVERIFY(dialog.property("gradient").value<QGradient>() == g);
}

// The rows hold values that an editor could easily clamp or normalise, to show that accepting
// without an edit leaves them alone.
void tst_QtGradientDialog::okWithoutEditsReturnsGradientUnchanged_data()
{
    QTest::addColumn<QGradient>("gradient");
    const QGradientStops stops = {{0, QColor(255, 0, 0)}, {0.4, QColor(0, 255, 0, 100)}, {1, QColor(0, 0, 255)}};
    QLinearGradient outside(QPointF(-0.5, 0.25), QPointF(1.5, 1.25));
    outside.setStops(stops);
    QTest::newRow("linear points outside the unit square") << QGradient(outside);
    QRadialGradient onCircle;
    onCircle.setCenter(0.5, 0.5);
    onCircle.setRadius(0.25);
    // The centre is at x 0.5 and the radius is 0.25, so x 0.75 lies exactly on the circle.
    onCircle.setFocalPoint(0.75, 0.5);
    onCircle.setStops(stops);
    QTest::newRow("radial focal point on the circle") << QGradient(onCircle);
    QRadialGradient beyond = onCircle;
    // The offset from the centre is (0.45, 0.4), a distance of about 0.6 against a radius of 0.25.
    // Centre, radius and stops are carried over from the copied gradient.
    beyond.setFocalPoint(0.95, 0.9);
    QTest::newRow("radial focal point outside the circle") << QGradient(beyond);
    QLinearGradient component(QPointF(0.1, 0.2), QPointF(0.9, 0.8));
    component.setStops(stops);
    component.setSpread(QGradient::RepeatSpread);
    component.setInterpolationMode(QGradient::ComponentInterpolation);
    QTest::newRow("component interpolation") << QGradient(component);
    // 370 degrees is more than a full turn; it must come back as 370, not reduced to 10.
    QConicalGradient conical(QPointF(0.3, 0.7), 370);
    conical.setStops(stops);
    conical.setInterpolationMode(QGradient::ComponentInterpolation);
    QTest::newRow("conical") << QGradient(conical);
}

// opened in the editor and accepted with no edit, a gradient comes back as it went in
void tst_QtGradientDialog::okWithoutEditsReturnsGradientUnchanged()
{
    QFETCH(QGradient, gradient);
    // Puts the input in the mode the editor answers in; otherwise the whole-gradient comparison at
    // the end would fail on the mode alone.
    gradient.setCoordinateMode(QGradient::StretchToDeviceMode);
    ModalAnswer modal;
    // Has to be registered before getGradient, which does not return until the dialog has been
    // answered.
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        clickButton(buttonBoxOf(dialog), QDialogButtonBox::Ok);
    });
    bool ok = false;
    const QGradient result = QtGradientDialog::getGradient(&ok, gradient, nullptr, QString());
    QVERIFY(modal.seen());
    QVERIFY(ok);
    // The properties are compared one by one first so that a failure names the one that changed;
    // the final equality check covers the gradient as a whole.
    QCOMPARE(result.type(), gradient.type());
    QCOMPARE(result.stops(), gradient.stops());
    QCOMPARE(result.spread(), gradient.spread());
    QCOMPARE(result.interpolationMode(), gradient.interpolationMode());
    // The coordinates are stored in the QGradient base and the subclasses add just accessors, so
    // the cast selects the accessors that fit the type checked here.
    if (gradient.type() == QGradient::LinearGradient) {
        const auto *a = static_cast<const QLinearGradient *>(&result);
        const auto *b = static_cast<const QLinearGradient *>(&gradient);
        QCOMPARE(a->start(), b->start());
        QCOMPARE(a->finalStop(), b->finalStop());
    } else if (gradient.type() == QGradient::RadialGradient) {
        const auto *a = static_cast<const QRadialGradient *>(&result);
        const auto *b = static_cast<const QRadialGradient *>(&gradient);
        QCOMPARE(a->center(), b->center());
        QCOMPARE(a->radius(), b->radius());
        QCOMPARE(a->focalPoint(), b->focalPoint());
    } else {
        const auto *a = static_cast<const QConicalGradient *>(&result);
        const auto *b = static_cast<const QConicalGradient *>(&gradient);
        QCOMPARE(a->center(), b->center());
        QCOMPARE(a->angle(), b->angle());
    }
    QVERIFY(result == gradient);
}

void tst_QtGradientDialog::getGradientAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("ok without edits") << "ok" << true;
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("escape") << "escape" << false;
    QTest::newRow("window closed") << "close" << false;
}

void tst_QtGradientDialog::getGradientAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, accepted);

    const QGradient initial = logicalLinear();
    QGradient shown;
    ModalAnswer modal;
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        // Copied while the dialog is still open, to be compared with the result after the call has
        // returned.
        shown = dialog->gradient();
        if (answer == "ok")
            clickButton(buttonBoxOf(dialog), QDialogButtonBox::Ok);
        else if (answer == "cancel")
            clickButton(buttonBoxOf(dialog), QDialogButtonBox::Cancel);
        else if (answer == "escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });

    // Starts as the opposite of the expected value, so the check passes only if getGradient really
    // writes to ok, on rejection as well as acceptance.
    bool ok = !accepted;
    const QGradient result = QtGradientDialog::getGradient(&ok, initial, nullptr, QString());
    QVERIFY(modal.seen());
    QCOMPARE(ok, accepted);
    if (accepted) {
        // the editor's gradient, not the caller's object
        QVERIFY(result == shown);
        // The input is in logical mode and the answer in stretch mode, which is enough to make
        // them unequal although stops and spread match.
        QVERIFY(!(result == initial));
        QCOMPARE(result.coordinateMode(), QGradient::StretchToDeviceMode);
        QCOMPARE(result.stops(), initial.stops());
        QCOMPARE(result.spread(), QGradient::ReflectSpread);
    } else {
        // A rejected dialog gives back the caller's gradient, still in logical mode.
        QVERIFY(result == initial);
    }
}

// Called without an initial gradient, the dialog starts from a linear one, as nullOkAllowed
// checks, so a conical result must come from the click on the type button.
void tst_QtGradientDialog::okAfterEditReturnsEdited()
{
    ModalAnswer modal;
    modal.when<QtGradientDialog>([](QtGradientDialog *dialog) {
        QTest::mouseClick(dialog->findChild<QToolButton *>(QStringLiteral("conicalButton")), Qt::LeftButton);
        clickButton(buttonBoxOf(dialog), QDialogButtonBox::Ok);
    });
    bool ok = false;
    const QGradient result = QtGradientDialog::getGradient(&ok);
    QVERIFY(modal.seen());
    QVERIFY(ok);
    QCOMPARE(result.type(), QGradient::ConicalGradient);
}

// Covers both rejection and acceptance with a null ok pointer, since either outcome could try to
// write through it.
void tst_QtGradientDialog::nullOkAllowed()
{
    ModalAnswer modal;
    modal.when<QtGradientDialog>([](QtGradientDialog *dialog) {
        clickButton(buttonBoxOf(dialog), QDialogButtonBox::Cancel);
    });
    const QGradient initial = logicalLinear();
    const QGradient result = QtGradientDialog::getGradient(nullptr, initial);
    QVERIFY(modal.seen());
    QVERIFY(result == initial);

    modal.when<QtGradientDialog>([](QtGradientDialog *dialog) {
        clickButton(buttonBoxOf(dialog), QDialogButtonBox::Ok);
    });
    const QGradient fromDefault = QtGradientDialog::getGradient(nullptr);
    QVERIFY(modal.seen());
    QCOMPARE(fromDefault.type(), QGradient::LinearGradient);
}

void tst_QtGradientDialog::captionSetsTitle_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("title");
    QTest::newRow("empty keeps the form's title") << QString() << QStringLiteral("编辑渐变");
    QTest::newRow("caption") << QStringLiteral("Pick one") << QStringLiteral("Pick one");
}

void tst_QtGradientDialog::captionSetsTitle()
{
    QFETCH(QString, caption);
    QFETCH(QString, title);

    QString seenTitle;
    ModalAnswer modal;
    modal.when<QtGradientDialog>([&](QtGradientDialog *dialog) {
        seenTitle = dialog->windowTitle();
        // The answer does not matter here; rejecting just lets getGradient return after the title
        // has been read.
        dialog->reject();
    });
    QWidget parent;
    QtGradientDialog::getGradient(nullptr, &parent, caption);
    QVERIFY(modal.seen());
    QCOMPARE(seenTitle, title);
}

void tst_QtGradientDialog::firstDetailsShowWidensByWholeExtension()
{
    QtGradientDialog dialog;
    dialog.resize(400, 560);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *editor = dialog.findChild<QtGradientEditor *>();
    auto *button = editor->findChild<QToolButton *>(QStringLiteral("detailsButton"));
    QSignalSpy spy(editor, &QtGradientEditor::aboutToShowDetails);
    // The starting width must have settled before it is recorded, because the later width checks
    // are measured from it.
    QTRY_COMPARE(dialog.width(), 400);
    const int before = dialog.width();
    auto *stops = editor->findChild<QWidget *>(QStringLiteral("gradientStopsWidget"));
    const int stopsBefore = stops->width();

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    // The second signal argument is the width change. It is positive for hiding as well, which is
    // why it is subtracted further down.
    const int widened = spy.last().at(1).toInt();
    // Without a lower bound, a reported change of zero would let the width check pass with a
    // window that never grew.
    QVERIFY(widened > 50);
    // Retried rather than compared once, because the resize may take effect only after the click
    // has been handled.
    QTRY_COMPARE(dialog.width(), before + widened);
    QWidget *field = editor->findChild<QWidget *>(QStringLiteral("spinBox1"));
    QTRY_VERIFY(field && field->isVisible());
    QTRY_VERIFY(field->geometry().right() < editor->width());
    // the window grew by the whole extension: the preview keeps its width
    // and the fields get the room they ask for
    QVERIFY2(field->width() >= field->sizeHint().width(), qPrintable(QString::number(field->width())));
    QVERIFY2(qAbs(stops->width() - stopsBefore) <= 2,
                 qPrintable(QStringLiteral("%1 -> %2").arg(stopsBefore).arg(stops->width())));

    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 2);
    const int narrowed = spy.last().at(1).toInt();
    // With before at 400, widened at 200 and narrowed at 198, the window should end at 402, which
    // the tolerance of 2 below accepts; narrowed at 203 would give 397 and fail.
    QTRY_COMPARE(dialog.width(), before + widened - narrowed);
    // toggling must not ratchet the window narrower or wider
    QVERIFY2(qAbs(dialog.width() - before) <= 2,
             qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(dialog.width())));
}

void tst_QtGradientDialog::detailsToggleDoesNotCreepWider_data()
{
    QTest::addColumn<QGradient>("gradient");
    QTest::newRow("linear") << QGradient(QLinearGradient(0, 0, 1, 1));
    QTest::newRow("radial") << QGradient(QRadialGradient(0.5, 0.5, 0.5));
    QTest::newRow("conical") << QGradient(QConicalGradient(0.5, 0.5, 0));
}

// Widths are compared exactly over repeated cycles, so a drift of a single pixel per toggle fails
// here even though the tolerance in the previous test would let it through.
void tst_QtGradientDialog::detailsToggleDoesNotCreepWider()
{
    QFETCH(QGradient, gradient);
    // as getGradient opens it: at the dialog's own size, not a resized one
    QtGradientDialog dialog;
    // Set before showing, so the starting width is measured with the layout for this gradient
    // type.
    dialog.setGradient(gradient);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *button = dialog.findChild<QtGradientEditor *>()->findChild<QToolButton *>(
        QStringLiteral("detailsButton"));
    QVERIFY(button);

    // Each call flips the state and returns the settled width: the first call opens the details,
    // the next closes them, and so on. Adding or removing a call swaps the expected widths of
    // those after it.
    auto toggle = [&] {
        QTest::mouseClick(button, Qt::LeftButton);
        // let the new arrangement settle, as it does between a user's clicks
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        return dialog.width();
    };
    const int start = dialog.width();
    const int shown = toggle();
    // Rules out equal widths, with which the comparisons below would pass without any resizing.
    QVERIFY(shown > start);
    QCOMPARE(toggle(), start);
    for (int cycle = 1; cycle <= 5; ++cycle) {
        QCOMPARE(toggle(), shown);
        QCOMPARE(toggle(), start);
    }
}

// Supplies main with a QApplication, which the widgets need. The moc output is included after it
// because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_MAIN(tst_QtGradientDialog)
#include "tst_qtgradientdialog.moc"
