// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CQssColor.h"

#include "qcssoracle.h"

#include <QRandomGenerator>
#include <QtTest>

// Checks both directions of CQssColor: colour text is parsed into a notation and a QColor, and a
// QColor is formatted back in the notation of an earlier text. The tests are table driven: a slot
// ending in _data fills rows, and the slot of the same name without that ending runs once for each
// row. Parsed colours pass through describe(), so that expected and actual values are compared as
// plain text. Where STYLEDESK_HAVE_QCSS_ORACLE is defined, QCss::Parser supplies expected values
// as well, so the class is held to what Qt itself reads.
Q_DECLARE_METATYPE(CQssColor::Notation)

namespace {

// The texts Qt reads one way or another; each is checked against Qt's own
// parser where the build has it.
const char* const spellings[] = {
    "#f00", "#F0A", "#ff0000", "#80ff0000", "#FF0000", "#fffff0000", "#8f00", "#fff0", "#12345g",
    "red", "RED", "Red", "transparent", "darkslategray", "nosuchcolour",
    "rgb(255,0,0)", "rgb( 255 , 0 , 0 )", "rgb(/* c */255,0,0)", "RGB(255,0,0)", "Rgb(1,2,3)",
    "rgba(255,0,0,0.5)", "rgba(255,0,0,128)", "rgba(255,0,0,1)", "rgba(255,0,0,0)",
    "rgba(255,0,0,1.5)", "rgba(255,0,0,1.4)", "rgba(255,0,0,.25)", "rgba(255,0,0,50%)",
    "rgb(127.6,0,0)", "rgb(127.4,0,0)", "rgb(50%,0%,100%)", "rgb(255 0 0)", "rgb(255/0/0)",
    "rgb(255,0,0,128)", "rgba(255,0,0)", "rgb(255,0,0,)", "rgb(300,0,0)", "rgb(-1,0,0)",
    "rgb(-0.4,0,0)", "rgb(1px,0,0)", "rgb(1,2)", "rgb(1,,2,3)", "rgb (1,2,3)",
    "hsv(120,255,255)", "hsva(120,255,255,128)", "hsva(120,255,255,0.5)", "hsv(360,255,255)",
    "hsv(-1,0,128)", "hsl(120,255,128)", "hsla(120,255,128,0.5)", "hsl(400,0,0)",
};

// Invalid needs a word of its own, because a default QColor reports 0,0,0 with alpha 255 and would
// otherwise look like opaque black. The accessors convert from HSV or HSL, so colours built in
// different models still compare by their rgb values. Alpha is the 8-bit integer here, not a style
// sheet fraction.
QString describe(const QColor& c)
{
    return c.isValid() ? QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha())
                       : QStringLiteral("invalid");
}

} // namespace

class tst_CQssColor : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void agreesWithQtParser_data();
    void agreesWithQtParser();
    void format_data();
    void format();
    void formatReadsBack_data();
    void formatReadsBack();
    void alphaTextReadsBack();
    void colorProperties();
};

