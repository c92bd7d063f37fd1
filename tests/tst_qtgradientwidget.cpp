// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientwidget.h"
#include "pixelcheck.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

#include <functional>

namespace {

// The weights in qGray add up to one, so a pure grey pixel gives back its own level. The painting
// tests can therefore compare the result with 0, 64 or 255 directly. Alpha is ignored.
int gray(QRgb c)
{
    return qGray(c);
}

// Compares each axis on its own with a strict bound. The tests need it because a dragged position
// comes out of pixel arithmetic such as 140 / 200, which need not equal the decimal literal bit
// for bit.
bool near(const QPointF &a, const QPointF &b, qreal eps = 1e-9)
{
    return qAbs(a.x() - b.x()) < eps && qAbs(a.y() - b.y()) < eps;
}

void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button, Qt::NoModifier, pos);
}

void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(w, button, Qt::NoModifier, pos);
}

// Sends a move as it looks during a drag: the button argument is NoButton, as Qt has it for moves,
// and the held buttons go in the state argument. sendEvent delivers synchronously, so any signal
// the move causes is already logged when this returns.
void moveHeld(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons = Qt::LeftButton)
{
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// One number per widget property, shared by setField, field and SignalLog, so a data row can name
// the property to set and the signal to expect with a plain int. The values start at 0, which
// leaves -1 free to mean no handle in handlePriority.
enum Field { StartLinear, EndLinear, CentralRadial, FocalRadial, RadiusRadial, CentralConical,
             AngleConical, Type, Spread };

// Lets a data row choose the setter at run time. The variant must hold the kind of value the field
// takes: QVariant turns an unsuitable one into a default such as (0, 0) or 0 without complaint. A
// number outside the enum changes nothing.
void setField(QtGradientWidget &w, int field, const QVariant &v)
{
    switch (field) {
    case StartLinear: w.setStartLinear(v.toPointF()); break;
    case EndLinear: w.setEndLinear(v.toPointF()); break;
    case CentralRadial: w.setCentralRadial(v.toPointF()); break;
    case FocalRadial: w.setFocalRadial(v.toPointF()); break;
    case RadiusRadial: w.setRadiusRadial(v.toReal()); break;
    case CentralConical: w.setCentralConical(v.toPointF()); break;
    case AngleConical: w.setAngleConical(v.toReal()); break;
    case Type: w.setGradientType(QGradient::Type(v.toInt())); break;
    case Spread: w.setGradientSpread(QGradient::Spread(v.toInt())); break;
    }
}

// The reading half of setField. Type and spread come back as int because the data rows store them
// as int, and comparing two variants needs matching types. An unknown number gives an invalid
// variant.
QVariant field(const QtGradientWidget &w, int field)
{
    switch (field) {
    case StartLinear: return w.startLinear();
    case EndLinear: return w.endLinear();
    case CentralRadial: return w.centralRadial();
    case FocalRadial: return w.focalRadial();
    case RadiusRadial: return w.radiusRadial();
    case CentralConical: return w.centralConical();
    case AngleConical: return w.angleConical();
    case Type: return int(w.gradientType());
    case Spread: return int(w.gradientSpread());
    }
    return QVariant();
}

// Records every change signal, by field, with its argument.
struct SignalLog
{
    // The connected lambdas hold this object's address, so a log must stay where it was built and
    // must outlive the last signal from the widget. The tests declare it after the widget and send
    // no events once it is gone. Type and spread have no connection here, so changes to them are
    // never recorded.
    explicit SignalLog(QtGradientWidget *w)
    {
        // A factory: it returns the actual slot with the field number copied in, so one line of
        // code serves each point signal. Capturing f by reference would leave the slot reading a
        // parameter that has ended.
        auto point = [this](int f) { return [this, f](const QPointF &p) { log.append({ f, p }); }; };
        auto number = [this](int f) { return [this, f](qreal v) { log.append({ f, v }); }; };
        QObject::connect(w, &QtGradientWidget::startLinearChanged, point(StartLinear));
        QObject::connect(w, &QtGradientWidget::endLinearChanged, point(EndLinear));
        QObject::connect(w, &QtGradientWidget::centralRadialChanged, point(CentralRadial));
        QObject::connect(w, &QtGradientWidget::focalRadialChanged, point(FocalRadial));
        QObject::connect(w, &QtGradientWidget::radiusRadialChanged, number(RadiusRadial));
        QObject::connect(w, &QtGradientWidget::centralConicalChanged, point(CentralConical));
        QObject::connect(w, &QtGradientWidget::angleConicalChanged, number(AngleConical));
    }
    // Counts the entries of one field only, for tests that care how often a single signal fired.
    // Where other signals must stay quiet too, the tests check the size of the whole log instead.
    int count(int f) const
    {
        return int(std::count_if(log.cbegin(), log.cend(),
                                 [f](const QPair<int, QVariant> &e) { return e.first == f; }));
    }
    // The newest value whatever its field, so callers check the field separately. An empty log
    // gives an invalid variant, which reads as 0 or (0, 0) when converted.
    QVariant last() const { return log.isEmpty() ? QVariant() : log.last().second; }
    QVector<QPair<int, QVariant>> log;
};

// Equal colours at both ends make the gradient the same everywhere, whatever its type or geometry.
// Over opaque black, only the handles can then brighten a pixel; with an alpha of 0, the gradient
// adds nothing and the background shows through.
QGradientStops solid(const QColor &c)
{
    return { { 0.0, c }, { 1.0, c } };
}

} // namespace

