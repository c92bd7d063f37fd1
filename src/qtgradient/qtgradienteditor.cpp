// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradienteditor.h"
#include "qtgradienteditor_p.h"
#include "qtgradientstopscontroller.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QtMath>
#include <QtGui/QIcon>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QStyle>

// Edits one linear, radial or conical gradient by keeping spin boxes, type and spread controls, a
// stops controller and a QtGradientWidget in step. The widget holds the working geometry: slots
// write user input to it, or copy its changes to the boxes, and then updateGradient() rebuilds the
// result, stores it in m_gradient and emits gradientChanged if it differs. Five spin boxes are
// shared by all types, so setType() has to assign their roles before values are shown. The details
// panel moves between the editor's grid and a parking widget that is never shown.
static const char imagePath[] = ":/styledesk/qtgradienteditor/images/";

static QIcon editorIcon(const char *name)
{
    return QIcon(QLatin1String(imagePath) + QLatin1String(name));
}

// Uses the same translation context as the tr() calls in QtGradientEditor. The literals passed in
// are wrapped in QT_TRANSLATE_NOOP so that the translation tools can find them.
static QString editorText(const char *text)
{
    return QCoreApplication::translate("QtGradientEditor", text);
}

// Index order on screen; it differs from the order of QGradient::Spread.
static QGradient::Type typeFromIndex(int index)
{
    switch (index) {
    case 0: return QGradient::LinearGradient;
    case 1: return QGradient::RadialGradient;
    case 2: return QGradient::ConicalGradient;
    // Covers -1, the index of a combo box with no selection; slotTypeChanged() then does nothing.
    default: return QGradient::NoGradient;
    }
}

// The inverse of typeFromIndex(). A result of -1 makes setGradient() turn the gradient down.
static int indexFromType(QGradient::Type type)
{
    switch (type) {
    case QGradient::LinearGradient: return 0;
    case QGradient::RadialGradient: return 1;
    case QGradient::ConicalGradient: return 2;
    default: return -1;
    }
}

// Repeat is 1 and reflect is 2 here, while the enum has them the other way round, so a cast would
// swap the two. Any other index falls back to pad.
static QGradient::Spread spreadFromIndex(int index)
{
    switch (index) {
    case 1: return QGradient::RepeatSpread;
    case 2: return QGradient::ReflectSpread;
    default: return QGradient::PadSpread;
    }
}

static int indexFromSpread(QGradient::Spread spread)
{
    switch (spread) {
    case QGradient::RepeatSpread: return 1;
    case QGradient::ReflectSpread: return 2;
    default: return 0;
    }
}

// Qt's painter overflows, and for radial gradients crashes, on coordinates
// that are not finite or astronomically far outside the unit square; a
// damaged library entry must not take the editor down with it.
static bool isEditableValue(qreal value)
{
    // The limit is inclusive and applies to both signs: -1e6 passes, -2e6 does not.
    return qIsFinite(value) && qAbs(value) <= 1e6;
}

static bool isEditablePoint(const QPointF &point)
{
    return isEditableValue(point.x()) && isEditableValue(point.y());
}

// The casts hold even for a gradient copied into a plain QGradient, because the subclasses add no
// data of their own and type() says which geometry is stored. Types without a geometry to edit are
// refused.
static bool hasEditableGeometry(const QGradient &gradient)
{
    switch (gradient.type()) {
    case QGradient::LinearGradient: {
        const auto &linear = static_cast<const QLinearGradient &>(gradient);
        return isEditablePoint(linear.start()) && isEditablePoint(linear.finalStop());
    }
    case QGradient::RadialGradient: {
        const auto &radial = static_cast<const QRadialGradient &>(gradient);
        // Only the range is checked: a focal point outside the circle is accepted, and gradient()
        // preserves it.
        return isEditablePoint(radial.center()) && isEditablePoint(radial.focalPoint())
            && isEditableValue(radial.radius());
    }
    case QGradient::ConicalGradient: {
        const auto &conical = static_cast<const QConicalGradient &>(gradient);
        return isEditablePoint(conical.center()) && isEditableValue(conical.angle());
    }
    default:
        return false;
    }
}

// A role that the current type does not use has no spin box.
static void showPoint(QDoubleSpinBox *xBox, QDoubleSpinBox *yBox, const QPointF &point)
{
    if (xBox)
        xBox->setValue(point.x());
    if (yBox)
        yBox->setValue(point.y());
}

// Like the six setters after it, this only fills spin boxes. While another type is active its role
// pointers are null and the call does nothing. Where a box is connected, a changed value also
// fires its slot, which passes the box's rounded value on to the gradient widget.
void QtGradientEditorPrivate::setStartLinear(const QPointF &point)
{
    showPoint(startLinearXSpinBox, startLinearYSpinBox, point);
}

void QtGradientEditorPrivate::setEndLinear(const QPointF &point)
{
    showPoint(endLinearXSpinBox, endLinearYSpinBox, point);
}

void QtGradientEditorPrivate::setCentralRadial(const QPointF &point)
{
    showPoint(centralRadialXSpinBox, centralRadialYSpinBox, point);
}

void QtGradientEditorPrivate::setFocalRadial(const QPointF &point)
{
    showPoint(focalRadialXSpinBox, focalRadialYSpinBox, point);
}

void QtGradientEditorPrivate::setRadiusRadial(qreal radius)
{
    if (radiusRadialSpinBox)
        radiusRadialSpinBox->setValue(radius);
}

void QtGradientEditorPrivate::setCentralConical(const QPointF &point)
{
    showPoint(centralConicalXSpinBox, centralConicalYSpinBox, point);
}

