// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTEDITOR_H
#define QTGRADIENTEDITOR_H

#include <QtCore/QScopedPointer>
#include <QtGui/QColor>
#include <QtGui/QGradient>
#include <QtWidgets/QWidget>

// Declares a widget that takes in a QGradient, lets the user edit it and hands the result back
// through a getter and a signal. State and handlers live in a private object behind d_ptr, so code
// including this header does not depend on the generated form class. The private slots registered
// here run on that object through d_func(), which lets it react to signals without being a QObject
// itself. d_ptr therefore has to be set before a connected signal can arrive.
class QtGradientEditorPrivate;

/// The complete gradient editing panel: preview with geometry handles,
/// stops line, colour controls, type and spread, and a details extension.
class QtGradientEditor : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(bool backgroundCheckered READ isBackgroundCheckered WRITE setBackgroundCheckered)
    Q_PROPERTY(bool detailsVisible READ detailsVisible WRITE setDetailsVisible)
    Q_PROPERTY(bool detailsButtonVisible READ isDetailsButtonVisible WRITE setDetailsButtonVisible)
public:
    explicit QtGradientEditor(QWidget *parent = nullptr);
    // Must be defined where QtGradientEditorPrivate is a complete type, because QScopedPointer
    // deletes the object there; a destructor defaulted in this header would not compile.
    ~QtGradientEditor() override;

    /// Loads a gradient; NoGradient, and geometry that is not finite or lies
    /// beyond 1e6 in any coordinate, are ignored.
    void setGradient(const QGradient &gradient);
    // The result is a plain QGradient, so check type() before casting to the linear, radial or
    // conical class to read its geometry.
    QGradient gradient() const;

    void setBackgroundCheckered(bool checkered);
    bool isBackgroundCheckered() const;

    bool detailsVisible() const;
    void setDetailsVisible(bool visible);

    bool isDetailsButtonVisible() const;
    void setDetailsButtonVisible(bool visible);

    QColor::Spec spec() const;
    void setSpec(QColor::Spec spec);

signals:
    // The gradient property names no NOTIFY signal, so code working through properties has to
    // connect to this one explicitly.
    void gradientChanged(const QGradient &gradient);
    /// Emitted before the details are shown or hidden, with the width they add or free.
    void aboutToShowDetails(bool details, int extensionWidthHint);

private:
    // Destroyed before the QWidget base, which deletes the child widgets, so children can briefly
    // outlive the private object and must not call into it by then.
    QScopedPointer<QtGradientEditorPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtGradientEditor)
    Q_DISABLE_COPY(QtGradientEditor)
    Q_PRIVATE_SLOT(d_func(), void slotGradientStopsChanged(const QGradientStops &stops))
    Q_PRIVATE_SLOT(d_func(), void slotTypeChanged(int type))
    Q_PRIVATE_SLOT(d_func(), void slotSpreadChanged(int type))
    Q_PRIVATE_SLOT(d_func(), void slotStartLinearXChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotStartLinearYChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotEndLinearXChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotEndLinearYChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotCentralRadialXChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotCentralRadialYChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotFocalRadialXChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotFocalRadialYChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotRadiusRadialChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotCentralConicalXChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotCentralConicalYChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotAngleConicalChanged(double value))
    Q_PRIVATE_SLOT(d_func(), void slotDetailsChanged(bool details))
    Q_PRIVATE_SLOT(d_func(), void startLinearChanged(const QPointF &))
    Q_PRIVATE_SLOT(d_func(), void endLinearChanged(const QPointF &))
    Q_PRIVATE_SLOT(d_func(), void centralRadialChanged(const QPointF &))
    Q_PRIVATE_SLOT(d_func(), void focalRadialChanged(const QPointF &))
    Q_PRIVATE_SLOT(d_func(), void radiusRadialChanged(qreal))
    Q_PRIVATE_SLOT(d_func(), void centralConicalChanged(const QPointF &))
    Q_PRIVATE_SLOT(d_func(), void angleConicalChanged(qreal))
};

#endif // QTGRADIENTEDITOR_H
