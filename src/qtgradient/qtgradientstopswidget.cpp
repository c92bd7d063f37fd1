// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientstopswidget.h"
#include "qtgradientstopswidget_p.h"
#include "qtgradientstopsmodel.h"
#include "qtgradientutils.h"

#include <QtCore/QMimeData>
#include <QtGui/QContextMenuEvent>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QLinearGradient>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtGui/QWheelEvent>
#include <QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QRubberBand>
#include <QtWidgets/QScrollBar>

#include <cmath>
#include <cstdlib>

namespace {

// The weights add up to 1, so the result runs from 0 for black to 1 for white. Pure green gives
// 0.59 and pure blue 0.11. Alpha is left out here and handled by contrastColor().
double luminance(const QColor &c)
{
    return 0.3 * c.redF() + 0.59 * c.greenF() + 0.11 * c.blueF();
}

// a ring colour that stays visible over the stop's own colour
QColor contrastColor(const QColor &color)
{
    const QColor l(Qt::lightGray);
    const QColor d(Qt::darkGray);
    // A translucent stop is judged as if it lay on a mid grey, the mean of the two greys (192 and
    // 128 give 160, a luminance of about 0.63). A fully transparent colour therefore gets the dark
    // ring, opaque blue at 0.11 the light one, and half-transparent black at about 0.31 also the
    // light one.
    const QColor background((l.red() + d.red()) / 2, (l.green() + d.green()) / 2,
                            (l.blue() + d.blue()) / 2);
    const double alpha = color.alphaF();
    if (luminance(color) * alpha + luminance(background) * (1.0 - alpha) < 0.5)
        return QColor(192, 192, 192, 176);
    return QColor(64, 64, 64, 128);
}

} // namespace

// Just the back pointer is set here. The rubber band is created by the widget's constructor, and
// m_stops stays empty until setGradientStopsModel() fills it. From then on m_stops mirrors the
// model's stops in stacking order, front handle first, not in position order.
QtGradientStopsWidgetPrivate::QtGradientStopsWidgetPrivate(QtGradientStopsWidget *q)
    : q_ptr(q)
{
}

QtGradientStopsWidgetPrivate::~QtGradientStopsWidgetPrivate()
{
    // The preview model comes from clone(), which hands ownership to the caller, so a drag still
    // in progress at destruction has to be freed here.
    delete m_dragModel;
}

// Also called directly by setGradientStopsModel() to load the existing stops. A new stop goes to
// the back of the stack, and the contains() test keeps a stop from being listed twice.
void QtGradientStopsWidgetPrivate::slotStopAdded(QtGradientStop *stop)
{
    Q_Q(QtGradientStopsWidget);
    if (!m_stops.contains(stop))
        m_stops.append(stop);
    q->viewport()->update();
}

// stopRemoved() arrives while the stop still exists but is about to be deleted, so the pointers
// kept in the stacking list, the dragged block and the drop preview must go now. Leaving one
// behind would make painting or the next mouse move follow a dangling pointer.
void QtGradientStopsWidgetPrivate::slotStopRemoved(QtGradientStop *stop)
{
    Q_Q(QtGradientStopsWidget);
    m_stops.removeAll(stop);
    m_moveStops.remove(stop);
    if (m_dragStop == stop)
        m_dragStop = nullptr;
    q->viewport()->update();
}

// The signal comes before the position changes. That is fine for painting, because update() merely
// schedules a paint event, which then reads the new position. The same holds for the swap, change
// and selection slots below.
void QtGradientStopsWidgetPrivate::slotStopMoved(QtGradientStop *, qreal)
{
    q_ptr->viewport()->update();
}

void QtGradientStopsWidgetPrivate::slotStopsSwapped(QtGradientStop *, QtGradientStop *)
{
    q_ptr->viewport()->update();
}

void QtGradientStopsWidgetPrivate::slotStopChanged(QtGradientStop *, const QColor &)
{
    q_ptr->viewport()->update();
}

void QtGradientStopsWidgetPrivate::slotStopSelected(QtGradientStop *, bool)
{
    q_ptr->viewport()->update();
}

void QtGradientStopsWidgetPrivate::slotCurrentStopChanged(QtGradientStop *stop)
{
    Q_Q(QtGradientStopsWidget);
    if (!m_model)
        return;
    q->viewport()->update();
    // The current stop moves to the front of the stack, so its handle is drawn on top and hit
    // first. Prepending depends on removeAll() having found the stop, which keeps a pointer that
    // is not listed from getting in.
    if (stop && m_stops.removeAll(stop))
        m_stops.prepend(stop);
}

// Uses m_clickPos, which contextMenuEvent() stored, because the menu action carries no position.
// The stop is checked again after each model call, since every call emits signals and a receiver
// may remove the stop or the model in response.
void QtGradientStopsWidgetPrivate::slotNewStop()
{
    if (!m_model)
        return;
    QtGradientStop *stop = newStop(m_clickPos);
    if (!alive(stop))
        return;
    m_model->clearSelection();
    if (!alive(stop))
        return;
    m_model->selectStop(stop, true);
    if (alive(stop))
        m_model->setCurrentStop(stop);
}

void QtGradientStopsWidgetPrivate::slotDelete()
{
    if (m_model)
        m_model->deleteStops();
}

void QtGradientStopsWidgetPrivate::slotFlipAll()
{
    if (m_model)
        m_model->flipAll();
}

void QtGradientStopsWidgetPrivate::slotSelectAll()
{
    if (m_model)
        m_model->selectAll();
}

void QtGradientStopsWidgetPrivate::slotZoomIn()
{
    // Doubling is capped, so 64 goes to 100 rather than 128, and zooming out from there gives 50.
    // The lower limit of 1 shows the whole gradient.
    applyUserZoom(qMin(m_zoom * 2, 100.0));
}

void QtGradientStopsWidgetPrivate::slotZoomOut()
{
    applyUserZoom(qMax(m_zoom / 2, 1.0));
}

