// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtcolorline.h"
#include "qtcolorline_p.h"
#include "pixelcheck.h"

#include <QtGui/QImage>
#include <QtGui/QMouseEvent>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>

namespace {

// Puts the components on one scale from 0 to 1, so that drag() can loop over them. QColor reports
// the hue of an achromatic colour as -1, which is also the result for a component outside the
// enum.
qreal componentF(const QColor &c, QtColorLine::ColorComponent component)
{
    switch (component) {
    case QtColorLine::Red: return c.redF();
    case QtColorLine::Green: return c.greenF();
    case QtColorLine::Blue: return c.blueF();
    case QtColorLine::Hue: return c.hueF();
    case QtColorLine::Saturation: return c.saturationF();
    case QtColorLine::Value: return c.valueF();
    case QtColorLine::Alpha: return c.alphaF();
    }
    return -1;
}

void press(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(w, button, Qt::NoModifier, pos);
}

void release(QWidget *w, const QPoint &pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(w, button, Qt::NoModifier, pos);
}

// Reports the left button as held whatever was pressed before. The right-button rows and the move
// after a release depend on this: the line has to go by the press it accepted, not by the buttons
// of the move.
void moveHeld(QWidget *w, const QPoint &pos)
{
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// A shown line of the given size, so that it has had its resize event.
struct Line
{
    // An empty size stands for the usual test line, 100 pixels long and 22 across, which matches
    // the default indicator size.
    explicit Line(Qt::Orientation o = Qt::Horizontal, QSize size = QSize())
    {
        line.setOrientation(o);
        if (size.isEmpty())
            size = o == Qt::Horizontal ? QSize(100, 22) : QSize(22, 100);
        // Fixed before show(), so the line comes up with the size that the expected positions are
        // worked out for.
        line.setFixedSize(size);
        line.show();
        // A QVERIFY here would leave just the constructor and not the test, so a failure is
        // reported as a warning.
        if (!QTest::qWaitForWindowExposed(&line))
            qWarning("colour line not exposed");
    }
    QImage grab() { return line.grab().toImage(); }
    QtColorLine line;
};

// An indicator of 22 pixels at the start covers 0 to 21, so this point is on it in both
// orientations. Pressing there starts a drag without changing the colour.
const QPoint centreOfStart(11, 11);

// colours compare by value: the line keeps them in its component's colour model
bool same(const QVariant &a, const QVariant &b)
{
    // QColor's == also compares the colour model, so red stored as HSV would not equal Qt::red;
    // rgba() compares what is seen.
    if (a.type() == QVariant::Color)
        return a.value<QColor>().rgba() == b.value<QColor>().rgba();
    return a == b;
}

} // namespace

// Many expected numbers follow from one layout: on a 100-pixel line with the 22-pixel indicator
// the field is 100 - (22 - 1) = 79 long. Dragging turns the indicator's offset into offset / 79.
// Painting takes a column's centre, (column + 0.5) / 79 on most lines, where the column is the
// pixel itself before the indicator and the pixel minus 21 after it. The tests drive the line
// through its setters and mouse events and check signals and grabbed pixels; two of them also call
// validate() on a private object of their own.
class tst_QtColorLine : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void invalidValuesAreIgnored_data();
    void invalidValuesAreIgnored();
    void settersWhileDragging_data();
    void settersWhileDragging();
    void colorIsNormalised_data();
    void colorIsNormalised();
    void sizeHintFollowsIndicatorSize();
    void setOrientationTransposesDefaultSizePolicy();
    void setOrientationKeepsOwnersSizePolicy();
    void turningSquareLineKeepsFieldLength();
    void drag_data();
    void drag();
    void pressGrabsTheIndicatorOrMovesItThere_data();
    void pressGrabsTheIndicatorOrMovesItThere();
    void indicatorDraggedPastAnEndStaysThere_data();
    void indicatorDraggedPastAnEndStaysThere();
    void moveWithoutColorChangeEmitsNothing();
    void doubleClick_data();
    void doubleClick();
    void fieldContinuesBehindIndicator_data();
    void fieldContinuesBehindIndicator();
    void hueField_data();
    void hueField();
    void checkerboardShowsOnlyThroughAlphaLine_data();
    void checkerboardShowsOnlyThroughAlphaLine();
    void innerSquare_data();
    void innerSquare();
    void indicatorSpaceIsFilledWithIndicatorColor();
    void disabledLineShowsOnlyFrame();
    void lineShorterThanIndicatorCachesNothing();
    void cacheValidity_data();
    void cacheValidity();
};

void tst_QtColorLine::defaults()
{
    QtColorLine line;
    QCOMPARE(line.orientation(), Qt::Horizontal);
    QCOMPARE(line.colorComponent(), QtColorLine::Value);
    QCOMPARE(line.color().rgba(), QColor(Qt::black).rgba());
    // Black comes as RGB from Qt::black but is kept as HSV, because the default component is
    // Value.
    QCOMPARE(line.color().spec(), QColor::Hsv);
    QCOMPARE(line.indicatorSize(), 22);
    QCOMPARE(line.indicatorSpace(), 0);
    QVERIFY(!line.flip());
    QVERIFY(line.isBackgroundCheckered());
    QCOMPARE(line.sizeHint(), QSize(22, 22));
    QCOMPARE(line.minimumSizeHint(), QSize(22, 22));
    QCOMPARE(line.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(line.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);

    // black's value is 0: the indicator sits at the start
    Line shown;
    const QImage img = shown.grab();
    QVERIFY(sameColor(img.pixel(11, 11), qRgb(0, 0, 0)));
    // (60, 11) shows field column 60 - 21 = 39, a mid grey of about 128, far beyond the tolerance
    // of 20 from black.
    QVERIFY(!sameColor(img.pixel(60, 11), qRgb(0, 0, 0), 20));
}

void tst_QtColorLine::invalidValuesAreIgnored_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QVariant>("expected");

    // For the rejected values the expectation is the default of a fresh line.
    QTest::newRow("invalid colour") << QByteArray("color") << QVariant(QColor())
                                    << QVariant(QColor(Qt::black));
    QTest::newRow("negative space") << QByteArray("indicatorSpace") << QVariant(-1) << QVariant(0);
    QTest::newRow("zero size") << QByteArray("indicatorSize") << QVariant(0) << QVariant(22);
    QTest::newRow("negative size") << QByteArray("indicatorSize") << QVariant(-4) << QVariant(22);
    QTest::newRow("zero space is allowed") << QByteArray("indicatorSpace") << QVariant(0)
                                           << QVariant(0);
}

