// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientstopsmodel.h"
#include "qtgradientstopswidget.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QWheelEvent>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <cmath>

// Drives a gradient stop editor with synthetic mouse, wheel, key, context-menu and drag events,
// then compares the model's stops, the scroll bar and the rendered pixels with values worked out
// by hand. A fixture pairs one model with one widget of known size, so that a position maps to a
// known pixel; small helpers send the events and read the state back. Data-driven tests build a
// new fixture for each row, so no state passes between rows. Other tests let stops or whole models
// vanish in the middle of a gesture, or swap the model under the widget.
typedef QList<double> Positions;
typedef QList<int> Indexes;
typedef QList<int> Deltas;
// QtTest keeps the cells of a data table as QVariant, so a type used in addColumn and QFETCH must
// be known to the meta-type system. The modifiers column of the click tests and the key column of
// the keyboard test need these two declarations.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(Qt::Key)

namespace {

// At 400 pixels one pixel is 0.0025 of the range at zoom 1, so the positions used in the tests
// fall on whole pixels, for example 0.25 on x = 100. Changing the width breaks the literal
// coordinates throughout.
const int ViewWidth = 400;
// The handles have a radius of 12.5 and fill the top 25 pixels. Tests click at y = 10 or 12 to hit
// a handle, and at 40 or more to reach the gradient area below the row.
const int ViewHeight = 75;

// A widget of 400 x 75 viewport pixels at zoom 1 (no frame), over a model
// that outlives it.
struct Fixture
{
    // Members are destroyed in reverse order of declaration, so the model must stay declared
    // before the widget to outlive it. The opposite case is built by hand in
    // modelDeletedBeforeWidget().
    QtGradientStopsModel model;
    QtGradientStopsWidget widget;

    // Stops without a matching entry in colors become red, so tests that look only at positions
    // can leave the colours out. The frame is removed so that the viewport fills the widget and
    // image coordinates equal viewport coordinates.
    explicit Fixture(const Positions &positions = Positions(), const QList<QColor> &colors = {})
    {
        for (int i = 0; i < positions.size(); ++i)
            model.addStop(positions.at(i), i < colors.size() ? colors.at(i) : QColor(Qt::red));
        widget.setFrameShape(QFrame::NoFrame);
        widget.resize(ViewWidth, ViewHeight);
        widget.setGradientStopsModel(&model);
        widget.show();
        // QVERIFY returns from the function it stands in when it fails. Here that ends only the
        // constructor: the failure is recorded, and the test body that built the fixture still
        // runs.
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
    }

    QWidget *vp() { return widget.viewport(); }

    // The index counts stops in ascending position order, because the model's map is sorted by
    // position. It is not an identity: adding, removing or moving a stop can shift it, so a test
    // that follows one stop keeps the pointer instead. An index out of range gives a null pointer.
    QtGradientStop *stop(int index) const
    {
        return model.stops().values().value(index);
    }

    // Adds to the selection without clearing it first, so tests that reuse a fixture call
    // clearSelection() before. A negative current leaves the current stop as it is. Selected and
    // current are separate states: a stop can be current without being selected, and the other way
    // round.
    void select(const Indexes &indexes, int current)
    {
        for (int i : indexes)
            model.selectStop(stop(i), true);
        if (current >= 0)
            model.setCurrentStop(stop(current));
    }

    Indexes selectedIndexes() const
    {
        Indexes result;
        const QList<QtGradientStop *> stops = model.stops().values();
        for (int i = 0; i < stops.size(); ++i) {
            if (model.isSelected(stops.at(i)))
                result.append(i);
        }
        return result;
    }

    // Gives -1 when the model has no current stop, since the null pointer is not found among the
    // stops. The data tables use -1 in the same sense.
    int currentIndex() const
    {
        return model.stops().values().indexOf(model.currentStop());
    }

    Positions positions() const { return model.stops().keys(); }

    void press(const QPoint &pos, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QTest::mousePress(vp(), Qt::LeftButton, mods, pos);
    }

    // Built by hand because QTest::mouseMove takes no button, while a drag needs the left button
    // reported as held. The button argument is NoButton since no button changes during a move; the
    // held one goes into the buttons argument.
    void move(const QPoint &pos)
    {
        QMouseEvent e(QEvent::MouseMove, pos, vp()->mapToGlobal(pos), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp(), &e);
    }

    // The release carries no modifiers even after a Ctrl or Shift press, so in the click tests the
    // widget sees the modifier on the press only.
    void release(const QPoint &pos)
    {
        QTest::mouseRelease(vp(), Qt::LeftButton, Qt::NoModifier, pos);
    }

    // press, release, double-click: the sequence a window system delivers
    void doubleClick(const QPoint &pos)
    {
        press(pos);
        release(pos);
        QMouseEvent e(QEvent::MouseButtonDblClick, pos, vp()->mapToGlobal(pos), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp(), &e);
    }

    // Renders the whole widget, not only the viewport. When a horizontal scroll bar is shown it is
    // part of the image too, so tests that sample near the bottom take y from the viewport's
    // height.
    QImage grab() { return widget.grab().toImage(); }
};

// viewport x of a position, as the user sees it
double viewX(double pos, int zoomMax = 0, int value = 0, int w = ViewWidth)
{
    // The strip is 1000 + zoomMax scroll units long and the viewport shows 1000 of them. At zoom 2
    // (zoomMax 1000) scrolled to 500, position 0.375 is unit 750, 250 units into the view, so x =
    // 250 * 400 / 1000 = 100. With the defaults it is simply pos * 400.
    return ((1000 + zoomMax) * pos - value) * w / 1000.0;
}

// Compares red, green and blue within a tolerance for rounding and antialiasing. Alpha is left
// out, so this cannot tell a transparent pixel from an opaque one of the same colour.
bool fuzzyColor(const QColor &actual, const QColor &expected, int tolerance = 3)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
            && qAbs(actual.green() - expected.green()) <= tolerance
            && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

QString describe(const QColor &c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue())
            .arg(c.alpha());
}

// The delta is the angle in Qt's unit, eighths of a degree, where 120 is one notch of a usual
// mouse wheel. The pixel delta stays null, so the widget has only the angle to work with, even
// where a test imitates a touchpad with small values.
void sendWheel(QWidget *target, int delta)
{
    const QPoint pos(10, 10);
    QWheelEvent e(pos, target->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &e);
}

// The caller owns the result. The drag and drop events keep only the pointer, so the data has to
// live until the last event of the gesture was handled; the tests hold it in a QScopedPointer.
QMimeData *colorMime(const QColor &color)
{
    auto *mime = new QMimeData;
    mime->setColorData(color);
    return mime;
}

} // namespace

// QtTest runs each private slot as a test of its own, in order of declaration. A slot whose name
// ends in _data is not a test: it fills the table for the slot of the same name without the
// suffix, which then runs once per row.
class tst_QtGradientStopsWidget : public QObject
{
    Q_OBJECT
private slots:
    void defaults();
    void mappingRoundTrip_data();
    void mappingRoundTrip();
    void wheelZoom_data();
    void wheelZoom();
    void wheelFractionOfNotchDoesNotZoomOut();
    void wheelZoomsWithoutModel();
    void setZoomKeepsCentre_data();
    void setZoomKeepsCentre();
    void contextMenuEnabling_data();
    void contextMenuEnabling();
    void contextMenuActions_data();
    void contextMenuActions();
    void clickSelection_data();
    void clickSelection();
    void rubberBand_data();
    void rubberBand();
    void blockMove_data();
    void blockMove();
    void blockSwallowsThenRestoresStationaryStop();
    void doubleClick_data();
    void doubleClick();
    void doubleClickOnTakenPositionEndsQuietly();
    void keyboard_data();
    void keyboard();
    void keyboardDeleteAndSelectAll();
    void arrowKeyScrollsStopIntoView();
    void currentStopIsOnTop();
    void paintCheckerboard();
    void paintWithoutCheckerboard();
    void paintPreview_data();
    void paintPreview();
    void paintHandles_data();
    void paintHandles();
    void endHandlesAreWhole_data();
    void endHandlesAreWhole();
    void shortViewportPaintsNoGradientNorHandles();
    void colorDrop_data();
    void colorDrop();
    void dragLeaveRestoresEverything();
    void hoverFromHandleToHandleRestoresFirstPreview();
    void colourDragWithoutModelIsNotAccepted();
    void dragWithoutColourIsNotAccepted();
    void receiverRemovesPressedStop_data();
    void receiverRemovesPressedStop();
    void receiverRemovesDoubleClickedStop();
    void flipAllFromContextMenuIsExact();
    void modelDeletedBeforeWidget();
    void modelOwnedByWidget();
    void switchingModelsDetachesOldOne();
};