// QtTest runs each private slot as a test, and a slot with the _data suffix first fills the table
// whose rows its partner then runs through. Tests share no members: each builds its own widget,
// sizes it with resize where geometry matters, sends events straight to it and reads its picture
// through grab(), so no window has to be shown.
class tst_QtGradientWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void settersAreSilent_data();
    void settersAreSilent();
    void dragPointHandle_data();
    void dragPointHandle();
    void handlePriority_data();
    void handlePriority();
    void dragRadius();
    void dragAngle_data();
    void dragAngle();
    void onlyLeftPressStartsDragAndAnyReleaseEndsIt();
    void doubleClickActsAsPress();
    void hugeAngleDoesNotHangDrag();
    void checkerboardOrigin_data();
    void checkerboardOrigin();
    void noCheckerboardLeavesBackground();
    void gradientFillsGradientSpace_data();
    void gradientFillsGradientSpace();
    void linearHandles();
    void cornerHandlesAreWhole();
    void radialHandles();
    void conicalHandles_data();
    void conicalHandles();
};

// Pins the values other tests lean on without setting them, such as the radial and conical centres
// at (0.5, 0.5), the end handle at (1, 1) and the linear type. A changed default shows up here
// first.
void tst_QtGradientWidget::defaults()
{
    QtGradientWidget w;
    QCOMPARE(w.sizeHint(), QSize(176, 176));
    QCOMPARE(w.minimumSizeHint(), QSize(128, 128));
    // An odd width is used so that a rounded or fixed height could not pass by luck; the widget
    // asks to be square.
    QCOMPARE(w.heightForWidth(57), 57);
    QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY(w.isBackgroundCheckered());
    QVERIFY(w.gradientStops().isEmpty());
    QCOMPARE(w.gradientType(), QGradient::LinearGradient);
    QCOMPARE(w.gradientSpread(), QGradient::PadSpread);
    QCOMPARE(w.startLinear(), QPointF(0, 0));
    QCOMPARE(w.endLinear(), QPointF(1, 1));
    QCOMPARE(w.centralRadial(), QPointF(0.5, 0.5));
    QCOMPARE(w.focalRadial(), QPointF(0.5, 0.5));
    QCOMPARE(w.radiusRadial(), 0.5);
    QCOMPARE(w.centralConical(), QPointF(0.5, 0.5));
    QCOMPARE(w.angleConical(), 0.0);
}

// The stored column is separate from value because setters differ in how they treat odd input.
// Linear points are clamped on each axis, the radial and conical values are kept unchanged, and
// NoGradient is refused.
void tst_QtGradientWidget::settersAreSilent_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("stored");

    // Each axis is clamped alone: 1.5 becomes 1 and -0.2 becomes 0.
    QTest::newRow("start clamped into the square") << int(StartLinear) << QVariant(QPointF(1.5, -0.2))
                                                   << QVariant(QPointF(1, 0));
    QTest::newRow("end clamped into the square") << int(EndLinear) << QVariant(QPointF(-3, 0.5))
                                                 << QVariant(QPointF(0, 0.5));
    QTest::newRow("radial centre kept as given") << int(CentralRadial)
                                                 << QVariant(QPointF(1.5, -0.2))
                                                 << QVariant(QPointF(1.5, -0.2));
    QTest::newRow("focal kept as given") << int(FocalRadial) << QVariant(QPointF(-1, 2))
                                         << QVariant(QPointF(-1, 2));
    QTest::newRow("radius kept as given") << int(RadiusRadial) << QVariant(3.5) << QVariant(3.5);
    QTest::newRow("conical centre kept as given") << int(CentralConical)
                                                  << QVariant(QPointF(2, 2))
                                                  << QVariant(QPointF(2, 2));
    // The setter keeps 400 as it is; only a drag brings the angle below 360, as the dragAngle rows
    // show.
    QTest::newRow("angle 400 not wrapped") << int(AngleConical) << QVariant(400.0)
                                           << QVariant(400.0);
    QTest::newRow("negative angle not wrapped") << int(AngleConical) << QVariant(-30.0)
                                                << QVariant(-30.0);
    // A refused type leaves the widget on its default, which is why the stored value is
    // LinearGradient.
    QTest::newRow("no gradient ignored") << int(Type) << QVariant(int(QGradient::NoGradient))
                                         << QVariant(int(QGradient::LinearGradient));
    QTest::newRow("conical type") << int(Type) << QVariant(int(QGradient::ConicalGradient))
                                  << QVariant(int(QGradient::ConicalGradient));
    QTest::newRow("reflect spread") << int(Spread) << QVariant(int(QGradient::ReflectSpread))
                                    << QVariant(int(QGradient::ReflectSpread));
}