void tst_QtColorLine::invalidValuesAreIgnored()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(QVariant, expected);

    QtColorLine line;
    // True means that the property exists and takes this type of value; it does not tell whether
    // the setter kept the value, which the next check does.
    QVERIFY(line.setProperty(property, value));
    QVERIFY(same(line.property(property), expected));
}

void tst_QtColorLine::settersWhileDragging_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("appliesWhileDragging");

    QTest::newRow("color") << QByteArray("color") << QVariant(QColor(Qt::red)) << false;
    QTest::newRow("indicatorSpace") << QByteArray("indicatorSpace") << QVariant(2) << false;
    QTest::newRow("indicatorSize") << QByteArray("indicatorSize") << QVariant(16) << false;
    QTest::newRow("flip") << QByteArray("flip") << QVariant(true) << false;
    QTest::newRow("colorComponent") << QByteArray("colorComponent")
                                    << QVariant::fromValue(QtColorLine::Hue) << false;
    QTest::newRow("orientation") << QByteArray("orientation")
                                 << QVariant::fromValue(Qt::Vertical) << false;
    // The one setter that works in mid-drag: it changes what is painted behind the colour, not
    // where the indicator is or what it stands for.
    QTest::newRow("backgroundCheckered") << QByteArray("backgroundCheckered")
                                         << QVariant(false) << true;
}

void tst_QtColorLine::settersWhileDragging()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    QFETCH(bool, appliesWhileDragging);

    Line l;
    const QVariant before = l.line.property(property);
    // If the value were already set, refusing it and applying it would look the same.
    QVERIFY(before != value);

    // The line is black, so its indicator is at the start and this press grabs it.
    press(&l.line, centreOfStart);
    QVERIFY(l.line.setProperty(property, value));
    if (appliesWhileDragging)
        QVERIFY(same(l.line.property(property), value));
    else
        QVERIFY(same(l.line.property(property), before));

    release(&l.line, centreOfStart);
    // The same call must work once the drag is over. The value is set anew; nothing is asked about
    // the one refused during the drag.
    QVERIFY(l.line.setProperty(property, value));
    QVERIFY(same(l.line.property(property), value));
}

void tst_QtColorLine::colorIsNormalised_data()
{
    QTest::addColumn<QtColorLine::ColorComponent>("component");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("model");
    // -1 would not do as the marker, being QColor's own hue for achromatic colours.
    QTest::addColumn<int>("hue"); // -2: not checked

    QTest::newRow("red line makes hsv rgb") << QtColorLine::Red << QColor::fromHsv(200, 100, 50)
                                            << int(QColor::Rgb) << -2;
    QTest::newRow("hue line makes rgb hsv") << QtColorLine::Hue << QColor(10, 200, 30)
                                            << int(QColor::Hsv) << -2;
    QTest::newRow("value line makes rgb hsv") << QtColorLine::Value << QColor(10, 200, 30)
                                              << int(QColor::Hsv) << -2;
    // Alpha exists in both models, so an alpha line needs no conversion and keeps the one it is
    // given.
    QTest::newRow("alpha line keeps rgb") << QtColorLine::Alpha << QColor(10, 200, 30, 40)
                                          << int(QColor::Rgb) << -2;
    QTest::newRow("alpha line keeps hsv") << QtColorLine::Alpha << QColor::fromHsv(10, 200, 30)
                                          << int(QColor::Hsv) << 10;
    // Grey has no hue, which QColor reports as -1. The line stores 0 instead, which is a real
    // position on it.
    QTest::newRow("achromatic on hue line gets hue 0") << QtColorLine::Hue << QColor(128, 128, 128)
                                                       << int(QColor::Hsv) << 0;
    QTest::newRow("achromatic on saturation line gets hue 0")
            << QtColorLine::Saturation << QColor::fromHsv(-1, 0, 90) << int(QColor::Hsv) << 0;
    // Hue 1.0 is the same angle as 0, so replacing it leaves the visible colour as it was.
    QTest::newRow("hue 360 becomes 0") << QtColorLine::Hue << QColor::fromHsvF(1.0, 0.5, 0.5)
                                       << int(QColor::Hsv) << 0;
}

void tst_QtColorLine::colorIsNormalised()
{
    QFETCH(QtColorLine::ColorComponent, component);
    QFETCH(QColor, color);
    QFETCH(int, model);
    QFETCH(int, hue);

    QtColorLine line;
    // Set before the colour, so that setColor() already converts for this component.
    line.setColorComponent(component);
    line.setColor(color);
    QCOMPARE(int(line.color().spec()), model);
    // The conversion must not alter the visible colour, alpha included.
    QCOMPARE(line.color().rgba(), color.rgba());
    if (hue != -2)
        QCOMPARE(line.color().hue(), hue);

    // switching the component normalises the stored colour as well
    QtColorLine other;
    other.setColor(color);
    // Tries the reverse order. Value is the default component, so setting it would switch nothing;
    // Hue stands in for it, as it uses the same HSV model.
    other.setColorComponent(component == QtColorLine::Value ? QtColorLine::Hue : component);
    // Here setColor() ran while the component was still Value and made the colour HSV. An alpha
    // line then keeps that, so the row's model does not apply.
    if (component != QtColorLine::Alpha)
        QCOMPARE(int(other.color().spec()), model);
}

