// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtcolorbutton.h"
#include "qtcolorline.h"
#include "qtgradienteditor.h"
#include "qtgradientstopscontroller.h"
#include "qtgradientstopsmodel.h"
#include "qtgradientstopswidget.h"

#include <QtGui/QWheelEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <memory>

// Lets a stop list travel in a QVariant, which the data columns and the value<QGradientStops>()
// calls on recorded signals rely on. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QGradientStops)

namespace {

// The controller is reached through the editor that owns it, so the form,
// the model and the stops widget are the real ones.
struct Fixture
{
    // Shows the editor with its details open before looking anything up, since the tests click,
    // drag and type into real widgets. Failures are only recorded here, because a check macro in a
    // constructor couldn't end the test; initTestCase() checks the three results once, and the
    // other tests use the pointers without asking.
    Fixture()
    {
        editor.setDetailsVisible(true);
        editor.resize(520, 560);
        editor.show();
        exposed = QTest::qWaitForWindowExposed(&editor);
        controller = editor.findChild<QtGradientStopsController *>();
        model = controller ? controller->findChild<QtGradientStopsModel *>() : nullptr;
    }

    // Searches the whole tree below the editor by object name and type. The result is null if
    // either doesn't match, and callers dereference it directly, so renaming a widget in the form
    // breaks these tests.
    template <typename T>
    T *child(const char *name) { return editor.findChild<T *>(QLatin1String(name)); }

    // Tests index this list by position, with s[0] the lowest stop. It is a copy taken at the time
    // of the call and doesn't follow later additions or removals.
    QList<QtGradientStop *> stops() const { return model->stops().values(); }