void QtGradientStopsWidgetPrivate::slotResetZoom()
{
    applyUserZoom(1.0);
}

// setZoom() itself emits nothing; zoomChanged() is sent here for zooming done by the user.
// Returning early on an unchanged value keeps receivers from being told of a zoom that did not
// happen.
void QtGradientStopsWidgetPrivate::applyUserZoom(double newZoom)
{
    Q_Q(QtGradientStopsWidget);
    newZoom = qBound(1.0, newZoom, 100.0);
    if (newZoom == m_zoom)
        return;
    q->setZoom(newZoom);
    emit q->zoomChanged(q->zoom());
}

// Maps a viewport pixel to a gradient position, the inverse of toViewport(). With a scale factor
// of 1000, zoom 2 (maximum 1000), scroll value 500 and a width of 200, pixel 0 gives 100000 /
// 400000 = 0.25 and pixel 200 gives 300000 / 400000 = 0.75.
double QtGradientStopsWidgetPrivate::fromViewport(int x) const
{
    Q_Q(const QtGradientStopsWidget);
    const QScrollBar *bar = q->horizontalScrollBar();
    const qint64 w = q->viewport()->width();
    const qint64 max = bar->maximum();
    const qint64 val = bar->value();
    // 64-bit so that very wide viewports at zoom 100 cannot overflow
    const qint64 span = w * (m_scaleFactor + max);
    // A viewport of zero width makes the span zero, and the division below would have no
    // meaningful result.
    if (span == 0)
        return 0.0;
    return (double(x) * m_scaleFactor + double(w * val)) / double(span);
}

// Maps a gradient position to a viewport pixel without clamping, so positions scrolled out of view
// come out below 0 or above the width. ensureVisible() and handleCenter() depend on that. With the
// numbers given at fromViewport(), 0.5 gives (1000 - 500) * 200 / 1000 = 100.
double QtGradientStopsWidgetPrivate::toViewport(double x) const
{
    Q_Q(const QtGradientStopsWidget);
    const QScrollBar *bar = q->horizontalScrollBar();
    const int w = q->viewport()->width();
    const int max = bar->maximum();
    const int val = bar->value();
    return ((m_scaleFactor + max) * x - val) * w / m_scaleFactor;
}

// With a handle size of 15 and a width of 200, a stop at pixel 0 has its handle centred at 7.5 and
// one at pixel 200 at 192.5, while a stop at pixel 100 is not shifted.
double QtGradientStopsWidgetPrivate::handleCenter(double x) const
{
    // a stop in view keeps its whole handle in view, so the end stops at 0
    // and 1 are not cut in half; the stem stays at the stop's position
    Q_Q(const QtGradientStopsWidget);
    const double w = q->viewport()->width();
    const double half = m_handleSize / 2;
    // Stops out of view are left alone so that their handles slide out with them instead of
    // sticking to the edge. A viewport narrower than one handle is skipped too, because qBound()
    // needs its lower limit to be no greater than its upper one.
    if (x < 0 || x > w || w < m_handleSize)
        return x;
    return qBound(half, x, w - half);
}

// the distance to the nearer of where the stop is and where its handle is drawn
double QtGradientStopsWidgetPrivate::handleDistance(const QtGradientStop *stop, int x) const
{
    const double at = toViewport(stop->position());
    return qMin(qAbs(x - at), qAbs(x - handleCenter(at)));
}

// A hit lies strictly inside a circle of half the handle size, centred in the handle row at the
// top. The list runs from front to back, so where handles overlap the one drawn on top wins.
// Returns null when no handle is hit.
QtGradientStop *QtGradientStopsWidgetPrivate::stopAt(const QPoint &viewportPos) const
{
    const double posY = m_handleSize / 2;
    for (QtGradientStop *stop : m_stops) {
        const double dx = handleDistance(stop, viewportPos.x());
        const double dy = viewportPos.y() - posY;
        if (dx * dx + dy * dy < m_handleSize * m_handleSize / 4)
            return stop;
    }
    return nullptr;
}

// Same test as stopAt(), but collects all overlapping handles; the rubber band needs each of them,
// not just the topmost.
QList<QtGradientStop *> QtGradientStopsWidgetPrivate::stopsAt(const QPoint &viewportPos) const
{
    QList<QtGradientStop *> result;
    const double posY = m_handleSize / 2;
    for (QtGradientStop *stop : m_stops) {
        const double dx = handleDistance(stop, viewportPos.x());
        const double dy = viewportPos.y() - posY;
        if (dx * dx + dy * dy < m_handleSize * m_handleSize / 4)
            result.append(stop);
    }
    return result;
}

// Prepares a drag of the selected stops by the grabbed one: makes it current, records the grip and
// the block's offsets, and remembers the stops that stay put. Needs a model and a listed stop.
// Returns false with the gesture cancelled if the stop did not survive becoming current.
bool QtGradientStopsWidgetPrivate::setupMove(QtGradientStop *stop, int x)
{
    m_model->setCurrentStop(stop);
    if (!alive(stop)) {
        m_moving = false;
        m_moveStops.clear();
        m_moveOriginal.clear();
        return false;
    }

    // The distance between pointer and stop is kept so the stop does not jump to the pointer.
    // Grabbing a stop at pixel 100 with the pointer at 103 stores 3, and a pointer at 153 later
    // puts the stop at 150.
    m_moveOffset = x - qRound(toViewport(stop->position()));
    m_moveStops.clear();
    m_moveOriginal.clear();

    // The stacking list is rebuilt with the block in front of the stationary stops and the grabbed
    // stop foremost, each group keeping its former order. The loop runs over a copy because
    // m_stops is emptied and refilled meanwhile.
    const QList<QtGradientStop *> oldStops = m_stops;
    m_stops.clear();
    QList<QtGradientStop *> stationary;
    for (QtGradientStop *s : oldStops) {
        // The grabbed stop belongs to the block even when it is not selected, as happens after a
        // Ctrl click that has just deselected it.
        if (m_model->isSelected(s) || s == stop) {
            // Offsets are relative to the grabbed stop. With it at 0.5 and selected stops at 0.4
            // and 0.8, the block stores -0.1, 0 and 0.3.
            m_moveStops[s] = s->position() - stop->position();
            m_stops.append(s);
        } else {
            // Position and colour are stored by value instead of the pointer, because the block
            // may remove this stop while passing over it, and mouseMoveEvent() then needs enough
            // to create it again.
            m_moveOriginal[s->position()] = s->color();
            stationary.append(s);
        }
    }
    m_stops.append(stationary);
    m_stops.removeAll(stop);
    m_stops.prepend(stop);
    return true;
}