void tst_QtColorLine::sizeHintFollowsIndicatorSize()
{
    QtColorLine line;
    line.setIndicatorSize(30);
    QCOMPARE(line.sizeHint(), QSize(30, 30));
    QCOMPARE(line.minimumSizeHint(), QSize(30, 30));
}

void tst_QtColorLine::setOrientationTransposesDefaultSizePolicy()
{
    QtColorLine line;
    // Expanding belongs along the line and Fixed across it, so a turn has to swap them, and the
    // turn back swaps them again.
    line.setOrientation(Qt::Vertical);
    QCOMPARE(line.sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QCOMPARE(line.sizePolicy().verticalPolicy(), QSizePolicy::Expanding);
    line.setOrientation(Qt::Horizontal);
    QCOMPARE(line.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(line.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void tst_QtColorLine::setOrientationKeepsOwnersSizePolicy()
{
    QtColorLine line;
    // A policy set by the owner must survive the turn. The two directions differ, so a swap would
    // show.
    line.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    line.setOrientation(Qt::Vertical);
    QCOMPARE(line.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(line.sizePolicy().verticalPolicy(), QSizePolicy::Minimum);
}

// A square line gets no resize when it turns, yet its field must be laid
// along the new direction.
void tst_QtColorLine::turningSquareLineKeepsFieldLength()
{
    Line l(Qt::Horizontal, QSize(100, 100));
    l.line.setColorComponent(QtColorLine::Red);
    l.line.setColor(QColor(0, 40, 90));
    // Paints once while horizontal, so that the turn meets a field already laid out in the old
    // direction.
    l.grab();
    l.line.setOrientation(Qt::Vertical);
    const QImage img = l.grab();

    // the indicator sits at the top; field column c shows at y = c + 21 (column 0 is under it)
    for (int column : { 1, 39, 78 }) {
        // Columns 1 and 78 are the first and last visible ones. Column 39 gives 255 * 39.5 / 79 =
        // 127.5, rounded to 128, and is read at y = 60.
        const QRgb expected = qRgb(qRound(255 * (column + 0.5) / 79), 40, 90);
        const QRgb got = img.pixel(50, column + 21);
        QVERIFY2(sameColor(got, expected, 3),
                 qPrintable(QStringLiteral("column %1: got %2, expected %3")
                                .arg(column).arg(describe(got), describe(expected))));
    }
}

void tst_QtColorLine::drag_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QtColorLine::ColorComponent>("component");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QColor>("color");
    // In each row this point lies on the indicator, so the press grabs it without changing the
    // colour.
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<qreal>("expected");

    // 100 x 22 line: field extent 100 - 21 = 79; the indicator follows the mouse
    QTest::newRow("value, half way") << Qt::Horizontal << QtColorLine::Value << false
                                     << QColor(Qt::black) << QPoint(11, 11) << QPoint(50, 11)
                                     << 39.0 / 79;
    // Where the indicator is held does not matter: from 3 to 23 it moves 20 pixels, as it would if
    // held at its centre.
    QTest::newRow("value, grabbed off centre") << Qt::Horizontal << QtColorLine::Value << false
                                               << QColor(Qt::black) << QPoint(3, 20)
                                               << QPoint(23, 20) << 20.0 / 79;
    QTest::newRow("value, past the far end") << Qt::Horizontal << QtColorLine::Value << false
                                             << QColor(Qt::black) << QPoint(11, 11)
                                             << QPoint(400, 11) << 1.0;
    // At the far end the indicator is painted from 78, so it is held 89 - 78 = 11 pixels in. With
    // the mouse at 50 its offset is 39, and flipping gives 1 - 39 / 79 = 40 / 79.
    QTest::newRow("value, flipped") << Qt::Horizontal << QtColorLine::Value << true
                                    << QColor(Qt::black) << QPoint(89, 11) << QPoint(50, 11)
                                    << 40.0 / 79;
    // QColor keeps the hue in hundredths of a degree, and 36000 would be the same red as 0. The
    // line stops one step short, so that its far end can be told from its start.
    QTest::newRow("hue, far end is the last hue, not 0")
            << Qt::Horizontal << QtColorLine::Hue << false << QColor(Qt::red) << QPoint(11, 11)
            << QPoint(400, 11) << 35999.0 / 36000;
    QTest::newRow("hue, flipped start is the last hue")
            << Qt::Horizontal << QtColorLine::Hue << true << QColor(Qt::red) << QPoint(89, 11)
            << QPoint(-300, 11) << 35999.0 / 36000;
    QTest::newRow("red, before the start") << Qt::Horizontal << QtColorLine::Red << false
                                           << QColor(255, 40, 90) << QPoint(89, 11)
                                           << QPoint(-50, 11) << 0.0;
    // 90 - 11 = 79, exactly the field's extent and so the shortest move that reaches 1.
    QTest::newRow("alpha, to the end") << Qt::Horizontal << QtColorLine::Alpha << false
                                       << QColor(255, 0, 0, 0) << QPoint(11, 11)
                                       << QPoint(90, 11) << 1.0;
    QTest::newRow("vertical saturation") << Qt::Vertical << QtColorLine::Saturation << false
                                         << QColor::fromHsv(120, 0, 200) << QPoint(11, 11)
                                         << QPoint(11, 31) << 20.0 / 79;
    // Held 89 - 78 = 11 pixels in, the indicator gets the offset 69 - 11 = 58, and 1 - 58 / 79 =
    // 21 / 79. The change of x from 11 to 5 runs across the line and has no effect.
    QTest::newRow("vertical green, flipped") << Qt::Vertical << QtColorLine::Green << true
                                             << QColor(30, 0, 60) << QPoint(11, 89)
                                             << QPoint(5, 69) << 21.0 / 79;
}

void tst_QtColorLine::drag()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QtColorLine::ColorComponent, component);
    QFETCH(bool, flipped);
    QFETCH(QColor, color);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, moveTo);
    QFETCH(qreal, expected);

    Line l(orientation);
    l.line.setColorComponent(component);
    l.line.setFlip(flipped);
    l.line.setColor(color);
    // Read back from the line, since setting may have converted the colour to the component's
    // model.
    const QColor start = l.line.color();
    QSignalSpy spy(&l.line, &QtColorLine::colorChanged);

    press(&l.line, pressAt);
    moveHeld(&l.line, moveTo);
    release(&l.line, moveTo);

    // One signal in all: the press grabs the indicator, the single move changes the colour and the
    // release adds nothing.
    QCOMPARE(spy.count(), 1);
    const QColor emitted = spy.at(0).at(0).value<QColor>();
    QCOMPARE(l.line.color(), emitted);
    const qreal got = componentF(emitted, component);
    // The tolerance is just below one step of QColor's 16-bit components, 1 / 65535, and well
    // below the hue step of 1 / 36000, so it tells the last hue from 1.0.
    QVERIFY2(qAbs(got - expected) < 1.5e-5,
             qPrintable(QStringLiteral("got %1, expected %2").arg(got, 0, 'g', 10)
                            .arg(expected, 0, 'g', 10)));

    const bool rgb = component == QtColorLine::Red || component == QtColorLine::Green
            || component == QtColorLine::Blue;
    // The alpha row starts from an RGB colour, yet what its drag emits is expected in HSV.
    QCOMPARE(emitted.spec(), rgb ? QColor::Rgb : QColor::Hsv);
    // the other components stay as they were
    for (int c = QtColorLine::Red; c <= QtColorLine::Alpha; ++c) {
        const auto other = QtColorLine::ColorComponent(c);
        // Skips the moved component and those of the other model, which may change along with it.
        // Alpha exists in both models and is compared unless it is the one moved. Testing against
        // Blue relies on the enum listing the RGB components first.
        if (other == component || (rgb != (c <= QtColorLine::Blue) && c != QtColorLine::Alpha))
            continue;
        QVERIFY2(qAbs(componentF(emitted, other) - componentF(start, other)) < 1e-4,
                 qPrintable(QStringLiteral("component %1 changed").arg(c)));
    }
}

void tst_QtColorLine::pressGrabsTheIndicatorOrMovesItThere_data()
{
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<int>("button");
    QTest::addColumn<qreal>("pressed"); // value right after the press
    QTest::addColumn<qreal>("dragged"); // after moving 30 px on; -1: nothing at all

    // Both edges of the indicator, 0 here and 21 in the next row, grab it: the press leaves the
    // value at 0, and moving on by 30 gives 30 / 79.
    QTest::newRow("indicator's left edge") << QPoint(0, 11) << int(Qt::LeftButton) << 0.0 << 30.0 / 79;
    QTest::newRow("indicator's right edge") << QPoint(21, 11) << int(Qt::LeftButton) << 0.0 << 30.0 / 79;
    // in the field the value goes where a double-click would put it, then follows the mouse
    QTest::newRow("just past the indicator") << QPoint(22, 11) << int(Qt::LeftButton) << 2.0 / 79
                                             << 32.0 / 79;
    // The press gives (60 - 20) / 79, and the 30 pixels moved afterwards are added to it: 70 / 79.
    QTest::newRow("far in the field") << QPoint(60, 11) << int(Qt::LeftButton) << 40.0 / 79 << 70.0 / 79;
    // The right button starts no drag, so the move after it changes nothing although it is sent
    // with the left button held.
    QTest::newRow("right button on the indicator") << QPoint(11, 11) << int(Qt::RightButton) << 0.0
                                                   << -1.0;
    QTest::newRow("right button in the field") << QPoint(60, 11) << int(Qt::RightButton) << 0.0 << -1.0;
}

void tst_QtColorLine::pressGrabsTheIndicatorOrMovesItThere()
{
    QFETCH(QPoint, pressAt);
    QFETCH(int, button);
    QFETCH(qreal, pressed);
    QFETCH(qreal, dragged);

    Line l;
    QSignalSpy spy(&l.line, &QtColorLine::colorChanged);
    press(&l.line, pressAt, Qt::MouseButton(button));
    QVERIFY2(qAbs(l.line.color().valueF() - pressed) < 1e-4, qPrintable(QString::number(l.line.color().valueF())));
    // In these rows pressed is above 0 just where a left press lands in the field, and there the
    // press itself emits.
    QCOMPARE(spy.count(), pressed > 0 ? 1 : 0);
    moveHeld(&l.line, pressAt + QPoint(30, 0));
    release(&l.line, pressAt + QPoint(30, 0), Qt::MouseButton(button));

    if (dragged >= 0) {
        // One signal for the move, plus one for the press if that changed the value.
        QCOMPARE(spy.count(), pressed > 0 ? 2 : 1);
        QVERIFY2(qAbs(l.line.color().valueF() - dragged) < 1e-4,
                 qPrintable(QString::number(l.line.color().valueF())));
    } else {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(l.line.color().rgba(), QColor(Qt::black).rgba());
    }
}

void tst_QtColorLine::indicatorDraggedPastAnEndStaysThere_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QPoint>("pastEnd");
    QTest::addColumn<QPoint>("grabAt");
    QTest::addColumn<QPoint>("moveTo");
    QTest::addColumn<qreal>("expected");

    // the indicator is grabbed again where it was left: at the end of the field.
    // At the far end it is painted from 78 (100 - 22), and the 79 px field
    // extent maps the grab point 99 - 78 = 21 px before the mouse
    QTest::newRow("before the start") << Qt::Horizontal << QPoint(-50, 11) << QPoint(0, 11)
                                      << QPoint(30, 11) << 30.0 / 79;
    // The way back is 30 pixels but ends at 69 - 21 = 48, not at 79 - 30 = 49.
    QTest::newRow("past the far end") << Qt::Horizontal << QPoint(400, 11) << QPoint(99, 11)
                                      << QPoint(69, 11) << 48.0 / 79;
    QTest::newRow("vertical, before the start") << Qt::Vertical << QPoint(11, -50)
                                                << QPoint(11, 0) << QPoint(11, 30) << 30.0 / 79;
    QTest::newRow("vertical, past the far end") << Qt::Vertical << QPoint(11, 400)
                                                << QPoint(11, 99) << QPoint(11, 69) << 48.0 / 79;
}

