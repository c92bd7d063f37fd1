// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "galleryregistry.h"

QVector<GalleryState> &galleryRegistry()
{
    static QVector<GalleryState> states;
    return states;
}

GalleryRegistrar::GalleryRegistrar(void (*add)(QVector<GalleryState> &states))
{
    add(galleryRegistry());
}