// Scrolls if the position lies outside the view and then centres it as far as the range allows.
// With a scale factor and maximum of 1000, position 0.9 asks for 1800 - 500 = 1300, which the
// scroll bar limits to 1000, so the view shows 0.5 to 1.
void QtGradientStopsWidgetPrivate::ensureVisible(double x)
{
    Q_Q(QtGradientStopsWidget);
    const double viewX = toViewport(x);
    if (viewX < 0 || viewX > q->viewport()->width()) {
        QScrollBar *bar = q->horizontalScrollBar();
        const int max = bar->maximum();
        bar->setValue(qRound(x * (max + m_scaleFactor) - m_scaleFactor / 2));
    }
}

void QtGradientStopsWidgetPrivate::ensureVisible(QtGradientStop *stop)
{
    if (stop)
        ensureVisible(stop->position());
}

QtGradientStop *QtGradientStopsWidgetPrivate::newStop(const QPoint &viewportPos)
{
    // A handle under the pointer lends its colour to the new stop; elsewhere the gradient's colour
    // at that position is used, so adding a stop there starts from what is already displayed.
    // White stands in when the colour found is not valid.
    QtGradientStop *copyStop = stopAt(viewportPos);
    const double posX = fromViewport(viewportPos.x());
    // A position that is already taken yields the stop found there, so callers may get an existing
    // stop rather than a new one. They can also get null from addStop(), hence their alive()
    // checks.
    if (QtGradientStop *existing = m_model->at(posX))
        return existing;
    QColor color = copyStop ? copyStop->color() : m_model->color(posX);
    if (!color.isValid())
        color = Qt::white;
    return m_model->addStop(posX, color);
}

void QtGradientStopsWidgetPrivate::connectModel(bool on)
{
    Q_Q(QtGradientStopsWidget);
    if (!m_model)
        return;
    // One table serves both connecting and disconnecting, so the two cannot drift apart. The
    // signatures are matched as text at run time, so renaming a signal or slot without changing
    // its entry still compiles but the connection fails.
    struct Link { const char *signal; const char *slot; };
    static const Link links[] = {
        { SIGNAL(stopAdded(QtGradientStop*)), SLOT(slotStopAdded(QtGradientStop*)) },
        { SIGNAL(stopRemoved(QtGradientStop*)), SLOT(slotStopRemoved(QtGradientStop*)) },
        { SIGNAL(stopMoved(QtGradientStop*,qreal)), SLOT(slotStopMoved(QtGradientStop*,qreal)) },
        { SIGNAL(stopsSwapped(QtGradientStop*,QtGradientStop*)),
          SLOT(slotStopsSwapped(QtGradientStop*,QtGradientStop*)) },
        { SIGNAL(stopChanged(QtGradientStop*,QColor)), SLOT(slotStopChanged(QtGradientStop*,QColor)) },
        { SIGNAL(stopSelected(QtGradientStop*,bool)), SLOT(slotStopSelected(QtGradientStop*,bool)) },
        { SIGNAL(currentStopChanged(QtGradientStop*)), SLOT(slotCurrentStopChanged(QtGradientStop*)) },
    };
    for (const Link &link : links) {
        if (on)
            QObject::connect(m_model, link.signal, q, link.slot);
        else
            QObject::disconnect(m_model, link.signal, q, link.slot);
    }
}

// Ends a drop preview and may be called when there is none. The order matters: both helpers still
// work on the preview model and its stops, so it is deleted after them.
void QtGradientStopsWidgetPrivate::clearDrag()
{
    removeClonedStop();
    restoreChangedStop();
    delete m_dragModel;
    m_dragModel = nullptr;
    m_dragStop = nullptr;
}

void QtGradientStopsWidgetPrivate::removeClonedStop()
{
    if (!m_clonedStop)
        return;
    // m_clonedStop belongs to the preview model, not to the real one. It is set after a successful
    // addStop() there, so the preview model exists whenever this line is reached.
    m_dragModel->removeStop(m_clonedStop);
    m_clonedStop = nullptr;
}

void QtGradientStopsWidgetPrivate::restoreChangedStop()
{
    if (!m_changedStop)
        return;
    if (m_model) {
        // The preview model holds its own stop objects, so the matching real stop is found by
        // position. This works because a recoloured preview stop is not moved while it is
        // previewed.
        if (QtGradientStop *original = m_model->at(m_changedStop->position()))
            m_dragModel->changeStop(m_changedStop, original->color());
    }
    m_changedStop = nullptr;
    m_dragStop = nullptr;
}

// Previews the dragged colour on the stop at this position. The recolouring happens on the preview
// model's stop, while m_dragStop points to the real model's stop, because paintEvent() draws the
// handles from the real stops and compares against that pointer.
void QtGradientStopsWidgetPrivate::changeStop(qreal pos)
{
    QtGradientStop *stop = m_dragModel->at(pos);
    if (!stop)
        return;
    // only one handle at a time previews the hovering colour
    if (m_changedStop && m_changedStop != stop)
        restoreChangedStop();
    m_dragModel->changeStop(stop, m_dragColor);
    m_changedStop = stop;
    m_dragStop = m_model->at(pos);
}

// Previews a new stop under the pointer. The first call adds it to the preview model and later
// calls move that same stop, so hovering leaves no trail of stops. If adding fails, m_clonedStop
// stays null and the next move tries again.
void QtGradientStopsWidgetPrivate::cloneStop(qreal pos)
{
    if (m_clonedStop) {
        m_dragModel->moveStop(m_clonedStop, pos);
        return;
    }
    if (m_dragModel->at(pos))
        return;
    m_clonedStop = m_dragModel->addStop(pos, m_dragColor);
}

