// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSSELECTORS_H
#define CQSSSELECTORS_H

#include <QString>
#include <QStringList>

/// Questions about the selectors of QSS text, answered from its tokens.
class CQssSelectors
{
public:
    /**
     * For a preview that shows every sample as focused: every selector with
     * ":focus" also gets a copy with ":!focus", so the rule matches with or
     * without focus, at the same specificity and place in the cascade; a
     * selector with ":!focus" matches nothing. Nothing else changes.
     */
    static QString forceFocus(const QString& text);

    /// The type selectors of the text's rules, each once, in order of appearance.
    static QStringList typeSelectors(const QString& text);
};

#endif // CQSSSELECTORS_H
