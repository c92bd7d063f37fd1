// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradienteditor.h"
#include "qtgradientwidget.h"

#include <QtCore/QPointer>
#include <QtTest/QSignalSpy>
#include <QtTest/QtTest>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QToolButton>

namespace {

// Looks below the editor at any depth and returns null when nothing of that name and type is
// there. The tests rely on both results: a null shows that a detail widget is parked outside the
// editor, so a lookup of such a widget has to follow setDetailsVisible(true).
template <typename T>
T *child(QWidget *editor, const char *name)
{
    return editor->findChild<T *>(QLatin1String(name));
}

// The stops differ in colour, sit unevenly at 0, 0.3 and 1, and the middle one has alpha 128. A
// load that drops alpha, reverses the order or respaces the stops therefore gives a gradient that
// compares unequal.
QGradientStops someStops()
{
    return { { 0.0, QColor(255, 0, 0) }, { 0.3, QColor(0, 255, 0, 128) }, { 1.0, QColor(0, 0, 255) } };
}

// Returning QGradient by value slices the QLinearGradient, but nothing is lost: Qt keeps the
// geometry of all gradient types in the base class and the subclasses add no data. That is also
// why the tests can cast a QGradient back to its subclass after checking the type.
QGradient linear(QPointF start, QPointF end, QGradient::Spread spread)
{
    QLinearGradient g(start, end);
    g.setStops(someStops());
    g.setSpread(spread);
    // QGradient's equality includes the coordinate mode. The editor hands out StretchToDeviceMode,
    // so leaving Qt's default of LogicalMode here would make each comparison with the editor's
    // result fail.
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

// This QRadialGradient constructor pulls a focal point lying outside the circle back to its edge.
// Callers that compare focal points later must pass one inside the circle, or they get a different
// point from the one they wrote.
QGradient radial(QPointF centre, qreal radius, QPointF focal, QGradient::Spread spread)
{
    QRadialGradient g(centre, radius, focal);
    g.setStops(someStops());
    g.setSpread(spread);
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

// Takes no spread, so the gradient keeps Qt's default PadSpread. The editor has to return that
// same spread for a conical gradient to compare equal after a load.
QGradient conical(QPointF centre, qreal angle)
{
    QConicalGradient g(centre, angle);
    g.setStops(someStops());
    g.setCoordinateMode(QGradient::StretchToDeviceMode);
    return g;
}

// Replaces the whole text of a spin box as a user would. The boxes have keyboard tracking off, so
// the typed digits alone report no new value; Return commits the text, which gives one value
// change per call however many characters are typed.
void typeInto(QAbstractSpinBox *box, const QString &text)
{
    QLineEdit *edit = box->findChild<QLineEdit *>();
    box->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// Sends a drag step by hand. The event's own button is NoButton because no button changed during
// the move, while the held buttons name the left one, which is how a widget tells a drag from a
// plain hover. sendEvent delivers at once, so callers can check the result on the next line.
void moveWithButton(QWidget *widget, const QPoint &pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Builds the text for failure messages: the values common to all types first, then the geometry of
// the actual type. Numbers come out with QDebug's default six digits, so 0.87654321 reads
// 0.876543, and two gradients that differ further down look the same here although they compare
// unequal.
QString describe(const QGradient &g)
{
    QString text;
    // Each temporary QDebug writes into the string and is finished at the end of its statement, so
    // the parts follow one another in order and the text is complete before it is returned.
    QDebug(&text) << g.type() << g.spread() << g.coordinateMode() << g.stops();
    if (g.type() == QGradient::LinearGradient) {
        const auto &l = static_cast<const QLinearGradient &>(g);
        QDebug(&text) << l.start() << l.finalStop();
    } else if (g.type() == QGradient::RadialGradient) {
        const auto &r = static_cast<const QRadialGradient &>(g);
        QDebug(&text) << r.center() << r.radius() << r.focalPoint();
    } else if (g.type() == QGradient::ConicalGradient) {
        const auto &c = static_cast<const QConicalGradient &>(g);
        QDebug(&text) << c.center() << c.angle();
    }
    return text;
}

} // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data fills a table and
// the slot of the same name without the ending then runs once per row. Each test creates its own
// editor, so no state passes from one to the next and their order does not matter.
class tst_QtGradientEditor : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newEditorState();
    void formWidgets_data();
    void formWidgets();
    void formRanges();
    void roundTrip_data();
    void roundTrip();
    void equalGradientChangesNothing();
    void noGradientIgnored();
    void unpaintableGeometryIgnored_data();
    void unpaintableGeometryIgnored();
    void radialCentreOutsideSquareLoadsExactly();
    void conicalDisablesSpread();
    void repeatSpreadChecksSecondButton();
    void typeButtons_data();
    void typeButtons();
    void spreadButtons_data();
    void spreadButtons();
    void typingStartXMovesHandle();
    void typingEachGeometryRow_data();
    void typingEachGeometryRow();
    void draggingHandleUpdatesFields();
    void stopsEditReachesGradient();
    void detailsSwitchRelayoutsAndParks();
    void detailsButtonToggles();
    void destroyingWithDetailsHiddenDestroysThem();
    void backgroundCheckeredReachesWidgets();
};

void tst_QtGradientEditor::initTestCase()
{
    // QSignalSpy keeps signal arguments as QVariant and needs the type known at run time.
    // Registering it before the first test lets the later checks read the QGradient out of a
    // recorded gradientChanged.
    qRegisterMetaType<QGradient>();
}

void tst_QtGradientEditor::newEditorState()
{
    QtGradientEditor editor;
    QVERIFY(!editor.detailsVisible());
    QVERIFY(editor.isDetailsButtonVisible());
    QVERIFY(editor.isBackgroundCheckered());

    const QGradient g = editor.gradient();
    QCOMPARE(g.type(), QGradient::LinearGradient);
    QCOMPARE(g.coordinateMode(), QGradient::StretchToDeviceMode);
    // QGradient::stops() answers black to white for a gradient that has no stops of its own, so
    // this holds whether or not the editor sets them itself. Comparing QColor values also compares
    // the colour spec, so black stored as HSV would not match.
    const QGradientStops blackToWhite{ { 0.0, QColor(Qt::black) }, { 1.0, QColor(Qt::white) } };
    QCOMPARE(g.stops(), blackToWhite);
    QCOMPARE(static_cast<const QLinearGradient &>(g).start(), QPointF(0, 0));
    QCOMPARE(static_cast<const QLinearGradient &>(g).finalStop(), QPointF(1, 1));

    // tool buttons instead of combos, linear rows, nothing checked yet
    QVERIFY(child<QComboBox>(&editor, "typeComboBox")->isHidden());
    // The editor is not shown in this test, so isVisible() would be false for every widget.
    // isHidden() tells whether the widget itself was hidden and gives a useful answer without a
    // window.
    QVERIFY(child<QComboBox>(&editor, "spreadComboBox")->isHidden());
    QVERIFY(!child<QToolButton>(&editor, "linearButton")->isHidden());
    QVERIFY(!child<QToolButton>(&editor, "linearButton")->isChecked());
    QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->count(), 3);
    QCOMPARE(child<QComboBox>(&editor, "spreadComboBox")->itemText(1), QStringLiteral("Repeat"));

    // the detail rows are parked outside the editor while hidden
    QVERIFY(!child<QLabel>(&editor, "label1"));
    // Showing the details moves the parked rows back under the editor. The lookups of labels and
    // spin boxes below depend on this call and would return null before it.
    editor.setDetailsVisible(true);
    QCOMPARE(child<QLabel>(&editor, "label1")->text(), QStringLiteral("Start X"));
    QCOMPARE(child<QLabel>(&editor, "label4")->text(), QStringLiteral("Final Y"));
    // A linear gradient needs four numbers, two for each end point, so the fifth row stays hidden
    // even with the details shown.
    QVERIFY(child<QLabel>(&editor, "label5")->isHidden());
    // Row 3 is the x of the final point, which is 1 for the new gradient checked above.
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox3")->value(), 1.0);

    auto *zoom = child<QSpinBox>(&editor, "zoomSpinBox");
    QCOMPARE(zoom->value(), 100);
    QCOMPARE(zoom->suffix(), QStringLiteral("%"));
    // With a step equal to the minimum of 100, the arrows go 100, 200, 300 and so on up to 10000.
    QCOMPARE(zoom->singleStep(), 100);
    QCOMPARE(zoom->maximum(), 10000);
    QVERIFY(!child<QToolButton>(&editor, "zoomInButton")->icon().isNull());
    QVERIFY(!child<QToolButton>(&editor, "linearButton")->icon().isNull());
    QVERIFY(!child<QToolButton>(&editor, "reflectButton")->icon().isNull());
}

// One row per form widget: its object name, exact class, parent's object name, text and tool tip.
// Widgets are found by name, so renaming one in the form breaks its row here and the other tests
// that look it up.
void tst_QtGradientEditor::formWidgets_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QString>("text");    // null: the widget has no text
    QTest::addColumn<QString>("toolTip");

    // A null string makes formWidgets() skip the text check. An empty literal in a row converts to
    // a string that is empty but not null, so the text of colorButton or zoomInButton is still
    // compared and has to be empty.
    const QString none;
    const QString editor = QStringLiteral("QtGradientEditor");
    // The name serves both as the row's label in the test output and as the object name to look
    // up, so a failure names the widget directly.
    auto row = [&](const char *name, const char *cls, const QString &parent, const QString &text,
                   const QString &tip) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(cls) << parent
                            << text << tip;
    };
    row("frame", "QFrame", editor, none, "");
    row("gradientWidget", "QtGradientWidget", "frame", none, "Gradient Editor");
    row("label5", "QLabel", editor, "5", ""); // a linear editor never relabels row 5
    row("gradientStopsWidget", "QtGradientStopsWidget", editor, none, "Gradient Stops Editor");
    row("zoomLabel", "QLabel", editor, "Zoom", "");
    row("zoomAllButton", "QToolButton", editor, "Reset Zoom", "Reset Zoom");
    row("positionLabel", "QLabel", editor, "Position", "");
    row("hLabel", "QLabel", editor, "H", "Hue");
    row("sLabel", "QLabel", editor, "S", "Saturation");
    row("vLabel", "QLabel", editor, "V", "Value");
    row("aLabel", "QLabel", editor, "A", "Alpha");
    row("hueColorLine", "QtColorLine", "frame_2", none, "Hue");
    row("saturationColorLine", "QtColorLine", "frame_5", none, "Saturation");
    row("valueColorLine", "QtColorLine", "frame_3", none, "Value");
    row("alphaColorLine", "QtColorLine", "frame_4", none, "Alpha");
    row("hueLabel", "QLabel", editor, "Hue", "");
    row("saturationLabel", "QLabel", editor, "Sat", "");
    row("valueLabel", "QLabel", editor, "Val", "");
    row("alphaLabel", "QLabel", editor, "Alpha", "");
    row("typeComboBox", "QComboBox", editor, none, "Type");
    row("spreadComboBox", "QComboBox", editor, none, "Spread");
    row("colorLabel", "QLabel", editor, "Color", "");
    row("colorButton", "QtColorButton", editor, "", "Current stop's color");
    row("hsvRadioButton", "QRadioButton", editor, "HSV", "Show HSV specification");
    row("rgbRadioButton", "QRadioButton", editor, "RGB", "Show RGB specification");
    row("positionSpinBox", "QDoubleSpinBox", "positionWidget", none, "Current stop's position");
    row("hueSpinBox", "QSpinBox", "hueWidget", none, "");
    row("alphaSpinBox", "QSpinBox", "alphaWidget", none, "");
    row("zoomSpinBox", "QSpinBox", "zoomWidget", none, "");
    row("line1", "QFrame", "line1Widget", none, "");
    row("line2", "QFrame", "line2Widget", none, "");
    row("zoomInButton", "QToolButton", "zoomButtonsWidget", "", "Zoom In");
    row("zoomOutButton", "QToolButton", "zoomButtonsWidget", "", "Zoom Out");
    row("detailsButton", "QToolButton", editor, ">", "Toggle details extension");
    row("linearButton", "QToolButton", editor, "...", "Linear Type");
    row("radialButton", "QToolButton", editor, "...", "Radial Type");
    row("conicalButton", "QToolButton", editor, "...", "Conical Type");
    row("padButton", "QToolButton", editor, "...", "Pad Spread");
    row("repeatButton", "QToolButton", editor, "...", "Repeat Spread");
    row("reflectButton", "QToolButton", editor, "...", "Reflect Spread");
}