void tst_QtColorLine::indicatorDraggedPastAnEndStaysThere()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QPoint, pastEnd);
    QFETCH(QPoint, grabAt);
    QFETCH(QPoint, moveTo);
    QFETCH(qreal, expected);

    Line l(orientation);
    // The first drag runs well beyond the line, to -50 or 400, and is released out there.
    press(&l.line, centreOfStart);
    moveHeld(&l.line, pastEnd);
    release(&l.line, pastEnd);

    // Grabs the indicator where it is painted. If the line had kept the overshoot, this drag would
    // start from a wrong offset.
    press(&l.line, grabAt);
    moveHeld(&l.line, moveTo);
    release(&l.line, moveTo);
    QVERIFY2(qAbs(l.line.color().valueF() - expected) < 1e-4,
             qPrintable(QString::number(l.line.color().valueF())));
}

void tst_QtColorLine::moveWithoutColorChangeEmitsNothing()
{
    Line l;
    QSignalSpy spy(&l.line, &QtColorLine::colorChanged);
    press(&l.line, centreOfStart);
    moveHeld(&l.line, QPoint(11, 18)); // across the line only
    moveHeld(&l.line, QPoint(11, 2));
    // The moves so far kept the position along the line, so the colour is the same and no signal
    // is due.
    QCOMPARE(spy.count(), 0);

    // Emits once on reaching the end. The next two moves give the same clamped value of 1, so the
    // count stays at 1.
    moveHeld(&l.line, QPoint(300, 11));
    moveHeld(&l.line, QPoint(400, 11)); // still clamped at the end
    moveHeld(&l.line, QPoint(400, 3));
    QCOMPARE(spy.count(), 1);
    release(&l.line, QPoint(400, 3));

    // after the release, moves do nothing
    moveHeld(&l.line, QPoint(11, 11));
    QCOMPARE(spy.count(), 1);
}