QtGradientStopsWidget::QtGradientStopsWidget(QWidget *parent)
    : QAbstractScrollArea(parent), d_ptr(new QtGradientStopsWidgetPrivate(this))
{
    Q_D(QtGradientStopsWidget);
    // The rubber band is a child of the widget, so Qt deletes it along with the widget.
    d->m_rubber = new QRubberBand(QRubberBand::Rectangle, this);
    d->m_rubber->hide();

    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The range encodes the zoom: the maximum is the scale factor times (zoom - 1), so one page,
    // which equals the scale factor, covers 1/zoom of the gradient. At zoom 1 the range is empty
    // and there is nothing to scroll. The conversions between pixels and positions rely on this
    // relation.
    horizontalScrollBar()->setRange(0, qRound(d->m_scaleFactor * (d->m_zoom - 1)));
    horizontalScrollBar()->setPageStep(d->m_scaleFactor);
    horizontalScrollBar()->setSingleStep(4);
    viewport()->setAutoFillBackground(false);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred));
    // a single click only selects, so say how a stop is made
    setToolTip(tr("双击添加色标"));
}

QtGradientStopsWidget::~QtGradientStopsWidget()
{
    Q_D(QtGradientStopsWidget);
    // the model may be one of our children and die after the private part
    if (d->m_model)
        disconnect(d->m_model, nullptr, this, nullptr);
}

// Asks for a width of two handles and a height of three, one for the handle row and two for the
// gradient, plus room for the scroll bar even when it is not showing.
QSize QtGradientStopsWidget::sizeHint() const
{
    Q_D(const QtGradientStopsWidget);
    return QSize(qRound(2 * d->m_handleSize),
                 qRound(3 * d->m_handleSize) + horizontalScrollBar()->sizeHint().height());
}

QSize QtGradientStopsWidget::minimumSizeHint() const
{
    Q_D(const QtGradientStopsWidget);
    return QSize(qRound(2 * d->m_handleSize),
                 qRound(3 * d->m_handleSize) + horizontalScrollBar()->minimumSizeHint().height());
}

bool QtGradientStopsWidget::isBackgroundCheckered() const
{
    Q_D(const QtGradientStopsWidget);
    return d->m_backgroundCheckered;
}

void QtGradientStopsWidget::setBackgroundCheckered(bool checkered)
{
    Q_D(QtGradientStopsWidget);
    if (d->m_backgroundCheckered == checkered)
        return;
    d->m_backgroundCheckered = checkered;
    viewport()->update();
}

// Null detaches the widget. The old model is wound up first, because ending a drop preview still
// looks up colours in it, and the new one is then loaded by calling the same slots its signals
// use. The widget does not take ownership.
void QtGradientStopsWidget::setGradientStopsModel(QtGradientStopsModel *model)
{
    Q_D(QtGradientStopsWidget);
    if (d->m_model == model)
        return;

    // nothing of a gesture or a hovering drag may outlive the model it was made on
    d->clearDrag();
    d->m_moving = false;
    d->m_moveStops.clear();
    d->m_moveOriginal.clear();
    d->m_rubber->hide();

    if (d->m_model) {
        d->connectModel(false);
        // The destroyed() connection is not in connectModel()'s table and has to be cut
        // separately; otherwise the later end of a former model would detach the current one.
        disconnect(d->m_model, &QObject::destroyed, this, nullptr);
        d->m_stops.clear();
    }

    d->m_model = model;

    if (d->m_model) {
        d->connectModel(true);
        // a model deleted before the widget must not leave a dangling pointer
        connect(d->m_model, &QObject::destroyed, this, [d]() {
            d->clearDrag();
            d->m_model = nullptr;
            d->m_stops.clear();
            d->m_moveStops.clear();
            d->m_moveOriginal.clear();
            d->m_moving = false;
            d->m_rubber->hide();
            d->q_ptr->viewport()->update();
        });

        // The stops are loaded in position order, and the current stop is moved to the front last,
        // since slotCurrentStopChanged() acts on stops that are already listed.
        const QtGradientStopsModel::PositionStopMap stops = d->m_model->stops();
        for (QtGradientStop *stop : stops)
            d->slotStopAdded(stop);
        const QList<QtGradientStop *> selected = d->m_model->selectedStops();
        for (QtGradientStop *stop : selected)
            d->slotStopSelected(stop, true);
        d->slotCurrentStopChanged(d->m_model->currentStop());
    }
    viewport()->update();
}

// Limits the zoom to 1 to 100 and adjusts the scroll bar, without emitting zoomChanged(); callers
// acting for the user emit it themselves.
void QtGradientStopsWidget::setZoom(double zoom)
{
    Q_D(QtGradientStopsWidget);
    const double z = qBound(1.0, zoom, 100.0);
    if (z == d->m_zoom)
        return;
    d->m_zoom = z;

    QScrollBar *bar = horizontalScrollBar();
    const int sf = d->m_scaleFactor;
    // Both old values must be read before setRange(), which changes the maximum and may also pull
    // the value into the new range.
    const int oldMax = bar->maximum();
    const int oldVal = bar->value();
    bar->setRange(0, qRound(sf * (d->m_zoom - 1)));
    const int newMax = bar->maximum();
    // keep the gradient position at the centre of the view where it was
    const double newVal = (oldVal + sf / 2.0) * (newMax + sf) / (oldMax + sf) - sf / 2.0;
    // Going from zoom 1 to 2 with a scale factor of 1000 gives 500 * 2000 / 1000 - 500 = 500, so
    // position 0.5 stays in the middle. Zooming out near an end can give a value outside the
    // range, for example -250, which setValue() limits to 0; the centre then shifts.
    bar->setValue(qRound(newVal));
    viewport()->update();
}