    QtGradientEditor editor;
    bool exposed = false;
    // Both pointers refer to objects inside the editor's tree and go away with it, so the fixture
    // doesn't delete them.
    QtGradientStopsController *controller = nullptr;
    QtGradientStopsModel *model = nullptr;
};

// Pure red, green and blue have hues 0, 120 and 240 at full saturation and value, so a change to
// one component is easy to tell from a change to the others.
QGradientStops threeStops()
{
    return { { 0.0, QColor(255, 0, 0) }, { 0.5, QColor(0, 255, 0) }, { 1.0, QColor(0, 0, 255) } };
}

// Centre of a colour line's indicator, where a drag must start.
QPoint indicatorCentre(QtColorLine *line)
{
    const int size = line->indicatorSize();
    const int space = line->indicatorSpace();
    // The distance the indicator can travel, which is less than the width by the indicator itself
    // and the space at both ends. For width 200, size 10 and space 5 that is 180; a fraction of
    // 0.5 gives x1 = 90 and a centre at 90 + 5 + 5 = 100.
    const int length = line->width() - size - 2 * space;
    qreal fraction = 0;
    const QColor c = line->color();
    switch (line->colorComponent()) {
    case QtColorLine::Red: fraction = c.redF(); break;
    case QtColorLine::Green: fraction = c.greenF(); break;
    case QtColorLine::Blue: fraction = c.blueF(); break;
    // QColor keeps hue in hundredths of a degree, up to 35999. The factor stretches that so the
    // largest hue, 359.99 degrees, gives exactly 1 and lands at the end of the line.
    case QtColorLine::Hue: fraction = c.hue() == 360 ? 0 : c.hsvHueF() * 36000 / 35999; break;
    case QtColorLine::Saturation: fraction = c.hsvSaturationF(); break;
    case QtColorLine::Value: fraction = c.valueF(); break;
    case QtColorLine::Alpha: fraction = c.alphaF(); break;
    }
    // A flipped line runs from high to low, so the fraction is measured from the other end.
    if (line->flip())
        fraction = 1 - fraction;
    // Adding 0.5 before the cast rounds to the nearest pixel instead of cutting off.
    const int x1 = int(0.5 + length * fraction);
    return QPoint(x1 + space + size / 2, line->height() / 2);
}

// QTest::mouseMove only moves the cursor; a drag needs real move events.
void moveWithButton(QWidget *widget, const QPoint &pos)
{
    // In a move event no button changes state, hence NoButton, while the held left button is
    // listed in the buttons argument. That is what tells a drag from plain hovering.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The target x is in the line's own coordinates, and y stays at the middle throughout. The press
// must land on the indicator, so the start is worked out from the line's current colour each time.
void dragLine(QtColorLine *line, int toX)
{
    const QPoint from = indicatorCentre(line);
    QTest::mousePress(line, Qt::LeftButton, Qt::NoModifier, from);
    // An intermediate step halfway, so the line sees a movement and not a single jump: from 10 to
    // 110 it gets 60, then 110.
    moveWithButton(line, QPoint((from.x() + toX) / 2, from.y()));
    moveWithButton(line, QPoint(toX, from.y()));
    QTest::mouseRelease(line, Qt::LeftButton, Qt::NoModifier, QPoint(toX, from.y()));
}

// Typing goes to the line edit inside the box. Selecting the text first makes the keys replace the
// old value instead of adding to it, and Return commits the entry.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

// Edits enter from either side, through the model or through the form's widgets, and the result is
// read on the other side. Each test has its own Fixture, so selection, zoom and display mode start
// fresh. The position box is read with QTRY_COMPARE, which keeps processing events until the value
// matches.
class tst_QtGradientStopsController : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot first because of its name, and skips the other tests if it fails.
    void initTestCase();

    void setGradientStopsLoadsPairs_data();
    void setGradientStopsLoadsPairs();
    void reportsStopsAsTheyWillBe_data();
    void reportsStopsAsTheyWillBe();
    void positionBoxRange_data();
    void positionBoxRange();
    void positionBoxMovesSelection();
    void dragHueLineWithThreeSelected();
    void saturationOfAchromaticStopGetsHueZero();
    void colorButtonDropRecoloursSelection();
    void rgbHsvSwitch_data();
    void rgbHsvSwitch();
    void spinBoxEditsOneComponent_data();
    void spinBoxEditsOneComponent();
    void setSpecChecksRadioButton();
    void wheelZoomUpdatesBoxWithoutFeedback();
    void zoomButtons();
    void removingCurrentStopDisablesControls();
};

void tst_QtGradientStopsController::initTestCase()
{
    qRegisterMetaType<QGradientStops>();
    Fixture f;
    QVERIFY(f.exposed);
    QVERIFY(f.controller);
    QVERIFY(f.model);
}

void tst_QtGradientStopsController::setGradientStopsLoadsPairs_data()
{
    QTest::addColumn<QGradientStops>("input");
    QTest::addColumn<QGradientStops>("expected");
    // An invalid colour stands for a load that leaves no current stop.
    QTest::addColumn<QColor>("currentColor");

    QTest::newRow("two ends, red current")
        << QGradientStops{ { 0.0, Qt::red }, { 1.0, Qt::blue } }
        << QGradientStops{ { 0.0, Qt::red }, { 1.0, Qt::blue } } << QColor(Qt::red);
    // Positions are unique, so the blue stop at 0.5 is dropped and doesn't replace the red one.
    QTest::newRow("same position keeps the first")
        << QGradientStops{ { 0.5, Qt::red }, { 0.5, Qt::blue } }
        << QGradientStops{ { 0.5, Qt::red } } << QColor(Qt::red);
    // The result is sorted by position, yet the current stop is the first one given, here the
    // green one at 0.8, and not the lowest.
    QTest::newRow("given out of order, first given is current")
        << QGradientStops{ { 0.8, Qt::green }, { 0.2, Qt::yellow } }
        << QGradientStops{ { 0.2, Qt::yellow }, { 0.8, Qt::green } } << QColor(Qt::green);
    QTest::newRow("outside 0..1 is clamped")
        << QGradientStops{ { -0.5, Qt::cyan }, { 1.5, Qt::magenta } }
        << QGradientStops{ { 0.0, Qt::cyan }, { 1.0, Qt::magenta } } << QColor(Qt::cyan);
    QTest::newRow("no stops") << QGradientStops() << QGradientStops() << QColor();
}

void tst_QtGradientStopsController::setGradientStopsLoadsPairs()
{
    QFETCH(QGradientStops, input);
    QFETCH(QGradientStops, expected);
    QFETCH(QColor, currentColor);

    Fixture f;
    // Connected before the load so that its signals are recorded. Only the last one is compared,
    // since a load may report more than once on the way.
    QSignalSpy spy(f.controller, &QtGradientStopsController::gradientStopsChanged);
    f.controller->setGradientStops(input);

    QCOMPARE(f.controller->gradientStops(), expected);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().first().value<QGradientStops>(), expected);
    // Being current and being selected are separate states: a load sets a current stop but selects
    // nothing.
    QVERIFY(f.model->selectedStops().isEmpty());

