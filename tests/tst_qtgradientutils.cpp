// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest/QtTest>

#include "qtgradientutils.h"

#include <QtGui/QPainter>
#include <QtWidgets/QWidget>

namespace {

// The message handler is a plain function pointer and cannot carry an object, so collect() and
// MessageCatcher meet in this one list. It follows that only one catcher should be alive at a
// time: constructing a second one empties what the first has gathered.
QStringList g_messages;

// Drops the message type and the context, so a debug line counts as much as a warning. Nothing is
// passed on to the previous handler, so messages caught here do not reach the test log.
void collect(QtMsgType, const QMessageLogContext &, const QString &msg)
{
    g_messages << msg;
}

// Collects everything written to Qt's message channels while alive.
class MessageCatcher
{
public:
    // The list is emptied before the handler goes in, so messages from an earlier test or data row
    // cannot leak into this one. The handler that was active is kept for the destructor.
    MessageCatcher() { g_messages.clear(); m_previous = qInstallMessageHandler(collect); }
    // Restoring in the destructor also covers a failing QCOMPARE or QVERIFY2, which returns from
    // the test function early.
    ~MessageCatcher() { qInstallMessageHandler(m_previous); }
    // Hands out a copy, which a caller may sort without disturbing the shared list.
    QStringList messages() const { return g_messages; }

private:
    QtMessageHandler m_previous;
};

// Opaque black at 0 and opaque white at 1, the same pair QGradient::stops() reports for a gradient
// that was given no stops.
QGradientStops blackToWhite()
{
    return QGradientStops() << QGradientStop(0.0, QColor(0, 0, 0)) << QGradientStop(1.0, QColor(255, 255, 255));
}

// Compares the four channels one by one, with the tolerance inclusive: against 128, a value of 126
// passes at the default of 2 and 125 does not. Alpha counts too, so a translucent pixel never
// matches an opaque one of the same colour unless the tolerance spans the gap.
bool near(QRgb a, QColor b, int tolerance = 2)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
            && qAbs(qBlue(a) - b.blue()) <= tolerance && qAbs(qAlpha(a) - b.alpha()) <= tolerance;
}

// Writes alpha as 0 to 255, the same notation the expected style sheet texts use, so failure
// output can be compared with them directly.
QString describe(QRgb p)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(qRed(p)).arg(qGreen(p)).arg(qBlue(p)).arg(qAlpha(p));
}

} // namespace

Q_DECLARE_METATYPE(QGradientStops)

class tst_QtGradientUtils : public QObject
{
    Q_OBJECT

private slots:
    // QtTest finds these by name: a slot ending in _data fills a table first, and the slot without
    // the suffix then runs once per row. A renamed pair has to keep matching names.
    void styleSheetCode_data();
    void styleSheetCode();
    void styleSheetCodeReadsBackThroughQt_data();
    void styleSheetCodeReadsBackThroughQt();
    void unsupportedInputWarns_data();
    void unsupportedInputWarns();
    void pixmapCheckerboardIsCentred_data();
    void pixmapCheckerboardIsCentred();
    void pixmapDrawsGradientAndOutline();
    void pixmapWithoutCheckerboardKeepsTranslucency();
    void pixmapBlendsOverCheckerboard();
    void pixmapOfEmptySizeIsNull();
};