double QtGradientStopsWidget::zoom() const
{
    Q_D(const QtGradientStopsWidget);
    return d->m_zoom;
}

void QtGradientStopsWidget::paintEvent(QPaintEvent *)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    const int w = viewport()->width();
    const int H = viewport()->height();
    if (w < 1 || H < 1)
        return;

    // During a drop preview the gradient is taken from the preview model, while the handles
    // further down still come from the real stops. A previewed new stop therefore shows up in the
    // gradient but gets no handle.
    const QtGradientStopsModel *model = d->m_dragModel ? d->m_dragModel : d->m_model;
    const double hs = d->m_handleSize;
    const double h = H - hs;
    const int sf = d->m_scaleFactor;
    const int max = horizontalScrollBar()->maximum();
    const int val = horizontalScrollBar()->value();
    // The visible part of the gradient: with a scale factor of 1000, maximum 1000 and value 500 it
    // runs from 0.25 to 0.75.
    const double begin = double(val) / (sf + max);
    const double end = double(val + sf) / (sf + max);

    QPixmap pixmap;
    QPainter p;
    if (d->m_backgroundCheckered) {
        const qreal dpr = viewport()->devicePixelRatioF();
        pixmap = QPixmap(viewport()->size() * dpr);
        pixmap.setDevicePixelRatio(dpr);
        p.begin(&pixmap);
        p.setBrushOrigin((w % 20 + 20) / 2, (H % 20 + 20) / 2);
        p.fillRect(QRect(0, 0, w, H), QtGradientUtils::checkerTile(20));
        p.setBrushOrigin(0, 0);
    } else {
        p.begin(viewport());
    }

    if (h > 0) {
        QLinearGradient lg(0, 0, w, 0);
        const QtGradientStopsModel::PositionStopMap stops = model->stops();
        for (auto it = stops.cbegin(); it != stops.cend(); ++it) {
            const double pos = it.key();
            if (pos >= begin && pos <= end)
                lg.setColorAt((pos - begin) / (end - begin), it.value()->color());
        }
        // The edge colours are set after the stops, so the gradient meets the view's borders with
        // the model's own colours even if the nearest stops are scrolled out. Setting a colour at
        // a position that has one replaces it.
        lg.setColorAt(0, model->color(begin));
        lg.setColorAt(1, model->color(end));

        // The gradient is rendered as a single row of pixels and then repeated downwards as a
        // brush. A new QImage has uninitialised pixels, so Source mode is needed to overwrite them
        // instead of blending with them.
        QImage image(w, 1, QImage::Format_ARGB32_Premultiplied);
        QPainter ip(&image);
        ip.setCompositionMode(QPainter::CompositionMode_Source);
        ip.fillRect(image.rect(), lg);
        ip.end();

        p.fillRect(QRectF(0, hs, w, h), QPixmap::fromImage(image));

        p.setRenderHint(QPainter::Antialiasing);
        // The handle size expressed in gradient units, so a stop just outside the view is still
        // drawn while part of its handle may show. A handle of 15 pixels in a width of 200 at zoom
        // 2 is 0.0375 wide.
        const double handleWidth = hs * sf / (double(w) * (max + sf));
        // Drawing runs from back to front, the reverse of the order in stopAt(), so the handle
        // seen on top is also the one a click hits.
        for (auto it = d->m_stops.crbegin(); it != d->m_stops.crend(); ++it) {
            QtGradientStop *stop = *it;
            const double pos = stop->position();
            if (pos < begin - handleWidth / 2 || pos > end + handleWidth / 2)
                continue;
            const double x = pos * w * (sf + max) / sf - double(w) * val / sf;

            p.save();
            // The hovering colour is put in here because the real stop keeps its own colour until
            // the drop.
            const QColor color = (stop == d->m_dragStop) ? d->m_dragColor : stop->color();
            const QColor drawColor = contrastColor(color);
            const QRectF rect = QRectF(d->handleCenter(x) - hs / 2, 0, hs, hs).adjusted(0.5, 0.5, -0.5, -0.5);

            QLinearGradient stem(0, hs, 0, hs + h / 2);
            stem.setColorAt(0, drawColor);
            QColor faded = drawColor;
            faded.setAlpha(0);
            stem.setColorAt(1, faded);
            p.setPen(QPen(QBrush(stem), 1));
            p.drawLine(QPointF(x, hs), QPointF(x, hs + h / 2));

            p.setPen(QPen(drawColor, 1));
            const bool selected = d->m_model->isSelected(stop);
            if (selected) {
                p.setBrush(Qt::NoBrush);
                p.setPen(QPen(QColor(32, 32, 32), 2));
                p.drawEllipse(rect.adjusted(0.5, 0.5, -0.5, -0.5));
                p.setBrush(color);
                p.setPen(QPen(QColor(128, 128, 128, 128), 1));
                p.drawEllipse(rect.adjusted(1.5, 1.5, -1.5, -1.5));
            } else {
                p.setBrush(color);
                p.drawEllipse(rect);
            }

            if (stop == d->m_model->currentStop()) {
                p.setBrush(Qt::NoBrush);
                if (selected) {
                    p.setPen(QPen(drawColor, 5));
                    p.drawEllipse(rect.adjusted(4, 4, -4, -4));
                } else {
                    p.setPen(QPen(drawColor, 7));
                    p.drawEllipse(rect.adjusted(3, 3, -3, -3));
                }
            }
            p.restore();
        }
    }

    p.end();
    if (d->m_backgroundCheckered) {
        QPainter vp(viewport());
        vp.drawPixmap(0, 0, pixmap);
    }
}

