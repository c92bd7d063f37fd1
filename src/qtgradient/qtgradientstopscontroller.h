// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTSTOPSCONTROLLER_H
#define QTGRADIENTSTOPSCONTROLLER_H

#include <QtCore/QObject>
#include <QtCore/QScopedPointer>
#include <QtGui/QColor>
#include <QtGui/QGradient>

namespace Ui {
// Only a pointer to the form is needed here, so users of this header do not have to include the
// one uic generates.
class QtGradientEditor;
}

class QtGradientStop;
class QtGradientStopsControllerPrivate;

/// Connects the stops model to the stop, colour, position and zoom controls
/// of a gradient editor form and reports the stops after every change.
class QtGradientStopsController : public QObject
{
    Q_OBJECT
public:
    // Creates the private part only; the stops model comes with setUi().
    explicit QtGradientStopsController(QObject *parent = nullptr);
    // Defined in the .cpp file, because QScopedPointer needs the complete private class to delete
    // it.
    ~QtGradientStopsController() override;

    /// Wires the form; call once, right after construction.
    void setUi(Ui::QtGradientEditor *editor);

    // Replaces all stops and makes the first accepted one current. Positions are clamped to 0..1,
    // and an entry at a position already taken is dropped.
    void setGradientStops(const QGradientStops &stops);
    // Returns the stops in ascending order of position.
    QGradientStops gradientStops() const;

    QColor::Spec spec() const;
    void setSpec(QColor::Spec spec);

signals:
    // Carries the complete list, not a difference. It is mostly emitted before the model stores
    // the change, so receivers should use the argument rather than call gradientStops().
    void gradientStopsChanged(const QGradientStops &stops);

private:
    QScopedPointer<QtGradientStopsControllerPrivate> d_ptr;
    // The private slots below make moc write calls into the private class, so the moc output is
    // included at the end of the .cpp file, where that class is complete.
    Q_DECLARE_PRIVATE(QtGradientStopsController)
    Q_DISABLE_COPY(QtGradientStopsController)
    Q_PRIVATE_SLOT(d_func(), void slotHsvClicked())
    Q_PRIVATE_SLOT(d_func(), void slotRgbClicked())
    Q_PRIVATE_SLOT(d_func(), void slotCurrentStopChanged(QtGradientStop *stop))
    Q_PRIVATE_SLOT(d_func(), void slotStopMoved(QtGradientStop *stop, qreal newPos))
    Q_PRIVATE_SLOT(d_func(), void slotStopsSwapped(QtGradientStop *stop1, QtGradientStop *stop2))
    Q_PRIVATE_SLOT(d_func(), void slotStopChanged(QtGradientStop *stop, const QColor &newColor))
    Q_PRIVATE_SLOT(d_func(), void slotStopSelected(QtGradientStop *stop, bool selected))
    Q_PRIVATE_SLOT(d_func(), void slotStopAdded(QtGradientStop *stop))
    Q_PRIVATE_SLOT(d_func(), void slotStopRemoved(QtGradientStop *stop))
    Q_PRIVATE_SLOT(d_func(), void slotUpdatePositionSpinBox())
    Q_PRIVATE_SLOT(d_func(), void slotChangeColor(const QColor &color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeHue(const QColor &color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeSaturation(const QColor &color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeValue(const QColor &color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeAlpha(const QColor &color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeHue(int color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeSaturation(int color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeValue(int color))
    Q_PRIVATE_SLOT(d_func(), void slotChangeAlpha(int color))
    Q_PRIVATE_SLOT(d_func(), void slotChangePosition(double value))
    Q_PRIVATE_SLOT(d_func(), void slotChangeZoom(int value))
    Q_PRIVATE_SLOT(d_func(), void slotZoomIn())
    Q_PRIVATE_SLOT(d_func(), void slotZoomOut())
    Q_PRIVATE_SLOT(d_func(), void slotZoomAll())
    Q_PRIVATE_SLOT(d_func(), void slotZoomChanged(double zoom))
};

#endif // QTGRADIENTSTOPSCONTROLLER_H
