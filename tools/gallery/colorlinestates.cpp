// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

#include "qtcolorline.h"

#include <QApplication>
#include <QMouseEvent>

namespace {

// Adds the gallery states of a colour line, varying the component shown, orientation, flip,
// indicator gap, enabled state and a held indicator. Each entry stores a lambda that builds the
// line through one helper and then applies what is special to that state. These lambdas run later
// than the registration, which happens during static initialisation, before widgets can exist. The
// dragging state adds a second function that presses the mouse on the finished widget.
const QSize LineSize(300, 22);

QtColorLine *line(QWidget *parent, QtColorLine::ColorComponent component, const QColor &color)
{
    auto *l = new QtColorLine(parent);
    l->setColorComponent(component);
    l->setColor(color);
    return l;
}

void addColorLineStates(QVector<GalleryState> &states)
{
    const QString section = QStringLiteral("Colour line");

    // The alpha of 40 % is given on the 0 to 255 scale: 102 / 255 = 0.4.
    states.append({ 200, section, QStringLiteral("line-alpha"),
                    QStringLiteral("Alpha of a red at 40 %: the checkerboard shows through the transparent end "
                                   "and through the indicator."),
                    LineSize,
                    [](QWidget *parent) { return line(parent, QtColorLine::Alpha, QColor(220, 30, 30, 102)); },
                    {} });

    // The size is tall and narrow to match the vertical orientation set in the lambda. Hue 120 of
    // 360 is green, a third of the way round the circle; counted from the bottom, the indicator is
    // therefore expected about a third of the way up.
    states.append({ 200, section, QStringLiteral("line-hue-flipped-vertical"),
                    QStringLiteral("Hue, vertical and flipped: the hues climb from red at the bottom; the indicator at green."),
                    QSize(22, 200),
                    [](QWidget *parent) {
                        QtColorLine *l = line(parent, QtColorLine::Hue, QColor::fromHsv(120, 255, 255));
                        l->setOrientation(Qt::Vertical);
                        l->setFlip(true);
                        return l;
                    },
                    {} });

    states.append({ 200, section, QStringLiteral("line-hue"),
                    QStringLiteral("Hue, horizontal: the indicator at pure red sits at the start."),
                    LineSize,
                    [](QWidget *parent) { return line(parent, QtColorLine::Hue, QColor(255, 0, 0)); }, {} });

    // fromHsv takes hue in degrees but saturation and value from 0 to 255, so 75 % is written as
    // 191 (191 / 255 = 0.749).
    states.append({ 200, section, QStringLiteral("line-saturation"),
                    QStringLiteral("Saturation of an orange at 75 %."),
                    LineSize,
                    [](QWidget *parent) {
                        return line(parent, QtColorLine::Saturation, QColor::fromHsv(30, 191, 240));
                    },
                    {} });

    states.append({ 200, section, QStringLiteral("line-red-indicator-space"),
                    QStringLiteral("Red component with an indicator space of 3: the gaps take the indicator's colour."),
                    LineSize,
                    [](QWidget *parent) {
                        QtColorLine *l = line(parent, QtColorLine::Red, QColor(128, 60, 200));
                        l->setIndicatorSpace(3);
                        return l;
                    },
                    {} });

    states.append({ 200, section, QStringLiteral("line-value-disabled"),
                    QStringLiteral("Disabled value line: only the raised indicator frame."),
                    LineSize,
                    [](QWidget *parent) {
                        QtColorLine *l = line(parent, QtColorLine::Value, QColor::fromHsv(200, 200, 160));
                        l->setEnabled(false);
                        return l;
                    },
                    {} });

    states.append({ 200, section, QStringLiteral("line-value-dragging"),
                    QStringLiteral("Value line while its indicator is held: the frame is sunken."),
                    LineSize,
                    [](QWidget *parent) {
                        return line(parent, QtColorLine::Value, QColor::fromHsv(200, 200, 128));
                    },
                    [](QWidget *widget) {
                        // the indicator of value 128/255 sits near the middle of the field
                        const int x = qRound((widget->width() - 22) * 128.0 / 255.0) + 11;
                        // At a width of 300 the sum above gives qRound(278 * 128 / 255) + 11 = 140
                        // + 11 = 151, and a height of 22 gives y = 11. The 128 must follow the
                        // value of the colour built in the create lambda, or the press lands away
                        // from the indicator.
                        const QPoint pos(x, widget->height() / 2);
                        // The left button appears twice: once as the cause of the event and once
                        // in the set of buttons now down, which for a press includes the cause. No
                        // release follows, so the indicator stays held.
                        QMouseEvent press(QEvent::MouseButtonPress, pos, widget->mapToGlobal(pos),
                                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(widget, &press);
                    } });
}

const GalleryRegistrar registrar(addColorLineStates);

} // namespace