void QtGradientEditorPrivate::setAngleConical(qreal angle)
{
    if (angleConicalSpinBox)
        angleConicalSpinBox->setValue(angle);
}

// Forgets the roles without deleting anything, since the boxes belong to the form. spinBox1 alone
// serves as linear start X, radial centre X and conical centre X; a pointer left over from the
// former type would let setStartLinear() overwrite a conical centre.
void QtGradientEditorPrivate::reset()
{
    startLinearXSpinBox = nullptr;
    startLinearYSpinBox = nullptr;
    endLinearXSpinBox = nullptr;
    endLinearYSpinBox = nullptr;
    centralRadialXSpinBox = nullptr;
    centralRadialYSpinBox = nullptr;
    focalRadialXSpinBox = nullptr;
    focalRadialYSpinBox = nullptr;
    radiusRadialSpinBox = nullptr;
    centralConicalXSpinBox = nullptr;
    centralConicalYSpinBox = nullptr;
    angleConicalSpinBox = nullptr;
}

// The fourth row holds the final Y or the focal Y. A conical gradient needs just three rows:
// centre X, centre Y and angle.
bool QtGradientEditorPrivate::row4Visible() const
{
    return m_type != QGradient::ConicalGradient;
}

// The fifth row is the radius, which no other type has.
bool QtGradientEditorPrivate::row5Visible() const
{
    return m_type == QGradient::RadialGradient;
}

void QtGradientEditorPrivate::setSpinBox(QDoubleSpinBox *box, const char *slot,
                                         double max, double step, int decimals)
{
    // New decimals or a new maximum can round or clamp the value left by the former role. Blocking
    // keeps that from being announced as an edit.
    const bool wasBlocked = box->blockSignals(true);
    box->setDecimals(decimals);
    box->setMaximum(max);
    box->setSingleStep(step);
    box->blockSignals(wasBlocked);
    // Connected last, once the limits are in place. setType() has dropped the former connection,
    // so each box drives one slot at a time.
    QObject::connect(box, SIGNAL(valueChanged(double)), q_ptr, slot);
}

// Gives the shared boxes their roles, labels and limits for a type, then fills them from the
// gradient widget. It does not switch the widget itself; callers do that afterwards with
// setGradientType().
void QtGradientEditorPrivate::setType(QGradient::Type type)
{
    if (type == m_type)
        return;
    m_type = type;

    QDoubleSpinBox *const boxes[] = { m_ui.spinBox1, m_ui.spinBox2, m_ui.spinBox3,
                                      m_ui.spinBox4, m_ui.spinBox5 };
    // With no receiver named, this drops every connection of the signal. A slot left connected
    // would go on writing the box's value into the former type's geometry.
    for (QDoubleSpinBox *box : boxes)
        box->disconnect(SIGNAL(valueChanged(double)));
    reset();

    bool layoutEnabled = true;
    // The constructor's first call comes before the grid exists. Later calls freeze it, so that
    // changing texts and hiding rows does not lay the editor out again and again.
    if (m_gridLayout) {
        layoutEnabled = m_gridLayout->isEnabled();
        m_gridLayout->setEnabled(false);
    }

    QtGradientWidget *widget = m_ui.gradientWidget;
    bool spreadEnabled = true;
    if (type == QGradient::LinearGradient) {
        startLinearXSpinBox = m_ui.spinBox1;
        setSpinBox(startLinearXSpinBox, SLOT(slotStartLinearXChanged(double)));
        m_ui.label1->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Start X")));
        startLinearYSpinBox = m_ui.spinBox2;
        setSpinBox(startLinearYSpinBox, SLOT(slotStartLinearYChanged(double)));
        m_ui.label2->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Start Y")));
        endLinearXSpinBox = m_ui.spinBox3;
        setSpinBox(endLinearXSpinBox, SLOT(slotEndLinearXChanged(double)));
        m_ui.label3->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Final X")));
        endLinearYSpinBox = m_ui.spinBox4;
        setSpinBox(endLinearYSpinBox, SLOT(slotEndLinearYChanged(double)));
        m_ui.label4->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Final Y")));

        // The boxes still hold the former type's numbers at this point, so they are refilled from
        // the widget.
        setStartLinear(widget->startLinear());
        setEndLinear(widget->endLinear());
    } else if (type == QGradient::RadialGradient) {
        centralRadialXSpinBox = m_ui.spinBox1;
        setSpinBox(centralRadialXSpinBox, SLOT(slotCentralRadialXChanged(double)));
        m_ui.label1->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Central X")));
        centralRadialYSpinBox = m_ui.spinBox2;
        setSpinBox(centralRadialYSpinBox, SLOT(slotCentralRadialYChanged(double)));
        m_ui.label2->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Central Y")));
        focalRadialXSpinBox = m_ui.spinBox3;
        setSpinBox(focalRadialXSpinBox, SLOT(slotFocalRadialXChanged(double)));
        m_ui.label3->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Focal X")));
        focalRadialYSpinBox = m_ui.spinBox4;
        setSpinBox(focalRadialYSpinBox, SLOT(slotFocalRadialYChanged(double)));
        m_ui.label4->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Focal Y")));
        radiusRadialSpinBox = m_ui.spinBox5;
        // The radius gets its own maximum, 2.0, so it can reach well past the unit square.
        setSpinBox(radiusRadialSpinBox, SLOT(slotRadiusRadialChanged(double)), 2.0);
        m_ui.label5->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Radius")));

        setCentralRadial(widget->centralRadial());
        setFocalRadial(widget->focalRadial());
        setRadiusRadial(widget->radiusRadial());
    } else if (type == QGradient::ConicalGradient) {
        centralConicalXSpinBox = m_ui.spinBox1;
        setSpinBox(centralConicalXSpinBox, SLOT(slotCentralConicalXChanged(double)));
        m_ui.label1->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Central X")));
        centralConicalYSpinBox = m_ui.spinBox2;
        setSpinBox(centralConicalYSpinBox, SLOT(slotCentralConicalYChanged(double)));
        m_ui.label2->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Central Y")));
        angleConicalSpinBox = m_ui.spinBox3;
        // Angles run up to 360 in steps of 1 with one decimal, so 45.67 is shown as 45.7.
        setSpinBox(angleConicalSpinBox, SLOT(slotAngleConicalChanged(double)), 360.0, 1.0, 1);
        m_ui.label3->setText(editorText(QT_TRANSLATE_NOOP("QtGradientEditor", "Angle")));

        setCentralConical(widget->centralConical());
        setAngleConical(widget->angleConical());
        // A conical gradient covers the full turn and leaves nothing outside to fill, so the
        // spread has no effect on it.
        spreadEnabled = false;
    }

    m_ui.spreadComboBox->setEnabled(spreadEnabled);
    m_ui.padButton->setEnabled(spreadEnabled);
    m_ui.repeatButton->setEnabled(spreadEnabled);
    m_ui.reflectButton->setEnabled(spreadEnabled);

    m_ui.label4->setVisible(row4Visible());
    m_ui.spinBox4->setVisible(row4Visible());
    m_ui.label5->setVisible(row5Visible());
    m_ui.spinBox5->setVisible(row5Visible());

    // Restores the former state rather than simply enabling, as showDetails() keeps a grid
    // disabled while filling it.
    if (m_gridLayout)
        m_gridLayout->setEnabled(layoutEnabled);
}