void tst_QtGradientEditor::formWidgets()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QString, text);
    QFETCH(QString, toolTip);

    QtGradientEditor editor;
    editor.setDetailsVisible(true); // brings the parked detail widgets home
    QCOMPARE(editor.objectName(), QStringLiteral("QtGradientEditor"));
    QCOMPARE(editor.windowTitle(), QStringLiteral("Form"));

    // Asking for a plain QWidget finds the widget whatever its subclass. The exact class is
    // compared afterwards through the meta-object, which reports the real class of the object, so
    // a wrong type fails with both names shown.
    QWidget *widget = child<QWidget>(&editor, qPrintable(name));
    QVERIFY(widget);
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parentName);
    // Reading the text as a property works alike for labels and buttons without casting to each
    // class.
    if (!text.isNull())
        QCOMPARE(widget->property("text").toString(), text);
    QCOMPARE(widget->toolTip(), toolTip);
}

void tst_QtGradientEditor::formRanges()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);

    // row 5 is not one of the linear rows, so it keeps the form's settings
    auto *generic = child<QDoubleSpinBox>(&editor, "spinBox5");
    QCOMPARE(generic->decimals(), 3);
    QCOMPARE(generic->minimum(), 0.0);
    QCOMPARE(generic->maximum(), 1.0);
    QCOMPARE(generic->singleStep(), 0.01);
    // Tracking has to be off in all five geometry rows: with it on, typing 0.35 could report 0.3
    // on the way, and the tests that expect exactly one gradientChanged per edit would fail.
    for (int i = 1; i <= 5; ++i)
        QVERIFY(!child<QDoubleSpinBox>(&editor, qPrintable(QStringLiteral("spinBox%1").arg(i)))->keyboardTracking());

    auto *position = child<QDoubleSpinBox>(&editor, "positionSpinBox");
    QVERIFY(!position->keyboardTracking());
    QCOMPARE(position->decimals(), 3);
    QCOMPARE(position->singleStep(), 0.01);
    QCOMPARE(position->maximum(), 1.0);

    // Hue is an angle on the colour circle, so 359 is the last value before it comes round to 0.
    // Saturation, value and alpha are eight-bit amounts and end at 255.
    QCOMPARE(child<QSpinBox>(&editor, "hueSpinBox")->maximum(), 359);
    const char *byteBoxes[] = { "saturationSpinBox", "valueSpinBox", "alphaSpinBox" };
    for (const char *name : byteBoxes) {
        QCOMPARE(child<QSpinBox>(&editor, name)->maximum(), 255);
        QVERIFY(!child<QSpinBox>(&editor, name)->keyboardTracking());
    }
    auto *zoom = child<QSpinBox>(&editor, "zoomSpinBox");
    QCOMPARE(zoom->minimum(), 100);
    QVERIFY(!zoom->keyboardTracking());

    auto *details = child<QToolButton>(&editor, "detailsButton");
    QVERIFY(details->isCheckable());
    QVERIFY(details->autoRaise());
    const char *toolButtons[] = { "linearButton", "radialButton", "conicalButton",
                                  "padButton", "repeatButton", "reflectButton" };
    // The name is passed as the message so that a failure inside the loop says which button it
    // was.
    for (const char *name : toolButtons) {
        QVERIFY2(child<QToolButton>(&editor, name)->isCheckable(), name);
        QVERIFY2(child<QToolButton>(&editor, name)->autoRaise(), name);
    }
    QVERIFY(child<QRadioButton>(&editor, "hsvRadioButton")->isChecked());
    QCOMPARE(child<QFrame>(&editor, "line1")->frameShape(), QFrame::HLine);
    QCOMPARE(child<QFrame>(&editor, "frame_4")->frameShape(), QFrame::StyledPanel);
    // Only the opening of this help text and the ending of the next one are fixed, so the wording
    // in between can change without touching the test.
    QVERIFY(child<QWidget>(&editor, "gradientWidget")->whatsThis().startsWith(
        QStringLiteral("This area shows a preview of the gradient being edited.")));
    QVERIFY(child<QWidget>(&editor, "gradientStopsWidget")->whatsThis().endsWith(
        QStringLiteral("Use right mouse button to popup context menu with extra actions.")));
}

