// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientstopsmodel.h"
#include "qtgradientstopsmodel_p.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QString>
#include <QtCore/QtMath>

namespace {

// NaN cannot be ordered in the position map, so callers reject it first.
qreal clampPosition(qreal pos)
{
    if (pos < 0.0 || pos == 0.0) // also turns -0.0 into 0.0
        return 0.0;
    if (pos > 1.0)
        return 1.0;
    return pos;
}

} // namespace

QtGradientStop::QtGradientStop(QtGradientStopsModel *model)
    : d_ptr(new QtGradientStopPrivate)
{
    d_ptr->m_model = model;
}

QtGradientStop::~QtGradientStop() = default;

qreal QtGradientStop::position() const
{
    return d_ptr->m_position;
}

QColor QtGradientStop::color() const
{
    return d_ptr->m_color;
}

QtGradientStopsModel *QtGradientStop::gradientModel() const
{
    return d_ptr->m_model;
}

// Writes the field only, without a signal. Changes to a stop in use go through changeStop(), which
// announces them.
void QtGradientStop::setColor(const QColor &color)
{
    d_ptr->m_color = color;
}

// Does not touch the model's two maps. moveStop() and swapStops() update those together with this
// field, and all three must agree.
void QtGradientStop::setPosition(qreal position)
{
    d_ptr->m_position = position;
}

QtGradientStopsModel::QtGradientStopsModel(QObject *parent)
    : QObject(parent), d_ptr(new QtGradientStopsModelPrivate(this))
{
}

QtGradientStopsModel::~QtGradientStopsModel()
{
    Q_D(QtGradientStopsModel);
    // receivers may react to the removals, but may not add stops that nobody would delete
    d->m_destroying = true;
    // Removes the stops the normal way, with signals; whatever is still mapped afterwards is
    // deleted below without any.
    clear();
    const QList<QtGradientStop *> left = d->m_stopToPos.keys();
    for (QtGradientStop *stop : left)
        delete stop;
}

// Returns an implicitly shared copy, so callers can go through it while the model changes.
QtGradientStopsModel::PositionStopMap QtGradientStopsModel::stops() const
{
    Q_D(const QtGradientStopsModel);
    return d->m_posToStop;
}

// Matches the position exactly, without tolerance: a stop at 0.3 is not found with 0.1 + 0.2. NaN
// has no place in the key order and is turned away first.
QtGradientStop *QtGradientStopsModel::at(qreal pos) const
{
    Q_D(const QtGradientStopsModel);
    if (qIsNaN(pos))
        return nullptr;
    return d->m_posToStop.value(pos, nullptr);
}

// The colour the gradient shows at pos: that of a stop right there, that of the nearest end stop
// outside the range, otherwise a linear mix of the two neighbours' red, green, blue and alpha.
// Between black at 0.25 and white at 0.75, position 0.5 gives coefX 0.5 and a middle grey. Without
// stops the result is a ramp from black to white.
QColor QtGradientStopsModel::color(qreal pos) const
{
    Q_D(const QtGradientStopsModel);
    if (qIsNaN(pos))
        pos = 0.0;
    if (d->m_posToStop.isEmpty()) {
        const qreal grey = qBound(qreal(0.0), pos, qreal(1.0));
        return QColor::fromRgbF(grey, grey, grey, 1.0);
    }
    const auto exact = d->m_posToStop.constFind(pos);
    if (exact != d->m_posToStop.constEnd())
        return exact.value()->color();

    if (pos < d->m_posToStop.firstKey())
        return d->m_posToStop.first()->color();
    if (pos > d->m_posToStop.lastKey())
        return d->m_posToStop.last()->color();

    // pos now lies strictly between the first and last key and on no stop. So lowerBound() finds a
    // stop to the right that is not the first one, stepping back is valid, and nextX - prevX is
    // not zero.
    auto nextIt = d->m_posToStop.lowerBound(pos);
    auto prevIt = nextIt;
    --prevIt;

    const qreal prevX = prevIt.key();
    const qreal nextX = nextIt.key();
    const QColor prev = prevIt.value()->color();
    const QColor next = nextIt.value()->color();
    const qreal coefX = (pos - prevX) / (nextX - prevX);

    auto mix = [coefX](qreal a, qreal b) {
        return qBound(qreal(0.0), a + (b - a) * coefX, qreal(1.0));
    };
    QColor result;
    result.setRgbF(mix(prev.redF(), next.redF()),
                   mix(prev.greenF(), next.greenF()),
                   mix(prev.blueF(), next.blueF()),
                   mix(prev.alphaF(), next.alphaF()));
    return result;
}

