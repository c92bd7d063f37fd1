// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientstopscontroller.h"
#include "ui_qtgradienteditor.h"
#include "qtgradientstopsmodel.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMap>
#include <QtCore/QTimer>
#include <QtGui/QIcon>

// Translates between a model of gradient stops and the widgets of an editor form. Widget edits go
// to the model, for the current stop and the rest of the selection; the model's signals come back
// to refresh the widgets and to send out the complete stop list. Except for stopAdded(), those
// signals arrive before the model stores the change, so the slots work out the coming state from a
// copy of the map and the signal's arguments, or put the work off with a zero timer. Spin boxes
// are refreshed with their signals blocked, so that a refresh does not return as an edit. setUi()
// must run first, since it creates the model.
class QtGradientStopsControllerPrivate
{
    // Set by the public constructor; needed to emit the public signal and as the receiver of the
    // zero timer.
    QtGradientStopsController *q_ptr = nullptr;
    Q_DECLARE_PUBLIC(QtGradientStopsController)
public:
    typedef QMap<double, QColor> PositionColorMap;
    typedef QtGradientStopsModel::PositionStopMap PositionStopMap;

    void slotHsvClicked();
    void slotRgbClicked();

    void slotCurrentStopChanged(QtGradientStop *stop);
    void slotStopMoved(QtGradientStop *stop, qreal newPos);
    void slotStopsSwapped(QtGradientStop *stop1, QtGradientStop *stop2);
    void slotStopChanged(QtGradientStop *stop, const QColor &newColor);
    void slotStopSelected(QtGradientStop *stop, bool selected);
    void slotStopAdded(QtGradientStop *stop);
    void slotStopRemoved(QtGradientStop *stop);
    void slotUpdatePositionSpinBox();

    void slotChangeColor(const QColor &color);
    void slotChangeHue(const QColor &color);
    void slotChangeSaturation(const QColor &color);
    void slotChangeValue(const QColor &color);
    void slotChangeAlpha(const QColor &color);
    void slotChangeHue(int color);
    void slotChangeSaturation(int color);
    void slotChangeValue(int color);
    void slotChangeAlpha(int color);

    void slotChangePosition(double value);

    void slotChangeZoom(int value);
    void slotZoomIn();
    void slotZoomOut();
    void slotZoomAll();
    void slotZoomChanged(double zoom);

    void enableCurrent(bool enable);
    void setColorSpinBoxes(const QColor &color);
    void showCurrentColor(const QColor &color);
    void schedulePositionUpdate();
    PositionColorMap stopsData(const PositionStopMap &stops) const;
    QGradientStops makeGradientStops(const PositionColorMap &data) const;
    void reportStops(const PositionColorMap &data);
    void updateZoom(double zoom);

    // The first three stand for hue, saturation and value while hsvRadioButton is checked,
    // otherwise for red, green and blue. Alpha is the same in both modes.
    enum class Component { First, Second, Third, Alpha };
    void applyToSelection(const QColor &color, Component component);

    // Null until setUi() creates it as a child of the public object, which then deletes it.
    QtGradientStopsModel *m_model = nullptr;
    // Holds the value last given to setSpec(). The colour arithmetic does not read it but tests
    // hsvRadioButton.
    QColor::Spec m_spec = QColor::Hsv;
    // Null until setUi(), which also uses it to tell whether a form is already connected. The form
    // is not deleted here.
    Ui::QtGradientEditor *m_ui = nullptr;
};

// Translates in the context of the public class. Because the text arrives through a variable,
// lupdate cannot find it here; callers therefore mark each literal with QT_TRANSLATE_NOOP and the
// same context.
static QString controllerText(const char *text)
{
    return QCoreApplication::translate("QtGradientStopsController", text);
}

static const char zoomInIcon[] = ":/styledesk/qtgradienteditor/images/zoomin.png";
static const char zoomOutIcon[] = ":/styledesk/qtgradienteditor/images/zoomout.png";

