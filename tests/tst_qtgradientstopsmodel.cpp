// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include <QtTest/QtTest>
#include <QtCore/QRandomGenerator>

#include <limits>

#include "qtgradientstopsmodel.h"

// Tests QtGradientStopsModel through its calls and signals, mostly with tables whose rows hold a
// stop layout, a command and the expected result as text. build() turns a layout into stops,
// Recorder turns the signals that follow into log lines, and describe() writes the final state
// back in the layout's notation, so rows compare as strings. The Recorder has to be attached
// before build(), which labels the stops in it and then empties its log. Other tests call the
// model from inside its own signals, delete it while receivers listen, or run seeded random
// commands. PlacedColors holds position and colour pairs for the exact mirroring tests.
typedef QList<QPair<double, QColor>> PlacedColors;
// addColumn() and QFETCH need the type known to the meta-type system. The typedef is needed too: a
// macro splits its arguments at commas, so the pair type could not be written out here.
Q_DECLARE_METATYPE(PlacedColors)

using StopMap = QtGradientStopsModel::PositionStopMap;

namespace {

// Records every signal of a model as text, together with the state a
// receiver sees at that moment, and names stops by the labels it is given.
class Recorder
{
public:
    // The lambdas query the model and the stop while the emitting call is still waiting, since
    // sender and context live in one thread and the slots run directly. A log line therefore shows
    // the state at the moment of the signal, not the state after the command.
    explicit Recorder(QtGradientStopsModel *model) : m(model)
    {
        QObject::connect(m, &QtGradientStopsModel::stopAdded, &context, [this](QtGradientStop *s) {
            // addStop() has not returned yet, so nobody could have labelled the stop. build()
            // replaces this placeholder afterwards; a stop added by a test command keeps it, which
            // is why one expected layout reads "A0 new0.5".
            if (!names.contains(s))
                names.insert(s, QStringLiteral("new"));
            // A bool goes through arg() as a number, so the flags in the log read 1 or 0. Here 1
            // means the stop can already be looked up by its position when stopAdded() arrives.
            log << QStringLiteral("added %1 at %2 inModel=%3")
                           .arg(name(s), num(s->position()))
                           .arg(m->at(s->position()) == s);
        });
        QObject::connect(m, &QtGradientStopsModel::stopRemoved, &context, [this](QtGradientStop *s) {
            // Reads the position through the pointer, so the stop has to be alive during
            // stopRemoved(). The rows expect inModel=1 selected=0 current=0: still in the map, but
            // already stripped of both states.
            log << QStringLiteral("removed %1 inModel=%2 selected=%3 current=%4")
                           .arg(name(s))
                           .arg(m->at(s->position()) == s)
                           .arg(m->isSelected(s))
                           .arg(m->currentStop() == s);
        });
        QObject::connect(m, &QtGradientStopsModel::stopMoved, &context,
                         [this](QtGradientStop *s, qreal newPos) {
            // The old position comes from the stop and the new one from the signal. If the model
            // moved first, a move from 0.5 to 0.75 would be logged as 0.75->0.75 and the row would
            // fail.
            log << QStringLiteral("moved %1 %2->%3").arg(name(s), num(s->position()), num(newPos));
        });
        QObject::connect(m, &QtGradientStopsModel::stopsSwapped, &context,
                         [this](QtGradientStop *a, QtGradientStop *b) {
            log << QStringLiteral("swapped %1@%2 %3@%4")
                           .arg(name(a), num(a->position()), name(b), num(b->position()));
        });
        QObject::connect(m, &QtGradientStopsModel::stopChanged, &context,
                         [this](QtGradientStop *s, const QColor &c) {
            // QColor::name() gives #rrggbb without alpha, so a change of alpha alone would show
            // the same text on both sides of the arrow.
            log << QStringLiteral("changed %1 %2->%3").arg(name(s), s->color().name(), c.name());
        });
        QObject::connect(m, &QtGradientStopsModel::stopSelected, &context,
                         [this](QtGradientStop *s, bool sel) {
            log << QStringLiteral("selected %1 %2 was=%3").arg(name(s)).arg(sel).arg(m->isSelected(s));
        });
        QObject::connect(m, &QtGradientStopsModel::currentStopChanged, &context, [this](QtGradientStop *s) {
            // The argument is the coming current stop and currentStop() is still the old one, so
            // clearing A as current logs "current null was=A".
            log << QStringLiteral("current %1 was=%2").arg(name(s), name(m->currentStop()));
        });
    }

    // Uses the pointer just as a key and does not read the stop. A "?" in a log points to a stop
    // that was never labelled.
    QString name(QtGradientStop *s) const { return s ? names.value(s, QStringLiteral("?")) : QStringLiteral("null"); }
    // Searches the hash by value and returns null for an unknown label. The command "current null"
    // relies on this: no stop is labelled "null", so setCurrentStop() gets a null pointer.
    QtGradientStop *stop(const QString &label) const { return names.key(label, nullptr); }
    // Rounds to six significant digits, which hides floating-point noise in the logs. Tests that
    // need exact positions go through show() instead.
    static QString num(qreal v) { return QString::number(v); }

    QObject context; // drops the connections when the recorder goes first
    QtGradientStopsModel *m;
    // Entries are not taken out when a stop is removed; labels are looked up by address alone.
    QHash<QtGradientStop *, QString> names;
    QStringList log;
};

// "A0.125sc B0.25 C1s": label, position, s = selected, c = current.
QList<QtGradientStop *> build(QtGradientStopsModel *model, Recorder *rec, const QString &layout)
{
    // Filled in the order of the layout text, not by position, so callers can match stops to a
    // list of colours by index.
    QList<QtGradientStop *> result;
    const QStringList items = layout.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString &item : items) {
        QString rest = item.mid(1);
        // The suffixes are stripped from the end, so c has to follow s. "A0.125sc" loses its
        // label, then c, then s, and leaves 0.125; with "cs" the c would remain, the conversion
        // would fail and the stop would land on 0.
        const bool current = rest.endsWith(QLatin1Char('c'));
        if (current)
            rest.chop(1);
        const bool selected = rest.endsWith(QLatin1Char('s'));
        if (selected)
            rest.chop(1);
        QtGradientStop *s = model->addStop(rest.toDouble(), QColor(Qt::black));
        // Positions within one layout must differ, because addStop() is expected to return null
        // for a taken place.
        Q_ASSERT(s);
        rec->names.insert(s, item.left(1));
        if (selected)
            model->selectStop(s, true);
        if (current)
            model->setCurrentStop(s);
        result << s;
    }
    // The signals raised while setting up are dropped, so a test's log starts with the command it
    // examines.
    rec->log.clear();
    return result;
}

