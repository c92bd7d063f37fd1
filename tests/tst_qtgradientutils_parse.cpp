// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientutils.h"

#include "CQssTokenizer.h"
#include "qcssoracle.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>
#include <QWidget>
#include <QtTest>

namespace {

// every gradient function of a text, found by the tokenizer, so none in a comment
QStringList gradientFunctions(const QString& text)
{
    QStringList out;
    const QVector<CQssToken> tokens = CQssTokenizer::tokenize(text);
    // Stops one short of the end because a function name is recognised together with the token
    // after it.
    for (int i = 0; i + 1 < tokens.size(); ++i) {
        const CQssToken& t = tokens.at(i);
        if (t.type != CQssToken::Ident || tokens.at(i + 1).type != CQssToken::LeftParen)
            continue;
        // Only the comparison is in lower case. The text collected further down is cut from the
        // original, so its capitals survive and reach the parser.
        const QString name = text.mid(t.start, t.length).toLower();
        if (name != QLatin1String("qlineargradient") && name != QLatin1String("qradialgradient")
            && name != QLatin1String("qconicalgradient"))
            continue;
        // The count starts at the function's own parenthesis and returns to zero at its partner.
        // For qlineargradient(stop:0 rgba(1,2,3,4)) it runs 1, 2, 1, 0, so the bracket of the
        // colour does not end the function. A function that is never closed adds nothing.
        int depth = 0;
        for (int k = i + 1; k < tokens.size(); ++k) {
            if (tokens.at(k).type == CQssToken::LeftParen)
                ++depth;
            else if (tokens.at(k).type == CQssToken::RightParen && --depth == 0) {
                // Takes the source from the name up to and including the closing parenthesis, with
                // comments and line breaks in between left as written.
                out << text.mid(t.start, tokens.at(k).end() - t.start);
                break;
            }
        }
    }
    return out;
}

QStringList corpusGradients()
{
    QStringList all;
    const QDir dir(QStringLiteral(STYLEDESK_CORPUS_DIR "/qss"));
    // A missing folder or a file that cannot be opened adds nothing and raises no error here; the
    // minimum count in rendersAsQt_data() is what notices an empty corpus.
    for (const QString& name : dir.entryList({ QStringLiteral("*.qss") }, QDir::Files)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            all += gradientFunctions(QString::fromUtf8(file.readAll()));
    }
    // Only identical texts are merged. Two spellings of the same gradient, differing in spacing or
    // case, both stay as separate rows.
    all.removeDuplicates();
    return all;
}

// What Qt paints for "background: <function>" on a plain widget. It sits on
// an opaque white parent: a top-level window would paint a translucent
// background twice, once as its window fill and once as the style's.
QImage qtRendering(const QString& function, const QSize& size)
{
    // The parent lives on the stack and owns the child created below, so both are gone when the
    // function returns. Neither is ever shown, as grab() renders the parent with its child without
    // that.
    QWidget parent;
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::white);
    parent.setPalette(palette);
    parent.setAutoFillBackground(true);
    parent.resize(size);
    QWidget* w = new QWidget(&parent);
    // Asks the style to paint the style sheet's background on this plain widget.
    w->setAttribute(Qt::WA_StyledBackground);
    w->setStyleSheet(QStringLiteral("background: ") + function + QLatin1Char(';'));
    w->resize(size);
    // On a display with a scale factor the grabbed image can have more pixels than the requested
    // size, which is why the caller compares sizes before pixels.
    return parent.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// the parsed gradient painted over the same white
QImage ourRendering(const QGradient& gradient, const QSize& size)
{
    // Expects a gradient in StretchToDeviceMode, as the parser returns it. There 0 to 1 spans the
    // whole image, which has the size of the widget in qtRendering(), so both pictures use the
    // same geometry.
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(QRect(QPoint(0, 0), size), gradient);
    p.end();
    return image;
}

// Walks the area of the first image, so the second must be at least as large. A pixel counts once
// however many of its channels are off, and a difference equal to the tolerance still passes.
int differingPixels(const QImage& a, const QImage& b, int tolerance, QString* first)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > tolerance || qAbs(qGreen(p) - qGreen(q)) > tolerance
                || qAbs(qBlue(p) - qBlue(q)) > tolerance || qAbs(qAlpha(p) - qAlpha(q)) > tolerance) {
                // Only the first difference in reading order is described, and a null pointer
                // turns the description off.
                if (!count && first)
                    *first = QStringLiteral("(%1, %2): Qt #%3, parsed #%4").arg(x).arg(y)
                                 .arg(p, 8, 16, QLatin1Char('0')).arg(q, 8, 16, QLatin1Char('0'));
                ++count;
            }
        }
    }
    return count;
}