// Starts one of two gestures, told apart later by m_moveStops: pressing a handle fills it and
// drags stops, pressing elsewhere leaves it empty and opens the rubber band. Ctrl toggles the
// handle's selection, Shift extends the selection from the current stop, and a plain press selects
// that handle alone.
void QtGradientStopsWidget::mousePressEvent(QMouseEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    if (e->button() != Qt::LeftButton)
        return;

    d->m_moving = true;
    d->m_moveStops.clear();
    d->m_moveOriginal.clear();
    d->m_clickPos = e->pos();

    QtGradientStop *stop = d->stopAt(e->pos());
    if (!stop) {
        d->m_model->clearSelection();
        // clearSelection() emits signals, and a receiver may have deleted or replaced the model,
        // so it is checked before going on.
        if (!d->m_model)
            return;
        d->m_rubber->setGeometry(QRect(d->m_clickPos, QSize()));
        d->m_rubber->show();
        viewport()->update();
        return;
    }

    if (e->modifiers() & Qt::ControlModifier) {
        d->m_model->selectStop(stop, !d->m_model->isSelected(stop));
    } else if (e->modifiers() & Qt::ShiftModifier) {
        if (QtGradientStop *current = d->m_model->currentStop()) {
            // Walks a copy of the stops from the current one towards the pressed one. With the
            // current stop at 0.2 and a press on 0.8, the loop selects 0.2 and those in between,
            // and the pressed stop is selected after it. Selecting adds to what was selected
            // before.
            const QtGradientStopsModel::PositionStopMap stops = d->m_model->stops();
            auto it = stops.constFind(current->position());
            const bool up = current->position() < stop->position();
            while (it != stops.constEnd() && it.value() != stop && d->m_model) {
                // the pointer is only compared: the model ignores stops it no longer has
                d->m_model->selectStop(it.value(), true);
                if (up) {
                    ++it;
                } else {
                    // Stepping back from the first element of a map is undefined, so the walk
                    // stops there.
                    if (it == stops.constBegin())
                        break;
                    --it;
                }
            }
        }
        if (d->alive(stop))
            d->m_model->selectStop(stop, true);
    } else if (!d->m_model->isSelected(stop)) {
        d->m_model->clearSelection();
        if (d->alive(stop))
            d->m_model->selectStop(stop, true);
    }
    if (d->alive(stop))
        d->setupMove(stop, e->pos().x());
    else
        d->m_moving = false;
    viewport()->update();
}

// Ends either gesture. There is nothing to commit, because moves and rubber band selections were
// applied to the model while the mouse was moving.
void QtGradientStopsWidget::mouseReleaseEvent(QMouseEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    if (e->button() != Qt::LeftButton)
        return;
    d->m_moving = false;
    d->m_rubber->hide();
    d->m_moveStops.clear();
    d->m_moveOriginal.clear();
}

void QtGradientStopsWidget::mouseMoveEvent(QMouseEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    if (!(e->buttons() & Qt::LeftButton) || !d->m_moving)
        return;

    // A filled m_moveStops means stops are being dragged; an empty one while m_moving is set means
    // the rubber band is open.
    if (!d->m_moveStops.isEmpty()) {
        double maxOffset = 0.0;
        double minOffset = 0.0;
        bool first = true;
        for (auto it = d->m_moveStops.cbegin(); it != d->m_moveStops.cend(); ++it) {
            if (first || it.value() > maxOffset)
                maxOffset = it.value();
            if (first || it.value() < minOffset)
                minOffset = it.value();
            first = false;
        }
        // The block must fit between 0 and 1 as a whole. With offsets from -0.1 to 0.3 the grabbed
        // stop may go from 0.1 to 0.7; past either limit the exact bound is used instead of a
        // position rounded to a pixel.
        const double viewportMin = d->toViewport(-minOffset);
        const double viewportMax = d->toViewport(1.0 - maxOffset);

        // Removes the grip offset stored by setupMove() and keeps the result within the viewport,
        // so dragging beyond the edge holds the stop at the edge of the view and does not scroll.
        const int viewportX = qBound(0, e->pos().x() - d->m_moveOffset, viewport()->width());
        double posX = d->fromViewport(viewportX);
        if (viewportX > viewportMax)
            posX = 1.0 - maxOffset;
        else if (viewportX < viewportMin)
            posX = -minOffset;

        // The map sorts the block by target position, which gives the order in which the stops can
        // be moved without running into each other.
        QtGradientStopsModel::PositionStopMap newPositions;
        for (auto it = d->m_moveStops.cbegin(); it != d->m_moveStops.cend(); ++it)
            newPositions[it.value() + posX] = it.key();

        bool forward = true;
        auto firstIt = newPositions.cbegin();
        // A block moving right is placed from its right end. With stops at 0.2 and 0.3 moving by
        // 0.1, placing the first one first would land it on the second, which is still at 0.3. A
        // block moving left is placed from its left end for the same reason.
        if (firstIt.key() > firstIt.value()->position())
            forward = false;

        auto place = [d](double newPos, QtGradientStop *stop) {
            if (!d->m_model)
                return;
            // Adding offset and position in floating point can end slightly outside 0 to 1, so the
            // target is limited again.
            newPos = qBound(0.0, newPos, 1.0);
            QtGradientStop *occupant = d->m_model->at(newPos);
            // A stationary stop in the way is removed to free the position. Its place and colour
            // are in m_moveOriginal, and it is added again once the block has moved off. Stops of
            // the block itself are spared.
            if (occupant && !d->m_moveStops.contains(occupant))
                d->m_model->removeStop(occupant);
            d->m_model->moveStop(stop, newPos);
        };
        if (forward) {
            for (auto it = newPositions.cbegin(); it != newPositions.cend(); ++it)
                place(it.key(), it.value());
        } else {
            for (auto it = newPositions.cend(); it != newPositions.cbegin();) {
                --it;
                place(it.key(), it.value());
            }
        }

        // stationary stops passed over by the block come back where they were
        const QtGradientStopsWidgetPrivate::PositionColorMap original = d->m_moveOriginal;
        for (auto it = original.cbegin(); it != original.cend() && d->m_model; ++it) {
            // A position that is still taken, by the stop that stayed or by one of the block, is
            // skipped. A stop that comes back is a new object, so pointers to the former one do
            // not refer to it.
            if (!d->m_model->at(it.key()))
                d->m_model->addStop(it.key(), it.value());
        }
    } else {
        const QPoint pos = e->pos();
        const QPoint click = d->m_clickPos;
        d->m_rubber->setGeometry(QRect(click, pos).normalized().translated(1, 0));

        const int xv1 = qMin(click.x(), pos.x());
        const int xv2 = qMax(click.x(), pos.x());
        const int yv1 = qMin(click.y(), pos.y());
        const int yv2 = qMax(click.y(), pos.y());
        const double half = d->m_handleSize / 2;
        // The height at which the band's ends are tested against handles: the point of the band
        // nearest to the middle of the handle row. A band crossing the middle tests there, while
        // one entirely below uses its upper edge, which hits nothing once it is clear of the
        // handles.
        int probe;
        if (yv2 < half)
            probe = yv2;
        else if (yv1 > half)
            probe = yv1;
        else
            probe = qRound(half);

        // Handles touched by the left or right edge count as inside even if their stop's position
        // lies just outside the band.
        const QList<QtGradientStop *> beginList = d->stopsAt(QPoint(xv1, probe));
        const QList<QtGradientStop *> endList = d->stopsAt(QPoint(xv2, probe));
        const double x1 = d->fromViewport(xv1);
        const double x2 = d->fromViewport(xv2);

        // Iterates over a copy, because selecting emits signals and receivers may cause m_stops to
        // be reordered or shortened. The alive() test then skips copied pointers whose stop has
        // gone.
        const QList<QtGradientStop *> stops = d->m_stops;
        for (QtGradientStop *stop : stops) {
            if (!d->alive(stop))
                continue;
            const double p = stop->position();
            const bool inside = (p >= x1 && p <= x2) || beginList.contains(stop)
                    || endList.contains(stop);
            // Each move sets the selection of every remaining stop anew, so shrinking the band
            // deselects what it no longer covers.
            d->m_model->selectStop(stop, inside);
        }
    }
}