// Covers the widgets that edit the current stop. The zoom controls, the HSV/RGB buttons and the
// stops widget are left out, as they stay useful without a current stop.
void QtGradientStopsControllerPrivate::enableCurrent(bool enable)
{
    QWidget *const widgets[] = {
        m_ui->positionLabel, m_ui->colorLabel,
        m_ui->hLabel, m_ui->sLabel, m_ui->vLabel, m_ui->aLabel,
        m_ui->hueLabel, m_ui->saturationLabel, m_ui->valueLabel, m_ui->alphaLabel,
        m_ui->positionSpinBox, m_ui->colorButton,
        m_ui->hueColorLine, m_ui->saturationColorLine, m_ui->valueColorLine, m_ui->alphaColorLine,
        m_ui->hueSpinBox, m_ui->saturationSpinBox, m_ui->valueSpinBox, m_ui->alphaSpinBox
    };
    for (QWidget *w : widgets)
        w->setEnabled(enable);
}

// Reduces the model's map to plain position and colour pairs. The slots can then edit this copy
// into the state that is about to exist without touching the model.
QtGradientStopsControllerPrivate::PositionColorMap
QtGradientStopsControllerPrivate::stopsData(const PositionStopMap &stops) const
{
    PositionColorMap data;
    for (auto it = stops.cbegin(); it != stops.cend(); ++it)
        data[it.key()] = it.value()->color();
    return data;
}

// The map is sorted by position and holds each position once, so the result has the ascending
// order that QGradient::setStops() asks for.
QGradientStops QtGradientStopsControllerPrivate::makeGradientStops(const PositionColorMap &data) const
{
    QGradientStops stops;
    stops.reserve(data.size());
    for (auto it = data.cbegin(); it != data.cend(); ++it)
        stops.append(QGradientStop(it.key(), it.value()));
    return stops;
}

void QtGradientStopsControllerPrivate::reportStops(const PositionColorMap &data)
{
    Q_Q(QtGradientStopsController);
    emit q->gradientStopsChanged(makeGradientStops(data));
}

// Runs the spin box update from the event loop, after the model has finished the change it is
// signalling. A direct call would still read the old position, selection or current stop. Several
// updates may be queued in one go; each reads the state afresh, so the extra ones change nothing.
void QtGradientStopsControllerPrivate::schedulePositionUpdate()
{
    QTimer::singleShot(0, q_ptr, SLOT(slotUpdatePositionSpinBox()));
}

// Shows color in the four boxes, in the mode hsvRadioButton selects. Signals are blocked before
// the maximum is touched, because lowering it from 359 to 255 can itself change the value, and an
// unblocked box would pass that on to the stops as an edit.
void QtGradientStopsControllerPrivate::setColorSpinBoxes(const QColor &color)
{
    QSpinBox *const boxes[] = { m_ui->hueSpinBox, m_ui->saturationSpinBox,
                                m_ui->valueSpinBox, m_ui->alphaSpinBox };
    bool wasBlocked[4];
    for (int i = 0; i < 4; ++i)
        wasBlocked[i] = boxes[i]->blockSignals(true);

    int values[3];
    // The first box serves as hue (0 to 359) or red (0 to 255), so its maximum has to be set
    // before its value; a hue of 300 would otherwise be cut to 255.
    if (m_ui->hsvRadioButton->isChecked()) {
        if (m_ui->hueSpinBox->maximum() != 359)
            m_ui->hueSpinBox->setMaximum(359);
        values[0] = color.hue();
        values[1] = color.saturation();
        values[2] = color.value();
    } else {
        if (m_ui->hueSpinBox->maximum() != 255)
            m_ui->hueSpinBox->setMaximum(255);
        values[0] = color.red();
        values[1] = color.green();
        values[2] = color.blue();
    }
    // A box that already shows the number is left alone, so the text the user is typing into it is
    // not rewritten.
    for (int i = 0; i < 3; ++i) {
        if (boxes[i]->value() != values[i])
            boxes[i]->setValue(values[i]);
    }
    m_ui->alphaSpinBox->setValue(color.alpha());

    for (int i = 0; i < 4; ++i)
        boxes[i]->blockSignals(wasBlocked[i]);
}

// Brings all colour widgets to the same colour. The int slots start from the colour held by the
// lines, so these must be kept up to date along with the boxes.
void QtGradientStopsControllerPrivate::showCurrentColor(const QColor &color)
{
    m_ui->colorButton->setColor(color);
    m_ui->hueColorLine->setColor(color);
    m_ui->saturationColorLine->setColor(color);
    m_ui->valueColorLine->setColor(color);
    m_ui->alphaColorLine->setColor(color);
    setColorSpinBoxes(color);
}