void tst_QtColorLine::doubleClick_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<QPoint>("clickAt");
    QTest::addColumn<int>("button");
    QTest::addColumn<qreal>("expected"); // -1: nothing happens

    // value 0.5 puts the indicator at 39..60 (horizontal), field before it 0..38, after 61..99
    QTest::newRow("field before the indicator") << Qt::Horizontal << false << QPoint(20, 11)
                                                << int(Qt::LeftButton) << 20.0 / 79;
    // Before the indicator a click at x gives x / 79, the left edge of its column; after it, (x -
    // 20) / 79 is the right edge, here 60 / 79. Pixel 0 thus gives 0 and pixel 99 gives 1, so both
    // ends can be reached.
    QTest::newRow("field after the indicator") << Qt::Horizontal << false << QPoint(80, 11)
                                               << int(Qt::LeftButton) << 60.0 / 79;
    QTest::newRow("first pixel after the indicator") << Qt::Horizontal << false << QPoint(61, 11)
                                                     << int(Qt::LeftButton) << 41.0 / 79;
    // Pixel 50 lies within 39 to 60. A double-click on the indicator keeps the value instead of
    // shifting it by a few pixels.
    QTest::newRow("on the indicator") << Qt::Horizontal << false << QPoint(50, 11)
                                      << int(Qt::LeftButton) << -1.0;
    QTest::newRow("right button") << Qt::Horizontal << false << QPoint(20, 11)
                                  << int(Qt::RightButton) << -1.0;
    // Flipping mirrors the value, not the pixels: 0.5 still puts the indicator in the middle, and
    // x = 20 gives 1 - 20 / 79.
    QTest::newRow("flipped") << Qt::Horizontal << true << QPoint(20, 11) << int(Qt::LeftButton)
                             << 1 - 20.0 / 79;
    QTest::newRow("vertical, after") << Qt::Vertical << false << QPoint(5, 80)
                                     << int(Qt::LeftButton) << 60.0 / 79;
}

void tst_QtColorLine::doubleClick()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(bool, flipped);
    QFETCH(QPoint, clickAt);
    QFETCH(int, button);
    QFETCH(qreal, expected);

    Line l(orientation);
    l.line.setFlip(flipped);
    // Given in HSV, the model of the default Value component, so the line stores it unconverted
    // and == works in the rows where nothing happens.
    const QColor start = QColor::fromHsvF(0.3, 0.4, 0.5);
    l.line.setColor(start);
    QSignalSpy spy(&l.line, &QtColorLine::colorChanged);

    QTest::mouseDClick(&l.line, Qt::MouseButton(button), Qt::NoModifier, clickAt);

    if (expected < 0) {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(l.line.color(), start);
        return;
    }
    // The whole double-click has to give a single signal, carrying the colour the line ends up
    // with.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(l.line.color(), spy.at(0).at(0).value<QColor>());
    QVERIFY2(qAbs(l.line.color().valueF() - expected) < 1e-4,
             qPrintable(QString::number(l.line.color().valueF())));
    // Hue and saturation are not what this line changes, so they have to survive the click.
    QCOMPARE(l.line.color().hue(), start.hue());
    QCOMPARE(l.line.color().saturation(), start.saturation());
}