    auto *button = f.child<QtColorButton>("colorButton");
    auto *hue = f.child<QtColorLine>("hueColorLine");
    auto *position = f.child<QDoubleSpinBox>("positionSpinBox");
    if (currentColor.isValid()) {
        QVERIFY(f.model->currentStop());
        QCOMPARE(f.model->currentStop()->color(), currentColor);
        QVERIFY(button->isEnabled());
        QVERIFY(hue->isEnabled());
        QVERIFY(position->isEnabled());
        QCOMPARE(button->color(), currentColor);
        QTRY_COMPARE(position->value(), f.model->currentStop()->position());
    } else {
        QVERIFY(!f.model->currentStop());
        QVERIFY(!button->isEnabled());
        QVERIFY(!hue->isEnabled());
        QVERIFY(!position->isEnabled());
    }
}

void tst_QtGradientStopsController::reportsStopsAsTheyWillBe_data()
{
    // The rows carry a name rather than a call, because the stops to work on exist only once the
    // test has built its fixture.
    QTest::addColumn<QString>("operation");
    QTest::newRow("move") << "move";
    QTest::newRow("swap") << "swap";
    QTest::newRow("add") << "add";
    QTest::newRow("remove") << "remove";
    QTest::newRow("recolour") << "recolour";
    QTest::newRow("flip all") << "flip";
    QTest::newRow("move selection") << "moveStops";
    QTest::newRow("clear") << "clear";
}

// The model signals before it changes; what the controller reports must be
// the state after the change, i.e. what gradientStops() says afterwards.
void tst_QtGradientStopsController::reportsStopsAsTheyWillBe()
{
    QFETCH(QString, operation);

    Fixture f;
    f.controller->setGradientStops(threeStops());
    const QList<QtGradientStop *> s = f.stops();
    // Created after the load, so its reports don't count as those of the operation.
    QSignalSpy spy(f.controller, &QtGradientStopsController::gradientStopsChanged);

    if (operation == "move") {
        f.model->moveStop(s[1], 0.3);
    } else if (operation == "swap") {
        f.model->swapStops(s[0], s[2]);
    } else if (operation == "add") {
        f.model->addStop(0.75, QColor(10, 20, 30, 40));
    } else if (operation == "remove") {
        f.model->removeStop(s[1]);
    } else if (operation == "recolour") {
        f.model->changeStop(s[2], QColor(1, 2, 3));
    } else if (operation == "flip") {
        // The extra stop makes the positions uneven. Flipping turns 0, 0.25, 0.5, 1 into 0, 0.5,
        // 0.75, 1, while the three original positions would map onto themselves. The spy is then
        // cleared to drop the report of the addition.
        f.model->addStop(0.25, Qt::gray);
        spy.clear();
        f.model->flipAll();
    } else if (operation == "moveStops") {
        // Two stops are selected and one of them is current, so the move has a group to report.
        // Clearing the spy afterwards leaves only what the move itself emits.
        f.model->setCurrentStop(s[1]);
        f.model->selectStop(s[0], true);
        f.model->selectStop(s[1], true);
        spy.clear();
        f.model->moveStops(0.7);
    } else if (operation == "clear") {
        f.model->clear();
    }

    QVERIFY(!spy.isEmpty());
    // An operation may report several times; the last report has to be the final state.
    const QGradientStops reported = spy.last().first().value<QGradientStops>();
    QCOMPARE(reported, f.controller->gradientStops());
    // Strictly rising positions also rule out a stop listed at both its old and its new place.
    // After a clear the list is empty and the loop doesn't run.
    for (int i = 1; i < reported.size(); ++i)
        QVERIFY(reported.at(i - 1).first < reported.at(i).first);
}

void tst_QtGradientStopsController::positionBoxRange_data()
{
    QTest::addColumn<QList<int>>("selected"); // indexes into stops at 0, .25, .5, .75, 1
    QTest::addColumn<int>("current");
    // The box limits the current stop so that the whole moving group stays within 0 and 1: the
    // minimum is current minus the distance of the first stop from 0, the maximum is current plus
    // the distance of the last stop from 1.
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");

    QTest::newRow("no selection") << QList<int>() << 2 << 0.0 << 1.0;
    // The first stop has 0.25 of room to the left and the last has 0.25 to the right, so the
    // current one may go from 0.5 - 0.25 to 0.5 + 0.25.
    QTest::newRow("selection 0.25 to 0.75, current 0.5") << QList<int>{ 1, 2, 3 } << 2 << 0.25 << 0.75;
    QTest::newRow("selection 0.25 to 0.5, current 0.5") << QList<int>{ 1, 2 } << 2 << 0.25 << 1.0;
    // The stop at 0.0 can't go further left, so the current one can't either and its own 0.5 is
    // the minimum.
    QTest::newRow("first selected at 0.0") << QList<int>{ 0, 2 } << 2 << 0.5 << 1.0;
    QTest::newRow("last selected at 1.0") << QList<int>{ 2, 4 } << 2 << 0.0 << 0.5;
    // The current stop at 0.75 limits the group though it isn't selected. The minimum is 0.75 -
    // 0.25 = 0.5, and to the right it reaches 1.0 itself.
    QTest::newRow("current outside the selection") << QList<int>{ 1, 2 } << 3 << 0.5 << 1.0;
}