// Rebuilds the gradient from what the widget holds now, going by the widget's type and not m_type.
// The public gradient() returns the stored m_gradient instead, and the two can differ after
// setGradient().
QGradient QtGradientEditorPrivate::gradient() const
{
    const QtGradientWidget *widget = m_ui.gradientWidget;
    QGradient result;
    switch (widget->gradientType()) {
    case QGradient::LinearGradient:
        // Assigning a subclass to the plain QGradient loses nothing, as all the geometry is stored
        // in the base class.
        result = QLinearGradient(widget->startLinear(), widget->endLinear());
        break;
    case QGradient::RadialGradient: {
        // the three-argument constructor pulls a focal point on or outside
        // the circle inside it; the setters keep it where the user put it
        QRadialGradient radial;
        radial.setCenter(widget->centralRadial());
        radial.setRadius(widget->radiusRadial());
        radial.setFocalPoint(widget->focalRadial());
        result = radial;
        break;
    }
    case QGradient::ConicalGradient:
        result = QConicalGradient(widget->centralConical(), widget->angleConical());
        break;
    default:
        return QGradient();
    }
    result.setStops(widget->gradientStops());
    result.setSpread(widget->gradientSpread());
    // In this mode (0, 0) to (1, 1) spans the whole painted area, whatever its size.
    result.setCoordinateMode(QGradient::StretchToDeviceMode);
    // The widget is not asked for this; it is kept from the last setGradient().
    result.setInterpolationMode(m_interpolation);
    return result;
}

// The common end of every edit. Pass false to store the result without emitting from here.
void QtGradientEditorPrivate::updateGradient(bool emitSignal)
{
    const QGradient rebuilt = gradient();
    // One edit can arrive twice, once from a spin box and again as an echo from the widget. When
    // the echo brings the same values, it ends here and is not announced again.
    if (m_gradient == rebuilt)
        return;
    m_gradient = rebuilt;
    if (emitSignal)
        emit q_ptr->gradientChanged(m_gradient);
}

// Shows either the two combo boxes or the two rows of buttons. The slots keep both sets in step,
// so switching needs no transfer of the current choice.
void QtGradientEditorPrivate::setCombos(bool combos)
{
    if (m_combos == combos)
        return;
    m_combos = combos;
    m_ui.linearButton->setVisible(!combos);
    m_ui.radialButton->setVisible(!combos);
    m_ui.conicalButton->setVisible(!combos);
    m_ui.padButton->setVisible(!combos);
    m_ui.repeatButton->setVisible(!combos);
    m_ui.reflectButton->setVisible(!combos);
    m_ui.typeComboBox->setVisible(combos);
    m_ui.spreadComboBox->setVisible(combos);
}

