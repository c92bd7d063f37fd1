// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtcolorbutton.h"
#include "qtcolorbutton_p.h"
#include "pixelcheck.h"

#include <QtCore/QMimeData>
#include <QtCore/QTimer>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>
#include <QtWidgets/QToolButton>

namespace {

// What the user does in the colour dialog once it shows up.
struct DialogAnswer
{
    // Cancel is the default, so an answer left as constructed just dismisses the dialog; the
    // drag-distance test relies on that.
    enum Action { Cancel, Choose };
    Action action = Cancel;
    QColor choice;

    // Filled in by the timer once it meets the dialog. While seen is false, the other two still
    // hold their defaults.
    bool seen = false;
    QColor initialColor;
    bool alphaShown = false;
};

// Polls for a modal colour dialog and answers it from inside the event loop that runs while the
// dialog is open. Call it before the click or release that opens the dialog, because the tests
// read the answer straight after that call returns. The answer is kept as a plain pointer and has
// to outlive the polling.
void answerColorDialog(DialogAnswer *answer)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        // Null until the dialog is up; a modal widget of another class also casts to null, and the
        // next tick tries again.
        auto *dialog = qobject_cast<QColorDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer->seen = true;
        // Read before the choice is made, since setCurrentColor() would overwrite the colour the
        // dialog opened with.
        answer->initialColor = dialog->currentColor();
        answer->alphaShown = dialog->testOption(QColorDialog::ShowAlphaChannel);
        if (answer->action == DialogAnswer::Choose) {
            dialog->setCurrentColor(answer->choice);
            dialog->accept();
        } else {
            dialog->reject();
        }
        // Ends the polling after one answer. The timer is still emitting here, so it must not be
        // deleted directly.
        timer->deleteLater();
    });
    timer->start();
}

// Delivers the move synchronously. No button causes a move, hence NoButton, while buttons tells
// which ones are held during it.
void sendMove(QWidget *w, const QPoint &pos, Qt::MouseButtons buttons)
{
    QMouseEvent ev(QEvent::MouseMove, pos, w->mapToGlobal(pos), Qt::NoButton, buttons,
                   Qt::NoModifier);
    QApplication::sendEvent(w, &ev);
}

// The caller owns the result.
QMimeData *colorMime(const QColor &c)
{
    auto *mime = new QMimeData;
    mime->setColorData(QVariant(c));
    return mime;
}

} // namespace

// Qt Test runs the private slots in the order declared and calls a slot ending in _data first to
// get the rows for its namesake. Each test builds its own button, so nothing carries over. What
// the button shows is checked on grabbed pixels; dragPixmap() alone uses the private class.
class tst_QtColorButton : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void setColorIsSilentButRepaints();
    void swatch_data();
    void swatch();
    void swatchFrames();
    void disabledButtonShowsNoColor();
    void uncheckeredTransparentColorShowsButtonFace();
    void editColor_data();
    void editColor();
    void pressAndMoveWithinDragDistanceStillClicks();
    void dragPixmap();
    void drop_data();
    void drop();
    void hoveringDragPreviewsColor();
    void dragWithoutColorIsRefused_data();
    void dragWithoutColorIsRefused();
};

void tst_QtColorButton::defaults()
{
    QtColorButton button;
    QVERIFY(!button.color().isValid());
    QVERIFY(button.isBackgroundCheckered());
    QVERIFY(button.acceptDrops());
    QCOMPARE(button.sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    QCOMPARE(button.sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // Reads the flag by name too: a missing property would give an invalid variant, for which
    // toBool() is false.
    QVERIFY(button.property("backgroundCheckered").toBool());
}

void tst_QtColorButton::setColorIsSilentButRepaints()
{
    QtColorButton button;
    button.resize(60, 30);
    QSignalSpy spy(&button, &QtColorButton::colorChanged);

    button.setColor(Qt::red);
    QCOMPARE(button.color(), QColor(Qt::red));
    // (30, 15) is the middle of the 60 x 30 button, well inside the frames round the swatch.
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), qRgb(255, 0, 0)));

    button.setColor(Qt::blue);
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), qRgb(0, 0, 255)));
    QCOMPARE(spy.count(), 0);
}