void tst_CQssColor::parse_data()
{
    QTest::addColumn<QString>("text");
    // A column of this type relies on the metatype declaration at the top, at least with Qt 5.
    QTest::addColumn<CQssColor::Notation>("notation");
    QTest::addColumn<QString>("color");
    QTest::addColumn<bool>("hasAlpha");

    QTest::newRow("#rgb") << "#f00" << CQssColor::Hex << "rgba(255,0,0,255)" << false;
    QTest::newRow("#rrggbb in capitals") << "#2C6ED5" << CQssColor::Hex << "rgba(44,110,213,255)" << false;
    // Alpha comes first in the eight digit form: 80 is 128, then 2c, 6e and d5 give 44, 110 and
    // 213.
    QTest::newRow("#aarrggbb") << "#802c6ed5" << CQssColor::Hex << "rgba(44,110,213,128)" << true;
    QTest::newRow("#argb is not Qt's") << "#8f00" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("name, any case") << "DarkSlateGray" << CQssColor::Name << "rgba(47,79,79,255)" << false;
    // hasAlpha is about how the text is written, not about the colour: this name yields alpha 0,
    // yet it carries no alpha component.
    QTest::newRow("transparent") << "transparent" << CQssColor::Name << "rgba(0,0,0,0)" << false;
    QTest::newRow("unknown name") << "solid" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("rgb") << "rgb(1, 2, 3)" << CQssColor::Rgb << "rgba(1,2,3,255)" << false;
    QTest::newRow("rgb with comments and space") << " rgb( /*r*/ 1 ,2,\n3 ) " << CQssColor::Rgb << "rgba(1,2,3,255)" << false;
    QTest::newRow("rgba with integer alpha") << "rgba(1,2,3,128)" << CQssColor::Rgba << "rgba(1,2,3,128)" << true;
    // A fraction is scaled by 255 and cut off, not rounded: 0.5 * 255 is 127.5 and gives 127.
    QTest::newRow("rgba with fractional alpha") << "rgba(1,2,3,0.5)" << CQssColor::Rgba << "rgba(1,2,3,127)" << true;
    QTest::newRow("alpha 1 is opaque") << "rgba(1,2,3,1)" << CQssColor::Rgba << "rgba(1,2,3,255)" << true;
    // Above 1 the number counts steps of 255 and is rounded, so 1.5 is almost transparent while 1
    // in the row before is fully opaque.
    QTest::newRow("alpha 1.5 rounds to 2 of 255") << "rgba(1,2,3,1.5)" << CQssColor::Rgba << "rgba(1,2,3,2)" << true;
    // Percentages are cut off like fractional alpha, 127.5 to 127, whereas the plain number 127.6
    // in the next row is rounded up to 128.
    QTest::newRow("percentages") << "rgb(50%, 0%, 100%)" << CQssColor::Rgb << "rgba(127,0,255,255)" << false;
    QTest::newRow("rounded components") << "rgb(127.6, 0, 0)" << CQssColor::Rgb << "rgba(128,0,0,255)" << false;
    QTest::newRow("hsv") << "hsv(120, 255, 255)" << CQssColor::Hsv << "rgba(0,255,0,255)" << false;
    QTest::newRow("hsva") << "hsva(240, 255, 255, 0.5)" << CQssColor::Hsva << "rgba(0,0,255,127)" << true;
    // Lightness 128 lies just above the middle of 0 to 255, so green and blue come out as 2 * 128
    // - 255 = 1 instead of 0.
    QTest::newRow("hsl") << "hsl(0, 255, 128)" << CQssColor::Hsl << "rgba(255,1,1,255)" << false;
    QTest::newRow("hsla") << "hsla(0, 0, 255, 64)" << CQssColor::Hsla << "rgba(255,255,255,64)" << true;
    // Only colour names ignore case; a function name in capitals makes the whole text invalid.
    QTest::newRow("function names are lower case") << "RGB(1,2,3)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("space before the parenthesis") << "rgb (1,2,3)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("out of range") << "rgb(256,0,0)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("a unit") << "rgb(1px,0,0)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("two values") << "rgb(1,2)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("unclosed") << "rgb(1,2,3" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("text after the value") << "#fff red" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("unterminated comment") << "red /* x" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("a string is no colour here") << "\"red\"" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("palette role") << "palette(highlight)" << CQssColor::Invalid << "invalid" << false;
    QTest::newRow("empty") << "" << CQssColor::Invalid << "invalid" << false;
}

void tst_CQssColor::parse()
{
    QFETCH(QString, text);
    QFETCH(CQssColor::Notation, notation);
    QFETCH(QString, color);
    QFETCH(bool, hasAlpha);

    const CQssColor c = CQssColor::parse(text);
    QCOMPARE(c.notation(), notation);
    // Keeps the two ways of asking in step: a colour is valid exactly when its notation is not
    // Invalid.
    QCOMPARE(c.isValid(), notation != CQssColor::Invalid);
    QCOMPARE(describe(c.color()), color);
    QCOMPARE(c.hasAlpha(), hasAlpha);
}

void tst_CQssColor::agreesWithQtParser_data()
{
    QTest::addColumn<QString>("text");
    // The text doubles as the row's tag, so a failing row names the spelling that caused it.
    for (const char* s : spellings)
        QTest::newRow(s) << QString::fromLatin1(s);
}

void tst_CQssColor::agreesWithQtParser()
{
#ifndef STYLEDESK_HAVE_QCSS_ORACLE
    // Skipping reports the missing comparison instead of letting the test pass without having
    // compared anything.
    QSKIP("Qt's private style sheet parser is not available in this build");
#else
    QFETCH(QString, text);
    // A bare colour is no style sheet, so it is wrapped as the single declaration of a rule that
    // matches everything.
    QCss::Parser parser(QStringLiteral("* { color: ") + text + QStringLiteral(" }"));
    QCss::StyleSheet sheet;
    // Stays invalid when Qt rejects the sheet or finds no declaration in it; CQssColor must then
    // reject the text too.
    QColor qt;
    // The emptiness checks have to come before first(), which must not be called on an empty list.
    if (parser.parse(&sheet) && !sheet.styleRules.isEmpty() && !sheet.styleRules.first().declarations.isEmpty())
        qt = sheet.styleRules.first().declarations.first().colorValue();
    QCOMPARE(describe(CQssColor::parse(text).color()), describe(qt));
#endif
}

void tst_CQssColor::format_data()
{
    // "original" only supplies the notation and style to keep; the value to be written comes from
    // "color".
    QTest::addColumn<QString>("original");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");

    // In decimal this is 18, 171, 205, which is what the rgb rows below expect; the 0x80 of the
    // translucent one is 128.
    const QColor opaque(0x12, 0xab, 0xcd);
    const QColor translucent(0x12, 0xab, 0xcd, 0x80);
    QTest::newRow("hex stays hex") << "#ff0000" << opaque << "#12abcd";
    QTest::newRow("hex gets alpha when translucent") << "#ff0000" << translucent << "#8012abcd";
    // An alpha pair that was in the text stays even when it is no longer needed, here as a leading
    // ff.
    QTest::newRow("hex with alpha keeps it") << "#80ff0000" << opaque << "#ff12abcd";
    QTest::newRow("capital hex stays capital") << "#FF0000" << opaque << "#12ABCD";
    // Three digits suffice only if both digits of each component are equal: 11, 22 and ff shrink
    // to 1, 2 and f, but the 12 in the next row cannot.
    QTest::newRow("short hex stays short when it can") << "#f00" << QColor(0x11, 0x22, 0xff) << "#12f";
    QTest::newRow("short hex grows when it must") << "#f00" << opaque << "#12abcd";
    QTest::newRow("a name becomes hex") << "red" << opaque << "#12abcd";
    QTest::newRow("a name becomes hex with alpha") << "red" << translucent << "#8012abcd";
    QTest::newRow("rgb stays rgb") << "rgb(1, 2, 3)" << opaque << "rgb(18, 171, 205)";
    QTest::newRow("rgb becomes rgba when translucent") << "rgb(1, 2, 3)" << translucent << "rgba(18, 171, 205, 128)";
    QTest::newRow("rgba stays rgba") << "rgba(1,2,3,200)" << opaque << "rgba(18, 171, 205, 255)";
    // 128 / 255 is 0.50196, written as 0.502; read back, 0.502 * 255 is 128.01, which is cut off
    // to 128 again.
    QTest::newRow("fractional alpha stays fractional") << "rgba(1,2,3,0.5)" << translucent << "rgba(18, 171, 205, 0.502)";
    // The integer style has to be left here, because "1" would read as opaque. 1 / 255 becomes
    // 0.004, and 0.004 * 255 = 1.02 reads as 1.
    QTest::newRow("alpha 1 of 255 is no integer 1") << "rgba(1,2,3,200)" << QColor(1, 2, 3, 1) << "rgba(1, 2, 3, 0.004)";
    QTest::newRow("hsv stays hsv") << "hsv(0,0,0)" << QColor::fromHsv(200, 100, 50) << "hsv(200, 100, 50)";
    QTest::newRow("hsva stays hsva") << "hsva(0,0,0,0.5)" << QColor::fromHsv(200, 100, 50, 255) << "hsva(200, 100, 50, 1)";
    QTest::newRow("hsl stays hsl") << "hsl(0,0,0)" << QColor::fromHsl(10, 20, 30) << "hsl(10, 20, 30)";
    QTest::newRow("hsla stays hsla") << "hsla(0,0,0,9)" << QColor::fromHsl(10, 20, 30, 40) << "hsla(10, 20, 30, 40)";
    // QColor reports hue -1 for a grey, and the text must carry 0 in its place.
    QTest::newRow("grey has no hue") << "hsv(10,10,10)" << QColor(128, 128, 128) << "hsv(0, 0, 128)";
}

void tst_CQssColor::format()
{
    QFETCH(QString, original);
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    const CQssColor c = CQssColor::parse(original);
    QVERIFY(c.isValid());
    QCOMPARE(c.format(color), expected);
}

void tst_CQssColor::formatReadsBack_data()
{
    QTest::addColumn<QString>("original");
    // Every notation that can be formatted is here, with integer as well as fractional alpha.
    for (const char* s : { "#fff", "#ffffff", "#ffffffff", "red", "rgb(0,0,0)", "rgba(0,0,0,9)",
                           "rgba(0,0,0,0.5)", "hsv(0,0,0)", "hsva(0,0,0,0.5)", "hsl(0,0,0)", "hsla(0,0,0,7)" })
        QTest::newRow(s) << QString::fromLatin1(s);
}

// whatever colour goes in, the text reads back as that colour in that notation
void tst_CQssColor::formatReadsBack()
{
    QFETCH(QString, original);
    const CQssColor c = CQssColor::parse(original);
    QVERIFY(c.isValid());
    // Depends on the order of the enumerators: the hsv and hsl notations must form one unbroken
    // run from Hsv to Hsla, or the wrong ones get the tolerance below.
    const bool cylindrical = c.notation() >= CQssColor::Hsv && c.notation() <= CQssColor::Hsla;
    // The fixed seed repeats the same colours on each run, so a failure can be reproduced.
    QRandomGenerator rng(1226);
    for (int round = 0; round < 500; ++round) {
        // Every third round, starting with round 0, draws a random alpha; the others are opaque.
        // Both the plain and the alpha form of a notation get exercised that way.
        const QColor color(int(rng.bounded(256)), int(rng.bounded(256)), int(rng.bounded(256)),
                           round % 3 ? 255 : int(rng.bounded(256)));
        const QString text = c.format(color);
        const CQssColor back = CQssColor::parse(text);
        QVERIFY2(back.isValid(), qPrintable(text));
        const QColor got = back.color().toRgb();
        // whole degrees of hue and 8-bit saturation and value or lightness
        // cannot hit every rgb colour: a degree is up to four steps of 255
        const int tolerance = cylindrical ? 6 : 0;
        // Alpha has no tolerance even for hsv and hsl, since it takes no part in the conversion
        // between colour models.
        QVERIFY2(qAbs(got.red() - color.red()) <= tolerance && qAbs(got.green() - color.green()) <= tolerance
                     && qAbs(got.blue() - color.blue()) <= tolerance && got.alpha() == color.alpha(),
                 qPrintable(text + QLatin1String(" for ") + describe(color) + QLatin1String(" reads ") + describe(got)));
        // A name cannot express an arbitrary colour, so hex is expected for it. For the rest, rgb
        // and rgba count as one family, because a translucent colour turns "rgb(0,0,0)" into an
        // rgba text.
        if (c.notation() == CQssColor::Name)
            QCOMPARE(back.notation(), CQssColor::Hex);
        else
            QCOMPARE(back.notation() == CQssColor::Rgb || back.notation() == CQssColor::Rgba,
                     c.notation() == CQssColor::Rgb || c.notation() == CQssColor::Rgba);
    }
}

// Tries all 256 alpha values in both styles, so the awkward ones are certain to be met, such as 1,
// which must not be written as "1" even when integers are asked for.
void tst_CQssColor::alphaTextReadsBack()
{
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (bool fraction : { false, true }) {
            const QString text = CQssColor::alphaText(alpha, fraction);
            // Number formatting may pick an exponent for small fractions such as 1 / 255; the text
            // has to stay in plain decimals.
            QVERIFY2(!text.contains(QLatin1Char('e')), qPrintable(text));
            const QString rgba = QStringLiteral("rgba(1, 2, 3, %1)").arg(text);
            QCOMPARE(CQssColor::parse(rgba).color().alpha(), alpha);
#ifdef STYLEDESK_HAVE_QCSS_ORACLE
            // Qt's parser must get the same alpha from the text, not just the class's own parser.
            QCss::Parser parser(QStringLiteral("* { color: ") + rgba + QStringLiteral(" }"));
            QCss::StyleSheet sheet;
            QVERIFY(parser.parse(&sheet));
            QCOMPARE(sheet.styleRules.first().declarations.first().colorValue().alpha(), alpha);
#endif
        }
    }
}

void tst_CQssColor::colorProperties()
{
    QVERIFY(CQssColor::isColorProperty(u"color"));
    // Property names match in any case.
    QVERIFY(CQssColor::isColorProperty(u"Background-Color"));
    // A shorthand counts as well, since a colour can be one of its values; border-style below
    // cannot hold one.
    QVERIFY(CQssColor::isColorProperty(u"border-left"));
    QVERIFY(CQssColor::isColorProperty(u"selection-background-color"));
    QVERIFY(!CQssColor::isColorProperty(u"border-style"));
    QVERIFY(!CQssColor::isColorProperty(u"font"));
    QVERIFY(!CQssColor::isColorProperty(u"qproperty-text"));
}

// The moc output is included after this because the Q_OBJECT class is defined in a .cpp file, not
// in a header.
QTEST_MAIN(tst_CQssColor)
#include "tst_cqsscolor.moc"