// Fills the empty m_gridLayout that showDetails() has just created. The main controls take columns
// 0 and 1; visible details take columns 2 and 3 beside them.
void QtGradientEditorPrivate::setLayout(bool details)
{
    QHBoxLayout *hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->addWidget(m_ui.typeComboBox);
    hboxLayout->addWidget(m_ui.spreadComboBox);
    QHBoxLayout *typeLayout = new QHBoxLayout();
    // No spacing, so that the three type buttons form one block; the spread buttons are treated
    // the same way.
    typeLayout->setSpacing(0);
    typeLayout->addWidget(m_ui.linearButton);
    typeLayout->addWidget(m_ui.radialButton);
    typeLayout->addWidget(m_ui.conicalButton);
    hboxLayout->addLayout(typeLayout);
    QHBoxLayout *spreadLayout = new QHBoxLayout();
    spreadLayout->setSpacing(0);
    spreadLayout->addWidget(m_ui.padButton);
    spreadLayout->addWidget(m_ui.repeatButton);
    spreadLayout->addWidget(m_ui.reflectButton);
    hboxLayout->addLayout(spreadLayout);
    hboxLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    hboxLayout->addWidget(m_ui.detailsButton);
    m_gridLayout->addLayout(hboxLayout, 0, 0, 1, 2);

    // With details the preview spans rows 1 to 7, next to the coordinate boxes; without them it
    // takes row 1 alone.
    m_gridLayout->addWidget(m_ui.frame, 1, 0, details ? 7 : 1, 2);
    // The stops widget follows directly: rows 8 to 11 with details, row 2 without.
    m_gridLayout->addWidget(m_ui.gradientStopsWidget, details ? 8 : 2, 0, details ? 4 : 1, 2);

    // Shifts the colour rows below the taller areas. The row of colour controls lands in row 3, or
    // in row 12 with details, and the hLabel to aLabel rows in 4 to 7, or 13 to 16. That lines
    // them up with hueLabel to alphaLabel in layoutDetails().
    const int s = details ? 9 : 0;
    QHBoxLayout *hboxLayout1 = new QHBoxLayout();
    hboxLayout1->setObjectName(QStringLiteral("hboxLayout1"));
    hboxLayout1->addWidget(m_ui.colorLabel);
    hboxLayout1->addWidget(m_ui.colorButton);
    hboxLayout1->addWidget(m_ui.hsvRadioButton);
    hboxLayout1->addWidget(m_ui.rgbRadioButton);
    hboxLayout1->addItem(new QSpacerItem(16, 23, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_gridLayout->addLayout(hboxLayout1, s + 3, 0, 1, 2);

    m_gridLayout->addWidget(m_ui.hLabel, s + 4, 0);
    m_gridLayout->addWidget(m_ui.frame_2, s + 4, 1);
    m_gridLayout->addWidget(m_ui.sLabel, s + 5, 0);
    m_gridLayout->addWidget(m_ui.frame_5, s + 5, 1);
    m_gridLayout->addWidget(m_ui.vLabel, s + 6, 0);
    m_gridLayout->addWidget(m_ui.frame_3, s + 6, 1);
    m_gridLayout->addWidget(m_ui.aLabel, s + 7, 0);
    m_gridLayout->addWidget(m_ui.frame_4, s + 7, 1);

    // Hidden details are already parked by the time this runs, so only the visible case is left.
    if (details)
        layoutDetails(true);
}

// Moves the details widgets into the editor's grid, or into the parking widget when they are to be
// hidden. Adding a widget to a layout takes it out of its former one and gives it a new parent, so
// the same code serves both directions. Row numbers are the same in both; only the first column
// differs, 2 or 0.
void QtGradientEditorPrivate::layoutDetails(bool details)
{
    QGridLayout *grid = m_gridLayout;
    int c = 2;
    if (!details) {
        if (!m_hiddenWidget) {
            // Has no parent, so it is deleted either below or in the editor's destructor.
            m_hiddenWidget = new QWidget();
            m_hiddenLayout = new QGridLayout(m_hiddenWidget);
            m_hiddenLayout->setContentsMargins(0, 0, 0, 0);
            m_hiddenLayout->setSizeConstraint(QLayout::SetFixedSize);
        }
        grid = m_hiddenLayout;
        c = 0;
    }

    QLabel *const labels[] = { m_ui.label1, m_ui.label2, m_ui.label3, m_ui.label4, m_ui.label5 };
    QDoubleSpinBox *const boxes[] = { m_ui.spinBox1, m_ui.spinBox2, m_ui.spinBox3,
                                      m_ui.spinBox4, m_ui.spinBox5 };
    // Box i goes into row i + 1, because row 0 holds the type and spread controls: spinBox5 lands
    // in row 5.
    for (int i = 0; i < 5; ++i) {
        grid->addWidget(labels[i], i + 1, c);
        grid->addWidget(boxes[i], i + 1, c + 1);
    }
    // Takes up spare height, so the coordinate rows stay together at the top.
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, c);
    grid->addWidget(m_ui.line1Widget, 7, c, 1, 2);
    grid->addWidget(m_ui.zoomLabel, 8, c);
    grid->addWidget(m_ui.zoomWidget, 8, c + 1);
    grid->addWidget(m_ui.zoomButtonsWidget, 9, c);
    grid->addWidget(m_ui.zoomAllButton, 9, c + 1);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Preferred), 10, c);
    grid->addWidget(m_ui.line2Widget, 11, c, 1, 2);
    grid->addWidget(m_ui.positionLabel, 12, c);
    grid->addWidget(m_ui.positionWidget, 12, c + 1);
    grid->addWidget(m_ui.hueLabel, 13, c);
    grid->addWidget(m_ui.hueWidget, 13, c + 1);
    grid->addWidget(m_ui.saturationLabel, 14, c);
    grid->addWidget(m_ui.saturationWidget, 14, c + 1);
    grid->addWidget(m_ui.valueLabel, 15, c);
    grid->addWidget(m_ui.valueWidget, 15, c + 1);
    grid->addWidget(m_ui.alphaLabel, 16, c);
    grid->addWidget(m_ui.alphaWidget, 16, c + 1);

    if (details) {
        // Must come after the moves above: deleting the parking widget while it was still the
        // parent would delete the details widgets with it.
        delete m_hiddenLayout;
        m_hiddenLayout = nullptr;
        delete m_hiddenWidget;
        m_hiddenWidget = nullptr;
    }
}