void tst_QtGradientStopsWidget::defaults()
{
    QtGradientStopsWidget w;
    QVERIFY(w.isBackgroundCheckered());
    QCOMPARE(w.zoom(), 1.0);
    QCOMPARE(w.horizontalScrollBar()->minimum(), 0);
    QCOMPARE(w.horizontalScrollBar()->maximum(), 0);
    // A page is always 1000 units, the width of the view, so the maximum has to be 1000 * (zoom -
    // 1). That gives 0 at zoom 1, where everything is visible, and 99000 at zoom 100.
    QCOMPARE(w.horizontalScrollBar()->pageStep(), 1000);
    QCOMPARE(w.horizontalScrollBar()->singleStep(), 4);
    QCOMPARE(w.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(w.horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QCOMPARE(w.sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    QCOMPARE(w.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    QVERIFY(w.acceptDrops());
    QVERIFY(!w.viewport()->autoFillBackground());
    // The hints reserve room for the horizontal scroll bar even while it is hidden, so that the 75
    // pixels of the strip remain when zooming in makes it appear.
    QCOMPARE(w.sizeHint(), QSize(50, 75 + w.horizontalScrollBar()->sizeHint().height()));
    QCOMPARE(w.toolTip(), QString::fromUtf8("双击添加色标"));
    QCOMPARE(w.minimumSizeHint(),
             QSize(50, 75 + w.horizontalScrollBar()->minimumSizeHint().height()));
    QVERIFY(w.property("backgroundCheckered").toBool());

    // setZoom() limits its argument to 1..100 and stays silent even when the zoom really changes.
    // Only zooming by the user, through the wheel or the context menu, is expected to emit
    // zoomChanged; the tests below rely on this when they count signals.
    QSignalSpy zoomSpy(&w, &QtGradientStopsWidget::zoomChanged);
    w.setZoom(0.25);
    QCOMPARE(w.zoom(), 1.0);
    w.setZoom(250);
    QCOMPARE(w.zoom(), 100.0);
    QCOMPARE(w.horizontalScrollBar()->maximum(), 99000);
    QCOMPARE(zoomSpy.count(), 0);
}

void tst_QtGradientStopsWidget::mappingRoundTrip_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("px");
    QTest::addColumn<double>("position");

    // position = (px * 1000 + w * val) / (w * (1000 + max))
    QTest::newRow("zoom 1") << 1.0 << 0 << 100 << 0.25;
    QTest::newRow("zoom 2 half scrolled") << 2.0 << 500 << 100 << 0.375;
    // (a handle within its radius of an edge is drawn pulled in: endHandlesAreWhole)
    QTest::newRow("zoom 4 scrolled to end") << 4.0 << 3000 << 380 << 0.9875;
    QTest::newRow("zoom 10 odd scroll") << 10.0 << 1234 << 77 << (77000.0 + 400 * 1234) / 4000000.0;
    QTest::newRow("zoom 100 mid") << 100.0 << 50000 << 200 << 0.505;
    QTest::newRow("zoom 1.5 left edge") << 1.5 << 250 << 13 << (13000.0 + 100000.0) / 600000.0;
}

void tst_QtGradientStopsWidget::mappingRoundTrip()
{
    QFETCH(double, zoom);
    QFETCH(int, scroll);
    QFETCH(int, px);
    QFETCH(double, position);

    Fixture f;
    f.widget.setZoom(zoom);
    f.widget.horizontalScrollBar()->setValue(scroll);
    QCOMPARE(f.widget.horizontalScrollBar()->value(), scroll);
    QCOMPARE(f.vp()->width(), ViewWidth);

    // pixel to position: a double-click on empty space puts a stop exactly there
    f.doubleClick(QPoint(px, 40));
    f.release(QPoint(px, 40));
    QCOMPARE(f.positions(), Positions() << position);

    // position to pixel: the new handle is centred on the clicked pixel
    f.model.clearSelection();
    // The radius is 12.5, so 12 pixels left of the centre still hits and 13 misses. The two probes
    // pin the drawn centre to the pixel. The miss counts as a press on empty space and clears the
    // selection, which is what the last check looks for.
    f.press(QPoint(px - 12, 12));
    f.release(QPoint(px - 12, 12));
    QCOMPARE(f.selectedIndexes(), Indexes() << 0);
    f.press(QPoint(px - 13, 12));
    f.release(QPoint(px - 13, 12));
    QCOMPARE(f.selectedIndexes(), Indexes());
}

void tst_QtGradientStopsWidget::wheelZoom_data()
{
    QTest::addColumn<double>("startZoom");
    QTest::addColumn<Deltas>("deltas");
    QTest::addColumn<double>("expectedZoom");
    QTest::addColumn<int>("signalCount");

    const double notch = std::pow(2.0, 0.25);
    // This is the fourth root of 2, about 1.1892, to seven digits. The error is far below the 1e-6
    // allowed in the comparison, so the rounded constant and the notch value computed with pow can
    // both be used.
    const double factor1 = 2 * 0.5946036;
    const double factor2 = 4 * 0.5946036;
    QTest::newRow("one notch up") << 1.0 << (Deltas() << 120) << factor1 << 1;
    // Two notches in one event are not the same as two events: a single 240 is expected to give
    // 2.3784, twice the one-notch factor, while two separate notches give 1.1892 * 1.1892 =
    // 1.4142, as in the remainder row below.
    QTest::newRow("two notches at once") << 1.0 << (Deltas() << 240) << factor2 << 1;
    QTest::newRow("one notch down") << 2.0 << (Deltas() << -120) << 2.0 / factor1 << 1;
    QTest::newRow("notch down at 1 clamps") << 1.0 << (Deltas() << -120) << 1.0 << 0;
    // 95 * 1.1892 is about 113, so the result is cut to 100. It still emits one signal because the
    // zoom changed, unlike the next row, which starts at the limit and stays there.
    QTest::newRow("notch up near 100 clamps") << 95.0 << (Deltas() << 120) << 100.0 << 1;
    QTest::newRow("notch up at 100") << 100.0 << (Deltas() << 120) << 100.0 << 0;
    QTest::newRow("quarter notches make a notch")
            << 1.0 << (Deltas() << 30 << 30 << 30 << 30) << factor1 << 1;
    QTest::newRow("half notch down then back") << 2.0 << (Deltas() << -60 << 60) << 2.0 << 0;
    // The first -60 is dropped when the direction turns, then 60 + 60 makes one full notch up: 2 *
    // 1.1892 = 2.3784. If the remainders were added with their signs, the sum would be only 60 and
    // the zoom would stay at 2.
    QTest::newRow("reversing drops the other way's remainder")
            << 2.0 << (Deltas() << -60 << 60 << 60) << 2.0 * factor1 << 1;
    // 180 is one notch with 60 left over, and the next 60 completes a second notch. That makes two
    // zoom steps and two signals.
    QTest::newRow("remainder carries over") << 1.0 << (Deltas() << 180 << 60) << factor1 * factor1 << 2;
    QTest::newRow("three notches one by one")
            << 1.0 << (Deltas() << 120 << 120 << 120) << notch * notch * notch << 3;
}

void tst_QtGradientStopsWidget::wheelZoom()
{
    QFETCH(double, startZoom);
    QFETCH(Deltas, deltas);
    QFETCH(double, expectedZoom);
    QFETCH(int, signalCount);

    Fixture f(Positions() << 0.0 << 1.0);
    f.widget.setZoom(startZoom);
    QSignalSpy spy(&f.widget, &QtGradientStopsWidget::zoomChanged);
    for (int delta : deltas)
        sendWheel(f.vp(), delta);
    // The zoom is compared directly and not by way of the scroll bar, whose maximum is a whole
    // number: one notch from 1 gives a maximum of 189, which would only tell 1.189.
    QVERIFY2(qAbs(f.widget.zoom() - expectedZoom) < 1e-6,
             qPrintable(QString::number(f.widget.zoom(), 'g', 10)));
    QCOMPARE(spy.count(), signalCount);
    // The signal has to carry the new zoom after clamping, not the requested one.
    if (signalCount)
        QCOMPARE(spy.last().at(0).toDouble(), f.widget.zoom());
}

void tst_QtGradientStopsWidget::wheelFractionOfNotchDoesNotZoomOut()
{
    // a touchpad scrolling up in small steps must never zoom out
    Fixture f(Positions() << 0.0 << 1.0);
    f.widget.setZoom(4.0);
    QSignalSpy spy(&f.widget, &QtGradientStopsWidget::zoomChanged);
    // Three steps of 15 add up to 45, less than a notch, so nothing may happen yet. The five
    // further steps bring the sum to 8 * 15 = 120, exactly one notch, which gives one zoom step
    // and one signal.
    for (int i = 0; i < 3; ++i)
        sendWheel(f.vp(), 15);
    QCOMPARE(f.widget.zoom(), 4.0);
    QCOMPARE(spy.count(), 0);
    for (int i = 0; i < 5; ++i)
        sendWheel(f.vp(), 15);
    QVERIFY(f.widget.zoom() > 4.0);
    QCOMPARE(spy.count(), 1);
}

void tst_QtGradientStopsWidget::wheelZoomsWithoutModel()
{
    // The zoom belongs to the widget and its scroll bar, not to the model, so the wheel has to
    // work before a model is attached. The widget is not even shown here, because sendEvent()
    // delivers to hidden widgets too.
    QtGradientStopsWidget w;
    w.resize(ViewWidth, ViewHeight);
    QSignalSpy spy(&w, &QtGradientStopsWidget::zoomChanged);
    sendWheel(w.viewport(), 120);
    QVERIFY(qAbs(w.zoom() - std::pow(2.0, 0.25)) < 1e-6);
    QCOMPARE(spy.count(), 1);
}

void tst_QtGradientStopsWidget::setZoomKeepsCentre_data()
{
    QTest::addColumn<double>("fromZoom");
    QTest::addColumn<int>("fromValue");
    QTest::addColumn<double>("toZoom");
    QTest::addColumn<int>("expectedValue");

    // round((old + 500) * (newMax + 1000) / (oldMax + 1000) - 500)
    QTest::newRow("1 to 2") << 1.0 << 0 << 2.0 << 500;
    QTest::newRow("2 to 8 scrolled right") << 2.0 << 1000 << 8.0 << 5500;
    QTest::newRow("4 to 3 from the middle") << 4.0 << 1500 << 3.0 << 1000;
    QTest::newRow("8 to 1 snaps to start") << 8.0 << 3000 << 1.0 << 0;
    QTest::newRow("50 to 100") << 50.0 << 12345 << 100.0 << 25190;
}

void tst_QtGradientStopsWidget::setZoomKeepsCentre()
{
    QFETCH(double, fromZoom);
    QFETCH(int, fromValue);
    QFETCH(double, toZoom);
    QFETCH(int, expectedValue);

    Fixture f(Positions() << 0.0 << 1.0);
    QScrollBar *bar = f.widget.horizontalScrollBar();
    f.widget.setZoom(fromZoom);
    bar->setValue(fromValue);
    const int w = f.vp()->width();
    // This is the pixel-to-position formula at x = w / 2. The width is read from the viewport and
    // cancels out, so the test does not depend on it.
    const double centreBefore = (w / 2.0 * 1000 + w * bar->value()) / (w * (1000.0 + bar->maximum()));

    QSignalSpy spy(&f.widget, &QtGradientStopsWidget::zoomChanged);
    f.widget.setZoom(toZoom);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(f.widget.zoom(), toZoom);
    QCOMPARE(bar->maximum(), qRound(1000 * (toZoom - 1)));
    QCOMPARE(bar->value(), expectedValue);
    // At zoom 1 the whole range is visible and its centre is 0.5 by force, so there is nothing to
    // keep. For other zooms the centre may shift by one scroll unit at most, because the scroll
    // value is rounded to a whole number.
    if (toZoom > 1) {
        const double centreAfter = (w / 2.0 * 1000 + w * bar->value()) / (w * (1000.0 + bar->maximum()));
        QVERIFY2(qAbs(centreAfter - centreBefore) <= 1.0 / (1000 + bar->maximum()),
                 qPrintable(QStringLiteral("%1 -> %2").arg(centreBefore).arg(centreAfter)));
    }
}

// Opens the context menu at pos and hands the menu to inspect(), which may trigger an action.
static void runContextMenu(Fixture &f, const QPoint &pos, std::function<void(QMenu *)> inspect)
{
    bool seen = false;
    // The menu runs its own event loop, so sendEvent() below returns only after the menu was
    // closed. The timer is queued before that and fires inside the loop, which is the only chance
    // to reach the open menu. The references it captures stay valid because this function is still
    // waiting.
    QTimer::singleShot(0, [&]() {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        inspect(menu);
        // Ends the menu's event loop. Without it a menu in which inspect() triggered nothing would
        // stay open and the test would hang.
        menu->close();
    });
    QContextMenuEvent e(QContextMenuEvent::Mouse, pos, f.vp()->mapToGlobal(pos));
    QApplication::sendEvent(f.vp(), &e);
    QVERIFY(seen);
}

// Finds an entry by its visible text, so the names in the tables must match the menu's texts
// letter by letter. Returns null when there is none, which callers check before they trigger it.
static QAction *menuAction(QMenu *menu, const QString &text)
{
    const QList<QAction *> actions = menu->actions();
    for (QAction *a : actions) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

void tst_QtGradientStopsWidget::contextMenuEnabling_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("deleteEnabled");
    QTest::addColumn<bool>("zoomInEnabled");
    QTest::addColumn<bool>("zoomOutEnabled");

    QTest::newRow("zoom 1, nothing selected") << 1.0 << Indexes() << -1 << false << true << false;
    QTest::newRow("zoom 2, current only") << 2.0 << Indexes() << 0 << true << true << true;
    // Delete has to be available for a current stop without a selection as well as for a selection
    // without a current stop; this row and the one above cover one case each.
    QTest::newRow("zoom 100, selection") << 100.0 << (Indexes() << 1) << -1 << true << false << true;
}

void tst_QtGradientStopsWidget::contextMenuEnabling()
{
    QFETCH(double, zoom);
    QFETCH(Indexes, selected);
    QFETCH(int, current);
    QFETCH(bool, deleteEnabled);
    QFETCH(bool, zoomInEnabled);
    QFETCH(bool, zoomOutEnabled);

    Fixture f(Positions() << 0.2 << 0.8);
    f.select(selected, current);
    f.widget.setZoom(zoom);
    QStringList texts;
    QMap<QString, bool> enabled;
    runContextMenu(f, QPoint(100, 40), [&](QMenu *menu) {
        const QList<QAction *> actions = menu->actions();
        for (QAction *a : actions) {
            texts << (a->isSeparator() ? QStringLiteral("-") : a->text());
            enabled[a->text()] = a->isEnabled();
        }
    });
    // Compares the order of the entries as well as their presence. Separators have no text and are
    // noted as a dash.
    QCOMPARE(texts, QStringList({ "New Stop", "Delete", "Flip All", "Select All", "-", "Zoom In",
                                  "Zoom Out", "Reset Zoom" }));
    QCOMPARE(enabled.value("Delete"), deleteEnabled);
    QCOMPARE(enabled.value("Zoom In"), zoomInEnabled);
    QCOMPARE(enabled.value("Zoom Out"), zoomOutEnabled);
    // Zooming out and resetting make sense under the same condition, a zoom above 1, so both use
    // one column.
    QCOMPARE(enabled.value("Reset Zoom"), zoomOutEnabled);
    QVERIFY(enabled.value("New Stop"));
}

void tst_QtGradientStopsWidget::contextMenuActions_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("expectedZoom");
    QTest::addColumn<int>("zoomSignals");
    QTest::addColumn<Positions>("expectedPositions");
    QTest::addColumn<Indexes>("expectedSelected");

    // stops at 0.125 (selected) and 0.875; the menu opens at x = 100, i.e. 0.25 at zoom 1
    const Positions stops = Positions() << 0.125 << 0.875;
    QTest::newRow("new stop at the click") << "New Stop" << 1.0 << 1.0 << 0
                                           << (Positions() << 0.125 << 0.25 << 0.875) << (Indexes() << 1);
    QTest::newRow("delete") << "Delete" << 1.0 << 1.0 << 0 << (Positions() << 0.875) << Indexes();
    // Flipping maps 0.125 to 0.875 and back, so the set of positions looks unchanged. The
    // selection travels with its stop from index 0 to index 1, and the colours swap, which is
    // checked separately after the action.
    QTest::newRow("flip all") << "Flip All" << 1.0 << 1.0 << 0 << stops << (Indexes() << 1);
    QTest::newRow("select all") << "Select All" << 1.0 << 1.0 << 0 << stops << (Indexes() << 0 << 1);
    QTest::newRow("zoom in") << "Zoom In" << 1.0 << 2.0 << 1 << stops << (Indexes() << 0);
    // The menu doubles or halves the zoom and then applies the limits: 64 becomes 128 and is cut
    // to 100, and below 1.5 becomes 0.75 and is raised to 1. Each still counts as one change.
    QTest::newRow("zoom in stops at 100") << "Zoom In" << 64.0 << 100.0 << 1 << stops << (Indexes() << 0);
    QTest::newRow("zoom out") << "Zoom Out" << 4.0 << 2.0 << 1 << stops << (Indexes() << 0);
    QTest::newRow("zoom out stops at 1") << "Zoom Out" << 1.5 << 1.0 << 1 << stops << (Indexes() << 0);
    QTest::newRow("reset zoom") << "Reset Zoom" << 8.0 << 1.0 << 1 << stops << (Indexes() << 0);
}

void tst_QtGradientStopsWidget::contextMenuActions()
{
    QFETCH(QString, action);
    QFETCH(double, zoom);
    QFETCH(double, expectedZoom);
    QFETCH(int, zoomSignals);
    QFETCH(Positions, expectedPositions);
    QFETCH(Indexes, expectedSelected);

    Fixture f(Positions() << 0.125 << 0.875, { Qt::red, Qt::blue });
    f.select(Indexes() << 0, -1);
    f.widget.setZoom(zoom);
    // setZoom() keeps the centre of the view and so scrolls away from the start. Going back to 0
    // gives each row the same starting point.
    f.widget.horizontalScrollBar()->setValue(0);
    QSignalSpy spy(&f.widget, &QtGradientStopsWidget::zoomChanged);
    runContextMenu(f, QPoint(100, 40), [&](QMenu *menu) {
        QAction *a = menuAction(menu, action);
        QVERIFY(a);
        a->trigger();
    });
    QCOMPARE(f.widget.zoom(), expectedZoom);
    QCOMPARE(spy.count(), zoomSignals);
    // The last signal must tell the final, limited zoom. Rows about stops expect no signal at all.
    if (zoomSignals)
        QCOMPARE(spy.last().at(0).toDouble(), expectedZoom);
    QCOMPARE(f.positions(), expectedPositions);
    QCOMPARE(f.selectedIndexes(), expectedSelected);
    if (action == QLatin1String("New Stop")) {
        QCOMPARE(f.currentIndex(), 1);
        // the new stop takes the gradient's colour at its place
        QCOMPARE(f.stop(1)->color(), f.model.color(0.25));
    }
    if (action == QLatin1String("Flip All")) {
        QCOMPARE(f.stop(0)->color(), QColor(Qt::blue));
        QCOMPARE(f.stop(1)->color(), QColor(Qt::red));
    }
}

void tst_QtGradientStopsWidget::clickSelection_data()
{
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<Indexes>("expectedSelected");
    QTest::addColumn<int>("expectedCurrent");

    // stops at 0.1, 0.3, 0.5, 0.7, 0.9; clicked -1 is empty space below the handles
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("click selects only it") << (Indexes() << 0 << 1) << 0 << 2 << none << (Indexes() << 2) << 2;
    QTest::newRow("click on selected keeps the selection")
            << (Indexes() << 0 << 2 << 4) << 0 << 2 << none << (Indexes() << 0 << 2 << 4) << 2;
    QTest::newRow("ctrl-click adds") << (Indexes() << 0) << 0 << 3
                                     << Qt::KeyboardModifiers(Qt::ControlModifier) << (Indexes() << 0 << 3) << 3;
    // Making a stop current does not depend on selecting it: the Ctrl click takes stop 3 out of
    // the selection and still makes it current.
    QTest::newRow("ctrl-click on selected deselects but makes current")
            << (Indexes() << 0 << 3) << 0 << 3 << Qt::KeyboardModifiers(Qt::ControlModifier)
            << (Indexes() << 0) << 3;
    QTest::newRow("shift-click upwards from current")
            << Indexes() << 1 << 3 << Qt::KeyboardModifiers(Qt::ShiftModifier) << (Indexes() << 1 << 2 << 3) << 3;
    // The range runs from the current stop to the clicked one in either direction and is added to
    // what was selected before, so stop 4 stays although it lies outside 0..3.
    QTest::newRow("shift-click downwards from current")
            << (Indexes() << 4) << 3 << 0 << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << (Indexes() << 0 << 1 << 2 << 3 << 4) << 0;
    // Without a current stop there is no start for a range, so only the clicked stop is added. The
    // earlier selection of stop 4 remains here as well.
    QTest::newRow("shift-click without current selects only it")
            << (Indexes() << 4) << -1 << 1 << Qt::KeyboardModifiers(Qt::ShiftModifier)
            << (Indexes() << 1 << 4) << 1;
    QTest::newRow("shift-click on the current stop") << Indexes() << 2 << 2
                                                      << Qt::KeyboardModifiers(Qt::ShiftModifier) << (Indexes() << 2) << 2;
    // Only the selection goes; the current stop stays 2, so a later Shift click still has a
    // starting point.
    QTest::newRow("click on empty space clears the selection")
            << (Indexes() << 1 << 2) << 2 << -1 << none << Indexes() << 2;
}

void tst_QtGradientStopsWidget::clickSelection()
{
    QFETCH(Indexes, selected);
    QFETCH(int, current);
    QFETCH(int, clicked);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(Indexes, expectedSelected);
    QFETCH(int, expectedCurrent);

    Fixture f(Positions() << 0.1 << 0.3 << 0.5 << 0.7 << 0.9);
    f.select(selected, current);
    // Handles are hit 3 pixels right of their centre, for example x = 203 for stop 2, to show that
    // a press off the centre does not pull the stop to the mouse. The empty spot at x = 160 lies
    // halfway between the handles at 120 and 200.
    const QPoint pos = clicked < 0 ? QPoint(160, 50) : QPoint(qRound(viewX(0.1 + 0.2 * clicked)) + 3, 10);
    f.press(pos, modifiers);
    f.release(pos);
    QCOMPARE(f.selectedIndexes(), expectedSelected);
    QCOMPARE(f.currentIndex(), expectedCurrent);
    QCOMPARE(f.positions(), Positions() << 0.1 << 0.3 << 0.5 << 0.7 << 0.9);
}

void tst_QtGradientStopsWidget::rubberBand_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Indexes>("expectedSelected");

    // stops at 0.1 .. 0.9 have their handle centres at x = 40, 120, 200, 280, 360, y = 12.5
    QTest::newRow("below the handles, by position") << QPoint(100, 60) << QPoint(300, 70)
                                                    << (Indexes() << 1 << 2 << 3);
    QTest::newRow("right to left, bottom to top") << QPoint(300, 70) << QPoint(100, 60)
                                                  << (Indexes() << 1 << 2 << 3);
    // Only 0.3 lies between 50 and 190 by position. The two outer stops are added because the ends
    // of the band touch their handles: 50 and 190 are each 10 pixels from the centres at 40 and
    // 200, within the radius of 12.5.
    QTest::newRow("edges inside handles on the probe row")
            << QPoint(50, 5) << QPoint(190, 10) << (Indexes() << 0 << 1 << 2);
    // Neither corner at y = 0 or y = 70 touches a circle; only the height of the handle centres,
    // which the band crosses, does. Probing just the corners would lose stops 0 and 2.
    QTest::newRow("band across the handle row probes the centre")
            << QPoint(50, 0) << QPoint(190, 70) << (Indexes() << 0 << 1 << 2);
    QTest::newRow("band below the row: edges touch nothing")
            << QPoint(50, 40) << QPoint(190, 70) << (Indexes() << 1);
    // The nearest the band gets to the centre at (40, 12.5) is (50, 2), about 14.5 pixels away and
    // outside the radius. Only the stop inside the span by position is left.
    QTest::newRow("thin band at the top misses the circles")
            << QPoint(50, 0) << QPoint(190, 2) << (Indexes() << 1);
    QTest::newRow("empty span") << QPoint(125, 50) << QPoint(150, 60) << Indexes();
}

void tst_QtGradientStopsWidget::rubberBand()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Indexes, expectedSelected);

    Fixture f(Positions() << 0.1 << 0.3 << 0.5 << 0.7 << 0.9);
    // Starts with a selected stop outside the bands, so that the check right after the press shows
    // that the old selection is cleared before the mouse moves.
    f.select(Indexes() << 4, 4);
    f.press(from);
    QCOMPARE(f.selectedIndexes(), Indexes());
    auto *band = f.widget.findChild<QRubberBand *>();
    QVERIFY(band);
    QVERIFY(band->isVisible());
    f.move(to);
    QCOMPARE(f.selectedIndexes(), expectedSelected);
    // The band is shown one pixel to the right of the dragged rectangle. normalized() covers the
    // row that drags up and to the left, where the start is the bottom right corner.
    QCOMPARE(band->geometry(), QRect(from, to).normalized().translated(1, 0));
    f.release(to);
    QVERIFY(!band->isVisible());
    QCOMPARE(f.selectedIndexes(), expectedSelected);
    QCOMPARE(f.positions(), Positions() << 0.1 << 0.3 << 0.5 << 0.7 << 0.9);
}

