// SPDX-FileCopyrightText: 2026 The StyleDesk developers
// SPDX-License-Identifier: MIT

#ifndef CLITERALMATCHER_H
#define CLITERALMATCHER_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

/*!
    Finds every occurrence of a set of fixed strings in one left-to-right pass
    (an Aho-Corasick automaton, compiled into a transition table over the
    characters that occur in the patterns).

    Patterns are added with addPattern(), then build() is called once; scan()
    reports each occurrence as (pattern index, start), ordered by the position
    of its last character. Several patterns may share one text.
*/
class CLiteralMatcher
{
public:
    CLiteralMatcher();

    //! Returns the index of the new pattern, or -1 for an empty text (ignored).
    int addPattern(const QString &literal);
    void build();

    int patternCount() const { return m_patterns.size(); }
    int patternLength(int index) const { return m_patterns.at(index).size(); }

    template <typename Report>
    void scan(const QChar *text, int length, Report &&report) const
    {
        if (m_stride == 0)
            return;
        const int *next = m_next.data();
        const quint16 *classOf = m_classOf.data();
        int state = 0;
        for (int i = 0; i < length; ++i) {
            state = next[state * m_stride + classOf[text[i].unicode()]];
            for (int node = m_report[state]; node > 0; node = m_suffixReport[node]) {
                const int *id = m_ids.data() + m_idBegin[node];
                const int *idEnd = m_ids.data() + m_idBegin[node + 1];
                for (; id != idEnd; ++id)
                    report(*id, i + 1 - m_lengths[*id]);
            }
        }
    }

    /*!
        If the QRegExp pattern text (RegExp syntax) matches exactly the fixed
        strings of a small set, all of one length, stores them in \a literals
        and returns true. Understood are plain characters, escaped
        punctuation ("\*", "\-") and simple classes ("[0-9 ]"); the set may
        hold at most \a limit strings.
    */
    static bool literalsOf(const QString &pattern, QStringList *literals, int limit = 64);

    /*!
        Returns a fixed string that every match of the QRegExp pattern must
        contain, or an empty string when none can be told safely. \a atStart
        is set when every match begins with that string.
    */
    static QString requiredLiteral(const QString &pattern, bool *atStart = nullptr);

private:
    QVector<QString> m_patterns;
    std::vector<int> m_lengths;
    std::vector<quint16> m_classOf;  // UTF-16 code unit -> character class, 0 = in no pattern
    int m_stride = 0;                // number of character classes
    std::vector<int> m_next;         // node * m_stride + class -> node
    std::vector<int> m_report;       // node -> first node on its suffix chain with patterns, or 0
    std::vector<int> m_suffixReport; // node with patterns -> next such node on its suffix chain, or 0
    std::vector<int> m_idBegin;      // node -> first of its pattern indexes in m_ids
    std::vector<int> m_ids;
};

#endif // CLITERALMATCHER_H
