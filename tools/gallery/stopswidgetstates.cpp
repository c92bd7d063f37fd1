// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

#include "qtgradientstopsmodel.h"
#include "qtgradientstopswidget.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

// Registers states of the gradient stops widget, most of them built on the same four-stop
// gradient. Each entry has a function that creates the widget with its model and, where the
// picture needs interaction, a second one that sends synthetic mouse or drag events to it. The
// model is a child of its widget and the widget a child of the given parent, so deleting the
// parent frees them all. The event positions come from the viewport's width, so the second
// function has to run after the widget has been given its size.
const QSize StripSize(420, 80);

// The positions double as keys: the states below fetch stops with the same numbers, as in
// at(0.35). Moving a stop here means changing those calls and the rubber band and hover positions
// too.
QtGradientStopsModel *sampleModel(QObject *owner)
{
    auto *model = new QtGradientStopsModel(owner);
    model->addStop(0.0, QColor(220, 30, 30));
    model->addStop(0.35, QColor(250, 220, 40));
    model->addStop(0.7, QColor(30, 170, 60, 120));
    model->addStop(1.0, QColor(30, 60, 200));
    return model;
}

// Callers that want to select stops pass a pointer to receive the model; the others leave it null.
QtGradientStopsWidget *strip(QWidget *parent, QtGradientStopsModel **model = nullptr)
{
    auto *widget = new QtGradientStopsWidget(parent);
    QtGradientStopsModel *m = sampleModel(widget);
    widget->setGradientStopsModel(m);
    if (model)
        *model = m;
    return widget;
}