void tst_QtGradientWidget::settersAreSilent()
{
    QFETCH(int, field);
    QFETCH(QVariant, value);
    QFETCH(QVariant, stored);

    QtGradientWidget w;
    // The underscore keeps the name clear of Qt's signals macro.
    SignalLog signals_(&w);
    setField(w, field, value);
    // The leading colons are needed because QFETCH declared a local variable called field, which
    // hides the function.
    QCOMPARE(::field(w, field), stored);
    QVERIFY(signals_.log.isEmpty());
}

// Expected values follow from moving the stored point by the distance the mouse travels, then
// dividing by the widget's size. In the first row the start lies at pixel (50, 50) and is grabbed
// 3 right and 2 below; a move to (103, 72) puts it at (100, 70), which is (0.5, 0.7). The unequal
// sides make a mix-up of width and height show.
void tst_QtGradientWidget::dragPointHandle_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<QPointF>("expected");

    // a 200 x 100 widget; the grab offset from the handle's centre is kept
    QTest::newRow("linear start") << int(QGradient::LinearGradient) << int(StartLinear)
                                  << QPointF(0.25, 0.5) << QPoint(53, 52) << QPoint(103, 72)
                                  << QPointF(0.5, 0.7);
    // The mouse ends at (500, -40), far outside. Without the clamp the end would be (2.5, -0.4);
    // each axis is limited to 0 to 1, which gives (1, 0).
    QTest::newRow("linear end pinned past the edge")
            << int(QGradient::LinearGradient) << int(EndLinear) << QPointF(0.75, 0.25)
            << QPoint(150, 25) << QPoint(500, -40) << QPointF(1, 0);
    QTest::newRow("linear start pinned at the left")
            << int(QGradient::LinearGradient) << int(StartLinear) << QPointF(0.25, 0.5)
            << QPoint(46, 50) << QPoint(-20, 150) << QPointF(0, 1);
    // a handle on a corner is drawn pulled in by its radius, and taken there
    QTest::newRow("linear start on the corner, taken where drawn")
            << int(QGradient::LinearGradient) << int(StartLinear) << QPointF(0, 0)
            << QPoint(10, 10) << QPoint(50, 50) << QPointF(0.2, 0.4);
    QTest::newRow("radial focal on the corner, taken where drawn")
            << int(QGradient::RadialGradient) << int(FocalRadial) << QPointF(1, 1)
            << QPoint(194, 94) << QPoint(154, 54) << QPointF(0.8, 0.6);
    QTest::newRow("radial centre") << int(QGradient::RadialGradient) << int(CentralRadial)
                                   << QPointF(0.5, 0.5) << QPoint(108, 50) << QPoint(48, 30)
                                   << QPointF(0.2, 0.3);
    QTest::newRow("radial focal") << int(QGradient::RadialGradient) << int(FocalRadial)
                                  << QPointF(0.25, 0.25) << QPoint(50, 25) << QPoint(20, 90)
                                  << QPointF(0.1, 0.9);
    QTest::newRow("conical centre") << int(QGradient::ConicalGradient) << int(CentralConical)
                                    << QPointF(0.5, 0.5) << QPoint(100, 59) << QPoint(160, 69)
                                    << QPointF(0.8, 0.6);
}

void tst_QtGradientWidget::dragPointHandle()
{
    QFETCH(int, type);
    QFETCH(int, handle);
    QFETCH(QPointF, at);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(QPointF, expected);

    QtGradientWidget w;
    w.resize(200, 100);
    w.setGradientType(QGradient::Type(type));
    // The focal point starts out on the same spot as the centre and wins where the two circles
    // overlap, as handlePriority shows.
    if (handle == CentralRadial)
        w.setFocalRadial(QPointF(0.9, 0.9)); // out of the way
    setField(w, handle, at);
    SignalLog log(&w);

    press(&w, pressAt);
    // A press on a point handle only records the grab. The radius band differs: there the press
    // itself emits.
    QVERIFY(log.log.isEmpty());
    moveHeld(&w, moveTo);
    QCOMPARE(log.log.size(), 1);
    QCOMPARE(log.log.at(0).first, handle);
    // The signal's argument and the getter are checked apart, since a listener may use either and
    // they must agree.
    QVERIFY2(near(log.last().toPointF(), expected),
             qPrintable(QStringLiteral("(%1, %2)").arg(log.last().toPointF().x())
                            .arg(log.last().toPointF().y())));
    QVERIFY(near(field(w, handle).toPointF(), expected));

    // each move emits, changed or not
    moveHeld(&w, moveTo);
    QCOMPARE(log.count(handle), 2);

    // The move after the release still claims a held left button, so the unchanged count shows
    // that the release ended the drag, not the button state of the move.
    release(&w, moveTo);
    moveHeld(&w, pressAt);
    QCOMPARE(log.log.size(), 2);
}