void QtGradientStopsWidget::mouseDoubleClickEvent(QMouseEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    if (e->button() != Qt::LeftButton)
        return;
    // The second click landed on another pixel than the last press, so it is treated as an
    // ordinary press and adds no stop.
    if (e->pos() != d->m_clickPos) {
        mousePressEvent(e);
        return;
    }
    d->m_moving = true;
    d->m_moveStops.clear();
    d->m_moveOriginal.clear();
    QtGradientStop *stop = d->newStop(e->pos());
    // the position is taken, or a receiver took the new stop away again:
    // nothing to grab, so the gesture ends here
    if (d->alive(stop))
        d->m_model->clearSelection();
    if (d->alive(stop))
        d->m_model->selectStop(stop, true);
    // The stop can be dragged straight away while the button is still held, just as after a press
    // on a handle.
    if (!d->alive(stop) || !d->setupMove(stop, e->pos().x()))
        d->m_moving = false;
    viewport()->update();
}

void QtGradientStopsWidget::keyPressEvent(QKeyEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model) {
        e->ignore();
        return;
    }
    const int key = e->key();
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        d->m_model->deleteStops();
    } else if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home
               || key == Qt::Key_End) {
        const QtGradientStopsModel::PositionStopMap stops = d->m_model->stops();
        if (stops.isEmpty())
            return;
        QtGradientStop *current = d->m_model->currentStop();
        QtGradientStop *picked = nullptr;
        // Without a current stop, Left picks the first stop and Right the last, as Home and End do
        // in any case.
        if (!current || key == Qt::Key_Home || key == Qt::Key_End) {
            picked = (key == Qt::Key_Left || key == Qt::Key_Home) ? stops.first() : stops.last();
        } else {
            auto it = stops.constFind(current->position());
            // At either end the pick stays on the current stop; there is no wrapping round.
            // Decrementing the first iterator or reading the end one would be undefined, which is
            // why both directions test for it.
            if (key == Qt::Key_Left) {
                if (it != stops.constBegin())
                    --it;
            } else {
                ++it;
                if (it == stops.constEnd())
                    --it;
            }
            picked = it.value();
        }
        const QList<QtGradientStop *> selected = d->m_model->selectedStops();
        // The others are deselected one by one so that the picked stop, if it was selected
        // already, does not lose its selection in between.
        for (QtGradientStop *s : selected) {
            if (s != picked && d->m_model)
                d->m_model->selectStop(s, false);
        }
        if (!d->m_model)
            return;
        if (d->alive(picked))
            d->m_model->selectStop(picked, true);
        if (d->alive(picked))
            d->m_model->setCurrentStop(picked);
        if (d->alive(picked))
            d->ensureVisible(picked);
    } else if (key == Qt::Key_A && (e->modifiers() & Qt::ControlModifier)) {
        d->m_model->selectAll();
    } else {
        e->ignore();
    }
}

void QtGradientStopsWidget::focusInEvent(QFocusEvent *)
{
    viewport()->update();
}

void QtGradientStopsWidget::focusOutEvent(QFocusEvent *)
{
    viewport()->update();
}