// button is the one that changed and buttons are those held down, so a drag's move event passes
// NoButton together with LeftButton. sendEvent returns after the event has been handled, which is
// why the event can live on the stack.
void sendMouse(QWidget *target, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
               Qt::MouseButtons buttons)
{
    QMouseEvent e(type, pos, target->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
}

// a colour drag that enters and hovers at pos, never dropped
void hoverColor(QWidget *widget, const QColor &color, const QPoint &pos)
{
    // The cast is unchecked, so this may only be called with widgets that the create functions in
    // this list have made.
    auto *stops = static_cast<QtGradientStopsWidget *>(widget);
    QMimeData mime;
    mime.setColorData(color);
    // The enter event comes first, as in a real drag, where a target accepts the drag before it
    // gets moves. Both go to the viewport, which is where a scroll area receives its input. No
    // leave or drop follows, so the preview is still there when the picture is taken.
    QDragEnterEvent enter(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(stops->viewport(), &enter);
    QDragMoveEvent move(pos, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(stops->viewport(), &move);
}

// Maps a position from 0 to 1 to a viewport x coordinate: in a viewport 400 wide, 0.35 gives 140.
// Zoom and scrolling are not taken into account, so it does not suit the zoomed state.
int handleX(QWidget *widget, double pos)
{
    auto *stops = static_cast<QtGradientStopsWidget *>(widget);
    return qRound(pos * stops->viewport()->width());
}

void addStopsWidgetStates(QVector<GalleryState> &states)
{
    // The states share this title and the order 300, so they stay together in one group and appear
    // in the order they are appended here.
    const QString section = QStringLiteral("Gradient stops widget");

    // The empty last member means that there is no prepare step; the widget is shown as created.
    states.append({ 300, section, QStringLiteral("stops-plain"),
                    QStringLiteral("Four stops, nothing selected, no current stop; the green stop is half transparent."),
                    StripSize, [](QWidget *parent) { return strip(parent); }, {} });

    states.append({ 300, section, QStringLiteral("stops-selection-current"),
                    QStringLiteral("Yellow and green selected (dark rings); green is also current (inner ring)."),
                    StripSize,
                    [](QWidget *parent) {
                        QtGradientStopsModel *m = nullptr;
                        QtGradientStopsWidget *w = strip(parent, &m);
                        m->selectStop(m->at(0.35), true);
                        m->selectStop(m->at(0.7), true);
                        m->setCurrentStop(m->at(0.7));
                        return w;
                    },
                    {} });

    // Selection and current stop are set by separate calls, which makes it possible to show a
    // current stop outside the selection.
    states.append({ 300, section, QStringLiteral("stops-current-unselected"),
                    QStringLiteral("Red and yellow selected; the blue stop is current but not selected (wide ring)."),
                    StripSize,
                    [](QWidget *parent) {
                        QtGradientStopsModel *m = nullptr;
                        QtGradientStopsWidget *w = strip(parent, &m);
                        m->selectStop(m->at(0.0), true);
                        m->selectStop(m->at(0.35), true);
                        m->setCurrentStop(m->at(1.0));
                        return w;
                    },
                    {} });

    states.append({ 300, section, QStringLiteral("stops-zoomed"),
                    QStringLiteral("Zoom 4, scrolled to the yellow stop: the preview shows only the visible part."),
                    QSize(420, 100),
                    [](QWidget *parent) {
                        QtGradientStopsModel *m = nullptr;
                        QtGradientStopsWidget *w = strip(parent, &m);
                        m->setCurrentStop(m->at(0.35));
                        m->selectStop(m->at(0.35), true);
                        // A scroll bar cuts its value to the range it has at that moment, so the
                        // zoom must be set before the scroll position.
                        w->setZoom(4);
                        w->horizontalScrollBar()->setValue(1000);
                        return w;
                    },
                    {} });

    states.append({ 300, section, QStringLiteral("stops-no-checkerboard"),
                    QStringLiteral("Checkerboard off: the half transparent green shows the window behind it."),
                    StripSize,
                    [](QWidget *parent) {
                        QtGradientStopsWidget *w = strip(parent);
                        w->setBackgroundCheckered(false);
                        return w;
                    },
                    {} });

    states.append({ 300, section, QStringLiteral("stops-empty"),
                    QStringLiteral("A model without stops: an opaque ramp from black to white."),
                    StripSize,
                    [](QWidget *parent) {
                        auto *w = new QtGradientStopsWidget(parent);
                        // The widget does get a model here, just one with no stops, which is a
                        // different case from having no model set.
                        w->setGradientStopsModel(new QtGradientStopsModel(w));
                        return w;
                    },
                    {} });

    states.append({ 300, section, QStringLiteral("stops-contrast"),
                    QStringLiteral("Ring colours follow the stop: the current black stop gets a light ring, "
                                   "the selected white stops dark ones."),
                    StripSize,
                    [](QWidget *parent) {
                        auto *w = new QtGradientStopsWidget(parent);
                        auto *m = new QtGradientStopsModel(w);
                        // The model is filled and its selection made before the widget sees it,
                        // unlike in strip(), where the model is attached first.
                        m->addStop(0.15, Qt::black);
                        m->addStop(0.4, Qt::white);
                        m->addStop(0.6, QColor(0, 0, 0, 60));
                        m->addStop(0.85, QColor(255, 255, 255));
                        m->selectStop(m->at(0.4), true);
                        m->selectStop(m->at(0.85), true);
                        m->setCurrentStop(m->at(0.15));
                        w->setGradientStopsModel(m);
                        return w;
                    },
                    {} });

    states.append({ 300, section, QStringLiteral("stops-rubber-band"),
                    QStringLiteral("A rubber band dragged across the middle selects yellow and green."),
                    StripSize, [](QWidget *parent) { return strip(parent); },
                    [](QWidget *widget) {
                        QWidget *vp = static_cast<QtGradientStopsWidget *>(widget)->viewport();
                        // The band runs from 0.25 to 0.8, which takes in the stops at 0.35 and 0.7
                        // and leaves out those at 0 and 1. In a viewport 400 wide it spans x 100
                        // to 320, with the two handles at 140 and 280.
                        const QPoint from(handleX(widget, 0.25), 40);
                        const QPoint to(handleX(widget, 0.8), 8);
                        // No release follows the press and move, so the drag is still going on and
                        // the band visible when the picture is taken.
                        sendMouse(vp, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
                        sendMouse(vp, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
                    } });

    // The hover point uses the yellow stop's own position and a y of 12, near the top where the
    // handles are.
    states.append({ 300, section, QStringLiteral("stops-drop-on-handle"),
                    QStringLiteral("A magenta colour hovering over the yellow handle previews the recoloured stop."),
                    StripSize, [](QWidget *parent) { return strip(parent); },
                    [](QWidget *widget) { hoverColor(widget, Qt::magenta, QPoint(handleX(widget, 0.35), 12)); } });

    // 0.55 lies between the stops at 0.35 and 0.7, and y 55 is well below the handles, so the
    // colour hits the gradient itself.
    states.append({ 300, section, QStringLiteral("stops-drop-on-gradient"),
                    QStringLiteral("A magenta colour hovering over the gradient previews a new stop there."),
                    StripSize, [](QWidget *parent) { return strip(parent); },
                    [](QWidget *widget) { hoverColor(widget, Qt::magenta, QPoint(handleX(widget, 0.55), 55)); } });
}

// A file-scope object, so its constructor runs before main. Nothing else refers to it, so this
// file has to be linked in directly; from a static library the linker could leave it out.
const GalleryRegistrar registrar(addStopsWidgetStates);

} // namespace