// Pixel distances decide each row. With 200 x 100, (0.5, 0.5) is (100, 50) and (0.6, 0.5) is (120,
// 50), so a press at (129, 50) is 9 from the end but 29 from the start.
void tst_QtGradientWidget::handlePriority_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPointF>("first");  // start, focal or conical centre
    QTest::addColumn<QPointF>("second"); // end, radial centre
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<int>("picked"); // -1: none

    QTest::newRow("overlapping start and end: start") << int(QGradient::LinearGradient)
                                                      << QPointF(0.5, 0.5) << QPointF(0.5, 0.5)
                                                      << QPoint(100, 50) << int(StartLinear);
    QTest::newRow("end within its circle") << int(QGradient::LinearGradient) << QPointF(0.5, 0.5)
                                           << QPointF(0.6, 0.5) << QPoint(129, 50)
                                           << int(EndLinear);
    // The press is exactly 10 away from the start, so this row fixes the limit as exclusive.
    QTest::newRow("start's circle is below 10 pixels") << int(QGradient::LinearGradient)
                                                       << QPointF(0.5, 0.5) << QPointF(1, 1)
                                                       << QPoint(110, 50) << -1;
    QTest::newRow("overlapping focal and centre: focal") << int(QGradient::RadialGradient)
                                                         << QPointF(0.5, 0.5) << QPointF(0.5, 0.5)
                                                         << QPoint(100, 50) << int(FocalRadial);
    // Both handles share a centre and the press is 7 away: outside the focal circle, still inside
    // that of the centre. Without this difference in size the centre could not be grabbed while
    // the focal point covers it.
    QTest::newRow("beyond the focal's smaller circle: centre")
            << int(QGradient::RadialGradient) << QPointF(0.5, 0.5) << QPointF(0.5, 0.5)
            << QPoint(107, 50) << int(CentralRadial);
    QTest::newRow("radial, off every handle and band") << int(QGradient::RadialGradient)
                                                       << QPointF(0.5, 0.5) << QPointF(0.5, 0.5)
                                                       << QPoint(150, 20) << -1;
    // The press is 25 from the centre, past its handle but short of the ring, which begins at
    // about 43.3 - 6.7 = 36.6.
    QTest::newRow("conical, between centre and ring") << int(QGradient::ConicalGradient)
                                                      << QPointF(0.5, 0.5) << QPointF()
                                                      << QPoint(125, 50) << -1;
}

void tst_QtGradientWidget::handlePriority()
{
    QFETCH(int, type);
    QFETCH(QPointF, first);
    QFETCH(QPointF, second);
    QFETCH(QPoint, pressAt);
    QFETCH(int, picked);

    QtGradientWidget w;
    w.resize(200, 100);
    w.setGradientType(QGradient::Type(type));
    // The first column goes to the handle expected to win an overlap. The conical type has one
    // point handle, so its row leaves the second column empty.
    switch (type) {
    case QGradient::LinearGradient:
        w.setStartLinear(first);
        w.setEndLinear(second);
        break;
    case QGradient::RadialGradient:
        w.setFocalRadial(first);
        w.setCentralRadial(second);
        break;
    default:
        w.setCentralConical(first);
        break;
    }
    SignalLog log(&w);
    press(&w, pressAt);
    // A small move is enough to make a grabbed point emit once. A press that landed on a radius
    // band would log twice, once on the press and once here, so the size check below also rules
    // out that mistake.
    moveHeld(&w, pressAt + QPoint(5, 5));
    release(&w, pressAt + QPoint(5, 5));

    if (picked < 0) {
        QVERIFY(log.log.isEmpty());
    } else {
        QCOMPARE(log.log.size(), 1);
        QCOMPARE(log.log.at(0).first, picked);
    }
}

void tst_QtGradientWidget::dragRadius()
{
    QtGradientWidget w;
    w.resize(200, 100);
    w.setGradientType(QGradient::RadialGradient);
    // Moves the focal handle to pixel (20, 10), away from the bands and the centre handle that are
    // pressed below.
    w.setFocalRadial(QPointF(0.1, 0.1));
    w.setRadiusRadial(0.3);
    SignalLog log(&w);

    // in the horizontal band, 0.25 from the centre: the press itself emits the radius
    press(&w, QPoint(150, 50));
    QCOMPARE(log.log.size(), 1);
    QCOMPARE(log.log.at(0).first, int(RadiusRadial));
    // The press scales the radius by the ratio of the current distance to the grabbed one, which
    // is still 1, so the value emitted is the old radius.
    QVERIFY(qFuzzyCompare(log.last().toReal(), 0.3));

    // The radius grows in proportion to the distance from the centre, so the circle need not be
    // grabbed on its edge: 0.3 x 0.45 / 0.25 = 0.54.
    moveHeld(&w, QPoint(190, 50)); // 0.45 from the centre
    QVERIFY(qFuzzyCompare(w.radiusRadial(), 0.3 / 0.25 * 0.45));
    QVERIFY(qFuzzyCompare(log.last().toReal(), w.radiusRadial()));

    // The distance is now 1900 / 200 = 9.5, which would scale to a radius of 11.4; dragging stops
    // at 2.
    moveHeld(&w, QPoint(2000, 50));
    QCOMPARE(w.radiusRadial(), 2.0);
    QCOMPARE(log.last().toReal(), 2.0);

    // back inside the centre handle: the radius from the press returns, once
    const int before = log.count(RadiusRadial);
    // The second move, also inside the handle, leaves the radius at 0.3 and so must not emit
    // again.
    moveHeld(&w, QPoint(103, 52));
    QCOMPARE(w.radiusRadial(), 0.3);
    QCOMPARE(log.count(RadiusRadial), before + 1);
    moveHeld(&w, QPoint(101, 49));
    QCOMPARE(log.count(RadiusRadial), before + 1);
    release(&w, QPoint(101, 49));

    // the vertical band above the centre works the same way, in gradient space
    log.log.clear();
    // This part relies on the drag above having put the radius back to 0.3. Heights are divided by
    // 100, so 40 pixels count as 0.4 and 20 as 0.2, and the result is 0.15.
    press(&w, QPoint(100, 10)); // 0.4 from the centre
    moveHeld(&w, QPoint(100, 30)); // 0.2
    QVERIFY(qFuzzyCompare(w.radiusRadial(), 0.3 / 0.4 * 0.2));
    release(&w, QPoint(100, 30));
    QVERIFY(log.count(RadiusRadial) >= 2);
}