void tst_QtColorLine::fieldContinuesBehindIndicator_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("space");
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("red");
    // The probe is a pixel along the line and fieldColumn the column expected there: equal before
    // the indicator, 21 apart after it, or 27 apart with a space of 3.
    QTest::addColumn<int>("probe");
    QTest::addColumn<int>("fieldColumn");

    // the field of a 100-pixel red line is 79 columns (73 with a space of 3);
    // the column at the indicator's own field position is hidden under it
    QTest::newRow("indicator at start, first pixel after it")
            << Qt::Horizontal << 0 << false << 0 << 22 << 1;
    QTest::newRow("indicator at start, last pixel") << Qt::Horizontal << 0 << false << 0 << 99 << 78;
    QTest::newRow("indicator at end, first pixel") << Qt::Horizontal << 0 << false << 255 << 0 << 0;
    // Red 255 puts the indicator at 78 to 99, so pixel 77 is the last one in front of it.
    QTest::newRow("indicator at end, last pixel before it")
            << Qt::Horizontal << 0 << false << 255 << 77 << 77;
    // Indicator and gaps take 3 + 22 + 3 = 28 pixels, so pixel 28 is the first one after them and
    // shows column 28 - 27 = 1.
    QTest::newRow("space 3, first pixel after the indicator")
            << Qt::Horizontal << 3 << false << 0 << 28 << 1;
    QTest::newRow("space 3, last pixel") << Qt::Horizontal << 3 << false << 0 << 99 << 72;
    // On a flipped line red 0 is at the far end, so pixel 0 is free and shows the strongest red,
    // about 253.
    QTest::newRow("flipped, first pixel") << Qt::Horizontal << 0 << true << 0 << 0 << 0;
    QTest::newRow("vertical, first pixel after the indicator")
            << Qt::Vertical << 0 << false << 0 << 22 << 1;
    QTest::newRow("vertical, last pixel") << Qt::Vertical << 0 << false << 0 << 99 << 78;
}

void tst_QtColorLine::fieldContinuesBehindIndicator()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, space);
    QFETCH(bool, flipped);
    QFETCH(int, red);
    QFETCH(int, probe);
    QFETCH(int, fieldColumn);

    Line l(orientation);
    l.line.setColorComponent(QtColorLine::Red);
    l.line.setIndicatorSpace(space);
    l.line.setFlip(flipped);
    l.line.setColor(QColor(red, 40, 90));
    const QImage img = l.grab();

    // One pixel less than the indicator and its gaps is taken off, because one column of the field
    // stays hidden under them: 100 - 21 = 79, or 100 - 27 = 73.
    const int fieldLength = 100 - (22 + 2 * space - 1);
    // Sampled at the column's centre: column 0 of 79 gives 0.5 / 79 and a red of 2, not 0.
    qreal t = (fieldColumn + 0.5) / fieldLength;
    if (flipped)
        t = 1 - t;
    const QRgb expected = qRgb(qRound(255 * t), 40, 90);
    // Reads the middle of the line's thickness, away from its long edges.
    const QPoint at = orientation == Qt::Horizontal ? QPoint(probe, 11) : QPoint(11, probe);
    const QRgb got = img.pixel(at);
    QVERIFY2(sameColor(got, expected, 3),
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(got), describe(expected))));
}

void tst_QtColorLine::hueField_data()
{
    QTest::addColumn<bool>("flipped");
    QTest::addColumn<int>("probe");
    QTest::addColumn<int>("fieldColumn");

    // Hue 0 puts the indicator at the start, so pixel 99 shows column 99 - 21 = 78.
    QTest::newRow("last pixel") << false << 99 << 78;
    QTest::newRow("middle") << false << 60 << 39;
    // Flipped, hue 0 is at the far end, and the pixels in front of the indicator show the column
    // of their own number.
    QTest::newRow("flipped, last pixel") << true << 77 << 77;
    QTest::newRow("flipped, first pixel") << true << 0 << 0;
}

void tst_QtColorLine::hueField()
{
    QFETCH(bool, flipped);
    QFETCH(int, probe);
    QFETCH(int, fieldColumn);

    Line l;
    l.line.setColorComponent(QtColorLine::Hue);
    l.line.setFlip(flipped);
    l.line.setColor(QColor::fromHsv(0, 255, 255));
    const QImage img = l.grab();

    // the hue ramp runs over one pixel more than the 79-column field
    qreal t = (fieldColumn + 0.5) / 80;
    // Unflipped, column 78 gives 78.5 / 80, about 353 degrees. Flipped, column 0 gives 1 - 0.5 /
    // 80, about 358 degrees.
    if (flipped)
        t = 1 - t;
    const QRgb expected = QColor::fromHsvF(t, 1, 1).rgb();
    const QRgb got = img.pixel(probe, 11);
    QVERIFY2(sameColor(got, expected, 3),
             qPrintable(QStringLiteral("got %1, expected %2").arg(describe(got), describe(expected))));
}

void tst_QtColorLine::checkerboardShowsOnlyThroughAlphaLine_data()
{
    QTest::addColumn<QtColorLine::ColorComponent>("component");
    QTest::addColumn<bool>("checkered");

    QTest::newRow("alpha line") << QtColorLine::Alpha << true;
    QTest::newRow("alpha line without checkerboard") << QtColorLine::Alpha << false;
    // The checkerboard stays switched on here, so the row shows that a value line does not let it
    // through.
    QTest::newRow("value line") << QtColorLine::Value << true;
}