void tst_QtGradientStopsWidget::blockMove_data()
{
    QTest::addColumn<Positions>("stops");
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<int>("grabbed");
    QTest::addColumn<int>("grabOffset");
    QTest::addColumn<QList<int>>("moves");
    QTest::addColumn<Positions>("expected");

    QTest::newRow("single stop follows the mouse")
            << (Positions() << 0.5) << Indexes() << 0 << 0 << (QList<int>() << 300) << (Positions() << 0.75);
    // Pressing at 205 on the handle at 200 keeps the 5 pixels between mouse and stop: at 305 the
    // stop is at x = 300, which is 0.75. Otherwise the stop would jump at the first move.
    QTest::newRow("grab offset is kept")
            << (Positions() << 0.5) << Indexes() << 0 << 5 << (QList<int>() << 305) << (Positions() << 0.75);
    // The grabbed stop goes from 0.4 to 0.5 and its partner shifts by the same 0.1. The unselected
    // stop at 0.9 does not move.
    QTest::newRow("block moves together")
            << (Positions() << 0.2 << 0.4 << 0.9) << (Indexes() << 0 << 1) << 1 << 0
            << (QList<int>() << 200) << (Positions() << 0.3 << 0.5 << 0.9);
    // At x = 380 the grabbed stop would be at 0.95, a shift of 0.75. The stop at 0.6 allows only
    // 0.4, so the whole block shifts by 0.4 and keeps its spacing. The second move goes further
    // out and must change nothing more.
    QTest::newRow("block stops at 1 without compressing")
            << (Positions() << 0.2 << 0.6) << (Indexes() << 0 << 1) << 0 << 0
            << (QList<int>() << 380 << 500) << (Positions() << 0.6 << 1.0);
    // The mirror case: the stop at 0.2 limits the shift to -0.2. The last move has a negative x,
    // as happens when the mouse leaves the viewport with the button held.
    QTest::newRow("block stops at 0 without compressing")
            << (Positions() << 0.2 << 0.6) << (Indexes() << 0 << 1) << 1 << 0
            << (QList<int>() << 20 << -50) << (Positions() << 0.0 << 0.4);
    QTest::newRow("unselected grabbed stop moves alone")
            << (Positions() << 0.2 << 0.6) << (Indexes() << 1) << 0 << 0
            << (QList<int>() << 120) << (Positions() << 0.3 << 0.6);
}

