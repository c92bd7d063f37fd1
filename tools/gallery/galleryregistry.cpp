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
