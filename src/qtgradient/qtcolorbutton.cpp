// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "qtcolorbutton.h"
#include "qtcolorbutton_p.h"
#include "qtgradientutils.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QDragEnterEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QColorDialog>

// Paints a colour swatch on a tool button and lets the user change the colour through a dialog or
// by drag and drop. The private object holds the button's own colour and, apart from it, the
// colour of a drag hovering over the button; painting goes through shownColor(), which picks
// between the two. Both user paths end in the silent setColor() followed by an explicit
// colorChanged(), so a program setting the colour causes no signal.
QtColorButtonPrivate::QtColorButtonPrivate(QtColorButton *q)
    : q_ptr(q)
{
}

// A cancelled dialog returns an invalid colour and changes nothing. The signal comes after
// setColor(), so m_color already holds the new value.
void QtColorButtonPrivate::slotEditColor()
{
    Q_Q(QtColorButton);
    const QColor newColor = QColorDialog::getColor(m_color, q, QString(),
                                                   QColorDialog::ShowAlphaChannel);
    if (!newColor.isValid() || newColor == q->color())
        return;
    q->setColor(newColor);
    emit q->colorChanged(m_color);
}

// A hovering drag is previewed without touching m_color, so leaving the button needs no restoring.
QColor QtColorButtonPrivate::shownColor() const
{
    return m_dragging ? m_dragColor : m_color;
}

// Draws the picture that follows the mouse: the colour over a checker pattern, so that its
// transparency shows, with an opaque patch of the same colour in the middle.
QPixmap QtColorButtonPrivate::generatePixmap() const
{
    QPixmap pix(24, 24);
    pix.fill(Qt::transparent);

    const int pixSize = 20;
    QPixmap pm = QtGradientUtils::checkerTile(pixSize, Qt::lightGray, Qt::darkGray);
    QPainter pmp(&pm);
    pmp.fillRect(0, 0, 2 * pixSize, 2 * pixSize, shownColor());
    // The painter must let go of the pixmap before the brush takes it.
    pmp.end();
    const QBrush br(pm);

    QPainter p(&pix);
    const int corr = 1;
    const QRect r = pix.rect().adjusted(corr, corr, -corr, -corr);
    p.setBrushOrigin((r.width() % pixSize + pixSize) / 2 + corr,
                     (r.height() % pixSize + pixSize) / 2 + corr);
    p.fillRect(r, br);

    // rgb() drops the alpha. The inner area is 22 pixels wide, so the patch starts at 22 / 4 + 1 =
    // 6 and is 11 wide.
    p.fillRect(r.width() / 4 + corr, r.height() / 4 + corr,
               r.width() / 2, r.height() / 2,
               QColor(shownColor().rgb()));
    p.drawRect(pix.rect().adjusted(0, 0, -1, -1));

    return pix;
}

QtColorButton::QtColorButton(QWidget *parent)
    : QToolButton(parent), d_ptr(new QtColorButtonPrivate(this))
{
    setAcceptDrops(true);
    // slotEditColor() is a private slot declared through Q_PRIVATE_SLOT, hence the string-based
    // connect.
    connect(this, SIGNAL(clicked()), this, SLOT(slotEditColor()));
    setSizePolicy(QSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred));
}

// Defined here because QScopedPointer needs the complete private class to delete it.
QtColorButton::~QtColorButton() = default;

void QtColorButton::setColor(const QColor &color)
{
    Q_D(QtColorButton);
    if (d->m_color == color)
        return;
    d->m_color = color;
    update();
}

QColor QtColorButton::color() const
{
    Q_D(const QtColorButton);
    return d->m_color;
}

void QtColorButton::setBackgroundCheckered(bool checkered)
{
    Q_D(QtColorButton);
    if (d->m_backgroundCheckered == checkered)
        return;
    d->m_backgroundCheckered = checkered;
    update();
}

bool QtColorButton::isBackgroundCheckered() const
{
    Q_D(const QtColorButton);
    return d->m_backgroundCheckered;
}

void QtColorButton::paintEvent(QPaintEvent *event)
{
    Q_D(QtColorButton);
    // The base class paints the button first and the swatch goes on top; a disabled button shows
    // no swatch.
    QToolButton::paintEvent(event);
    if (!isEnabled())
        return;

    const int pixSize = 10;
    QBrush br(d->shownColor());
    if (d->m_backgroundCheckered) {
        QPixmap pm = QtGradientUtils::checkerTile(pixSize);
        QPainter pmp(&pm);
        pmp.fillRect(0, 0, 2 * pixSize, 2 * pixSize, d->shownColor());
        pmp.end();
        br = QBrush(pm);
    }

    QPainter p(this);
    const int corr = 4;
    const QRect r = rect().adjusted(corr, corr, -corr, -corr);
    p.setBrushOrigin((r.width() % pixSize + pixSize) / 2 + corr,
                     (r.height() % pixSize + pixSize) / 2 + corr);
    p.fillRect(r, br);

    // Two translucent black frames, the outer one darker, set the swatch off from any colour.
    p.setBrush(Qt::NoBrush);
    p.setPen(QColor(0, 0, 0, 26));
    p.drawRect(r.adjusted(1, 1, -2, -2));
    p.setPen(QColor(0, 0, 0, 51));
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void QtColorButton::mousePressEvent(QMouseEvent *event)
{
    Q_D(QtColorButton);
    if (event->button() == Qt::LeftButton)
        d->m_dragStart = event->pos();
    QToolButton::mousePressEvent(event);
}

void QtColorButton::mouseMoveEvent(QMouseEvent *event)
{
    Q_D(QtColorButton);
    // Small movements of a held button still count as a click; only a longer one becomes a drag.
    if ((event->buttons() & Qt::LeftButton)
        && (d->m_dragStart - event->pos()).manhattanLength() > QApplication::startDragDistance()) {
        auto *mime = new QMimeData;
        mime->setColorData(QVariant(color()));
        auto *drag = new QDrag(this);
        drag->setMimeData(mime);
        drag->setPixmap(d->generatePixmap());
        // Releases the button's pressed look before exec(), which does not return until the drag
        // is over.
        setDown(false);
        event->accept();
        drag->exec(Qt::CopyAction);
        return;
    }
    QToolButton::mouseMoveEvent(event);
}

void QtColorButton::dragEnterEvent(QDragEnterEvent *event)
{
    Q_D(QtColorButton);
    const QMimeData *mime = event->mimeData();
    // colour data from another program may not decode to a colour at all
    const QColor dragColor = mime && mime->hasColor()
            ? qvariant_cast<QColor>(mime->colorData()) : QColor();
    if (!dragColor.isValid()) {
        event->ignore();
        return;
    }

    event->accept();
    d->m_dragColor = dragColor;
    d->m_dragging = true;
    update();
}

void QtColorButton::dragLeaveEvent(QDragLeaveEvent *event)
{
    Q_D(QtColorButton);
    event->accept();
    d->m_dragging = false;
    update();
}

void QtColorButton::dropEvent(QDropEvent *event)
{
    Q_D(QtColorButton);
    event->accept();
    d->m_dragging = false;
    update();
    // The colour was decoded in dragEnterEvent(). Dropping the colour the button already has, such
    // as its own, emits nothing.
    if (d->m_dragColor == color())
        return;
    setColor(d->m_dragColor);
    emit colorChanged(color());
}

#include "moc_qtcolorbutton.cpp"
