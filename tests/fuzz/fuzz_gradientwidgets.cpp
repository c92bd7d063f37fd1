// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// The gradient widgets under mouse, wheel and key events: the stops line
// (over a model whose receivers remove stops while the widget handles a
// press), the gradient area with its handles, and a colour line.

#include "FuzzSupport.h"

#include "qtcolorline.h"
#include "qtgradientstopsmodel.h"
#include "qtgradientstopswidget.h"
#include "qtgradientwidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

namespace {

// Input bytes act as a script: the first ones fill a model with stops, choose how a receiver
// misbehaves and set up the widgets, then each step picks a target and send() spends more bytes on
// one event or a resize. Receivers draw from the same FuzzInput while an event is being handled,
// so what a byte means depends on the reads before it. No result is compared, so a run finds
// something only when the code it drives fails.
const Qt::Key kKeys[] = {Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                         Qt::Key_Home, Qt::Key_End, Qt::Key_A, Qt::Key_Up, Qt::Key_Down,
                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Escape};

void send(QWidget *target, FuzzInput &in)
{
    // Reaches 20 pixels past the edges: a width of 300 gives x from -20 to 319. The size is read
    // anew because an earlier step may have resized the target.
    const QPoint pos(in.number(target->width() + 40) - 20, in.number(target->height() + 40) - 20);
    const QPoint global = target->mapToGlobal(pos);
    const Qt::KeyboardModifiers mods = Qt::KeyboardModifiers(
        (in.flag() ? Qt::ControlModifier : Qt::NoModifier) | (in.flag() ? Qt::ShiftModifier : Qt::NoModifier));
    const Qt::MouseButton button = in.flag() ? Qt::LeftButton : Qt::RightButton;
    switch (in.number(7)) {
    case 0: {
        QMouseEvent e(QEvent::MouseButtonPress, pos, global, button, button, mods);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    case 1: {
        // A move has no button of its own, only the one held. Nothing links the steps, so a drag
        // may come without a press or with another button.
        QMouseEvent e(QEvent::MouseMove, pos, global, Qt::NoButton, button, mods);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    case 2: {
        QMouseEvent e(QEvent::MouseButtonRelease, pos, global, button, Qt::NoButton, mods);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    case 3: {
        QMouseEvent e(QEvent::MouseButtonDblClick, pos, global, button, button, mods);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    case 4: {
        // From -240 to 240, two notches of 120 each way, including fractions of a notch.
        const int delta = (in.number(481) - 240);
        QWheelEvent e(pos, global, QPoint(), QPoint(in.flag() ? delta : 0, delta), Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    case 5: {
        const Qt::Key key = kKeys[in.number(int(sizeof kKeys / sizeof kKeys[0]))];
        QKeyEvent e(QEvent::KeyPress, key, mods);
        QCoreApplication::sendEvent(target, &e);
        break;
    }
    default:
        // Adding 1 keeps both sides above zero.
        target->resize(in.number(400) + 1, in.number(120) + 1);
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::ensureApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size > 4096)
        return 0;
    FuzzInput in(data, size);

    QtGradientStopsModel model;
    // At most five stops. The byte lands in the green channel under full alpha: 0x80 gives
    // 0xff008000.
    for (int i = in.number(6); i > 0; --i)
        model.addStop(in.position(), QColor::fromRgba(0xff000000u | (uint(in.byte()) << 8)));
    QtGradientStopsWidget stops;
    stops.resize(300, 80);
    stops.setGradientStopsModel(&model);
    stops.show();

    // receivers that take away the stop the widget is just pressing
    const int mischief = in.number(4);
    QObject guard;
    const auto removeSometimes = [&](QtGradientStop *s) {
        // The end of the input also ends nested removals, as removing a stop may emit the watched
        // signal again.
        if (!s || in.atEnd() || in.number(3) != 0)
            return;
        const QList<QtGradientStop *> all = model.stops().values();
        model.removeStop(in.flag() || all.isEmpty() ? s : all.last());
    };
    // Connected once the model is filled, so the stopAdded receiver sees only later additions; 0
    // connects none.
    if (mischief == 1)
        QObject::connect(&model, &QtGradientStopsModel::currentStopChanged, &guard, removeSometimes);
    if (mischief == 2)
        QObject::connect(&model, &QtGradientStopsModel::stopSelected, &guard,
                         [&](QtGradientStop *s, bool) { removeSometimes(s); });
    if (mischief == 3)
        QObject::connect(&model, &QtGradientStopsModel::stopAdded, &guard, removeSometimes);

    QtGradientWidget area;
    area.resize(120, 120);
    area.setGradientType(QGradient::Type(in.number(3)));
    area.setGradientStops({{0, Qt::red}, {1, Qt::blue}});
    area.show();

    QtColorLine line;
    line.resize(30, 200);
    line.setColorComponent(QtColorLine::ColorComponent(in.number(7)));
    line.setOrientation(in.flag() ? Qt::Horizontal : Qt::Vertical);
    line.show();

    // A scroll area takes the mouse through its viewport but keys itself, so both are targets.
    QWidget *targets[] = {stops.viewport(), &stops, &area, &line};
    int steps = 0;
    while (!in.atEnd() && steps++ < 300) {
        send(targets[in.number(4)], in);
        // grab() paints at once, without the event loop, so stale state left by the last 20 steps
        // shows up here.
        if (steps % 20 == 0) {
            stops.grab();
            area.grab();
            line.grab();
        }
    }
    stops.grab();
    area.grab();
    line.grab();
    // Cuts the receivers off before the locals they capture are destroyed.
    QObject::disconnect(&model, nullptr, &guard, nullptr);
    return 0;
}
