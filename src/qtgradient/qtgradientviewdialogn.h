// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef QTGRADIENTVIEWDIALOGN_H
#define QTGRADIENTVIEWDIALOGN_H

#include <QtGui/QGradient>
#include <QtWidgets/QDialog>

QT_BEGIN_NAMESPACE
namespace Ui {
class QtGradientViewDialogN;
}
QT_END_NAMESPACE

class QtGradientManager;

/// Modal chooser over the gradient library.
class QtGradientViewDialogN : public QDialog
{
    Q_OBJECT
public:
    explicit QtGradientViewDialogN(QWidget *parent = nullptr);
    ~QtGradientViewDialogN() override;

    void setGradientManager(QtGradientManager *manager);

    /// The chosen gradient, or a default linear gradient when cancelled.
    static QGradient getGradient(bool *ok, QtGradientManager *manager, QWidget *parent = nullptr,
                                 const QString &caption = QString());

private slots:
    void slotGradientSelected(const QString &id);
    void slotGradientActivated(const QString &id);

private:
    Ui::QtGradientViewDialogN *ui = nullptr;
};

#endif // QTGRADIENTVIEWDIALOGN_H