QString describe(const QGradient& g)
{
    QString out = QStringLiteral("type %1 spread %2 mode %3").arg(g.type()).arg(g.spread()).arg(g.coordinateMode());
    switch (g.type()) {
    case QGradient::LinearGradient: {
        // The cast works on a gradient held as a plain QGradient because the subclasses add no
        // data of their own; type() tells which accessors are meaningful.
        const auto* l = static_cast<const QLinearGradient*>(&g);
        out += QStringLiteral(" (%1,%2)-(%3,%4)").arg(l->start().x()).arg(l->start().y())
                   .arg(l->finalStop().x()).arg(l->finalStop().y());
        break;
    }
    case QGradient::RadialGradient: {
        const auto* r = static_cast<const QRadialGradient*>(&g);
        out += QStringLiteral(" c(%1,%2) r%3 f(%4,%5)").arg(r->center().x()).arg(r->center().y())
                   .arg(r->radius()).arg(r->focalPoint().x()).arg(r->focalPoint().y());
        break;
    }
    case QGradient::ConicalGradient: {
        const auto* c = static_cast<const QConicalGradient*>(&g);
        out += QStringLiteral(" c(%1,%2) a%3").arg(c->center().x()).arg(c->center().y()).arg(c->angle());
        break;
    }
    default:
        break;
    }
    // Colours are printed as eight hex digits with alpha first, so opaque red reads ffff0000.
    for (const QGradientStop& s : g.stops())
        out += QStringLiteral(" %1:%2").arg(s.first).arg(s.second.rgba(), 8, 16, QLatin1Char('0'));
    return out;
}

// The margin is absolute up to 1 and grows with the first argument beyond it: 0.00001 for
// coordinates within one unit, but 0.003 for an angle of 300 degrees.
bool near(qreal a, qreal b)
{
    // six significant digits printed
    return qAbs(a - b) <= 1e-5 * qMax<qreal>(1, qAbs(a));
}

bool samePoint(const QPointF& a, const QPointF& b)
{
    return near(a.x(), b.x()) && near(a.y(), b.y());
}

// type, spread, geometry and stops, within the printed digits
bool equivalent(const QGradient& a, const QGradient& b, QString* why)
{
    *why = describe(a) + QLatin1String("\n   vs ") + describe(b);
    // The types are compared first because the casts below read both gradients as the type of the
    // first. The description is already filled in by then, so the early returns leave the caller
    // something to print.
    if (a.type() != b.type())
        return false;
    // A conical gradient's text carries no spread, so a difference there cannot survive a round
    // trip and is not counted.
    if (a.type() != QGradient::ConicalGradient && a.spread() != b.spread())
        return false;
    switch (a.type()) {
    case QGradient::LinearGradient: {
        const auto* p = static_cast<const QLinearGradient*>(&a);
        const auto* q = static_cast<const QLinearGradient*>(&b);
        if (!samePoint(p->start(), q->start()) || !samePoint(p->finalStop(), q->finalStop()))
            return false;
        break;
    }
    case QGradient::RadialGradient: {
        const auto* p = static_cast<const QRadialGradient*>(&a);
        const auto* q = static_cast<const QRadialGradient*>(&b);
        if (!samePoint(p->center(), q->center()) || !near(p->radius(), q->radius())
            || !samePoint(p->focalPoint(), q->focalPoint()))
            return false;
        break;
    }
    case QGradient::ConicalGradient: {
        const auto* p = static_cast<const QConicalGradient*>(&a);
        const auto* q = static_cast<const QConicalGradient*>(&b);
        if (!samePoint(p->center(), q->center()) || !near(p->angle(), q->angle()))
            return false;
        break;
    }
    // Two gradients without a type do not count as equal, so a failed parse cannot pass as a
    // match.
    default:
        return false;
    }
    // stops() fills in black and white when none were set, so a gradient without stops equals one
    // that had this default pair written out and read back.
    const QGradientStops sa = a.stops();
    const QGradientStops sb = b.stops();
    if (sa.size() != sb.size())
        return false;
    // Positions may differ by the printed digits, but colours must match exactly, alpha included,
    // since they are written as whole numbers.
    for (int i = 0; i < sa.size(); ++i) {
        if (!near(sa.at(i).first, sb.at(i).first) || sa.at(i).second.rgba() != sb.at(i).second.rgba())
            return false;
    }
    return true;
}