// Relabels the three component rows for HSV and refills the boxes. The colour itself stays the
// same; only its presentation changes. hsvRadioButton must already be checked, since
// setColorSpinBoxes() reads it.
void QtGradientStopsControllerPrivate::slotHsvClicked()
{
    m_ui->hLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "H")));
    m_ui->hLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Hue")));
    m_ui->sLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "S")));
    m_ui->sLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Saturation")));
    m_ui->vLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "V")));
    m_ui->vLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Value")));
    m_ui->hueLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Hue")));
    m_ui->saturationLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Sat")));
    m_ui->valueLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Val")));
    m_ui->hueColorLine->setColorComponent(QtColorLine::Hue);
    m_ui->hueColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Hue")));
    m_ui->saturationColorLine->setColorComponent(QtColorLine::Saturation);
    m_ui->saturationColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Saturation")));
    m_ui->valueColorLine->setColorComponent(QtColorLine::Value);
    m_ui->valueColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Value")));
    setColorSpinBoxes(m_ui->colorButton->color());
}

// The RGB counterpart of slotHsvClicked(). Opaque pure red, for example, goes from 0, 255, 255 in
// the boxes to 255, 0, 0, while the alpha row is not touched.
void QtGradientStopsControllerPrivate::slotRgbClicked()
{
    m_ui->hLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "R")));
    m_ui->hLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Red")));
    m_ui->sLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "G")));
    m_ui->sLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Green")));
    m_ui->vLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "B")));
    m_ui->vLabel->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Blue")));
    m_ui->hueLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Red")));
    m_ui->saturationLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Green")));
    m_ui->valueLabel->setText(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Blue")));
    m_ui->hueColorLine->setColorComponent(QtColorLine::Red);
    m_ui->hueColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Red")));
    m_ui->saturationColorLine->setColorComponent(QtColorLine::Green);
    m_ui->saturationColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Green")));
    m_ui->valueColorLine->setColorComponent(QtColorLine::Blue);
    m_ui->valueColorLine->setToolTip(controllerText(QT_TRANSLATE_NOOP("QtGradientStopsController", "Blue")));
    setColorSpinBoxes(m_ui->colorButton->color());
}

// The model still returns the former current stop during this signal, so the colour comes from the
// argument and the position box waits for the timer. With null the widgets are disabled and keep
// their last contents.
void QtGradientStopsControllerPrivate::slotCurrentStopChanged(QtGradientStop *stop)
{
    if (!stop) {
        enableCurrent(false);
        return;
    }
    enableCurrent(true);
    schedulePositionUpdate();
    showCurrentColor(stop->color());
}

// The stop still has its old position here, which is the key to drop from the copy. For a move
// from 0.25 to 0.5 the entry at 0.25 goes and its colour is entered at 0.5.
void QtGradientStopsControllerPrivate::slotStopMoved(QtGradientStop *stop, qreal newPos)
{
    PositionColorMap data = stopsData(m_model->stops());
    data.remove(stop->position());
    data[newPos] = stop->color();
    reportStops(data);
    schedulePositionUpdate();
}

// Both positions stay occupied in a swap, so exchanging the two colours in the copy gives the
// coming state.
void QtGradientStopsControllerPrivate::slotStopsSwapped(QtGradientStop *stop1, QtGradientStop *stop2)
{
    PositionColorMap data = stopsData(m_model->stops());
    data[stop1->position()] = stop2->color();
    data[stop2->position()] = stop1->color();
    reportStops(data);
    schedulePositionUpdate();
}

// Here the model already holds the new stop, so the assignment writes the value that the copy has
// anyway.
void QtGradientStopsControllerPrivate::slotStopAdded(QtGradientStop *stop)
{
    PositionColorMap data = stopsData(m_model->stops());
    data[stop->position()] = stop->color();
    reportStops(data);
}

// The stop is still in the model's map during this signal and has to be taken out of the copy, or
// it would be reported once more.
void QtGradientStopsControllerPrivate::slotStopRemoved(QtGradientStop *stop)
{
    PositionColorMap data = stopsData(m_model->stops());
    data.remove(stop->position());
    reportStops(data);
}