// The order says nothing about positions; moveStops() sorts the stops by position itself.
QList<QtGradientStop *> QtGradientStopsModel::selectedStops() const
{
    Q_D(const QtGradientStopsModel);
    return d->m_selection.keys();
}

QtGradientStop *QtGradientStopsModel::currentStop() const
{
    Q_D(const QtGradientStopsModel);
    return d->m_current;
}

bool QtGradientStopsModel::isSelected(QtGradientStop *stop) const
{
    Q_D(const QtGradientStopsModel);
    return d->m_selection.contains(stop);
}

// The selected stop with the lowest position, or null without a selection. The current stop counts
// only if it is selected as well.
QtGradientStop *QtGradientStopsModel::firstSelected() const
{
    Q_D(const QtGradientStopsModel);
    const PositionStopMap stopList = d->m_posToStop;
    for (auto it = stopList.constBegin(); it != stopList.constEnd(); ++it) {
        if (d->m_selection.contains(it.value()))
            return it.value();
    }
    return nullptr;
}

QtGradientStop *QtGradientStopsModel::lastSelected() const
{
    Q_D(const QtGradientStopsModel);
    const PositionStopMap stopList = d->m_posToStop;
    auto it = stopList.constEnd();
    while (it != stopList.constBegin()) {
        --it;
        if (d->m_selection.contains(it.value()))
            return it.value();
    }
    return nullptr;
}

// Copies positions and colours into new stops; selection and current stop are not carried over.
// The new model has no parent, so the caller owns it.
QtGradientStopsModel *QtGradientStopsModel::clone() const
{
    Q_D(const QtGradientStopsModel);
    QtGradientStopsModel *model = new QtGradientStopsModel();
    const PositionStopMap stopList = d->m_posToStop;
    for (auto it = stopList.constBegin(); it != stopList.constEnd(); ++it)
        model->addStop(it.key(), it.value()->color());
    return model;
}

// Clamps first and checks for a free place afterwards, so 1.2 is refused with null when a stop
// sits at 1.0. NaN is refused too. Unlike the other changes, this one is stored before its signal,
// so receivers find the stop in the model.
QtGradientStop *QtGradientStopsModel::addStop(qreal pos, const QColor &color)
{
    Q_D(QtGradientStopsModel);
    if (qIsNaN(pos) || d->m_destroying)
        return nullptr;
    const qreal newPos = clampPosition(pos);
    if (d->m_posToStop.contains(newPos))
        return nullptr;

    QtGradientStop *stop = new QtGradientStop();
    stop->setPosition(newPos);
    stop->setColor(color);
    d->m_posToStop[newPos] = stop;
    d->m_stopToPos[stop] = newPos;

    emit stopAdded(stop);
    return stop;
}

// Deselects and announces the stop while it is still mapped, so receivers can read its position
// and colour, and deletes it last. Pointers to the stop must not be used after this call.
void QtGradientStopsModel::removeStop(QtGradientStop *stop)
{
    Q_D(QtGradientStopsModel);
    if (!d->owns(stop))
        return;
    // from here on nobody can make it current, select it or remove it again
    d->m_dying.insert(stop);
    if (d->m_current == stop)
        setCurrentStop(nullptr);
    if (d->m_selection.contains(stop)) {
        emit stopSelected(stop, false);
        d->m_selection.remove(stop);
    }

    emit stopRemoved(stop);

    const double pos = d->m_stopToPos.take(stop);
    d->m_posToStop.remove(pos);
    // Cleared again after the signals, so that neither the selection nor m_current can keep a
    // pointer to the deleted stop.
    d->m_selection.remove(stop);
    d->m_dying.remove(stop);
    if (d->m_current == stop)
        d->m_current = nullptr;
    delete stop;
}

// Does nothing if the place is taken, which includes the stop's own position. The signal comes
// first, so that receivers can still read the old position from the stop.
void QtGradientStopsModel::moveStop(QtGradientStop *stop, qreal newPos)
{
    Q_D(QtGradientStopsModel);
    if (!d->owns(stop) || qIsNaN(newPos))
        return;
    newPos = clampPosition(newPos);
    if (d->m_posToStop.contains(newPos))
        return;

    emit stopMoved(stop, newPos);

    // Receivers may have removed the stop or filled the place, so both are checked again. The old
    // position is read only now, in case a receiver moved the stop.
    if (!d->owns(stop) || d->m_posToStop.contains(newPos))
        return;
    const double oldPos = d->m_stopToPos.value(stop);
    stop->setPosition(newPos);
    d->m_stopToPos[stop] = newPos;
    d->m_posToStop.remove(oldPos);
    d->m_posToStop[newPos] = stop;
}

