// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtgradientdialog.h"
#include "ui_qtgradientdialog.h"

#include <QtGui/QScreen>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>

namespace {

// the size the user last left the dialog at, for the rest of the process
QSize lastSize;

// room for a comfortable gradient area, the whole stops line and its end stops
const QSize ComfortableSize(380, 600);
// a window manager's title bar and borders, which the available area must hold too
const QSize FrameReserve(16, 40);

} // namespace

// Fits a gradient editor and its buttons to the screen and carries the dialog's size from one use
// to the next. The constructor puts the editor into a scroll area and opens at openingSize(); the
// finished signal leads to remember(), whose result the next dialog opens with. While the dialog
// is up, slotAboutToShowDetails() widens or narrows it as the editor's details come and go. q_ptr
// has to be set before any of these run.
class QtGradientDialogPrivate
{
    QtGradientDialog *q_ptr = nullptr;
    Q_DECLARE_PUBLIC(QtGradientDialog)
public:
    void slotAboutToShowDetails(bool details, int extensionWidthHint);
    QSize available() const;
    QSize openingSize() const;
    void remember();

    Ui::QtGradientDialog m_ui;
    QScrollArea *m_scroll = nullptr;
};

QSize QtGradientDialogPrivate::available() const
{
    Q_Q(const QtGradientDialog);
    // A dialog that is not shown yet has no telling position, so the parent's window decides which
    // screen counts.
    const QWidget *anchor = q->parentWidget() ? q->parentWidget()->window() : q;
    QScreen *screen = anchor->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the limit is Qt's largest widget size, which in effect means no limit.
    if (!screen)
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Before the first show the frame difference is zero, so the reserve applies: an available
    // area of 1920 by 1040 leaves 1904 by 1000.
    const QSize frame = (q->frameGeometry().size() - q->geometry().size()).expandedTo(FrameReserve);
    return (screen->availableGeometry().size() - frame).expandedTo(QSize(1, 1));
}

QSize QtGradientDialogPrivate::openingSize() const
{
    Q_Q(const QtGradientDialog);
    // The comfortable size is a floor for the first opening only; a remembered size is taken as it
    // is, even when smaller.
    const QSize wanted = lastSize.isValid() ? lastSize : q->sizeHint().expandedTo(ComfortableSize);
    return wanted.boundedTo(available());
}

void QtGradientDialogPrivate::remember()
{
    Q_Q(const QtGradientDialog);
    QSize size = q->size();
    // the next dialog opens with the details hidden
    if (m_ui.gradientEditor->detailsVisible()) {
        // Takes off the width of the details columns: a dialog 720 wide with an editor of 700 and
        // a stops widget of 400 is remembered as 420.
        if (const QWidget *stops = m_ui.gradientEditor->findChild<QWidget *>(QStringLiteral("gradientStopsWidget")))
            size.rwidth() -= m_ui.gradientEditor->width() - stops->width();
    }
    if (size.width() > 0 && size.height() > 0)
        lastSize = size;
}

void QtGradientDialogPrivate::slotAboutToShowDetails(bool details, int extensionWidthHint)
{
    Q_Q(QtGradientDialog);
    if (details) {
        // The limit is never below the present size, so a dialog already larger than the screen
        // keeps its size instead of shrinking. At 400 wide with a hint of 250 and 600 available,
        // it grows to 600.
        q->resize((q->size() + QSize(extensionWidthHint, 0)).boundedTo(available().expandedTo(q->size())));
    } else {
        // An explicit minimum overrides the one set by the layout, which could hold the dialog at
        // its old width. Setting zero afterwards hands the minimum back to the layout.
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
        // Without auto-default, a button does not become the default just by getting the focus.
        button->setAutoDefault(false);
    }
    if (QPushButton *button = d->m_ui.buttonBox->button(QDialogButtonBox::Cancel)) {
        button->setText(tr("取消"));
        button->setAutoDefault(false);
    }
    connect(d->m_ui.gradientEditor, SIGNAL(aboutToShowDetails(bool,int)),
            this, SLOT(slotAboutToShowDetails(bool,int)));

    // on a screen too small for the whole editor, the editor scrolls and the
    // buttons stay in view
    d->m_scroll = new QScrollArea(this);
    d->m_scroll->setObjectName(QStringLiteral("editorScrollArea"));
    d->m_scroll->setFrameShape(QFrame::NoFrame);
    d->m_scroll->setWidgetResizable(true);
    d->m_ui.vboxLayout->removeWidget(d->m_ui.gradientEditor);
    // The scroll area takes ownership of the editor here.
    d->m_scroll->setWidget(d->m_ui.gradientEditor);
    // Index 0 keeps the editor above the buttons, and the stretch of 1 gives it the spare height.
    d->m_ui.vboxLayout->insertWidget(0, d->m_scroll, 1);
    // Comes after the rearrangement because openingSize() may ask for the size hint.
    resize(d->openingSize());
    // Emitted for OK and Cancel alike, so a cancelled dialog is remembered too.
    connect(this, &QDialog::finished, this, [d] { d->remember(); });
}

// Defined here, where the private class is complete, as QScopedPointer needs that to delete it.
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
    // The editor ignores a gradient it cannot edit, such as one of type NoGradient, and then keeps
    // its own.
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
