// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef STYLEDESK_GLOBAL_H
#define STYLEDESK_GLOBAL_H

#include <QtCore/qglobal.h>

// STYLEDESK_BUILDING: compiling the library itself.
// STYLEDESK_STATIC_CORE: linking the internal static core (tests, tools).
#if defined(STYLEDESK_BUILDING)
#  define STYLEDESK_EXPORT Q_DECL_EXPORT
#elif defined(STYLEDESK_STATIC_CORE)
#  define STYLEDESK_EXPORT
#else
#  define STYLEDESK_EXPORT Q_DECL_IMPORT
#endif

#endif // STYLEDESK_GLOBAL_H