// Walks the map in ascending order, so the text is sorted by position whatever order the layout
// had: swapping "A0s B0.5c" gives "B0c A0.5s". Colours are left out and need checks of their own.
QString describe(QtGradientStopsModel *model, const Recorder &rec)
{
    QStringList parts;
    const StopMap stops = model->stops();
    for (auto it = stops.constBegin(); it != stops.constEnd(); ++it) {
        QString part = rec.name(it.value()) + QString::number(it.key());
        if (model->isSelected(it.value()))
            part += QLatin1Char('s');
        if (model->currentStop() == it.value())
            part += QLatin1Char('c');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

// QtTest runs the private slots one by one. A slot whose name ends in _data fills the table for
// the slot named before that suffix, which then runs once per row with fresh locals, so no model
// state passes from row to row.
class tst_QtGradientStopsModel : public QObject
{
    Q_OBJECT

private slots:
    void flipAllIsExact_data();
    void flipAllIsExact();
    void dyingStopNeverBecomesCurrent_data();
    void dyingStopNeverBecomesCurrent();
    void stopAddedDuringDestructionIsRefused();
    void addStopClampsPosition_data();
    void addStopClampsPosition();
    void addStopOnTakenPositionKeepsExistingStop();
    void commandsOnUnknownStopsDoNothing();
    void noChangeEmitsNothing_data();
    void noChangeEmitsNothing();
    void commandsEmitBeforeChange_data();
    void commandsEmitBeforeChange();
    void changeStopInOtherColorSpecIsAChange();
    void removingCurrentSelectedStopOrder();
    void firstAndLastSelected();
    void moveStops_data();
    void moveStops();
    void flipAll_data();
    void flipAll();
    void color_data();
    void color();
    void colorStaysValidOutsideRange();
    void cloneCopiesStopsOnly();
    void deleteStops_data();
    void deleteStops();
    void destructionEmitsRemovals();
    void removeStopAgainFromStopRemovedDoesNotDoubleDelete();
    void removedDuringEarlierSignalIsReportedOnce_data();
    void removedDuringEarlierSignalIsReportedOnce();
    void stopAddedAtTargetDuringStopMovedIsKept();
    void randomCommandsKeepInvariants();
};

void tst_QtGradientStopsModel::addStopClampsPosition_data()
{
    QTest::addColumn<qreal>("pos");
    QTest::addColumn<qreal>("expected");

    QTest::newRow("inside") << 0.3 << 0.3;
    QTest::newRow("above one") << 1.7 << 1.0;
    QTest::newRow("below zero") << -0.25 << 0.0;
    // Infinity still compares with other numbers, so it is expected to clamp to an end. NaN does
    // not, and is tested with the refused positions.
    QTest::newRow("infinity") << std::numeric_limits<qreal>::infinity() << 1.0;
    QTest::newRow("minus infinity") << -std::numeric_limits<qreal>::infinity() << 0.0;
}

void tst_QtGradientStopsModel::addStopClampsPosition()
{
    QFETCH(qreal, pos);
    QFETCH(qreal, expected);

    QtGradientStopsModel model;
    QSignalSpy added(&model, &QtGradientStopsModel::stopAdded);
    QtGradientStop *s = model.addStop(pos, Qt::red);
    QVERIFY(s);
    QCOMPARE(s->position(), expected);
    QCOMPARE(s->color(), QColor(Qt::red));
    QCOMPARE(model.at(expected), s);
    QCOMPARE(model.stops().keys(), QList<double>() << expected);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.at(0).at(0).value<QtGradientStop *>(), s);
    // A new stop is expected to start unselected, and not to become current even when it is the
    // first stop in the model.
    QVERIFY(!model.isSelected(s));
    QVERIFY(!model.currentStop());
    QVERIFY(!s->gradientModel());
}

void tst_QtGradientStopsModel::addStopOnTakenPositionKeepsExistingStop()
{
    QtGradientStopsModel model;
    // Lands on 1.0, so the later attempts at 1.0 and at 3.0 both meet a taken place. The second
    // shows that clamping has to come before the check for an existing stop.
    QtGradientStop *first = model.addStop(1.7, Qt::red);
    QVERIFY(first);
    // Created after the first stop, so a count of zero speaks for the refused calls alone.
    QSignalSpy added(&model, &QtGradientStopsModel::stopAdded);
    QVERIFY(!model.addStop(1.0, Qt::blue));
    QVERIFY(!model.addStop(3.0, Qt::blue));
    QCOMPARE(first->color(), QColor(Qt::red));
    QCOMPARE(model.stops().size(), 1);
    QCOMPARE(added.count(), 0);

    // a NaN position cannot be ordered and is refused
    QVERIFY(!model.addStop(std::numeric_limits<qreal>::quiet_NaN(), Qt::blue));
    QCOMPARE(model.stops().size(), 1);
}

void tst_QtGradientStopsModel::commandsOnUnknownStopsDoNothing()
{
    QtGradientStopsModel model;
    QtGradientStopsModel other;
    Recorder rec(&model);
    QtGradientStop *mine = model.addStop(0.2, Qt::red);
    // A live stop that belongs to another model. Unlike null it can be read, so the checks at the
    // end can show that this model's commands did not touch it either.
    QtGradientStop *foreign = other.addStop(0.5, Qt::blue);
    rec.log.clear();

    // The cast gives both elements the same type, which the braced list needs for its element type
    // to be deduced.
    for (QtGradientStop *s : {foreign, static_cast<QtGradientStop *>(nullptr)}) {
        model.removeStop(s);
        model.moveStop(s, 0.7);
        model.swapStops(mine, s);
        model.swapStops(s, mine);
        model.changeStop(s, Qt::green);
        model.selectStop(s, true);
        // Null is left out because setCurrentStop(nullptr) is a valid command that clears the
        // current stop.
        if (s)
            model.setCurrentStop(s);
    }
    QCOMPARE(rec.log, QStringList());
    QCOMPARE(model.stops().size(), 1);
    QCOMPARE(mine->position(), 0.2);
    QVERIFY(model.selectedStops().isEmpty());
    QVERIFY(!model.currentStop());
    QCOMPARE(foreign->position(), 0.5);
    QCOMPARE(foreign->color(), QColor(Qt::blue));
}

void tst_QtGradientStopsModel::noChangeEmitsNothing_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("command");

    QTest::newRow("move onto own position") << "A0.5 B1" << "move A 0.5";
    // The target clamps to 1.0, where B stands. A single moveStop() is expected to give way to a
    // stop already there, while moveStops() removes an unselected one from its target.
    QTest::newRow("move clamped onto taken 1.0") << "A0.5 B1" << "move A 1.5";
    QTest::newRow("move clamped onto taken 0.0") << "A0 B0.5" << "move B -2";
    QTest::newRow("move onto NaN") << "A0 B0.5" << "move B nan";
    QTest::newRow("swap with itself") << "A0.5 B1" << "swap A A";
    QTest::newRow("recolour with present colour") << "A0.5" << "change A";
    QTest::newRow("select selected stop") << "A0.5s" << "select A 1";
    QTest::newRow("deselect unselected stop") << "A0.5" << "select A 0";
    QTest::newRow("current already current") << "A0.5c" << "current A";
    QTest::newRow("no current to clear") << "A0.5" << "current null";
    // moveStops() takes its offset from the current stop, so without one there is nothing to
    // measure from and the selection stays put.
    QTest::newRow("moveStops without current") << "A0.2s B0.5s" << "moveStops 0.7";
    QTest::newRow("moveStops onto current position") << "A0.2sc B0.5s" << "moveStops 0.2";
    // The wanted offset is 0.5, but the selected B already stands at 1 and leaves no room. The
    // offset shrinks to 0 and A must not move alone.
    QTest::newRow("moveStops with block at the end") << "A0.2sc B1s" << "moveStops 0.7";
    QTest::newRow("moveStops NaN") << "A0.2sc" << "moveStops nan";
    // The mirror of 0.5 is 0.5 itself, so no signal is due.
    QTest::newRow("flip lone middle stop") << "A0.5s" << "flip";
    QTest::newRow("selectAll all selected") << "A0s B1s" << "selectAll";
    QTest::newRow("clearSelection none selected") << "A0 B1c" << "clearSelection";
    QTest::newRow("deleteStops nothing to delete") << "A0 B1" << "deleteStops";
}