void tst_QtGradientStopsWidget::blockMove()
{
    QFETCH(Positions, stops);
    QFETCH(Indexes, selected);
    QFETCH(int, grabbed);
    QFETCH(int, grabOffset);
    QFETCH(QList<int>, moves);
    QFETCH(Positions, expected);

    Fixture f(stops);
    f.select(selected, -1);
    const QPoint grab(qRound(viewX(stops.at(grabbed))) + grabOffset, 12);
    // a press on a stop of the selection keeps the selection, on any other selects only it
    f.press(grab);
    QCOMPARE(f.currentIndex(), grabbed);
    // The moves run at y = 30 while the press was at 12: a drag follows the horizontal direction
    // only and goes on when the mouse leaves the handle row.
    for (int x : moves)
        f.move(QPoint(x, 30));
    f.release(QPoint(moves.last(), 30));

    const Positions actual = f.positions();
    QCOMPARE(actual.size(), expected.size());
    // Positions in a drag are results of sums and differences of doubles, so they are compared
    // with a small tolerance and not for equality.
    for (int i = 0; i < expected.size(); ++i)
        QVERIFY2(qAbs(actual.at(i) - expected.at(i)) < 1e-9,
                 qPrintable(QStringLiteral("stop %1 at %2, expected %3").arg(i).arg(actual.at(i)).arg(expected.at(i))));

    // once released, the mouse moves nothing
    f.move(QPoint(10, 30));
    QCOMPARE(f.positions(), actual);
}

