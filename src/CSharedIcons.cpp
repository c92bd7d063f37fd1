// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#include "CSharedIcons.h"

#include <QCoreApplication>
#include <QHash>

namespace {

QHash<QString, QIcon> &cache()
{
    static QHash<QString, QIcon> icons;
    return icons;
}

// pixmaps must go while the application still exists, not at exit
void clearCache()
{
    cache().clear();
}

} // namespace

QIcon CSharedIcons::icon(const QString &path)
{
    QHash<QString, QIcon> &icons = cache();
    if (icons.isEmpty())
        qAddPostRoutine(clearCache);
    auto it = icons.find(path);
    if (it == icons.end())
        it = icons.insert(path, QIcon(path));
    return it.value();
}