void tst_QtGradientStopsModel::noChangeEmitsNothing()
{
    QFETCH(QString, layout);
    QFETCH(QString, command);

    QtGradientStopsModel model;
    Recorder rec(&model);
    build(&model, &rec, layout);
    const QString before = describe(&model, rec);
    auto stop = [&rec](const QString &label) { return rec.stop(label); };
    // The first word picks the call and the others are its arguments. "change A" hands A's own
    // colour back to it, which is what makes that command a change to nothing.
    const QStringList w = command.split(QLatin1Char(' '));
    const QString op = w.at(0);
    if (op == "move")
        model.moveStop(stop(w.at(1)), w.at(2) == "nan" ? qQNaN() : w.at(2).toDouble());
    else if (op == "swap")
        model.swapStops(stop(w.at(1)), stop(w.at(2)));
    else if (op == "change")
        model.changeStop(stop(w.at(1)), stop(w.at(1))->color());
    else if (op == "select")
        model.selectStop(stop(w.at(1)), w.at(2) == "1");
    else if (op == "current")
        model.setCurrentStop(stop(w.at(1)));
    else if (op == "moveStops")
        model.moveStops(w.at(1) == "nan" ? qQNaN() : w.at(1).toDouble());
    else if (op == "flip")
        model.flipAll();
    else if (op == "selectAll")
        model.selectAll();
    else if (op == "clearSelection")
        model.clearSelection();
    else if (op == "deleteStops")
        model.deleteStops();
    else
        QFAIL("unknown command");

    // Both checks are needed: the log catches a signal without a change, and the comparison with
    // the earlier text catches a change without a signal.
    QCOMPARE(rec.log, QStringList());
    QCOMPARE(describe(&model, rec), before);
}

// Each log line shows the state the receiver saw; "was=" and the old
// positions prove that the signal came before the change.
void tst_QtGradientStopsModel::commandsEmitBeforeChange_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("after");

    QTest::newRow("add") << "A0" << "add 0.5"
                         << QStringList{"added new at 0.5 inModel=1"} << "A0 new0.5";
    QTest::newRow("move") << "A0 B0.5" << "move B 0.75"
                          << QStringList{"moved B 0.5->0.75"} << "A0 B0.75";
    QTest::newRow("move clamps") << "A0 B0.5" << "move B 7"
                                 << QStringList{"moved B 0.5->1"} << "A0 B1";
    // Selection and current state belong to the stop, not to the place: A is still selected at 0.5
    // and B is still current at 0.
    QTest::newRow("swap") << "A0s B0.5c" << "swap A B"
                          << QStringList{"swapped A@0 B@0.5"} << "B0c A0.5s";
    // The layout text cannot show a colour, so the test function checks the new colour separately.
    QTest::newRow("change") << "A0" << "change A"
                            << QStringList{"changed A #000000->#ff0000"} << "A0";
    QTest::newRow("select") << "A0" << "select A 1"
                            << QStringList{"selected A 1 was=0"} << "A0s";
    QTest::newRow("deselect") << "A0s" << "select A 0"
                              << QStringList{"selected A 0 was=1"} << "A0";
    QTest::newRow("current") << "A0c B1" << "current B"
                             << QStringList{"current B was=A"} << "A0 B1c";
    QTest::newRow("current does not select") << "A0 B1" << "current B"
                                             << QStringList{"current B was=null"} << "A0 B1c";
    QTest::newRow("remove plain") << "A0 B1" << "remove B"
                                  << QStringList{"removed B inModel=1 selected=0 current=0"} << "A0";
    // Stops go in ascending order, and each loses its selected or current state just before its
    // own stopRemoved(). The states are not cleared for the whole model first: B's current signal
    // comes after A is reported removed.
    QTest::newRow("clear") << "A0s B0.5c C1"
                           << "clear"
                           << QStringList{"selected A 0 was=1",
                                          "removed A inModel=1 selected=0 current=0",
                                          "current null was=B",
                                          "removed B inModel=1 selected=0 current=0",
                                          "removed C inModel=1 selected=0 current=0"}
                           << "";
    // B is already selected, so it gets no signal; the others are reported from the lowest
    // position up.
    QTest::newRow("selectAll ascending") << "A0 B0.5s C1" << "selectAll"
                                         << QStringList{"selected A 1 was=0", "selected C 1 was=0"}
                                         << "A0s B0.5s C1s";
    QTest::newRow("clearSelection keeps current") << "A0s B0.5sc" << "clearSelection"
                                                  << QStringList{"selected A 0 was=1",
                                                                 "selected B 0 was=1"}
                                                  << "A0 B0.5c";
}