void tst_QtGradientUtils::styleSheetCode_data()
{
    // The column type must match the streamed type exactly, which is why the rows wrap their
    // gradients in QGradient(g). Nothing is lost by that, since the geometry of the subclasses is
    // stored in the QGradient base.
    QTest::addColumn<QGradient>("gradient");
    QTest::addColumn<QString>("expected");

    {
        QLinearGradient g(0, 0, 1, 0);
        g.setStops(QGradientStops() << QGradientStop(0, Qt::white) << QGradientStop(1, Qt::black));
        QTest::newRow("linear white to black")
                << QGradient(g)
                << "qlineargradient(spread:pad, x1:0, y1:0, x2:1, y2:0, "
                   "stop:0 rgba(255, 255, 255, 255), stop:1 rgba(0, 0, 0, 255))";
    }
    {
        // The constructor takes centre, radius, focal point, and the text keeps that order. The
        // focal point lies about 0.11 from the centre, well within the radius of 0.75, so it is
        // not moved.
        QRadialGradient g(QPointF(0.5, 0.25), 0.75, QPointF(0.4, 0.3));
        g.setSpread(QGradient::ReflectSpread);
        g.setStops(blackToWhite());
        QTest::newRow("radial lists radius between centre and focal point")
                << QGradient(g)
                << "qradialgradient(spread:reflect, cx:0.5, cy:0.25, radius:0.75, fx:0.4, fy:0.3, "
                   "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255))";
    }
    {
        QConicalGradient g(QPointF(0.5, 0.5), 0);
        g.setSpread(QGradient::RepeatSpread); // never written for conical
        g.setStops(blackToWhite());
        QTest::newRow("conical has no spread")
                << QGradient(g)
                << "qconicalgradient(cx:0.5, cy:0.5, angle:0, "
                   "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255))";
    }
    {
        // Default six-digit formatting would turn these into 0.123457, 1e-07 and 1.23457e+06. The
        // expected text wants plain decimals with the digits kept.
        QLinearGradient g(0.123456789, 0.0000001, 1234567, -0.5);
        g.setSpread(QGradient::RepeatSpread);
        // Alpha has to appear as the integer 128, not as a fraction near 0.5, and a colour built
        // from HSV has to come out as its RGB channels: hue 240 at full saturation and value is 0,
        // 0, 255.
        g.setStops(QGradientStops() << QGradientStop(0.25, QColor(255, 0, 0, 128))
                                    << QGradientStop(0.3333333333, QColor::fromHsv(240, 255, 255, 0)));
        QTest::newRow("number format and integer alpha")
                << QGradient(g)
                << "qlineargradient(spread:repeat, x1:0.123456789, y1:0.0000001, x2:1234567, y2:-0.5, "
                   "stop:0.25 rgba(255, 0, 0, 128), stop:0.3333333333 rgba(0, 0, 255, 0))";
    }
    {
        // setStops() is not called here, so the written stops are the black to white pair that
        // QGradient::stops() supplies by default.
        QLinearGradient g(0, 0, 0, 1);
        QTest::newRow("no stops of its own")
                << QGradient(g)
                << "qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
                   "stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255))";
    }
    {
        // The mode is set but has no counterpart in the expected text. The row also shows that a
        // single stop is written alone, without added end stops.
        QRadialGradient g(QPointF(0.5, 0.5), 0.5, QPointF(0.5, 0.5));
        g.setCoordinateMode(QGradient::ObjectBoundingMode);
        g.setStops(QGradientStops() << QGradientStop(0.5, QColor(1, 2, 3, 4)));
        QTest::newRow("coordinate mode is not written")
                << QGradient(g)
                << "qradialgradient(spread:pad, cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, "
                   "stop:0.5 rgba(1, 2, 3, 4))";
    }
}

void tst_QtGradientUtils::styleSheetCode()
{
    QFETCH(QGradient, gradient);
    QFETCH(QString, expected);

    // Installed before the call, so the empty list checked at the end proves that supported
    // gradients are converted without a message.
    MessageCatcher catcher;
    QCOMPARE(QtGradientUtils::styleSheetCode(gradient), expected);
    QCOMPARE(catcher.messages(), QStringList());
}

