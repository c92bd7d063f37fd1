// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientdialog.h"
#include "ui_qtgradientdialog.h"

#include <QtWidgets/QPushButton>

class QtGradientDialogPrivate
{
    QtGradientDialog *q_ptr = nullptr;
    Q_DECLARE_PUBLIC(QtGradientDialog)
public:
    void slotAboutToShowDetails(bool details, int extensionWidthHint);

    Ui::QtGradientDialog m_ui;
};

void QtGradientDialogPrivate::slotAboutToShowDetails(bool details, int extensionWidthHint)
{
    Q_Q(QtGradientDialog);
    if (details) {
        q->resize(q->size() + QSize(extensionWidthHint, 0));
    } else {
        q->setMinimumSize(1, 1);
        q->resize(q->size() - QSize(extensionWidthHint, 0));
        q->setMinimumSize(0, 0);
    }
}

QtGradientDialog::QtGradientDialog(QWidget *parent)
    : QDialog(parent), d_ptr(new QtGradientDialogPrivate())
{
    Q_D(QtGradientDialog);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    d->q_ptr = this;
    d->m_ui.setupUi(this);

    if (QPushButton *button = d->m_ui.buttonBox->button(QDialogButtonBox::Ok)) {
        button->setText(tr("确认"));
        button->setAutoDefault(false);
    }
    if (QPushButton *button = d->m_ui.buttonBox->button(QDialogButtonBox::Cancel)) {
        button->setText(tr("取消"));
        button->setAutoDefault(false);
    }
    connect(d->m_ui.gradientEditor, SIGNAL(aboutToShowDetails(bool,int)),
            this, SLOT(slotAboutToShowDetails(bool,int)));
}

QtGradientDialog::~QtGradientDialog() = default;

void QtGradientDialog::setGradient(const QGradient &gradient)
{
    Q_D(QtGradientDialog);
    d->m_ui.gradientEditor->setGradient(gradient);
}

QGradient QtGradientDialog::gradient() const
{
    Q_D(const QtGradientDialog);
    return d->m_ui.gradientEditor->gradient();
}

void QtGradientDialog::setBackgroundCheckered(bool checkered)
{
    Q_D(QtGradientDialog);
    d->m_ui.gradientEditor->setBackgroundCheckered(checkered);
}

bool QtGradientDialog::isBackgroundCheckered() const
{
    Q_D(const QtGradientDialog);
    return d->m_ui.gradientEditor->isBackgroundCheckered();
}

bool QtGradientDialog::detailsVisible() const
{
    Q_D(const QtGradientDialog);
    return d->m_ui.gradientEditor->detailsVisible();
}

void QtGradientDialog::setDetailsVisible(bool visible)
{
    Q_D(QtGradientDialog);
    d->m_ui.gradientEditor->setDetailsVisible(visible);
}

bool QtGradientDialog::isDetailsButtonVisible() const
{
    Q_D(const QtGradientDialog);
    return d->m_ui.gradientEditor->isDetailsButtonVisible();
}

void QtGradientDialog::setDetailsButtonVisible(bool visible)
{
    Q_D(QtGradientDialog);
    d->m_ui.gradientEditor->setDetailsButtonVisible(visible);
}

QColor::Spec QtGradientDialog::spec() const
{
    Q_D(const QtGradientDialog);
    return d->m_ui.gradientEditor->spec();
}

void QtGradientDialog::setSpec(QColor::Spec spec)
{
    Q_D(QtGradientDialog);
    d->m_ui.gradientEditor->setSpec(spec);
}

QGradient QtGradientDialog::getGradient(bool *ok, const QGradient &initial, QWidget *parent,
                                        const QString &caption)
{
    QtGradientDialog dlg(parent);
    if (!caption.isEmpty())
        dlg.setWindowTitle(caption);
    dlg.setGradient(initial);
    const int result = dlg.exec();
    if (ok)
        *ok = result == QDialog::Accepted;
    if (result == QDialog::Accepted)
        return dlg.gradient();
    return initial;
}

QGradient QtGradientDialog::getGradient(bool *ok, QWidget *parent, const QString &caption)
{
    return getGradient(ok, QLinearGradient(), parent, caption);
}

#include "moc_qtgradientdialog.cpp"
