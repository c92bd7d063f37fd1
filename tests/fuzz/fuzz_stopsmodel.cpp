// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Sequences of stops-model operations, with receivers of every signal that
// change the model from inside it (the input decides how), and a stops
// widget watching: no stop is used after it is gone, the model stays
// consistent, and each stop is reported removed once.

#include "FuzzSupport.h"

#include "qtgradientstopsmodel.h"
#include "qtgradientstopswidget.h"

#include <QHash>
#include <QSet>

namespace {

struct Harness
{
    QtGradientStopsModel *model = nullptr;
    FuzzInput *in = nullptr;
    int depth = 0;
    QSet<QtGradientStop *> live;
    QHash<QtGradientStop *, int> removals;

    QtGradientStop *pick(QtGradientStop *hint)
    {
        const QList<QtGradientStop *> stops = model->stops().values();
        const int n = in->number(int(stops.size()) + 2);
        if (n == 0)
            return hint; // the stop the signal is about, perhaps one on its way out
        if (n == 1 || stops.isEmpty())
            return nullptr;
        return stops.at((n - 2) % stops.size());
    }

    QColor color() { return QColor::fromRgba(0xff000000u | (uint(in->byte()) << 16) | in->byte()); }

    void operate(QtGradientStop *hint)
    {
        switch (in->number(15)) {
        case 0: model->addStop(in->position(), color()); break;
        case 1: model->removeStop(pick(hint)); break;
        case 2: model->moveStop(pick(hint), in->position()); break;
        case 3: model->swapStops(pick(hint), pick(hint)); break;
        case 4: model->changeStop(pick(hint), color()); break;
        case 5: model->selectStop(pick(hint), in->flag()); break;
        case 6: model->setCurrentStop(pick(hint)); break;
        case 7: model->moveStops(in->position()); break;
        case 8: if (depth == 0) model->clear(); break;
        case 9: model->clearSelection(); break;
        case 10: model->flipAll(); break;
        case 11: model->selectAll(); break;
        case 12: model->deleteStops(); break;
        case 13: delete model->clone(); break;
        default: break; // a receiver that does nothing
        }
    }

    // a receiver: sometimes one nested operation
    void react(QtGradientStop *stop)
    {
        if (depth >= 2 || in->atEnd() || in->number(4) != 0)
            return;
        ++depth;
        operate(stop);
        --depth;
    }

    void check()
    {
        const QtGradientStopsModel::PositionStopMap stops = model->stops();
        for (auto it = stops.cbegin(); it != stops.cend(); ++it) {
            FUZZ_CHECK(live.contains(it.value()), "the model lists a stop it reported removed");
            FUZZ_CHECK(it.value()->position() == it.key(), "a stop is not where the model lists it");
        }
        FUZZ_CHECK(stops.size() == live.size(), "stops added and removed do not add up");
        QtGradientStop *current = model->currentStop();
        FUZZ_CHECK(!current || live.contains(current), "the current stop is gone");
        for (QtGradientStop *s : model->selectedStops())
            FUZZ_CHECK(live.contains(s), "a selected stop is gone");
    }
};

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
    Harness h;
    h.in = &in;
    h.model = new QtGradientStopsModel;
    QtGradientStopsWidget widget;
    widget.resize(300, 80);
    widget.setGradientStopsModel(h.model);

    QObject guard;
    QObject::connect(h.model, &QtGradientStopsModel::stopAdded, &guard, [&](QtGradientStop *s) {
        h.live.insert(s);
        h.removals.insert(s, 0);
        h.react(s);
    });
    QObject::connect(h.model, &QtGradientStopsModel::stopRemoved, &guard, [&](QtGradientStop *s) {
        FUZZ_CHECK(h.live.contains(s), "a stop reported removed twice");
        FUZZ_CHECK(++h.removals[s] == 1, "a stop reported removed twice");
        h.react(s);
        h.live.remove(s);
    });
    QObject::connect(h.model, &QtGradientStopsModel::stopMoved, &guard,
                     [&](QtGradientStop *s, qreal) { h.react(s); });
    QObject::connect(h.model, &QtGradientStopsModel::stopsSwapped, &guard,
                     [&](QtGradientStop *s, QtGradientStop *) { h.react(s); });
    QObject::connect(h.model, &QtGradientStopsModel::stopChanged, &guard,
                     [&](QtGradientStop *s, const QColor &) { h.react(s); });
    QObject::connect(h.model, &QtGradientStopsModel::stopSelected, &guard,
                     [&](QtGradientStop *s, bool) { h.react(s); });
    QObject::connect(h.model, &QtGradientStopsModel::currentStopChanged, &guard, [&](QtGradientStop *s) {
        FUZZ_CHECK(!s || h.live.contains(s), "a removed stop was made current");
        h.react(s);
    });

    int steps = 0;
    while (!in.atEnd() && steps++ < 200) {
        h.operate(nullptr);
        h.check();
        if (steps % 16 == 0)
            widget.grab(); // paints every stop the widget knows
    }
    widget.grab();
    // receivers stay connected while the model goes: they may try to add stops
    delete h.model;
    FUZZ_CHECK(h.live.isEmpty(), "a stop outlived its model");
    return 0;
}