void tst_QtGradientStopsModel::commandsEmitBeforeChange()
{
    QFETCH(QString, layout);
    QFETCH(QString, command);
    QFETCH(QStringList, log);
    QFETCH(QString, after);

    QtGradientStopsModel model;
    Recorder rec(&model);
    build(&model, &rec, layout);
    auto stop = [&rec](const QString &label) { return rec.stop(label); };
    const QStringList w = command.split(QLatin1Char(' '));
    const QString op = w.at(0);
    if (op == "add")
        QVERIFY(model.addStop(w.at(1).toDouble(), Qt::green));
    else if (op == "move")
        model.moveStop(stop(w.at(1)), w.at(2).toDouble());
    else if (op == "swap")
        model.swapStops(stop(w.at(1)), stop(w.at(2)));
    else if (op == "change")
        model.changeStop(stop(w.at(1)), Qt::red);
    else if (op == "select")
        model.selectStop(stop(w.at(1)), w.at(2) == "1");
    else if (op == "current")
        model.setCurrentStop(stop(w.at(1)));
    else if (op == "remove")
        model.removeStop(stop(w.at(1)));
    else if (op == "clear")
        model.clear();
    else if (op == "selectAll")
        model.selectAll();
    else if (op == "clearSelection")
        model.clearSelection();
    else
        QFAIL("unknown command");

    // the selection is walked in the order of the stops' identities
    if (op == "clearSelection")
        rec.log.sort();
    QCOMPARE(rec.log, log);
    QCOMPARE(describe(&model, rec), after);
    if (op == "change")
        QCOMPARE(stop("A")->color(), QColor(Qt::red));
}

void tst_QtGradientStopsModel::changeStopInOtherColorSpecIsAChange()
{
    QtGradientStopsModel model;
    QtGradientStop *s = model.addStop(0.5, QColor(Qt::red));
    QSignalSpy changed(&model, &QtGradientStopsModel::stopChanged);
    // Same red on screen, but QColor's equality also compares the spec, so the model has to treat
    // it as a new colour and store the HSV form.
    const QColor hsvRed = QColor(Qt::red).toHsv();
    model.changeStop(s, hsvRed);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(1).value<QColor>(), hsvRed);
    QCOMPARE(s->color().spec(), QColor::Hsv);
}

void tst_QtGradientStopsModel::removingCurrentSelectedStopOrder()
{
    QtGradientStopsModel model;
    Recorder rec(&model);
    build(&model, &rec, "A0.5sc B1s");
    QtGradientStop *a = model.at(0.5);
    model.removeStop(a);
    // The order is fixed: current is cleared first, then the selection, then stopRemoved()
    // follows. A receiver of stopRemoved() thus finds a stop with neither state. The extra
    // parentheses keep the commas of the list from splitting the macro's arguments.
    QCOMPARE(rec.log, (QStringList{"current null was=A", "selected A 0 was=1",
                                   "removed A inModel=1 selected=0 current=0"}));
    QVERIFY(!model.at(0.5));
    QCOMPARE(model.selectedStops(), QList<QtGradientStop *>() << model.at(1.0));
}

void tst_QtGradientStopsModel::firstAndLastSelected()
{
    QtGradientStopsModel model;
    QVERIFY(!model.firstSelected());
    QVERIFY(!model.lastSelected());
    Recorder rec(&model);
    // The unselected A and E lie outside the selected pair, and E is current. Neither may be
    // returned, so B and D show that position order is searched among selected stops alone.
    build(&model, &rec, "A0 B0.3s C0.6 D0.8s E1c");
    QCOMPARE(rec.name(model.firstSelected()), QStringLiteral("B"));
    QCOMPARE(rec.name(model.lastSelected()), QStringLiteral("D"));
    QCOMPARE(model.selectedStops().size(), 2);
    model.clearSelection();
    QVERIFY(!model.firstSelected());
    QVERIFY(!model.lastSelected());
}

void tst_QtGradientStopsModel::moveStops_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("newPosition");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("after");

    // B is dragged by 0.25, but the selected C at 0.875 has room for 0.125. The block therefore
    // shifts by 0.125, taking A to 0.25 and C to 1, while the current B still goes to the
    // requested 0.5.
    QTest::newRow("offset limited, current lands where dragged")
            << "A0.125s B0.25sc C0.875s" << 0.5
            << QStringList{"moved C 0.875->1", "moved B 0.25->0.5", "moved A 0.125->0.25"}
            << "A0.25s B0.5sc C1s";
    // The same limit at the other end: B asks for -0.25 and A at 0.125 allows -0.125. A reaches 0,
    // C follows to 0.75 and B lands on 0.5.
    QTest::newRow("offset limited towards zero, current lands where dragged")
            << "A0.125s B0.75sc C0.875s" << 0.5
            << QStringList{"moved A 0.125->0", "moved B 0.75->0.5", "moved C 0.875->0.75"}
            << "A0s B0.5sc C0.75s";
    // B is not part of the moving set and stands on A's target, so it is removed, with its signal,
    // before A's move is announced.
    QTest::newRow("block swallows stationary stop")
            << "A0.2sc B0.4" << 0.4
            << QStringList{"removed B inModel=1 selected=0 current=0", "moved A 0.2->0.4"}
            << "A0.4sc";
    // With an offset of -0.25, B's target is the 0.5 that A still holds. Visiting from the low end
    // frees that place first; a move upwards visits from the high end for the same reason.
    QTest::newRow("moving towards zero visits ascending")
            << "A0.5s B0.75sc" << 0.5
            << QStringList{"moved A 0.5->0.25", "moved B 0.75->0.5"}
            << "A0.25s B0.5sc";
    // the current stop is sent to 0 itself, which the block member just took
    QTest::newRow("limited towards zero, current finds its target taken")
            << "A0.25s B0.5sc" << 0.0
            << QStringList{"moved A 0.25->0"}
            << "A0s B0.5sc";
    // A stands on B's target but belongs to the moving set, so it must not be removed like a
    // stationary stop. It moves to 0 first, and then 0.25 is free for B.
    QTest::newRow("moving set members wait for each other")
            << "A0.25s B0.5sc" << 0.25
            << QStringList{"moved A 0.25->0", "moved B 0.5->0.25"}
            << "A0s B0.25sc";
    // The offset is 0.25. B goes to 1 first and frees 0.75, which is where A lands; the current
    // stop takes part in the move without being selected.
    QTest::newRow("unselected current is not part of the limit")
            << "A0.5s B0.75c" << 1.0
            << QStringList{"moved B 0.75->1", "moved A 0.5->0.75"}
            << "A0.75s B1c";
    QTest::newRow("current alone, target clamped")
            << "A0 B0.5c" << 3.0
            << QStringList{"moved B 0.5->1"}
            << "A0 B1c";
    QTest::newRow("current alone swallows stop at target")
            << "A0 B0.5c C1" << 1.0
            << QStringList{"removed C inModel=1 selected=0 current=0", "moved B 0.5->1"}
            << "A0 B1c";
    // The offset is 0.125. B and D are unselected and neither stands on a target, so the moving
    // stops leave them alone.
    QTest::newRow("unselected stops between are left")
            << "A0s B0.25 C0.5sc D1" << 0.625
            << QStringList{"moved C 0.5->0.625", "moved A 0->0.125"}
            << "A0.125s B0.25 C0.625sc D1";
}