void tst_QtGradientStopsWidget::blockSwallowsThenRestoresStationaryStop()
{
    Fixture f(Positions() << 0.2 << 0.5 << 0.9, { Qt::red, Qt::blue, Qt::green });
    QtGradientStop *grabbed = f.stop(0);
    f.press(QPoint(80, 12));
    QCOMPARE(f.model.currentStop(), grabbed);

    // The model holds one stop per position. On reaching 0.5 the dragged stop takes the place of
    // the blue one, so for now two stops are left and 0.5 gives the dragged one.
    f.move(QPoint(200, 12));
    QCOMPARE(f.positions(), Positions() << 0.5 << 0.9);
    QCOMPARE(f.model.at(0.5), grabbed);

    // Moving on uncovers 0.5 again, and the blue stop has to come back with its colour but neither
    // selected nor current. The drag thus has to remember what it covered until it ends. A passing
    // drag must not destroy stops on its way.
    f.move(QPoint(280, 12));
    QCOMPARE(f.positions(), Positions() << 0.5 << 0.7 << 0.9);
    QCOMPARE(f.model.at(0.7), grabbed);
    QtGradientStop *restored = f.model.at(0.5);
    QCOMPARE(restored->color(), QColor(Qt::blue));
    QVERIFY(!f.model.isSelected(restored));
    QVERIFY(f.model.currentStop() != restored);

    // the restored stop is back on the stack: a click on it picks it
    f.release(QPoint(280, 12));
    f.press(QPoint(200, 12));
    f.release(QPoint(200, 12));
    QCOMPARE(f.model.currentStop(), restored);
}

void tst_QtGradientStopsWidget::doubleClick_data()
{
    QTest::addColumn<Positions>("stops");
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("dragTo");
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<double>("newPosition");
    QTest::addColumn<QColor>("newColor");

    // red at 0, blue at 1: the gradient at 0.25 is rgb(191, 0, 64)
    QColor at25;
    // Expected colours go through setRgbF like a mixed gradient colour would; the final comparison
    // uses rgba(), which has 8 bits per channel, so finer differences inside QColor do not count.
    at25.setRgbF(0.75, 0.0, 0.25, 1.0);
    QTest::newRow("empty space creates a stop")
            << (Positions() << 0.0 << 1.0) << QPoint(100, 50) << -1
            << (Positions() << 0.0 << 0.25 << 1.0) << 0.25 << at25;
    // 205 / 400 = 0.5125. The gradient there is already slightly blue, since it runs from red at
    // 0.5 to blue at 1, so pure red shows that the colour was copied from the handle under the
    // mouse.
    QTest::newRow("a handle is duplicated at the click")
            << (Positions() << 0.0 << 0.5 << 1.0) << QPoint(205, 12) << -1
            << (Positions() << 0.0 << 0.5 << 0.5125 << 1.0) << 0.5125 << QColor(Qt::red);
    QTest::newRow("the new stop can be dragged at once")
            << (Positions() << 0.0 << 1.0) << QPoint(100, 50) << 300
            << (Positions() << 0.0 << 0.75 << 1.0) << 0.75 << at25;
    // The click falls exactly on 0.5, where a second stop cannot exist. The existing stop is taken
    // instead, and the drag to x = 240 moves it to 0.6 without leaving one behind.
    QTest::newRow("a handle on its own position is grabbed, not copied")
            << (Positions() << 0.0 << 0.5 << 1.0) << QPoint(200, 12) << 240
            << (Positions() << 0.0 << 0.6 << 1.0) << 0.6 << QColor(Qt::red);
}

void tst_QtGradientStopsWidget::doubleClick()
{
    QFETCH(Positions, stops);
    QFETCH(QPoint, pos);
    QFETCH(int, dragTo);
    QFETCH(Positions, expected);
    QFETCH(double, newPosition);
    QFETCH(QColor, newColor);

    QList<QColor> colors;
    for (double p : stops)
        colors << (p == 1.0 ? QColor(Qt::blue) : QColor(Qt::red));
    Fixture f(stops, colors);
    f.doubleClick(pos);
    // A dragTo of -1 means no drag: the button is released where it was pressed.
    if (dragTo >= 0)
        f.move(QPoint(dragTo, pos.y()));
    f.release(QPoint(dragTo >= 0 ? dragTo : pos.x(), pos.y()));

    QCOMPARE(f.positions(), expected);
    QtGradientStop *created = f.model.at(newPosition);
    QVERIFY(created);
    QCOMPARE(created->color().rgba(), newColor.rgba());
    // The created or grabbed stop has to be the only selected one and the current one, so the user
    // can go on editing it right away.
    QCOMPARE(f.model.selectedStops(), QList<QtGradientStop *>() << created);
    QCOMPARE(f.model.currentStop(), created);
}

void tst_QtGradientStopsWidget::doubleClickOnTakenPositionEndsQuietly()
{
    // a double-click past the end clamps to 1.0, where a stop already sits
    Fixture f(Positions() << 0.0 << 1.0);
    f.widget.horizontalScrollBar()->setValue(0);
    // x = 420 is outside the 400 pixels and stands for position 1.05, which is limited to 1.0. At
    // y = 50 it is also well below the handles, so the press does not grab the stop there.
    f.press(QPoint(420, 50));
    f.release(QPoint(420, 50));
    QMouseEvent e(QEvent::MouseButtonDblClick, QPoint(420, 50), QPoint(420, 50), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &e);
    // the gesture is over: dragging on neither moves stops nor selects like a rubber band
    f.move(QPoint(0, 50));
    QCOMPARE(f.selectedIndexes(), Indexes());
    QVERIFY(!f.widget.findChild<QRubberBand *>()->isVisible());
    f.release(QPoint(0, 50));
    QCOMPARE(f.positions(), Positions() << 0.0 << 1.0);
}

void tst_QtGradientStopsWidget::receiverRemovesPressedStop_data()
{
    QTest::addColumn<QString>("signal");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("when it becomes current") << "current" << Qt::KeyboardModifiers();
    // A press clears the old selection, selects the stop and makes it current, and the model emits
    // signals along the way. Each row lets a receiver remove the pressed stop at a different one
    // of these points, so the widget has to check after each step that the stop still exists.
    QTest::newRow("when it is selected") << "selected" << Qt::KeyboardModifiers();
    QTest::newRow("ctrl: when it is selected") << "selected" << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("shift: when it is selected") << "selected" << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("when another is deselected") << "deselected" << Qt::KeyboardModifiers();
}

// the widget uses no stop that a receiver of the model's signals removed
void tst_QtGradientStopsWidget::receiverRemovesPressedStop()
{
    QFETCH(QString, signal);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Fixture f(Positions() << 0.25 << 0.5 << 0.75);
    QtGradientStop *target = f.stop(1);
    // Another stop starts as selected and current. Pressing the target then deselects it, which
    // the last row needs, and gives the Shift row a range from 0 to 1.
    f.select(Indexes() << 0, 0);
    if (signal == "current") {
        connect(&f.model, &QtGradientStopsModel::currentStopChanged, this, [&](QtGradientStop *s) {
            if (s == target)
                f.model.removeStop(s);
        });
    } else {
        connect(&f.model, &QtGradientStopsModel::stopSelected, this, [&](QtGradientStop *s, bool on) {
            // In the deselected case the target goes as soon as any stop loses its selection,
            // which happens before the target itself was selected.
            if ((signal == "selected" && on && s == target) || (signal == "deselected" && !on))
                f.model.removeStop(target);
        });
    }
    const QPoint at(qRound(viewX(0.5)), 12);
    f.press(at, modifiers);
    // After the removal the target pointer is only compared, never dereferenced. Tests added here
    // have to keep to that.
    QVERIFY(!f.model.stops().values().contains(target));
    QVERIFY(f.model.currentStop() != target);
    // a drag after it moves nothing that is gone, and painting finds only live stops
    f.move(at + QPoint(60, 0));
    f.release(at + QPoint(60, 0));
    QVERIFY(!f.grab().isNull());
    // Only the target may be gone. The stop at 0.75 was not involved and must be where it was.
    QCOMPARE(f.positions().size(), 2);
    QVERIFY(f.positions().contains(0.75));
}

