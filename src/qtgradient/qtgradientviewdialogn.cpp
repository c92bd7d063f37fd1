// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientviewdialogn.h"
#include "ui_qtgradientviewdialogn.h"
#include "qtgradientmanager.h"

#include <QtWidgets/QPushButton>

// Lets the user pick one gradient from a manager's library in a modal dialog. The embedded view
// reports its current id, which switches the OK button on or off, and activating a gradient
// accepts the dialog at once. getGradient() gives the view its manager before exec() and
// afterwards looks the view's current id up in that manager.
QtGradientViewDialogN::QtGradientViewDialogN(QWidget *parent)
    : QDialog(parent), ui(new Ui::QtGradientViewDialogN)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    if (QPushButton *button = ui->buttonBox->button(QDialogButtonBox::Ok)) {
        // Nothing is selected yet; slotGradientSelected() turns the button on when a non-empty id
        // arrives.
        button->setEnabled(false);
        button->setText(tr("确认"));
    }
    if (QPushButton *button = ui->buttonBox->button(QDialogButtonBox::Cancel))
        button->setText(tr("取消"));

    connect(ui->gradientView, SIGNAL(currentGradientChanged(QString)),
            this, SLOT(slotGradientSelected(QString)));
    connect(ui->gradientView, SIGNAL(gradientActivated(QString)),
            this, SLOT(slotGradientActivated(QString)));
}

QtGradientViewDialogN::~QtGradientViewDialogN()
{
    delete ui;
}

void QtGradientViewDialogN::setGradientManager(QtGradientManager *manager)
{
    ui->gradientView->setGradientManager(manager);
}

void QtGradientViewDialogN::slotGradientSelected(const QString &id)
{
    if (QPushButton *button = ui->buttonBox->button(QDialogButtonBox::Ok))
        button->setEnabled(!id.isEmpty());
}

void QtGradientViewDialogN::slotGradientActivated(const QString &)
{
    accept();
}

QGradient QtGradientViewDialogN::getGradient(bool *ok, QtGradientManager *manager, QWidget *parent,
                                            const QString &caption)
{
    QtGradientViewDialogN dlg(parent);
    dlg.setGradientManager(manager);
    dlg.setWindowTitle(caption);
    const bool accepted = dlg.exec() == QDialog::Accepted;

    QGradient result = QLinearGradient();
    if (accepted) {
        // An id the manager does not hold, such as the empty one, gives a default QGradient of
        // type NoGradient; only a cancelled dialog returns the linear default.
        result = manager ? manager->gradients().value(dlg.ui->gradientView->currentGradient())
                         : QGradient();
    }
    if (ok)
        *ok = accepted;
    return result;
}