void tst_QtGradientStopsController::positionBoxRange()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, current);
    QFETCH(double, minimum);
    QFETCH(double, maximum);

    Fixture f;
    f.controller->setGradientStops({ { 0.0, Qt::red }, { 0.25, Qt::yellow }, { 0.5, Qt::green },
                                     { 0.75, Qt::cyan }, { 1.0, Qt::blue } });
    const QList<QtGradientStop *> s = f.stops();
    f.model->setCurrentStop(s[current]);
    for (int i : selected)
        f.model->selectStop(s[i], true);

    auto *box = f.child<QDoubleSpinBox>("positionSpinBox");
    // Waiting for the value also makes sure the box has been refreshed before its limits are read.
    QTRY_COMPARE(box->value(), s[current]->position());
    QCOMPARE(box->minimum(), minimum);
    QCOMPARE(box->maximum(), maximum);
}

void tst_QtGradientStopsController::positionBoxMovesSelection()
{
    Fixture f;
    f.controller->setGradientStops({ { 0.0, Qt::red }, { 0.25, Qt::yellow }, { 0.5, Qt::green },
                                     { 1.0, Qt::blue } });
    const QList<QtGradientStop *> s = f.stops();
    f.model->setCurrentStop(s[2]);
    f.model->selectStop(s[1], true);
    f.model->selectStop(s[2], true);

    auto *box = f.child<QDoubleSpinBox>("positionSpinBox");
    // The box must show the current stop before typing starts, or a refresh still to come could
    // replace the typed text.
    QTRY_COMPARE(box->value(), 0.5);
    QSignalSpy spy(f.controller, &QtGradientStopsController::gradientStopsChanged);
    // The current stop goes from 0.5 to 0.6, and the other selected one moves by the same 0.1,
    // from 0.25 to 0.35. The two ends aren't selected and stay put.
    typeInto(box, QStringLiteral("0.6"));

    const QGradientStops expected{ { 0.0, Qt::red }, { 0.35, Qt::yellow }, { 0.6, Qt::green },
                                   { 1.0, Qt::blue } };
    const QGradientStops now = f.controller->gradientStops();
    QCOMPARE(now.size(), expected.size());
    for (int i = 0; i < now.size(); ++i) {
        // 0.25 plus the difference of 0.6 and 0.5 isn't exactly 0.35 in binary floating point,
        // hence the tolerance.
        QVERIFY2(qAbs(now[i].first - expected[i].first) < 1e-9, qPrintable(QString::number(now[i].first)));
        QCOMPARE(now[i].second, expected[i].second);
    }
    QVERIFY(!spy.isEmpty());
    QCOMPARE(spy.last().first().value<QGradientStops>(), now);
    // the refreshed box follows the moved stop and its new limits
    QTRY_COMPARE(box->maximum(), 1.0);
    // The new minimum is 0.6 - 0.35 = 0.25; the group kept its spacing, so this limit is the same
    // as before.
    QTRY_COMPARE(box->minimum(), 0.25);
}