// Tells how much width the coming change adds or frees. It is called while m_details still has the
// old value, so true means the details are about to be hidden.
int QtGradientEditorPrivate::extensionWidthHint() const
{
    // The stops widget spans the main columns, so what remains of the editor's width belongs to
    // the details and the gap before them.
    if (m_details)
        return q_ptr->size().width() - m_ui.gradientStopsWidget->size().width();
    // Nothing is parked, so there is no width to measure.
    if (!m_hiddenLayout)
        return 0;

    // The parking widget is never shown, so its layout never runs by itself;
    // without this the gap below is taken from stale geometries.
    m_hiddenLayout->activate();
    // right() is the last pixel column, one short of where the gap begins;
    // counting it made every show/hide cycle leave the window a pixel wider
    const int space = m_ui.spinBox1->geometry().left() - m_ui.label1->geometry().right() - 1;
    // The gap between the parked label and box columns is added once more for the gap before the
    // details. With a label ending at pixel 49 and a box starting at 56 the gap is 6, so a minimum
    // width of 150 gives 156.
    return m_hiddenLayout->minimumSize().width() + space;
}

// Rebuilds the editor's grid for the new state. The order matters: drop the old grid, park the
// details if they go, announce the change, and only then build the new grid, so that a window
// resized by the announcement is laid out once at its final size.
void QtGradientEditorPrivate::showDetails(bool details)
{
    Q_Q(QtGradientEditor);
    if (m_details == details)
        return;

    // Blocked because setChecked() can emit toggled, and this function may have been called by
    // code rather than by the button.
    const bool wasBlocked = m_ui.detailsButton->blockSignals(true);
    m_ui.detailsButton->setChecked(details);
    m_ui.detailsButton->blockSignals(wasBlocked);

    const bool updatesEnabled = q->updatesEnabled();
    q->setUpdatesEnabled(false);

    if (m_gridLayout) {
        m_gridLayout->setEnabled(false);
        // A widget can have just one layout, so the old one has to go before the new one is made.
        // Deleting it removes the nested layouts and spacers but leaves the widgets alive.
        delete m_gridLayout;
        m_gridLayout = nullptr;
    }
    // Parked before the announcement, so that the details no longer hold the editor wide when a
    // receiver shrinks the window.
    if (!details)
        layoutDetails(false);

    // Sent before m_details changes: the hint is measured from the old state, and a receiver that
    // asks detailsVisible() gets the old answer.
    emit q->aboutToShowDetails(details, extensionWidthHint());
    m_details = details;

    m_gridLayout = new QGridLayout(q);
    // Kept disabled until it is filled, which avoids a layout pass for each widget added.
    m_gridLayout->setEnabled(false);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setContentsMargins(0, 0, 0, 0);

    // A widget hidden explicitly stays hidden when a layout takes it in, so rows the type does not
    // use do not reappear with the move.
    m_ui.label4->setVisible(row4Visible());
    m_ui.spinBox4->setVisible(row4Visible());
    m_ui.label5->setVisible(row5Visible());
    m_ui.spinBox5->setVisible(row5Visible());

    setLayout(details);
    m_gridLayout->setEnabled(true);

    // Puts back the caller's setting, which may have been off already.
    q->setUpdatesEnabled(updatesEnabled);
    q->update();
}

// The controller owns the editing of stops; the widget has to receive them before the rebuild,
// which reads them from there.
void QtGradientEditorPrivate::slotGradientStopsChanged(const QGradientStops &stops)
{
    m_ui.gradientWidget->setGradientStops(stops);
    updateGradient(true);
}

// Serves the combo box and the buttons, whose ids equal the combo indexes. Bringing the other
// control into step does not call this again, since activated and idClicked report user actions
// and not changes made by code.
void QtGradientEditorPrivate::slotTypeChanged(int index)
{
    const QGradient::Type type = typeFromIndex(index);
    if (type == QGradient::NoGradient)
        return;
    setType(type);
    m_ui.typeComboBox->setCurrentIndex(index);
    // The group can be asked for an id it does not have, in which case it returns null.
    if (QAbstractButton *button = m_typeGroup->button(index))
        button->setChecked(true);
    // updateGradient() goes by the widget's type, so this has to come before it. Until here,
    // updates set off by refilling the boxes still rebuild the former type.
    m_ui.gradientWidget->setGradientType(type);
    updateGradient(true);
}

void QtGradientEditorPrivate::slotSpreadChanged(int index)
{
    // spreadFromIndex() would turn a bad index into pad, so it is stopped here before it can
    // change anything.
    if (index < 0 || index > 2)
        return;
    m_ui.gradientWidget->setGradientSpread(spreadFromIndex(index));
    m_ui.spreadComboBox->setCurrentIndex(index);
    if (QAbstractButton *button = m_spreadGroup->button(index))
        button->setChecked(true);
    updateGradient(true);
}

// one spin box edits one coordinate of a point of the gradient widget
void QtGradientEditorPrivate::setCoordinate(QPointF (QtGradientWidget::*get)() const,
                                            void (QtGradientWidget::*set)(const QPointF &),
                                            Qt::Orientation axis, double value)
{
    // The whole point is read first so that the other coordinate survives: with a start of (0.2,
    // 0.4), entering 0.3 in the X box passes on (0.3, 0.4).
    QPointF point = (m_ui.gradientWidget->*get)();
    if (axis == Qt::Horizontal)
        point.setX(value);
    else
        point.setY(value);
    (m_ui.gradientWidget->*set)(point);
    updateGradient(true);
}

// Connected by setType() only while a linear gradient is edited. The other coordinate slots work
// the same way for their own types.
void QtGradientEditorPrivate::slotStartLinearXChanged(double value)
{
    setCoordinate(&QtGradientWidget::startLinear, &QtGradientWidget::setStartLinear, Qt::Horizontal, value);
}

void QtGradientEditorPrivate::slotStartLinearYChanged(double value)
{
    setCoordinate(&QtGradientWidget::startLinear, &QtGradientWidget::setStartLinear, Qt::Vertical, value);
}