// The expected angle is the start angle plus the turn of the mouse about the centre, counted
// anticlockwise from the right. In the row that starts at 30, the mouse goes from 90 to 180
// degrees, so the result is 120 and not 180: the ring does not jump to the pointer.
void tst_QtGradientWidget::dragAngle_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("startAngle");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<qreal>("expected");

    // square 200: centre (100, 100), ring radius 93.3, half thickness 6.7
    const QSize square(200, 200);
    QTest::newRow("quarter turn") << square << 0.0 << QPoint(190, 100) << QPoint(100, 10) << 90.0;
    QTest::newRow("half turn") << square << 0.0 << QPoint(190, 100) << QPoint(10, 100) << 180.0;
    QTest::newRow("below the centre is 270") << square << 0.0 << QPoint(190, 100)
                                             << QPoint(100, 190) << 270.0;
    QTest::newRow("grabbed away from the angle") << square << 30.0 << QPoint(100, 10)
                                                 << QPoint(10, 100) << 120.0;
    // The target lies 64 right and 64 above the centre, a turn of 45 degrees, so 350 becomes 395
    // and wraps to 35.
    QTest::newRow("past 360 wraps: 395 is 35") << square << 350.0 << QPoint(190, 100)
                                               << QPoint(164, 36) << 35.0;
    // 200 x 100: ring radius 43.3; directions are scaled by the half sizes 100 and 50
    QTest::newRow("wide widget") << QSize(200, 100) << 0.0 << QPoint(145, 50) << QPoint(130, 20)
                                 << qRadiansToDegrees(std::atan2(0.6, 0.3));
}

void tst_QtGradientWidget::dragAngle()
{
    QFETCH(QSize, size);
    QFETCH(qreal, startAngle);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(qreal, expected);

    QtGradientWidget w;
    w.resize(size);
    w.setGradientType(QGradient::ConicalGradient);
    w.setAngleConical(startAngle);
    SignalLog log(&w);

    press(&w, pressAt);
    // Grabbing the ring must not emit, even where the press is away from the current angle.
    QVERIFY(log.log.isEmpty());
    moveHeld(&w, moveTo);
    QCOMPARE(log.log.size(), 1);
    QCOMPARE(log.log.at(0).first, int(AngleConical));
    QVERIFY2(qAbs(w.angleConical() - expected) < 1e-9, qPrintable(QString::number(w.angleConical())));
    QCOMPARE(log.last().toReal(), w.angleConical());

    // the same angle again emits nothing
    moveHeld(&w, moveTo);
    QCOMPARE(log.log.size(), 1);

    // inside the centre handle the angle from the press comes back
    const QPoint centre(size.width() / 2, size.height() / 2);
    // Each row's start angle differs from its dragged one, so the return is a real change and adds
    // exactly one signal.
    moveHeld(&w, centre + QPoint(3, -2));
    QCOMPARE(w.angleConical(), startAngle);
    QCOMPARE(log.log.size(), 2);
    release(&w, centre);
}

void tst_QtGradientWidget::onlyLeftPressStartsDragAndAnyReleaseEndsIt()
{
    QtGradientWidget w;
    w.resize(200, 100);
    w.setStartLinear(QPointF(0.5, 0.5));
    SignalLog log(&w);

    // The held state passed to the moves matches the pressed button, so these are complete drags
    // with the wrong button, aimed right at the start handle.
    for (Qt::MouseButton b : { Qt::RightButton, Qt::MiddleButton }) {
        press(&w, QPoint(100, 50), b);
        moveHeld(&w, QPoint(150, 50), b);
        release(&w, QPoint(150, 50), b);
    }
    QVERIFY(log.log.isEmpty());
    QCOMPARE(w.startLinear(), QPointF(0.5, 0.5));

    press(&w, QPoint(100, 50));
    moveHeld(&w, QPoint(150, 50));
    QCOMPARE(log.log.size(), 1);
    // Releasing a button that never began the drag still ends it. The next move reports the left
    // button as held and would take the start to (0.1, 0.2) if the drag went on; instead it stays
    // at (0.75, 0.5).
    release(&w, QPoint(150, 50), Qt::RightButton);
    moveHeld(&w, QPoint(20, 20));
    QCOMPARE(log.log.size(), 1);
    QVERIFY(near(w.startLinear(), QPointF(0.75, 0.5)));
}

