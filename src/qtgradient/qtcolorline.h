// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTCOLORLINE_H
#define QTCOLORLINE_H

#include <QtGui/QColor>
#include <QtWidgets/QWidget>

class QtColorLinePrivate;

/// A one-dimensional colour slider: a field showing how the colour varies
/// along one component, with a square indicator at the present value.
class QtColorLine : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor)
    Q_PROPERTY(int indicatorSpace READ indicatorSpace WRITE setIndicatorSpace)
    Q_PROPERTY(int indicatorSize READ indicatorSize WRITE setIndicatorSize)
    Q_PROPERTY(bool flip READ flip WRITE setFlip)
    Q_PROPERTY(bool backgroundCheckered READ isBackgroundCheckered WRITE setBackgroundCheckered)
    Q_PROPERTY(ColorComponent colorComponent READ colorComponent WRITE setColorComponent)
    Q_PROPERTY(Qt::Orientation orientation READ orientation WRITE setOrientation)
public:
    enum ColorComponent {
        Red,
        Green,
        Blue,
        Hue,
        Saturation,
        Value,
        Alpha
    };
    Q_ENUM(ColorComponent)

    explicit QtColorLine(QWidget *parent = nullptr);
    ~QtColorLine() override;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

    QColor color() const;

    void setIndicatorSpace(int space);
    int indicatorSpace() const;

    void setIndicatorSize(int size);
    int indicatorSize() const;

    void setFlip(bool flip);
    bool flip() const;

    void setBackgroundCheckered(bool checkered);
    bool isBackgroundCheckered() const;

    void setColorComponent(ColorComponent component);
    ColorComponent colorComponent() const;

    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const;

public slots:
    /// Silent: never emits colorChanged.
    void setColor(const QColor &color);

signals:
    /// Emitted only when the user moves the indicator with the mouse.
    void colorChanged(const QColor &color);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QScopedPointer<QtColorLinePrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtColorLine)
    Q_DISABLE_COPY(QtColorLine)
};

#endif // QTCOLORLINE_H