void QtGradientEditorPrivate::slotEndLinearXChanged(double value)
{
    setCoordinate(&QtGradientWidget::endLinear, &QtGradientWidget::setEndLinear, Qt::Horizontal, value);
}

void QtGradientEditorPrivate::slotEndLinearYChanged(double value)
{
    setCoordinate(&QtGradientWidget::endLinear, &QtGradientWidget::setEndLinear, Qt::Vertical, value);
}

void QtGradientEditorPrivate::slotCentralRadialXChanged(double value)
{
    setCoordinate(&QtGradientWidget::centralRadial, &QtGradientWidget::setCentralRadial, Qt::Horizontal, value);
}

void QtGradientEditorPrivate::slotCentralRadialYChanged(double value)
{
    setCoordinate(&QtGradientWidget::centralRadial, &QtGradientWidget::setCentralRadial, Qt::Vertical, value);
}

void QtGradientEditorPrivate::slotFocalRadialXChanged(double value)
{
    setCoordinate(&QtGradientWidget::focalRadial, &QtGradientWidget::setFocalRadial, Qt::Horizontal, value);
}

void QtGradientEditorPrivate::slotFocalRadialYChanged(double value)
{
    setCoordinate(&QtGradientWidget::focalRadial, &QtGradientWidget::setFocalRadial, Qt::Vertical, value);
}

// The radius is a single number, so it goes to the widget directly and not through
// setCoordinate().
void QtGradientEditorPrivate::slotRadiusRadialChanged(double value)
{
    m_ui.gradientWidget->setRadiusRadial(value);
    updateGradient(true);
}

void QtGradientEditorPrivate::slotCentralConicalXChanged(double value)
{
    setCoordinate(&QtGradientWidget::centralConical, &QtGradientWidget::setCentralConical, Qt::Horizontal, value);
}

void QtGradientEditorPrivate::slotCentralConicalYChanged(double value)
{
    setCoordinate(&QtGradientWidget::centralConical, &QtGradientWidget::setCentralConical, Qt::Vertical, value);
}

// Like the radius, the angle has no second coordinate to preserve.
void QtGradientEditorPrivate::slotAngleConicalChanged(double value)
{
    m_ui.gradientWidget->setAngleConical(value);
    updateGradient(true);
}

// Receives the button's new checked state from clicked(bool).
void QtGradientEditorPrivate::slotDetailsChanged(bool details)
{
    showDetails(details);
}

// The way back from the gradient widget: its changes are copied into the boxes and the gradient is
// rebuilt. A box whose value changes fires its own slot first, so the work may already be done
// when updateGradient() is reached here. The handlers below follow the same pattern.
void QtGradientEditorPrivate::startLinearChanged(const QPointF &point)
{
    setStartLinear(point);
    updateGradient(true);
}

void QtGradientEditorPrivate::endLinearChanged(const QPointF &point)
{
    setEndLinear(point);
    updateGradient(true);
}

void QtGradientEditorPrivate::centralRadialChanged(const QPointF &point)
{
    setCentralRadial(point);
    updateGradient(true);
}

void QtGradientEditorPrivate::focalRadialChanged(const QPointF &point)
{
    setFocalRadial(point);
    updateGradient(true);
}

void QtGradientEditorPrivate::radiusRadialChanged(qreal radius)
{
    setRadiusRadial(radius);
    updateGradient(true);
}

void QtGradientEditorPrivate::centralConicalChanged(const QPointF &point)
{
    setCentralConical(point);
    updateGradient(true);
}

// The box keeps one decimal of the angle, and its slot hands the rounded value back to the widget
// when the box changes.
void QtGradientEditorPrivate::angleConicalChanged(qreal angle)
{
    setAngleConical(angle);
    updateGradient(true);
}