// stop->color() is still the old colour, hence newColor for both the widgets and the report. The
// widgets follow only the current stop; changes to other selected stops are just reported.
void QtGradientStopsControllerPrivate::slotStopChanged(QtGradientStop *stop, const QColor &newColor)
{
    if (m_model->currentStop() == stop)
        showCurrentColor(newColor);
    PositionColorMap data = stopsData(m_model->stops());
    data[stop->position()] = newColor;
    reportStops(data);
}

// The selection limits how far the current stop can move, so the range of the position box has to
// be worked out again, whichever stop was changed.
void QtGradientStopsControllerPrivate::slotStopSelected(QtGradientStop *, bool)
{
    schedulePositionUpdate();
}

// Sets the range and value of the position box from the model's present state. With the current
// stop at 0.5 and a selection from 0.25 to 0.75, the block can move by 0.25 either way, so the box
// offers 0.25 to 0.75. Without a selection the range is 0 to 1.
void QtGradientStopsControllerPrivate::slotUpdatePositionSpinBox()
{
    QtGradientStop *current = m_model->currentStop();
    if (!current)
        return;

    // the box may only offer positions to which the whole selection can follow
    double min = 0.0;
    double max = 1.0;
    const double pos = current->position();

    QtGradientStop *first = m_model->firstSelected();
    QtGradientStop *last = m_model->lastSelected();
    if (first && last) {
        // The tolerance makes the later qRound() round outward, so that the end of the way stays
        // reachable: a lower limit of 0.2496 gives 249.1001 and becomes 0.249, while an exact 0.25
        // gives 249.5001 and remains 0.250.
        const double minPos = pos - first->position() - 0.0004999;
        const double maxPos = pos + 1.0 - last->position() + 0.0004999;
        if (max > maxPos)
            max = maxPos;
        if (minPos > min)
            min = minPos;
        // A selection that touches 0 or 1 cannot go further that way, so the current position
        // itself is the limit, without the tolerance.
        if (first->position() == 0.0)
            min = pos;
        if (last->position() == 1.0)
            max = pos;
    }

    QDoubleSpinBox *box = m_ui->positionSpinBox;
    const bool wasBlocked = box->blockSignals(true);
    // Comparing whole thousandths keeps tiny binary differences from resetting the range. The
    // range is set before the value, because setValue() clamps to the range in force.
    const int newMin = qRound(min * 1000);
    const int newMax = qRound(max * 1000);
    if (qRound(box->minimum() * 1000) != newMin || qRound(box->maximum() * 1000) != newMax)
        box->setRange(newMin / 1000.0, newMax / 1000.0);
    if (box->value() != pos)
        box->setValue(pos);
    box->blockSignals(wasBlocked);
}

// Gives the whole colour to the current stop and the other selected stops. The current stop is
// changed even when it is not selected.
void QtGradientStopsControllerPrivate::slotChangeColor(const QColor &color)
{
    QtGradientStop *current = m_model->currentStop();
    if (!current)
        return;
    m_model->changeStop(current, color);
    const QList<QtGradientStop *> selected = m_model->selectedStops();
    for (QtGradientStop *stop : selected) {
        if (stop != current)
            m_model->changeStop(stop, color);
    }
}

// The current stop takes color as a whole, the other selected stops only the edited component. In
// RGB mode, if the current stop becomes (200, 10, 10) through a red edit, a selected stop of (5,
// 60, 70) becomes (200, 60, 70). Each stop that really changes causes its own
// gradientStopsChanged().
void QtGradientStopsControllerPrivate::applyToSelection(const QColor &color, Component component)
{
    QtGradientStop *current = m_model->currentStop();
    if (!current)
        return;
    m_model->changeStop(current, color);

    const bool hsv = m_ui->hsvRadioButton->isChecked();
    // The list is a copy, so receivers of stopChanged() may alter the selection while the loop
    // runs.
    const QList<QtGradientStop *> selected = m_model->selectedStops();
    for (QtGradientStop *stop : selected) {
        if (stop == current)
            continue;
        QColor c = stop->color();
        if (hsv) {
            qreal h = c.hsvHueF();
            qreal s = c.hsvSaturationF();
            qreal v = c.valueF();
            qreal a = c.alphaF();
            switch (component) {
            case Component::First: h = color.hsvHueF(); break;
            case Component::Second: s = color.hsvSaturationF(); break;
            case Component::Third: v = color.valueF(); break;
            case Component::Alpha: a = color.alphaF(); break;
            }
            c.setHsvF(h, s, v, a);
            // A grey stop reports hue -1. When its saturation is raised, it gets hue 0 and so
            // becomes a shade of red.
            if (component != Component::First) {
                // an achromatic result would leave the hue undefined
                const int hue = c.hue();
                if (hue == 360 || hue == -1)
                    c.setHsvF(0.0, c.hsvSaturationF(), c.valueF(), c.alphaF());
            }
        } else {
            qreal r = c.redF();
            qreal g = c.greenF();
            qreal b = c.blueF();
            qreal a = c.alphaF();
            switch (component) {
            case Component::First: r = color.redF(); break;
            case Component::Second: g = color.greenF(); break;
            case Component::Third: b = color.blueF(); break;
            case Component::Alpha: a = color.alphaF(); break;
            }
            c.setRgbF(r, g, b, a);
        }
        m_model->changeStop(stop, c);
    }
}