// Needed because two moveStop() calls cannot trade places: each would find its target taken. The
// positions are read after the signal, as receivers may have moved either stop.
void QtGradientStopsModel::swapStops(QtGradientStop *stop1, QtGradientStop *stop2)
{
    Q_D(QtGradientStopsModel);
    if (stop1 == stop2 || !d->owns(stop1) || !d->owns(stop2))
        return;

    emit stopsSwapped(stop1, stop2);

    if (!d->owns(stop1) || !d->owns(stop2))
        return;
    const double pos1 = d->m_stopToPos.value(stop1);
    const double pos2 = d->m_stopToPos.value(stop2);
    stop1->setPosition(pos2);
    stop2->setPosition(pos1);
    d->m_stopToPos[stop1] = pos2;
    d->m_stopToPos[stop2] = pos1;
    d->m_posToStop[pos1] = stop2;
    d->m_posToStop[pos2] = stop1;
}

// The signal comes before the colour is stored, and not at all for an equal colour. Ownership is
// checked again because a receiver may have removed the stop.
void QtGradientStopsModel::changeStop(QtGradientStop *stop, const QColor &newColor)
{
    Q_D(QtGradientStopsModel);
    if (!d->owns(stop))
        return;
    if (stop->color() == newColor)
        return;

    emit stopChanged(stop, newColor);

    if (d->owns(stop))
        stop->setColor(newColor);
}

// Emits only on a real change, and before the selection is updated; isSelected() still gives the
// old answer to receivers.
void QtGradientStopsModel::selectStop(QtGradientStop *stop, bool select)
{
    Q_D(QtGradientStopsModel);
    if (!d->owns(stop))
        return;
    if (d->m_selection.contains(stop) == select)
        return;

    emit stopSelected(stop, select);

    if (!d->owns(stop))
        return;
    if (select)
        d->m_selection[stop] = true;
    else
        d->m_selection.remove(stop);
}

// Null clears the current stop. currentStop() returns the former one while the signal runs. The
// selection is not affected.
void QtGradientStopsModel::setCurrentStop(QtGradientStop *stop)
{
    Q_D(QtGradientStopsModel);
    if (stop && !d->owns(stop))
        return;
    if (d->m_current == stop)
        return;

    QtGradientStop *before = d->m_current;
    emit currentStopChanged(stop);

    // a receiver that made another stop current meanwhile has the last word
    if (d->m_current != before || (stop && !d->owns(stop)))
        return;
    d->m_current = stop;
}

void QtGradientStopsModel::moveStops(double newPosition)
{
    Q_D(QtGradientStopsModel);
    QtGradientStop *current = currentStop();
    if (!current || qIsNaN(newPosition))
        return;

    const double newPos = clampPosition(newPosition);
    if (newPos == current->position())
        return;

    double offset = newPos - current->position();

    QtGradientStop *first = firstSelected();
    QtGradientStop *last = lastSelected();
    if (first && last) {
        // keep the selected block inside [0, 1] with its spacing intact
        const double maxOffset = 1.0 - last->position();
        const double minOffset = -first->position();
        if (offset > maxOffset)
            offset = maxOffset;
        else if (offset < minOffset)
            offset = minOffset;
    }

    if (offset == 0)
        return;

    // True for a move to the left, which walks the stops in ascending order; a move to the right
    // walks them in descending order. The leading stop thus frees its place for the next: with
    // 0.25 and 0.5 moving by 0.25, 0.5 goes to 0.75 first and 0.25 can then take 0.5.
    const bool forward = !(offset > 0);

    // Sorts the moving stops by position. The current stop joins them even when it is not
    // selected.
    PositionStopMap stopList;
    QSet<QtGradientStop *> moving;
    const QList<QtGradientStop *> selected = selectedStops();
    for (QtGradientStop *stop : selected) {
        stopList[stop->position()] = stop;
        moving.insert(stop);
    }
    stopList[current->position()] = current;
    moving.insert(current);

    auto visit = [&](QtGradientStop *stop) {
        if (!d->owns(stop))
            return;
        double pos = stop->position() + offset;
        if (pos > 1.0)
            pos = 1.0;
        if (pos < 0.0)
            pos = 0.0;
        if (stop == current)
            pos = newPos;

        // A stop that is not part of the move is deleted when a moving stop lands exactly on it,
        // since moveStop() refuses a taken place.
        QtGradientStop *occupant = at(pos);
        if (occupant && !moving.contains(occupant))
            removeStop(occupant);
        moveStop(stop, pos);
    };

    if (forward) {
        for (auto it = stopList.constBegin(); it != stopList.constEnd(); ++it)
            visit(it.value());
    } else {
        auto it = stopList.constEnd();
        while (it != stopList.constBegin()) {
            --it;
            visit(it.value());
        }
    }
}

