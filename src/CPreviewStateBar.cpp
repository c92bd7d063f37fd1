// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CPreviewStateBar.h"

#include <QHBoxLayout>
#include <QToolButton>

// Builds a centred row of checkable buttons, one per sample state, and reports them as one
// combined set of flags. The constructor pairs each button with its state in m_toggles, where
// states() and toggle() look it up. A change to one button makes statesChanged() carry the full
// set, not just the flag that changed. retranslateUi() has to run after the buttons exist, since
// it fills them in by their index in that list.
CPreviewStateBar::CPreviewStateBar(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("CPreviewStateBar"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addStretch(1);
    const struct {
        CSampleStates::State state;
        const char* name;
    } toggles[] = {
        { CSampleStates::Hover, "m_hoverToggle" },
        { CSampleStates::Pressed, "m_pressedToggle" },
        { CSampleStates::Checked, "m_checkedToggle" },
        { CSampleStates::Disabled, "m_disabledToggle" },
        { CSampleStates::Focus, "m_focusToggle" },
    };
    for (const auto& t : toggles) {
        auto* button = new QToolButton(this);
        button->setObjectName(QLatin1String(t.name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        // a click must not take the focus from the editor
        button->setFocusPolicy(Qt::TabFocus);
        connect(button, &QToolButton::toggled, this, [this] { emit statesChanged(states()); });
        layout->addWidget(button);
        m_toggles << qMakePair(t.state, button);
    }
    layout->addStretch(1);
    retranslateUi();
}

CPreviewStateBar::~CPreviewStateBar() = default;

void CPreviewStateBar::retranslateUi()
{
    // Both arrays are read by the index in m_toggles, so their order must stay that of the
    // constructor's table: hover, pressed, checked, disabled, focus.
    const char* texts[] = { QT_TR_NOOP("悬停"), QT_TR_NOOP("按下"), QT_TR_NOOP("选中"),
                            QT_TR_NOOP("禁用"), QT_TR_NOOP("焦点") };
    const char* tips[] = { QT_TR_NOOP("样本显示 :hover 规则"), QT_TR_NOOP("样本显示 :pressed 规则"),
                           QT_TR_NOOP("样本显示 :checked 规则"), QT_TR_NOOP("样本显示 :disabled 规则"),
                           QT_TR_NOOP("样本显示 :focus 规则") };
    for (int i = 0; i < m_toggles.size(); ++i) {
        QToolButton* button = m_toggles.at(i).second;
        button->setText(tr(texts[i]));
        button->setToolTip(tr(tips[i]));
        // a narrow preview may squeeze the toggles down to their text
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // The width is measured from the text just set, so this must follow setText(): a text 24
        // pixels wide gives a minimum of 30.
        button->setMinimumWidth(button->fontMetrics().horizontalAdvance(button->text()) + 6);
    }
}

CSampleStates::States CPreviewStateBar::states() const
{
    CSampleStates::States result;
    for (const auto& t : m_toggles) {
        if (t.second->isChecked())
            result |= t.first;
    }
    return result;
}

// Gives null for a state that has no button.
QToolButton* CPreviewStateBar::toggle(CSampleStates::State state) const
{
    for (const auto& t : m_toggles) {
        if (t.first == state)
            return t.second;
    }
    return nullptr;
}
