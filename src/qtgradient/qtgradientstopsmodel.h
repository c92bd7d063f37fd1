// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTSTOPSMODEL_H
#define QTGRADIENTSTOPSMODEL_H

#include <QtCore/QObject>
#include <QtCore/QMap>
#include <QtCore/QList>
#include <QtCore/QMetaType>
#include <QtCore/QScopedPointer>
#include <QtGui/QColor>

class QtGradientStopsModel;
class QtGradientStopPrivate;
class QtGradientStopsModelPrivate;

/*!
    One colour stop of a QtGradientStopsModel. Only the model creates,
    moves, recolours and destroys stops; everyone else holds pointers to
    them as identities until the model's stopRemoved() for the stop.
*/
class QtGradientStop
{
public:
    qreal position() const;
    QColor color() const;
    QtGradientStopsModel *gradientModel() const;

private:
    void setColor(const QColor &color);
    void setPosition(qreal position);
    friend class QtGradientStopsModel;
    explicit QtGradientStop(QtGradientStopsModel *model = nullptr);
    ~QtGradientStop();
    Q_DISABLE_COPY(QtGradientStop)

    QScopedPointer<QtGradientStopPrivate> d_ptr;
};

/*!
    The stops of one gradient, with a selection and a current stop.
    Every signal except stopAdded() is emitted before the change, so a
    receiver still sees the old state.
*/
class QtGradientStopsModel : public QObject
{
    Q_OBJECT
public:
    typedef QMap<double, QtGradientStop *> PositionStopMap;

    explicit QtGradientStopsModel(QObject *parent = nullptr);
    ~QtGradientStopsModel() override;

    PositionStopMap stops() const;
    QtGradientStop *at(qreal pos) const;
    QColor color(qreal pos) const;
    QList<QtGradientStop *> selectedStops() const;
    QtGradientStop *currentStop() const;
    bool isSelected(QtGradientStop *stop) const;
    QtGradientStop *firstSelected() const;
    QtGradientStop *lastSelected() const;
    /// A copy of the stops without selection or current stop; the caller owns it.
    QtGradientStopsModel *clone() const;

    /// Returns null when the (clamped) position is already taken.
    QtGradientStop *addStop(qreal pos, const QColor &color);
    void removeStop(QtGradientStop *stop);
    void moveStop(QtGradientStop *stop, qreal newPos);
    void swapStops(QtGradientStop *stop1, QtGradientStop *stop2);
    void changeStop(QtGradientStop *stop, const QColor &newColor);
    void selectStop(QtGradientStop *stop, bool select);
    void setCurrentStop(QtGradientStop *stop);

    /// Drags the current stop to newPosition and the selection by the same offset.
    void moveStops(double newPosition);
    void clear();
    void clearSelection();
    void flipAll();
    void selectAll();
    void deleteStops();

signals:
    void stopAdded(QtGradientStop *stop);
    void stopRemoved(QtGradientStop *stop);
    void stopMoved(QtGradientStop *stop, qreal newPos);
    void stopsSwapped(QtGradientStop *stop1, QtGradientStop *stop2);
    void stopChanged(QtGradientStop *stop, const QColor &newColor);
    void stopSelected(QtGradientStop *stop, bool selected);
    void currentStopChanged(QtGradientStop *stop);

private:
    QScopedPointer<QtGradientStopsModelPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtGradientStopsModel)
    Q_DISABLE_COPY(QtGradientStopsModel)
};

Q_DECLARE_METATYPE(QtGradientStop *)

#endif // QTGRADIENTSTOPSMODEL_H