void tst_QtGradientStopsModel::moveStops()
{
    QFETCH(QString, layout);
    QFETCH(double, newPosition);
    QFETCH(QStringList, log);
    QFETCH(QString, after);

    QtGradientStopsModel model;
    Recorder rec(&model);
    build(&model, &rec, layout);
    model.moveStops(newPosition);
    QCOMPARE(rec.log, log);
    QCOMPARE(describe(&model, rec), after);
}

void tst_QtGradientStopsModel::flipAll_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("after");

    // A and C are each other's mirror and exchange places with a single stopsSwapped(). B has no
    // partner at 0.75, so it is reported as a plain move.
    QTest::newRow("one pair and one move")
            << "A0s B0.25c C1"
            << QStringList{"swapped C@1 A@0", "moved B 0.25->0.75"}
            << "C0 B0.75c A1s";
    // C and A have no partners and move to 1 - position, highest stop first: 0.625 to 0.375, then
    // 0 to 1. B at 0.5 stays without a signal.
    QTest::newRow("middle stop stays")
            << "A0 B0.5s C0.625"
            << QStringList{"moved C 0.625->0.375", "moved A 0->1"}
            << "C0.375 B0.5s A1";
    // Each pair is reported once, from its upper stop. Handling it again from the lower one would
    // swap the stops back.
    QTest::newRow("two pairs swap once each")
            << "A0 B0.25 C0.75 D1"
            << QStringList{"swapped D@1 A@0", "swapped C@0.75 B@0.25"}
            << "D0 C0.25 B0.75 A1";
    QTest::newRow("empty") << "" << QStringList() << "";
}

void tst_QtGradientStopsModel::flipAll()
{
    QFETCH(QString, layout);
    QFETCH(QStringList, log);
    QFETCH(QString, after);

    QtGradientStopsModel model;
    Recorder rec(&model);
    const QList<QtGradientStop *> stops = build(&model, &rec, layout);
    QHash<QtGradientStop *, QColor> colors;
    int i = 0;
    for (QtGradientStop *s : stops) {
        // Hues 60 degrees apart give the stops different colours, so a flip that exchanged colours
        // instead of moving the stops would be noticed below.
        model.changeStop(s, QColor::fromHsv(i++ * 60, 255, 255));
        colors.insert(s, s->color());
    }
    // The recolouring above was recorded too and has to go before the flip is compared.
    rec.log.clear();

    model.flipAll();
    QCOMPARE(rec.log, log);
    QCOMPARE(describe(&model, rec), after);
    for (QtGradientStop *s : stops)
        QCOMPARE(s->color(), colors.value(s));
}

void tst_QtGradientStopsModel::color_data()
{
    QTest::addColumn<QString>("layout"); // label, position; colours come from the table below
    QTest::addColumn<QList<QColor>>("colors");
    QTest::addColumn<qreal>("pos");
    QTest::addColumn<QColor>("expected");

    const QColor transparentBlue(0, 0, 255, 0);
    QTest::newRow("empty model is a grey ramp")
            << "" << QList<QColor>() << 0.25 << QColor::fromRgbF(0.25, 0.25, 0.25, 1.0);
    // The channels, alpha included, are mixed separately and without premultiplying: red falls
    // from 1 to 0, blue rises from 0 to 1 and alpha falls from 1 to 0, so halfway they are all
    // 0.5.
    QTest::newRow("halfway red to transparent blue")
            << "A0 B1" << (QList<QColor>() << Qt::red << transparentBlue)
            << 0.5 << QColor::fromRgbF(0.5, 0.0, 0.5, 0.5);
    // The fraction is taken between the two neighbouring stops: (0.3 - 0.2) / (0.6 - 0.2) = 0.25.
    QTest::newRow("quarter between inner stops")
            << "A0.2 B0.6" << (QList<QColor>() << QColor(Qt::black) << QColor(Qt::white))
            << 0.3 << QColor::fromRgbF(0.25, 0.25, 0.25, 1.0);
    QTest::newRow("before first stop")
            << "A0.4 B0.6" << (QList<QColor>() << QColor(Qt::red) << QColor(Qt::blue))
            << 0.1 << QColor(Qt::red);
    QTest::newRow("after last stop")
            << "A0.4 B0.6" << (QList<QColor>() << QColor(Qt::red) << QColor(Qt::blue))
            << 0.9 << QColor(Qt::blue);
    // On a stop's own position its colour is expected back untouched, with the HSV spec and alpha
    // 50, not converted by an interpolation.
    QTest::newRow("exact stop keeps its colour model")
            << "A0 B0.5 C1"
            << (QList<QColor>() << QColor(Qt::red) << QColor::fromHsv(120, 200, 100, 50) << QColor(Qt::blue))
            << 0.5 << QColor::fromHsv(120, 200, 100, 50);
    // Mixing the hues 0 and 240 would give 120, which is green. The expected purple shows that the
    // stops are converted to RGB before mixing.
    QTest::newRow("interpolates HSV stops in RGB")
            << "A0 B1"
            << (QList<QColor>() << QColor(Qt::red).toHsv() << QColor(Qt::blue).toHsv())
            << 0.5 << QColor::fromRgbF(0.5, 0.0, 0.5, 1.0);
}

void tst_QtGradientStopsModel::color()
{
    QFETCH(QString, layout);
    QFETCH(QList<QColor>, colors);
    QFETCH(qreal, pos);
    QFETCH(QColor, expected);

    QtGradientStopsModel model;
    Recorder rec(&model);
    const QList<QtGradientStop *> stops = build(&model, &rec, layout);
    // Pairs stops and colours by index, so a row needs a colour for each stop in its layout.
    for (int i = 0; i < stops.size(); ++i)
        model.changeStop(stops.at(i), colors.at(i));

    const QColor c = model.color(pos);
    QCOMPARE(c.spec(), expected.spec());
    QCOMPARE(c.redF(), expected.redF());
    QCOMPARE(c.greenF(), expected.greenF());
    QCOMPARE(c.blueF(), expected.blueF());
    QCOMPARE(c.alphaF(), expected.alphaF());
    // RGB channels would also agree after a conversion from HSV; comparing the whole colour makes
    // sure that the stored hue, saturation and value survived.
    if (expected.spec() == QColor::Hsv)
        QCOMPARE(c, expected);
}