void tst_QtGradientStopsWidget::receiverRemovesDoubleClickedStop()
{
    Fixture f(Positions() << 0.0 << 1.0);
    int added = 0;
    // The receiver removes the new stop while the model is still reporting it, so the widget gets
    // back from adding to find nothing to select or drag. The count shows that the widget does not
    // try a second time.
    connect(&f.model, &QtGradientStopsModel::stopAdded, this, [&](QtGradientStop *s) {
        ++added;
        f.model.removeStop(s);
    });
    f.doubleClick(QPoint(qRound(viewX(0.5)), 50));
    QCOMPARE(added, 1);
    QCOMPARE(f.positions(), Positions() << 0.0 << 1.0);
    f.move(QPoint(300, 50));
    f.release(QPoint(300, 50));
    QCOMPARE(f.positions(), Positions() << 0.0 << 1.0);
    QVERIFY(!f.grab().isNull());
}

void tst_QtGradientStopsWidget::flipAllFromContextMenuIsExact()
{
    Fixture f(Positions() << 0.1 << 0.9, {Qt::red, Qt::blue});
    runContextMenu(f, QPoint(200, 50), [](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->text() == QLatin1String("Flip All"))
                action->trigger();
        }
        menu->close();
    });
    const QtGradientStopsModel::PositionStopMap stops = f.model.stops();
    QCOMPARE(stops.size(), 2);
    // Uses == on purpose, since QCOMPARE treats nearly equal doubles as equal. With doubles 1 -
    // 0.9 gives 0.09999999999999998 and not 0.1, so a plain mirror would leave the stop beside its
    // partner's old place.
    QVERIFY(stops.firstKey() == 0.1 && stops.lastKey() == 0.9);
    QCOMPARE(stops.first()->color(), QColor(Qt::blue));
    QCOMPARE(stops.last()->color(), QColor(Qt::red));
}

void tst_QtGradientStopsWidget::keyboard_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<Indexes>("selected");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("expected");

    QTest::newRow("left from the middle") << 1 << (Indexes() << 0 << 2) << Qt::Key_Left << 0;
    QTest::newRow("right from the middle") << 1 << Indexes() << Qt::Key_Right << 2;
    QTest::newRow("left at the first stays") << 0 << (Indexes() << 1 << 2) << Qt::Key_Left << 0;
    QTest::newRow("right at the last stays") << 2 << (Indexes() << 0) << Qt::Key_Right << 2;
    QTest::newRow("home") << 2 << Indexes() << Qt::Key_Home << 0;
    QTest::newRow("end") << 0 << Indexes() << Qt::Key_End << 2;
    // Without a current stop Left goes to the first stop and Right to the last, so the first key
    // press always lands on a stop at the end the arrow points to.
    QTest::newRow("left without current picks the first") << -1 << Indexes() << Qt::Key_Left << 0;
    QTest::newRow("right without current picks the last") << -1 << (Indexes() << 1) << Qt::Key_Right << 2;
}

void tst_QtGradientStopsWidget::keyboard()
{
    QFETCH(int, current);
    QFETCH(Indexes, selected);
    QFETCH(Qt::Key, key);
    QFETCH(int, expected);

    Fixture f(Positions() << 0.1 << 0.5 << 0.9);
    f.select(selected, current);
    QTest::keyClick(&f.widget, key);
    QCOMPARE(f.currentIndex(), expected);
    // A move by key replaces the whole selection with the new current stop, also when the current
    // stop stays because it is at the end.
    QCOMPARE(f.selectedIndexes(), Indexes() << expected);
}

void tst_QtGradientStopsWidget::keyboardDeleteAndSelectAll()
{
    Fixture f(Positions() << 0.1 << 0.5 << 0.9);
    QTest::keyClick(&f.widget, Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(f.selectedIndexes(), Indexes() << 0 << 1 << 2);

    f.model.clearSelection();
    // Delete takes the selected stops and the current one together: 0.1 is selected, 0.9 is only
    // current, and both go. The next step shows that a current stop without a selection is enough.
    f.select(Indexes() << 0, 2);
    QTest::keyClick(&f.widget, Qt::Key_Delete);
    QCOMPARE(f.positions(), Positions() << 0.5);

    f.select(Indexes(), 0);
    QTest::keyClick(&f.widget, Qt::Key_Backspace);
    QCOMPARE(f.positions(), Positions());

    // nothing left: arrows do nothing
    QTest::keyClick(&f.widget, Qt::Key_Left);
    QCOMPARE(f.model.currentStop(), nullptr);

    // a key the strip does not use stays with the parent
    QKeyEvent e(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&f.widget, &e);
    // A key event starts out as accepted, so this holds only if the widget ignores it explicitly.
    QVERIFY(!e.isAccepted());
}

void tst_QtGradientStopsWidget::arrowKeyScrollsStopIntoView()
{
    Fixture f(Positions() << 0.1 << 0.5 << 0.9);
    // At zoom 4 the strip has 4000 units and the view shows 1000 of them, from 0 up to position
    // 0.25. Stop 0.5 is at unit 2000, and 2000 - 500 puts it in the centre at a scroll value of
    // 1500.
    f.widget.setZoom(4);
    QScrollBar *bar = f.widget.horizontalScrollBar();
    bar->setValue(0);
    f.select(Indexes(), 0);

    // 0.5 lies right of the view: it is scrolled to about the centre
    QTest::keyClick(&f.widget, Qt::Key_Right);
    QCOMPARE(bar->value(), 1500);
    // 0.1 at zoom 4 from 1500: left of the view; round(0.1 * 4000 - 500) clamps to 0
    QTest::keyClick(&f.widget, Qt::Key_Left);
    QCOMPARE(bar->value(), 0);
    // a visible stop does not scroll
    bar->setValue(100);
    // Setting the current stop through the model must not scroll. If it did, the view would jump
    // to 1500 and the key press would then bring it to 0. At 100 the view covers 0.025 to 0.275,
    // so 0.1 is visible and Left leaves it alone.
    f.model.setCurrentStop(f.stop(1));
    QTest::keyClick(&f.widget, Qt::Key_Left);
    QCOMPARE(bar->value(), 100);
}

void tst_QtGradientStopsWidget::currentStopIsOnTop()
{
    // two overlapping handles: a press on the overlap picks the one on top
    Fixture f(Positions() << 0.5 << 0.51);
    f.model.setCurrentStop(f.stop(1));
    f.press(QPoint(202, 12));
    f.release(QPoint(202, 12));
    QCOMPARE(f.currentIndex(), 1);

    f.model.setCurrentStop(f.stop(0));
    f.press(QPoint(202, 12));
    f.release(QPoint(202, 12));
    QCOMPARE(f.currentIndex(), 0);

    // the stacking order is taken over from the model on attaching
    QtGradientStopsWidget other;
    other.setFrameShape(QFrame::NoFrame);
    other.resize(ViewWidth, ViewHeight);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    f.model.setCurrentStop(f.stop(1));
    other.setGradientStopsModel(&f.model);
    // Clears the current stop after attaching, so that the press has to find the upper handle by
    // the order the widget took over, and the check cannot pass on an old value. Two widgets share
    // one model here.
    f.model.setCurrentStop(nullptr);
    QTest::mousePress(other.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(202, 12));
    QCOMPARE(f.currentIndex(), 1);
    QTest::mouseRelease(other.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(202, 12));
    // Detaches the second widget before both leave the scope, so it ends without a model.
    other.setGradientStopsModel(nullptr);
}

void tst_QtGradientStopsWidget::paintCheckerboard()
{
    // a transparent gradient lets the checkerboard show everywhere
    Fixture f(Positions() << 0.95, { QColor(0, 0, 0, 0) });
    const QImage img = f.grab();
    QCOMPARE(img.size(), QSize(ViewWidth, ViewHeight));
    // origin ((400 % 20 + 20) / 2, (75 % 20 + 20) / 2) = (10, 17): a white cell starts there
    const QPoint origin(10, 17);
    QCOMPARE(QColor(img.pixel(origin)), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(origin + QPoint(19, 19))), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(origin + QPoint(-1, 0))), QColor(Qt::black));
    QCOMPARE(QColor(img.pixel(origin + QPoint(0, -1))), QColor(Qt::black));
    QCOMPARE(QColor(img.pixel(origin + QPoint(20, 0))), QColor(Qt::black));
    QCOMPARE(QColor(img.pixel(origin + QPoint(20, 20))), QColor(Qt::white));
    // below the handle row, through the transparent preview
    QCOMPARE(QColor(img.pixel(origin + QPoint(0, 40))), QColor(Qt::white));
    QCOMPARE(QColor(img.pixel(origin + QPoint(20, 40))), QColor(Qt::black));
}

void tst_QtGradientStopsWidget::paintWithoutCheckerboard()
{
    Fixture f(Positions() << 0.95, { QColor(0, 0, 0, 0) });
    QSignalSpy never(&f.widget, &QtGradientStopsWidget::zoomChanged);
    f.widget.setBackgroundCheckered(false);
    QVERIFY(!f.widget.isBackgroundCheckered());
    const QImage img = f.grab();
    // neighbouring cells of the would-be checkerboard look the same
    QCOMPARE(img.pixel(10, 17), img.pixel(9, 17));
    QCOMPARE(img.pixel(10, 57), img.pixel(30, 57));
    QVERIFY(QColor(img.pixel(10, 17)) != QColor(Qt::black));
    QCOMPARE(never.count(), 0);
}