void QtGradientStopsControllerPrivate::slotChangeHue(const QColor &color)
{
    applyToSelection(color, Component::First);
}

void QtGradientStopsControllerPrivate::slotChangeSaturation(const QColor &color)
{
    applyToSelection(color, Component::Second);
}

void QtGradientStopsControllerPrivate::slotChangeValue(const QColor &color)
{
    applyToSelection(color, Component::Third);
}

void QtGradientStopsControllerPrivate::slotChangeAlpha(const QColor &color)
{
    applyToSelection(color, Component::Alpha);
}

// Turns a box number into a full colour and hands it to the QColor overload. In HSV mode the
// number is in degrees, so 90 becomes 0.25; in RGB mode it is the red channel as it stands. The
// other components come from the line's colour.
void QtGradientStopsControllerPrivate::slotChangeHue(int color)
{
    QColor c = m_ui->hueColorLine->color();
    if (m_ui->hsvRadioButton->isChecked())
        c.setHsvF(color / 360.0, c.hsvSaturationF(), c.valueF(), c.alphaF());
    else
        c.setRed(color);
    slotChangeHue(c);
}

// Saturation is scaled by 255 rather than 360: 51 becomes 0.2. In RGB mode the same box is the
// green channel.
void QtGradientStopsControllerPrivate::slotChangeSaturation(int color)
{
    QColor c = m_ui->saturationColorLine->color();
    if (m_ui->hsvRadioButton->isChecked())
        c.setHsvF(c.hsvHueF(), color / 255.0, c.valueF(), c.alphaF());
    else
        c.setGreen(color);
    slotChangeSaturation(c);
}

// Value uses the same 255 scale as saturation; in RGB mode this box is the blue channel.
void QtGradientStopsControllerPrivate::slotChangeValue(int color)
{
    QColor c = m_ui->valueColorLine->color();
    if (m_ui->hsvRadioButton->isChecked())
        c.setHsvF(c.hsvHueF(), c.hsvSaturationF(), color / 255.0, c.alphaF());
    else
        c.setBlue(color);
    slotChangeValue(c);
}

void QtGradientStopsControllerPrivate::slotChangeAlpha(int color)
{
    QColor c = m_ui->alphaColorLine->color();
    if (m_ui->hsvRadioButton->isChecked())
        c.setHsvF(c.hsvHueF(), c.hsvSaturationF(), c.valueF(), color / 255.0);
    else
        c.setAlpha(color);
    slotChangeAlpha(c);
}

// Goes through moveStops(), so that the other selected stops follow the current one.
void QtGradientStopsControllerPrivate::slotChangePosition(double value)
{
    if (m_model->currentStop())
        m_model->moveStops(value);
}

// All five zoom slots end here, which keeps the widget, the percent box and the buttons in step.
// zoom is a factor, where 1 is the smallest and 100 the largest that the buttons reach.
void QtGradientStopsControllerPrivate::updateZoom(double zoom)
{
    m_ui->gradientStopsWidget->setZoom(zoom);
    // The box holds whole percent, so a factor of 2.344 shows as 234. Unblocked, it would call
    // slotChangeZoom(234) and set the widget back to 2.34.
    const bool wasBlocked = m_ui->zoomSpinBox->blockSignals(true);
    m_ui->zoomSpinBox->setValue(qRound(zoom * 100));
    m_ui->zoomSpinBox->blockSignals(wasBlocked);
    m_ui->zoomInButton->setEnabled(zoom < 100);
    m_ui->zoomOutButton->setEnabled(zoom > 1);
    m_ui->zoomAllButton->setEnabled(zoom > 1);
}