// Odd spellings Qt takes; each must render as Qt renders it.
const char* const oddSpellings[][2] = {
    { "keys in another order", "qlineargradient(stop:1 blue, y2:1, x2:0.7, stop:0 red, y1:0.2, x1:0.1)" },
    { "name in capitals", "QLinearGradient(x1:0, y1:0, x2:1, y2:1, STOP:0 red, Stop:1 blue)" },
    { "spread key in capitals", "qlineargradient(SPREAD:reflect, x1:0, y1:0, x2:0.3, y2:0, stop:0 red, stop:1 blue)" },
    { "spread value in capitals pads", "qlineargradient(spread:REFLECT, x1:0, y1:0, x2:0.3, y2:0, stop:0 red, stop:1 blue)" },
    { "geometry keys in capitals are ignored", "qlineargradient(X1:0.5, Y1:0, X2:1, Y2:1, stop:0 red, stop:1 blue)" },
    { "no commas at all", "qlineargradient(spread:repeat x1:0 y1:0 x2:0.25 y2:0.25 stop:0 red stop:1 blue)" },
    { "no comma between stops", "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgba(255,0,0,0.5)stop:1 blue)" },
    { "comments everywhere", "qlineargradient(/*a*/x1/*b*/:/*c*/0, y1:0, x2:1, y2:1, stop:/*d*/0/*e*/red, stop:1 blue/*f*/)" },
    { "white space everywhere", "qlineargradient(\n  x1 : 0 ,\ty1 : 0 , x2 : 1 , y2 : 1 ,\n  stop : 0 red , stop : 1 blue\n)" },
    { "signs and bare fractions", "qlineargradient(x1:-0.5, y1:.5, x2:+1, y2:1, stop:+0 red, stop:.75 blue)" },
    { "exponent", "qlineargradient(x1:0, y1:0, x2:1e-01, y2:0, stop:0 red, stop:1 blue)" },
    { "trailing comma", "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 red, stop:1 blue,)" },
    { "unknown key", "qlineargradient(x1:0, y1:0, x2:1, y2:1, foo:3, stop:0 red, stop:1 blue)" },
    { "repeated key, last wins", "qlineargradient(x1:0.9, x1:0.2, y1:0, x2:1, y2:1, stop:0 red, stop:1 blue)" },
    { "stops out of order", "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:1 red, stop:0 blue, stop:0.5 lime)" },
    { "equal stop positions, last wins", "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0.5 red, stop:0.5 blue)" },
    { "no stops", "qlineargradient(x1:0, y1:0, x2:1, y2:1)" },
    { "one stop", "qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0.3 #2c6ed5)" },
    { "missing geometry is zero", "qlineargradient(x2:1, stop:0 red, stop:1 blue)" },
    { "every colour notation", "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #f00, stop:0.1 #80ff0000, stop:0.2 #00ff00,"
      " stop:0.3 rgb(1,2,3), stop:0.4 rgba(255,0,255,0.3), stop:0.5 rgba(0,255,255,100), stop:0.6 hsv(120,255,255),"
      " stop:0.7 hsva(240,255,255,128), stop:0.8 hsl(60,255,128), stop:0.85 hsla(300,255,128,0.5),"
      " stop:0.9 DarkSlateGray, stop:0.95 transparent, stop:1 \"orange\")" },
    { "percentages in a colour", "qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 rgb(50%,0%,100%), stop:1 rgba(0,0,0,50%))" },
    { "radial, focal point outside", "qradialgradient(cx:0.5, cy:0.5, radius:0.3, fx:0.95, fy:0.9, stop:0 red, stop:1 blue)" },
    { "radial, repeat", "qradialgradient(spread:repeat, cx:0.5, cy:0.5, radius:0.2, fx:0.4, fy:0.5, stop:0 red, stop:1 blue)" },
    { "radial, reflect", "qradialgradient(spread:reflect, cx:0.3, cy:0.6, radius:0.25, fx:0.3, fy:0.6, stop:0 yellow, stop:1 navy)" },
    { "conical", "qconicalgradient(cx:0.5, cy:0.5, angle:30, stop:0 red, stop:0.5 lime, stop:1 blue)" },
    { "conical with a spread", "qconicalgradient(spread:reflect, cx:0.4, cy:0.6, angle:-45, stop:0 red, stop:1 blue)" },
    { "translucent over the window", "qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 rgba(0,0,0,0), stop:1 rgba(0,0,255,200))" },
};

} // namespace

