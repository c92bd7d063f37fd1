// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CQSSCHECKER_H
#define CQSSCHECKER_H

#include "CQssFinding.h"

#include <QString>
#include <QVector>

/**
 * Checks a whole style text, as Qt reads a widget's style sheet. Errors are
 * what makes Qt drop the sheet (or crash on it), each reported where the
 * mistake is; warnings are what Qt reads and then ignores. Findings come in
 * text order.
 */
class CQssChecker
{
public:
    explicit CQssChecker(const QString& text);

    const QVector<CQssFinding>& findings() const { return m_findings; }
    int errorCount() const;
    int warningCount() const;
    /// Qt reads nothing of the text: the preview keeps its last good sheet.
    bool qtRejects() const { return m_rejected; }
    /// Applying the text would make Qt 5.15 read past its token list.
    bool crashesQt() const { return m_crashes; }

    static QVector<CQssFinding> check(const QString& text) { return CQssChecker(text).findings(); }

private:
    QVector<CQssFinding> m_findings;
    bool m_rejected = false;
    bool m_crashes = false;
};

#endif // CQSSCHECKER_H