void tst_QtGradientUtils::styleSheetCodeReadsBackThroughQt_data()
{
    QTest::addColumn<QGradient>("gradient");
    const auto linear = [](qreal x1, qreal y1, qreal x2, qreal y2, const QGradientStops &stops) {
        QLinearGradient g(x1, y1, x2, y2);
        g.setStops(stops);
        return QGradient(g);
    };
    // Style sheets also accept alpha as a fraction, which makes small integers delicate: 1 means
    // 1/255, nearly invisible, but read as 1.0 it would paint solid red and blue. The next row
    // puts 0 and 2 on either side of it.
    QTest::newRow("alpha 1") << linear(0, 0, 1, 0, {{0, QColor(255, 0, 0, 1)}, {1, QColor(0, 0, 255, 1)}});
    QTest::newRow("alpha 0 and 2")
        << linear(0, 0, 1, 0, {{0, QColor(255, 0, 0, 0)}, {1, QColor(0, 0, 255, 2)}});
    QTest::newRow("alpha 128 and 255")
        << linear(0, 0, 0, 1, {{0, QColor(255, 0, 0, 128)}, {1, QColor(0, 128, 255)}});
    // From here on, coordinates reach sizes where default formatting switches to an exponent. With
    // the end at 1e6 the 64 pixels stay practically red, and with the start at -2e6 they are
    // practically blue, so a gradient Qt failed to read stands out.
    QTest::newRow("end point at 1e6") << linear(0, 0, 1e6, 0, {{0, Qt::red}, {1, Qt::blue}});
    QTest::newRow("start at -2e6") << linear(-2e6, 0, 1, 0, {{0, Qt::red}, {1, Qt::blue}});
    QTest::newRow("tiny coordinates")
        << linear(0, 0, 0.0000001, 0.0000002, {{0, Qt::red}, {1, Qt::green}});
    QTest::newRow("negative and beyond 1")
        << linear(-0.5, 0.25, 1.5, 0.75, {{0, Qt::red}, {0.3, Qt::yellow}, {1, Qt::blue}});
    QRadialGradient radial(QPointF(0.5, 0.5), 0.5, QPointF(0.3, 0.4));
    radial.setStops({{0, QColor(255, 255, 255, 1)}, {1, Qt::black}});
    QTest::newRow("radial") << QGradient(radial);
    QRadialGradient huge(QPointF(0.5, 0.5), 3e6, QPointF(0.5, 0.5));
    huge.setStops({{0, Qt::green}, {1, Qt::black}});
    QTest::newRow("radial radius 3e6") << QGradient(huge);
    // 1000045 degrees is 2777 whole turns plus 325 degrees. Six significant digits would round it
    // by 5 degrees, so the text has to carry all seven.
    QConicalGradient conical(QPointF(0.5, 0.5), 1e6 + 45);
    conical.setStops({{0, Qt::red}, {0.5, Qt::green}, {1, Qt::blue}});
    QTest::newRow("conical angle past 1e6") << QGradient(conical);
}

// what Qt paints from the code is what the gradient itself paints
void tst_QtGradientUtils::styleSheetCodeReadsBackThroughQt()
{
    QFETCH(QGradient, gradient);
    const QSize size(64, 32);
    const QString code = QtGradientUtils::styleSheetCode(gradient);

    QWidget styled;
    styled.setAttribute(Qt::WA_StyledBackground);
    styled.setStyleSheet(QStringLiteral("QWidget { border: none; background: %1; }").arg(code));
    styled.resize(size);
    QImage painted(size, QImage::Format_ARGB32);
    // Both images start out white, so translucent gradients blend to comparable opaque pixels.
    painted.fill(Qt::white);
    // the style sheet's own painting only, not the palette fill under it as well
    styled.render(&painted, QPoint(), QRegion(), QWidget::DrawChildren);

    QGradient reference = gradient;
    // Style sheet coordinates are fractions of the widget's rectangle. The rows leave their
    // gradients in logical mode, where 0 to 1 would span a single pixel, so the copy is switched
    // to make 0 to 1 span the filled rectangle.
    reference.setCoordinateMode(QGradient::ObjectBoundingMode);
    QImage expected(size, QImage::Format_ARGB32);
    expected.fill(Qt::white);
    QPainter p(&expected);
    p.fillRect(expected.rect(), reference);
    p.end();

    // Samples each third pixel in both directions, 22 columns by 11 rows, so 242 comparisons per
    // gradient.
    for (int y = 0; y < size.height(); y += 3) {
        for (int x = 0; x < size.width(); x += 3) {
            // a wrongly read alpha or a dropped gradient is far off; edges differ a little
            QVERIFY2(near(painted.pixel(x, y), expected.pixelColor(x, y), 10),
                     qPrintable(QStringLiteral("%1 at %2,%3: %4, expected %5")
                                    .arg(code).arg(x).arg(y).arg(describe(painted.pixel(x, y)),
                                                                  describe(expected.pixel(x, y)))));
        }
    }
}

void tst_QtGradientUtils::unsupportedInputWarns_data()
{
    QTest::addColumn<QGradient>("gradient");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QStringList>("warnings");

    // QGradient() leaves its spread unset, so give it one
    QGradient none;
    none.setSpread(QGradient::PadSpread);
    // With no type there is neither a function name nor geometry, yet the spread and the default
    // stops are still written. Two messages are expected because the parameters and the name are
    // reported separately.
    QTest::newRow("gradient of no type")
            << none
            << "(spread:pad, stop:0 rgba(0, 0, 0, 255), stop:1 rgba(255, 255, 255, 255))"
            << QStringList{"QtGradientUtils::styleSheetParameters(): gradient type QGradient::NoGradient not supported!",
                           "QtGradientUtils::styleSheetFillName(): gradient type QGradient::NoGradient not supported!"};
    {
        QLinearGradient g(0, 0, 1, 1);
        // The valid spreads are 0 to 2, so 3 is the first value outside. The key stays in the text
        // with nothing after its colon.
        g.setSpread(static_cast<QGradient::Spread>(3));
        g.setStops(QGradientStops() << QGradientStop(0.5, QColor(10, 20, 30, 40)));
        QTest::newRow("spread out of range")
                << QGradient(g)
                << "qlineargradient(spread:, x1:0, y1:0, x2:1, y2:1, stop:0.5 rgba(10, 20, 30, 40))"
                << QStringList{"QtGradientUtils::styleSheetParameters(): gradient spread QGradient::Spread(3) not supported!"};
    }
}