void tst_QtGradientStopsWidget::paintPreview_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<int>("x");
    QTest::addColumn<QColor>("expected");

    // red at 0, blue at 1: the colour at position p is (1 - p, 0, p)
    auto mix = [](double p) { return QColor::fromRgbF(1 - p, 0, p); };
    QTest::newRow("left end") << false << 1.0 << 0 << 0 << mix(0.0);
    QTest::newRow("middle") << false << 1.0 << 0 << 200 << mix(0.5);
    QTest::newRow("right end") << false << 1.0 << 0 << 399 << mix(1.0);
    // For x = 0 at zoom 2 scrolled to 1000: 400 * 1000 / (400 * 2000) = 0.5. The gradient has to
    // follow the scroll position and must not be squeezed into the visible part.
    QTest::newRow("zoomed, scrolled to the end: left edge is 0.5")
            << false << 2.0 << 1000 << 0 << mix(0.5);
    QTest::newRow("zoomed, scrolled to the end: right edge is 1") << false << 2.0 << 1000 << 399 << mix(1.0);
    QTest::newRow("zoom 4 from 0.25: centre is 0.375") << false << 4.0 << 1000 << 200 << mix(0.375);
    // Without stops the preview shows a ramp from black to white, so an empty model is still
    // visible as a gradient.
    QTest::newRow("empty model: black at 0") << true << 1.0 << 0 << 0 << QColor(0, 0, 0);
    QTest::newRow("empty model: grey in the middle") << true << 1.0 << 0 << 200 << QColor::fromRgbF(0.5, 0.5, 0.5);
    QTest::newRow("empty model: white at 1") << true << 1.0 << 0 << 399 << QColor(255, 255, 255);
}

void tst_QtGradientStopsWidget::paintPreview()
{
    QFETCH(bool, empty);
    QFETCH(double, zoom);
    QFETCH(int, scroll);
    QFETCH(int, x);
    QFETCH(QColor, expected);

    Fixture f(empty ? Positions() : Positions() << 0.0 << 1.0, { Qt::red, Qt::blue });
    f.widget.setZoom(zoom);
    f.widget.horizontalScrollBar()->setValue(scroll);
    const QImage img = f.grab();
    // below the stems, the gradient is opaque
    const int y = f.vp()->height() - 2;
    const QColor actual(img.pixel(x, y));
    // The last column, x = 399, is position 0.9975 and not quite 1, so the ends can differ by
    // about one step per channel. The tolerance of 4 covers this.
    QVERIFY2(fuzzyColor(actual, expected, 4), qPrintable(describe(actual) + " vs " + describe(expected)));
}

void tst_QtGradientStopsWidget::paintHandles_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("current");
    QTest::addColumn<QColor>("ringPixel");
    QTest::addColumn<QColor>("innerPixel");

    // handle centred at (200, 12.5). ringPixel at (188, 12), 11..12 px from the centre;
    // innerPixel at (192, 12), about 8 px from it.
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // the current ring of a dark stop is light (192, 192, 192, 176), of a bright stop dark (64, 64, 64, 128)
    const QColor lightOnBlack(133, 133, 133);
    const QColor darkOnWhite(159, 159, 159);
    // An invalid colour in the ring column means that the ring is not checked, which is so for
    // stops that are not selected.
    QTest::newRow("unselected black") << black << false << false << QColor() << black;
    QTest::newRow("unselected black current") << black << false << true << QColor() << lightOnBlack;
    QTest::newRow("selected white") << white << true << false << QColor(32, 32, 32) << white;
    QTest::newRow("selected white current") << white << true << true << QColor(32, 32, 32) << darkOnWhite;
    QTest::newRow("selected black current") << black << true << true << QColor(32, 32, 32) << lightOnBlack;
}

void tst_QtGradientStopsWidget::paintHandles()
{
    QFETCH(QColor, color);
    QFETCH(bool, selected);
    QFETCH(bool, current);
    QFETCH(QColor, ringPixel);
    QFETCH(QColor, innerPixel);

    Fixture f(Positions() << 0.5, { color });
    f.select(selected ? Indexes() << 0 : Indexes(), current ? 0 : -1);
    const QImage img = f.grab();
    const QColor centre(img.pixel(200, 12));
    QVERIFY2(fuzzyColor(centre, color), qPrintable(describe(centre)));
    const QColor inner(img.pixel(192, 12));
    QVERIFY2(fuzzyColor(inner, innerPixel), qPrintable(describe(inner)));
    if (ringPixel.isValid()) {
        const QColor ring(img.pixel(188, 12));
        QVERIFY2(fuzzyColor(ring, ringPixel, 6), qPrintable(describe(ring)));
        // The pixels at 188 and 211 both have their centres 11.5 pixels from x = 200, so a ring
        // drawn off centre by a pixel would fail on one side.
        const QColor ringRight(img.pixel(211, 12));
        QVERIFY2(fuzzyColor(ringRight, ringPixel, 6), qPrintable(describe(ringRight)));
    }
    // outside the circle, the checkerboard
    const QColor outside(img.pixel(200 - 14, 2));
    QVERIFY(outside == QColor(Qt::white) || outside == QColor(Qt::black));
}

void tst_QtGradientStopsWidget::endHandlesAreWhole_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("drawnX"); // the handle's centre, pulled in by its radius of 12.5
    QTest::addColumn<int>("edgeX");  // the handle's outer side, at the viewport's edge

    // A stop at 0 would have its centre at x = 0 and lose half its handle. It is drawn at 12.5
    // instead, and the one at 1 at 387.5, while their positions in the model stay 0 and 1.
    QTest::newRow("stop at 0") << 0 << 12 << 1;
    QTest::newRow("stop at 1") << 1 << ViewWidth - 13 << ViewWidth - 2;
}

void tst_QtGradientStopsWidget::endHandlesAreWhole()
{
    QFETCH(int, index);
    QFETCH(int, drawnX);
    QFETCH(int, edgeX);

    const QColor colors[] = { Qt::red, Qt::blue };
    Fixture f(Positions() << 0.0 << 1.0, { colors[0], colors[1] });
    const QImage img = f.grab();
    const QColor centre(img.pixel(drawnX, 12));
    QVERIFY2(fuzzyColor(centre, colors[index]), qPrintable(describe(centre)));
    const QColor edge(img.pixel(edgeX, 12));
    // The sample is 11 pixels from the centre, near the rim, so the tolerance is wide. It still
    // tells the handle's colour from black and white.
    QVERIFY2(fuzzyColor(edge, colors[index], 80), qPrintable(describe(edge)));

    // what is drawn is what a click takes, and the click moves nothing
    f.press(QPoint(drawnX, 12));
    f.release(QPoint(drawnX, 12));
    QCOMPARE(f.selectedIndexes(), Indexes() << index);
    QCOMPARE(f.currentIndex(), index);
    QCOMPARE(f.positions(), Positions() << 0.0 << 1.0);
}

void tst_QtGradientStopsWidget::shortViewportPaintsNoGradientNorHandles()
{
    Fixture f(Positions() << 0.5, { Qt::red });
    f.select(Indexes() << 0, 0);
    // 25 pixels leave room for the handle row only. The stop is selected and current, so any ring
    // or handle would be found; the scan of all pixels accepts nothing but the two colours of the
    // checkerboard.
    f.widget.resize(ViewWidth, 25);
    const QImage img = f.grab();
    QCOMPARE(img.height(), 25);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const QColor c(img.pixel(x, y));
            if (c != QColor(Qt::white) && c != QColor(Qt::black))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) is %3").arg(x).arg(y).arg(describe(c))));
        }
    }
}

void tst_QtGradientStopsWidget::colorDrop_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<Positions>("expected");
    QTest::addColumn<QList<QColor>>("expectedColors");

    // red at 0.25 (handle at x = 100), blue at 0.75 (x = 300); green is dropped
    const QColor red(Qt::red), blue(Qt::blue), green(Qt::green);
    QTest::newRow("on a handle recolours it")
            << QPoint(104, 10) << true << (Positions() << 0.25 << 0.75) << (QList<QColor>() << green << blue);
    QTest::newRow("on the gradient adds a stop")
            << QPoint(200, 50) << true << (Positions() << 0.25 << 0.5 << 0.75)
            << (QList<QColor>() << red << green << blue);
    // x = 300 is exactly 0.75, where a stop exists, so the drop changes its colour instead of
    // adding a second one.
    QTest::newRow("on the gradient below a stop recolours it")
            << QPoint(300, 60) << true << (Positions() << 0.25 << 0.75) << (QList<QColor>() << red << green);
    // The handle row takes a colour only on a handle. Between handles the move has to be refused,
    // and the drop leaves the model as it was.
    QTest::newRow("on the handle row between handles does nothing")
            << QPoint(200, 5) << false << (Positions() << 0.25 << 0.75) << (QList<QColor>() << red << blue);
}