void tst_QtColorLine::checkerboardShowsOnlyThroughAlphaLine()
{
    QFETCH(QtColorLine::ColorComponent, component);
    QFETCH(bool, checkered);

    // an opaque blue puts the indicator at the far end of either line
    Line l;
    l.line.setColorComponent(component);
    l.line.setBackgroundCheckered(checkered);
    // With the indicator out of the way, pixels 0 to 77 show the field column of their own number.
    l.line.setColor(QColor::fromHsv(240, 255, 255));
    const QImage img = l.grab();

    // checkerboard origin ((100 % 20 + 20) / 2, (22 % 20 + 20) / 2) = (10, 11)
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    // Without a checkerboard the widget's Window colour lies behind the field.
    const QRgb face = l.line.palette().color(QPalette::Window).rgb();
    // The cells are 20 pixels wide here. The first four points surround the origin, where four
    // cells meet; (0, 0) and (0, 21) lie in the cells to its left, above and below the border at y
    // = 11.
    const struct { QPoint at; QRgb cell; } probes[] = {
        { QPoint(10, 11), white }, { QPoint(9, 11), black }, { QPoint(10, 10), black },
        { QPoint(9, 10), white }, { QPoint(0, 0), white }, { QPoint(0, 21), black },
    };
    for (const auto &probe : probes) {
        QRgb expected;
        if (component == QtColorLine::Alpha) {
            // Alpha rises along the field. Pixel 10 gives 255 * 10.5 / 79, rounded to 34, so at
            // these probes the background shows strongly.
            const int alpha = qRound(255 * (probe.at.x() + 0.5) / 79);
            expected = over(QColor(0, 0, 255, alpha), checkered ? probe.cell : face);
        } else {
            // The same ramp gives the brightness of the blue on a value line, with no part of the
            // cell colour in it.
            expected = qRgb(0, 0, qRound(255 * (probe.at.x() + 0.5) / 79));
        }
        const QRgb got = img.pixel(probe.at);
        QVERIFY2(sameColor(got, expected, 3),
                 qPrintable(QStringLiteral("at (%1, %2): got %3, expected %4")
                                .arg(probe.at.x()).arg(probe.at.y())
                                .arg(describe(got), describe(expected))));
    }
}

void tst_QtColorLine::innerSquare_data()
{
    QTest::addColumn<QtColorLine::ColorComponent>("component");
    QTest::addColumn<QColor>("color");
    // The cells are fixed to the line and not to the indicator, so one inner square can lie over
    // two of them and needs two expectations.
    QTest::addColumn<QRgb>("onWhiteCell");
    QTest::addColumn<QRgb>("onBlackCell");

    // alpha 128 puts the indicator at 39..60, its inner square at 43..56 x 4..17,
    // straddling a black cell (30..49) and a white one (50..69) for y >= 11
    QTest::newRow("alpha line shows the alpha") << QtColorLine::Alpha << QColor(255, 0, 0, 128)
                                                << over(QColor(255, 0, 0, 128), qRgb(255, 255, 255))
                                                << over(QColor(255, 0, 0, 128), qRgb(0, 0, 0));
    // Value 128 puts the indicator at the same place as alpha 128 does. The colour's alpha of 60
    // is left out of the square, so both cells give (128, 0, 0).
    QTest::newRow("value line is opaque") << QtColorLine::Value
                                          << QColor::fromHsv(0, 255, 128, 60)
                                          << qRgb(128, 0, 0) << qRgb(128, 0, 0);
}

void tst_QtColorLine::innerSquare()
{
    QFETCH(QtColorLine::ColorComponent, component);
    QFETCH(QColor, color);
    QFETCH(QRgb, onWhiteCell);
    QFETCH(QRgb, onBlackCell);

    Line l;
    l.line.setColorComponent(component);
    l.line.setColor(color);
    const QImage img = l.grab();
    // x = 45 is over the black cell and x = 53 over the white one; y = 12 is just below the border
    // between the rows of cells.
    QVERIFY2(sameColor(img.pixel(45, 12), onBlackCell, 3), qPrintable(describe(img.pixel(45, 12))));
    QVERIFY2(sameColor(img.pixel(53, 12), onWhiteCell, 3), qPrintable(describe(img.pixel(53, 12))));
    // the inner square's outline: black at alpha 38 over the same
    QVERIFY(sameColor(img.pixel(43, 12), over(QColor(0, 0, 0, 38), onBlackCell), 3));
    // 43 and 56 are the first and last columns of the square. Alpha 38 is about 15 per cent, which
    // turns a red of 128 into 109.
    QVERIFY(sameColor(img.pixel(56, 12), over(QColor(0, 0, 0, 38), onWhiteCell), 3));
}

void tst_QtColorLine::indicatorSpaceIsFilledWithIndicatorColor()
{
    Line l;
    l.line.setColorComponent(QtColorLine::Hue);
    l.line.setIndicatorSpace(3);
    l.line.setColor(QColor::fromHsv(200, 255, 255));
    const QImage img = l.grab();

    // field 73 columns; the gaps would show the checkerboard if left unfilled
    const int x1 = int(0.5 + 72 * (l.line.color().hueF() * 36000 / 35999));
    // For hue 200 x1 is 40. The 72 is the last position of a 28-pixel block on 100 pixels, and the
    // factor 36000 / 35999 makes the last hue count as 1, which is the far end.
    const QRgb indicator = QColor::fromHsv(200, 255, 255).rgb();
    // The first and last pixel of each gap: 40 and 42 in front of the indicator, 65 and 67 behind
    // its 22 pixels.
    for (int x : { x1, x1 + 2, x1 + 25, x1 + 27 })
        QVERIFY2(sameColor(img.pixel(x, 11), indicator, 1),
                 qPrintable(QStringLiteral("x %1: %2").arg(x).arg(describe(img.pixel(x, 11)))));
}

void tst_QtColorLine::disabledLineShowsOnlyFrame()
{
    Line l;
    l.line.setColorComponent(QtColorLine::Alpha);
    l.line.setColor(QColor(255, 0, 0, 128));
    l.line.setEnabled(false);
    const QImage img = l.grab();
    const QRgb face = l.line.palette().color(QPalette::Window).rgb();

    // Two points in the field and one inside the indicator, which covers 39 to 60 for alpha 128.
    // The exact match shows that neither colour nor checkerboard is painted there.
    for (const QPoint &p : { QPoint(5, 11), QPoint(95, 5), QPoint(50, 11) })
        QVERIFY2(sameColor(img.pixel(p), face, 0),
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(describe(img.pixel(p)))));
    // but the indicator's frame is there
    bool framed = false;
    // Scans the indicator's whole width and accepts any pixel that differs, so the check does not
    // depend on the shades the frame is drawn in.
    for (int x = 39; x <= 60; ++x)
        framed = framed || !sameColor(img.pixel(x, 1), face, 0);
    QVERIFY(framed);
}