void tst_QtGradientEditor::roundTrip_data()
{
    QTest::addColumn<QGradient>("gradient");

    const QGradient::Spread spreads[] = { QGradient::PadSpread, QGradient::RepeatSpread,
                                          QGradient::ReflectSpread };
    const char *names[] = { "pad", "repeat", "reflect" };
    // Gives six rows: each of the three spreads once with a linear and once with a radial
    // gradient. The names array must stay in the same order as the spreads, or the row labels will
    // mislead.
    for (int i = 0; i < 3; ++i) {
        // The coordinates have more digits than a field with three decimals can hold: 0.123456
        // would come back as 0.123. The row passes only if the editor returns the loaded values
        // and not what its spin boxes show.
        QTest::addRow("linear %s", names[i])
            << linear(QPointF(0.123456, 0.9), QPointF(0.87654321, 0.05), spreads[i]);
        QTest::addRow("radial %s", names[i])
            << radial(QPointF(0.4, 0.6), 0.3333333, QPointF(0.45, 0.55), spreads[i]);
    }
    QTest::newRow("radial radius above 1") << radial(QPointF(0.5, 0.5), 1.75, QPointF(0.5, 0.5),
                                                     QGradient::PadSpread);
    // With one decimal the angle field can show only 123.5, so this angle too has to survive
    // beside the rounded field.
    QTest::newRow("conical") << conical(QPointF(0.3, 0.7), 123.456);
    QTest::newRow("conical angle 0") << conical(QPointF(0.5, 0.5), 0);
    // stops() reports black to white for this gradient, and equality compares what stops()
    // reports. The result therefore still equals the input if the editor has stored those two
    // stops explicitly.
    QLinearGradient noStops(0.2, 0.2, 0.8, 0.8);
    noStops.setCoordinateMode(QGradient::StretchToDeviceMode);
    QTest::newRow("linear without stops of its own") << QGradient(noStops);
}