void tst_QtGradientUtils::unsupportedInputWarns()
{
    QFETCH(QGradient, gradient);
    QFETCH(QString, expected);
    QFETCH(QStringList, warnings);

    MessageCatcher catcher;
    const QString code = QtGradientUtils::styleSheetCode(gradient);
    QCOMPARE(code, expected);
    // Both lists are sorted, so the order of the messages does not matter, but their number and
    // exact wording do.
    QStringList seen = catcher.messages();
    seen.sort();
    warnings.sort();
    QCOMPARE(seen, warnings);
}

void tst_QtGradientUtils::pixmapCheckerboardIsCentred_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("origin");

    // In these rows each origin coordinate equals (side % 20 + 20) / 2 in whole numbers: 64 gives
    // 24 / 2 = 12, and 57 gives 37 / 2 = 18.
    QTest::newRow("64 x 20") << QSize(64, 20) << QPoint(12, 10);
    QTest::newRow("40 x 40") << QSize(40, 40) << QPoint(10, 10);
    QTest::newRow("57 x 33") << QSize(57, 33) << QPoint(18, 16);
}

void tst_QtGradientUtils::pixmapCheckerboardIsCentred()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, origin);

    // Both stops are fully transparent, so inside the outline only the checkerboard remains
    // visible.
    QLinearGradient clear(0, 0, 1, 0);
    clear.setStops(QGradientStops() << QGradientStop(0, QColor(0, 0, 0, 0)) << QGradientStop(1, QColor(0, 0, 0, 0)));
    const QPixmap pm = QtGradientUtils::gradientPixmap(clear, size, true);
    QCOMPARE(pm.size(), size);
    const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);

    const QColor light(Qt::lightGray);
    const QColor dark(Qt::darkGray);
    // every inner pixel follows a 20 px checkerboard anchored at the origin
    // inside the outline (the scaled outline's far edges fall on the last but one pixels)
    for (int y = 1; y < size.height() - 2; ++y) {
        for (int x = 1; x < size.width() - 2; ++x) {
            // The remainder of a negative number is negative in C++, hence the added 40 and the
            // second remainder. With origin 12, x = 1 gives -11, then 29, then square 1, while x =
            // 12 gives square 0. Equal square numbers in both directions mean light, so the square
            // starting at the origin is light.
            const int cx = ((x - origin.x()) % 40 + 40) % 40 / 20;
            const int cy = ((y - origin.y()) % 40 + 40) % 40 / 20;
            const QColor expected = cx == cy ? light : dark;
            const QRgb actual = img.pixel(x, y);
            QVERIFY2(near(actual, expected, 0),
                     qPrintable(QStringLiteral("(%1, %2): %3").arg(x).arg(y).arg(describe(actual))));
        }
    }
}