// Checks the parser from three sides: against the text styleSheetCode() writes, against the pixels
// Qt paints for the same function, and against the gradient Qt's own parser builds. Another test
// covers the input that must be refused. The corpus and the odd spellings feed both comparisons
// with Qt.
class tst_QtGradientUtilsParse : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void rendersAsQt_data();
    void rendersAsQt();
    void readsAsQtParser_data();
    void readsAsQtParser();
    void rejects_data();
    void rejects();
    void stretchToDeviceMode();
};

void tst_QtGradientUtilsParse::roundTrip_data()
{
    // The type is an index that roundTrip() branches on, while the spread is cast straight to
    // QGradient::Spread, so 0, 1 and 2 must go on meaning pad, reflect and repeat.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("stopCount");
    const char* const types[] = { "linear", "radial", "conical" };
    const char* const spreads[] = { "pad", "reflect", "repeat" };
    // Linear and radial come with three spreads each and conical with one, which makes 7
    // combinations by 5 stop counts, or 35 rows.
    for (int type = 0; type < 3; ++type) {
        for (int spread = 0; spread < 3; ++spread) {
            if (type == 2 && spread)
                continue; // a conical gradient has no spread in the text
            for (int stopCount : { 0, 1, 2, 5, 12 })
                QTest::addRow("%s %s %d stops", types[type], spreads[spread], stopCount)
                    << type << spread << stopCount;
        }
    }
}

void tst_QtGradientUtilsParse::roundTrip()
{
    QFETCH(int, type);
    QFETCH(int, spread);
    QFETCH(int, stopCount);

    // The seed depends only on the row, so a failing gradient comes back on the next run.
    QRandomGenerator rng(quint32(20261226 + type * 100 + spread * 10 + stopCount));
    // coordinates of every size the editor can produce, awkward digits included
    auto coordinate = [&rng] {
        // One of four kinds is drawn each time: a fraction from 0 up to 1, a value from -2 up to
        // 2, an exact tenth from 0 to 1, or a value below 0.001 that has leading zeros after the
        // point.
        switch (rng.bounded(4)) {
        case 0: return rng.generateDouble();
        case 1: return rng.generateDouble() * 4 - 2;
        case 2: return qreal(rng.bounded(11)) / 10;
        default: return rng.generateDouble() / 1000;
        }
    };
    for (int round = 0; round < 200; ++round) {
        QGradient g;
        if (type == 0) {
            g = QLinearGradient(coordinate(), coordinate(), coordinate(), coordinate());
        } else if (type == 1) {
            // Stays at 0.01 or above, so the circle never shrinks to a point.
            const qreal radius = 0.01 + rng.generateDouble();
            const QPointF centre(coordinate(), coordinate());
            // a focal point inside the circle: Qt pulls one outside it in
            const qreal angle = rng.generateDouble() * 6.283;
            // The factor 0.99 keeps the focal point off the circle's edge. Were it moved, the
            // values written would differ from those drawn here.
            const qreal distance = rng.generateDouble() * 0.99 * radius;
            g = QRadialGradient(centre, radius, centre + QPointF(distance * qCos(angle), distance * qSin(angle)));
        } else {
            g = QConicalGradient(coordinate(), coordinate(), rng.generateDouble() * 720 - 360);
        }
        g.setSpread(QGradient::Spread(spread));
        g.setCoordinateMode(QGradient::StretchToDeviceMode);
        QGradientStops stops;
        for (int i = 0; i < stopCount; ++i) {
            // The first stop sits at 0 and the last at 1, with the rest anywhere between. A lone
            // stop is both first and last, and the order of the tests puts it at 0. The positions
            // may be drawn out of order, as setStops() sorts them.
            const qreal position = i == 0 ? 0 : i == stopCount - 1 ? 1 : rng.generateDouble();
            stops << QGradientStop(position, QColor(int(rng.bounded(256)), int(rng.bounded(256)),
                                                    int(rng.bounded(256)), int(rng.bounded(256))));
        }
        g.setStops(stops);

        const QString code = QtGradientUtils::styleSheetCode(g);
        bool ok = false;
        const QGradient back = QtGradientUtils::gradientFromStyleSheetCode(code, &ok);
        QVERIFY2(ok, qPrintable(code));
        // Checked on its own because equivalent() does not compare the coordinate mode.
        QCOMPARE(back.coordinateMode(), QGradient::StretchToDeviceMode);
        QString why;
        QVERIFY2(equivalent(g, back, &why), qPrintable(code + QLatin1Char('\n') + why));
    }
}