void tst_QtGradientStopsModel::colorStaysValidOutsideRange()
{
    // A message handler is a plain function pointer, so the lambda cannot capture anything. A
    // static list is reachable without a capture.
    static QStringList messages;
    messages.clear();
    // QColor::fromRgbF() prints a warning when a channel is out of range. Collecting messages
    // turns such a warning into a failure.
    const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &msg) { messages << msg; });
    QtGradientStopsModel model;
    const QColor below = model.color(-0.5);
    const QColor above = model.color(2.0);
    const QColor nan = model.color(qQNaN());
    model.addStop(0.0, QColor(0, 0, 0, 0));
    model.addStop(1.0 / 3.0, QColor(255, 255, 255, 255));
    const QColor nearTop = model.color(1.0 / 3.0 - 1e-17);
    // Restored before the first check, because a failing QCOMPARE returns from the function at
    // once and would leave the handler installed for later tests.
    qInstallMessageHandler(previous);

    QCOMPARE(messages, QStringList());
    QCOMPARE(below, QColor::fromRgbF(0, 0, 0, 1));
    QCOMPARE(above, QColor::fromRgbF(1, 1, 1, 1));
    QVERIFY(nan.isValid());
    QVERIFY(nearTop.isValid());
}

void tst_QtGradientStopsModel::cloneCopiesStopsOnly()
{
    QtGradientStopsModel model;
    Recorder rec(&model);
    const QList<QtGradientStop *> stops = build(&model, &rec, "A0s B0.3sc C1");
    model.changeStop(stops.at(1), QColor::fromHsv(10, 20, 30, 40));

    // The clone has no parent to delete it, so the caller owns it and the scoped pointer frees it.
    QScopedPointer<QtGradientStopsModel> copy(model.clone());
    QVERIFY(!copy->parent());
    QCOMPARE(copy->stops().keys(), model.stops().keys());
    const StopMap original = model.stops();
    const StopMap cloned = copy->stops();
    for (auto it = cloned.constBegin(); it != cloned.constEnd(); ++it) {
        // Equal positions and colours are not enough: the stops have to be separate objects, or
        // clearing the copy would take them from the original.
        QVERIFY(it.value() != original.value(it.key()));
        QCOMPARE(it.value()->color(), original.value(it.key())->color());
        QCOMPARE(it.value()->position(), it.key());
    }
    QVERIFY(copy->selectedStops().isEmpty());
    QVERIFY(!copy->currentStop());
    // the copy is independent
    copy->clear();
    QCOMPARE(model.stops().size(), 3);
}

void tst_QtGradientStopsModel::deleteStops_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty selection, current deleted") << "A0 B0.5c C1" << "A0 C1";
    // Both groups go, the selected stops and the current one, even though B is not selected. D is
    // neither and remains; it also shows that a layout need not be sorted.
    QTest::newRow("selection and unselected current") << "A0s B0.5c C1s D0.75" << "D0.75";
    QTest::newRow("selected current") << "A0s B0.5sc C1" << "C1";
    QTest::newRow("selection without current") << "A0s B0.5 C1s" << "B0.5";
}

void tst_QtGradientStopsModel::deleteStops()
{
    QFETCH(QString, layout);
    QFETCH(QString, after);

    QtGradientStopsModel model;
    Recorder rec(&model);
    build(&model, &rec, layout);
    model.deleteStops();
    QCOMPARE(describe(&model, rec), after);
    QVERIFY(model.selectedStops().isEmpty());
    QVERIFY(!model.currentStop());
}

void tst_QtGradientStopsModel::destructionEmitsRemovals()
{
    // Declared outside the block because the slots write to it while the model is being deleted.
    QStringList log;
    {
        auto *model = new QtGradientStopsModel;
        QtGradientStop *a = model->addStop(0.0, Qt::red);
        QtGradientStop *b = model->addStop(1.0, Qt::blue);
        model->selectStop(b, true);
        model->setCurrentStop(b);
        QObject::connect(model, &QtGradientStopsModel::currentStopChanged,
                         [&](QtGradientStop *s) { log << (s ? "current" : "current null"); });
        QObject::connect(model, &QtGradientStopsModel::stopSelected,
                         [&, b](QtGradientStop *s, bool sel) { log << QString("selected %1 %2").arg(s == b ? "b" : "a").arg(sel); });
        QObject::connect(model, &QtGradientStopsModel::stopRemoved,
                         [&, a](QtGradientStop *s) { log << QString("removed %1").arg(s == a ? "a" : "b"); });
        delete model;
    }
    // Stops leave in ascending order. For b the destructor has to follow the same sequence as
    // removeStop(): current cleared, deselected, then removed.
    QCOMPARE(log, (QStringList{"removed a", "current null", "selected b 0", "removed b"}));
}

void tst_QtGradientStopsModel::removeStopAgainFromStopRemovedDoesNotDoubleDelete()
{
    QtGradientStopsModel model;
    QtGradientStop *a = model.addStop(0.25, Qt::red);
    model.addStop(0.75, Qt::blue);
    int calls = 0;
    QObject::connect(&model, &QtGradientStopsModel::stopRemoved, [&](QtGradientStop *s) {
        // Limits the nesting to one level, so a model that signalled again would fail the count
        // instead of recursing without end.
        if (++calls == 1)
            model.removeStop(s);
    });
    model.removeStop(a);
    // the nested call finds a stop already on its way out: one signal, one delete
    QCOMPARE(calls, 1);
    QCOMPARE(model.stops().keys(), QList<double>() << 0.75);
}

// A receiver that removes the stop while removeStop() clears its current or
// selected state must not get a second stopRemoved() for the deleted stop.
void tst_QtGradientStopsModel::removedDuringEarlierSignalIsReportedOnce_data()
{
    QTest::addColumn<bool>("fromCurrentStopChanged");

    QTest::newRow("from currentStopChanged") << true;
    QTest::newRow("from stopSelected") << false;
}

void tst_QtGradientStopsModel::removedDuringEarlierSignalIsReportedOnce()
{
    QFETCH(bool, fromCurrentStopChanged);

    // outlive the model: its destructor still emits
    bool reentered = false;
    QList<qreal> removedAt;

    QtGradientStopsModel model;
    QtGradientStop *a = model.addStop(0.25, Qt::red);
    QtGradientStop *b = model.addStop(0.75, Qt::blue);
    model.selectStop(a, true);
    // Selected as well as current, so that removing the stop raises both signals and either row
    // has one to step in from.
    model.setCurrentStop(a);

    auto removeOnce = [&]() {
        // The nested removeStop() may raise the same signal again; the flag keeps the slot from
        // entering a second time.
        if (!reentered) {
            reentered = true;
            model.removeStop(a);
        }
    };
    if (fromCurrentStopChanged)
        QObject::connect(&model, &QtGradientStopsModel::currentStopChanged, removeOnce);
    else
        QObject::connect(&model, &QtGradientStopsModel::stopSelected, removeOnce);

    QObject::connect(&model, &QtGradientStopsModel::stopRemoved, [&](QtGradientStop *s) {
        removedAt << s->position(); // reads the stop: must still be alive
    });

    model.removeStop(a);
    QVERIFY(reentered);
    // One entry means one report, whichever of the two calls finished the removal. Afterwards b
    // has to be untouched at 0.75.
    QCOMPARE(removedAt, QList<qreal>() << 0.25);
    QCOMPARE(model.stops().keys(), QList<double>() << 0.75);
    QCOMPARE(model.at(0.75), b);
    QVERIFY(model.selectedStops().isEmpty());
    QVERIFY(!model.currentStop());
}