void tst_QtColorLine::lineShorterThanIndicatorCachesNothing()
{
    // 15 pixels are too few for the 22-pixel indicator: the extent would be 15 - 21 = -6, so there
    // is no field to paint or to map the mouse to.
    Line l(Qt::Horizontal, QSize(15, 22));
    l.line.setColorComponent(QtColorLine::Alpha);
    l.line.setColor(QColor(255, 0, 0, 0));
    const QImage img = l.grab(); // must not crash
    QCOMPARE(img.width(), 15);

    QSignalSpy spy(&l.line, &QtColorLine::colorChanged);
    // A drag and a double-click have to cope with the missing extent and leave the alpha at 0.
    press(&l.line, QPoint(5, 11));
    moveHeld(&l.line, QPoint(14, 11));
    release(&l.line, QPoint(14, 11));
    QTest::mouseDClick(&l.line, Qt::LeftButton, Qt::NoModifier, QPoint(14, 11));
    QCOMPARE(l.line.color().alpha(), 0);

    QtColorLinePrivate d(&l.line);
    // An empty size set by hand: with no field to draw, validate() has to leave the pixmap null.
    d.m_pixmapSize = QSize(0, 22);
    d.validate();
    QVERIFY(d.m_mainPixmap.isNull());
}

void tst_QtColorLine::cacheValidity_data()
{
    QTest::addColumn<QtColorLine::ColorComponent>("component");
    QTest::addColumn<QColor>("before");
    QTest::addColumn<QColor>("after");
    QTest::addColumn<bool>("rebuilt");

    // The field already spans the values of the line's own component, so moving the indicator
    // leaves the cached pixmap valid. A change in another component of the colour model alters the
    // field and must rebuild it.
    QTest::newRow("saturation line, saturation moved")
            << QtColorLine::Saturation << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(30, 240, 200)
            << false;
    QTest::newRow("saturation line, hue changed")
            << QtColorLine::Saturation << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(31, 10, 200)
            << true;
    QTest::newRow("value line, value moved")
            << QtColorLine::Value << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(30, 10, 20) << false;
    // The smallest step, 10 to 11, is enough to rebuild, so the comparison behind the cache may
    // not round or tolerate differences.
    QTest::newRow("value line, saturation changed")
            << QtColorLine::Value << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(30, 11, 200) << true;
    QTest::newRow("hue line, hue moved")
            << QtColorLine::Hue << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(300, 10, 200) << false;
    QTest::newRow("hue line, value changed")
            << QtColorLine::Hue << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(30, 10, 201) << true;
    QTest::newRow("alpha line, alpha moved")
            << QtColorLine::Alpha << QColor::fromHsv(30, 10, 200, 0) << QColor::fromHsv(30, 10, 200, 90)
            << false;
    QTest::newRow("alpha line, value changed")
            << QtColorLine::Alpha << QColor::fromHsv(30, 10, 200) << QColor::fromHsv(30, 10, 190) << true;
    QTest::newRow("red line, red moved")
            << QtColorLine::Red << QColor(10, 20, 30) << QColor(200, 20, 30) << false;
    QTest::newRow("red line, green changed")
            << QtColorLine::Red << QColor(10, 20, 30) << QColor(10, 21, 30) << true;
    QTest::newRow("green line, blue changed")
            << QtColorLine::Green << QColor(10, 20, 30) << QColor(10, 20, 31) << true;
    QTest::newRow("blue line, blue moved")
            << QtColorLine::Blue << QColor(10, 20, 30) << QColor(10, 20, 255) << false;
}

void tst_QtColorLine::cacheValidity()
{
    QFETCH(QtColorLine::ColorComponent, component);
    QFETCH(QColor, before);
    QFETCH(QColor, after);
    QFETCH(bool, rebuilt);

    QtColorLine line;
    // The fields of this private object are set by hand, so validate() is tested alone, without a
    // shown line or a paint event.
    QtColorLinePrivate d(&line);
    d.m_component = component;
    d.m_pixmapSize = QSize(79, 22);
    d.m_color = before;
    d.validate();
    QVERIFY(!d.m_mainPixmap.isNull());
    // One pixel thick, as the colour changes along the line and not across it.
    QCOMPARE(d.m_mainPixmap.size(), QSize(79, 1));
    // The key changes when the pixmap is replaced or drawn on again, which makes it a witness for
    // a rebuild.
    const qint64 key = d.m_mainPixmap.cacheKey();

    // Nothing changed in between, so a second call must keep the pixmap.
    d.validate();
    QCOMPARE(d.m_mainPixmap.cacheKey(), key);

    d.m_color = after;
    d.validate();
    QCOMPARE(d.m_mainPixmap.cacheKey() != key, rebuilt);

    // any change of the field's size, flip or orientation rebuilds it
    const qint64 key2 = d.m_mainPixmap.cacheKey();
    d.m_flipped = true;
    d.validate();
    QVERIFY(d.m_mainPixmap.cacheKey() != key2);
    const qint64 key3 = d.m_mainPixmap.cacheKey();
    d.m_orientation = Qt::Vertical;
    // A turn swaps length and thickness, so the size is changed together with the orientation. The
    // pixmap has to follow and become 1 wide and 79 high.
    d.m_pixmapSize = QSize(22, 79);
    d.validate();
    QVERIFY(d.m_mainPixmap.cacheKey() != key3);
    QCOMPARE(d.m_mainPixmap.size(), QSize(1, 79));
}

// Makes this a test program of its own, with a QApplication for the widgets.
QTEST_MAIN(tst_QtColorLine)
#include "tst_qtcolorline.moc"