void tst_QtGradientWidget::doubleClickActsAsPress()
{
    QtGradientWidget w;
    w.resize(200, 100);
    w.setStartLinear(QPointF(0.5, 0.5));
    SignalLog log(&w);

    // Without handling of the double-click event, a quick second click on a handle would not grab
    // it. The count of one also shows that the double click itself emits nothing for the start.
    QTest::mouseDClick(&w, Qt::LeftButton, Qt::NoModifier, QPoint(100, 50));
    moveHeld(&w, QPoint(50, 25));
    QCOMPARE(log.count(StartLinear), 1);
    QVERIFY(near(w.startLinear(), QPointF(0.25, 0.25)));
}

// The angle is brought into [0, 360) while dragging; an absurd start angle
// must not make that loop for ever.
void tst_QtGradientWidget::hugeAngleDoesNotHangDrag()
{
    QtGradientWidget w;
    w.resize(200, 200);
    w.setGradientType(QGradient::ConicalGradient);
    // At this size neighbouring doubles lie far more than 360 apart, so subtracting 360 gives the
    // same number back and a loop of subtractions would never end.
    w.setAngleConical(1e300);
    press(&w, QPoint(190, 100));
    moveHeld(&w, QPoint(100, 10));
    // Only the range is checked, since no meaningful angle survives at this size. A NaN fails both
    // comparisons, so it cannot slip through.
    QVERIFY(w.angleConical() >= 0 && w.angleConical() < 360);
    release(&w, QPoint(100, 10));

    // Infinity is a case of its own: subtraction leaves it infinite, and a remainder by 360 is
    // NaN, so a plain fmod would fail here though it copes with 1e300.
    w.setAngleConical(qInf());
    press(&w, QPoint(190, 100));
    moveHeld(&w, QPoint(100, 10));
    QVERIFY(w.angleConical() >= 0 && w.angleConical() < 360);
    release(&w, QPoint(100, 10));
}

// The origin is the top left pixel of a white cell. In these rows each coordinate is (size mod 40
// + 40) / 2, rounded down: 157 gives (37 + 40) / 2 = 38 and 133 gives (13 + 40) / 2 = 26. The
// board is thus centred, and the rows cover exact multiples, even remainders and odd ones.
void tst_QtGradientWidget::checkerboardOrigin_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");

    QTest::newRow("100 x 60") << QSize(100, 60) << QPoint(30, 30);
    QTest::newRow("120 x 80") << QSize(120, 80) << QPoint(20, 20);
    QTest::newRow("157 x 133") << QSize(157, 133) << QPoint(38, 26);
}

void tst_QtGradientWidget::checkerboardOrigin()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);

    QtGradientWidget w;
    w.resize(size);
    // Full transparency keeps the gradient from tinting the cells, so the probes can demand
    // exactly 255 or 0.
    w.setGradientStops(solid(QColor(255, 0, 0, 0)));
    // The probes use widget coordinates as image coordinates, which holds for a device pixel ratio
    // of 1.
    const QImage img = w.grab().toImage();

    // The pixels just before and just after the cell's edges pin both its position and its side of
    // 40: offset 39 is still white and 40 is already black, while a diagonal step returns to
    // white.
    const struct { QPoint offset; int expected; } probes[] = {
        { QPoint(0, 0), 255 }, { QPoint(-1, 0), 0 }, { QPoint(0, -1), 0 }, { QPoint(-1, -1), 255 },
        { QPoint(39, 39), 255 }, { QPoint(40, 0), 0 }, { QPoint(40, 40), 255 },
    };
    for (const auto &probe : probes) {
        const QPoint at = origin + probe.offset;
        // Skips probes that fall outside small widgets as well. At 100 x 60, for example, offset
        // (40, 40) would be (70, 70), below the bottom edge.
        if (!w.rect().adjusted(0, 0, -12, -12).contains(at)) // clear of the end handle
            continue;
        QVERIFY2(gray(img.pixel(at)) == probe.expected,
                 qPrintable(QStringLiteral("at (%1, %2): %3").arg(at.x()).arg(at.y())
                                .arg(describe(img.pixel(at)))));
    }
}

void tst_QtGradientWidget::noCheckerboardLeavesBackground()
{
    QtGradientWidget w;
    w.resize(100, 60);
    w.setBackgroundCheckered(false);
    w.setGradientStops(solid(QColor(255, 0, 0, 0)));
    const QImage img = w.grab().toImage();
    // rgb() has full alpha, and the comparison below covers the whole pixel, so the grabbed
    // background must be opaque too.
    const QRgb face = w.palette().color(QPalette::Window).rgb();
    // At this size (30, 30) and (29, 30) would be white and black on a checkerboard, so finding
    // one colour at both shows that it is off. The points also keep clear of the two corner
    // handles.
    for (const QPoint &p : { QPoint(30, 30), QPoint(29, 30), QPoint(70, 10) })
        QCOMPARE(img.pixel(p), face);
}