void tst_QtGradientEditor::roundTrip()
{
    QFETCH(QGradient, gradient);

    QtGradientEditor editor;
    editor.setGradient(gradient);
    // This equality is exact, without tolerance, and covers type, spread, coordinate mode,
    // geometry and stops. Both sides are printed because the failed expression alone would show
    // none of the values.
    QVERIFY2(editor.gradient() == gradient,
             qPrintable(describe(editor.gradient()) + " != " + describe(gradient)));

    // the controls show it too
    auto *widget = child<QtGradientWidget>(&editor, "gradientWidget");
    QCOMPARE(widget->gradientType(), gradient.type());
    QCOMPARE(widget->gradientStops(), gradient.stops());
    // Maps the type to its place in the type combo box: linear 0, radial 1, conical 2.
    const int typeIndex = gradient.type() == QGradient::LinearGradient ? 0
        : gradient.type() == QGradient::RadialGradient ? 1 : 2;
    QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->currentIndex(), typeIndex);

    // a second editor loading the result gives the same again
    QtGradientEditor other;
    other.setGradient(editor.gradient());
    QVERIFY(other.gradient() == gradient);
}

void tst_QtGradientEditor::equalGradientChangesNothing()
{
    QtGradientEditor editor;
    const QGradient g = linear(QPointF(0.1, 0.1), QPointF(0.9, 0.4), QGradient::PadSpread);
    editor.setGradient(g);
    auto *linearButton = child<QToolButton>(&editor, "linearButton");
    auto *radialButton = child<QToolButton>(&editor, "radialButton");
    QVERIFY(linearButton->isChecked());

    radialButton->setChecked(true); // a stray state the load must not touch
    // Created after the stray check, so whatever that check may have sent is not counted and the
    // zero below speaks for the second load alone.
    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    // Loading a gradient equal to the current one must stop before it touches the controls. A full
    // load would set the type buttons again and clear the stray check on the radial button.
    editor.setGradient(g);
    QVERIFY(radialButton->isChecked());
    QCOMPARE(spy.count(), 0);
    QVERIFY(editor.gradient() == g);
}

void tst_QtGradientEditor::noGradientIgnored()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    const QGradient g = radial(QPointF(0.5, 0.5), 0.4, QPointF(0.5, 0.5), QGradient::ReflectSpread);
    editor.setGradient(g);
    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);

    // A default QGradient has the type NoGradient, for which there are no geometry rows. The
    // editor must leave the gradient, the buttons and the labels as they were; "Radius" on row 5
    // shows that the radial rows are still in place.
    editor.setGradient(QGradient());
    QCOMPARE(spy.count(), 0);
    QVERIFY(editor.gradient() == g);
    QVERIFY(child<QToolButton>(&editor, "radialButton")->isChecked());
    QCOMPARE(child<QLabel>(&editor, "label5")->text(), QStringLiteral("Radius"));
}

// The second column says whether the gradient should load. One bad number is enough to refuse the
// whole gradient, whichever type it belongs to.
void tst_QtGradientEditor::unpaintableGeometryIgnored_data()
{
    QTest::addColumn<QGradient>("gradient");
    QTest::addColumn<bool>("loads");

    const double nan = qQNaN();
    const double inf = qInf();
    const QPointF mid(0.5, 0.5);
    QTest::newRow("radial centre nan") << radial(QPointF(nan, 0.5), 0.3, mid, QGradient::PadSpread) << false;
    QTest::newRow("radial focal nan") << radial(mid, 0.3, QPointF(0.5, nan), QGradient::PadSpread) << false;
    QTest::newRow("radial radius inf") << radial(mid, inf, mid, QGradient::PadSpread) << false;
    QTest::newRow("radial radius nan") << radial(mid, nan, mid, QGradient::PadSpread) << false;
    // Being finite is not enough to load. 1e50 fits a double but exceeds the largest float, about
    // 3.4e38, and the radius 1e160 in the next row fits a double while its square, 1e320, does
    // not.
    QTest::newRow("radial centre 1e50") << radial(QPointF(1e50, 0.5), 0.3, mid, QGradient::PadSpread) << false;
    QTest::newRow("radial radius 1e160") << radial(mid, 1e160, mid, QGradient::PadSpread) << false;
    QTest::newRow("linear final -inf") << linear(QPointF(0, 0), QPointF(-inf, 1), QGradient::PadSpread) << false;
    QTest::newRow("conical angle nan") << conical(mid, nan) << false;
    // Large values as such are accepted. The focal point lies about 141,000 from this centre, well
    // inside the radius of 1,000,000, so the constructor leaves it alone and the exact comparison
    // can hold.
    QTest::newRow("radial far but finite") << radial(QPointF(1e5, -1e5), 1e6, mid, QGradient::PadSpread) << true;
}

