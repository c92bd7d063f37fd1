// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CSHAREDICONS_H
#define CSHAREDICONS_H

#include <QIcon>

/**
 * The dialog's icons, read once per process. A QIcon made from a file
 * decodes the whole image as it is made, and every dialog asked for the same
 * few; QIcon is implicitly shared, so the dialogs now share one copy each.
 * GUI thread only, as QIcon is.
 */
class CSharedIcons
{
public:
    static QIcon icon(const QString &path);
};

#endif // CSHAREDICONS_H