// Sets up the form first, then the roles and layout, and last the connections and stops, because
// each step uses what the one before it created.
QtGradientEditor::QtGradientEditor(QWidget *parent)
    : QWidget(parent), d_ptr(new QtGradientEditorPrivate())
{
    Q_D(QtGradientEditor);
    d->q_ptr = this;
    // Anything but linear would do: setType() returns early for the type already set, and the
    // boxes would be left without roles.
    d->m_type = QGradient::RadialGradient;
    d->m_ui.setupUi(this);

    // The editor owns the controller as its parent, while the controller works on the same form
    // through the pointer it is given.
    d->m_gradientStopsController = new QtGradientStopsController(this);
    d->m_gradientStopsController->setUi(&d->m_ui);

    d->reset();
    d->setType(QGradient::LinearGradient);
    // The opposite of the value set next, so that setCombos(false) does not return early and
    // really hides the combo boxes.
    d->m_combos = true;
    d->setCombos(false);
    d->showDetails(false);
    setBackgroundCheckered(true);

    // The type is linear by now, so the start and end values reach spinBox1 to spinBox4.
    d->setStartLinear(QPointF(0, 0));
    d->setEndLinear(QPointF(1, 1));
    d->setCentralRadial(QPointF(0.5, 0.5));
    d->setFocalRadial(QPointF(0.5, 0.5));
    d->setRadiusRadial(0.5);
    d->setCentralConical(QPointF(0.5, 0.5));
    d->setAngleConical(0);

    QIcon detailsIcon;
    // The unchecked button points right, to where the details will appear; the checked one points
    // left.
    detailsIcon.addPixmap(style()->standardPixmap(QStyle::SP_ArrowRight), QIcon::Normal, QIcon::Off);
    detailsIcon.addPixmap(style()->standardPixmap(QStyle::SP_ArrowLeft), QIcon::Normal, QIcon::On);
    d->m_ui.detailsButton->setIcon(detailsIcon);

    // clicked is sent for user actions and not for setChecked(), so showDetails() does not set
    // itself off again.
    connect(d->m_ui.detailsButton, SIGNAL(clicked(bool)), this, SLOT(slotDetailsChanged(bool)));
    connect(d->m_gradientStopsController, SIGNAL(gradientStopsChanged(QGradientStops)),
            this, SLOT(slotGradientStopsChanged(QGradientStops)));

    const QIcon linearIcon = editorIcon("typelinear.png");
    const QIcon radialIcon = editorIcon("typeradial.png");
    const QIcon conicalIcon = editorIcon("typeconical.png");
    // The order of these items is the index order of typeFromIndex() and has to change together
    // with it.
    d->m_ui.typeComboBox->addItem(linearIcon, tr("Linear"));
    d->m_ui.typeComboBox->addItem(radialIcon, tr("Radial"));
    d->m_ui.typeComboBox->addItem(conicalIcon, tr("Conical"));
    d->m_ui.linearButton->setIcon(linearIcon);
    d->m_ui.radialButton->setIcon(radialIcon);
    d->m_ui.conicalButton->setIcon(conicalIcon);
    d->m_typeGroup = new QButtonGroup(this);
    // The ids repeat the combo indexes, which lets one slot serve both controls and setGradient()
    // look a button up by index.
    d->m_typeGroup->addButton(d->m_ui.linearButton, 0);
    d->m_typeGroup->addButton(d->m_ui.radialButton, 1);
    d->m_typeGroup->addButton(d->m_ui.conicalButton, 2);
    // checked by the compiler: Qt 6 dropped buttonClicked(int), and a string
    // connection to it fails only at run time
    connect(d->m_typeGroup, &QButtonGroup::idClicked, this, [d](int id) { d->slotTypeChanged(id); });
    connect(d->m_ui.typeComboBox, SIGNAL(activated(int)), this, SLOT(slotTypeChanged(int)));

    const QIcon padIcon = editorIcon("spreadpad.png");
    const QIcon repeatIcon = editorIcon("spreadrepeat.png");
    const QIcon reflectIcon = editorIcon("spreadreflect.png");
    // Same rule as for the types: item order and button ids follow spreadFromIndex().
    d->m_ui.spreadComboBox->addItem(padIcon, tr("Pad"));
    d->m_ui.spreadComboBox->addItem(repeatIcon, tr("Repeat"));
    d->m_ui.spreadComboBox->addItem(reflectIcon, tr("Reflect"));
    d->m_ui.padButton->setIcon(padIcon);
    d->m_ui.repeatButton->setIcon(repeatIcon);
    d->m_ui.reflectButton->setIcon(reflectIcon);
    d->m_spreadGroup = new QButtonGroup(this);
    d->m_spreadGroup->addButton(d->m_ui.padButton, 0);
    d->m_spreadGroup->addButton(d->m_ui.repeatButton, 1);
    d->m_spreadGroup->addButton(d->m_ui.reflectButton, 2);
    connect(d->m_spreadGroup, &QButtonGroup::idClicked, this, [d](int id) { d->slotSpreadChanged(id); });
    connect(d->m_ui.spreadComboBox, SIGNAL(activated(int)), this, SLOT(slotSpreadChanged(int)));

    QtGradientWidget *widget = d->m_ui.gradientWidget;
    // These connections carry the widget's own changes, such as a moved point, back to the spin
    // boxes.
    connect(widget, SIGNAL(startLinearChanged(QPointF)), this, SLOT(startLinearChanged(QPointF)));
    connect(widget, SIGNAL(endLinearChanged(QPointF)), this, SLOT(endLinearChanged(QPointF)));
    connect(widget, SIGNAL(centralRadialChanged(QPointF)), this, SLOT(centralRadialChanged(QPointF)));
    connect(widget, SIGNAL(focalRadialChanged(QPointF)), this, SLOT(focalRadialChanged(QPointF)));
    connect(widget, SIGNAL(radiusRadialChanged(qreal)), this, SLOT(radiusRadialChanged(qreal)));
    connect(widget, SIGNAL(centralConicalChanged(QPointF)), this, SLOT(centralConicalChanged(QPointF)));
    connect(widget, SIGNAL(angleConicalChanged(qreal)), this, SLOT(angleConicalChanged(qreal)));

    // A gradient with no stops of its own reports Qt's default pair, black at 0 and white at 1.
    // Controller and widget both get the list so that they start out equal.
    const QGradientStops stops = gradient().stops();
    d->m_gradientStopsController->setGradientStops(stops);
    widget->setGradientStops(stops);
}

// While the details are hidden, the parking widget has no parent and holds part of the form, so it
// has to be deleted by hand. While they are visible the pointer is null and the delete does
// nothing.
QtGradientEditor::~QtGradientEditor()
{
    Q_D(QtGradientEditor);
    delete d->m_hiddenWidget;
}