void tst_QtGradientStopsWidget::colorDrop()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, accepted);
    QFETCH(Positions, expected);
    QFETCH(QList<QColor>, expectedColors);

    Fixture f(Positions() << 0.25 << 0.75, { Qt::red, Qt::blue });
    QScopedPointer<QMimeData> mime(colorMime(Qt::green));
    QSignalSpy added(&f.model, &QtGradientStopsModel::stopAdded);
    QSignalSpy changed(&f.model, &QtGradientStopsModel::stopChanged);

    QDragEnterEvent enter(QPoint(0, 50), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &enter);
    QVERIFY(enter.isAccepted());

    QDragMoveEvent move(pos, Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    // Marked as accepted beforehand, so that the refusing row passes only if the widget ignores
    // the event explicitly.
    move.accept();
    QApplication::sendEvent(f.vp(), &move);
    QCOMPARE(move.isAccepted(), accepted);

    // hovering previews only: the real model is untouched
    QCOMPARE(added.count(), 0);
    QCOMPARE(changed.count(), 0);
    if (accepted) {
        const QImage img = f.grab();
        // The position that ends up green is looked up in the expected result, so one check covers
        // both recolouring and adding. The pixel is taken near the bottom, in the gradient and
        // below the handles.
        const int x = qRound(viewX(expected.at(expectedColors.indexOf(QColor(Qt::green)))));
        const QColor preview(img.pixel(x, f.vp()->height() - 2));
        QVERIFY2(fuzzyColor(preview, Qt::green, 8), qPrintable(describe(preview)));
    }

    QDropEvent drop(pos, Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &drop);
    // The drop event is accepted in each row, also in the one where the move was refused and
    // nothing changes.
    QVERIFY(drop.isAccepted());

    QCOMPARE(f.positions(), expected);
    QList<QColor> colors;
    for (QtGradientStop *s : f.model.stops())
        colors << s->color();
    QCOMPARE(colors, expectedColors);
    // a dropped stop is neither selected nor current
    QVERIFY(f.model.selectedStops().isEmpty());
    QCOMPARE(f.model.currentStop(), nullptr);
}

void tst_QtGradientStopsWidget::dragLeaveRestoresEverything()
{
    Fixture f(Positions() << 0.25 << 0.75, { Qt::red, Qt::blue });
    QScopedPointer<QMimeData> mime(colorMime(Qt::green));
    QDragEnterEvent enter(QPoint(100, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &enter);
    QDragMoveEvent move(QPoint(100, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &move);
    // The preview has to show in the handle too, not just in the gradient, while the model keeps
    // red throughout.
    QImage img = f.grab();
    QVERIFY(fuzzyColor(img.pixel(100, 12), Qt::green));

    QDragLeaveEvent leave;
    QApplication::sendEvent(f.vp(), &leave);
    img = f.grab();
    QVERIFY(fuzzyColor(img.pixel(100, 12), Qt::red));
    QVERIFY(fuzzyColor(img.pixel(100, f.vp()->height() - 2), Qt::red));
    QCOMPARE(f.stop(0)->color(), QColor(Qt::red));

    // a drop after the leave has no preview left and changes nothing
    QDropEvent drop(QPoint(100, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &drop);
    QCOMPARE(f.stop(0)->color(), QColor(Qt::red));
    QCOMPARE(f.positions(), Positions() << 0.25 << 0.75);
}

void tst_QtGradientStopsWidget::hoverFromHandleToHandleRestoresFirstPreview()
{
    Fixture f(Positions() << 0.25 << 0.75, { Qt::red, Qt::blue });
    QScopedPointer<QMimeData> mime(colorMime(Qt::green));
    QDragEnterEvent enter(QPoint(100, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &enter);
    QDragMoveEvent first(QPoint(100, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &first);
    // No leave event comes between the two handles, so the second move itself has to undo the
    // first preview. The model's real colours show whether the final drop changed only the second
    // stop.
    QDragMoveEvent second(QPoint(300, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &second);

    const QImage img = f.grab();
    const int y = f.vp()->height() - 2;
    QVERIFY2(fuzzyColor(img.pixel(100, 12), Qt::red), qPrintable(describe(img.pixel(100, 12))));
    QVERIFY2(fuzzyColor(img.pixel(100, y), Qt::red), qPrintable(describe(img.pixel(100, y))));
    QVERIFY(fuzzyColor(img.pixel(300, 12), Qt::green));
    QVERIFY(fuzzyColor(img.pixel(300, y), Qt::green));

    QDropEvent drop(QPoint(300, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &drop);
    QCOMPARE(f.stop(0)->color(), QColor(Qt::red));
    QCOMPARE(f.stop(1)->color(), QColor(Qt::green));
}

void tst_QtGradientStopsWidget::colourDragWithoutModelIsNotAccepted()
{
    QtGradientStopsWidget w;
    w.resize(ViewWidth, ViewHeight);
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QScopedPointer<QMimeData> mime(colorMime(Qt::green));
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    // Accepted beforehand, so the check holds only if the widget refuses the event itself.
    enter.accept();
    QApplication::sendEvent(w.viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    // a drop that arrives anyway changes nothing and paints nothing
    QDropEvent drop(QPoint(100, 50), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.viewport(), &drop);
    w.grab();
}

void tst_QtGradientStopsWidget::dragWithoutColourIsNotAccepted()
{
    Fixture f(Positions() << 0.25 << 0.75, { Qt::red, Qt::blue });
    QMimeData text;
    // The text spells a colour, but the data has no colour format, and the widget must not
    // interpret text.
    text.setText(QStringLiteral("#00ff00"));
    QDragEnterEvent enter(QPoint(100, 50), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    enter.accept();
    QApplication::sendEvent(f.vp(), &enter);
    QVERIFY(!enter.isAccepted());

    // colour data that is no colour is refused too
    QMimeData broken;
    // Here the colour format is present, so hasColor() alone would say yes. The widget has to look
    // at the decoded colour as well.
    broken.setData(QStringLiteral("application/x-color"), QByteArray("nonsense"));
    QDragEnterEvent enterBroken(QPoint(100, 50), Qt::CopyAction, &broken, Qt::LeftButton, Qt::NoModifier);
    enterBroken.accept();
    QApplication::sendEvent(f.vp(), &enterBroken);
    QVERIFY(!enterBroken.isAccepted());
    QDropEvent drop(QPoint(200, 50), Qt::CopyAction, &broken, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.vp(), &drop);
    QCOMPARE(f.positions(), Positions() << 0.25 << 0.75);
}

void tst_QtGradientStopsWidget::modelDeletedBeforeWidget()
{
    QtGradientStopsWidget w;
    w.setFrameShape(QFrame::NoFrame);
    w.resize(ViewWidth, ViewHeight);
    auto *model = new QtGradientStopsModel;
    model->addStop(0.5, Qt::red);
    w.setGradientStopsModel(model);
    QScopedPointer<QMimeData> mime(colorMime(Qt::green));
    QDragEnterEvent enter(QPoint(200, 10), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.viewport(), &enter);
    QTest::mousePress(w.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(200, 12));
    // The model goes while a colour drag is over the widget and a stop is held by the mouse, so
    // both a preview and a pointer to the pressed stop are pending. The widget has to drop both
    // when the model is destroyed.
    delete model;

    // the widget behaves as one without a model
    QMouseEvent e(QEvent::MouseMove, QPoint(300, 12), QPoint(300, 12), Qt::NoButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w.viewport(), &e);
    QTest::mouseRelease(w.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(300, 12));
    QTest::keyClick(&w, Qt::Key_Right);
    QDropEvent drop(QPoint(200, 50), Qt::CopyAction, mime.data(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w.viewport(), &drop);
    const QImage img = w.grab().toImage();
    // The handle of the deleted stop would be red at this pixel; an empty widget shows something
    // else there.
    QVERIFY(!fuzzyColor(img.pixel(200, 12), Qt::red));
}

void tst_QtGradientStopsWidget::modelOwnedByWidget()
{
    auto *w = new QtGradientStopsWidget;
    // As a child, the model is deleted by the QWidget base destructor, after the destructor of the
    // derived widget has run. Signals from the dying model and its stops must then no longer reach
    // the widget. There is nothing to compare: the test passes by getting to its end.
    auto *model = new QtGradientStopsModel(w);
    model->addStop(0.2, Qt::red);
    model->addStop(0.8, Qt::blue);
    model->setCurrentStop(model->at(0.2));
    w->setGradientStopsModel(model);
    w->grab();
    delete w;
}

void tst_QtGradientStopsWidget::switchingModelsDetachesOldOne()
{
    Fixture f(Positions() << 0.25 << 0.75);
    QtGradientStopsModel second;
    second.addStop(0.5, Qt::green);
    // Selected without a click, so the following press at x = 100 has something to clear. It is on
    // empty space for the new model, though the old one has a stop there.
    second.selectStop(second.at(0.5), true);
    f.widget.setGradientStopsModel(&second);

    // the old model's stops no longer take clicks; the new model's do
    f.model.setCurrentStop(nullptr);
    f.press(QPoint(100, 12));
    f.release(QPoint(100, 12));
    QCOMPARE(f.model.currentStop(), nullptr);
    QCOMPARE(second.selectedStops().size(), 0);

    f.press(QPoint(200, 12));
    f.release(QPoint(200, 12));
    QCOMPARE(second.currentStop(), second.at(0.5));

    // removing stops from the old model leaves the widget alone
    f.model.clear();
    const QImage img = f.grab();
    QVERIFY(fuzzyColor(img.pixel(200, 12), Qt::green));
    QVERIFY(fuzzyColor(img.pixel(200, f.vp()->height() - 2), Qt::green));

    // The second model is a local declared after the fixture and is destroyed first, so the widget
    // is detached before. Clearing the model after that and painting once more shows that the
    // widget keeps no link to its stops.
    f.widget.setGradientStopsModel(nullptr);
    second.clear();
    f.grab();
}

QTEST_MAIN(tst_QtGradientStopsWidget)
#include "tst_qtgradientstopswidget.moc"