// The checkerboard's cell with its top-left corner on the brush origin is white;
// its neighbours on the left and above are black.
void tst_QtColorButton::swatch_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QPoint>("origin");

    // origin = ((w - 8) % 10 + 10) / 2 + 4, likewise for the height
    QTest::newRow("60x30 transparent") << QSize(60, 30) << QColor(0, 0, 0, 0) << QPoint(10, 10);
    // Width: (47 - 8) % 10 = 9, then 19 / 2 = 9 in integer division, + 4 = 13. Height: (33 - 8) %
    // 10 = 5, then 15 / 2 = 7, + 4 = 11.
    QTest::newRow("47x33 transparent") << QSize(47, 33) << QColor(0, 0, 0, 0) << QPoint(13, 11);
    QTest::newRow("47x33 half red") << QSize(47, 33) << QColor(255, 0, 0, 128) << QPoint(13, 11);
    // Opaque green covers both cell colours, so all seven probes expect the same green.
    QTest::newRow("80x40 opaque green") << QSize(80, 40) << QColor(0, 200, 0) << QPoint(9, 9);
}

void tst_QtColorButton::swatch()
{
    QFETCH(QSize, size);
    QFETCH(QColor, color);
    QFETCH(QPoint, origin);

    QtColorButton button;
    button.resize(size);
    button.setColor(color);
    const QImage img = button.grab().toImage();

    // What each cell looks like through the colour. Half red gives about (255, 127, 127) on white
    // and (128, 0, 0) on black.
    const QRgb white = over(color, qRgb(255, 255, 255));
    const QRgb black = over(color, qRgb(0, 0, 0));
    // The probes sit on both sides of the cell borders. (9, 9) is the last pixel of the origin's
    // cell and (10, 0) the first of its neighbour, which fixes the cell size at 10; the offsets of
    // -1 fix the origin to the pixel.
    const struct { QPoint at; QRgb expected; } probes[] = {
        { origin, white },
        { origin + QPoint(9, 9), white },
        { origin + QPoint(-1, 0), black },
        { origin + QPoint(0, -1), black },
        { origin + QPoint(-1, -1), white },
        { origin + QPoint(10, 0), black },
        { origin + QPoint(10, 10), white },
    };
    for (const auto &probe : probes) {
        const QRgb got = img.pixel(probe.at);
        QVERIFY2(sameColor(got, probe.expected),
                 qPrintable(QStringLiteral("at (%1, %2): got %3, expected %4")
                                .arg(probe.at.x()).arg(probe.at.y())
                                .arg(describe(got), describe(probe.expected))));
    }
}

void tst_QtColorButton::swatchFrames()
{
    QtColorButton button;
    button.resize(60, 30);
    const QColor c(0, 200, 250);
    button.setColor(c);
    const QImage img = button.grab().toImage();

    // swatch (4, 4, 52, 22): outer frame on its edge, inner frame one pixel in
    const QColor outer(0, 0, 0, 51);
    // Alpha 51 is a fifth of 255, so the outer frame darkens (0, 200, 250) to (0, 160, 200); alpha
    // 26 is about a tenth and turns the 200 into roughly 180.
    const QColor inner(0, 0, 0, 26);
    // The swatch spans x 4 to 4 + 52 - 1 = 55 and y 4 to 4 + 22 - 1 = 25, so the inner frame runs
    // at x 5 and 54, y 5 and 24.
    QVERIFY(sameColor(img.pixel(4, 15), over(outer, c.rgb())));
    QVERIFY(sameColor(img.pixel(55, 15), over(outer, c.rgb())));
    QVERIFY(sameColor(img.pixel(30, 4), over(outer, c.rgb())));
    QVERIFY(sameColor(img.pixel(30, 25), over(outer, c.rgb())));
    QVERIFY(sameColor(img.pixel(5, 15), over(inner, c.rgb())));
    QVERIFY(sameColor(img.pixel(54, 15), over(inner, c.rgb())));
    QVERIFY(sameColor(img.pixel(30, 5), over(inner, c.rgb())));
    QVERIFY(sameColor(img.pixel(30, 24), over(inner, c.rgb())));
    // One pixel inside the inner frame the colour must be untouched, hence the tolerance of 0.
    QVERIFY(sameColor(img.pixel(6, 15), c.rgb(), 0));
    QVERIFY(sameColor(img.pixel(53, 23), c.rgb(), 0));
}