// Probes avoid the handles, rings and bands, so they read the bare gradient. Levels are the
// position along the ramp times 255: a quarter is about 64, three quarters about 191.
void tst_QtGradientWidget::gradientFillsGradientSpace_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QPoint>("probe");
    QTest::addColumn<int>("expected");

    // 200 x 100, black to white
    QTest::newRow("linear, quarter") << int(QGradient::LinearGradient) << QPoint(50, 80) << 64;
    QTest::newRow("linear, three quarters") << int(QGradient::LinearGradient) << QPoint(150, 20) << 191;
    // radius 0.5 in gradient space: an ellipse in a wide widget
    const int atRadius = qRound(255 * std::sqrt(0.2) / 0.5);
    QTest::newRow("radial, wide side") << int(QGradient::RadialGradient) << QPoint(180, 30) << atRadius;
    QTest::newRow("radial, tall side") << int(QGradient::RadialGradient) << QPoint(140, 10) << atRadius;
    QTest::newRow("conical, above the centre") << int(QGradient::ConicalGradient) << QPoint(100, 20) << 64;
    QTest::newRow("conical, below the centre") << int(QGradient::ConicalGradient) << QPoint(100, 80) << 191;
}

void tst_QtGradientWidget::gradientFillsGradientSpace()
{
    QFETCH(int, type);
    QFETCH(QPoint, probe);
    QFETCH(int, expected);

    QtGradientWidget w;
    w.resize(200, 100);
    w.setGradientType(QGradient::Type(type));
    w.setGradientStops({ { 0, Qt::black }, { 1, Qt::white } });
    w.setStartLinear(QPointF(0, 0));
    w.setEndLinear(QPointF(1, 0));
    // The simple distance formula for the expected level holds only while the focal point sits on
    // the centre.
    w.setFocalRadial(QPointF(0.5, 0.5));
    const QImage img = w.grab().toImage();
    const QRgb got = img.pixel(probe);
    // Probes name pixel corners while painting samples pixel centres, and the ramp is rounded on
    // the way, so a few levels of difference are allowed.
    QVERIFY2(qAbs(gray(got) - expected) <= 4, qPrintable(describe(got)));
}

void tst_QtGradientWidget::linearHandles()
{
    // 201 x 101 puts the handle's centre on a pixel's centre
    QtGradientWidget w;
    // Half of 201 is 100.5, the middle of pixel 100. Distances to the left, right and top are then
    // symmetric, which is why 90 and 110 can share one limit.
    w.resize(201, 101);
    w.setGradientStops(solid(Qt::black));
    w.setStartLinear(QPointF(0.5, 0.5));
    QImage img = w.grab().toImage();

    // grey at half opacity over black inside, white ring at radius 10
    QVERIFY2(qAbs(gray(img.pixel(100, 50)) - 64) <= 2, qPrintable(describe(img.pixel(100, 50))));
    QVERIFY2(qAbs(gray(img.pixel(108, 50)) - 64) <= 2, qPrintable(describe(img.pixel(108, 50))));
    QVERIFY2(gray(img.pixel(110, 50)) > 150, qPrintable(describe(img.pixel(110, 50))));
    QVERIFY2(gray(img.pixel(90, 50)) > 150, qPrintable(describe(img.pixel(90, 50))));
    QVERIFY2(gray(img.pixel(100, 40)) > 150, qPrintable(describe(img.pixel(100, 40))));
    QVERIFY2(gray(img.pixel(112, 50)) < 5, qPrintable(describe(img.pixel(112, 50))));
    // the end handle sits on the bottom-right corner
    QVERIFY(gray(img.pixel(197, 97)) > 40);

    // the dragged handle's ring is two pixels wide
    press(&w, QPoint(100, 50));
    // At radius 10, a ring two pixels wide reaches from 9 to 11. Pixels 109 and 111 are each about
    // half covered by it, hence limits lower than for the full ring pixel. Pixel 111 is the
    // telling one, as the ring of a handle at rest does not reach it.
    img = w.grab().toImage();
    QVERIFY2(gray(img.pixel(109, 50)) > 120, qPrintable(describe(img.pixel(109, 50))));
    QVERIFY2(gray(img.pixel(111, 50)) > 100, qPrintable(describe(img.pixel(111, 50))));
    release(&w, QPoint(100, 50));
    img = w.grab().toImage();
    QVERIFY2(gray(img.pixel(111, 50)) < 5, qPrintable(describe(img.pixel(111, 50))));
}

void tst_QtGradientWidget::cornerHandlesAreWhole()
{
    QtGradientWidget w;
    w.resize(201, 101);
    w.setGradientStops(solid(Qt::black));
    w.setStartLinear(QPointF(0, 0));
    w.setEndLinear(QPointF(1, 1));
    const QImage img = w.grab().toImage();
    // each handle's grey inside and its white ring, both whole in view
    const QPoint insides[] = { QPoint(10, 10), QPoint(191, 91) };
    // One point on each outer side, in the outermost column or row. A handle centred on the corner
    // itself would have these parts of its ring cut off or elsewhere.
    const QPoint rings[] = { QPoint(0, 10), QPoint(10, 0), QPoint(200, 91), QPoint(191, 100) };
    for (const QPoint &p : insides)
        QVERIFY2(qAbs(gray(img.pixel(p)) - 64) <= 2, qPrintable(describe(img.pixel(p))));
    for (const QPoint &p : rings)
        QVERIFY2(gray(img.pixel(p)) > 100, qPrintable(describe(img.pixel(p))));
}

