// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSAMPLESTATES_H
#define CSAMPLESTATES_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

/**
 * Holds the preview's samples in interaction states (hover, pressed,
 * checked, disabled) without a mouse, so the rules for those states show.
 * Each sample gets back what it had when a state is switched off; a sample
 * that cannot take a state is left as it is.
 */
class CSampleStates : public QObject
{
    Q_OBJECT

public:
    enum State {
        NoState = 0,
        Hover = 0x1,
        Pressed = 0x2,
        Checked = 0x4,
        Disabled = 0x8,
        Focus = 0x10
    };
    Q_DECLARE_FLAGS(States, State)

    explicit CSampleStates(QObject* parent = nullptr);
    ~CSampleStates() override;

    /// The samples to hold; the old ones get their own states back first.
    void setSamples(const QList<QWidget*>& samples);
    void setStates(States states);
    States states() const { return m_states; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Sample
    {
        QPointer<QWidget> widget;
        bool forceDisabled = false;
        // per button inside the sample: what checking and pressing changed
        struct Button
        {
            QPointer<QWidget> widget;
            bool checkable = false;
            bool checked = false;
            bool autoExclusive = false;
        };
        QList<Button> buttons;
    };

    void apply(Sample& sample, States on, States off);
    static QList<QWidget*> withChildren(QWidget* widget);
    static void setHover(QWidget* widget, bool on);

    States m_states;
    QList<Sample> m_samples;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(CSampleStates::States)

#endif // CSAMPLESTATES_H
