// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

// Compiled with QT_NO_KEYWORDS: the public header must not use signals/slots/emit.
#include <CStyleDesk.h>

#ifndef QT_NO_KEYWORDS
#error "compile this file with -DQT_NO_KEYWORDS"
#endif

int keywordsFree() { return sizeof(CStyleDesk) > 0 ? 0 : 1; }