// Such values came from a damaged library file; painting a radial gradient
// made of them crashed inside QPainter.
void tst_QtGradientEditor::unpaintableGeometryIgnored()
{
    QFETCH(QGradient, gradient);
    QFETCH(bool, loads);

    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.resize(500, 520);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A valid gradient goes in first, with values unlike those in the table, so that a refused
    // load has something recognisable to leave behind. The spy is created after it and counts
    // nothing from this load.
    const QGradient before = radial(QPointF(0.4, 0.6), 0.3, QPointF(0.45, 0.55), QGradient::ReflectSpread);
    editor.setGradient(before);
    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);

    editor.setGradient(gradient);
    // grab() paints the widget into a pixmap straight away, so the gradient goes through QPainter
    // here without waiting for the window to repaint.
    const QImage shot = child<QtGradientWidget>(&editor, "gradientWidget")->grab().toImage();
    QVERIFY(!shot.isNull());
    if (loads) {
        QVERIFY(editor.gradient() == gradient);
    } else {
        QVERIFY2(editor.gradient() == before, qPrintable(describe(editor.gradient())));
        QCOMPARE(spy.count(), 0);
        // Checks the preview widget as well as the editor, since a refused gradient must not have
        // reached either of them.
        QCOMPARE(child<QtGradientWidget>(&editor, "gradientWidget")->centralRadial(), QPointF(0.4, 0.6));
    }
}

void tst_QtGradientEditor::radialCentreOutsideSquareLoadsExactly()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    // The focal point equals the centre, so it lies inside the circle and the constructor does not
    // move it.
    const QGradient g = radial(QPointF(1.5, -0.2), 0.5, QPointF(1.5, -0.2), QGradient::PadSpread);
    editor.setGradient(g);

    const auto result = editor.gradient();
    QCOMPARE(result.type(), QGradient::RadialGradient);
    QCOMPARE(static_cast<const QRadialGradient &>(result).center(), QPointF(1.5, -0.2));
    QCOMPARE(child<QtGradientWidget>(&editor, "gradientWidget")->centralRadial(), QPointF(1.5, -0.2));
    // The fields clamp to their range: a centre of 1.5 shows as 1 and one of -0.2 as 0. The editor
    // must not write the clamped numbers back, or loading a gradient would change it; the exact
    // comparison at the end covers this.
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox1")->value(), 1.0);
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox1")->text(), QStringLiteral("1.000"));
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox2")->value(), 0.0);
    QVERIFY(result == g);
}

void tst_QtGradientEditor::conicalDisablesSpread()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.setGradient(conical(QPointF(0.5, 0.5), 30));

    // A conical gradient runs round its centre and has no outside to fill, so a spread has no
    // meaning for it and all four spread controls are disabled.
    const char *spreadControls[] = { "spreadComboBox", "padButton", "repeatButton", "reflectButton" };
    for (const char *name : spreadControls)
        QVERIFY2(!child<QWidget>(&editor, name)->isEnabled(), name);
    QVERIFY(child<QLabel>(&editor, "label4")->isHidden());
    QVERIFY(child<QDoubleSpinBox>(&editor, "spinBox4")->isHidden());
    QVERIFY(child<QLabel>(&editor, "label5")->isHidden());
    QCOMPARE(child<QLabel>(&editor, "label3")->text(), QStringLiteral("Angle"));
    // Row 3 is shared between types and set up again for each: as an angle it runs to 360 with one
    // decimal and steps of 1, while for a linear gradient it holds the final x with three
    // decimals.
    auto *angle = child<QDoubleSpinBox>(&editor, "spinBox3");
    QCOMPARE(angle->maximum(), 360.0);
    QCOMPARE(angle->decimals(), 1);
    QCOMPARE(angle->singleStep(), 1.0);
    QCOMPARE(angle->value(), 30.0);

    // Going back to linear has to undo everything the conical type changed: spread controls
    // enabled, row 4 shown and row 3 back to its finer precision. Row 5 stays hidden for both
    // types.
    QTest::mouseClick(child<QToolButton>(&editor, "linearButton"), Qt::LeftButton);
    for (const char *name : spreadControls)
        QVERIFY2(child<QWidget>(&editor, name)->isEnabled(), name);
    QVERIFY(!child<QLabel>(&editor, "label4")->isHidden());
    QVERIFY(!child<QDoubleSpinBox>(&editor, "spinBox4")->isHidden());
    QVERIFY(child<QLabel>(&editor, "label5")->isHidden());
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox3")->decimals(), 3);
    QCOMPARE(editor.gradient().type(), QGradient::LinearGradient);
}

void tst_QtGradientEditor::repeatSpreadChecksSecondButton()
{
    QtGradientEditor editor;
    editor.setGradient(linear(QPointF(0, 0), QPointF(0.5, 0), QGradient::RepeatSpread));
    QVERIFY(child<QToolButton>(&editor, "repeatButton")->isChecked());
    QVERIFY(!child<QToolButton>(&editor, "reflectButton")->isChecked());
    // The position in the combo box is not the enum value. The box lists pad, repeat, reflect,
    // while Qt numbers pad 0, reflect 1, repeat 2, so casting one to the other would swap repeat
    // and reflect.
    QCOMPARE(child<QComboBox>(&editor, "spreadComboBox")->currentIndex(), 1);
    QCOMPARE(child<QtGradientWidget>(&editor, "gradientWidget")->gradientSpread(), QGradient::RepeatSpread);
    QCOMPARE(editor.gradient().spread(), QGradient::RepeatSpread);
}

void tst_QtGradientEditor::typeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("type");
    // The labels are listed in row order, so the first belongs to label1. The conical row has
    // three entries because its rows 4 and 5 are hidden, which the two flags check.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<bool>("row4");
    QTest::addColumn<bool>("row5");

    QTest::newRow("radial") << "radialButton" << int(QGradient::RadialGradient)
                            << QStringList{ "Central X", "Central Y", "Focal X", "Focal Y", "Radius" }
                            << true << true;
    QTest::newRow("conical") << "conicalButton" << int(QGradient::ConicalGradient)
                             << QStringList{ "Central X", "Central Y", "Angle" } << false << false;
    QTest::newRow("linear again") << "linearButton" << int(QGradient::LinearGradient)
                                  << QStringList{ "Start X", "Start Y", "Final X", "Final Y" }
                                  << true << false;
}