void tst_QtColorButton::disabledButtonShowsNoColor()
{
    QtColorButton button;
    button.resize(60, 30);
    button.setColor(Qt::red);
    button.setEnabled(false);

    QToolButton plain;
    plain.resize(60, 30);
    plain.setEnabled(false);

    // Comparing whole images leaves no room for colour, checkerboard or frames. The plain button
    // must have the same size and be disabled too, or the two would differ for other reasons.
    QCOMPARE(button.grab().toImage(), plain.grab().toImage());
}

void tst_QtColorButton::uncheckeredTransparentColorShowsButtonFace()
{
    QtColorButton button;
    button.resize(60, 30);
    button.setColor(QColor(255, 0, 0, 0));

    QToolButton plain;
    plain.resize(60, 30);
    const QImage face = plain.grab().toImage();

    // Makes sure first that the checkerboard differs from the face at this point, a corner of a
    // white cell; otherwise the match below would prove nothing.
    QVERIFY(!sameColor(button.grab().toImage().pixel(10, 10), face.pixel(10, 10)));

    button.setBackgroundCheckered(false);
    const QImage img = button.grab().toImage();
    // All three points lie inside the frames. Alpha 0 adds nothing to the face there, so the match
    // has to be exact.
    for (const QPoint &p : { QPoint(10, 10), QPoint(30, 15), QPoint(50, 20) })
        QVERIFY(sameColor(img.pixel(p), face.pixel(p), 0));
}

void tst_QtColorButton::editColor_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<QColor>("choice");
    QTest::addColumn<bool>("emits");

    QTest::newRow("cancel") << int(DialogAnswer::Cancel) << QColor() << false;
    // Accepting the colour the button already has must not emit. The value has to match start in
    // editColor().
    QTest::newRow("same colour") << int(DialogAnswer::Choose) << QColor(10, 20, 30, 200) << false;
    QTest::newRow("new colour") << int(DialogAnswer::Choose) << QColor(200, 100, 50, 120) << true;
}

void tst_QtColorButton::editColor()
{
    QFETCH(int, action);
    QFETCH(QColor, choice);
    QFETCH(bool, emits);

    QtColorButton button;
    button.resize(60, 30);
    const QColor start(10, 20, 30, 200);
    button.setColor(start);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy spy(&button, &QtColorButton::colorChanged);

    DialogAnswer answer;
    answer.action = DialogAnswer::Action(action);
    answer.choice = choice;
    // Armed before the click, which is expected to return after the dialog has been answered.
    answerColorDialog(&answer);
    QTest::mouseClick(&button, Qt::LeftButton);

    // Checked first: without a dialog the fields compared next would hold their defaults.
    QVERIFY(answer.seen);
    QCOMPARE(answer.initialColor, start);
    QVERIFY(answer.alphaShown);
    if (emits) {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QColor>(), choice);
        QCOMPARE(button.color(), choice);
    } else {
        QCOMPARE(spy.count(), 0);
        QCOMPARE(button.color(), start);
    }
}