void QtGradientStopsModel::clear()
{
    // A copy is needed, because removeStop() takes entries out of the model's map.
    const PositionStopMap stopList = stops();
    for (QtGradientStop *stop : stopList)
        removeStop(stop);
}

void QtGradientStopsModel::clearSelection()
{
    const QList<QtGradientStop *> stopList = selectedStops();
    for (QtGradientStop *stop : stopList)
        selectStop(stop, false);
}

// Mirrors all positions at 0.5, keeping the stop objects, their colours and the selection. Stops
// at 0.25, 0.5 and 1.0 end at 0.75, 0.5 and 0.0.
void QtGradientStopsModel::flipAll()
{
    Q_D(QtGradientStopsModel);
    const PositionStopMap positionStops = stops();

    // Where each stop goes: the mirror position, taken from the stop that is
    // there if the set is symmetric (1 - 0.9 is not 0.1 in binary), else
    // rounded to the 15 digits a double holds for sure, so that 0.3 goes to 0.7.
    QHash<QtGradientStop *, double> target;
    for (auto it = positionStops.cbegin(); it != positionStops.cend(); ++it) {
        const double mirror = 1.0 - it.key();
        double pos = clampPosition(QString::number(mirror, 'g', 15).toDouble());
        // Looks for an existing stop within 1e-12 of the mirror position. For 0.9 the subtraction
        // gives slightly less than 0.1, and a stop at 0.1 is still recognised as the partner.
        auto near = positionStops.lowerBound(mirror - 1e-12);
        if (near != positionStops.cend() && qAbs(near.key() - mirror) <= 1e-12)
            pos = near.key();
        target.insert(it.value(), pos);
    }

    // Move every stop whose place is free; swap pairs that trade places.
    // Receivers may change the model meanwhile: stop when nothing moves.
    QList<QtGradientStop *> pending;
    for (auto it = positionStops.cend(); it != positionStops.cbegin();)
        pending.append((--it).value());
    bool progress = true;
    // Each round that reports progress has taken at least one stop off the list, so the loop ends.
    // Stops whose place stays blocked remain where they are.
    while (!pending.isEmpty() && progress) {
        progress = false;
        for (int i = 0; i < pending.size(); ++i) {
            QtGradientStop *stop = pending.at(i);
            if (!d->owns(stop) || stop->position() == target.value(stop)) {
                // Stepping i back makes the loop continue with the stop that moved up into this
                // slot.
                pending.removeAt(i--);
                progress = true;
                continue;
            }
            const double to = target.value(stop);
            QtGradientStop *occupant = at(to);
            if (!occupant) {
                pending.removeAt(i--);
                moveStop(stop, to);
                progress = true;
            } else if (d->owns(occupant) && pending.contains(occupant)
                       && target.value(occupant) == stop->position()) {
                pending.removeAt(i--);
                pending.removeAll(occupant);
                swapStops(stop, occupant);
                progress = true;
                // Removing the partner may have shifted entries on either side of i, so the scan
                // starts afresh.
                break;
            }
        }
    }
}

void QtGradientStopsModel::selectAll()
{
    const PositionStopMap stopList = stops();
    for (QtGradientStop *stop : stopList)
        selectStop(stop, true);
}

// Deletes the selected stops and the current one, selected or not. The current stop is asked for
// only after the loop, because removeStop() resets it if it was among the selected.
void QtGradientStopsModel::deleteStops()
{
    const QList<QtGradientStop *> selected = selectedStops();
    for (QtGradientStop *stop : selected)
        removeStop(stop);
    if (QtGradientStop *current = currentStop())
        removeStop(current);
}
