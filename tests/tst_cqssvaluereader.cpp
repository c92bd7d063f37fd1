// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest>

#include "CQssValueReader.h"

// Checks how single property values turn into Qt types and back: a value text to a QColor, a font
// property onto an existing QFont, and a QFont's weight to CSS text. The three tests are
// independent tables and share no state.
class tst_CQssValueReader : public QObject
{
    Q_OBJECT

private slots:
    void firstColor_data();
    void firstColor();
    void applyFont_data();
    void applyFont();
    void cssWeight_data();
    void cssWeight();
};

// A default QColor in the second column means that no colour may be found in the value.
void tst_CQssValueReader::firstColor_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QColor>("color");

    QTest::newRow("hash") << "#0a0b0c" << QColor(10, 11, 12);
    // Short hashes double each digit, so f becomes ff, which is 255.
    QTest::newRow("short hash") << "#fff" << QColor(255, 255, 255);
    QTest::newRow("rgb") << "rgb(1, 2, 3)" << QColor(1, 2, 3);
    QTest::newRow("capital RGB is no colour to Qt") << "RGB(1,2,3)" << QColor();
    // Half of 255 is 127.5, and the fraction is cut off, not rounded up.
    QTest::newRow("rgb percentages") << "rgb(100%, 0%, 50%)" << QColor(255, 0, 127); // as Qt reads it
    QTest::newRow("rgba with a byte alpha") << "rgba(1, 2, 3, 128)" << QColor(1, 2, 3, 128);
    // An alpha with a fraction is a share of 255: 0.5 gives 127.5, cut to 127. The row above
    // passes 128 through as it stands.
    QTest::newRow("rgba with a fraction") << "rgba(1, 2, 3, 0.5)" << QColor(1, 2, 3, 127);
    QTest::newRow("hsv") << "hsv(120, 255, 255)" << QColor::fromHsv(120, 255, 255);
    QTest::newRow("name") << "red" << QColor(Qt::red);
    // The reader has to step over the width and the style word to reach the colour.
    QTest::newRow("after a width and a style") << "1px solid #123456" << QColor(0x12, 0x34, 0x56);
    QTest::newRow("no colour") << "2px solid" << QColor();
    QTest::newRow("too few numbers") << "rgb(1, 2)" << QColor();
    QTest::newRow("not a colour hash") << "#zz" << QColor();
    // The name red inside the url must not be taken for a colour.
    QTest::newRow("url is no colour") << "url(red.png)" << QColor();
}

void tst_CQssValueReader::firstColor()
{
    QFETCH(QString, value);
    QFETCH(QColor, color);
    const QColor read = CQssValueReader::firstColor(value);
    // Validity is compared first, because an invalid QColor still holds black channel values and
    // could pass for a real black.
    QCOMPARE(read.isValid(), color.isValid());
    // Comparing rgba() looks at the 8-bit channels only. QColor's own operator also compares the
    // colour model, so equal colours stored as HSV and as RGB would differ.
    if (color.isValid())
        QCOMPARE(read.rgba(), color.rgba());
}

// The expected columns describe the whole font after the call, which starts as Base at 9 points.
// Columns that a row's property does not touch therefore repeat those start values.
void tst_CQssValueReader::applyFont_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    // A value streamed into a row must have the type of its column, so the enumerator is turned
    // into an int once here.
    const int normal = QFont::Normal;
    QTest::newRow("family") << "font-family" << "DejaVu Serif" << true << "DejaVu Serif" << 9.0 << -1 << normal << false;
    // The quotes are removed and the families after the comma are ignored.
    QTest::newRow("quoted family, first of a list")
        << "font-family" << "\"Noto Sans\", Arial" << true << "Noto Sans" << 9.0 << -1 << normal << false;
    QTest::newRow("size in pt") << "font-size" << "14pt" << true << "Base" << 14.0 << -1 << normal << false;
    // A QFont holds its size either in points or in pixels and reports -1 for the other, so
    // setting 20px turns the point size into -1.
    QTest::newRow("size in px") << "font-size" << "20px" << true << "Base" << -1.0 << 20 << normal << false;
    // A refused value returns false and leaves the font as it was, here at 9 points.
    QTest::newRow("size without unit") << "font-size" << "20" << false << "Base" << 9.0 << -1 << normal << false;
    QTest::newRow("bold") << "font-weight" << "bold" << true << "Base" << 9.0 << -1 << int(QFont::Bold) << false;
    QTest::newRow("number weight") << "font-weight" << "200" << true << "Base" << 9.0 << -1 << int(QFont::ExtraLight)
                                   << false;
    QTest::newRow("weight Qt ignores") << "font-weight" << "Book" << false << "Base" << 9.0 << -1 << normal << false;
    QTest::newRow("italic") << "font-style" << "italic" << true << "Base" << 9.0 << -1 << normal << true;
    // The shorthand sets style, weight, size and family in one call, so four columns differ from
    // the start font.
    QTest::newRow("shorthand") << "font" << "italic bold 12pt \"Noto Sans\"" << true << "Noto Sans" << 12.0 << -1
                               << int(QFont::Bold) << true;
    QTest::newRow("other property") << "color" << "red" << false << "Base" << 9.0 << -1 << normal << false;
}

void tst_CQssValueReader::applyFont()
{
    QFETCH(QString, property);
    QFETCH(QString, value);
    QFETCH(bool, applied);
    QFETCH(QString, family);
    QFETCH(qreal, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    // This start font has to agree with the unchanged columns of the table.
    QFont font(QStringLiteral("Base"), 9);
    QCOMPARE(CQssValueReader::applyFont(property, value, &font), applied);
    // family() returns the name that was asked for, not the font found for it, so the named fonts
    // need not be installed.
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(font.weight(), weight);
    QCOMPARE(font.italic(), italic);
}

// The opposite direction to the weight rows above. Normal and bold are written as keywords, the
// other weights as their CSS number.
void tst_CQssValueReader::cssWeight_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<QString>("css");
    QTest::newRow("thin") << int(QFont::Thin) << "100";
    QTest::newRow("extra light") << int(QFont::ExtraLight) << "200";
    QTest::newRow("light") << int(QFont::Light) << "300";
    QTest::newRow("normal") << int(QFont::Normal) << "normal";
    QTest::newRow("medium") << int(QFont::Medium) << "500";
    QTest::newRow("demi bold") << int(QFont::DemiBold) << "600";
    QTest::newRow("bold") << int(QFont::Bold) << "bold";
    QTest::newRow("extra bold") << int(QFont::ExtraBold) << "800";
    QTest::newRow("black") << int(QFont::Black) << "900";
}

// The weight travels through the table as an int and is cast back to the enum for setWeight().
void tst_CQssValueReader::cssWeight()
{
    QFETCH(int, weight);
    QFETCH(QString, css);
    QFont font;
    font.setWeight(QFont::Weight(weight));
    QCOMPARE(CQssValueReader::cssWeight(font), css);
}

// QFont needs a running GUI application, which this macro sets up before the tests.
QTEST_MAIN(tst_CQssValueReader)
#include "tst_cqssvaluereader.moc"