void tst_QtGradientUtils::pixmapDrawsGradientAndOutline()
{
    QLinearGradient g(0, 0, 1, 0);
    g.setStops(QGradientStops() << QGradientStop(0, Qt::red) << QGradientStop(1, Qt::blue));
    const QSize size(101, 30);
    const QImage img = QtGradientUtils::gradientPixmap(g, size, false).toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    // The picture is saved before the checks, so it is there to look at even when one of them
    // fails.
    if (qEnvironmentVariableIsSet("STYLEDESK_TEST_ROOT"))
        img.save(qEnvironmentVariable("STYLEDESK_TEST_ROOT") + "/gradient-thumbnail.png");

    // stretched over the whole image: red at the left, blue at the right
    QVERIFY2(near(img.pixel(1, 15), QColor(255, 0, 0), 6), qPrintable(describe(img.pixel(1, 15))));
    // Column 98 is the last one the frame cannot touch. Its centre lies at 98.5 / 101, about
    // 0.975, which gives a blue near 249, so the tolerance of 6 is nearly used up. Column 50 sits
    // exactly at the middle of 101.
    QVERIFY2(near(img.pixel(98, 15), QColor(0, 0, 255), 6), qPrintable(describe(img.pixel(98, 15))));
    QVERIFY2(near(img.pixel(50, 15), QColor(128, 0, 128), 6), qPrintable(describe(img.pixel(50, 15))));

    // a closed one-pixel black frame: on the first row and column, and on one
    // of the last two (the 0.999999 scale pulls the far edges in by a pixel)
    const QColor black(Qt::black);
    auto blackAt = [&](int x, int y) { return near(img.pixel(x, y), black, 2); };
    // Stops before the last column, because the right edge may fall on column 99 and leave column
    // 100 without black. The loop over the rows leaves out the last row for the same reason.
    for (int x = 0; x < size.width() - 1; ++x) {
        QVERIFY2(blackAt(x, 0), qPrintable(QString::number(x)));
        QVERIFY2(blackAt(x, 28) || blackAt(x, 29), qPrintable(QString::number(x)));
    }
    for (int y = 0; y < size.height() - 1; ++y) {
        QVERIFY2(blackAt(0, y), qPrintable(QString::number(y)));
        QVERIFY2(blackAt(99, y) || blackAt(100, y), qPrintable(QString::number(y)));
    }
    // These points lie just inside the frame, so a thicker outline or a black fill fails here.
    QVERIFY(!blackAt(1, 1));
    QVERIFY(!blackAt(50, 1));
    QVERIFY(!blackAt(97, 27));
}

void tst_QtGradientUtils::pixmapWithoutCheckerboardKeepsTranslucency()
{
    // Both stops have the same colour, so the result does not depend on position and the sampled
    // points only need to avoid the frame.
    QRadialGradient g(QPointF(0.5, 0.5), 1.0);
    g.setStops(QGradientStops() << QGradientStop(0, QColor(255, 0, 0, 128))
                                << QGradientStop(1, QColor(255, 0, 0, 128)));
    const QImage img = QtGradientUtils::gradientPixmap(g, QSize(32, 32), false).toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    for (const QPoint &p : {QPoint(5, 5), QPoint(16, 16), QPoint(26, 10)})
        QVERIFY2(near(img.pixel(p), QColor(255, 0, 0, 128), 2), qPrintable(describe(img.pixel(p))));
}

void tst_QtGradientUtils::pixmapBlendsOverCheckerboard()
{
    QConicalGradient g(QPointF(0.5, 0.5), 0);
    g.setStops(QGradientStops() << QGradientStop(0, QColor(255, 0, 0, 128))
                                << QGradientStop(1, QColor(255, 0, 0, 128)));
    const QImage img = QtGradientUtils::gradientPixmap(g, QSize(64, 20), true).toImage()
                               .convertToFormat(QImage::Format_ARGB32);
    if (qEnvironmentVariableIsSet("STYLEDESK_TEST_ROOT"))
        img.save(qEnvironmentVariable("STYLEDESK_TEST_ROOT") + "/gradient-checkered.png");

    // half red over light grey (192) and dark grey (128), opaque
    auto over = [](int bg) { return QColor((255 * 128 + bg * 127) / 255, bg * 127 / 255, bg * 127 / 255); };
    // Over 192 the blend gives (32640 + 24384) / 255 = 223 for red and 95 for green and blue.
    QVERIFY2(near(img.pixel(12, 10), over(QColor(Qt::lightGray).red()), 3), qPrintable(describe(img.pixel(12, 10))));
    // Over 128 the same sum gives 191 for red and 63 for the other two.
    QVERIFY2(near(img.pixel(11, 10), over(QColor(Qt::darkGray).red()), 3), qPrintable(describe(img.pixel(11, 10))));
}

void tst_QtGradientUtils::pixmapOfEmptySizeIsNull()
{
    // Opening a painter on a null pixmap makes Qt print warnings, so the empty list checked last
    // shows that empty sizes are turned away before painting.
    MessageCatcher catcher;
    QLinearGradient g(0, 0, 1, 0);
    QVERIFY(QtGradientUtils::gradientPixmap(g, QSize(0, 10), true).isNull());
    QVERIFY(QtGradientUtils::gradientPixmap(g, QSize(-5, -5), false).isNull());
    QCOMPARE(catcher.messages(), QStringList());
}

// Supplies the application object that QWidget and QPixmap need. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_QtGradientUtils)
#include "tst_qtgradientutils.moc"