void tst_QtGradientUtilsParse::rendersAsQt_data()
{
    QTest::addColumn<QString>("function");
    const QStringList corpus = corpusGradients();
    // Without this limit, a wrong corpus path would quietly leave only the odd spellings to run.
    QVERIFY(corpus.size() >= 20);
    for (int i = 0; i < corpus.size(); ++i)
        QTest::addRow("corpus %d", i) << corpus.at(i);
    for (const auto& row : oddSpellings)
        QTest::newRow(row[0]) << QString::fromLatin1(row[1]);
}

void tst_QtGradientUtilsParse::rendersAsQt()
{
    QFETCH(QString, function);
    bool ok = false;
    const QGradient g = QtGradientUtils::gradientFromStyleSheetCode(function, &ok);
    QVERIFY2(ok, qPrintable(function));

    const QSize size(64, 64);
    const QImage qt = qtRendering(function, size);
    const QImage ours = ourRendering(g, size);
    // Has to come before the pixel comparison, which reads the parsed picture at the coordinates
    // of Qt's.
    QCOMPARE(qt.size(), size);
    QString first;
    // rounding may differ by a step, and a pixel or two where a focal point
    // sits on the circle's edge; anything more is a misreading
    const int bad = differingPixels(qt, ours, 2, &first);
    // Saved for even one differing pixel, and before the verdict, because a failing QVERIFY2
    // leaves the function at once.
    if (bad) {
        const QString base = QDir::temp().filePath(QStringLiteral("rendersAsQt-%1").arg(qHash(function)));
        qt.save(base + QLatin1String("-qt.png"));
        ours.save(base + QLatin1String("-parsed.png"));
    }
    // Four pixels out of the 4096 in a 64 by 64 picture may be off by more than 2 in some channel.
    QVERIFY2(bad <= 4, qPrintable(QStringLiteral("%1 pixels differ, first %2\n%3\n%4")
                                      .arg(bad).arg(first, function, describe(g))));
}

void tst_QtGradientUtilsParse::readsAsQtParser_data()
{
    // Uses the same table, so a new corpus file or odd spelling is covered by both tests.
    rendersAsQt_data();
}

// the same gradient that Qt's parser builds: geometry and stops, not just pixels
void tst_QtGradientUtilsParse::readsAsQtParser()
{
#ifndef STYLEDESK_HAVE_QCSS_ORACLE
    // The rows are reported as skipped, not passed; rendersAsQt() still compares their pixels.
    QSKIP("Qt's private style sheet parser is not available in this build");
#else
    QFETCH(QString, function);
    // Qt's parser is given a whole style sheet here, so the function is wrapped in a rule with a
    // single declaration, which is the one read back below.
    QCss::Parser parser(QStringLiteral("* { background: ") + function + QStringLiteral(" }"));
    QCss::StyleSheet sheet;
    QVERIFY(parser.parse(&sheet));
    const QBrush brush = sheet.styleRules.first().declarations.first().brushValue(QPalette());
    // The pointer is null when the brush holds no gradient, and it is dereferenced further down.
    QVERIFY(brush.gradient());
    // No success flag is needed: a refused text gives a gradient of no type, which equivalent()
    // never accepts.
    const QGradient ours = QtGradientUtils::gradientFromStyleSheetCode(function);
    QString why;
    QVERIFY2(equivalent(*brush.gradient(), ours, &why), qPrintable(function + QLatin1Char('\n') + why));
#endif
}