void tst_QtGradientEditor::typeButtons()
{
    QFETCH(QString, button);
    QFETCH(int, type);
    QFETCH(QStringList, labels);
    QFETCH(bool, row4);
    QFETCH(bool, row5);

    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // A new editor is already linear, so the click under test would not change the type. Going to
    // conical first makes it a real change, and the spy is created afterwards so that it does not
    // count this step.
    if (button == "linearButton")
        QTest::mouseClick(child<QToolButton>(&editor, "conicalButton"), Qt::LeftButton);

    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    QTest::mouseClick(child<QToolButton>(&editor, qPrintable(button)), Qt::LeftButton);

    QCOMPARE(int(editor.gradient().type()), type);
    QVERIFY(!spy.isEmpty());
    QCOMPARE(int(spy.last().first().value<QGradient>().type()), type);
    QVERIFY(child<QToolButton>(&editor, qPrintable(button))->isChecked());
    QCOMPARE(child<QComboBox>(&editor, "typeComboBox")->currentIndex(),
             type == QGradient::LinearGradient ? 0 : type == QGradient::RadialGradient ? 1 : 2);
    for (int i = 0; i < labels.size(); ++i)
        QCOMPARE(child<QLabel>(&editor, qPrintable(QStringLiteral("label%1").arg(i + 1)))->text(), labels[i]);
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox4")->isVisible(), row4);
    QCOMPARE(child<QLabel>(&editor, "label5")->isVisible(), row5);
    QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox5")->isVisible(), row5);
    // A radius may be larger than the unit square, so the radial type widens row 5 to 2 from the
    // limit of 1 that the form gives it.
    if (row5)
        QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox5")->maximum(), 2.0);

    // the fields were filled from the widget's geometry of the new type
    auto *widget = child<QtGradientWidget>(&editor, "gradientWidget");
    // A spin box rounds to its decimals, so the comparison also depends on the widget's starting
    // radius having no more digits than the field can show.
    if (type == QGradient::RadialGradient)
        QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox5")->value(), widget->radiusRadial());
    if (type == QGradient::LinearGradient)
        QCOMPARE(child<QDoubleSpinBox>(&editor, "spinBox3")->value(), widget->endLinear().x());
}

void tst_QtGradientEditor::spreadButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("spread");
    QTest::addColumn<int>("index");
    QTest::newRow("repeat") << "repeatButton" << int(QGradient::RepeatSpread) << 1;
    QTest::newRow("reflect") << "reflectButton" << int(QGradient::ReflectSpread) << 2;
    QTest::newRow("pad") << "padButton" << int(QGradient::PadSpread) << 0;
}

void tst_QtGradientEditor::spreadButtons()
{
    QFETCH(QString, button);
    QFETCH(int, spread);
    QFETCH(int, index);

    QtGradientEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    // Starts from a different spread than the one being clicked, reflect for the pad row and pad
    // for the others, so that the click changes something.
    editor.setGradient(linear(QPointF(0, 0), QPointF(1, 0),
                              spread == QGradient::PadSpread ? QGradient::ReflectSpread
                                                              : QGradient::PadSpread));
    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    QTest::mouseClick(child<QToolButton>(&editor, qPrintable(button)), Qt::LeftButton);

    QCOMPARE(int(editor.gradient().spread()), spread);
    // Exactly one signal: bringing the combo box into line with the clicked button must not report
    // the same change a second time.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(child<QComboBox>(&editor, "spreadComboBox")->currentIndex(), index);
}

void tst_QtGradientEditor::typingStartXMovesHandle()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setGradient(linear(QPointF(0.1, 0.2), QPointF(0.9, 0.8), QGradient::PadSpread));

    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    typeInto(child<QDoubleSpinBox>(&editor, "spinBox1"), QStringLiteral("0.3"));

    // Only x may move. The y of 0.2 is not typed, so it has to come through the edit unchanged.
    QCOMPARE(child<QtGradientWidget>(&editor, "gradientWidget")->startLinear(), QPointF(0.3, 0.2));
    QCOMPARE(spy.count(), 1);
    // gradient() returns by value. The copy needs a name because the reference on the next line
    // points into it, and a temporary would be gone by then.
    const QGradient result = editor.gradient();
    const auto &g = static_cast<const QLinearGradient &>(result);
    QCOMPARE(g.start(), QPointF(0.3, 0.2));
    QCOMPARE(g.finalStop(), QPointF(0.9, 0.8));
}

// every row edits its own value of the current type and nothing else
void tst_QtGradientEditor::typingEachGeometryRow_data()
{
    QTest::addColumn<QGradient>("start");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QGradient>("expected");

    const QPointF a(0.1, 0.2), b(0.7, 0.8);
    const auto pad = QGradient::PadSpread;
    QTest::newRow("linear start y") << linear(a, b, pad) << 2 << "0.35" << linear(QPointF(0.1, 0.35), b, pad);
    QTest::newRow("linear final x") << linear(a, b, pad) << 3 << "0.45" << linear(a, QPointF(0.45, 0.8), pad);
    QTest::newRow("linear final y") << linear(a, b, pad) << 4 << "0.55" << linear(a, QPointF(0.7, 0.55), pad);
    const QPointF c(0.4, 0.5), f(0.5, 0.55); // focal inside the circle, so Qt keeps it
    QTest::newRow("radial central x") << radial(c, 0.4, f, pad) << 1 << "0.25"
                                      << radial(QPointF(0.25, 0.5), 0.4, f, pad);
    // The longest focal distance in these rows: from (0.4, 0.25) to (0.5, 0.55) is about 0.316,
    // still inside the radius of 0.4. When changing numbers here, keep that distance below the
    // radius or Qt moves the focal point.
    QTest::newRow("radial central y") << radial(c, 0.4, f, pad) << 2 << "0.25"
                                      << radial(QPointF(0.4, 0.25), 0.4, f, pad);
    QTest::newRow("radial focal x") << radial(c, 0.4, f, pad) << 3 << "0.65"
                                    << radial(c, 0.4, QPointF(0.65, 0.55), pad);
    QTest::newRow("radial focal y") << radial(c, 0.4, f, pad) << 4 << "0.65"
                                    << radial(c, 0.4, QPointF(0.5, 0.65), pad);
    // 1.5 would be cut to 1 if row 5 kept the form's limit, so this row also relies on the wider
    // radius range.
    QTest::newRow("radial radius") << radial(c, 0.4, f, pad) << 5 << "1.5" << radial(c, 1.5, f, pad);
    QTest::newRow("conical central x") << conical(a, 90) << 1 << "0.6" << conical(QPointF(0.6, 0.2), 90);
    QTest::newRow("conical central y") << conical(a, 90) << 2 << "0.6" << conical(QPointF(0.1, 0.6), 90);
    QTest::newRow("conical angle") << conical(a, 90) << 3 << "45" << conical(a, 45);
}

