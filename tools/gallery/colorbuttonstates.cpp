// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

#include "qtcolorbutton.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>

namespace {

// Adds the gallery states of a colour button: opaque, translucent, without checkerboard, disabled
// and under a hovering drag. The registrar at the bottom passes the add function the shared list
// during static initialisation. No widget may be built that early, as Qt needs an application
// object first, so each entry stores a lambda that builds its button later. Only the drop preview
// also needs an event, sent by its prepare function.
const QSize ButtonSize(64, 28);

QtColorButton *button(QWidget *parent, const QColor &color)
{
    auto *b = new QtColorButton(parent);
    b->setColor(color);
    return b;
}

void addColorButtonStates(QVector<GalleryState> &states)
{
    const QString section = QStringLiteral("Colour button");

    states.append({ 100, section, QStringLiteral("button-opaque"),
                    QStringLiteral("An opaque colour fills the swatch inside two faint frames."),
                    ButtonSize, [](QWidget *parent) { return button(parent, QColor(40, 120, 220)); }, {} });

    // Alpha 110 of 255 is about 43 %, so both the colour and what lies behind it stay visible. The
    // next state uses the same colour, which leaves the checkerboard as the only difference
    // between the two.
    states.append({ 100, section, QStringLiteral("button-transparent"),
                    QStringLiteral("A half transparent colour over the centred checkerboard."),
                    ButtonSize, [](QWidget *parent) { return button(parent, QColor(220, 30, 30, 110)); }, {} });

    states.append({ 100, section, QStringLiteral("button-no-checkerboard"),
                    QStringLiteral("Checkerboard off: the same colour over the button face."),
                    ButtonSize,
                    [](QWidget *parent) {
                        QtColorButton *b = button(parent, QColor(220, 30, 30, 110));
                        b->setBackgroundCheckered(false);
                        return b;
                    },
                    {} });

    states.append({ 100, section, QStringLiteral("button-disabled"),
                    QStringLiteral("Disabled: the plain button, no colour."),
                    ButtonSize,
                    [](QWidget *parent) {
                        QtColorButton *b = button(parent, QColor(40, 120, 220));
                        b->setEnabled(false);
                        return b;
                    },
                    {} });

    states.append({ 100, section, QStringLiteral("button-drop-preview"),
                    QStringLiteral("A green colour hovering over a blue button previews itself."),
                    ButtonSize, [](QWidget *parent) { return button(parent, QColor(40, 120, 220)); },
                    [](QWidget *widget) {
                        QMimeData mime;
                        mime.setColorData(QColor(40, 200, 60));
                        // Only the enter event is sent, with no leave or drop after it, so the
                        // button stays in its hovering state. The event keeps just a pointer to
                        // the mime data; both can live on the stack because sendEvent returns
                        // after delivery.
                        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton,
                                              Qt::NoModifier);
                        QApplication::sendEvent(widget, &enter);
                    } });
}

const GalleryRegistrar registrar(addColorButtonStates);

} // namespace