void tst_QtGradientStopsController::dragHueLineWithThreeSelected()
{
    Fixture f;
    f.controller->setGradientStops(threeStops());
    const QList<QtGradientStop *> s = f.stops();
    f.model->setCurrentStop(s[0]);
    for (QtGradientStop *stop : s)
        f.model->selectStop(stop, true);
    // Copies of the colours, since the stop objects will show the new ones after the drag.
    const QColor otherBefore1 = s[1]->color();
    const QColor otherBefore2 = s[2]->color();

    auto *line = f.child<QtColorLine>("hueColorLine");
    QCOMPARE(line->colorComponent(), QtColorLine::Hue);
    QSignalSpy lineSpy(line, &QtColorLine::colorChanged);
    // The current stop is red with hue 0, so the drag starts at one end of the line and stops near
    // 180 degrees. The wide check from 90 to 270 leaves room for the indicator's size and
    // rounding.
    dragLine(line, line->width() / 2);
    QVERIFY(!lineSpy.isEmpty());

    const QColor lineColor = lineSpy.last().first().value<QColor>();
    QVERIFY(lineColor.hue() > 90 && lineColor.hue() < 270);
    QCOMPARE(s[0]->color(), lineColor);

    // the others took only the hue, in floating point
    for (auto pair : { qMakePair(s[1], otherBefore1), qMakePair(s[2], otherBefore2) }) {
        const QColor now = pair.first->color();
        // 1e-4 of the circle is 0.036 degrees. A hue rounded to whole degrees on its way to the
        // other stops could be off by far more, so this catches a detour through integers.
        QVERIFY2(qAbs(now.hsvHueF() - lineColor.hsvHueF()) < 1e-4,
                 qPrintable(QStringLiteral("%1 vs %2").arg(now.hsvHueF()).arg(lineColor.hsvHueF())));
        QCOMPARE(now.hsvSaturation(), pair.second.hsvSaturation());
        QCOMPARE(now.value(), pair.second.value());
        QCOMPARE(now.alpha(), pair.second.alpha());
    }

    // and the spin boxes show the current stop's new hue
    QCOMPARE(f.child<QSpinBox>("hueSpinBox")->value(), lineColor.hue());
}

void tst_QtGradientStopsController::saturationOfAchromaticStopGetsHueZero()
{
    Fixture f;
    // The second stop is grey. It has no hue of its own, and QColor reports that as -1.
    f.controller->setGradientStops({ { 0.0, QColor::fromHsv(200, 255, 255) }, { 1.0, QColor(128, 128, 128) } });
    const QList<QtGradientStop *> s = f.stops();
    f.model->setCurrentStop(s[0]);
    f.model->selectStop(s[0], true);
    f.model->selectStop(s[1], true);
    QCOMPARE(s[1]->color().hsvHue(), -1);

    auto *line = f.child<QtColorLine>("saturationColorLine");
    dragLine(line, line->width() / 2);

    const QColor grey = s[1]->color();
    // Once it gains saturation the grey needs some hue. It gets 0, which is red, and not the 200
    // of the current stop; its value of 128 is kept.
    QCOMPARE(grey.hsvHue(), 0);
    QVERIFY(qAbs(grey.hsvSaturationF() - s[0]->color().hsvSaturationF()) < 1e-4);
    QCOMPARE(grey.value(), 128);
    QCOMPARE(s[0]->color().hsvHue(), 200);
}

void tst_QtGradientStopsController::colorButtonDropRecoloursSelection()
{
    Fixture f;
    f.controller->setGradientStops(threeStops());
    const QList<QtGradientStop *> s = f.stops();
    f.model->setCurrentStop(s[1]);
    // Only the last stop is selected and the current one is not, so the drop has to reach both the
    // current stop and the selection. The first stop is neither and keeps its colour.
    f.model->selectStop(s[2], true);

    // a colour dropped on the button is a user edit of the current stop
    auto *button = f.child<QtColorButton>("colorButton");
    const QColor dropped(12, 34, 56, 78);
    QMimeData data;
    data.setColorData(dropped);
    // A drop follows a drag enter in a real drag, so the button gets both events in that order.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(button, &drop);

    QCOMPARE(s[1]->color(), dropped);
    QCOMPARE(s[2]->color(), dropped);
    QCOMPARE(s[0]->color(), QColor(255, 0, 0));
    // The drop replaces the alpha as well, and the form shows it.
    QCOMPARE(f.child<QSpinBox>("alphaSpinBox")->value(), 78);
}

void tst_QtGradientStopsController::rgbHsvSwitch_data()
{
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<QStringList>("labels");     // hLabel, sLabel, vLabel
    QTest::addColumn<QStringList>("tooltips");   // of those labels and of the lines
    QTest::addColumn<QStringList>("longLabels"); // hueLabel, saturationLabel, valueLabel
    QTest::addColumn<QList<int>>("components");

    // current colour is rgb(10, 200, 30)
    const QColor c(10, 200, 30);
    QTest::newRow("rgb") << true << 255 << QList<int>{ 10, 200, 30 }
                         << QStringList{ "R", "G", "B" } << QStringList{ "Red", "Green", "Blue" }
                         << QStringList{ "Red", "Green", "Blue" }
                         << QList<int>{ QtColorLine::Red, QtColorLine::Green, QtColorLine::Blue };
    // For this colour the hue is 120 + 60 * (30 - 10) / (200 - 10), about 126 degrees. The maximum
    // is 359 because the hue box counts whole degrees of a circle from 0.
    QTest::newRow("back to hsv") << false << 359
                                 << QList<int>{ c.hsvHue(), c.hsvSaturation(), c.value() }
                                 << QStringList{ "H", "S", "V" }
                                 << QStringList{ "Hue", "Saturation", "Value" }
                                 << QStringList{ "Hue", "Sat", "Val" }
                                 << QList<int>{ QtColorLine::Hue, QtColorLine::Saturation, QtColorLine::Value };
}

