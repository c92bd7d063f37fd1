// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPREVIEWFORM_H
#define CPREVIEWFORM_H

#include "CSampleStates.h"

#include <QPointer>
#include <QWidget>

class QPlainTextEdit;
class QTimer;
class QWindow;
class QVBoxLayout;

namespace Ui {
class PreviewForm;
}

/**
 * Live preview: sample widgets of the styled class, restyled with the
 * editor's whole text.
 *
 * Applying a style sheet costs Qt time in proportion to the whole sheet, so
 * the text edit's changes are coalesced: slot_scheduleRestyle() (connected to
 * textChanged()) restarts a single-shot timer, and the text is applied
 * RestyleDelay ms after the last change. slot_restyleNow() applies it at
 * once. While the preview is hidden or has no samples nothing is applied;
 * the current text is applied as soon as it has been shown again.
 */
class CPreviewForm : public QWidget
{
    Q_OBJECT

public:
    enum { RestyleDelay = 150 };

    explicit CPreviewForm(QWidget *parent = nullptr);
    ~CPreviewForm() override;

    /// The text edit whose text the restyle slots apply.
    void setTextEdit(QPlainTextEdit *textEdit);
    /// Applies @p qss to the samples now, whatever the state.
    void setStyleSheets(const QString &qss);
    /// True while the text edit holds text that the samples do not show yet.
    bool restylePending() const { return m_pending; }

    /// Holds every sample in the given interaction states, so their rules show.
    void setForcedStates(CSampleStates::States states);
    CSampleStates::States forcedStates() const;

    /// Builds the samples of exactly these classes (those the preview knows).
    void setSampleClasses(const QStringList &classNames);
    /// From now on the samples follow the classes that the text's selectors
    /// name as the text changes, even while the preview is hidden, and
    /// @p pane (the preview's container) is shown once there are samples.
    /// A text that names none keeps the samples it had.
    void followSelectors(QWidget *pane);
    /// The classes the preview has samples for.
    static QStringList sampleClassNames();

public slots:
    void slot_scheduleRestyle();
    void slot_restyleNow();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void slot_newWidget(const QString &text);

private:
    bool canShowStyle() const;
    void rebuildForSelectors(const QString &text);

    Ui::PreviewForm *ui;
    QPlainTextEdit *m_plainTextEdit;
    QVBoxLayout *m_layout;
    QTimer *m_restyleTimer;
    bool m_pending = false;
    QPointer<QWindow> m_awaitedWindow;
    CSampleStates *m_sampleStates;
    QString m_styleText;
    QStringList m_sampleClasses;
    bool m_followSelectors = false;
    QPointer<QWidget> m_followPane;
};

#endif // CPREVIEWFORM_H