void QtGradientStopsWidget::contextMenuEvent(QContextMenuEvent *e)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model)
        return;
    // Stored for slotNewStop(), which runs while the menu is open and has no other way to learn
    // where it was requested.
    d->m_clickPos = e->pos();

    QMenu menu(this);
    QAction *newStopAction = new QAction(tr("New Stop"), &menu);
    QAction *deleteAction = new QAction(tr("Delete"), &menu);
    QAction *flipAllAction = new QAction(tr("Flip All"), &menu);
    QAction *selectAllAction = new QAction(tr("Select All"), &menu);
    QAction *zoomInAction = new QAction(tr("Zoom In"), &menu);
    QAction *zoomOutAction = new QAction(tr("Zoom Out"), &menu);
    QAction *zoomAllAction = new QAction(tr("Reset Zoom"), &menu);
    // Delete stays available while there is a selection or at least a current stop.
    if (d->m_model->selectedStops().isEmpty() && !d->m_model->currentStop())
        deleteAction->setEnabled(false);
    if (zoom() <= 1) {
        zoomOutAction->setEnabled(false);
        zoomAllAction->setEnabled(false);
    } else if (zoom() >= 100) {
        zoomInAction->setEnabled(false);
    }
    connect(newStopAction, SIGNAL(triggered()), this, SLOT(slotNewStop()));
    connect(deleteAction, SIGNAL(triggered()), this, SLOT(slotDelete()));
    connect(flipAllAction, SIGNAL(triggered()), this, SLOT(slotFlipAll()));
    connect(selectAllAction, SIGNAL(triggered()), this, SLOT(slotSelectAll()));
    connect(zoomInAction, SIGNAL(triggered()), this, SLOT(slotZoomIn()));
    connect(zoomOutAction, SIGNAL(triggered()), this, SLOT(slotZoomOut()));
    connect(zoomAllAction, SIGNAL(triggered()), this, SLOT(slotResetZoom()));
    menu.addAction(newStopAction);
    menu.addAction(deleteAction);
    menu.addAction(flipAllAction);
    menu.addAction(selectAllAction);
    menu.addSeparator();
    menu.addAction(zoomInAction);
    menu.addAction(zoomOutAction);
    menu.addAction(zoomAllAction);
    // exec() blocks until the menu closes, so the chosen slot has run before the menu and the
    // actions it owns go out of scope.
    menu.exec(e->globalPos());
}

void QtGradientStopsWidget::wheelEvent(QWheelEvent *e)
{
    Q_D(QtGradientStopsWidget);
    e->accept();
    int delta = e->angleDelta().y();
    // Horizontal movement is used when the event has no vertical part.
    if (delta == 0)
        delta = e->angleDelta().x();
    if (delta == 0)
        return;

    // high-resolution wheels send fractions of a notch: zoom by whole notches only
    if (d->m_wheelDelta != 0 && (delta > 0) != (d->m_wheelDelta > 0))
        d->m_wheelDelta = 0;
    // angleDelta() counts eighths of a degree and a notch is 15 degrees, so 120 units make one
    // step. Three events of 50 add up to 150, which gives one step and leaves 30 for the next
    // event. A change of direction drops the remainder first, so turning back responds without
    // working off the old rest.
    d->m_wheelDelta += delta;
    const int steps = d->m_wheelDelta / 8 / 15;
    if (steps == 0)
        return;
    d->m_wheelDelta -= steps * 8 * 15;

    // One notch gives a factor of 2 * 0.5946036, about 1.19, by which the zoom is multiplied or
    // divided before it is limited to 1 to 100.
    const double factor = std::pow(2.0, std::abs(steps)) * 0.5946036;
    double newZoom = steps < 0 ? d->m_zoom / factor : d->m_zoom * factor;
    newZoom = qBound(1.0, newZoom, 100.0);
    if (newZoom == d->m_zoom)
        return;
    setZoom(newZoom);
    emit zoomChanged(zoom());
}

#if QT_CONFIG(draganddrop)
// Accepts drags that carry a valid colour and sets up a preview on a clone, so hovering leaves the
// real model unchanged and its receivers hear nothing until the drop. A leftover preview is
// cleared first, which also frees its clone.
void QtGradientStopsWidget::dragEnterEvent(QDragEnterEvent *event)
{
    Q_D(QtGradientStopsWidget);
    const QMimeData *mime = event->mimeData();
    if (!d->m_model || !mime || !mime->hasColor()) {
        event->ignore();
        return;
    }
    const QColor color = qvariant_cast<QColor>(mime->colorData());
    if (!color.isValid()) {
        event->ignore();
        return;
    }
    event->accept();
    d->clearDrag();
    d->m_dragModel = d->m_model->clone();
    d->m_dragColor = color;
    viewport()->update();
}

void QtGradientStopsWidget::dragMoveEvent(QDragMoveEvent *event)
{
    Q_D(QtGradientStopsWidget);
    if (!d->m_model || !d->m_dragModel) {
        event->ignore();
        return;
    }
    const QPoint pos = event->pos();
    const double x = d->fromViewport(pos.x());
    // The gradient area below the handle row. In the handle row itself a drop is accepted just on
    // a handle, and the gaps between handles refuse it.
    const QRectF target(0, d->m_handleSize, viewport()->width(),
                        viewport()->height() - d->m_handleSize);

    // Over a handle the stop is recoloured, over the gradient a new stop is previewed, and
    // elsewhere both previews are withdrawn. Each branch undoes the other kind of preview first,
    // so m_changedStop and m_clonedStop are not both set, which dropEvent() relies on.
    if (QtGradientStop *stop = d->stopAt(pos)) {
        event->accept();
        d->removeClonedStop();
        d->changeStop(stop->position());
    } else if (target.contains(pos)) {
        event->accept();
        // A pointer in the gradient area can match a stop's position exactly; that stop is then
        // recoloured, since two stops cannot share a position.
        if (d->m_model->at(x)) {
            d->removeClonedStop();
            d->changeStop(x);
        } else {
            d->restoreChangedStop();
            d->cloneStop(x);
        }
    } else {
        event->ignore();
        d->removeClonedStop();
        d->restoreChangedStop();
    }
    viewport()->update();
}

void QtGradientStopsWidget::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_D(QtGradientStopsWidget);
    event->accept();
    d->clearDrag();
    viewport()->update();
}

void QtGradientStopsWidget::dropEvent(QDropEvent *event)
{
    Q_D(QtGradientStopsWidget);
    event->accept();
    if (!d->m_dragModel || !d->m_model)
        return;
    // Carries the preview over to the real model, finding the stop by position because the
    // preview's pointers belong to the clone. This has to come before clearDrag(), which resets
    // both pointers and deletes the clone.
    if (d->m_changedStop) {
        d->m_model->changeStop(d->m_model->at(d->m_changedStop->position()), d->m_dragColor);
    } else if (d->m_clonedStop) {
        d->m_model->addStop(d->m_clonedStop->position(), d->m_dragColor);
    }
    d->clearDrag();
    viewport()->update();
}
#endif

#include "moc_qtgradientstopswidget.cpp"
