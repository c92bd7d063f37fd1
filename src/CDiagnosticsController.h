// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CDIAGNOSTICSCONTROLLER_H
#define CDIAGNOSTICSCONTROLLER_H

#include "CQssFinding.h"

#include <QObject>
#include <QTextCursor>
#include <QVector>

class QLabel;
class QTimer;
class CQssTextEdit;

/**
 * Shows the QSS checker's findings in a style editor: a wavy underline per
 * finding (red errors, amber warnings), a mark in the line-number gutter,
 * the message as a tooltip, and a status line with the counts and the first
 * message. The check runs once typing pauses. Clicking the status line goes
 * to its finding, F8 to the next one.
 */
class CDiagnosticsController : public QObject
{
    Q_OBJECT

public:
    /// Milliseconds after the last change before the text is checked again.
    static constexpr int CheckDelay = 400;
    /// Longer texts are checked off the GUI thread, so typing never waits.
    static constexpr int BackgroundLength = 100000;
    /// At most this many findings are marked; the counts cover all.
    static constexpr int MaxMarked = 1000;

    explicit CDiagnosticsController(CQssTextEdit* edit);
    ~CDiagnosticsController() override;

    /// The status line; the owner places it under the editor.
    QLabel* statusLabel() const { return m_status; }

    /// The findings marked in the text (the first MaxMarked).
    const QVector<CQssFinding>& findings() const { return m_findings; }
    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }
    bool qtRejects() const { return m_rejected; }
    bool crashesQt() const { return m_crashes; }
    bool checkPending() const;

    /// The messages of the findings at a document position, one per line.
    QString messagesAt(int position) const;

public slots:
    void checkNow();
    /// Moves the caret to the finding after it, wrapping round.
    void gotoNext();
    /// Moves the caret to the finding the status line shows.
    void gotoShown();

signals:
    void checked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scheduleCheck();
    void checkWhenIdle();
    void apply(const class CQssChecker& checker);
    void showStatus();
    void paintGutter(QWidget* gutter);
    void gotoFinding(int index);
    int findingLine(int index) const;

    CQssTextEdit* m_edit;
    QWidget* m_gutter = nullptr;
    QLabel* m_status;
    QTimer* m_timer;
    QVector<CQssFinding> m_findings;
    QVector<QTextCursor> m_ranges; // each finding's range, kept up to date by the document
    bool m_rejected = false;
    bool m_crashes = false;
    int m_errors = 0;
    int m_warnings = 0;
    int m_generation = 0; // a background result for an older text is dropped
    bool m_paintingGutter = false;
};

#endif // CDIAGNOSTICSCONTROLLER_H
