// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTEDITOR_P_H
#define QTGRADIENTEDITOR_P_H

#include "qtgradienteditor.h"
#include "ui_qtgradienteditor.h"

// Holds the editor's working state and the handlers that keep its controls in step. Geometry can
// be edited from two sides: spin boxes deliver one number at a time, while the gradient widget
// deals in whole points, plus a single number for radius and angle. Handlers for both sides are
// registered as private slots in the public class, so a renamed handler or changed parameter type
// has to be changed there too.
QT_BEGIN_NAMESPACE
class QButtonGroup;
// These names stay between the Qt namespace macros so that they still refer to Qt's own classes
// when Qt is built inside a custom namespace.
class QDoubleSpinBox;
class QGridLayout;
QT_END_NAMESPACE

class QtGradientStopsController;

class QtGradientEditorPrivate
{
    // Null until the editor stores itself here, which must happen before q_func() is used.
    // Q_DECLARE_PUBLIC makes the editor a friend, so it can reach this private member.
    QtGradientEditor *q_ptr = nullptr;
    Q_DECLARE_PUBLIC(QtGradientEditor)
public:
    void slotGradientStopsChanged(const QGradientStops &stops);
    void slotTypeChanged(int type);
    void slotSpreadChanged(int spread);
    // The member pointers let one routine serve different points. Since get and set handle a whole
    // QPointF, axis tells which coordinate value belongs to: with (0.2, 0.7), Qt::Horizontal and
    // 0.5, the point to set is (0.5, 0.7).
    void setCoordinate(QPointF (QtGradientWidget::*get)() const,
                       void (QtGradientWidget::*set)(const QPointF &),
                       Qt::Orientation axis, double value);
    void slotStartLinearXChanged(double value);
    void slotStartLinearYChanged(double value);
    void slotEndLinearXChanged(double value);
    void slotEndLinearYChanged(double value);
    void slotCentralRadialXChanged(double value);
    void slotCentralRadialYChanged(double value);
    void slotFocalRadialXChanged(double value);
    void slotFocalRadialYChanged(double value);
    void slotRadiusRadialChanged(double value);
    void slotCentralConicalXChanged(double value);
    void slotCentralConicalYChanged(double value);
    void slotAngleConicalChanged(double value);
    void slotDetailsChanged(bool details);

    void startLinearChanged(const QPointF &point);
    void endLinearChanged(const QPointF &point);
    void centralRadialChanged(const QPointF &point);
    void focalRadialChanged(const QPointF &point);
    void radiusRadialChanged(qreal radius);
    void centralConicalChanged(const QPointF &point);
    void angleConicalChanged(qreal angle);

    void setStartLinear(const QPointF &point);
    void setEndLinear(const QPointF &point);
    void setCentralRadial(const QPointF &point);
    void setFocalRadial(const QPointF &point);
    void setRadiusRadial(qreal radius);
    void setCentralConical(const QPointF &point);
    void setAngleConical(qreal angle);

    void setType(QGradient::Type type);
    // The slot is a string, so a mismatch with a registered signature shows up only at run time.
    // With the defaults, one step takes 0.125 to 0.135, and a value of 0.1234 is rounded to 0.123
    // by the box.
    void setSpinBox(QDoubleSpinBox *box, const char *slot, double max = 1.0,
                    double step = 0.01, int decimals = 3);
    void reset();
    bool row4Visible() const;
    bool row5Visible() const;
    QGradient gradient() const;
    void updateGradient(bool emitSignal);
    void setCombos(bool combos);
    void showDetails(bool details);
    void setLayout(bool details);
    void layoutDetails(bool details);
    int extensionWidthHint() const;

    // Held by value, which is why the generated header is included above. Its widget pointers are
    // not valid until setupUi() has run.
    Ui::QtGradientEditor m_ui;
    QtGradientStopsController *m_gradientStopsController = nullptr;

    // With no destructor in this class, deleting the private object leaves these boxes alone; they
    // need a parent widget to free them.
    QDoubleSpinBox *startLinearXSpinBox = nullptr;
    QDoubleSpinBox *startLinearYSpinBox = nullptr;
    QDoubleSpinBox *endLinearXSpinBox = nullptr;
    QDoubleSpinBox *endLinearYSpinBox = nullptr;
    QDoubleSpinBox *centralRadialXSpinBox = nullptr;
    QDoubleSpinBox *centralRadialYSpinBox = nullptr;
    QDoubleSpinBox *focalRadialXSpinBox = nullptr;
    QDoubleSpinBox *focalRadialYSpinBox = nullptr;
    QDoubleSpinBox *radiusRadialSpinBox = nullptr;
    QDoubleSpinBox *centralConicalXSpinBox = nullptr;
    QDoubleSpinBox *centralConicalYSpinBox = nullptr;
    QDoubleSpinBox *angleConicalSpinBox = nullptr;

    QButtonGroup *m_typeGroup = nullptr;
    QButtonGroup *m_spreadGroup = nullptr;

    // Kept apart from the type inside m_gradient: at construction this is radial while m_gradient
    // is linear, so neither can stand in for the other before setup.
    QGradient::Type m_type = QGradient::RadialGradient;

    QGridLayout *m_gridLayout = nullptr;
    QWidget *m_hiddenWidget = nullptr;
    QGridLayout *m_hiddenLayout = nullptr;
    // Writing this flag alone moves no widgets, so it has to change together with the layout.
    bool m_details = true;
    bool m_detailsButtonVisible = true;
    bool m_backgroundCheckered = false;

    // Storing a QLinearGradient as its base class loses nothing, because the subclass adds no data
    // of its own.
    QGradient m_gradient = QLinearGradient();
    // not shown, but kept: a gradient opened and left as it was comes back the same
    QGradient::InterpolationMode m_interpolation = QGradient::ColorInterpolation;

    bool m_combos = true;
};

#endif // QTGRADIENTEDITOR_P_H