void QtGradientStopsControllerPrivate::slotChangeZoom(int value)
{
    updateZoom(value / 100.0);
}

// Doubles the factor up to the limit: 80 goes to 100, not 160.
void QtGradientStopsControllerPrivate::slotZoomIn()
{
    updateZoom(qMin(m_ui->gradientStopsWidget->zoom() * 2, 100.0));
}

// Halves the factor down to the limit: 1.5 goes to 1, not 0.75.
void QtGradientStopsControllerPrivate::slotZoomOut()
{
    updateZoom(qMax(m_ui->gradientStopsWidget->zoom() / 2, 1.0));
}

void QtGradientStopsControllerPrivate::slotZoomAll()
{
    updateZoom(1.0);
}

void QtGradientStopsControllerPrivate::slotZoomChanged(double zoom)
{
    updateZoom(zoom);
}

QtGradientStopsController::QtGradientStopsController(QObject *parent)
    : QObject(parent), d_ptr(new QtGradientStopsControllerPrivate)
{
    d_ptr->q_ptr = this;
}

QtGradientStopsController::~QtGradientStopsController() = default;

// Creates the model, connects it and the form to the private slots, and sets the initial state of
// the controls. Until this has run, setGradientStops() does nothing and gradientStops() is empty.
void QtGradientStopsController::setUi(Ui::QtGradientEditor *ui)
{
    Q_D(QtGradientStopsController);
    // A second form is ignored, as it would replace the model and leave the first form's
    // connections in place.
    if (!ui || d->m_ui)
        return;
    d->m_ui = ui;

    ui->hueColorLine->setColorComponent(QtColorLine::Hue);
    ui->saturationColorLine->setColorComponent(QtColorLine::Saturation);
    ui->valueColorLine->setColorComponent(QtColorLine::Value);
    // The alpha line gets its component only here; the mode slots switch just the other three.
    ui->alphaColorLine->setColorComponent(QtColorLine::Alpha);

    d->m_model = new QtGradientStopsModel(this);
    ui->gradientStopsWidget->setGradientStopsModel(d->m_model);

    // The slots belong to the private class and are declared with Q_PRIVATE_SLOT, so they are
    // connected by signature text. A change to a slot's parameters must be repeated in these
    // strings; the compiler does not check them.
    QtGradientStopsModel *model = d->m_model;
    connect(model, SIGNAL(currentStopChanged(QtGradientStop*)),
            this, SLOT(slotCurrentStopChanged(QtGradientStop*)));
    connect(model, SIGNAL(stopMoved(QtGradientStop*,qreal)),
            this, SLOT(slotStopMoved(QtGradientStop*,qreal)));
    connect(model, SIGNAL(stopsSwapped(QtGradientStop*,QtGradientStop*)),
            this, SLOT(slotStopsSwapped(QtGradientStop*,QtGradientStop*)));
    connect(model, SIGNAL(stopChanged(QtGradientStop*,QColor)),
            this, SLOT(slotStopChanged(QtGradientStop*,QColor)));
    connect(model, SIGNAL(stopSelected(QtGradientStop*,bool)),
            this, SLOT(slotStopSelected(QtGradientStop*,bool)));
    connect(model, SIGNAL(stopAdded(QtGradientStop*)),
            this, SLOT(slotStopAdded(QtGradientStop*)));
    connect(model, SIGNAL(stopRemoved(QtGradientStop*)),
            this, SLOT(slotStopRemoved(QtGradientStop*)));

    // The colour slots are overloaded: the lines and the button use the QColor forms, the spin
    // boxes the int forms, told apart by the signature.
    connect(ui->hueColorLine, SIGNAL(colorChanged(QColor)), this, SLOT(slotChangeHue(QColor)));
    connect(ui->saturationColorLine, SIGNAL(colorChanged(QColor)), this, SLOT(slotChangeSaturation(QColor)));
    connect(ui->valueColorLine, SIGNAL(colorChanged(QColor)), this, SLOT(slotChangeValue(QColor)));
    connect(ui->alphaColorLine, SIGNAL(colorChanged(QColor)), this, SLOT(slotChangeAlpha(QColor)));
    connect(ui->colorButton, SIGNAL(colorChanged(QColor)), this, SLOT(slotChangeColor(QColor)));

    connect(ui->hueSpinBox, SIGNAL(valueChanged(int)), this, SLOT(slotChangeHue(int)));
    connect(ui->saturationSpinBox, SIGNAL(valueChanged(int)), this, SLOT(slotChangeSaturation(int)));
    connect(ui->valueSpinBox, SIGNAL(valueChanged(int)), this, SLOT(slotChangeValue(int)));
    connect(ui->alphaSpinBox, SIGNAL(valueChanged(int)), this, SLOT(slotChangeAlpha(int)));

    connect(ui->positionSpinBox, SIGNAL(valueChanged(double)), this, SLOT(slotChangePosition(double)));

    connect(ui->zoomSpinBox, SIGNAL(valueChanged(int)), this, SLOT(slotChangeZoom(int)));
    connect(ui->zoomInButton, SIGNAL(clicked()), this, SLOT(slotZoomIn()));
    connect(ui->zoomOutButton, SIGNAL(clicked()), this, SLOT(slotZoomOut()));
    connect(ui->zoomAllButton, SIGNAL(clicked()), this, SLOT(slotZoomAll()));
    connect(ui->gradientStopsWidget, SIGNAL(zoomChanged(double)), this, SLOT(slotZoomChanged(double)));

    // clicked() comes from user action and not from setChecked(), which is why setSpec() calls
    // these slots itself.
    connect(ui->hsvRadioButton, SIGNAL(clicked()), this, SLOT(slotHsvClicked()));
    connect(ui->rgbRadioButton, SIGNAL(clicked()), this, SLOT(slotRgbClicked()));

    // The new model has no current stop and sends no signal to say so, so the controls are
    // disabled by hand.
    d->enableCurrent(false);
    ui->zoomInButton->setIcon(QIcon(QLatin1String(zoomInIcon)));
    ui->zoomOutButton->setIcon(QIcon(QLatin1String(zoomOutIcon)));
    d->updateZoom(1.0);
}