void tst_QtGradientStopsController::rgbHsvSwitch()
{
    QFETCH(bool, rgb);
    QFETCH(int, maximum);
    QFETCH(QList<int>, values);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, tooltips);
    QFETCH(QStringList, longLabels);
    QFETCH(QList<int>, components);

    Fixture f;
    f.controller->setGradientStops({ { 0.0, QColor(10, 200, 30, 99) }, { 1.0, Qt::white } });

    auto *rgbButton = f.child<QRadioButton>("rgbRadioButton");
    auto *hsvButton = f.child<QRadioButton>("hsvRadioButton");
    // Both rows go through RGB first, so the second one tests the way back and not just the
    // initial display.
    QTest::mouseClick(rgbButton, Qt::LeftButton);
    QVERIFY(rgbButton->isChecked());
    if (!rgb) {
        QTest::mouseClick(hsvButton, Qt::LeftButton);
        QVERIFY(hsvButton->isChecked());
    }
    // a click switches the display, not the colour spec set with setSpec()
    QCOMPARE(f.controller->spec(), QColor::Hsv);

    // The widgets keep their object names in both modes, so in RGB "hueSpinBox" holds red,
    // "saturationSpinBox" green and "valueSpinBox" blue. The arrays share their index with the
    // lists in the data row.
    const char *boxes[] = { "hueSpinBox", "saturationSpinBox", "valueSpinBox" };
    const char *shortLabels[] = { "hLabel", "sLabel", "vLabel" };
    const char *names[] = { "hueLabel", "saturationLabel", "valueLabel" };
    const char *lines[] = { "hueColorLine", "saturationColorLine", "valueColorLine" };
    QCOMPARE(f.child<QSpinBox>("hueSpinBox")->maximum(), maximum);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(f.child<QSpinBox>(boxes[i])->value(), values[i]);
        QCOMPARE(f.child<QLabel>(shortLabels[i])->text(), labels[i]);
        QCOMPARE(f.child<QLabel>(shortLabels[i])->toolTip(), tooltips[i]);
        QCOMPARE(f.child<QLabel>(names[i])->text(), longLabels[i]);
        QCOMPARE(int(f.child<QtColorLine>(lines[i])->colorComponent()), components[i]);
        QCOMPARE(f.child<QtColorLine>(lines[i])->toolTip(), tooltips[i]);
    }
    // Alpha belongs to both displays, so the switch must leave its box and its line alone.
    QCOMPARE(f.child<QSpinBox>("alphaSpinBox")->value(), 99);
    QCOMPARE(f.child<QtColorLine>("alphaColorLine")->colorComponent(), QtColorLine::Alpha);
}

void tst_QtGradientStopsController::spinBoxEditsOneComponent_data()
{
    QTest::addColumn<bool>("rgb");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected"); // of the current stop, from rgb(200, 100, 50)

    const QColor start(200, 100, 50);
    // The expected HSV colours are built in floating point: only the edited component takes the
    // typed number. The start colour has hue 20 and saturation 0.75; here the hue becomes 90 while
    // the other two keep their fractions, which whole numbers from the boxes could lose.
    QColor hue = start.toHsv();
    hue.setHsvF(90 / 360.0, hue.hsvSaturationF(), hue.valueF(), hue.alphaF());
    // Typing 51 stands for a value of 51 / 255 = 0.2.
    QColor value = start.toHsv();
    value.setHsvF(value.hsvHueF(), value.hsvSaturationF(), 51 / 255.0, value.alphaF());

    QTest::newRow("rgb red") << true << "hueSpinBox" << "17" << QColor(17, 100, 50);
    QTest::newRow("rgb green") << true << "saturationSpinBox" << "0" << QColor(200, 0, 50);
    QTest::newRow("rgb blue") << true << "valueSpinBox" << "255" << QColor(200, 100, 255);
    QTest::newRow("rgb alpha") << true << "alphaSpinBox" << "7" << QColor(200, 100, 50, 7);
    QTest::newRow("hsv hue") << false << "hueSpinBox" << "90" << hue;
    QTest::newRow("hsv value") << false << "valueSpinBox" << "51" << value;
}

