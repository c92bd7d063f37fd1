// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTDIALOG_H
#define QTGRADIENTDIALOG_H

#include <QtCore/QScopedPointer>
#include <QtGui/QColor>
#include <QtGui/QGradient>
#include <QtWidgets/QDialog>

// Lets a caller edit a QGradient in a dialog, either through an instance with properties or
// through the static getGradient() functions, which run one modally and report the outcome in ok.
// The settings are passed on to the embedded editor, and the private class holds the form and the
// sizing.
class QtGradientDialogPrivate;

/// Modal dialog holding one gradient editor above OK and Cancel.
class QtGradientDialog : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QGradient gradient READ gradient WRITE setGradient)
    Q_PROPERTY(bool backgroundCheckered READ isBackgroundCheckered WRITE setBackgroundCheckered)
    Q_PROPERTY(bool detailsVisible READ detailsVisible WRITE setDetailsVisible)
    Q_PROPERTY(bool detailsButtonVisible READ isDetailsButtonVisible WRITE setDetailsButtonVisible)
public:
    explicit QtGradientDialog(QWidget *parent = nullptr);
    ~QtGradientDialog() override;

    void setGradient(const QGradient &gradient);
    QGradient gradient() const;

    void setBackgroundCheckered(bool checkered);
    bool isBackgroundCheckered() const;

    bool detailsVisible() const;
    void setDetailsVisible(bool visible);

    bool isDetailsButtonVisible() const;
    void setDetailsButtonVisible(bool visible);

    // Unlike the settings above, the colour spec is not exposed as a property.
    QColor::Spec spec() const;
    void setSpec(QColor::Spec spec);

    /// Returns the edited gradient when the user confirms, else a copy of initial.
    static QGradient getGradient(bool *ok, const QGradient &initial, QWidget *parent = nullptr,
                                 const QString &caption = QString());
    // Starts from a default linear gradient, which is also what a cancelled dialog returns.
    static QGradient getGradient(bool *ok, QWidget *parent = nullptr,
                                 const QString &caption = QString());

private:
    // Owns the private object; the destructor is defined in the source file because the type is
    // incomplete here.
    QScopedPointer<QtGradientDialogPrivate> d_ptr;
    Q_DECLARE_PRIVATE(QtGradientDialog)
    Q_DISABLE_COPY(QtGradientDialog)
    Q_PRIVATE_SLOT(d_func(), void slotAboutToShowDetails(bool details, int extensionWidthHint))
};

#endif // QTGRADIENTDIALOG_H