void tst_QtColorButton::pressAndMoveWithinDragDistanceStillClicks()
{
    QtColorButton button;
    button.resize(80, 40);
    button.setColor(Qt::red);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &QToolButton::clicked);

    // should a drag start by mistake, end it rather than hang the test
    bool dragStarted = false;
    QTimer guard;
    guard.setInterval(20);
    // Finds a QDrag that sits below the button in the object tree. Cancelling it lets the test go
    // on and fail at the dragStarted check.
    connect(&guard, &QTimer::timeout, &button, [&] {
        if (button.findChild<QDrag *>()) {
            dragStarted = true;
            QDrag::cancel();
        }
    });
    guard.start();

    const int distance = QApplication::startDragDistance();
    const QPoint start(10, 10);
    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, start);
    // Splits the distance over both axes so that the Manhattan length is exact for odd values too:
    // 10 gives (5, 5), 11 gives (6, 5). Reaching the distance exactly must not yet start a drag.
    const QPoint end = start + QPoint(distance - distance / 2, distance / 2);
    QCOMPARE((end - start).manhattanLength(), distance);
    sendMove(&button, end, Qt::LeftButton);
    QVERIFY(button.isDown());

    DialogAnswer answer;
    // The release makes a click, which opens the dialog, so the cancelling answer must be waiting
    // beforehand.
    answerColorDialog(&answer);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, end);

    QVERIFY(!dragStarted);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(answer.seen);
}

void tst_QtColorButton::dragPixmap()
{
    QtColorButton button;
    // A private object built by hand lets the test call generatePixmap() without starting a drag.
    QtColorButtonPrivate d(&button);
    d.m_color = QColor(255, 0, 0, 128);
    d.m_backgroundCheckered = false; // the drag pixmap is checkered regardless
    const QImage img = d.generatePixmap().toImage();

    QCOMPARE(img.size(), QSize(24, 24));
    // The cells are grey here, not white and black as in the swatch: half red gives about (224,
    // 96, 96) on the light ones and (192, 64, 64) on the dark.
    const QRgb light = over(d.m_color, QColor(Qt::lightGray).rgb());
    const QRgb dark = over(d.m_color, QColor(Qt::darkGray).rgb());
    // The black frame is one pixel wide. The centre square spans 6 to 16 and shows the colour
    // without its alpha; (17, 16), (6, 17) and (5, 6) lie just outside it.
    const struct { QPoint at; QRgb expected; } probes[] = {
        { QPoint(0, 0), qRgb(0, 0, 0) },
        { QPoint(23, 23), qRgb(0, 0, 0) },
        { QPoint(12, 0), qRgb(0, 0, 0) },
        { QPoint(23, 12), qRgb(0, 0, 0) },
        // pattern origin (12, 12): light cells meet dark ones there
        { QPoint(1, 1), light },
        { QPoint(11, 1), light },
        { QPoint(12, 1), dark },
        { QPoint(11, 20), dark },
        { QPoint(12, 20), light },
        { QPoint(22, 22), light },
        // the opaque centre square (6, 6) 11 x 11
        { QPoint(6, 6), qRgb(255, 0, 0) },
        { QPoint(16, 16), qRgb(255, 0, 0) },
        { QPoint(17, 16), light },
        { QPoint(6, 17), dark },
        { QPoint(5, 6), light },
    };
    for (const auto &probe : probes) {
        const QRgb got = img.pixel(probe.at);
        QVERIFY2(sameColor(got, probe.expected),
                 qPrintable(QStringLiteral("at (%1, %2): got %3, expected %4")
                                .arg(probe.at.x()).arg(probe.at.y())
                                .arg(describe(got), describe(probe.expected))));
    }
}

void tst_QtColorButton::drop_data()
{
    QTest::addColumn<QColor>("entering");
    QTest::addColumn<QColor>("dropped");
    QTest::addColumn<bool>("emits");
    QTest::addColumn<QColor>("result");

    // Must equal the colour drop() gives the button, or the row for its own colour would test
    // nothing.
    const QColor own(Qt::red);
    QTest::newRow("new colour") << QColor(Qt::blue) << QColor(Qt::blue) << true << QColor(Qt::blue);
    QTest::newRow("own colour") << own << own << false << own;
    QTest::newRow("colour remembered at enter wins")
            << QColor(Qt::green) << QColor(Qt::yellow) << true << QColor(Qt::green);
}