// Loads a gradient into every control. One of an unknown type, or with coordinates
// hasEditableGeometry() refuses, is ignored and the current gradient stays.
void QtGradientEditor::setGradient(const QGradient &grad)
{
    Q_D(QtGradientEditor);
    const QGradient current = gradient();
    // The interpolation mode is compared on its own as well, so that a gradient differing in
    // nothing else still gets through.
    if (grad == current && grad.interpolationMode() == current.interpolationMode())
        return;

    const QGradient::Type type = grad.type();
    const int typeIndex = indexFromType(type);
    if (typeIndex < 0 || !hasEditableGeometry(grad))
        return;

    QtGradientWidget *widget = d->m_ui.gradientWidget;
    // Comes before any coordinate is shown, because the setters below write to whichever boxes
    // have a role for this type.
    d->setType(type);
    d->m_ui.typeComboBox->setCurrentIndex(typeIndex);
    widget->setGradientType(type);
    // No null check is needed: the index is 0, 1 or 2 by now, and the constructor registered a
    // button for each.
    d->m_typeGroup->button(typeIndex)->setChecked(true);

    const int spreadIndex = indexFromSpread(grad.spread());
    d->m_ui.spreadComboBox->setCurrentIndex(spreadIndex);
    // Converted back from the index, so widget, combo box and button agree even if the spread was
    // not a known one.
    widget->setGradientSpread(spreadFromIndex(spreadIndex));
    d->m_spreadGroup->button(spreadIndex)->setChecked(true);

    if (type == QGradient::LinearGradient) {
        const QLinearGradient *linear = static_cast<const QLinearGradient *>(&grad);
        // Boxes first, widget second. A changed box sends its rounded value to the widget through
        // its slot, so the exact coordinates have to be the last ones passed.
        d->setStartLinear(linear->start());
        d->setEndLinear(linear->finalStop());
        widget->setStartLinear(linear->start());
        widget->setEndLinear(linear->finalStop());
    } else if (type == QGradient::RadialGradient) {
        const QRadialGradient *radial = static_cast<const QRadialGradient *>(&grad);
        d->setCentralRadial(radial->center());
        d->setFocalRadial(radial->focalPoint());
        // A radius above the box's maximum of 2.0 is clamped in the box, while the widget is
        // handed the full value below.
        d->setRadiusRadial(radial->radius());
        widget->setCentralRadial(radial->center());
        widget->setFocalRadial(radial->focalPoint());
        widget->setRadiusRadial(radial->radius());
    } else {
        const QConicalGradient *conical = static_cast<const QConicalGradient *>(&grad);
        d->setCentralConical(conical->center());
        // An angle of 12.34 shows as 12.3 in the box; the widget is given 12.34 again two lines
        // down.
        d->setAngleConical(conical->angle());
        widget->setCentralConical(conical->center());
        widget->setAngleConical(conical->angle());
    }

    // Has to be stored before updateGradient(), which puts it into the rebuilt gradient.
    d->m_interpolation = grad.interpolationMode();
    d->m_gradientStopsController->setGradientStops(grad.stops());
    widget->setGradientStops(grad.stops());
    d->updateGradient(false);
    // the widget clamps linear points to the unit square: until the user
    // edits something, the gradient is the one given (in the editor's
    // coordinate mode), not what is shown
    QGradient given = grad;
    given.setCoordinateMode(QGradient::StretchToDeviceMode);
    // Replaces the rebuilt gradient: a linear start of (-0.5, 0) is shown at (0, 0), yet
    // gradient() returns (-0.5, 0). The next edit stores the rebuilt one, with the clamped point.
    d->m_gradient = given;
}

// Returns the stored gradient without rebuilding it, so what setGradient() was given comes back
// unrounded.
QGradient QtGradientEditor::gradient() const
{
    Q_D(const QtGradientEditor);
    return d->m_gradient;
}

// Passes the setting to each part that paints a colour with possible transparency, so they all
// look alike.
void QtGradientEditor::setBackgroundCheckered(bool checkered)
{
    Q_D(QtGradientEditor);
    if (d->m_backgroundCheckered == checkered)
        return;
    d->m_backgroundCheckered = checkered;
    d->m_ui.hueColorLine->setBackgroundCheckered(checkered);
    d->m_ui.saturationColorLine->setBackgroundCheckered(checkered);
    d->m_ui.valueColorLine->setBackgroundCheckered(checkered);
    d->m_ui.alphaColorLine->setBackgroundCheckered(checkered);
    d->m_ui.gradientWidget->setBackgroundCheckered(checkered);
    d->m_ui.gradientStopsWidget->setBackgroundCheckered(checkered);
    d->m_ui.colorButton->setBackgroundCheckered(checkered);
}

bool QtGradientEditor::isBackgroundCheckered() const
{
    Q_D(const QtGradientEditor);
    return d->m_backgroundCheckered;
}

// Still gives the old state while aboutToShowDetails is being emitted.
bool QtGradientEditor::detailsVisible() const
{
    Q_D(const QtGradientEditor);
    return d->m_details;
}

// Takes the same path as the button, so aboutToShowDetails is emitted here too when the state
// changes.
void QtGradientEditor::setDetailsVisible(bool visible)
{
    Q_D(QtGradientEditor);
    d->showDetails(visible);
}

bool QtGradientEditor::isDetailsButtonVisible() const
{
    Q_D(const QtGradientEditor);
    return d->m_detailsButtonVisible;
}

// Affects just the button: details that are open stay open, and setDetailsVisible() goes on
// working without it.
void QtGradientEditor::setDetailsButtonVisible(bool visible)
{
    Q_D(QtGradientEditor);
    if (d->m_detailsButtonVisible == visible)
        return;
    d->m_detailsButtonVisible = visible;
    d->m_ui.detailsButton->setVisible(visible);
}

// The stops controller keeps the spec; the editor has no copy that could get out of step.
QColor::Spec QtGradientEditor::spec() const
{
    Q_D(const QtGradientEditor);
    return d->m_gradientStopsController->spec();
}

void QtGradientEditor::setSpec(QColor::Spec spec)
{
    Q_D(QtGradientEditor);
    d->m_gradientStopsController->setSpec(spec);
}

#include "moc_qtgradienteditor.cpp"