void tst_QtGradientStopsController::spinBoxEditsOneComponent()
{
    QFETCH(bool, rgb);
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QColor, expected);

    Fixture f;
    f.controller->setGradientStops({ { 0.0, QColor(200, 100, 50) }, { 1.0, Qt::black } });
    // The form starts in HSV, so only the RGB rows need a click.
    if (rgb)
        QTest::mouseClick(f.child<QRadioButton>("rgbRadioButton"), Qt::LeftButton);

    typeInto(f.child<QSpinBox>(qPrintable(box)), text);

    const QColor now = f.model->currentStop()->color();
    // rgba() compares the four 8-bit channels. Comparing QColor objects would also compare the
    // colour spec, and an HSV colour doesn't equal an RGB one even if they look the same.
    QCOMPARE(now.rgba(), expected.rgba());
    QCOMPARE(f.child<QtColorButton>("colorButton")->color().rgba(), expected.rgba());
    QCOMPARE(f.controller->gradientStops().first().second.rgba(), expected.rgba());
    QCOMPARE(f.controller->gradientStops().last().second, QColor(Qt::black));
}

void tst_QtGradientStopsController::setSpecChecksRadioButton()
{
    Fixture f;
    f.controller->setGradientStops({ { 0.0, QColor(10, 200, 30) } });
    // Set on the editor, it must reach the controller's form: the button is checked and the hue
    // box now shows the red component.
    f.editor.setSpec(QColor::Rgb);
    QCOMPARE(f.editor.spec(), QColor::Rgb);
    QVERIFY(f.child<QRadioButton>("rgbRadioButton")->isChecked());
    QCOMPARE(f.child<QSpinBox>("hueSpinBox")->value(), 10);
    QCOMPARE(f.child<QLabel>("hLabel")->text(), QStringLiteral("R"));

    f.editor.setSpec(QColor::Hsl); // any spec but RGB means HSV
    QVERIFY(f.child<QRadioButton>("hsvRadioButton")->isChecked());
    QCOMPARE(f.child<QSpinBox>("hueSpinBox")->maximum(), 359);
    // The getter returns the spec as it was set, even though the form shows Hsl as HSV.
    QCOMPARE(f.editor.spec(), QColor::Hsl);
}

void tst_QtGradientStopsController::wheelZoomUpdatesBoxWithoutFeedback()
{
    Fixture f;
    f.controller->setGradientStops(threeStops());
    auto *stopsWidget = f.child<QtGradientStopsWidget>("gradientStopsWidget");
    auto *zoomBox = f.child<QSpinBox>("zoomSpinBox");
    auto *zoomIn = f.child<QToolButton>("zoomInButton");
    auto *zoomOut = f.child<QToolButton>("zoomOutButton");
    auto *zoomAll = f.child<QToolButton>("zoomAllButton");
    // At 100 percent the whole range is visible, so only zooming in is possible.
    QCOMPARE(zoomBox->value(), 100);
    QVERIFY(zoomIn->isEnabled());
    QVERIFY(!zoomOut->isEnabled());
    QVERIFY(!zoomAll->isEnabled());

    // A scroll area receives wheel events on its viewport, so the event is sent there and not to
    // the widget itself.
    QWidget *target = stopsWidget->viewport();
    const QPoint pos = target->rect().center();
    // An angle delta of 120 is one notch of an ordinary mouse wheel.
    QWheelEvent wheel(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);

    // One notch multiplies the zoom by the fourth root of 2, about 1.1892, so four notches double
    // it. The box rounds that to 119; if it fed its number back, the zoom would become 1.19 and
    // miss the 1e-6 tolerance.
    const double notch = std::pow(2.0, 0.25);
    QVERIFY2(qAbs(stopsWidget->zoom() - notch) < 1e-6, qPrintable(QString::number(stopsWidget->zoom())));
    QCOMPARE(zoomBox->value(), qRound(notch * 100));
    QVERIFY(zoomOut->isEnabled());
    QVERIFY(zoomAll->isEnabled());
    QVERIFY(zoomIn->isEnabled());
}