void tst_QtColorButton::drop()
{
    QFETCH(QColor, entering);
    QFETCH(QColor, dropped);
    QFETCH(bool, emits);
    QFETCH(QColor, result);

    QtColorButton button;
    button.resize(60, 30);
    button.setColor(Qt::red);
    QSignalSpy spy(&button, &QtColorButton::colorChanged);

    // The event keeps a bare pointer to the data, which therefore has to live until the event is
    // handled.
    QScopedPointer<QMimeData> enterMime(colorMime(entering));
    QDragEnterEvent enter(QPoint(30, 15), Qt::CopyAction, enterMime.data(), Qt::LeftButton,
                          Qt::NoModifier);
    // The enter has to come before the drop, as this is where the button picks up the colour it
    // will use.
    QApplication::sendEvent(&button, &enter);
    QVERIFY(enter.isAccepted());

    QScopedPointer<QMimeData> dropMime(colorMime(dropped));
    QDropEvent dropEvent(QPointF(30, 15), Qt::CopyAction, dropMime.data(), Qt::LeftButton,
                         Qt::NoModifier);
    QApplication::sendEvent(&button, &dropEvent);
    QVERIFY(dropEvent.isAccepted());

    QCOMPARE(spy.count(), emits ? 1 : 0);
    if (emits)
        QCOMPARE(spy.at(0).at(0).value<QColor>(), result);
    QCOMPARE(button.color(), result);
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), result.rgb(), 0));
}

void tst_QtColorButton::hoveringDragPreviewsColor()
{
    QtColorButton button;
    button.resize(60, 30);
    button.setColor(Qt::red);
    QSignalSpy spy(&button, &QtColorButton::colorChanged);

    QScopedPointer<QMimeData> mime(colorMime(Qt::blue));
    QDragEnterEvent enter(QPoint(30, 15), Qt::CopyAction, mime.data(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(&button, &enter);
    // While the drag hovers, the swatch and color() differ: blue is shown, red is still stored.
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), qRgb(0, 0, 255), 0));
    QCOMPARE(button.color(), QColor(Qt::red));

    // Leaving ends the preview. The stored colour was not changed, so there is nothing to signal.
    QDragLeaveEvent leave;
    QApplication::sendEvent(&button, &leave);
    QVERIFY(leave.isAccepted());
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), qRgb(255, 0, 0), 0));
    QCOMPARE(button.color(), QColor(Qt::red));
    QCOMPARE(spy.count(), 0);
}

void tst_QtColorButton::dragWithoutColorIsRefused_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("data");

    // Text that spells a colour is still text and is refused.
    QTest::newRow("text only") << QStringLiteral("text/plain") << QByteArray("#0000ff");
    // The format is that of colour data, so hasColor() alone would let it through; the payload
    // holds no QColor.
    QTest::newRow("colour data that is no colour")
            << QStringLiteral("application/x-color") << QByteArray("\x01\xfe not a colour");
}

void tst_QtColorButton::dragWithoutColorIsRefused()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, data);

    QtColorButton button;
    button.resize(60, 30);
    button.setColor(Qt::red);
    QSignalSpy spy(&button, &QtColorButton::colorChanged);

    QMimeData mime;
    mime.setData(format, data);
    QDragEnterEvent enter(QPoint(30, 15), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(sameColor(button.grab().toImage().pixel(30, 15), qRgb(255, 0, 0), 0));
    QCOMPARE(button.color(), QColor(Qt::red));
    QCOMPARE(spy.count(), 0);
}

// Supplies a main() with the QApplication that widgets need. The moc output is included below it
// because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_QtColorButton)
#include "tst_qtcolorbutton.moc"