void tst_QtGradientUtilsParse::rejects_data()
{
    QTest::addColumn<QString>("code");
    // Includes the closing parenthesis, so the rows that append it are complete apart from the one
    // defect they are named after.
    const QString stops = QStringLiteral("stop:0 red, stop:1 blue)");
    QTest::newRow("empty") << QString();
    QTest::newRow("space before the parenthesis") << "qlineargradient (x1:0, " + stops;
    QTest::newRow("not a gradient") << "rgba(1, 2, 3, 4)";
    QTest::newRow("qgradient, which Qt names but never builds") << "qgradient(x1:0, " + stops;
    QTest::newRow("unclosed") << QStringLiteral("qlineargradient(x1:0, stop:0 red, stop:1 blue");
    QTest::newRow("text after the function") << "qlineargradient(x1:0, " + stops + " red";
    // A single trailing comma is among the accepted odd spellings; two commas in a row are not.
    QTest::newRow("two commas") << "qlineargradient(x1:0,, " + stops;
    QTest::newRow("key without a colon") << "qlineargradient(x1 0, " + stops;
    QTest::newRow("key without a value") << "qlineargradient(x1:, " + stops;
    QTest::newRow("stop without a colour") << QStringLiteral("qlineargradient(x1:0, stop:0.2, stop:1 blue)");
    QTest::newRow("stop with an unknown colour") << QStringLiteral("qlineargradient(stop:0 nosuch, stop:1 blue)");
    QTest::newRow("stop with a bad rgba") << QStringLiteral("qlineargradient(stop:0 rgba(1,2), stop:1 blue)");
    QTest::newRow("stop with a palette role") << QStringLiteral("qlineargradient(stop:0 palette(base), stop:1 blue)");
    QTest::newRow("stop as a percentage") << QStringLiteral("qlineargradient(stop:50% red, stop:1 blue)");
    // A QGradient takes stop positions from 0 to 1 only, so 1.5 has no place in it.
    QTest::newRow("stop past the end") << QStringLiteral("qlineargradient(stop:1.5 red, stop:1 blue)");
    QTest::newRow("coordinate with a unit") << "qlineargradient(x1:0.5px, " + stops;
    QTest::newRow("coordinate as a name") << "qlineargradient(x1:left, " + stops;
    QTest::newRow("spread as a number") << "qlineargradient(spread:1, " + stops;
    // Qt would move the focal point to the other side on every reading
    QTest::newRow("negative radius") << "qradialgradient(cx:0.5, cy:0.5, radius:-0.5, fx:0.9, fy:0.9, " + stops;
    // The comment never ends, so it swallows the rest of the text, closing parenthesis included.
    QTest::newRow("unterminated comment") << "qlineargradient(/* x1:0, " + stops;
    QTest::newRow("unterminated string") << QStringLiteral("qlineargradient(stop:0 \"red, stop:1 blue)");
    QTest::newRow("stray brace") << "qlineargradient(x1:0; " + stops;
}

void tst_QtGradientUtilsParse::rejects()
{
    QFETCH(QString, code);
    // Starts as true, so a parser that fails without writing to the flag is caught too.
    bool ok = true;
    const QGradient g = QtGradientUtils::gradientFromStyleSheetCode(code, &ok);
    QVERIFY(!ok);
    QCOMPARE(g.type(), QGradient::NoGradient);
    // and without the flag, no crash and the same answer
    QCOMPARE(QtGradientUtils::gradientFromStyleSheetCode(code).type(), QGradient::NoGradient);
}

void tst_QtGradientUtilsParse::stretchToDeviceMode()
{
    // Goes through the odd spellings, among them one without stops and one with an unknown key,
    // because ourRendering() relies on this mode to stretch the gradient over the picture.
    for (const auto& row : oddSpellings) {
        const QGradient g = QtGradientUtils::gradientFromStyleSheetCode(QString::fromLatin1(row[1]));
        QCOMPARE(g.coordinateMode(), QGradient::StretchToDeviceMode);
    }
}

// Creates the application object before the tests run, without which qtRendering() could not
// construct its widgets.
QTEST_MAIN(tst_QtGradientUtilsParse)
#include "tst_qtgradientutils_parse.moc"