void tst_QtGradientEditor::typingEachGeometryRow()
{
    QFETCH(QGradient, start);
    QFETCH(int, row);
    QFETCH(QString, text);
    QFETCH(QGradient, expected);

    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setGradient(start);

    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    typeInto(child<QDoubleSpinBox>(&editor, qPrintable(QStringLiteral("spinBox%1").arg(row))), text);

    // One committed edit must give one signal, even though the editor has to pass the value to the
    // preview widget and keep the fields in step.
    QCOMPARE(spy.count(), 1);
    QGradient result = editor.gradient();
    QCOMPARE(result.type(), expected.type());
    // The geometry is compared part by part with QCOMPARE, which allows a tiny difference between
    // floating point values, because the number passes through a spin box. The equality of
    // QGradient would demand identical bits.
    switch (result.type()) {
    case QGradient::LinearGradient: {
        const auto &got = static_cast<const QLinearGradient &>(result);
        const auto &want = static_cast<const QLinearGradient &>(expected);
        QCOMPARE(got.start(), want.start());
        QCOMPARE(got.finalStop(), want.finalStop());
        break;
    }
    case QGradient::RadialGradient: {
        const auto &got = static_cast<const QRadialGradient &>(result);
        const auto &want = static_cast<const QRadialGradient &>(expected);
        QCOMPARE(got.center(), want.center());
        QCOMPARE(got.focalPoint(), want.focalPoint());
        QCOMPARE(got.radius(), want.radius());
        break;
    }
    // The type was found equal to the expected one above, and the table has only linear, radial
    // and conical gradients, so what arrives here is conical.
    default: {
        const auto &got = static_cast<const QConicalGradient &>(result);
        const auto &want = static_cast<const QConicalGradient &>(expected);
        QCOMPARE(got.center(), want.center());
        QCOMPARE(got.angle(), want.angle());
        break;
    }
    }
}

void tst_QtGradientEditor::draggingHandleUpdatesFields()
{
    QtGradientEditor editor;
    editor.setDetailsVisible(true);
    editor.resize(600, 600);
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setGradient(linear(QPointF(0.25, 0.25), QPointF(0.75, 0.75), QGradient::PadSpread));

    auto *widget = child<QtGradientWidget>(&editor, "gradientWidget");
    const QSize size = widget->size();
    // The widget's coordinates run from 0 to 1 across its size, so the handle at 0.25 lies at a
    // quarter of the width and height. In a widget 400 pixels wide that is pixel 100. The press
    // must land on the handle for the moves to drag it.
    const QPoint handle(qRound(0.25 * size.width()), qRound(0.25 * size.height()));
    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);

    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, handle);
    const QPoint middle(qRound(0.4 * size.width()), qRound(0.3 * size.height()));
    moveWithButton(widget, middle);
    auto *x = child<QDoubleSpinBox>(&editor, "spinBox1");
    auto *y = child<QDoubleSpinBox>(&editor, "spinBox2");
    // Checked while the button is still down: the fields have to follow the drag and not wait for
    // the release. Rounding to whole pixels shifts the target by up to half a pixel, hence the
    // tolerance of 0.01.
    QVERIFY2(qAbs(x->value() - 0.4) < 0.01, qPrintable(x->text()));
    QVERIFY2(qAbs(y->value() - 0.3) < 0.01, qPrintable(y->text()));
    const QPoint end(qRound(0.5 * size.width()), qRound(0.6 * size.height()));
    moveWithButton(widget, end);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, end);

    QVERIFY2(qAbs(x->value() - 0.5) < 0.01, qPrintable(x->text()));
    QVERIFY2(qAbs(y->value() - 0.6) < 0.01, qPrintable(y->text()));
    // Each of the two moves changes the gradient. The lower bound leaves room for a further signal
    // on release.
    QVERIFY(spy.count() >= 2);
    const QGradient result = editor.gradient();
    const auto &g = static_cast<const QLinearGradient &>(result);
    QCOMPARE(g.start(), widget->startLinear());
    // The gradient must hold the number the field shows and not the raw pixel ratio. Pixel 167 of
    // 333 would be 0.5015, which a field with three decimals shows as 0.502.
    QCOMPARE(g.start().x(), x->value());
    QCOMPARE(g.start().y(), y->value());
    QCOMPARE(g.finalStop(), QPointF(0.75, 0.75));
}

void tst_QtGradientEditor::stopsEditReachesGradient()
{
    QtGradientEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setGradient(linear(QPointF(0, 0), QPointF(1, 0), QGradient::PadSpread));

    QSignalSpy spy(&editor, &QtGradientEditor::gradientChanged);
    // The alpha field belongs to the parked details, so it can be found only after this call.
    editor.setDetailsVisible(true);
    // The field edits the current stop. The checks below look at the first stop, so they depend on
    // that one being current after a load; its alpha goes from 255 to 10.
    typeInto(child<QSpinBox>(&editor, "alphaSpinBox"), QStringLiteral("10"));
    QVERIFY(!spy.isEmpty());
    QCOMPARE(editor.gradient().stops().first().second.alpha(), 10);
    // The same value is read from the editor, from the signal's argument and from the preview
    // widget, so an edit that reaches only some of them is caught.
    QCOMPARE(spy.last().first().value<QGradient>().stops().first().second.alpha(), 10);
    QCOMPARE(child<QtGradientWidget>(&editor, "gradientWidget")->gradientStops().first().second.alpha(), 10);
}

