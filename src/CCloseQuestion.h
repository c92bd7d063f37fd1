// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CCLOSEQUESTION_H
#define CCLOSEQUESTION_H

#include <QObject>

class QWidget;

/**
 * The question a style editor asks before it closes with unsaved changes,
 * and whether it asks at all. It lives as a child of the dialog, so that the
 * exported dialog class keeps its size.
 */
class CCloseQuestion : public QObject
{
    Q_OBJECT

public:
    enum Answer { Save, Discard, Cancel };

    explicit CCloseQuestion(QWidget* dialog);

    /// The question of @p dialog, or nullptr.
    static CCloseQuestion* of(const QObject* dialog);

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }

    /// Asks "保存更改?" in a modal message box over the dialog.
    Answer ask();

private:
    QWidget* m_dialog;
    bool m_enabled = true;
};

#endif // CCLOSEQUESTION_H
