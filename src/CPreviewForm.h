// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CPREVIEWFORM_H
#define CPREVIEWFORM_H

#include "CSampleStates.h"

#include <QWidget>

class QPlainTextEdit;
class QVBoxLayout;

namespace Ui {
class PreviewForm;
}

// Live preview: sample widgets of the styled class, restyled with the
// editor's whole text.
class CPreviewForm : public QWidget
{
    Q_OBJECT

public:
    explicit CPreviewForm(QWidget *parent = nullptr);
    ~CPreviewForm() override;

    void setTextEdit(QPlainTextEdit *textEdit);
    void setStyleSheets(const QString &qss);

    /// Holds every sample in the given interaction states, so their rules show.
    void setForcedStates(CSampleStates::States states);
    CSampleStates::States forcedStates() const;

    /// Builds the samples of exactly these classes (those the preview knows).
    void setSampleClasses(const QStringList &classNames);
    /// The classes the preview has samples for.
    static QStringList sampleClassNames();

private slots:
    void slot_newWidget(const QString &text);

private:
    Ui::PreviewForm *ui;
    QPlainTextEdit *m_plainTextEdit;
    QVBoxLayout *m_layout;
    CSampleStates *m_sampleStates;
    QString m_styleText;
};

#endif // CPREVIEWFORM_H