// Replaces the stops one at a time through the model, so receivers of gradientStopsChanged() see
// the intermediate lists too: one report for each stop removed and one for each stop added.
void QtGradientStopsController::setGradientStops(const QGradientStops &stops)
{
    Q_D(QtGradientStopsController);
    if (!d->m_model)
        return;
    d->m_model->clear();
    QtGradientStop *first = nullptr;
    for (const QGradientStop &pair : stops) {
        // addStop() returns null for a NaN position and for one already taken. With two entries at
        // 0.5 the earlier one stays, and first is the first stop the model really accepted.
        QtGradientStop *stop = d->m_model->addStop(pair.first, pair.second);
        if (!first)
            first = stop;
    }
    if (first)
        d->m_model->setCurrentStop(first);
}

// Reads the stops in map order, which is ascending by position whatever order they were given in.
QGradientStops QtGradientStopsController::gradientStops() const
{
    Q_D(const QtGradientStopsController);
    QGradientStops stops;
    if (!d->m_model)
        return stops;
    const QtGradientStopsModel::PositionStopMap map = d->m_model->stops();
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        stops.append(QGradientStop(it.value()->position(), it.value()->color()));
    return stops;
}

QColor::Spec QtGradientStopsController::spec() const
{
    Q_D(const QtGradientStopsController);
    return d->m_spec;
}

void QtGradientStopsController::setSpec(QColor::Spec spec)
{
    Q_D(QtGradientStopsController);
    if (d->m_spec == spec)
        return;
    d->m_spec = spec;
    if (!d->m_ui)
        return;
    // The button is checked before the slot runs, because the slot fills the boxes according to
    // hsvRadioButton.
    if (spec == QColor::Rgb) {
        d->m_ui->rgbRadioButton->setChecked(true);
        d->slotRgbClicked();
    } else {
        d->m_ui->hsvRadioButton->setChecked(true);
        d->slotHsvClicked();
    }
}

#include "moc_qtgradientstopscontroller.cpp"
