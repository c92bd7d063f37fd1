// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef GALLERYREGISTRY_H
#define GALLERYREGISTRY_H

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QWidget;

// Builds the widget of one state as a child of parent. The gallery shows the
// parent, then calls prepare() (if set), so that a state may drive the widget
// with events the way a user would (a press, a hovering drag).
struct GalleryState
{
    int order;          // sections sort by it: 100 colour button, 200 colour line, ...
    QString section;
    QString name;       // screenshot file name without ".png"
    QString caption;
    QSize size;
    std::function<QWidget *(QWidget *parent)> create;
    std::function<void(QWidget *widget)> prepare;
};

QVector<GalleryState> &galleryRegistry();

// A source file of the gallery registers its states with file-scope objects:
//   static const GalleryRegistrar states(addStopsWidgetStates);
struct GalleryRegistrar
{
    explicit GalleryRegistrar(void (*add)(QVector<GalleryState> &states));
};

#endif // GALLERYREGISTRY_H
