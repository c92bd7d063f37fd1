// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPREVIEWSTATEBAR_H
#define CPREVIEWSTATEBAR_H

#include "CSampleStates.h"

#include <QWidget>

class QToolButton;

/// The row of state toggles above the preview's samples.
class CPreviewStateBar : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewStateBar(QWidget* parent = nullptr);
    ~CPreviewStateBar() override;

    CSampleStates::States states() const;
    QToolButton* toggle(CSampleStates::State state) const;

signals:
    void statesChanged(CSampleStates::States states);

private:
    void retranslateUi();

    QList<QPair<CSampleStates::State, QToolButton*>> m_toggles;
};

#endif // CPREVIEWSTATEBAR_H