void tst_QtGradientStopsModel::stopAddedAtTargetDuringStopMovedIsKept()
{
    QtGradientStopsModel model;
    QtGradientStop *a = model.addStop(0.25, Qt::red);
    QtGradientStop *intruder = nullptr;
    // stopMoved() comes before the change, so the target 0.5 is still free and the receiver can
    // take it. The model has to look at the target again after the signal and leave a at 0.25;
    // otherwise a would displace the new stop in the map.
    QObject::connect(&model, &QtGradientStopsModel::stopMoved, [&](QtGradientStop *, qreal pos) {
        if (!intruder)
            intruder = model.addStop(pos, Qt::green);
    });
    model.moveStop(a, 0.5);
    QVERIFY(intruder);
    QCOMPARE(model.at(0.5), intruder);
    QCOMPARE(model.at(0.25), a);
    QCOMPARE(a->position(), 0.25);
    QCOMPARE(model.stops().size(), 2);
}

void tst_QtGradientStopsModel::randomCommandsKeepInvariants()
{
    // Built from the signals alone and compared with the model after each step, so an addition or
    // removal that is unreported or reported twice shows up.
    QSet<QtGradientStop *> live;
    QtGradientStopsModel model;
    QObject::connect(&model, &QtGradientStopsModel::stopAdded, [&](QtGradientStop *s) {
        QVERIFY(!live.contains(s));
        live.insert(s);
    });
    QObject::connect(&model, &QtGradientStopsModel::stopRemoved, [&](QtGradientStop *s) {
        // remove() returns false for a stop that is not in the set, so a second report of the same
        // stop fails here.
        QVERIFY(live.remove(s));
        QVERIFY(!model.isSelected(s));
        QVERIFY(model.currentStop() != s);
    });

    // The fixed seed repeats the same commands in each run of a build, so a reported step number
    // can be reached again.
    QRandomGenerator rng(20261222);
    // a small grid makes collisions, swallowing and mirror pairs frequent
    auto randomPos = [&]() -> qreal {
        switch (rng.bounded(8)) {
        // Covers -0.3 up to just under 1.3, so this case also exercises clamping at both ends.
        case 0: return rng.generateDouble() * 1.6 - 0.3;
        case 1: return std::numeric_limits<qreal>::quiet_NaN();
        // Gives sixteenths from -0.0625 to 0.9375. The lowest value clamps to 0, and most others
        // have their mirror on the grid, such as 0.25 and 0.75.
        default: return rng.bounded(17) / 16.0 - 0.0625;
        }
    };
    auto randomStop = [&]() -> QtGradientStop * {
        const QList<QtGradientStop *> all = model.stops().values();
        // Null is handed out now and then on purpose. The empty check also keeps bounded() from
        // being called with 0 below.
        if (all.isEmpty() || rng.bounded(10) == 0)
            return nullptr;
        return all.at(rng.bounded(all.size()));
    };

    for (int step = 0; step < 5000; ++step) {
        const int op = rng.bounded(14);
        switch (op) {
        case 0: case 1: model.addStop(randomPos(), QColor::fromRgb(rng.generate())); break;
        case 2: model.removeStop(randomStop()); break;
        case 3: model.moveStop(randomStop(), randomPos()); break;
        case 4: model.swapStops(randomStop(), randomStop()); break;
        case 5: model.changeStop(randomStop(), QColor::fromRgb(rng.generate())); break;
        case 6: model.selectStop(randomStop(), rng.bounded(2)); break;
        case 7: model.setCurrentStop(randomStop()); break;
        case 8: case 9: model.moveStops(randomPos()); break;
        case 10: model.flipAll(); break;
        case 11: if (rng.bounded(4) == 0) model.selectAll(); else model.clearSelection(); break;
        // Bulk removal is made rare, here about one step in 42 and for clear() one in 280, so that
        // the model has time to fill up between them.
        case 12: if (rng.bounded(3) == 0) model.deleteStops(); break;
        case 13: if (rng.bounded(20) == 0) model.clear(); break;
        }

        const StopMap stops = model.stops();
        QSet<QtGradientStop *> inModel;
        for (auto it = stops.constBegin(); it != stops.constEnd(); ++it) {
            QVERIFY2(it.key() >= 0.0 && it.key() <= 1.0, qPrintable(QString::number(step)));
            QCOMPARE(it.value()->position(), it.key());
            QCOMPARE(model.at(it.key()), it.value());
            QVERIFY(!inModel.contains(it.value()));
            inModel.insert(it.value());
        }
        // Links the two records: the stops found in the map must be exactly those announced as
        // added and not yet as removed.
        QCOMPARE(inModel, live);
        const QList<QtGradientStop *> selected = model.selectedStops();
        for (QtGradientStop *s : selected)
            QVERIFY2(inModel.contains(s), qPrintable(QString::number(step)));
        if (model.currentStop())
            QVERIFY2(inModel.contains(model.currentStop()), qPrintable(QString::number(step)));
        QtGradientStop *first = model.firstSelected();
        QtGradientStop *last = model.lastSelected();
        // firstSelected() has to be null exactly when nothing is selected. The loop below then
        // reads both ends only if there is a selection.
        QCOMPARE(!first, selected.isEmpty());
        for (QtGradientStop *s : selected) {
            QVERIFY(first->position() <= s->position());
            QVERIFY(last->position() >= s->position());
        }
    }
}

// A stop that disagrees with its key adds an extra pair at -1. No expected list holds such a
// position, so the comparison fails.
static PlacedColors placed(const QtGradientStopsModel &model)
{
    PlacedColors result;
    const QtGradientStopsModel::PositionStopMap stops = model.stops();
    for (auto it = stops.cbegin(); it != stops.cend(); ++it) {
        // the map key and the stop agree
        if (it.value()->position() != it.key())
            result << qMakePair(-1.0, QColor());
        result << qMakePair(it.key(), it.value()->color());
    }
    return result;
}

// Seventeen significant digits tell any two different doubles apart, while QCOMPARE on doubles
// accepts nearly equal values. A position of 0.09999999999999998 therefore cannot pass for 0.1.
static QString show(const PlacedColors &list)
{
    QStringList parts;
    for (const auto &p : list)
        parts << QStringLiteral("%1 %2").arg(QString::number(p.first, 'g', 17), p.second.name());
    return parts.join(QStringLiteral(", "));
}

