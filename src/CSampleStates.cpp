// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CSampleStates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QTimer>

// Puts widgets into hover, press, check and disable looks by changing their real Qt properties and
// sending them made-up mouse events. setSamples and setStates both end in apply, which switches
// flags off and then on for one sample's root widget and its descendants. What checking and
// disabling overwrite is kept in the Sample until the flag goes off. apply and eventFilter also
// read m_states, so setStates stores the new value before it calls apply.
CSampleStates::CSampleStates(QObject* parent)
    : QObject(parent)
{
}

CSampleStates::~CSampleStates() = default;

void CSampleStates::setSamples(const QList<QWidget*>& samples)
{
    // The values to give back live in these entries, so this must run before clear() drops them.
    for (Sample& sample : m_samples)
        apply(sample, NoState, m_states);
    m_samples.clear();
    for (QWidget* widget : samples) {
        if (!widget)
            continue;
        Sample sample;
        sample.widget = widget;
        m_samples << sample;
        // Works on the stored entry, not the local copy, because apply() saves the old button
        // values in it.
        apply(m_samples.last(), m_states, NoState);
    }
}

void CSampleStates::setStates(States states)
{
    if (states == m_states)
        return;
    // Only the difference is applied: from Hover|Pressed (0x3) to Pressed|Checked (0x6), on is 0x4
    // and off is 0x1. A state that stays on is not applied twice, which would save forced values
    // as the old ones.
    const States on = states & ~m_states;
    const States off = m_states & ~states;
    m_states = states;
    for (Sample& sample : m_samples)
        apply(sample, on, off);
}

QList<QWidget*> CSampleStates::withChildren(QWidget* widget)
{
    QList<QWidget*> all{ widget };
    all += widget->findChildren<QWidget*>();
    return all;
}

void CSampleStates::setHover(QWidget* widget, bool on)
{
    // findChildren() also returns child windows such as popups; these take no forced hover.
    if (widget->isWindow())
        return;
    // QStyleOption::initFrom() derives State_MouseOver from this attribute.
    widget->setAttribute(Qt::WA_UnderMouse, on);
    // widgets that track which part is hovered learn it from hover events,
    // push buttons from a mouse move; the centre stands for "the mouse is here"
    const QPoint centre = on ? widget->rect().center() : QPoint(-1, -1);
    QHoverEvent hover(on ? QEvent::HoverEnter : QEvent::HoverLeave, centre, QPoint(-1, -1));
    QApplication::sendEvent(widget, &hover);
    if (on) {
        QHoverEvent move(QEvent::HoverMove, centre, centre);
        QApplication::sendEvent(widget, &move);
    }
    QMouseEvent mouse(QEvent::MouseMove, centre, widget->mapToGlobal(centre), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &mouse);
    widget->update();
}

void CSampleStates::apply(Sample& sample, States on, States off)
{
    QWidget* root = sample.widget;
    if (!root)
        return;
    const QList<QWidget*> widgets = withChildren(root);

    if (off & Pressed) {
        for (QWidget* w : widgets) {
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setDown(false);
        }
    }
    if (off & Checked) {
        // setChecked() comes first: it is ignored once a button is not checkable, and an
        // auto-exclusive group refuses to uncheck its checked button.
        for (const Sample::Button& saved : sample.buttons) {
            if (auto* button = qobject_cast<QAbstractButton*>(saved.widget.data())) {
                button->setChecked(saved.checked);
                button->setCheckable(saved.checkable);
                button->setAutoExclusive(saved.autoExclusive);
            } else if (auto* box = qobject_cast<QGroupBox*>(saved.widget.data())) {
                box->setChecked(saved.checked);
            }
        }
        sample.buttons.clear();
    }
    if (off & Disabled) {
        root->setEnabled(!sample.forceDisabled);
        // enabling does not give back the press that disabling took
        if (m_states & Pressed) {
            for (QWidget* w : widgets) {
                if (auto* button = qobject_cast<QAbstractButton*>(w))
                    button->setDown(true);
            }
        }
    }
    if (off & Hover) {
        for (QWidget* w : widgets) {
            // The filter goes before the hover: setSamples() gets here with Hover still in
            // m_states, so the HoverLeave sent next would queue a new forced hover.
            w->removeEventFilter(this);
            setHover(w, false);
        }
    }

    if (on & Hover) {
        for (QWidget* w : widgets) {
            setHover(w, true);
            w->installEventFilter(this);
        }
    }
    if (on & Checked) {
        sample.buttons.clear();
        for (QWidget* w : widgets) {
            if (auto* button = qobject_cast<QAbstractButton*>(w)) {
                // Saved before the calls below overwrite the values. setCheckable() must precede
                // setChecked(), which does nothing on a button that is not checkable.
                sample.buttons << Sample::Button{ button, button->isCheckable(), button->isChecked(),
                                                  button->autoExclusive() };
                // two radio buttons can only both show "checked" outside their group
                button->setAutoExclusive(false);
                button->setCheckable(true);
                button->setChecked(true);
            } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
                if (!box->isCheckable())
                    continue;
                sample.buttons << Sample::Button{ box, true, box->isChecked(), false };
                box->setChecked(true);
            }
        }
    }
    // before pressing: disabling a button releases it
    if (on & Disabled) {
        // isEnabled() would also be false under a disabled parent; this attribute tells whether
        // the widget itself was disabled.
        sample.forceDisabled = root->testAttribute(Qt::WA_ForceDisabled);
        root->setEnabled(false);
    }
    // The second half serves Disabled arriving while Pressed is already held: on is then 0x8
    // without Pressed, yet the buttons were just released.
    if ((on & Pressed) || ((on & Disabled) && (m_states & Pressed))) {
        for (QWidget* w : widgets) {
            if (auto* button = qobject_cast<QAbstractButton*>(w))
                button->setDown(true);
        }
    }
}

bool CSampleStates::eventFilter(QObject* watched, QEvent* event)
{
    // a real mouse passing over a sample would end the forced hover
    if ((m_states & Hover) && (event->type() == QEvent::Leave || event->type() == QEvent::HoverLeave)) {
        // The filter runs before the widget handles the leave, so the hover is renewed from the
        // event loop afterwards. By then the widget may be gone or Hover switched off, hence both
        // tests. Renewing sends no leave event, so it does not trigger itself.
        QPointer<QWidget> widget = qobject_cast<QWidget*>(watched);
        QTimer::singleShot(0, this, [this, widget] {
            if (widget && (m_states & Hover))
                setHover(widget, true);
        });
    }
    return QObject::eventFilter(watched, event);
}
