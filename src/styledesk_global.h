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

// The package's compile flags name the Qt major the library was built with;
// a host compiling against the other one would load both Qt versions and abort.
#if defined(STYLEDESK_QT_MAJOR) && STYLEDESK_QT_MAJOR != QT_VERSION_MAJOR
#  if STYLEDESK_QT_MAJOR == 6
#    error "this StyleDesk is built with Qt 6, the host with Qt 5: use StyleDesk (CMake) or styledesk (pkg-config)"
#  else
#    error "this StyleDesk is built with Qt 5, the host with Qt 6: use StyleDeskQt6 (CMake) or styledesk-qt6 (pkg-config)"
#  endif
#endif

#endif // STYLEDESK_GLOBAL_H
