// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTWIDGET_H
#define QTGRADIENTWIDGET_H

#include <QtGui/QGradient>
#include <QtWidgets/QWidget>

// Declares a gradient editor widget whose state lives in a separate private object, so users of
// this header see only accessors, signals and event overrides. Linear, radial and conical
// gradients each have their own geometry accessors, while stops and spread are shared by the three
// types. Points are given in unit-square coordinates rather than pixels, so a stored value keeps
// its meaning when the widget is resized.
class QtGradientWidgetPrivate;

/// Paints a gradient in gradient space (the unit square stretched over the
/// widget) and lets the user drag its geometry. Setters are silent; the
/// change signals come only from dragging a handle.
class QtGradientWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool backgroundCheckered READ isBackgroundCheckered WRITE setBackgroundCheckered)
public:
    explicit QtGradientWidget(QWidget *parent = nullptr);
    // Has to be defined where QtGradientWidgetPrivate is a complete type, because QScopedPointer
    // deletes the object there; an inline default would fail to compile wherever only the forward
    // declaration is seen.
    ~QtGradientWidget() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int w) const override;

    bool isBackgroundCheckered() const;
    void setBackgroundCheckered(bool checkered);

    // Returned by value: editing the list changes nothing in the widget until it is passed to
    // setGradientStops().
    QGradientStops gradientStops() const;

    void setGradientType(QGradient::Type type);
    QGradient::Type gradientType() const;

    void setGradientSpread(QGradient::Spread spread);
    QGradient::Spread gradientSpread() const;

    void setStartLinear(const QPointF &point);
    QPointF startLinear() const;

    void setEndLinear(const QPointF &point);
    QPointF endLinear() const;

    void setCentralRadial(const QPointF &point);
    QPointF centralRadial() const;

    void setFocalRadial(const QPointF &point);
    QPointF focalRadial() const;

    void setRadiusRadial(qreal radius);
    qreal radiusRadial() const;

    void setCentralConical(const QPointF &point);
    QPointF centralConical() const;

    void setAngleConical(qreal angle);
    qreal angleConical() const;

public slots:
    void setGradientStops(const QGradientStops &stops);

signals:
    void startLinearChanged(const QPointF &point);
    void endLinearChanged(const QPointF &point);
    void centralRadialChanged(const QPointF &point);
    void focalRadialChanged(const QPointF &point);
    void radiusRadialChanged(qreal radius);
    void centralConicalChanged(const QPointF &point);
    void angleConicalChanged(qreal angle);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Unless mouse tracking is on, Qt sends moves only while a button is held.
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QScopedPointer<QtGradientWidgetPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtGradientWidget)
    Q_DISABLE_COPY(QtGradientWidget)
};

#endif // QTGRADIENTWIDGET_H
