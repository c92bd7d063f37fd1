// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "iconregistry.h"

// The list is created on the first call, so registrars in other files can fill it before main,
// whatever their order.
QVector<IconSpec>& iconRegistry()
{
    static QVector<IconSpec> registry;
    return registry;
}

IconRegistrar::IconRegistrar(const char* path, QSize size, IconPainter paint)
{
    iconRegistry().append({ QString::fromLatin1(path), size, std::move(paint) });
}
