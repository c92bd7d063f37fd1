// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef ICONREGISTRY_H
#define ICONREGISTRY_H

#include <QSize>
#include <QString>
#include <QVector>

#include <functional>

class QPainter;

// Paints one image into a canvas of logical size 48 x 48; the generator
// scales the painter to the image's real size.
using IconPainter = std::function<void(QPainter& painter)>;

struct IconSpec
{
    QString path; // relative to the repository root
    QSize size;
    IconPainter paint;
};

QVector<IconSpec>& iconRegistry();

// A source file of this tool registers its images with file-scope objects:
//   static const IconRegistrar save("src/icos/save.png", QSize(26, 26), paintSave);
struct IconRegistrar
{
    IconRegistrar(const char* path, QSize size, IconPainter paint);
};

#endif // ICONREGISTRY_H