void tst_QtGradientWidget::radialHandles()
{
    QtGradientWidget w;
    w.resize(201, 101);
    w.setGradientType(QGradient::RadialGradient);
    w.setGradientStops(solid(Qt::black));
    w.setRadiusRadial(0.25);
    // Puts the focal handle near (40, 80), off both bands and away from the centre handle, so the
    // probes meet one shape at a time.
    w.setFocalRadial(QPointF(0.2, 0.8));
    const QImage img = w.grab().toImage();

    auto g = [&img](int x, int y) { return gray(img.pixel(x, y)); };
    // the cross of bands through the centre, 13.3 pixels thick
    QVERIFY2(qAbs(g(20, 50) - 64) <= 2, qPrintable(describe(img.pixel(20, 50))));
    QVERIFY2(qAbs(g(100, 5) - 64) <= 2, qPrintable(describe(img.pixel(100, 5))));
    QVERIFY2(qAbs(g(100, 95) - 64) <= 2, qPrintable(describe(img.pixel(100, 95))));
    // Both points are 20 pixels or more from the centre lines of the bands, whose half thickness
    // is about 6.7, so they must stay pure black.
    QCOMPARE(g(20, 30), 0);
    QCOMPARE(g(120, 30), 0);
    // the radius circle shows only where it crosses a band
    int arc = 0;
    // The circle crosses the band at 100.5 + 0.25 x 201 = 150.75. Smoothing may spread the line
    // over neighbouring columns, so the brightest of a few is taken.
    for (int x = 148; x <= 153; ++x)
        arc = qMax(arc, g(x, 50));
    QVERIFY2(arc > 150, qPrintable(QString::number(arc)));
    int hidden = 0;
    // The same circle at 45 degrees would pass about (136, 68), between the bands. The block
    // around it is searched so that a small offset could not hide a stray line.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            hidden = qMax(hidden, g(136 + dx, 68 + dy));
    QVERIFY2(hidden < 10, qPrintable(QString::number(hidden)));
    // the centre handle is an open circle: no second layer of grey inside it
    QVERIFY2(qAbs(g(100, 50) - 64) <= 2, qPrintable(describe(img.pixel(100, 50))));
    QVERIFY(g(110, 50) > 150);
    // the focal handle is a smaller filled circle
    QVERIFY2(qAbs(g(40, 80) - 64) <= 2, qPrintable(describe(img.pixel(40, 80))));
}

// The two rows mirror each other: turning by 45 degrees moves the ticks from the axis points to
// the diagonals. This also shows that nothing stays fixed on the axes. The 255 stands for white
// and is not demanded exactly.
void tst_QtGradientWidget::conicalHandles_data()
{
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<int>("atZero");
    QTest::addColumn<int>("at45");

    // grey ring over black is 64; a white tick lies across it at the angle and every 90 degrees
    QTest::newRow("angle 0") << 0.0 << 255 << 64;
    QTest::newRow("angle 45") << 45.0 << 64 << 255;
}

void tst_QtGradientWidget::conicalHandles()
{
    QFETCH(qreal, angle);
    QFETCH(int, atZero);
    QFETCH(int, at45);

    QtGradientWidget w;
    w.resize(201, 201);
    w.setGradientType(QGradient::ConicalGradient);
    w.setGradientStops(solid(Qt::black));
    w.setAngleConical(angle);
    const QImage img = w.grab().toImage();

    // ring radius 100.5 - 6.7, 13.3 thick; centre (100.5, 100.5)
    auto g = [&img](int x, int y) { return gray(img.pixel(x, y)); };
    QVERIFY2(qAbs(g(100, 100) - 64) <= 2, qPrintable(describe(img.pixel(100, 100))));
    // This point is about 54 from the centre, in the gap between the centre handle and the ring,
    // which starts near 87.
    QCOMPARE(g(150, 80), 0);
    // About 94 from the centre at some 20 degrees, this point is on the ring but between the ticks
    // in both rows, so it must be plain grey.
    QVERIFY2(qAbs(g(188, 68) - 64) <= 2, qPrintable(describe(img.pixel(188, 68))));

    // Hides the file's point comparison within this test. A thin tick may be dimmed by smoothing,
    // so white only has to exceed 150, while grey must match within 3.
    auto near = [](int got, int expected) { return expected > 200 ? got > 150 : qAbs(got - expected) <= 3; };
    for (const QPoint &p : { QPoint(190, 100), QPoint(10, 100), QPoint(100, 190), QPoint(100, 10) })
        QVERIFY2(near(g(p.x(), p.y()), atZero), qPrintable(describe(img.pixel(p))));
    // Gives 64 pixels on each axis, so the diagonal probes are about 90.5 from the centre, inside
    // the ring like the axis probes at 90.
    const int d = qRound(90 / std::sqrt(2.0));
    for (const QPoint &p : { QPoint(100 + d, 100 - d), QPoint(100 - d, 100 + d) })
        QVERIFY2(near(g(p.x(), p.y()), at45), qPrintable(describe(img.pixel(p))));
}

// Widgets need a QApplication, and this macro creates one when the widgets module is in use. The
// moc output is included after it because Q_OBJECT stands in a source file and the generated code
// needs the full class definition.
QTEST_MAIN(tst_QtGradientWidget)
#include "tst_qtgradientwidget.moc"