void tst_QtGradientEditor::detailsSwitchRelayoutsAndParks()
{
    QtGradientEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    editor.setDetailsVisible(true);
    // The pointers are taken while the details are shown, because a lookup fails once they are
    // parked. They stay valid afterwards since the widgets are moved, not deleted and created
    // again.
    auto *label1 = child<QLabel>(&editor, "label1");
    auto *zoom = child<QSpinBox>(&editor, "zoomSpinBox");
    QVERIFY(label1 && zoom);
    editor.setDetailsVisible(false);
    QVERIFY(label1->parentWidget() != &editor);
    QVERIFY(label1->parentWidget());
    // The parking widget has no parent of its own, so the parked rows belong to no visible window
    // and child() cannot reach them from the editor.
    QVERIFY(!label1->parentWidget()->parentWidget());
    QVERIFY(!label1->isVisible());

    QSignalSpy spy(&editor, &QtGradientEditor::aboutToShowDetails);
    editor.setDetailsVisible(true);
    QCOMPARE(spy.count(), 1);
    // The first argument is the new state; the second is a number that must be positive both when
    // showing and when hiding.
    QCOMPARE(spy.last().at(0).toBool(), true);
    QVERIFY(spy.last().at(1).toInt() > 0);
    QCOMPARE(label1->parentWidget(), &editor);
    // Widgets that have just been given a new parent may become visible only once the event loop
    // has run, so the check is retried for a while.
    QTRY_VERIFY(label1->isVisible());
    QVERIFY(zoom->isVisible());
    QVERIFY(editor.detailsVisible());
    QVERIFY(child<QToolButton>(&editor, "detailsButton")->isChecked());

    // the stops line sits beside the fields, level with the zoom row
    auto *stops = child<QWidget>(&editor, "gradientStopsWidget");
    // Both widgets are direct children of the editor, so their geometries share one coordinate
    // system. The positions are settled only after the layout has run, hence another retried
    // check.
    QTRY_VERIFY(stops->geometry().right() < label1->geometry().left());

    editor.setDetailsVisible(true); // unchanged: nothing
    QCOMPARE(spy.count(), 1);

    editor.setDetailsVisible(false);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.last().at(0).toBool(), false);
    QVERIFY(spy.last().at(1).toInt() > 0);
    QVERIFY(label1->parentWidget() != &editor);
    QVERIFY(!label1->parentWidget()->parentWidget());
    QVERIFY(!label1->isVisible());
    QVERIFY(!zoom->isVisible());
    QVERIFY(!child<QToolButton>(&editor, "detailsButton")->isChecked());
}

// Goes through the button instead of the setter: each click must flip the state and announce it
// once, and the position label can be found only while the details are shown.
void tst_QtGradientEditor::detailsButtonToggles()
{
    QtGradientEditor editor;
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    auto *button = child<QToolButton>(&editor, "detailsButton");
    QSignalSpy spy(&editor, &QtGradientEditor::aboutToShowDetails);

    QVERIFY(!child<QLabel>(&editor, "positionLabel"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(editor.detailsVisible());
    QCOMPARE(spy.count(), 1);
    QVERIFY(child<QLabel>(&editor, "positionLabel"));
    QTRY_VERIFY(child<QLabel>(&editor, "positionLabel")->isVisible());

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!editor.detailsVisible());
    QCOMPARE(spy.count(), 2);

    // Hiding the button affects only the button. isHidden() reports its own state, whatever the
    // window does.
    editor.setDetailsButtonVisible(false);
    QVERIFY(button->isHidden());
    QVERIFY(!editor.isDetailsButtonVisible());
}

void tst_QtGradientEditor::destroyingWithDetailsHiddenDestroysThem()
{
    auto *editor = new QtGradientEditor;
    editor->setDetailsVisible(true);
    // QPointer turns null when its object is deleted, which makes the destruction visible below. A
    // plain pointer would still hold the old address.
    QPointer<QLabel> label = child<QLabel>(editor, "label1");
    QPointer<QSpinBox> alpha = child<QSpinBox>(editor, "alphaSpinBox");
    QVERIFY(label && alpha);
    editor->setDetailsVisible(false);
    // The parking widget has to be fetched before the delete, through a label that still lives in
    // it. Being without a parent, it is not removed by Qt's deletion of children, so the editor
    // must delete it itself, and the parked rows go with it.
    QPointer<QWidget> parking = label->parentWidget();
    QVERIFY(parking && parking != editor);
    delete editor;
    QVERIFY(label.isNull());
    QVERIFY(alpha.isNull());
    QVERIFY(parking.isNull());
}

void tst_QtGradientEditor::backgroundCheckeredReachesWidgets()
{
    QtGradientEditor editor;
    auto *widget = child<QtGradientWidget>(&editor, "gradientWidget");
    QVERIFY(widget->isBackgroundCheckered());
    editor.setBackgroundCheckered(false);
    QVERIFY(!editor.isBackgroundCheckered());
    QVERIFY(!widget->isBackgroundCheckered());
    // The flag is read by property name, so the test needs no header for the colour line or colour
    // button classes. Both are looked up with the details hidden and therefore must stay under the
    // editor, not in the parking widget.
    QVERIFY(!child<QWidget>(&editor, "alphaColorLine")->property("backgroundCheckered").toBool());
    QVERIFY(!child<QWidget>(&editor, "colorButton")->property("backgroundCheckered").toBool());
}

// Supplies main() with the application object that widgets need and runs the test class. The moc
// file has to be included after it because a class with Q_OBJECT is declared in this source file
// and not in a header.
QTEST_MAIN(tst_QtGradientEditor)
#include "tst_qtgradienteditor.moc"