void tst_QtGradientStopsController::zoomButtons()
{
    Fixture f;
    auto *stopsWidget = f.child<QtGradientStopsWidget>("gradientStopsWidget");
    auto *zoomBox = f.child<QSpinBox>("zoomSpinBox");
    auto *zoomIn = f.child<QToolButton>("zoomInButton");
    auto *zoomOut = f.child<QToolButton>("zoomOutButton");
    auto *zoomAll = f.child<QToolButton>("zoomAllButton");

    // Each click doubles or halves the zoom: 1, 2, 4 and back to 2.
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(stopsWidget->zoom(), 2.0);
    QCOMPARE(zoomBox->value(), 200);
    QTest::mouseClick(zoomIn, Qt::LeftButton);
    QCOMPARE(stopsWidget->zoom(), 4.0);
    QTest::mouseClick(zoomOut, Qt::LeftButton);
    QCOMPARE(stopsWidget->zoom(), 2.0);

    // The box counts in percent, so 10000 is a zoom of 100. That is the upper limit, and zooming
    // in is disabled there.
    typeInto(zoomBox, QStringLiteral("10000"));
    QCOMPARE(stopsWidget->zoom(), 100.0);
    QVERIFY(!zoomIn->isEnabled());
    QVERIFY(zoomOut->isEnabled());

    QTest::mouseClick(zoomAll, Qt::LeftButton);
    QCOMPARE(stopsWidget->zoom(), 1.0);
    QCOMPARE(zoomBox->value(), 100);
    QVERIFY(zoomIn->isEnabled());
    QVERIFY(!zoomOut->isEnabled());
    QVERIFY(!zoomAll->isEnabled());
}

void tst_QtGradientStopsController::removingCurrentStopDisablesControls()
{
    Fixture f;
    f.controller->setGradientStops(threeStops());
    // After the load this is the first stop given, the red one at 0.0.
    QtGradientStop *current = f.model->currentStop();
    QVERIFY(current);
    QVERIFY(f.child<QtColorButton>("colorButton")->isEnabled());
    f.model->selectStop(f.stops().at(1), true); // a selection outlives the current stop

    // No other stop takes over as current, although one is still selected.
    f.model->removeStop(current);

    const char *names[] = { "positionLabel", "colorLabel", "hLabel", "sLabel", "vLabel", "aLabel",
                            "hueLabel", "saturationLabel", "valueLabel", "alphaLabel",
                            "positionSpinBox", "colorButton", "hueColorLine", "saturationColorLine",
                            "valueColorLine", "alphaColorLine", "hueSpinBox", "saturationSpinBox",
                            "valueSpinBox", "alphaSpinBox" };
    // The name is passed as the message, so a failure tells which widget stayed enabled.
    for (const char *name : names)
        QVERIFY2(!f.child<QWidget>(name)->isEnabled(), name);
    QCOMPARE(f.controller->gradientStops().size(), 2);

    // and a colour or position edit without a current stop changes nothing,
    // not even the stops still selected
    typeInto(f.child<QSpinBox>("alphaSpinBox"), QStringLiteral("3"));
    QSignalSpy spy(f.controller, &QtGradientStopsController::gradientStopsChanged);
    const QColor other(1, 2, 3);
    // Calling the slots by name bypasses the disabled widgets and tests the controller's own check
    // for a current stop. The argument types must match the slot signatures exactly, or
    // invokeMethod() returns false.
    QVERIFY(QMetaObject::invokeMethod(f.controller, "slotChangeColor", Q_ARG(QColor, other)));
    QVERIFY(QMetaObject::invokeMethod(f.controller, "slotChangeHue", Q_ARG(QColor, other)));
    QVERIFY(QMetaObject::invokeMethod(f.controller, "slotChangeAlpha", Q_ARG(int, 3)));
    QVERIFY(QMetaObject::invokeMethod(f.controller, "slotChangePosition", Q_ARG(double, 0.9)));
    QCOMPARE(spy.count(), 0);
    // The green stop is the selected one, so it would be the first to show a stray colour, alpha
    // or position.
    const QGradientStops expected{ { 0.5, QColor(0, 255, 0) }, { 1.0, QColor(0, 0, 255) } };
    QCOMPARE(f.controller->gradientStops(), expected);
}

// The generated main() creates the application object that widgets need before it runs the tests.
// The moc output has to be included here, since the test class is defined in this source file.
QTEST_MAIN(tst_QtGradientStopsController)
#include "tst_qtgradientstopscontroller.moc"