void tst_QtGradientStopsModel::flipAllIsExact_data()
{
    QTest::addColumn<PlacedColors>("before");
    QTest::addColumn<PlacedColors>("after");
    const QColor r(Qt::red), g(Qt::green), b(Qt::blue);

    // In doubles 1 - 0.9 gives 0.09999999999999998, not 0.1. A lookup by the plain difference
    // would miss the partner, so the pair has to be matched with some tolerance and keep its exact
    // positions.
    QTest::newRow("0.1 red, 0.9 blue") << PlacedColors{{0.1, r}, {0.9, b}} << PlacedColors{{0.1, b}, {0.9, r}};
    QTest::newRow("0.2, 0.8") << PlacedColors{{0.2, r}, {0.8, b}} << PlacedColors{{0.2, b}, {0.8, r}};
    // Neither mirror is occupied, so both stops move, and their order turns round: blue comes from
    // 0.6 to 0.4 and red from 0.3 to 0.7.
    QTest::newRow("0.3, 0.6") << PlacedColors{{0.3, r}, {0.6, b}} << PlacedColors{{0.4, b}, {0.7, r}};
    QTest::newRow("ends and middle") << PlacedColors{{0, r}, {0.5, g}, {1, b}}
                                     << PlacedColors{{0, b}, {0.5, g}, {1, r}};
    QTest::newRow("pair and a single") << PlacedColors{{0.1, r}, {0.2, g}, {0.9, b}}
                                       << PlacedColors{{0.1, b}, {0.8, g}, {0.9, r}};
    // 1 - 1.0 / 3 rounds to the double just above 2.0 / 3, so this pair also differs from its
    // computed mirror in the last digit.
    QTest::newRow("thirds") << PlacedColors{{1.0 / 3, r}, {2.0 / 3, b}}
                            << PlacedColors{{1.0 / 3, b}, {2.0 / 3, r}};
    QTest::newRow("one stop") << PlacedColors{{0.15, r}} << PlacedColors{{0.85, r}};
    // The stops at 0.25 and 0.75 trade places while 0.95 moves alone. It has to arrive at 0.05
    // itself, although 1 - 0.95 in doubles is slightly larger.
    QTest::newRow("target of one is another's place")
        << PlacedColors{{0.25, r}, {0.5, g}, {0.75, b}, {0.95, r}}
        << PlacedColors{{0.05, r}, {0.25, b}, {0.5, g}, {0.75, r}};
}

// Flip All mirrors the whole set: positions that were there stay there
void tst_QtGradientStopsModel::flipAllIsExact()
{
    QFETCH(PlacedColors, before);
    QFETCH(PlacedColors, after);
    QtGradientStopsModel model;
    for (const auto &p : before)
        QVERIFY(model.addStop(p.first, p.second));
    model.flipAll();
    QCOMPARE(show(placed(model)), show(after));
    // and twice is where it began
    model.flipAll();
    // Errors must not build up over two flips. The stops at 0.4 and 0.7 have to return to 0.6 and
    // 0.3, although 1 - 0.7 in doubles is 0.30000000000000004.
    QCOMPARE(show(placed(model)), show(before));
}

void tst_QtGradientStopsModel::dyingStopNeverBecomesCurrent_data()
{
    QTest::addColumn<bool>("wasCurrent");
    QTest::newRow("removing the current stop") << true;
    QTest::newRow("removing another stop") << false;
}

// a receiver that picks a new current stop from stops() while one is removed
void tst_QtGradientStopsModel::dyingStopNeverBecomesCurrent()
{
    QFETCH(bool, wasCurrent);
    QtGradientStopsModel model;
    QtGradientStop *a = model.addStop(0.0, Qt::red);
    QtGradientStop *b = model.addStop(0.5, Qt::green);
    // In the second row b is current from the start, so the removal itself gives no reason for a
    // current signal and a wrong one could come only from the slot.
    model.setCurrentStop(wasCurrent ? a : b);
    model.selectStop(a, true);

    QList<QtGradientStop *> madeCurrent;
    int removed = 0;
    connect(&model, &QtGradientStopsModel::currentStopChanged, this,
            [&](QtGradientStop *s) { madeCurrent << s; });
    // The stop being removed is at 0 and still in the map, so stops().first() in this slot returns
    // it. The commands below are thus aimed at the dying stop, and each has to be ignored.
    connect(&model, &QtGradientStopsModel::stopRemoved, this, [&](QtGradientStop *s) {
        ++removed;
        QCOMPARE(s, a);
        // the old state is still visible...
        QVERIFY(model.stops().values().contains(a));
        // ...but the dying stop can be neither current, selected nor removed again
        model.setCurrentStop(model.stops().first());
        model.selectStop(a, true);
        model.removeStop(a);
        model.moveStop(a, 0.9);
    });
    model.removeStop(a);
    // The model still holds b and reports its removal when it is destroyed. By then the locals
    // captured here are gone, and the slot expects a alone.
    disconnect(&model, nullptr, this, nullptr);
    QCOMPARE(removed, 1);
    QVERIFY(!madeCurrent.contains(a));
    QVERIFY(model.currentStop() != a);
    // Null is the result when a was current, since its state was cleared before stopRemoved(); b
    // is the result when it was current all along.
    QVERIFY(model.currentStop() == nullptr || model.currentStop() == b);
    QVERIFY(!model.selectedStops().contains(a));
    QCOMPARE(model.stops().values(), QList<QtGradientStop *>{b});
}

void tst_QtGradientStopsModel::stopAddedDuringDestructionIsRefused()
{
    // Allocated with new so that the destruction happens at a chosen point and its outcome can
    // still be checked afterwards.
    auto *model = new QtGradientStopsModel;
    model->addStop(0.2, Qt::red);
    model->addStop(0.8, Qt::blue);
    int attempts = 0;
    bool refused = true;
    connect(model, &QtGradientStopsModel::stopRemoved, this, [&]() {
        ++attempts;
        // No stop stands at 0.5, so a refusal cannot come from a taken place; it has to come from
        // the model being destroyed.
        if (model->addStop(0.5, Qt::green))
            refused = false;
    });
    delete model;
    // One call for each of the two stops. It also shows that the slot really ran, without which
    // the check for refusal would prove nothing.
    QCOMPARE(attempts, 2);
    // a stop added now would outlive the model (LeakSanitizer finds it)
    QVERIFY(refused);
}

// Provides main() and runs the class above. The moc include after it has to stay, because a
// Q_OBJECT class declared in a .cpp file needs its generated code compiled in the same file.
QTEST_MAIN(tst_QtGradientStopsModel)
#include "tst_qtgradientstopsmodel.moc"
